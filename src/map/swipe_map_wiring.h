#pragma once

namespace engine {
class Camera;
}

namespace map {

class SwipeMap_v4;

// The map's controller object "SwipeMap" with SwipeMap_v4 linked to the scene's objects
// (built before it): the wheel and its slots, the portrait, signs, gifts, background,
// effects, screenshot button and bottom bar, and the last-world sign's targets. Its taps
// are bound to the scroll area's press and release, its scroll handler to "scrollVert";
// the star file's hard levels are read before it starts.
SwipeMap_v4& buildSwipeMap(engine::Camera& camera);

}  // namespace map

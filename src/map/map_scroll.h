#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace map {

// The map's scroll geometry: its value runs 0 (level 0) to 1 (level 1150) and follows a
// vertical drag linearly, kScrollPixelsPerLevel screen pixels a level in every window
// shape; a drag downwards moves forward. A fling settles within a second.
inline constexpr int kMapLevels = 1150;
inline constexpr float kScrollPixelsPerLevel = 48.0f;
inline constexpr float kScrollDeceleration = 1e-4f;

// The scroll view "MapScroll" over the whole screen (its own canvas, under every other),
// with its vertical bar "scrollVert" and an event trigger for press and release.
engine::GameObject& buildMapScroll();

}  // namespace map

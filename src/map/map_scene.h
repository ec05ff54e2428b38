#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace map {

// Registers the "Map" scene's builder (the main world map), before the placeholders fill
// the scenes nobody built.
void registerMapScene();

// Everything the main map holds: the shell objects every map carries (game::buildMapShell),
// the camera, the wheel with its slots and objects, the screen layers, the scroll view and
// the controller object. The half-model templates are registered on the way.
void buildMapScene();

// The map's "Main Camera", at the rim's front, its view framing the slot in front and the
// next levels' above it in both window shapes. It clears depth only: the background canvas
// is drawn before it.
engine::Camera& buildMapCamera();

}  // namespace map

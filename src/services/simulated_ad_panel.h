#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace services {

// The full-window placeholder a simulated ad shows: a dark picture over everything that
// takes every press, a caption in the middle and a close control in the top right corner.
// Its objects are named `name`, then `name` + "Picture", "Label" and "Close".
struct SimulatedAdPanel {
    engine::GameObject* root = nullptr;
    engine::Text* caption = nullptr;
    engine::Button* close = nullptr;
};
SimulatedAdPanel buildSimulatedAdPanel(const std::string& name, const std::string& caption);

// Places a widget of the panel by anchors, pivot, offset and size.
void placeOnPanel(engine::GameObject& object, float anchorX, float anchorY, float offsetY, float width, float height);

}  // namespace services

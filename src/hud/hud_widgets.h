#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/text_anchor.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// Small factories for the HUD's elements: every element is an object with a rectangle,
// placed by an anchor point of its parent, a pivot of its own, an offset and a size, in
// canvas units (the reference screen is 1280 x 720).
namespace hud::widgets {

struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};  // a point of the parent's rectangle (0..1)
    engine::Vec2 pivot{0.5f, 0.5f};   // the point of the element placed there
    engine::Vec2 offset{0.0f, 0.0f};
    engine::Vec2 size{100.0f, 100.0f};  // with a stretch: added to the stretched size
    bool stretched = false;
    engine::Vec2 anchorMax{0.5f, 0.5f};  // with a stretch: the other corner of the span
};
// Spread over the whole parent, less `inset` on every side.
Place fill(float inset = 0.0f);
// Spread from one point of the parent to another (an edge: (0, 0) to (1, 0)).
Place span(const engine::Vec2& from, const engine::Vec2& to, const engine::Vec2& pivot, const engine::Vec2& offset,
           const engine::Vec2& sizeDelta);

// The HUD's picture names (assets/Sprites/HUD/…).
std::string sprite(const char* name);

// Colours of the HUD.
inline const engine::Color kPanel{0.05f, 0.08f, 0.17f, 0.62f};
inline const engine::Color kText = engine::Color::white();
inline const engine::Color kCaption{0.86f, 0.9f, 1.0f, 1.0f};

engine::GameObject& element(const std::string& name, engine::GameObject& parent, const Place& place);
// A picture (or a plain rectangle of the colour without one) that takes no pointer.
engine::Image& image(const std::string& name, engine::GameObject& parent, const Place& place,
                     const std::string& spriteName, const engine::Color& colour = engine::Color::white());
// A read-out: takes no pointer; a text wider than its place is drawn smaller.
engine::Text& label(const std::string& name, engine::GameObject& parent, const Place& place, int fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false,
                    const engine::Color& colour = kText);
// A bar read-out on an element: a background (`inset` inside its edges, negative to
// stand out), a fill of the value's share and a slider that takes no pointer.
engine::Slider& readOutBar(engine::GameObject& bar, const engine::Color& back, const engine::Color& fill,
                           float inset);
// A button on a picture; the picture takes the pointer.
engine::Button& button(const std::string& name, engine::GameObject& parent, const Place& place,
                       const std::string& spriteName);

}  // namespace hud::widgets

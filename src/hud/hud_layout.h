#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

// Steps the orientation layouts are made of: moving an element onto an anchor, attaching
// it to a new parent where it stands, scaling it. Every step takes handles and skips an
// element that is not there.
namespace hud::layout {

using Element = engine::Handle<engine::GameObject>;

// Where the hidden-interface mode parks the HUD: far above the screen.
inline constexpr engine::Vec3 kOutOfSight{0.0f, 10000.0f, 0.0f};

// Lays the interface out for the screen as it is now, so the anchors stand where the
// screen puts them: the layouts run from the orientation event, before the frame's pass.
void layOutScreen();
// Moves the element to the anchor's world position. When both hang under one parent, the
// element also takes the anchor's anchors, so it keeps to the same screen edge when the
// window is resized later.
void moveTo(const Element& element, const Element& anchor);
// Puts the element at a world position (its anchors stay).
void moveTo(const Element& element, const engine::Vec3& world);
// Makes `parent` the element's parent, keeping its world pose.
void attach(const Element& element, const Element& parent);
void setScale(const Element& element, float uniform);
void setShown(const Element& element, bool shown);
// The two elements exchange their world positions.
void swapPlaces(const Element& a, const Element& b);

}  // namespace hud::layout

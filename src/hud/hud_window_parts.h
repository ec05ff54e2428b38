#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hud/hud_widgets.h"
#include "shell/window_animation.h"

// The parts the HUD's in-level windows are made of.
namespace hud::widgets {

// A full-screen layer that dims what lies under it and takes every press on it without
// acting on it, hidden until shown.
engine::Image& dimmingLayer(const std::string& name, engine::GameObject& canvas, float alpha);
// A window's frame of that size in the middle of the canvas, with its panel.
engine::GameObject& window(const std::string& name, engine::GameObject& canvas, const engine::Vec2& size);
// A window that opens and closes through its window animation, over the canvas's
// dimming picture of its level.
shell::WindowAnimation& animatedWindow(engine::GameObject& w, engine::GameObject& canvas, int level = 1);
// A plain button of the windows with its caption.
engine::Button& captionedButton(const std::string& name, engine::GameObject& parent, const Place& place,
                                engine::Handle<engine::Text>& caption, const std::string& captionName);

}  // namespace hud::widgets

#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine_system.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

// A rectangle of an immediate-mode screen, in pixels from the top left corner.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// The immediate-mode drawing layer of the developer screens: each frame a screen calls
// these to draw its controls and learns in return what was clicked. In the window the
// front end answers through Dear ImGui; headless nothing is drawn and nothing is ever
// clicked.
class ImmediateGui {
public:
    virtual ~ImmediateGui() = default;
    virtual void label(const GuiRect& rect, const std::string& text, int fontSize = 14,
                       const Color& color = Color::white()) = 0;
    virtual void box(const GuiRect& rect, const std::string& text) = 0;
    // True in the frame the button was clicked.
    virtual bool button(const GuiRect& rect, const std::string& text) = 0;
    // The toggle's new state.
    virtual bool toggle(const GuiRect& rect, bool value, const std::string& text) = 0;
    // The field's new text.
    virtual std::string textField(const GuiRect& rect, const std::string& text) = 0;
};

// Draws nothing and clicks nothing.
class NullImmediateGui final : public ImmediateGui {
public:
    void label(const GuiRect&, const std::string&, int, const Color&) override {}
    void box(const GuiRect&, const std::string&) override {}
    bool button(const GuiRect&, const std::string&) override { return false; }
    bool toggle(const GuiRect&, bool value, const std::string&) override { return value; }
    std::string textField(const GuiRect&, const std::string& text) override { return text; }
};

// A component that draws an immediate-mode screen: onGui runs once per drawn frame for
// each enabled drawer on an active object, in the order they became enabled.
class GuiDrawer : public Component {
public:
    ~GuiDrawer() override;
    virtual void onGui(ImmediateGui& gui) = 0;
    void onEnable() override;
    void onDisable() override;
};

// The drawers of the running engine. The front end calls drawAll once per frame with
// its Dear ImGui adapter; headless nobody calls it, so the screens stay inert.
class ImmediateGuiSystem final : public EngineSystem {
public:
    static ImmediateGuiSystem& current();
    void drawAll(ImmediateGui& gui);
    void add(GuiDrawer& d);
    void remove(GuiDrawer& d);
    std::size_t drawerCount() const;

private:
    std::vector<Handle<GuiDrawer>> drawers_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/immediate_gui.h"

typedef struct SDL_Window SDL_Window;
typedef void* SDL_GLContext;
union SDL_Event;

namespace app {

// Dear ImGui over the game's frame: the engine's immediate-mode developer screens and the
// front end's own developer panel (F1). It draws into the off-screen frame, so its
// coordinates are frame pixels from the top left.
class ImGuiLayer final : public engine::ImmediateGui {
public:
    ImGuiLayer(SDL_Window* window, SDL_GLContext context);
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Events whose mouse coordinates are already frame pixels from the top left.
    void processEvent(const SDL_Event& event);
    bool wantsMouse() const;
    bool wantsKeyboard() const;
    // `mouseInFrame` maps a window position to frame pixels from the top left.
    void beginFrame(int frameWidth, int frameHeight, const std::function<engine::Vec2(engine::Vec2)>& mouseInFrame);
    void endFrame();

    // engine::ImmediateGui
    void label(const engine::GuiRect& rect, const std::string& text, int fontSize, const engine::Color& color) override;
    void box(const engine::GuiRect& rect, const std::string& text) override;
    bool button(const engine::GuiRect& rect, const std::string& text) override;
    bool toggle(const engine::GuiRect& rect, bool value, const std::string& text) override;
    std::string textField(const engine::GuiRect& rect, const std::string& text) override;

private:
    bool beginItem(const engine::GuiRect& rect, const char* kind);
    void endItem();

    int item_ = 0;
    bool started_ = false;
};

}  // namespace app

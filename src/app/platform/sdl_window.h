#pragma once

#include <memory>
#include <string>

typedef struct SDL_Window SDL_Window;
typedef void* SDL_GLContext;

namespace app {

// The game's window with its OpenGL 3.3 core context (functions through libepoxy).
class SdlWindow final {
public:
    // Nullptr and a reason when no window can be opened (no display, no OpenGL 3.3).
    static std::unique_ptr<SdlWindow> open(int width, int height, const std::string& title, std::string& r_error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    SDL_GLContext context() const { return context_; }
    // Size in window coordinates (mouse positions) and in framebuffer pixels.
    void size(int& r_width, int& r_height) const;
    void drawableSize(int& r_width, int& r_height) const;
    void resize(int width, int height);
    // 0: no waiting for the display's refresh (frame timing), 1: vertical sync.
    void setSwapInterval(int interval);
    void swap();
    uint32_t id() const;

    // The text a player sees when the window cannot open.
    static std::string cannotOpenMessage(const std::string& reason);

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace app

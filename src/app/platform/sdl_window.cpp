/*
 * Opens an SDL window with an OpenGL context made current on the calling thread, then passes later
 * calls on to SDL. open() works in stages and, at the first that fails, puts the reason in r_error
 * and returns null; on success r_error is left untouched.
 */
#include "app/platform/sdl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace app {

std::string SdlWindow::cannotOpenMessage(const std::string& reason) {
    return "cannot open the game window (" + reason +
           ").\n"
           "  Run without a window:   plumwick --headless [--seconds S]   (or --script FILE --headless)\n"
           "  Or start a virtual display, for example:\n"
           "    xvfb-run -a -s \"-screen 0 1920x1920x24\" plumwick ...\n";
}

std::unique_ptr<SdlWindow> SdlWindow::open(int width, int height, const std::string& title, std::string& r_error) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        r_error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // SDL applies these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // From here on an early return destroys w, and the destructor releases only the handles that
    // were filled.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window_ == nullptr) {
        r_error = std::string("the window was refused: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_ == nullptr) {
        r_error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // A click into the window while another has the focus reaches the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Needs the context to be current. The version is ten times the major number plus the minor,
    // so 3.3 is 33, and 21 is reported as 2.1.
    if (epoxy_gl_version() < 33) {
        r_error = "OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10) +
                  " is too old; 3.3 is needed";
        return nullptr;
    }
    return w;
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for, and both before the video subsystem.
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::size(int& r_width, int& r_height) const { SDL_GetWindowSize(window_, &r_width, &r_height); }

// On a high-density display an 800x600 window can have 1600x1200 of these pixels, so viewports
// need this size and not size().
void SdlWindow::drawableSize(int& r_width, int& r_height) const { SDL_GL_GetDrawableSize(window_, &r_width, &r_height); }

void SdlWindow::resize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

// Acts on the current context; a driver's refusal is not reported.
void SdlWindow::setSwapInterval(int interval) { SDL_GL_SetSwapInterval(interval); }

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

uint32_t SdlWindow::id() const { return SDL_GetWindowID(window_); }

}  // namespace app

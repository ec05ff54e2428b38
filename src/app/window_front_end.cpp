/*
 * Runs the game in an SDL window. Each pass of frame() takes in the waiting events, steps the
 * engine, draws the scene and interface into an off-screen target of the engine's screen size, and
 * shows that in the window. play() drives it by real time and runFrame() by the fixed step, so a
 * script and a player go through the same path. Mouse positions pass through the letterbox mapping
 * on their way to the game, because window and screen may differ in size. open() must come first:
 * it takes over a ready window and builds the renderers.
 */
#include "app/window_front_end.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <utility>

#include "app/platform/deferred_audio.h"
#include "app/platform/imgui_layer.h"
#include "app/platform/sdl_mixer_audio.h"
#include "app/platform/sdl_window.h"
#include "app/render/frame_target.h"
#include "app/render/letterbox.h"
#include "app/render/overlay_renderer.h"
#include "app/render/png_file.h"
#include "app/render/text_textures.h"
#include "app/render/ui_renderer.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/render/frame_capture.h"
#include "engine/render/screen.h"
#include "engine/ui/immediate_gui.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Longest real step a slow frame may take, so a stall (a dragged window) does not
// throw the game far ahead.
constexpr double MaxRealStep = 0.1;

bool isPortrait(engine::ScreenOrientation o) {
    return o == engine::ScreenOrientation::Portrait || o == engine::ScreenOrientation::PortraitUpsideDown;
}
// A requested orientation in neither group leaves the window as it is.
bool isLandscape(engine::ScreenOrientation o) {
    return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}

}  // namespace

// Leaves the window and renderers unset; open() fills them in before anyone else gets the object.
WindowFrontEnd::WindowFrontEnd(engine::Engine& engine, std::string firstScene, const Options& options)
    : EngineHost(engine, std::move(firstScene)), options_(options) {}

std::unique_ptr<SdlWindow> WindowFrontEnd::openWindow(const Options& options, std::string& r_error) {
    return SdlWindow::open(options.width, options.height, "Plumwick", r_error);
}

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::open(engine::Engine& engine, std::string firstScene,
                                                     const Options& options, std::unique_ptr<SdlWindow> window,
                                                     std::string& r_error) {
    // The window is taken over by value, so when open() fails further down it is closed along with
    // the half-built front end.
    if (!window) {
        r_error = "no window";
        return nullptr;
    }
    std::unique_ptr<WindowFrontEnd> fe(new WindowFrontEnd(engine, std::move(firstScene), options));
    fe->window_ = std::move(window);
    engine::Screen::setSize(options.width, options.height);
    // The order matters: the scene and overlay renderers both draw from these text textures, and
    // the interface renderer draws through the overlay, so each is built after what it is given.
    fe->texts_ = std::make_unique<TextTextures>();
    fe->scene_ = std::make_unique<SceneRenderer>(*fe->texts_);
    fe->overlay_ = std::make_unique<OverlayRenderer>(*fe->texts_);
    fe->ui_ = std::make_unique<UiRenderer>(*fe->overlay_);
    fe->target_ = std::make_unique<FrameTarget>();
    if (!fe->overlay_->valid() || !fe->target_->valid()) {
        r_error = "the OpenGL shaders did not build (see the log)";
        return nullptr;
    }
    // Sizing the target here turns a refused size into an error at start; later, render() just
    // skips the frame.
    if (!fe->target_->resize(options.width, options.height)) {
        r_error = "the OpenGL driver refused an off-screen frame of " + std::to_string(options.width) + "x" +
                  std::to_string(options.height);
        return nullptr;
    }
    // PLUMWICK_DEVELOPER=1 opens the developer panel from the start (screenshots of it).
    if (const char* dev = std::getenv("PLUMWICK_DEVELOPER"); dev != nullptr && std::string(dev) == "1") {
        fe->developerPanel_ = true;
    }
    // Waiting for the display would hold back a measured run, and one with a fixed screen size, so
    // both swap at once; otherwise a swap waits for one display refresh.
    fe->window_->setSwapInterval(options.measure || !options.followWindowSize ? 0 : 1);
    // The audio device opens after the first frame is shown (or on the first clip before it).
    engine::AudioSystem::current().setBackend(std::make_unique<DeferredAudio>(
        []() -> std::unique_ptr<engine::AudioBackend> { return SdlMixerAudio::open(); }));
    engine::Platform::setUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    // The game's screenshots are written as PNG files.
    engine::FrameCapture::setFileWriter(
        [](const std::filesystem::path& file, const engine::CapturedFrame& frame, std::string& r_error) {
            RgbaImage image;
            image.width = frame.width;
            image.height = frame.height;
            image.pixels = frame.rgba;
            return writePng(file, image, r_error);
        });
    engine::Log::info(std::string("window open: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
                      " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return fe;
}

// The instance check covers an engine that ended before this object, when no audio backend needs
// replacing.
WindowFrontEnd::~WindowFrontEnd() {
    // The mixer closes with the window; the engine goes on silently until it ends.
    if (engine::Engine::instance() != nullptr) {
        engine::AudioSystem::current().setBackend(std::make_unique<engine::NullAudioBackend>());
    }
}

// Serves ImGui, while windowToScreen() serves the game's input. Both work out the fit anew on each
// call, because the window and the screen can change size between two events.
engine::Vec2 WindowFrontEnd::windowToFrameTopLeft(float x, float y) const {
    int ww = 1, wh = 1;
    window_->size(ww, wh);
    return Letterbox::fit(ww, wh, engine::Screen::width(), engine::Screen::height()).windowToFrame({x, y});
}

engine::Vec2 WindowFrontEnd::windowToScreen(float x, float y) const {
    int ww = 1, wh = 1;
    window_->size(ww, wh);
    return Letterbox::fit(ww, wh, engine::Screen::width(), engine::Screen::height()).windowToScreen({x, y});
}

// False until ImGui has been created, so up to then the game gets all the input.
bool WindowFrontEnd::guiWantsMouse() const { return imgui_ && imgui_->wantsMouse(); }
bool WindowFrontEnd::guiWantsKeyboard() const { return imgui_ && imgui_->wantsKeyboard(); }

void WindowFrontEnd::handle(const SDL_Event& event) {
    // ImGui sees the mouse in frame pixels.
    SDL_Event forImGui = event;
    // Only motion carries a changed position to ImGui; other events are passed on as they came.
    // The change is made on a copy, because the game's own mapping below starts from the window
    // position.
    if (event.type == SDL_MOUSEMOTION) {
        const engine::Vec2 p = windowToFrameTopLeft(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        forImGui.motion.x = engine::safeRoundToInt(p.x);
        forImGui.motion.y = engine::safeRoundToInt(p.y);
    }
    // ImGui gets the event before the switch, so the guiWants questions below are asked after it
    // has seen it.
    if (imgui_) imgui_->processEvent(forImGui);

    switch (event.type) {
        case SDL_QUIT:
            // Only a flag: the remaining events are still handled, and frame() stops before the
            // next engine step.
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // When the screen does not follow the window, it keeps its size and the
                    // letterbox takes up the difference.
                    if (options_.followWindowSize) {
                        int dw = 0, dh = 0;
                        window_->drawableSize(dw, dh);
                        // The drawable size is in pixels and can differ from the window's size on
                        // a dense display. A zero size is ignored, so the screen keeps its last
                        // usable one.
                        if (dw > 0 && dh > 0) engine::Screen::setSize(dw, dh);
                    }
                    break;
                // Leaving the game (minimised or hidden) is losing focus; a click into another
                // window is not, or every look elsewhere would cost a life.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // One departure can bring both a minimised and a hidden event; the flag passes
                    // the focus loss on once.
                    if (!minimised_) {
                        minimised_ = true;
                        engine_.setApplicationFocus(false);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // A shown or maximised event without an earlier departure, such as the one at
                    // opening, tells the game nothing.
                    if (minimised_) {
                        minimised_ = false;
                        engine_.setApplicationFocus(true);
                    }
                    break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Only the press asks whether ImGui wants the mouse. Once the game holds it, moves and
            // the release go to the game even over a panel, so a drag begun in the game also ends
            // there.
            if (event.button.button == SDL_BUTTON_LEFT && !mouseHeld_ && !guiWantsMouse()) {
                mouseHeld_ = true;
                engine::TouchInput::source().pointerDown(
                    windowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseHeld_) {
                engine::TouchInput::source().pointerMove(
                    windowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release whose press went to ImGui is dropped here, so the game gets no up without
            // a down.
            if (event.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
                mouseHeld_ = false;
                engine::TouchInput::source().pointerUp(
                    windowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (!guiWantsMouse()) engine::TouchInput::source().scroll(static_cast<float>(event.wheel.y));
            break;
        case SDL_KEYDOWN:
            // Key repeats are dropped, or holding F1 would flip the panel on and off.
            if (event.key.repeat != 0) break;
            if (event.key.keysym.sym == SDLK_F1) {
                developerPanel_ = !developerPanel_;
            } else if (event.key.keysym.sym == SDLK_ESCAPE && !guiWantsKeyboard()) {
                engine::TouchInput::source().setBackKey(true);
            }
            break;
        case SDL_KEYUP:
            // Not tied to ImGui's keyboard use, unlike the press: if a text field takes the
            // keyboard while Escape is held, the game must still see it released.
            if (event.key.keysym.sym == SDLK_ESCAPE) engine::TouchInput::source().setBackKey(false);
            break;
        default: break;
    }
}

bool WindowFrontEnd::pumpEvents() {
    SDL_Event event;
    // Bounded so a flood of events cannot hold a frame forever.
    for (int i = 0; i < 4096 && SDL_PollEvent(&event) != 0; ++i) handle(event);
    // Comes after the events, so the comparison below uses the screen size they have just set.
    followOrientationRequest();
    return !closed_;
}

// The game may ask for portrait (the HUD's zoom button): the window turns when it can.
void WindowFrontEnd::followOrientationRequest() {
    const engine::ScreenOrientation requested = engine::Screen::requestedOrientation();
    const int code = static_cast<int>(requested);
    // Each new request is acted on once. A player who then reshapes the window is not overruled on
    // the next frame.
    if (code == requestedHandled_) return;
    requestedHandled_ = code;
    if (!options_.followWindowSize) return;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // A 1280x720 screen asked for portrait resizes the window to 720x1280. The screen itself
    // follows when the size event arrives; a screen already in the right shape, or square, is left
    // alone.
    if ((isPortrait(requested) && w > h) || (isLandscape(requested) && h > w)) window_->resize(h, w);
}

void WindowFrontEnd::drawDeveloperPanel() {
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.8f);
    // Works only between the ImGui layer's beginFrame() and endFrame(). Passing the flag gives the
    // window a close button that clears it, just as F1 does. End() has to be called even when the
    // window is collapsed.
    ImGui::Begin("Developer (F1)", &developerPanel_, ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::Text("frame work %.2f ms (median %.2f ms)", stats_.last(), stats_.median());
    ImGui::Text("screen %dx%d, %s", engine::Screen::width(), engine::Screen::height(),
                engine::toString(engine::Screen::orientation()));
    ImGui::Text("game time %.2f s, frame %llu, time scale %.2f", engine::Time::time(),
                static_cast<unsigned long long>(engine::Time::frameCount()), static_cast<double>(engine::Time::timeScale()));
    ImGui::Text("drawn %d, culled %d, draw calls %d, cameras %d", lastScene_.drawn, lastScene_.culled,
                lastScene_.drawCalls, lastScene_.cameras);
    ImGui::Separator();
    for (engine::Scene* scene : engine_.scenes().loadedScenes()) {
        ImGui::BulletText("%s: %zu objects%s", scene->name().c_str(), scene->objectCount(),
                          scene == engine_.scenes().activeScene() ? " (active)" : "");
    }
    ImGui::End();
}

void WindowFrontEnd::render() {
    const int sw = engine::Screen::width();
    const int sh = engine::Screen::height();
    // A refused size skips the whole picture: nothing is presented, and rendered_ stays as it was.
    if (!target_->resize(sw, sh)) return;
    target_->bind();
    glViewport(0, 0, sw, sh);
    glClearColor(0.08f, 0.09f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Camera canvases are backdrops: under the 3D scene (whose cameras then clear depth only).
    overlay_->begin(sw, sh);
    ui_->draw(UiRenderer::Layer::BehindScene);
    overlay_->end();
    lastScene_ = scene_->draw(sw, sh, developerPanel_);

    overlay_->begin(sw, sh);
    if (lastScene_.cameras == 0) {
        // A scene with nothing to look through shows its name, so a player sees where they are.
        const engine::Scene* active = engine_.scenes().activeScene();
        const std::string name = active != nullptr ? active->name() : std::string("(no scene loaded)");
        // The letters are a fourteenth of the screen's height but at least 18: 720 gives 51, while
        // 240 would give 17 and is raised to 18.
        overlay_->text(name, 0.5f * sw, 0.5f * sh, std::max(18, sh / 14), engine::Color::white(),
                       OverlayRenderer::Align::Center, true);
    }
    // Screen effects (the shield's flash) tint the view under the interface.
    if (const engine::Camera* camera = engine::Camera::main(); camera != nullptr && camera->screenTint().a > 0.0f) {
        overlay_->rect({0.0f, 0.0f, static_cast<float>(sw), static_cast<float>(sh)}, camera->screenTint());
    }
    ui_->draw(UiRenderer::Layer::OverScene);
    overlay_->end();

    // ImGui starts with the first developer screen or panel: its fonts, shaders and cursors
    // are not needed on the frames before one shows.
    if (!imgui_ && (developerPanel_ || engine::ImmediateGuiSystem::current().drawerCount() > 0)) {
        imgui_ = std::make_unique<ImGuiLayer>(window_->handle(), window_->context());
    }
    // Once created, ImGui runs on every drawn frame, even after the last panel has closed.
    if (imgui_) {
        imgui_->beginFrame(sw, sh, [this](engine::Vec2 p) { return windowToFrameTopLeft(p.x, p.y); });
        engine::ImmediateGuiSystem::current().drawAll(*imgui_);
        if (developerPanel_) drawDeveloperPanel();
        imgui_->endFrame();
    }
    texts_->endFrame();

    int dw = 0, dh = 0;
    window_->drawableSize(dw, dh);
    target_->present(dw, dh);
    // Tells capture() that the target holds a picture it can read.
    rendered_ = true;
}

bool WindowFrontEnd::frame(double deltaSeconds) {
    if (engine_.quitRequested()) return false;
    const auto start = Clock::now();
    if (!pumpEvents()) return false;
    // The step comes before the drawing, so the picture shows the state this step led to.
    engine_.step(deltaSeconds);
    render();
    deliverCapture();
    // OpenGL may still be working when its calls return; waiting for it brings the graphics work
    // into the measured time.
    if (options_.measure) glFinish();
    // Taken before the swap, so the wait for the display does not count as work.
    stats_.add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    window_->swap();
    // Runs once, after the first swap, so the player already sees a picture while the slower
    // preparations go on.
    if (!firstFrameAt_) {
        firstFrameAt_ = Clock::now();
        // What the first frame did not need is made ready now, off its critical path.
        scene_->prepare();
        // The cast finds nothing if another backend has been set since open(), and that one is
        // left alone.
        if (auto* audio = dynamic_cast<DeferredAudio*>(&engine::AudioSystem::current().backend())) audio->open();
    }
    return !closed_ && !engine_.quitRequested();
}

// A picture the game asked for is the frame just drawn.
void WindowFrontEnd::deliverCapture() {
    // Reads the off-screen target, so the picture has the size of the game's screen, not of the
    // window.
    if (!engine::FrameCapture::requested()) return;
    RgbaImage image = target_->read();
    engine::CapturedFrame frame;
    frame.width = image.width;
    frame.height = image.height;
    frame.rgba = std::move(image.pixels);
    engine::FrameCapture::deliver(std::move(frame));
}

// The step does not depend on real time, so a script's frame count gives the same game time on a
// fast or slow machine.
bool WindowFrontEnd::runFrame() { return frame(engine_.fixedStep()); }

// A length of zero or less plays until the window closes or the game quits.
void WindowFrontEnd::play(double seconds) {
    auto last = Clock::now();
    const auto begin = last;
    // The first frame has no measured time behind it, so it takes the fixed step.
    double step = engine_.fixedStep();
    while (true) {
        if (!frame(step)) break;
        if (engine_.quitRequested()) break;
        const auto now = Clock::now();
        // The game moves on by the time the last pass took, swap included: 0.016 s goes through as
        // it is, while a two-second stall becomes 0.1 s.
        step = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, MaxRealStep);
        last = now;
        if (seconds > 0.0 && std::chrono::duration<double>(now - begin).count() >= seconds) break;
    }
}

// The window takes the size when the display lets it; the game's screen (and so every
// frame drawn and captured) takes it in any case.
bool WindowFrontEnd::resize(int width, int height, std::string& r_error) {
    window_->resize(width, height);
    return EngineHost::resize(width, height, r_error);
}

bool WindowFrontEnd::capture(const std::filesystem::path& file, std::string& r_error) {
    // A capture asked for before the first frame draws one without stepping the engine, so game
    // time does not move.
    if (!rendered_) render();
    const RgbaImage image = target_->read();
    // Still possible after the call above, since render() gives up when the target cannot take the
    // screen's size.
    if (image.empty()) {
        r_error = "no frame has been drawn";
        return false;
    }
    return writePng(file, image, r_error);
}

}  // namespace app

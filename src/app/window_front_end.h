#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>

#include "app/engine_host.h"
#include "app/frame_stats.h"
#include "app/render/scene_renderer.h"

union SDL_Event;

namespace app {

class FrameTarget;
class ImGuiLayer;
class OverlayRenderer;
class SdlWindow;
class TextTextures;
class UiRenderer;

// The game in a window: SDL2 events into the engine's input layer, the engine's frame,
// the scene and the UI drawn with OpenGL into an off-screen frame that is shown scaled
// into the window (and read for screenshots).
class WindowFrontEnd final : public EngineHost {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        // Interactive play: the game's screen follows the window when it is resized.
        // Scripts and screenshots keep the size asked for.
        bool followWindowSize = true;
        bool measure = false;  // --stats: swap interval off, frame work measured
    };

    // The game's window with its GL context, not yet drawn in; nullptr and the reason when
    // it cannot open. It needs no engine, so it can open while the game's data does.
    static std::unique_ptr<SdlWindow> openWindow(const Options& options, std::string& r_error);
    // The front end in `window`; nullptr and the reason when it cannot draw there.
    static std::unique_ptr<WindowFrontEnd> open(engine::Engine& engine, std::string firstScene, const Options& options,
                                                std::unique_ptr<SdlWindow> window, std::string& r_error);
    ~WindowFrontEnd() override;

    // One frame of `deltaSeconds`: events, the engine's step, drawing. False once the
    // player closed the window or the game asked to quit.
    bool frame(double deltaSeconds);
    // Plays in real time until the window closes (or `seconds` of real time, when positive).
    void play(double seconds);

    // ScriptHost
    bool runFrame() override;
    bool canCapture() const override { return true; }
    bool capture(const std::filesystem::path& file, std::string& r_error) override;
    bool resize(int width, int height, std::string& r_error) override;

    const FrameStats& stats() const { return stats_; }
    // When the first frame of the run was shown (none before it).
    const std::optional<std::chrono::steady_clock::time_point>& firstFrameAt() const { return firstFrameAt_; }
    const SceneFrameStats& lastScene() const { return lastScene_; }

private:
    WindowFrontEnd(engine::Engine& engine, std::string firstScene, const Options& options);
    bool pumpEvents();
    void handle(const SDL_Event& event);
    bool guiWantsMouse() const;
    bool guiWantsKeyboard() const;
    void render();
    void deliverCapture();
    void drawDeveloperPanel();
    void followOrientationRequest();
    engine::Vec2 windowToScreen(float x, float y) const;   // engine screen pixels, bottom left
    engine::Vec2 windowToFrameTopLeft(float x, float y) const;

    Options options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<TextTextures> texts_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<OverlayRenderer> overlay_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<FrameTarget> target_;
    std::unique_ptr<ImGuiLayer> imgui_;
    FrameStats stats_;
    SceneFrameStats lastScene_;
    bool closed_ = false;
    bool mouseHeld_ = false;
    bool minimised_ = false;
    bool developerPanel_ = false;
    bool rendered_ = false;
    std::optional<std::chrono::steady_clock::time_point> firstFrameAt_;
    int requestedHandled_ = 0;
};

}  // namespace app

/*
 * Carries out a script's basic requests on the engine: loading the first scene, feeding pointer
 * and back-key input to the shared touch source, and finding where a world point appears on
 * screen. The headless host adds a frame loop made of fixed steps and refuses captures.
 */
#include "app/engine_host.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace app {

EngineHost::EngineHost(engine::Engine& engine, std::string firstScene)
    : engine_(engine), firstScene_(std::move(firstScene)) {}

void EngineHost::startGame() { engine_.scenes().loadScene(firstScene_); }

double EngineHost::fixedStep() const { return engine_.fixedStep(); }

void EngineHost::pointer(Pointer phase, const engine::Vec2& screenPoint) {
    engine::InputSource& source = engine::TouchInput::source();
    switch (phase) {
        case Pointer::Down: source.pointerDown(screenPoint); break;
        case Pointer::Move: source.pointerMove(screenPoint); break;
        case Pointer::Up: source.pointerUp(screenPoint); break;
    }
}

void EngineHost::setBackKey(bool held) { engine::TouchInput::source().setBackKey(held); }

// On false r_screen is left untouched, so callers must check the result first.
bool EngineHost::worldToScreen(const engine::Vec3& world, engine::Vec2& r_screen) const {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    const engine::Vec3 p = camera->worldToScreenPoint(world);
    // Written as a negated comparison so that a NaN depth fails too, along with points behind the
    // camera.
    if (!(p.z > 0.0f) || !std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    if (p.x < 0.0f || p.y < 0.0f || p.x > static_cast<float>(engine::Screen::width()) ||
        p.y > static_cast<float>(engine::Screen::height())) {
        return false;
    }
    r_screen = {p.x, p.y};
    return true;
}

bool EngineHost::resize(int width, int height, std::string& r_error) {
    engine::Screen::setSize(width, height);
    // The size is read back because the screen may not take what it was given; r_error is written
    // only then.
    if (engine::Screen::width() == width && engine::Screen::height() == height) return true;
    r_error = "the screen refused " + std::to_string(width) + "x" + std::to_string(height);
    return false;
}

bool HeadlessHost::runFrame() {
    // A game that quit runs no further frame.
    if (engine_.quitRequested()) return false;
    // Quit is tested again after the step, so a game that quits during this frame ends the loop at
    // once.
    engine_.stepFixed();
    return !engine_.quitRequested();
}

bool HeadlessHost::capture(const std::filesystem::path&, std::string& r_error) {
    r_error = "no window in a headless run";
    return false;
}

}  // namespace app

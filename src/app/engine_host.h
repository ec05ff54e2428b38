#pragma once

#include <string>

#include "app/script/script_host.h"

namespace engine {
class Engine;
}

namespace app {

// The part of a script host that is the same with and without a window: the first
// scene, the input path and the camera's screen points.
class EngineHost : public ScriptHost {
public:
    EngineHost(engine::Engine& engine, std::string firstScene);

    void startGame() override;
    double fixedStep() const override;
    void pointer(Pointer phase, const engine::Vec2& screenPoint) override;
    void setBackKey(bool held) override;
    bool worldToScreen(const engine::Vec3& world, engine::Vec2& r_screen) const override;
    // The virtual screen takes the size; a window also resizes itself.
    bool resize(int width, int height, std::string& r_error) override;

    engine::Engine& engine() { return engine_; }
    const std::string& firstScene() const { return firstScene_; }

protected:
    engine::Engine& engine_;
    std::string firstScene_;
};

// The frame loop without a window: fixed steps as fast as the machine allows.
class HeadlessHost final : public EngineHost {
public:
    using EngineHost::EngineHost;
    bool runFrame() override;
    bool canCapture() const override { return false; }
    bool capture(const std::filesystem::path& file, std::string& r_error) override;
};

}  // namespace app

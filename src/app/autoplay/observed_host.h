#pragma once

#include <functional>
#include <utility>

#include "app/script/script_host.h"

namespace app {

// A host that passes everything on to another and calls `afterFrame` after each frame,
// so a watcher sees every frame, also those a drag or a tap runs.
class ObservedHost final : public ScriptHost {
public:
    ObservedHost(ScriptHost& inner, std::function<void()> afterFrame)
        : inner_(inner), afterFrame_(std::move(afterFrame)) {}

    void startGame() override { inner_.startGame(); }
    bool runFrame() override {
        const bool open = inner_.runFrame();
        if (afterFrame_) afterFrame_();
        return open;
    }
    double fixedStep() const override { return inner_.fixedStep(); }
    void pointer(Pointer phase, const engine::Vec2& screenPoint) override { inner_.pointer(phase, screenPoint); }
    void setBackKey(bool held) override { inner_.setBackKey(held); }
    bool worldToScreen(const engine::Vec3& world, engine::Vec2& r_screen) const override {
        return inner_.worldToScreen(world, r_screen);
    }
    bool resize(int width, int height, std::string& r_error) override { return inner_.resize(width, height, r_error); }
    bool canCapture() const override { return inner_.canCapture(); }
    bool capture(const std::filesystem::path& file, std::string& r_error) override {
        return inner_.capture(file, r_error);
    }

private:
    ScriptHost& inner_;
    std::function<void()> afterFrame_;
};

}  // namespace app

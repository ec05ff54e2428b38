#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace testing_support {

// A fresh temporary data folder, removed when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Records the log lines written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;

private:
    int sink_;
    std::vector<std::string> lines_;
};

// A running engine on a fresh data folder with a fixed 1/60 s step.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    engine::Engine& engine() { return *engine_; }
    void step(int frames = 1) { engine_->runFrames(frames); }
    void runFor(double seconds) { engine_->runFor(seconds); }
    // Tears the engine down and starts a new one on the same data folder (a restart), then
    // runs engineStarted() so fixtures register their scenes with the new engine.
    void restartEngine();
    // The same with another fixed step (a binary fraction keeps frame counts exact).
    void restartEngine(double fixedStep);
    // What a fixture gives every engine it starts (scenes, templates); a new engine knows
    // nothing of the old one's.
    virtual void engineStarted() {}

    TempDir dataDir_;
    LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support

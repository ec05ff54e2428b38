/*
 * Gives each test its own data folder, log capture and engine, and puts shared engine state back
 * afterwards. A restart replaces the engine but keeps the folder, so saved data carries over.
 */
#include "support/engine_fixture.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <unistd.h>

#include "engine/core/paths.h"
#include "engine/core/wall_clock.h"
#include "save/pending_writes.h"

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The process id separates test programs running side by side, the counter separates folders
    // within one.
    path_ = std::filesystem::temp_directory_path() /
            ("plumwick-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code version does not throw, as a destructor must not.
    std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
    sink_ = engine::Log::addSink([this](engine::LogLevel, const std::string& line) { lines_.push_back(line); });
}

// The sink holds a pointer to this object, so it has to go before the lines do.
LogCapture::~LogCapture() { engine::Log::removeSink(sink_); }

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

int LogCapture::count(const std::string& fragment) const {
    int n = 0;
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

EngineTest::EngineTest() {
    engine::Log::setEchoToStderr(std::getenv("PLUMWICK_TEST_LOG") != nullptr);
    engine::WallClock::reset();
    // A result write an earlier test's save kept belongs to that test's data folder.
    save::PendingWrites::clear();
    engine::EngineOptions options;
    options.dataDir = dataDir_.path();
    options.seed = 12345;
    engine_ = std::make_unique<engine::Engine>(options);
}

EngineTest::~EngineTest() {
    // The engine closes before the folder is removed, which happens later when the members are
    // destroyed.
    engine_.reset();
    engine::Paths::setDataDir({});
    engine::WallClock::reset();
}

void EngineTest::restartEngine() { restartEngine(engine::EngineOptions{}.fixedStep); }

void EngineTest::restartEngine(double fixedStep) {
    // The old engine goes first; assigning directly would build the new one while the old still
    // lived.
    engine_.reset();
    engine::EngineOptions options;
    options.dataDir = dataDir_.path();
    options.seed = 12345;
    options.fixedStep = fixedStep;
    engine_ = std::make_unique<engine::Engine>(options);
    // Called once the new engine exists, so an override can register its scenes again.
    engineStarted();
}

}  // namespace testing_support

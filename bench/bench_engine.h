/*
 * Constructing a BenchEngine starts an engine whose data lives in a randomly named folder under
 * the system temp directory, and destroying it takes both away.
 */
#pragma once

// A quiet running engine on a throw-away data folder, shared by the benchmark programs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"

struct BenchEngine {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;

    explicit BenchEngine(std::uint32_t seed = 0) {
        engine::Log::setEchoToStderr(false);
        dir = std::filesystem::temp_directory_path() / ("plumwick-bench-" + std::to_string(std::random_device{}()));
        engine::EngineOptions options;
        options.dataDir = dir;
        options.openLogFile = false;
        options.seed = seed;
        engine = std::make_unique<engine::Engine>(options);
    }
    ~BenchEngine() {
        // The engine goes first, while its folder still exists. A failed removal only fills ec,
        // which is ignored, so the destructor does not throw over it.
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;
};

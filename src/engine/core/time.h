#pragma once

#include <cstdint>

namespace engine {

// Frame timing of the running engine. Game code reads it through the static accessors;
// with no engine running they read as zero (and the scale as one).
class Time final {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();          // scaled game seconds since the run started
    static double unscaledTime();  // real seconds since the run started
    static float timeScale();
    // Negative or non-finite scales are refused with a log line.
    static void setTimeScale(float scale);
    static std::uint64_t frameCount();

    // Engine side.
    struct State {
        double deltaTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double time = 0.0;
        double unscaledTime = 0.0;
        float timeScale = 1.0f;
        std::uint64_t frameCount = 0;
    };
    static State* current();
};

}  // namespace engine

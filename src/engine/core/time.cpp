/*
 * Reads and sets the timing state held by the running engine, looked up afresh on each call, so no
 * time is stored here.
 */
#include "engine/core/time.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Time::State* Time::current() {
    Engine* e = Engine::instance();
    return e != nullptr ? &e->timeState() : nullptr;
}

float Time::deltaTime() { return current() ? static_cast<float>(current()->deltaTime) : 0.0f; }
float Time::unscaledDeltaTime() { return current() ? static_cast<float>(current()->unscaledDeltaTime) : 0.0f; }
double Time::time() { return current() ? current()->time : 0.0; }
double Time::unscaledTime() { return current() ? current()->unscaledTime : 0.0; }
float Time::timeScale() { return current() ? current()->timeScale : 1.0f; }
std::uint64_t Time::frameCount() { return current() ? current()->frameCount : 0; }

void Time::setTimeScale(float scale) {
    // NaN compares false with everything, so the sign test alone would let it through. Zero is
    // accepted.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::warning("time scale " + std::to_string(scale) + " refused");
        return;
    }
    // With no engine running, a valid scale is dropped silently.
    if (State* s = current()) s->timeScale = scale;
}

}  // namespace engine

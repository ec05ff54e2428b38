#pragma once

#include "engine/core/engine.h"
#include "engine/core/no_engine.h"

namespace engine {

// The running engine's instance of system T, created on first use, so the input,
// physics, audio and UI services cost nothing in scenes that never touch them.
// With no engine running a process-wide spare is returned, so a stray call from a
// destructor or a tool never crashes (it just talks to nothing); the first such call for
// each system is logged.
template <class T>
T& systemInstance() {
    if (Engine* e = Engine::instance()) {
        if (T* existing = e->system<T>()) return *existing;
        return e->addSystem<T>();
    }
    return noEngineSpare<T>();
}

// The running engine's instance if it exists, without creating one.
template <class T>
T* existingSystem() {
    Engine* e = Engine::instance();
    return e != nullptr ? e->system<T>() : nullptr;
}

}  // namespace engine

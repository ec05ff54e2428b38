#pragma once

#include "engine/core/engine.h"
#include "engine/core/no_engine.h"

namespace engine {

// The running engine's instance of T (see Engine::state); with no engine running, the
// logged spare of noEngineSpare.
template <class T>
T& engineState() {
    if (Engine* e = Engine::instance()) return e->state<T>();
    return noEngineSpare<T>();
}

}  // namespace engine

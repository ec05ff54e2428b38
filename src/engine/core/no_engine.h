#pragma once

#include <string_view>

#include "engine/core/type_name.h"

namespace engine {

// One log line for a call that needed a running engine and found none: what it touched
// goes to a spare no engine will see.
void logNoEngine(std::string_view what);

// The process-wide spare T that answers calls made with no engine running, so a stray call
// from a destructor or a tool never crashes; the first such call for each T is logged.
template <class T>
T& noEngineSpare() {
    static T spare;
    static bool told = false;
    if (!told) {
        told = true;
        logNoEngine(typeName<T>());
    }
    return spare;
}

}  // namespace engine

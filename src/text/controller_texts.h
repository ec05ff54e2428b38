#pragma once

#include <functional>

#include "text/language_state.h"

namespace text {

// The language state of the game controller's data base, which every label filler reads
// when its screen starts: the running controller's, unless a source is bound (tests and
// tools bind their own). None while no controller exists; the fillers then leave their
// labels as they are, with a log line.
class ControllerTexts final {
public:
    using Source = std::function<const LanguageState*()>;

    static const LanguageState* current();
    static void bind(Source source);
    static void unbind() { bind(nullptr); }

    // Binds a fixed state for the lifetime of the guard.
    class ScopedBinding {
    public:
        explicit ScopedBinding(const LanguageState& state) {
            bind([&state] { return &state; });
        }
        ~ScopedBinding() { unbind(); }
        ScopedBinding(const ScopedBinding&) = delete;
        ScopedBinding& operator=(const ScopedBinding&) = delete;
    };
};

}  // namespace text

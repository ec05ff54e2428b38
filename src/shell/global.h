#pragma once

namespace shell {

// Game-wide constants of the shell.
struct Global {
    // The victory window offers the share from this highest level on.
    static constexpr int MIN_LEVEL_FOR_SHARE = 10;
};

}  // namespace shell

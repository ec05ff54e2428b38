#pragma once

namespace shell {

// The game-wide level thresholds and prices; they never change while the game runs.
struct Global {
    // The victory window offers the share from this highest level on.
    static constexpr int MIN_LEVEL_FOR_SHARE = 10;
    static constexpr int MIN_LEVEL_FOR_CONTINUE_BY_VIDEO = 1000;
    // From these highest unlocked levels on, large groups leave arrow, bomb and colour
    // power-ups.
    static constexpr int MIN_LEVEL_FOR_PU_ARROWS = 3;
    static constexpr int MIN_LEVEL_FOR_PU_BOMBS = 5;
    static constexpr int MIN_LEVEL_FOR_PU_COLOR = 7;
    // Extra-moves prices per game mode, kept with the others though nothing reads them.
    static constexpr int FT_INITIAL_EXTRA_MOVES_COST = 20;
    static constexpr int FT_INCREMENT_EXTRA_MOVES_COST = 20;
    static constexpr int ST_INITIAL_EXTRA_MOVES_COST = 20;
    static constexpr int ST_INCREMENT_EXTRA_MOVES_COST = 20;
    static constexpr int LT_INITIAL_EXTRA_MOVES_COST = 20;
    static constexpr int LT_INCREMENT_EXTRA_MOVES_COST = 20;
    // The in-level extra-moves offer: its coin price when a level starts, and the step by
    // which it changes from one offer to the next.
    static constexpr int INITIAL_EXTRA_MOVES_COST = 20;
    static constexpr int INCREMENT_EXTRA_MOVES_COST = 20;
};

}  // namespace shell

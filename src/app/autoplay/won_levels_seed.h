#pragma once

#include "board/level_file_names.h"

namespace app {

// Makes a save look like a player's who has won every level of a map below a given one:
// the map's level rows as a win writes them (one star, the level's one-star score), so
// the game's highest level reached and its star totals follow from them.
class WonLevelsSeed final {
public:
    // Stores wins for levels 1 to below - 1 of `map`; rows already there are kept as they
    // are. Returns the number of rows written, -1 (logged) when the save refused them.
    static int storeWinsBelow(board::MapMode map, int below);
    // Stores wins of `stars` stars (1 to 3) for levels 1 to `upTo` of `map`, each with the
    // score of the level's threshold for those stars, through the save's upsert (a better
    // row already there stays). Returns the number of levels stored, -1 (logged) when the
    // save refused them or the stars are out of range.
    static int storeWins(board::MapMode map, int upTo, int stars);
};

}  // namespace app

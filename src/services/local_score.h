#pragma once

namespace services {

// One entry of a level's local leaderboard.
struct LocalScore {
    int number = 0;
    int score = 0;
};

}  // namespace services

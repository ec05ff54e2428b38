#pragma once

namespace map {

// The weekly contest. Without a live back end the player's contest score is kept in the
// preference "contestInternalScore".
class ContestController final {
public:
    static void UpdateContestScore(int score);
};

}  // namespace map

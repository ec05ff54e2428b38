/*
 * Adds each positive score to the stored total; summing in a wider type lets the total stop at
 * INT_MAX instead of overflowing.
 */
#include "map/contest_controller.h"

#include <climits>

#include "save/pref_keys.h"

namespace map {

void ContestController::UpdateContestScore(int score) {
    if (score <= 0) return;
    const long long total = static_cast<long long>(save::keys::contestInternalScore.get()) + score;
    save::keys::contestInternalScore.set(total > INT_MAX ? INT_MAX : static_cast<int>(total));
}

}  // namespace map

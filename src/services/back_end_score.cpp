/*
 * Each submit method picks a statistic name and version and hands them to write, which appends
 * them to the written list only while loggedIn is set.
 */
#include "services/back_end_score.h"

#include <cstdio>

#include "engine/core/log.h"

namespace services {

// The slot wraps at 10000 to stay four digits: level 7 gives lvl_0007, 12345 gives lvl_2345 and a
// negative level gives lvl_0000.
std::string BackEndScore::levelStatistic(int level) {
    char slot[16];
    std::snprintf(slot, sizeof slot, "%04d", level < 0 ? 0 : level % 10000);
    return std::string("lvl_") + slot;
}

void BackEndScore::write(std::string name, int value, int version) {
    if (!loggedIn) return;
    engine::Log::info("Back end statistic " + name + " = " + std::to_string(value));
    written.push_back({std::move(name), value, version});
}

void BackEndScore::SubmitScore(int level, int score) { write(levelStatistic(level), score, 0); }

void BackEndScore::SubmitScoreTournament(int level, int score) {
    write("lvl_se_" + std::to_string(level), score, specialEventVersion);
}

void BackEndScore::SubmitMaxLevel(int maxlevel) { write("levels", maxlevel, 0); }

}  // namespace services

// The achievement operations the level flow calls on DataBase. Most keep what was asked
// until the achievements themselves are counted here; the invaders' count is kept.
#include <array>

#include "engine/core/log.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "save/prefs_x.h"
#include "text/achievement_table.h"
#include "tutorial/game_tutorial.h"

namespace game {
namespace {

// Whether the scene's tutorial lets achievements count.
bool achievementsAllowed() {
    const GameControll* gc = runningController();
    const tutorial::GameTutorial* t = gc != nullptr ? gc->gameTutorial.get() : nullptr;
    return t == nullptr || t->allowAchievements();
}

}  // namespace

void DataBase::initAchivements() { ++achievementRequests.inits; }
void DataBase::achivementSincStars(int newStars) { achievementRequests.syncedStars = newStars; }
void DataBase::achivementAddStar(int newStars) { achievementRequests.addedStars += newStars; }
void DataBase::achivementShareScore() { ++achievementRequests.shares; }
void DataBase::achivementAddPlushie() { ++achievementRequests.plushies; }
void DataBase::achivementFourPowerUps() { ++achievementRequests.fourPowerUps; }
void DataBase::achivementAddAirDrier() { ++achievementRequests.airDriers; }
void DataBase::achivementAddAirplane() { ++achievementRequests.airplanes; }
void DataBase::achivementAddHammer() { ++achievementRequests.hammers; }
void DataBase::achivementAddTNT() { ++achievementRequests.tnts; }
void DataBase::achivementAddUnicorn() { ++achievementRequests.unicorns; }

void DataBase::achivementAddVoodie() {
    if (!achievementsAllowed()) return;
    // Achievements 5, 4, 42, 39, 38 and 27 (indices from 0) and their reach values.
    struct Counted {
        std::size_t index;
        int reach;
    };
    constexpr std::array<Counted, 6> kCounted = {{{4, 450}, {3, 200}, {41, 100}, {38, 75}, {37, 50}, {26, 10}}};
    std::vector<int> progress = text::loadAchievementArray(text::kAchievementProgressKey);
    bool changed = false;
    for (const Counted& a : kCounted) {
        if (a.index >= progress.size()) continue;
        int& value = progress[a.index];
        if (value >= a.reach) continue;
        ++value;
        changed = true;
        if (value == a.reach) addCoins(0, static_cast<int>(a.index));
    }
    if (changed) save::PrefsX::setIntArray(text::kAchievementProgressKey, progress);
}

void DataBase::addCoins(int /*coinsToAdd*/, int indexAchivement) {
    engine::Log::info("WIN ACHIVEMENT " + std::to_string(indexAchivement));
    announcedAchievements.push_back(indexAchivement);
}

}  // namespace game

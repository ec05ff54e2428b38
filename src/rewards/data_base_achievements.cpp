// The achievement operations the level flow calls on DataBase. The invaders' and the
// boosters' achievements are counted in the stored progress; the others keep what was
// asked until they are counted here.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "save/prefs_x.h"
#include "hud/game_huds.h"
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

// Steps the listed achievements (indices from 0): each rises by one, or to `setTo` when
// given, never past its reach value; each that reaches it is announced, and the progress
// is stored once when anything changed. Nothing while the tutorial forbids achievements.
void countAchievements(DataBase& db, std::initializer_list<std::size_t> indices, std::optional<int> setTo = {}) {
    if (!achievementsAllowed()) return;
    const auto& reach = text::achivementReachValue();
    std::vector<int> progress = text::loadAchievementArray(text::kAchievementProgressKey);
    bool changed = false;
    for (const std::size_t index : indices) {
        if (index >= progress.size() || index >= reach.size()) continue;
        int& value = progress[index];
        if (value >= reach[index]) continue;
        const int next = setTo ? std::min(*setTo, reach[index]) : value + 1;
        if (next <= value) continue;
        value = next;
        changed = true;
        if (value == reach[index]) db.addCoins(0, static_cast<int>(index));
    }
    if (changed) save::PrefsX::setIntArray(text::kAchievementProgressKey, progress);
}

}  // namespace

void DataBase::initAchivements() { ++achievementRequests.inits; }
void DataBase::achivementSincStars(int newStars) { achievementRequests.syncedStars = newStars; }
void DataBase::achivementAddStar(int newStars) { achievementRequests.addedStars += newStars; }
void DataBase::achivementShareScore() { ++achievementRequests.shares; }
void DataBase::achivementAddPlushie() { ++achievementRequests.plushies; }
// The booster achievements: a count of uses and a first use for the air drier (11, 31), the
// hammer (10, 32) and the plane (9, 35), a first use for the TNT (34) and the megaphone
// (33), and four boosters in one level (12, set to 4 at once).
void DataBase::achivementFourPowerUps() { countAchievements(*this, {11}, 4); }
void DataBase::achivementAddAirDrier() { countAchievements(*this, {10, 30}); }
void DataBase::achivementAddHammer() { countAchievements(*this, {9, 31}); }
void DataBase::achivementAddAirplane() { countAchievements(*this, {8, 34}); }
void DataBase::achivementAddTNT() { countAchievements(*this, {33}); }
void DataBase::achivementAddUnicorn() { countAchievements(*this, {32}); }

// One defeated invader: achievements 5, 4, 42, 39, 38 and 27.
void DataBase::achivementAddVoodie() { countAchievements(*this, {4, 3, 41, 38, 37, 26}); }

// The notice of an achievement won: its banner while a level is on. The coins come with
// the achievement's claim window; nothing is granted here.
void DataBase::addCoins(int /*coinsToAdd*/, int indexAchivement) {
    const GameControll* gc = runningController();
    const CameraControll* rig = gc != nullptr ? gc->cameraControll.get() : nullptr;
    if (hud::GameHuds* huds = rig != nullptr ? rig->gameHuds.get() : nullptr) {
        huds->showAchivementDescriptionWindow(indexAchivement);
    }
    engine::Log::info("WIN ACHIVEMENT " + std::to_string(indexAchivement));
    announcedAchievements.push_back(indexAchivement);
}

}  // namespace game

/*
 * Fills the level window by switching its linked objects on and off. forceLevel writes the title
 * from the controller's level, and set() reads the number back out of the title and passes it to
 * set(int), so the title must be written before set() is called. The choice between the two play
 * buttons is made again at each enable, from the stored lives.
 */
#include "game/set_conditions.h"

#include <sstream>

#include "board/grid_conversion.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "save/sql_query.h"
#include "services/ad_mediation.h"
#include "services/internet_class.h"

namespace game {
namespace {

void show(const engine::Handle<engine::GameObject>& object, bool visible) {
    // An unlinked object is skipped, and setActive is called only when the state really changes.
    if (engine::GameObject* o = object.get(); o != nullptr && o->activeSelf() != visible) o->setActive(visible);
}

}  // namespace

void SetConditions::awake() {
    // With unclockLevel at 10, a highest level of 9 shows the blocker and 10 hides it.
    if (blockBoosters) show(blockBoosters, save::SqlQuery::getMaxLevel() < unclockLevel);
}

void SetConditions::onEnable() { ShowPlayBoosterByVideo(); }

void SetConditions::forceLevel() {
    const GameControll* controller = runningController();
    if (controller == nullptr) return;
    std::string label;
    if (const DataBase* db = runningLevelData()) {
        if (const std::string* text = db->getInGameText("LeadLevel")) label = *text;
    }
    txtLvl = label + " " + std::to_string(controller->level);
}

void SetConditions::set() {
    std::istringstream words(txtLvl);
    std::string label, number;
    // The number is taken from the second word, so "Level 12" gives 12, while a label of two words
    // would put its own second word there.
    words >> label >> number;
    const auto level = board::GridConversion::parseInt(number);
    if (!level) {
        engine::Log::warning("Level window: no level number in the title \"" + txtLvl + "\"");
        return;
    }
    set(*level);
}

void SetConditions::set(int level) {
    show(arrowtxt, true);
    show(bombtxt, true);
    show(boxtxt, true);
    show(palomitaArrow, false);
    show(palomitaBox, false);
    // While the stored value is 1, the bomb's mark keeps the state it had.
    if (engine::prefs().getInt("TutorialBoost", 0) != 1) show(palomitaBomb, false);
    show(btnFlechas, true);
    show(btnBombas, true);
    show(btnCajas, true);
    DataBase* db = runningLevelData();
    if (db == nullptr) {
        engine::Log::warning("Level window: no game data to read the goals of level " + std::to_string(level));
        return;
    }
    db->readConditionsForLevel(level, objetivos.get());
}

void SetConditions::setDificultySign(bool isItHard) { show(dificultySign, isItHard); }

void SetConditions::setStars(int stars) {
    // A count out of range leaves the stars as they were. In range they add up: 2 shows the first
    // two and hides the third.
    if (stars < 0 || stars > 3) return;
    show(star1, stars >= 1);
    show(star2, stars >= 2);
    show(star3, stars >= 3);
}

void SetConditions::ShowPlayBoosterByVideo() {
    if (!buttonPlay || !buttonPlayVideo) return;
    // With no connection or no video ready, both buttons stay as they are.
    if (!services::InternetClass::hasConnection() || !services::AdMediation::isRewardedVideoAvailable()) return;
    const int lives = engine::prefs().getInt("Lifes", 0);
    // Just these two counts offer the video, each with its own booster picture: 3 shows the first,
    // 2 the second. Other counts bring back the plain play button.
    if (lives == 2 || lives == 3) {
        show(buttonPlay, false);
        show(buttonPlayVideo, true);
        show(booster1Image, lives == 3);
        show(booster2Image, lives == 2);
    } else {
        show(buttonPlay, true);
        show(buttonPlayVideo, false);
    }
}

}  // namespace game

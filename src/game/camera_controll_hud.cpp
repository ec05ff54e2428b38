// The camera rig's refresh of the HUD in its frame step: the health bar, the goal panels, the moves counter, and the clock text of timed read-outs.
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/goal_keys.h"
#include "game/goal_panel_record.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "hud/hint.h"
#include "hud/hints_manager.h"
#include "hud/hud_texts.h"
#include "shell/sound_control.h"
#include "tutorial/game_tutorial.h"

namespace game {
namespace {

// Two digits, a "0" in front of a value of 9 or less.
void twoDigits(std::string& r_out, long long value) {
    if (value <= 9) r_out += '0';
    r_out += std::to_string(value);
}

// Gives slot `s` of a panel a goal; false when the panel has no such slot.
bool giveSlot(hud::HintsManager* panel, int s, int id, int count, GoalPanelRecord& r_record, int which) {
    if (panel == nullptr) return true;
    if (s >= static_cast<int>(panel->m_hintsArray.size())) return false;
    if (hud::Hint* hint = panel->m_hintsArray[static_cast<std::size_t>(s)].get()) hint->setNewVal(id, count);
    r_record.told(which, panel, static_cast<std::size_t>(s), count);
    return true;
}

}  // namespace

void CameraControll::mapWinConditions() {
    ++goalPanelRefreshes;
    hud::GameHuds* huds = gameHuds.get();
    if (huds == nullptr || runningController() == nullptr) return;
    const DataBase* db = runningLevelData();
    if (db == nullptr) return;
    hud::HintsManager* intro = huds->initialContionManager.get();
    hud::HintsManager* main = huds->mainContionManager.get();
    // Runs every frame: when telling the slots again would change nothing, it is left out.
    if (goalPanelRecord.holds(db->winConditions, intro, main)) return;
    goalPanelRecord.begin(db->winConditions);
    constexpr int PanelGoals = 4;
    int s = 0;
    int leftOut = 0;
    for (const GoalKey& goal : kGoalKeys) {
        if (goal.iconId == 0) continue;  // "voodieBallons" counts against its limit
        const auto it = db->winConditions.find(goal.key);
        if (it == db->winConditions.end() || it->second < 0) continue;
        const bool inIntro = giveSlot(intro, s, goal.iconId, it->second, goalPanelRecord, 0);
        const bool inMain = giveSlot(main, s, goal.iconId, it->second, goalPanelRecord, 1);
        if (!inIntro || !inMain) ++leftOut;
        ++s;
    }
    for (; s < PanelGoals; ++s) {
        giveSlot(intro, s, 0, 0, goalPanelRecord, 0);
        giveSlot(main, s, 0, 0, goalPanelRecord, 1);
    }
    if (leftOut > 0 && !goalsLeftOutLogged) {
        goalsLeftOutLogged = true;
        engine::Log::warning("The goal panels have no slot for " + std::to_string(leftOut) +
                             " of the level's goals; they are not shown");
    }
}

std::string CameraControll::castToClock(int secs) {
    if (secs < 0) secs = 0;  // a timed item that ran out during the level
    const long long hours = secs / 3600;
    const long long minutes = (secs / 60) % 60;
    const long long seconds = secs % 60;
    std::string text;
    if (hours < 1) {
        twoDigits(text, minutes);
        text += ':';
        twoDigits(text, seconds);
    } else {
        // Total hours: a day and an hour left read 25:00, not 01:00.
        twoDigits(text, hours);
        text += ':';
        twoDigits(text, minutes);
    }
    return text;
}

void CameraControll::healthBarStep() {
    GameControll* gc = GameControll::instance();
    hud::GameHuds* huds = gameHuds.get();
    engine::Slider* bar = huds != nullptr ? huds->healthSlider.get() : nullptr;
    if (gc == nullptr || bar == nullptr) return;
    // A continue that raised the tower's health widens the bar to it.
    if (static_cast<float>(gc->towerHealt) > bar->maxValue()) bar->setMaxValue(static_cast<float>(gc->towerHealt));
    bar->setValue(static_cast<float>(saturatingSub(gc->towerHealt, gc->winChars)));
    const float now = bar->value();
    if (lastHealth != 0.0f && lastHealth != now) {
        if (shell::SoundControl* sound = gc->soundControll.get()) sound->playHealtDrain();
        huds->healthDrainSparks();
        if (tutorial::GameTutorial* tut = huds->gameTutorial.get()) tut->tutorialMarkHealth();
    }
    lastHealth = now;
}

void CameraControll::mapLooseConditions() {
    GameControll* gc = GameControll::instance();
    const DataBase* db = gc != nullptr ? gc->dataBase.get() : nullptr;
    hud::GameHuds* huds = gameHuds.get();
    engine::Text* counter = huds != nullptr ? huds->timeText.get() : nullptr;
    if (db == nullptr || counter == nullptr) return;
    const auto it = db->looseConditions.find("moves");
    if (it == db->looseConditions.end() || it->second < 0) return;
    const int m = it->second;
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, m);
    if (ec == std::errc{}) {
        const std::string_view text(digits, static_cast<std::size_t>(end - digits));
        if (counter->text() != text) counter->setText(std::string(text));
    }
    const engine::Color colour = m > huds->baseMoves                  ? MovesAboveLimit
                                 : (m > 5 || gc->winSecuenceFire) ? MovesPlenty
                                                                  : MovesFew;
    if (counter->color() != colour) counter->setColor(colour);
}

}  // namespace game

namespace game {

void CameraControll::onPause() {
    const GameControll* gc = runningController();
    hud::GameHuds* huds = gameHuds.get();
    if (gc == nullptr || huds == nullptr) return;
    hud::setText(huds->charsText, std::to_string(gc->leftChars) + " / " + std::to_string(gc->numChars));
    hud::setText(huds->winersText, " X " + std::to_string(gc->winChars));
    hud::setText(huds->wavesText, std::to_string(gc->leftWaves) + " / " + std::to_string(gc->waves));
    hud::setText(huds->starsText, std::to_string(gc->stars) + " / 3");
}

}  // namespace game

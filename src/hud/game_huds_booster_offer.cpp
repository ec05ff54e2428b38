// The booster offer: one or three of a booster for coins, opened by a tap on a booster
// button with none left; and the tutorial's grant of a booster on its introduction level.
#include <algorithm>
#include <string>

#include "board/tower_controll.h"
#include "engine/prefs/prefs.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "hud/booster_table.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "powerups/pre_level_boosters.h"
#include "save/pref_keys.h"
#include "shell/in_game_window.h"
#include "shell/sound_control.h"
#include "store/wallet.h"

namespace hud {
namespace {

// The player's coins, read afresh at every price test.
int readCoins() {
    // The balance is also copied into the running controller, so its actualCoins matches the
    // wallet as of this read. Without a controller the balance is still returned.
    const int coins = store::Wallet::balance();
    if (game::GameControll* gc = game::runningController()) gc->actualCoins = coins;
    return coins;
}

// Takes a pointer to the clip's member, not its text, so the name is read only once a sound
// control is found; without one the call is silent.
void playAtSounds(std::string shell::SoundControl::*clip) {
    const game::GameControll* gc = game::runningController();
    shell::SoundControl* sounds = gc != nullptr ? gc->soundControll.get() : nullptr;
    if (sounds != nullptr) sounds->playClipAt(sounds->*clip, sounds->transform().position());
}

}  // namespace

void GameHuds::requestExtraPUP(const std::string& picture, int id) {
    setText(actualCoinsPULabel, std::to_string(readCoins()));
    if (engine::Image* image = powerUpImage.get()) image->setSprite(picture);
    playAtSounds(&shell::SoundControl::openWindow);
    // Kept for buyExtraPUP, which is handed a count and a price but no id.
    idPUPBuy = id;
    setPUCost(id);
    if (shell::InGameWindow* w = shell::InGameWindow::of(morePUPWindow)) w->openWindow();
}

void GameHuds::addExtraPUP() { buyExtraPUP(3, actualPUCost); }
void GameHuds::addExtraPUPOne() { buyExtraPUP(1, actualPUCostOne); }

// Charges first and delivers after, so a refused spend leaves by the early return with the stock
// untouched and the chosen id still set for another try.
void GameHuds::buyExtraPUP(int count, int price) {
    readCoins();
    if (!store::Wallet::spend(price)) {
        requestShop();  // over the offer, which stays open
        return;
    }
    addThreePowerUps(idPUPBuy, count);
    hideRequestExtraPUP();
    if (board::TowerControll* t = game::runningTower()) t->addExtraPUP();
    playAtSounds(&shell::SoundControl::buyPowerUp);
}

// Raises the saved stock and the running level's counter separately, both by saturating addition:
// 2 stored and a count of 3 give 5. Without a controller the saved stock still grows, while the
// counter and the report are skipped.
void GameHuds::addThreePowerUps(int id, int count) {
    const BoosterButtonRow* row = boosterButton(id);
    game::GameControll* gc = game::runningController();
    if (row == nullptr) return;
    const powerups::InLevelBoosterInfo& booster = row->booster();
    const int stored = powerups::readBoosterCount(booster.stockKey);
    engine::prefs().setInt(booster.stockKey, game::saturatingAdd(stored, count));
    if (gc == nullptr) return;
    gc->*booster.counter = game::saturatingAdd(gc->*booster.counter, count);
    // The price is worked out again from the count, so this relies on setPUCost not having run for
    // another booster since the offer opened.
    const int paid = count == 1 ? actualPUCostOne : actualPUCost;
    gc->GA_extraPowerUp(paid, row->reportName + std::to_string(count), count);
}

// Lifts the saved stock and the level's counter to at least one: 0 becomes 1, while 4 stays 4.
void GameHuds::forceThreePowerUps(int id) {
    const BoosterButtonRow* row = boosterButton(id);
    if (row == nullptr) return;
    const powerups::InLevelBoosterInfo& booster = row->booster();
    // A grant, never a loss: boosters bought before stay.
    engine::prefs().setInt(booster.stockKey, std::max(powerups::readBoosterCount(booster.stockKey), 1));
    if (game::GameControll* gc = game::runningController()) gc->*booster.counter = std::max(gc->*booster.counter, 1);
}

void GameHuds::cancelExtraPUP() {
    hideRequestExtraPUP();
    playAtSounds(&shell::SoundControl::closeWindow);
}

void GameHuds::hideRequestExtraPUP() {
    if (shell::InGameWindow* w = shell::InGameWindow::of(morePUPWindow); w != nullptr && isShown(morePUPWindow)) {
        w->closeWindow();
    }
    // Outside the test, so the backdrop goes even when the window was not up.
    show(alphaBackground, false);
}

}  // namespace hud

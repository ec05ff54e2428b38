// The endless reward window: the defeat window with the claim and double choices, the
// double paid by a rewarded video, and the exit from a running endless level.
#include <string>

#include "board/tower_controll.h"
#include "engine/routine/routine.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "save/pref_keys.h"
#include "shell/sound_control.h"
#include "store/wallet.h"

namespace hud {

void GameHuds::endlessWindowSetUp() {
    show(fbOptions, false);
    show(repeatButon, false);
    show(exitButon, false);
    show(closeButon, false);
    show(unpauseButon, false);
    setText(messageText, inGameText("keepEndless"));
    show(claimDoubleOptions, true);
}

void GameHuds::getDoubleReward() {
    show(claimDoubleOptions, false);
    show(claimOptions, true);
    doubleRewardVideo = true;
    ShowAd();
}

// Pays exactly what the run granted once more, whatever the gold label shows when the
// reward arrives; the label counts it only once the count-up has ended, so it ends at twice
// the grant and the two counts never write it together.
void GameHuds::doubleEndlessCoins() {
    store::Wallet::add(grantedGold_);
    if (countingGold_) {
        doubleAwaiting_ = game::saturatingAdd(doubleAwaiting_, grantedGold_);
        return;
    }
    startRoutine(doubleEndlessCoinsCoroutine(grantedGold_));
}

// One step of the doubling count; each step starts the next.
engine::Routine GameHuds::doubleEndlessCoinsCoroutine(int coinsToAdd) {
    co_await engine::waitSeconds(0.25);
    if (coinsToAdd <= 0) co_return;
    punchGold(0.25f);
    lastGoldCounter = game::saturatingAdd(lastGoldCounter, 1);
    setText(rewardResultGoldHintLabel, std::to_string(lastGoldCounter));
    startRoutine(doubleEndlessCoinsCoroutine(coinsToAdd - 1));
}

void GameHuds::playSoundCoins() {
    const game::GameControll* gc = game::runningController();
    if (shell::SoundControl* sounds = gc != nullptr ? gc->soundControll.get() : nullptr) sounds->playBuyItem();
}

// The run ends as lost over a closed pause window; the lose sequence clears
// winSecuenceFire before the result is saved, and the begun end sequence keeps the
// continue offer away.
engine::Routine GameHuds::exitFromEndlesCoroutine() {
    // A level already stopped has no pause to end: its resume would leave the level.
    if (const game::GameControll* gc = game::runningController(); gc != nullptr && !gc->stop) onContinue();
    co_await engine::waitSeconds(0.25);
    if (game::GameControll* gc = game::runningController()) {
        gc->stop = true;
        gc->winSecuenceFire = true;
    }
    if (board::TowerControll* t = game::runningTower()) t->looseSecuence();
    co_await engine::waitSeconds(0.925);
    endlessWindowSetUp();
}

}  // namespace hud

// The endless run's silver coins: counted while the run goes on, then converted into gold
// coins at its end, one per five rounded up, granted at once and counted up on the reward
// window one silver coin at a time.
#include <string>

#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "save/pref_keys.h"
#include "shell/sound_control.h"
#include "store/wallet.h"

namespace hud {
namespace {

constexpr int kSilverPerGold = 5;
const engine::Vec3 kCoinPunch{0.2f, 0.2f, 0.2f};

shell::SoundControl* levelSounds() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr ? gc->soundControll.get() : nullptr;
}

// The closing voice by the gold coins counted.
int closingVoice(int gold) {
    if (gold < 1) return 14;
    if (gold <= 6) return 10;
    if (gold <= 12) return 5;
    return 2;
}

}  // namespace

void GameHuds::updateRewardCounter() {
    const std::string count = std::to_string(rewardCounter);
    setText(rewardHintHudLabel, count);
    setText(rewardHintWindowLabel, count);
    if (!rewardAnimCoolDown) return;
    engine::Image* icon = rewardHintHudImage.get();
    if (icon == nullptr) return;
    rewardAnimCoolDown = false;
    // The delay is the coin particle's flight to the HUD.
    engine::Tween::punchScale(icon->transform(), kCoinPunch, 0.33f, 10, 1.0f)
        .setDelay(1.0f)
        .onComplete([self = engine::Handle<GameHuds>(this)] {
            if (GameHuds* h = self.get()) h->rewardAnimComplete();
        });
}

void GameHuds::calcGoldCoins() {
    show(rewardHintWindow, false);
    show(rewardResultHint, true);
    setText(rewardResultSilverHintLabel, std::to_string(rewardCounter));
    setText(objectivesLabel, inGameText("yourReward"));
    // The whole grant, before the count shows it: leaving early loses nothing.
    const int silver = rewardCounter > 0 ? rewardCounter : 0;
    grantedGold_ = silver / kSilverPerGold + (silver % kSilverPerGold != 0 ? 1 : 0);
    store::Wallet::add(grantedGold_);
    countingGold_ = true;
    startRoutine(calcGoldCoinsCoroutine());
}

// One step of the count-up; each step starts the next.
engine::Routine GameHuds::calcGoldCoinsCoroutine() {
    if (goldTransfer == 0) co_await engine::waitSeconds(1.0);
    co_await engine::waitSeconds(0.1);
    if (rewardCounter > 0) {
        --rewardCounter;
        goldTransfer = game::saturatingAdd(goldTransfer, 1);
        setText(rewardResultSilverHintLabel, std::to_string(rewardCounter));
        goldCounter = goldTransfer / kSilverPerGold;
        if (shell::SoundControl* sounds = levelSounds()) sounds->playCoinSoundSimple();
    }
    if (lastGoldCounter < goldCounter) {
        punchGold(0.5f);
        lastGoldCounter = goldCounter;
        setText(rewardResultGoldHintLabel, std::to_string(goldCounter));
    }
    if (rewardCounter > 0) {
        startRoutine(calcGoldCoinsCoroutine());
        co_return;
    }
    // The coin rounded up from the last silver coins short of five.
    if (goldTransfer > 0 && goldTransfer % kSilverPerGold != 0) {
        lastGoldCounter = game::saturatingAdd(lastGoldCounter, 1);
        setText(rewardResultGoldHintLabel, std::to_string(lastGoldCounter));
    }
    co_await engine::waitSeconds(0.45);
    closeGoldCount();
}

void GameHuds::closeGoldCount() {
    if (engine::Image* silver = rewardResultSilverHintImage.get()) {
        engine::Tween::scale(silver->transform(), 0.0f, 0.33f);
    }
    if (engine::Image* gold = rewardResultGoldHintImage.get()) {
        engine::Tween::localMove(gold->transform(), engine::Vec3(0.0f), 0.4f);
    }
    playVoice(closingVoice(lastGoldCounter));
    countingGold_ = false;
    // A double that arrived during the count counts on from here.
    if (doubleAwaiting_ > 0) {
        const int coins = doubleAwaiting_;
        doubleAwaiting_ = 0;
        startRoutine(doubleEndlessCoinsCoroutine(coins));
    }
}

// A punch of the gold coin with its sound. Every punch starts from the coin's resting size,
// so punches that meet end where they began.
void GameHuds::punchGold(float seconds) {
    if (engine::Image* gold = rewardResultGoldHintImage.get()) {
        gold->transform().setLocalScale(engine::Vec3(1.0f));
        engine::Tween::punchScale(gold->transform(), kCoinPunch, seconds, 10, 1.0f);
    }
    if (shell::SoundControl* sounds = levelSounds()) sounds->playClip(sounds->rewardDestroy);
}

}  // namespace hud

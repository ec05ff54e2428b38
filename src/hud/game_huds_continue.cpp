// The continue offer after a loss, the HUD's rewarded videos and the shop hooks.
#include <string>

#include "board/tower_controll.h"
#include "characters/kv_end_game_sprite_switch.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "save/pref_keys.h"
#include "services/internet_class.h"
#include "shell/in_game_window.h"
#include "shell/sound_control.h"
#include "store/wallet.h"

namespace hud {
namespace {

// An index from 0 into humanSounds, so the set needs at least five lines for it to play.
constexpr int kContinueVoice = 4;  // the voice line of a continue

// One lose cause of the offer: the hero's pose, the badge and the two texts.
struct LoseCause {
    // Passed to SwitchSprites and kept in offerHeroPose.
    const char* pose;
    bool chance;  // the badge of one more chance, else of five moves
    // A text key, as is the remedy; inGameText turns both into the shown words.
    const char* cause;
    const char* remedy;
};

// The first cause whose test holds; none when no row names the loss.
const LoseCause* loseCause() {
    // The rows are static, so the pointer returned stays valid after the call.
    static constexpr LoseCause kMoves{"moves", false, "NoMoves", "AddFiveMoves"};
    static constexpr LoseCause kBombs{"bbombs", false, "BBomb", "AddFiveMoves"};
    static constexpr LoseCause kPool8{"pool8s", true, "pool8", "AddFiveMoves8"};
    static constexpr LoseCause kBallons{"voodieBallons", true, "voodieBallons", "AddFiveMovesB"};
    static constexpr LoseCause kInvasion{"voodie", false, "invasion", "AddFiveMovesV"};
    const game::DataBase* db = game::runningLevelData();
    const auto exhausted = [db](const char* key) {
        // Only a count of exactly 0 names the cause, and without level data no count does.
        return db != nullptr && game::DataBase::valueOf(db->looseConditions, key) == 0;
    };
    // The order decides between causes that hold together: with moves and bombs both at 0, the
    // offer speaks of moves.
    if (exhausted("moves")) return &kMoves;
    if (exhausted("bbombs")) return &kBombs;
    if (exhausted("pool8s")) return &kPool8;
    if (exhausted("voodieBallons")) return &kBallons;
    const game::GameControll* gc = game::runningController();
    // The invasion is a comparison, not a counter at zero: with a towerHealt of 3 it holds from a
    // winChars of 3 upwards.
    if (gc != nullptr && gc->winChars >= gc->towerHealt) return &kInvasion;
    return nullptr;
}

// The player's coins, read afresh (the controller keeps the last read).
int readCoins() {
    const int coins = store::Wallet::balance();
    if (game::GameControll* gc = game::runningController()) gc->actualCoins = coins;
    return coins;
}

void openWindow(const engine::Handle<engine::GameObject>& window) {
    if (shell::InGameWindow* w = shell::InGameWindow::of(window)) w->openWindow();
}

void closeWindow(const engine::Handle<engine::GameObject>& window) {
    // The shown test lets callers close windows that may never have been opened, as hideShop does
    // with the shop and the special offer.
    if (shell::InGameWindow* w = shell::InGameWindow::of(window); w != nullptr && isShown(window)) w->closeWindow();
}

}  // namespace

// Dresses the offer for the cause of the loss, raises the price and opens the window. When no
// cause is found, the hero, badges and texts keep their last state, but the offer still opens.
void GameHuds::requestExtraMoves() {
    if (const LoseCause* cause = loseCause()) {
        offerHeroPose = cause->pose;
        if (engine::GameObject* hero = spriteSwitch.get()) {
            hero->setActive(true);  // its start shows the plain pose; the cause's follows
            if (auto* pose = hero->getComponent<characters::KvEndGameSpriteSwitch>()) pose->SwitchSprites(cause->pose);
        }
        show(plusFive, !cause->chance);
        show(plusChance, cause->chance);
        setText(noMoreMovesLabel, inGameText(cause->cause));
        setText(addFiveMovesLabel, inGameText(cause->remedy));
    }
    setText(actualCoinsLabel, std::to_string(readCoins()));
    // Raised at each offer, not at each purchase, so a declined offer still makes the next one
    // dearer. Only a continue paid by video takes the step back.
    actualMovesCost += shell::Global::INCREMENT_EXTRA_MOVES_COST;
    setText(newMovesCost, std::to_string(actualMovesCost));
    extraMovesOfferOpen = true;
    playClip(true);
    openWindow(moreMovesWindow);
}

// Serves both the coin button and the rewarded video, told apart by freeExtraMoves. A refused
// spend opens the shop and returns with the offer still open, so the player can try again at the
// same price.
void GameHuds::addExtraMoves() {
    game::GameControll* gc = game::runningController();
    // A continue a video paid for touches no coins: nothing is added, taken or reported.
    if (!freeExtraMoves) {
        readCoins();
        if (!store::Wallet::spend(actualMovesCost)) {
            requestShop();
            return;
        }
        if (gc != nullptr) gc->GA_extraMoves(actualMovesCost);
    } else {
        // Undoes the raise made when this offer opened. If the increment were 5, a price of 10
        // would have gone to 15 and now returns to 10, so the next offer asks 15 again.
        actualMovesCost -= shell::Global::INCREMENT_EXTRA_MOVES_COST;
        setText(newMovesCost, std::to_string(actualMovesCost));
    }
    hideRequestExtraMoves();
    show(alphaBackground, false);
    if (board::TowerControll* t = game::runningTower()) {
        // All remedies are applied whatever the cause was, so a loss by bombs also brings the
        // extra moves and the two chances.
        t->addExtraMoves();
        t->normalizeBombsBy(5);
        t->addPool8Chance();
        t->addVoodieBallonChance();
        t->getDownNpcsBy(5);
    }
    playVoice(kContinueVoice);
    // Cleared last, since the branch above reads it; left set, the next continue would cost
    // nothing.
    freeExtraMoves = false;
}

void GameHuds::cancelExtraMoves() {
    hideRequestExtraMoves();
    playClip(false);
    if (board::TowerControll* t = game::runningTower()) t->cancelExtraMoves();
}

// Shared by accepting and cancelling. It also puts the coin button back, so the next offer does
// not open on the video panel.
void GameHuds::hideRequestExtraMoves() {
    extraMovesOfferOpen = false;
    closeWindow(moreMovesWindow);
    hideVideoOption();
}

void GameHuds::showVideoOption() {
    videoOptionShown = true;
    show(addMovesByVideoPanel, true);
    show(addMovesButton, false);
}

void GameHuds::hideVideoOption() {
    videoOptionShown = false;
    show(addMovesByVideoPanel, false);
    show(addMovesButton, true);
}

// An index outside the voice set is logged and dropped, so a shorter set costs a sound and not an
// out-of-range read.
void GameHuds::playVoice(int index) const {
    const game::GameControll* gc = game::runningController();
    shell::SoundControl* sounds = gc != nullptr ? gc->soundControll.get() : nullptr;
    if (sounds == nullptr) return;
    if (index < 0 || index >= static_cast<int>(sounds->humanSounds.size())) {
        engine::Log::warning("GameHuds: the voice set has no line " + std::to_string(index) + "; nothing plays");
        return;
    }
    sounds->playClipAt(sounds->humanSounds[static_cast<std::size_t>(index)], sounds->transform().position(),
                       sounds->humanVolumen);
}

// --- Rewarded videos -----------------------------------------------------------------------

void GameHuds::ShowAd() {
    game::GameControll* gc = game::runningController();
    // Any failed condition, a missing controller included, withdraws the video and brings back the
    // coin button, so the player is not left with a dead choice.
    if (gc == nullptr || !gc->allowAnyVideo() || !services::InternetClass::reachable() ||
        !services::InternetClass::hasConnection() || !services::AdMediation::isRewardedVideoAvailable()) {
        hideVideoOption();
        return;
    }
    gc->pauseAudioOnVideo();
    // An earlier registration goes first, as videoListener_ holds a single id; overwriting it
    // would leave the old listener with no way to remove it.
    dropVideoListener();
    services::AdMediation::VideoListener listener;
    // The callbacks hold a handle, not a bare pointer, and look the HUD up when they run, because
    // the video may outlast it.
    const engine::Handle<GameHuds> self(this);
    listener.rewarded = [self](const services::AdMediation::Placement& p) {
        if (GameHuds* h = self.get()) h->RewardedVideoAdRewardedEvent(p);
    };
    listener.showFailed = [self](const services::AdMediation::ShowError& e) {
        if (GameHuds* h = self.get()) h->RewardedVideoAdShowFailedEvent(e);
    };
    listener.closed = [self] {
        if (GameHuds* h = self.get()) h->RewardedVideoAdClosedEvent();
    };
    videoListener_ = services::AdMediation::addVideoListener(std::move(listener));
    services::AdMediation::showRewardedVideo();
    // Only for a video that pays for a continue; one that doubles the reward skips it.
    if (!doubleRewardVideo) gc->saveExtraMove();
}

void GameHuds::dropVideoListener() {
    // An id of 0 means that no listener is registered, which makes repeated calls harmless.
    if (videoListener_ == 0) return;
    services::AdMediation::removeVideoListener(videoListener_);
    videoListener_ = 0;
}

void GameHuds::RewardedVideoAdRewardedEvent(const services::AdMediation::Placement& placement) {
    engine::AudioListener::setVolume(1.0f);
    // Dropped before the reward is given, so a close reported afterwards no longer reaches the
    // path that gives none.
    dropVideoListener();
    engine::Log::info("I got RewardedVideoAdRewardedEvent, amount = " + std::to_string(placement.rewardAmount) +
                      " name = " + placement.rewardName);
    if (game::GameControll* gc = game::runningController()) gc->afView("INGAME", true);
    if (doubleRewardVideo) {
        doubleEndlessCoins();
        return;
    }
    // Must be set before addExtraMoves, which reads it to skip the charge and clears it at the
    // end.
    freeExtraMoves = true;
    addExtraMoves();
    hideVideoOption();
}

void GameHuds::RewardedVideoAdShowFailedEvent(const services::AdMediation::ShowError& error) {
    engine::AudioListener::setVolume(1.0f);
    dropVideoListener();
    engine::Log::info("I got RewardedVideoAdShowFailedEvent, code :  " + std::to_string(error.code) +
                      ", description : " + error.description);
    // The video panel belongs to the continue offer, so a failed doubling video leaves it alone.
    if (!doubleRewardVideo) hideVideoOption();
}

// Closed before its end: no reward, and the sound and the offer come back as after a failure.
void GameHuds::RewardedVideoAdClosedEvent() {
    engine::AudioListener::setVolume(1.0f);
    dropVideoListener();
    engine::Log::info("Rewarded video closed before its end; no reward");
    if (!doubleRewardVideo) hideVideoOption();
}

void GameHuds::onDestroy() {
    // A registered listener means a video is still pending, so only then is the volume put back;
    // otherwise it is left as it is.
    if (videoListener_ == 0) return;
    dropVideoListener();
    engine::AudioListener::setVolume(1.0f);
}

// --- Shop hooks ------------------------------------------------------------------------------

void GameHuds::requestShop() {
    playClip(true);
    const game::GameControll* gc = game::runningController();
    // A valid flash sale takes the shop's place: the timer count and the shop's coin label are
    // left alone on this path.
    if (gc != nullptr && gc->isValidFlashSale()) {
        openWindow(specialOfferWindow);
        return;
    }
    ++shopPromoTimerSets;  // the shop's promotion timers, until the shop is built
    setText(shopCoinsLabel, std::to_string(readCoins()));
    openWindow(shopWindow);
}

void GameHuds::hideShop() {
    // One read serves all three labels, so the offers that may still be open beneath the shop show
    // the same balance after a purchase.
    const std::string coins = std::to_string(readCoins());
    setText(actualCoinsLabel, coins);
    setText(actualCoinsPULabel, coins);
    setText(actualBoosterCoinsLabel, coins);
    playClip(false);
    // Either window may be the one requestShop opened, so both are tried and the hidden one is
    // passed over.
    closeWindow(shopWindow);
    closeWindow(specialOfferWindow);
    if (board::TowerControll* t = game::runningTower()) t->loadInitialBuyPowerUps();
}

void GameHuds::hideShopDelayed() { startRoutine(hideShopRoutine()); }

engine::Routine GameHuds::hideShopRoutine() {
    // The coins are read after the wait, inside hideShop, so the labels show the balance as it
    // stands then.
    co_await engine::waitSeconds(1.0);
    hideShop();
}

void GameHuds::closeSpecialOffer() {
    // Saved before hideShop, which closes the offer's window and refreshes the coin labels as for
    // the ordinary shop.
    if (game::GameControll* gc = game::runningController()) gc->saveFlashSale();
    hideShop();
}

}  // namespace hud

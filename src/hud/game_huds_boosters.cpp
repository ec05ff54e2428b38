// The five in-level booster buttons: a tap arms, disarms or offers the booster; the marks
// of the armed one (outline, marker, the description window beside the mascot); and the
// six older power-up buttons.
#include <string>

#include "characters/tiger_control.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/booster_table.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "shell/sound_control.h"
#include "tutorial/game_tutorial.h"

namespace hud {
namespace {

// Shared by the select and the deselect sound.
constexpr float kSelectVolume = 0.9f;
constexpr float kDescriptionInSeconds = 0.5f;
constexpr float kDescriptionOutSeconds = 0.3f;

// Plays at the sound control's own position; with no running controller or no sound control it
// does nothing.
void playAtSounds(std::string shell::SoundControl::*clip, float volume) {
    const game::GameControll* gc = game::runningController();
    shell::SoundControl* sounds = gc != nullptr ? gc->soundControll.get() : nullptr;
    if (sounds != nullptr) sounds->playClipAt(sounds->*clip, sounds->transform().position(), volume);
}

// The picture a button shows, for the offer and the description window.
std::string pictureOf(const GameHuds& huds, const BoosterButtonRow& row) {
    // The button's live sprite comes first, so a picture changed at run time carries over; the
    // table's picture stands in when the button or its image is gone.
    const engine::Button* button = (huds.*row.button).get();
    const engine::Image* image = button != nullptr ? button->gameObject().getComponent<engine::Image>() : nullptr;
    return image != nullptr ? image->sprite() : std::string(row.picture);
}

void slideTo(const engine::Handle<engine::GameObject>& window, const engine::Vec3& to, float seconds, bool bounce) {
    engine::GameObject* w = window.get();
    if (w == nullptr) return;
    // Arming a booster starts the window's slide out through resetPU and its slide in right after.
    // Without this kill both moves would pull at the same transform.
    engine::Tween::kill(w->transform());
    engine::Tween move = engine::Tween::move(w->transform(), to, seconds);
    if (bounce) move.setEase(engine::Ease::OutBounce);
}

}  // namespace

void GameHuds::onBlockPU() { tapBooster(1); }
void GameHuds::onRowPU() { tapBooster(2); }
void GameHuds::onColPU() { tapBooster(3); }
void GameHuds::onAreaPU() { tapBooster(4); }
void GameHuds::onColorPU() { tapBooster(5); }

// One tap has three outcomes: an armed booster is disarmed, one that can't be used now opens the
// offer, and any other is armed. Each path resets the rig and the HUD marks first, so no earlier
// booster stays armed beside the new one.
void GameHuds::tapBooster(int id) {
    const BoosterButtonRow* row = boosterButton(id);
    game::GameControll* gc = game::runningController();
    game::CameraControll* rig = game::runningCameraRig();
    if (row == nullptr || gc == nullptr || rig == nullptr) return;
    // While a booster is at work nothing changes, its marks included.
    if (rig->boosterWorking()) return;
    const powerups::InLevelBoosterInfo& booster = row->booster();
    // Tested before the stock, so an armed booster can be put down even when its counter is at
    // zero.
    if (gc->*booster.armed) {
        rig->resetPU();
        resetPU();
        return;
    }
    const std::string picture = pictureOf(*this, *row);
    // Before the game has started the offer opens whatever the stock. Afterwards it opens at a
    // counter of 0 without the unlimited flag; a counter of 0 with the flag goes on to arm.
    if (!gc->gameStarted || (gc->*booster.counter < 1 && !(gc->*booster.unlimited))) {
        rig->resetPU();
        resetPU();
        requestExtraPUP(picture, id);
        return;
    }
    // Must come before the arming below: run later, these two would clear the arming, the marks
    // and the mascot's pose just set.
    rig->resetPU();
    resetPU();
    (rig->*row->arm)();
    playAtSounds(&shell::SoundControl::selectPowerUp, kSelectVolume);
    setBoosterArmedLook(static_cast<int>(row->index()), true);
    if (characters::TigerControl* tiger = tigerControl.get()) tiger->playPowerOn(picture);
    // The tutorial's step on the booster's introduction level, replays included.
    if (gc->level == gc->*booster.freeLevel) {
        if (tutorial::GameTutorial* tut = gameTutorial.get()) tut->showTutorialDefend();
    }
    showPowerUpDescriptionWindow(picture, id);
}

// Clears the marks of every booster instead of tracking which one was armed, so it may be called
// when none is. It touches the HUD only; the rig has its own resetPU, which tapBooster calls
// beside this one.
void GameHuds::resetPU() {
    for (int b = 0; b < BoosterCount; ++b) setBoosterArmedLook(b, false);
    if (characters::TigerControl* tiger = tigerControl.get()) tiger->playPowerOff();
    playAtSounds(&shell::SoundControl::deselectPowerUp, kSelectVolume);
    hidePowerUpDescriptionWindow();
}

// Takes the row's index, counted from 0, not the id from 1 to 5 that the tap handlers pass. An
// index outside the table is ignored.
void GameHuds::setBoosterArmedLook(int booster, bool armed) {
    if (booster < 0 || booster >= BoosterCount) return;
    const BoosterButtonRow& row = boosterButtons()[static_cast<std::size_t>(booster)];
    show(puOutlines[row.index()], armed);
    show(this->*row.marker, armed);
}

bool GameHuds::boosterOutlineOn(int booster) const {
    return booster >= 0 && booster < BoosterCount && isShown(puOutlines[static_cast<std::size_t>(booster)]);
}

bool GameHuds::boosterMarkerShown(int booster) const {
    if (booster < 0 || booster >= BoosterCount) return false;
    return isShown(this->*boosterButtons()[static_cast<std::size_t>(booster)].marker);
}

// The window lands on the mascot's mask, so without a mascot or mask it stays where it is, though
// its picture, texts and prices are still filled in.
void GameHuds::showPowerUpDescriptionWindow(const std::string& picture, int id) {
    const characters::TigerControl* tiger = tigerControl.get();
    const engine::GameObject* frame = tiger != nullptr ? tiger->tigerMask.get() : nullptr;
    if (frame != nullptr) slideTo(powerUpDescriptionWindow, frame->transform().position(), kDescriptionInSeconds, true);
    if (engine::Image* image = powerUpImage2.get()) image->setSprite(picture);
    setPUCost(id);
}

void GameHuds::hidePowerUpDescriptionWindow() {
    // With no escape position set, the window is left in place.
    if (const engine::GameObject* out = powerUpDescriptionWindowEscapePosition.get()) {
        slideTo(powerUpDescriptionWindow, out->transform().position(), kDescriptionOutSeconds, false);
    }
}

// Sets the two prices that addExtraPUP and addExtraPUPOne later charge, so what is shown and what
// is paid come from the same row. The name and description go to two labels each, since the offer
// and the description window share this step. An unknown id leaves the former prices and texts
// standing.
void GameHuds::setPUCost(int id) {
    const BoosterButtonRow* row = boosterButton(id);
    if (row == nullptr) return;
    actualPUCostOne = row->priceOne;
    actualPUCost = row->priceThree;
    const std::string name = inGameText(row->nameKey);
    const std::string description = inGameText(row->descriptionKey);
    setText(puDescription, description);
    setText(puTitle2, name);
    setText(puTitle, name);
    setText(puDescription2, description);
    setText(newPUCostOne, std::to_string(actualPUCostOne));
    setText(newPUCost, std::to_string(actualPUCost));
}

void GameHuds::disablePUPanels() {
    show(PUWindowH, false);
    show(PUWindowV, false);
    for (const BoosterButtonRow& row : boosterButtons()) show(this->*row.button, false);
}

// The buttons stay visible and only stop taking taps, whereas disablePUPanels hides them.
void GameHuds::disablePowerUps() {
    for (const BoosterButtonRow& row : boosterButtons()) {
        if (engine::Button* button = (this->*row.button).get()) button->setInteractable(false);
    }
}

// --- The older power-up buttons ------------------------------------------------------------

namespace {

// Passes a tap on to the rig once the game has started (or when `anyway`), then ends the
// tutorial's explanation of that power-up.
void olderPowerUp(const GameHuds& huds, void (game::CameraControll::*handler)(), const char* key, bool anyway = false) {
    // Both the rig's handler and the tutorial's clean-up are skipped when the tap is refused; a
    // missing rig skips only the handler.
    const game::GameControll* gc = game::runningController();
    if (gc == nullptr || !(gc->gameStarted || anyway)) return;
    if (game::CameraControll* rig = game::runningCameraRig()) (rig->*handler)();
    if (tutorial::GameTutorial* tut = huds.gameTutorial.get()) tut->tutorialCleanPowerUp(key);
}

}  // namespace

void GameHuds::onFreeze() { olderPowerUp(*this, &game::CameraControll::onFreeze, "freeze"); }
void GameHuds::onReverse() { olderPowerUp(*this, &game::CameraControll::onReverse, "reverse"); }
void GameHuds::onSlow() { olderPowerUp(*this, &game::CameraControll::onSlow, "slow"); }
void GameHuds::onSwap() { olderPowerUp(*this, &game::CameraControll::onSwap, "swap"); }
void GameHuds::onChain() { olderPowerUp(*this, &game::CameraControll::onChain, "chain"); }

void GameHuds::onPush() {
    const game::GameControll* gc = game::runningController();
    // On level 6 the push works before the game has started; elsewhere it waits like the others.
    olderPowerUp(*this, &game::CameraControll::onPush, "push", gc != nullptr && gc->level == 6);
}

void GameHuds::hidePush() {
    // Each button takes the place of the one before it, read before each move.
    const auto moveOnto = [](const engine::Handle<engine::Button>& mover, const engine::Handle<engine::Button>& place) {
        engine::Button* m = mover.get();
        const engine::Button* p = place.get();
        if (m != nullptr && p != nullptr) m->transform().setPosition(p->transform().position());
    };
    // The order matters: chain goes to swap's place, swap to slow's, slow to push's. Run
    // backwards, slow would move first and all three would end up on push's place.
    moveOnto(chainButton, swapButton);
    moveOnto(swapButton, slowButton);
    moveOnto(slowButton, pushButton);
    show(pushButton, false);
}

}  // namespace hud

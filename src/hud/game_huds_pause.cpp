// The pause window (also the result window), its buttons, the sound switches, the banner
// shown while the window is open, and the developer operations.
#include "board/tower_controll.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_layout.h"
#include "hud/hud_texts.h"
#include "save/pref_keys.h"
#include "services/ad_mediation.h"
#include "shell/in_game_window.h"
#include "shell/scene_table.h"
#include "shell/sound_control.h"
#include "shell/window_animation.h"

namespace hud {
namespace {

constexpr float kGoalPanelScale = 0.5f;  // the goal panel's size inside the pause window

// The banner is for players past the first levels, and only where videos may run.
bool bannerAllowed() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr && gc->allowAnyVideo() && gc->maxLevel > 2;
}

// A stored switch of the sound menu: on when it was off, else off; its cross shows while off.
void flipMenuSwitch(bool wasOff, void (game::GameControll::*switchOn)(), void (game::GameControll::*switchOff)(),
                    const engine::Handle<engine::GameObject>& cross) {
    game::GameControll* gc = game::runningController();
    if (gc == nullptr) return;
    (gc->*(wasOff ? switchOn : switchOff))();
    show(cross, !wasOff);
}

}  // namespace

void GameHuds::playClip(bool opening) const {
    const game::GameControll* gc = game::runningController();
    shell::SoundControl* sounds = gc != nullptr ? gc->soundControll.get() : nullptr;
    if (sounds == nullptr) return;
    sounds->playClipAt(opening ? sounds->openWindow : sounds->closeWindow, sounds->transform().position());
}

void GameHuds::onPause() {
    ShowBanner();
    onCloseFloatMenu();
    const game::GameControll* gc = game::runningController();
    if (gc == nullptr || !gc->gameStarted) return;
    paused = true;
    if (game::CameraControll* rig = game::runningCameraRig()) rig->onPause();
    playClip(true);
    placeGoalPanel();
    startRoutine(stopTime());
    if (shell::InGameWindow* window = shell::InGameWindow::of(pauseWindow)) window->openWindow();
}

// The goals intro window's panel moves into the pause window, at its place there and at
// half size; it stays there for the rest of the level.
void GameHuds::placeGoalPanel() {
    HintsManager* panel = initialContionManager.get();
    engine::GameObject* window = pauseWindow.get();
    engine::GameObject* place = initialConditionPosition.get();
    if (panel == nullptr || window == nullptr || place == nullptr) return;
    engine::Transform& t = panel->transform();
    if (t.parent() != &window->transform()) {
        // The window may stand at scale 0 after an earlier hide, where no world pose can
        // be kept; the place below sets the panel's pose in full anyway.
        t.setParent(&window->transform(), window->transform().localScale().x != 0.0f);
    }
    if (place->transform().parent() == t.parent()) {
        t.setLocalPosition(place->transform().localPosition());
    } else {
        t.setPosition(place->transform().position());
    }
    t.setLocalScale(engine::Vec3(kGoalPanelScale));
}

engine::Routine GameHuds::stopTime() {
    co_await engine::waitSeconds(0.15);
    placeGoalPanel();
}

void GameHuds::onContinue() {
    const game::GameControll* gc = game::runningController();
    if (gc != nullptr && gc->stop) {
        onHome();
        return;
    }
    HideBanner();
    playClip(false);
    if (shell::InGameWindow* window = shell::InGameWindow::of(pauseWindow)) window->closeWindow();
    paused = false;
}

void GameHuds::onHome() {
    HideBanner();
    game::GameControll* gc = game::runningController();
    board::TowerControll* t = game::runningTower();
    if (gc != nullptr && gc->level > 9999 && t != nullptr && !t->endSecuence) {
        startRoutine(exitFromEndlesCoroutine());
        return;
    }
    playClip(false);
    if (game::CameraControll* r = game::runningCameraRig()) r->onQuit();
}

void GameHuds::onRepeat() {
    const game::GameControll* gc = game::runningController();
    const bool offer = gc != nullptr && save::keys::Lifes.get() != 0 && gc->maxLevel > 6 && gc->level < 10000;
    if (offer) {
        openReplayWindow();
    } else {
        onRepeatLevel();
    }
}

void GameHuds::onRepeatLevel() {
    HideBanner();
    playClip(false);
    if (game::CameraControll* r = game::runningCameraRig()) r->onRepeat();
}

// --- Sound -----------------------------------------------------------------------------

void GameHuds::onSound() {
    const engine::Toggle* toggle = soundButton.get();
    game::CameraControll* rig = game::runningCameraRig();
    if (toggle != nullptr && rig != nullptr) rig->onSound(toggle->isOn());
}

void GameHuds::onOpenFloatMenu() {
    shell::WindowAnimation* menu = floatMenu.get();
    if (menu == nullptr) return;
    // Shown first: an inactive menu is laid out again for the screen when it is activated.
    menu->ShowWindow();
    if (engine::Button* pause = pauseButton.get()) {
        layout::moveTo(engine::Handle<engine::GameObject>(&menu->gameObject()), pause->transform().position());
    }
}

void GameHuds::onCloseFloatMenu() {
    if (shell::WindowAnimation* menu = floatMenu.get()) menu->HideWindow();
}

void GameHuds::onSoundFloatMenu() {
    flipMenuSwitch(save::keys::SoundOff.get() == 1, &game::GameControll::enableSound, &game::GameControll::disableSound,
                   xSound);
    onCloseFloatMenu();
}

void GameHuds::onMusicFloatMenu() {
    flipMenuSwitch(save::keys::MusicOff.get() == 1, &game::GameControll::enableMusic, &game::GameControll::disableMusic,
                   xMusic);
    onCloseFloatMenu();
}

// --- The banner --------------------------------------------------------------------------

void GameHuds::ShowBanner() {
    engine::Log::info("esta tratando de mostrar banner en el gamehuds");
    if (!bannerAllowed()) return;
    engine::Log::info("Entro al showbanner del gamehuds");
    services::AdMediation::loadBanner();
}

void GameHuds::HideBanner() {
    engine::Log::info("entro al hidebanner del gamehuds");
    if (!bannerAllowed()) return;
    engine::Log::info("Entro al hidebanner del gamehuds");
    services::AdMediation::destroyBanner();
}

// --- Developer operations ----------------------------------------------------------------

void GameHuds::onZoom() {
    if (game::CameraControll* rig = game::runningCameraRig()) rig->onZoom();
}

// Straight back to the start-up scene: no result is saved and no life is taken.
void GameHuds::onTMP() { shell::loadScene("IntroGame", shell::SceneLoader::LevelHome); }

void GameHuds::onPrintMatrix() {
    if (const board::TowerControll* t = game::runningTower()) t->printMatrix();
}

}  // namespace hud

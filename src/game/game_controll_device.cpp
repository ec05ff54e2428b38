// The controller's device side: the music and sound switches, the screen class, the
// back key, the app's pause and the hand-over to the ad network.
#include <algorithm>
#include "shell/scene_table.h"

#include "board/tower_controll.h"
#include "effects/crown_controll.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/input/touch_input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "obstacles/win_box.h"
#include "save/pending_writes.h"
#include "services/ad_mediation.h"
#include "services/ad_settings.h"
#include "shell/exit_script.h"

namespace game {

// Passes one answer of allowDataCollection to the mediation layer as three string flags, so the
// flags of a single call agree on the same reading.
void GameControll::sendAdMetaData() const {
    const bool dataCollection = allowDataCollection();
    services::AdMediation::setMetaData("network1_child_directed", dataCollection ? "true" : "false");
    services::AdMediation::setMetaData("network1_under_age_of_consent", dataCollection ? "true" : "false");
    services::AdMediation::setMetaData("network2_age_restricted_user", dataCollection ? "false" : "true");
}

// Applies both stored switches to the running audio. The four setters below store a value and then
// call this, so the preference must be written before the call or the old state is applied again.
void GameControll::checkMusic() {
    engine::AudioSource* music = musicAudioSource.get();
    if (engine::prefs().getInt("MusicOff", 0) == 1) {
        if (music != nullptr) music->pause();
    } else if (music != nullptr) {
        music->unPause();
        // The win box plays music of its own, reached through tower, crown and crown component. A
        // level may have none of them yet, so each link is tested and a gap ends the search
        // quietly.
        if (const board::TowerControll* tower = towerControll.get()) {
            const engine::GameObject* crown = tower->crownInstance.get();
            const auto* crownControll = crown != nullptr ? crown->getComponent<effects::CrownControll>() : nullptr;
            const engine::GameObject* box = crownControll != nullptr ? crownControll->winBox.get() : nullptr;
            if (auto* winBox = box != nullptr ? box->getComponent<obstacles::WinBox>() : nullptr) winBox->playMusic();
        }
    }
    // The switch has three readings: 1 pauses the listener, 2 resumes it, and an unset key reads
    // 0, which leaves the listener as it is.
    const int soundOff = engine::prefs().getInt("SoundOff", 0);
    if (soundOff == 1) engine::AudioListener::setPaused(true);
    if (soundOff == 2) engine::AudioListener::setPaused(false);
}

void GameControll::disableMusic() {
    engine::prefs().setInt("MusicOff", 1);
    checkMusic();
}

void GameControll::enableMusic() {
    engine::prefs().setInt("MusicOff", 0);
    checkMusic();
}

void GameControll::disableSound() {
    engine::prefs().setInt("SoundOff", 1);
    checkMusic();
}

void GameControll::enableSound() {
    // On is stored as 2 and not 0, because checkMusic lifts the pause on 2 alone.
    engine::prefs().setInt("SoundOff", 2);
    checkMusic();
}

// Works on the volume and not on the pause flag, so a player's sound switch survives a video
// unchanged.
void GameControll::pauseAudioOnVideo() { engine::AudioListener::setVolume(0.0f); }
void GameControll::restoreAudioAfterVideo() { engine::AudioListener::setVolume(1.0f); }

bool GameControll::isExtraLargeDevice() {
    // One call refreshes two fields: the returned class and, through the pointer, the margin that
    // goes with it.
    extraLargeDevice = isExtraLargeScreen(engine::Screen::width(), engine::Screen::height(), &extraLargeDeviceSafeMargin);
    return extraLargeDevice;
}

void GameControll::followScreenSize(const engine::ScreenResize& change) {
    // Must be read before isExtraLargeDevice overwrites the field, or the comparison below could
    // not see a change.
    const bool wasTall = extraLargeDevice;
    isExtraLargeDevice();
    // The camera is told here just when the class flips without a turn; a turned screen leaves
    // this method early, with the field already refreshed.
    if (change.turned() || extraLargeDevice == wasTall) return;
    if (CameraControll* rig = cameraControll.get()) rig->MyOrientationChangeCode(change.after);
}

void GameControll::startAds() {
    if (!allowAnyVideo()) return;
    engine::Log::info("Ad network: client-side rewards on, advertising id asked, integration checked");
    // The network is started before consent is passed on. When no video is allowed neither step
    // runs from here.
    services::AdMediation::init(services::AdSettings::appKey());
    tellAdsConsent();
}

void GameControll::tellAdsConsent() {
    const bool targeted = allowTargetVideos();
    engine::Log::info(targeted ? "------------------------------------->> CONSENT ALLOW TARGET VIDEOS "
                               : "------------------------------------->> NO CONSENT DENY TARGET VIDEOS ");
    services::AdMediation::setConsent(targeted);
    // Kept so that update can tell a changed answer from one already sent.
    toldTargetConsent_ = targeted;
}

void GameControll::bindAdReceiver() {
    // The lookup by name keeps a second receiver from being made; the name given below is what a
    // later call finds.
    if (engine::GameObject::find(AdEventsReceiverName) == nullptr && allowAnyVideo() && !adEventsTemplate.empty()) {
        if (engine::GameObject* receiver = engine::Prefabs::instantiate(adEventsTemplate)) {
            receiver->setName(AdEventsReceiverName);
        }
    }
}

void GameControll::hideAdBanner() {
    if (allowAnyVideo() && services::AdMediation::isStarted()) {
        services::AdMediation::hideBanner();
        services::AdMediation::destroyBanner();
    }
}

void GameControll::update() {
    if (instance() != this) return;  // a scene's copy on its way out
    // A result write the save refused earlier (a busy or failing file) is tried again.
    save::PendingWrites::retryIfDue();
    // The consent screen can change the targeted-ads consent at any time.
    if (toldTargetConsent_ && services::AdMediation::isStarted() && *toldTargetConsent_ != allowTargetVideos()) {
        // This stores the new answer, so one change is sent once and not every frame.
        tellAdsConsent();
    }
    // The press of the back key is the controller's, once per press; its release belongs to
    // the scene's handler, which closes the newest window or asks whether to quit. In a
    // level with the handler on, no window listed and the level running, the press pauses.
    if (!engine::TouchInput::backKeyPressed()) return;
    // A live camera rig means a level is on. This branch returns even when nothing was paused, so
    // the press does not reach the loading-screen case below.
    if (CameraControll* rig = cameraControll.get()) {
        const shell::ExitScript* exit = ExitScript();
        if (exit == nullptr || !exit->enabled() || !exit->OpenWindows().empty()) return;
        hud::GameHuds* huds = rig->gameHuds.get();
        if (huds != nullptr && !huds->paused) huds->onPause();
        return;
    }
    engine::Engine* engine = engine::Engine::instance();
    if (engine == nullptr) return;
    const engine::Scene* active = engine->scenes().activeScene();
    if (active != nullptr && active->name() == "LoadingGame") shell::loadScene("IntroGame", shell::SceneLoader::BackKeyOnLoading);
}

void GameControll::onApplicationPause(bool paused) {
    // A duplicate controller stays silent, so the network hears of each pause from the kept
    // instance.
    if (instance() != this) return;
    if (allowAnyVideo()) services::AdMediation::onApplicationPause(paused);
}

}  // namespace game

// Creation, binding and start-up of the game controller.
#include "game/game_controll.h"
#include "shell/scene_table.h"

#include <algorithm>

#include "board/tower_controll.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "save/consent.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/scene_lookup.h"
#include "shell/exit_script.h"
#include "shell/sound_control.h"
#include "effects/vfx_controll.h"
#include "store/take_time.h"
#include "tutorial/game_tutorial.h"

namespace game {

// Runs on every copy of the controller, not only on the kept one, so what stands before the
// instance check also happens on copies about to be removed.
void GameControll::awake() {
    _allowAnyVideo = true;
    sendAdMetaData();
    isExtraLargeDevice();
    fbLogIn = false;
    checkMusic();
    blockPUCounter = rowPUCounter = colPUCounter = areaPUCounter = colorPUCounter = 3;

    GameControll* kept = instance();
    if (kept == nullptr) {
        // Set before updateActualReferences, since the updateLang it may call looks the controller
        // up through instance().
        instance_ = engine::Handle<GameControll>(this);
        engine::Screen::resized().add(this, &GameControll::followScreenSize);
        updateActualReferences();
        engine::GameObject::dontDestroyOnLoad(gameObject());
        // Has to follow updateActualReferences, which binds dataBase; without a DataBase the code
        // is "0".
        osLang = std::to_string(dataBase ? dataBase->language.osLang() : 0);
        return;
    }
    if (kept != this) {
        // The new scene's music player is handed over before this copy is destroyed, and the kept
        // controller then binds the managers of the scene that brought the copy.
        kept->musicAudioSource = musicAudioSource;
        kept->updateActualReferences();
        engine::GameObject::destroy(&gameObject());
    }
}

void GameControll::start() {
    // Keeps a copy that is not the kept one from starting a second status routine and the ads
    // again.
    if (instance() != this) return;
    startRoutine(startUpRoutine());
    startAds();
}

engine::Routine GameControll::startUpRoutine() {
    co_await engine::waitSeconds(delayStartGame);
    gameStarted = true;
    statusRoutine_ = startRoutine(statusRoutine());
}

// Binds the loaded scene's managers. A lookup that finds nothing in the first group leaves the old
// handle in place. The order matters: the sound, dataBase and tutorial must be bound before
// updateLang, and the tower and dataBase before bindLevelFile.
void GameControll::updateActualReferences() {
    if (auto* rig = findNamedComponent<CameraControll>("CameraControll")) cameraControll = rig;
    if (auto* tower = findNamedComponent<board::TowerControll>("TowerControll")) towerControll = tower;
    if (auto* sound = findNamedComponent<shell::SoundControl>("SoundControll")) soundControll = sound;
    if (auto* vfx = findNamedComponent<effects::VFXControll>("VFXControll")) vfxControll = vfx;
    if (auto* exit = findFirstComponent<shell::ExitScript>()) exitScript = exit;
    bindAdReceiver();
    dataBase = gameObject().getComponent<DataBase>();
    if (engine::GameObject::find("TutorialControll") != nullptr) {
        gameTutorial = findNamedComponent<tutorial::GameTutorial>("GameTutorial");
        if (DataBase* db = dataBase.get()) db->updateLang();
    }
    if (engine::GameObject::find("LifesDirector") != nullptr) {
        lifesDirector = findNamedComponent<store::TakeTime>("LifesDirector");
    }
    bindLevelFile();
    if (dataBase) loadDataBase();
    numCombo = 0;
    winSecuenceFire = false;
    hideAdBanner();
    // The flag is cleared as it is acted on, so one failed level file causes one return to the map
    // and the next scene binds normally.
    if (leaveForMissingLevelFile_) {
        leaveForMissingLevelFile_ = false;
        stop = true;
        startRoutine(leaveLevelRoutine());
    }
}

void GameControll::bindLevelFile() {
    DataBase* db = dataBase.get();
    // A scene without a tower is not a level, so no file is read and levelFileReady keeps its
    // earlier value.
    if (!towerControll || db == nullptr) return;
    levelFileReady = db->readTowerTemplate();
    if (levelFileReady) {
        missingLevelFile.clear();
        // Each level starts from the pristine tables; nothing of an earlier level counts.
        db->restoreTemplates();
        return;
    }
    // Names the last file tried, which for an endless level can be the plain variant rather than
    // the one drawn.
    missingLevelFile = db->lastRequestedTemplate;
    engine::Log::error("Level " + std::to_string(level) + " cannot start: its level file \"" + missingLevelFile + "\" " +
                       (db->lastTemplateFault.empty() ? std::string("is missing") : "is refused: " + db->lastTemplateFault) +
                       "; back to the map");
    // Only noted here; updateActualReferences starts the leaving once the rest of the binding is
    // done.
    leaveForMissingLevelFile_ = true;
}

}  // namespace game

namespace game {

engine::Routine GameControll::leaveLevelRoutine() {
    // Waits a frame so that the scene is not replaced while it is still being bound.
    co_await engine::nextFrame();
    shell::loadScene("IntroGame", shell::SceneLoader::LevelHome);
}

// Compares the longer side with the shorter, so turning the device does not change the answer.
// 1080 x 1920 is about 1.78 and not tall; 1080 x 2340 is about 2.17 and tall, with a margin of
// 210.6 pixels.
bool GameControll::isExtraLargeScreen(int width, int height, float* r_safeMargin) {
    const int longSide = std::max(width, height);
    const int shortSide = std::min(width, height);
    // The cast matters: whole-number division would turn 1944 / 1080, exactly at the limit, into
    // 1. A zero side counts as not tall.
    const bool tall = shortSide > 0 && static_cast<double>(longSide) / shortSide >= 1.8;
    if (r_safeMargin != nullptr) *r_safeMargin = tall ? static_cast<float>(longSide * 0.09) : 0.0f;
    return tall;
}

void GameControll::ProcessNotification(const std::string& text) {
    engine::Log::info("Notifcation String Received " + text);
}

bool GameControll::allowDataCollection() const { return save::Consent::allowDataCollection(); }
bool GameControll::allowAnalyticsCollection() const { return save::Consent::allowAnalyticsCollection(); }
bool GameControll::allowTargetVideos() const { return save::Consent::allowTargetVideos(); }
// The setters write 1 or 0 straight to the preferences and keep no copy in the controller.
void GameControll::setAllowDataCollection(bool value) { engine::prefs().setInt("allowDataCollection", value ? 1 : 0); }
void GameControll::setAllowAnalyticsCollection(bool value) {
    engine::prefs().setInt("allowAnalyticsCollection", value ? 1 : 0);
}
void GameControll::setAllowTargetVideos(bool value) { engine::prefs().setInt("allowTargetVideos", value ? 1 : 0); }

}  // namespace game

namespace game {
// Can be null, as exitScript is a handle to an object the controller does not own.
shell::ExitScript* GameControll::ExitScript() const { return exitScript.get(); }
}  // namespace game

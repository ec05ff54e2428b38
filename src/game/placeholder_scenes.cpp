#include "game/placeholder_scenes.h"

#include <string>

#include "board/level_tower_builder.h"
#include "board/tower_controll.h"
#include "board/tower_end_step.h"
#include "effects/crown_controll.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "obstacles/win_box.h"
#include "services/ad_banner.h"
#include "services/back_end_score.h"
#include "store/lives_displays.h"
#include "characters/character_templates.h"
#include "characters/npc.h"
#include "characters/tiger_control.h"
#include "effects/vfx_controll.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/touch_input.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "hud/game_huds.h"
#include "hud/navigator.h"
#include "hud/hud_canvas.h"
#include "hud/vanishing_label.h"
#include "rewards/screen_shoot.h"
#include "shell/exit_script.h"
#include "shell/window_scene.h"
#include "shell/first_time.h"
#include "engine/ui/canvas.h"
#include "hud/hud_widgets.h"
#include "shell/level_clip_set.h"
#include "shell/loading_screen_scenes.h"
#include "shell/sound_control.h"
#include "tutorial/game_tutorial.h"

namespace game {
namespace {

using engine::GameObject;

void registerIfMissing(const std::string& name, engine::SceneManager::Builder builder) {
    if (!engine::SceneManager::isRegistered(name)) engine::SceneManager::registerScene(name, std::move(builder));
}

}  // namespace

GameObject& buildControllerObject() {
    // The scene's music player, handed to the kept controller.
    GameObject& music = GameObject::create("Music");
    auto& player = music.addComponent<engine::AudioSource>();
    player.setLoop(true);
    GameObject& object = GameObject::create("GameControll");
    // The data first: a controller created outside a scene build binds at once.
    object.addComponent<DataBase>();
    object.addComponent<GameControll>().musicAudioSource = &player;
    return object;
}

void buildLevelObjects(const std::function<void()>& towerBuilder) {
    // The HUD first: its start-up runs before the tower's level set-up (an endless level's
    // goals caption must end as the set-up writes it).
    hud::GameHuds& huds = hud::buildHud();

    // One scene serves every level, so the view is framed for the tallest tower: the rig
    // stands on the tower's axis at the middle of its playable rows, and the camera rests
    // far enough back that, with the orientation fit's offsets added, every playable row
    // is in view in landscape (35 degrees high) and the tower's full width in portrait
    // (45 degrees high on a narrow screen) while its near half stays inside the portrait
    // far plane.
    constexpr float kRowHeight = 0.21f;  // the tower's row height
    constexpr float kRigHeight = 0.5f * static_cast<float>(board::kTallestTowerRows - 2) * kRowHeight;
    GameObject& rigObject = GameObject::create("CameraControll");
    rigObject.transform().setPosition(engine::Vec3(0.0f, kRigHeight, 0.0f));
    GameObject& cameraObject = GameObject::create("Main Camera", &rigObject);
    cameraObject.setTag(engine::Camera::MainCameraTag);
    cameraObject.transform().setLocalPosition(engine::Vec3(0.0f, 0.0f, -3.65f));
    auto& camera = cameraObject.addComponent<engine::Camera>();
    rigObject.addComponent<engine::BoxCollider>(engine::Vec3(0.1f));
    auto& rig = rigObject.addComponent<CameraControll>();
    rig.mainCam = &camera;
    rig.gameHuds = &huds;
    rig.tigerControl = huds.tigerControl;
    rig.mainScreenShoot = &rigObject.addComponent<rewards::ScreenShoot>();
    if (engine::Transform* notice = huds.transform().find("ShareNotice")) {
        rig.mainScreenShoot->notice = notice->gameObject().getComponent<engine::Text>();
    }
    // The kill box rides with the rig (placed one row below the bottom row at the rig's
    // start). The automatic camera keeps the tolerance limit at or above the highest
    // climber: half a unit above the rig, so the view stays framed on the tower until a
    // climber is high on it and then keeps the climbers below it in view.
    GameObject& killBox = GameObject::create("KillBox", &rigObject);
    rig.killBox = &killBox;
    GameObject& toleranceLimit = GameObject::create("ToleranceLimit", &rigObject);
    toleranceLimit.transform().setLocalPosition(engine::Vec3(0.0f, 0.5f, 0.0f));
    rig.toleranceLimit = &toleranceLimit;
    // The slow motion's effect object, between the camera and the tower, hidden until slow
    // motion runs; the win's burst goes off where it stands.
    GameObject& slow = GameObject::create("slowIstance", &rigObject);
    slow.transform().setLocalPosition(engine::Vec3(0.0f, 0.35f, -1.9f));
    slow.setActive(false);
    rig.slowIstance = &slow;
    store::buildLivesDirector();
    GameObject::create("BackEndScore").addComponent<services::BackEndScore>();

    shell::setLevelClips(GameObject::create("SoundControll").addComponent<shell::SoundControl>());
    GameObject::create("VFXControll").addComponent<effects::VFXControll>();
    GameObject::create("TutorialControll");
    huds.gameTutorial = &GameObject::create("GameTutorial").addComponent<tutorial::GameTutorial>();
    // The back-key handler and its quit prompt, over everything of the HUD.
    shell::buildExitScript(huds.gameObject());
    services::buildBannerStrip({hud::kReferenceWidth, hud::kReferenceHeight});
    if (towerBuilder) {
        towerBuilder();
    } else {
        GameObject::create("TowerControll").addComponent<board::TowerControll>();
    }
    // The edge markers ride on the rig, at the edges of its view. Made after the tower, so
    // their check of a turn runs after the tower has hidden its far side for that turn.
    rig.navControll = &hud::buildNavigator(rigObject);
    // The crown on top of the tower and the tower's end-of-level hand-over.
    if (GameObject* towerObject = GameObject::find("TowerControll")) {
        auto* tower = towerObject->getComponent<board::TowerControll>();
        if (tower != nullptr && towerObject->getComponent<board::TowerEndStep>() == nullptr) {
            towerObject->addComponent<board::TowerEndStep>();
        }
        // The floating "X n" a move shows over the tower.
        if (tower != nullptr && tower->comboLabel.get() == nullptr) {
            tower->comboLabel = &hud::buildComboLabel();
        }
        // The characters the tower spawns; taps pass through them to the pillows.
        if (tower != nullptr && tower->NpcCharsPrefabs.empty()) {
            characters::registerCharacterTemplates();
            tower->NpcCharsPrefabs = characters::characterTemplateNames();
            tower->vuvuzaDpawnPoint = characters::kSpawnPointTemplate;
        }
        engine::TouchInput::current().setPickLayerMask(~(1 << characters::kUnpickedLayer));
        if (tower != nullptr) {
            GameObject* crownObject = tower->crownInstance.get();
            if (crownObject == nullptr) {
                crownObject = &GameObject::create("Crown", towerObject);
                tower->crownInstance = crownObject;
            }
            auto* crown = crownObject->getComponent<effects::CrownControll>();
            if (crown == nullptr) crown = &crownObject->addComponent<effects::CrownControll>();
            if (!crown->winBox) crown->winBox = &obstacles::buildWinBox(*crownObject, tower->colHeight).gameObject();
            if (!crown->winCameraPosition) {
                GameObject& winCamera = GameObject::create("WinCameraPosition", crownObject);
                winCamera.transform().setLocalPosition(engine::Vec3(0.0f, -0.5f, 0.0f));
                crown->winCameraPosition = &winCamera;
            }
        }
    }
}

void buildLivesReadout() {
    // A screen canvas of its own with the two lives labels the first-run
    // read-out writes.
    GameObject& object = GameObject::create("LivesReadout");
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setReferenceResolution({hud::kReferenceWidth, hud::kReferenceHeight}, 0.5f);
    canvas.fitToScreen();
    namespace widgets = hud::widgets;
    widgets::image("LivesPanel", object, {{0, 1}, {0, 1}, {16, -16}, {220, 64}}, "", widgets::kPanel);
    widgets::image("LivesHeart", object, {{0, 1}, {0, 1}, {28, -24}, {48, 48}}, widgets::sprite("heart"));
    auto& readout = object.addComponent<shell::FirstTime>();
    readout.lifes = &widgets::label("lifes", object, {{0, 1}, {0, 1}, {90, -16}, {60, 64}}, 34, engine::TextAnchor::MiddleLeft, true);
    readout.lifesFull = &widgets::label("lifesFull", object, {{0, 1}, {0, 1}, {150, -16}, {80, 64}}, 20, engine::TextAnchor::MiddleLeft);
    store::buildLivesDisplays(object, readout.lifes->gameObject());
}

GameObject& buildMapWindows() {
    // Over the map's read-outs: the windows' dimming and the quit prompt.
    GameObject& object = GameObject::create("MapWindows");
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setReferenceResolution({hud::kReferenceWidth, hud::kReferenceHeight}, 0.5f);
    canvas.fitToScreen();
    canvas.setSortingOrder(10);
    shell::buildBackgroundManager(object);
    shell::buildExitScript(object);
    return object;
}

void buildMapShell() {
    buildLivesReadout();
    store::buildLivesDirector();
    buildMapWindows();
    buildMapSound();
}

void registerPlaceholderScenes(const std::function<void()>& towerBuilder) {
    auto levelScene = [towerBuilder](engine::Scene&) {
        buildLevelObjects(towerBuilder);
        buildControllerObject();
    };
    registerIfMissing("Conquer1", levelScene);
    registerIfMissing("ConquerSpecialEvent", levelScene);
    shell::registerLoadingScenes();
    auto mapScene = [](engine::Scene&) {
        buildMapShell();
        buildControllerObject();
    };
    registerIfMissing("Map", mapScene);
    registerIfMissing("MapSpecialEvent", mapScene);
    registerIfMissing("Map_SpecialLevels", mapScene);
}

}  // namespace game

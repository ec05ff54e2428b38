/*
 * Builds the main map and registers that builder under the name "Map", so the scene manager can
 * run it when the scene is loaded. The build is one fixed sequence in which later steps take what
 * earlier ones made: the wheel object goes to its fillers, the camera to the view, screen and
 * swipe controller, and the controller to the turn button. Some steps find their canvases by name
 * instead, so the order is also a hidden dependency.
 */
#include "map/map_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "game/placeholder_scenes.h"
#include "map/developer_scene_placeholder.h"
#include "map/map_objects.h"
#include "map/map_screen.h"
#include "map/map_scroll.h"
#include "map/map_texts.h"
#include "map/map_turn_button.h"
#include "map/map_wheel.h"
#include "map/swipe_map_v4.h"
#include "map/swipe_map_wiring.h"
#include "map/wheel_geometry.h"
#include "map/world_models.h"
#include "rewards/map_rewards_scene.h"
#include "shell/map_pop_ups.h"
#include "shell/menus/map_menus.h"

namespace map {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kCameraDistance = 13.0f;  // from the rim's front
constexpr float kCameraHeight = 3.0f;     // the front slot sits below the middle, the next ones above

}  // namespace

engine::Camera& buildMapCamera() {
    GameObject& object = GameObject::create("Main Camera");
    object.setTag(engine::Camera::MainCameraTag);
    // The camera stands on the +z side, 13 units beyond the rim, and the half turn about y below
    // makes it look back at the wheel.
    object.transform().setPosition(Vec3(0.0f, kCameraHeight, wheel::kRadius + kCameraDistance));
    object.transform().setEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
    auto& camera = object.addComponent<engine::Camera>();
    camera.setClearsColor(false);
    return camera;
}

void buildMapScene() {
    // First: the queue's version check comes before any other map component starts.
    shell::ManagerWindow_v2& popUps = shell::buildManagerWindow();
    registerWorldModels();
    game::buildMapShell();
    engine::Camera& camera = buildMapCamera();
    GameObject& wheelObject = buildMapWheel();
    buildWheelObjects(wheelObject);
    buildViewObjects(camera.gameObject());
    // Creates "MapCanvas", which buildAutoTurnButton and buildMapTexts look up by name; moved
    // after them, both would only log a warning and add nothing.
    buildMapScreen(camera);
    buildMapScroll();
    shell::buildMapPopUps(popUps);
    rewards::buildMapRewards();
    SwipeMap_v4& swipeMap = buildSwipeMap(camera);
    buildAutoTurnButton(swipeMap);
    buildMapTexts();
    shell::menus::buildMapMenus();
    game::buildControllerObject();
}

void registerMapScene() {
    engine::SceneManager::registerScene("Map", [](engine::Scene&) { buildMapScene(); });
    registerDeveloperScenePlaceholder();
}

}  // namespace map

// The map controller's taps.
#include "engine/core/log.h"
#include "engine/input/touch_input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "map/last_world_targets.h"
#include "map/map_signs.h"
#include "map/map_wheel.h"
#include "map/swipe_map_v4.h"
#include "powerups/power_up_activation.h"
#include "save/developer_build.h"
#include "shell/scene_table.h"

namespace map {
namespace {

constexpr int kHiddenTapsForDeveloperScene = 10;
constexpr const char* kDeveloperScene = "s";

}  // namespace

void SwipeMap_v4::OneClickDown() { yPos = engine::TouchInput::pointerPosition().y; }

// movingY sets the lock on scroll events, even those raised by centring or the automatic turn, so
// a press starts by clearing it; otherwise an earlier scroll would swallow the next tap.
void SwipeMap_v4::ClickDown2() { clickLock = false; }

void SwipeMap_v4::ClickDown() {
    // A release that ends a drag is no tap.
    if (clickLock) {
        clickLock = false;
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera->screenPointToRay(engine::TouchInput::pointerPosition()), hit)) return;
    engine::GameObject* tapped = hit.gameObject();
    if (tapped == nullptr) return;
    const std::string& name = tapped->name();
    // The component test comes before the name tests, so a sign is handled as a sign whatever its
    // object is called.
    if (const auto* sign = tapped->getComponent<LastWorldSignal>()) {
        lastWorldSignTapped(sign->isDlcActive);
    } else if (name == "MapPortrait") {
        loadLevel(levelMaxPlayed + 1);
    } else if (name.find(slotNamePrefix()) != std::string::npos) {
        // The level comes from the slot's text, not its index, because scrolling renumbers the
        // slots: the same slot can show 3 now and 28 later. A text that is no number asks for
        // nothing.
        if (const std::optional<int> level = slotLevel(*tapped)) loadLevel(*level);
    } else if (name.find("eGGameObject") != std::string::npos) {
        tapHiddenObject();
    }
}

void SwipeMap_v4::lastWorldSignTapped(bool isDlcActive) {
    if (isDlcActive) {
        if (ShowEndless* endless = endlessWindowController.get()) endless->showEndless();
        if (powerups::PowerUpActivation* boosters = endlessPowerUpController.get()) boosters->loadItems();
        return;
    }
    if (LoadSE* maps = dlcWindowController.get()) maps->MapToDlc();
}

void SwipeMap_v4::tapHiddenObject() {
    // Counted in developer builds only; the tenth tap opens the developer scene, once.
    if (!save::kDeveloperBuild) return;
    ++contEgg;
    // Testing for equality while the count runs on keeps the eleventh tap from loading the scene
    // again.
    if (contEgg == kHiddenTapsForDeveloperScene) shell::loadScene(kDeveloperScene, shell::SceneLoader::HiddenTaps);
}

void SwipeMap_v4::loadLevel(int childNumber) {
    // Appended without a range check; repeated taps on one level leave repeated entries.
    levelsAsked.push_back(childNumber);
    engine::Log::info("loadLevel " + std::to_string(childNumber));
}

}  // namespace map

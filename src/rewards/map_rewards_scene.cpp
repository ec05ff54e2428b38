/*
 * Creates the gifts manager and the star jar as new scene objects and connects them to the map's
 * existing windows. The "MapWindows" canvas and its "StarBottle" child are looked up by name, so
 * they must be built before buildMapRewards runs. If either is absent, the objects are still
 * created and only the parts shown on it are left out.
 */
#include "rewards/map_rewards_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "hud/hud_widgets.h"
#include "rewards/gifts_manager.h"
#include "rewards/show_gift.h"
#include "rewards/star_count.h"

namespace rewards {
namespace {

using engine::GameObject;
namespace widgets = hud::widgets;

void buildStarJarLabels(StarCount& jar, GameObject& window) {
    jar.nameLabel = &widgets::label("StarJarName", window, {{0.5f, 1}, {0.5f, 1}, {0, -120}, {600, 50}}, 32);
    jar.starsLabel = &widgets::label("StarJarStars", window, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {300, 60}}, 44,
                                     engine::TextAnchor::MiddleCenter, true);
    jar.playMoreLabel = &widgets::label("StarJarPlayMore", window, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {600, 40}}, 24);
    engine::Text& reward = widgets::label("StarJarReward", window, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {400, 40}}, 28);
    // The reward label starts hidden, unlike the other three.
    reward.gameObject().setActive(false);
    jar.rewardLabel = &reward;
}

}  // namespace

void buildMapRewards() {
    GiftsManager& gifts = GameObject::create("GiftsManager").addComponent<GiftsManager>();
    // The new manager's own object tells which scene to search for the canvas.
    const engine::Scene& scene = gifts.gameObject().scene();
    GameObject* canvas = scene.findNamed("MapWindows");
    if (canvas != nullptr) {
        gifts.presentation = &buildGiftsPresentation(*canvas);
    } else {
        engine::Log::error("map rewards: no \"MapWindows\" canvas; gifts are granted without being shown");
    }
    StarCount& jar = GameObject::create("StarCount").addComponent<StarCount>();
    // A missing canvas also leaves the window null, so that case logs both the error above and the
    // warning below.
    engine::Transform* window = canvas != nullptr ? canvas->transform().find("StarBottle") : nullptr;
    if (window != nullptr) {
        buildStarJarLabels(jar, window->gameObject());
    } else {
        engine::Log::warning("map rewards: no \"StarBottle\" window; the star jar has no labels");
    }
}

}  // namespace rewards

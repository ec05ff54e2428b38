/*
 * Builds the hidden overlay and runs its delayed return to the map. The click starts a routine
 * that waits, then switches off the friends manager's object and passes the manager to destroy,
 * and only after that requests the map scene.
 */
#include "shell/loading.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hud/hud_widgets.h"
#include "services/friends_manager.h"
#include "shell/loader.h"
#include "shell/scene_table.h"

namespace shell {
namespace {

constexpr int kOverlaySortingOrder = 150;  // over the windows, under the ads

}  // namespace

void Loading::click() { startRoutine(clickRoutine()); }

engine::Routine Loading::clickRoutine() {
    co_await engine::waitSeconds(kDelay);
    if (services::FriendsManager* friends = services::FriendsManager::instance()) {
        friends->gameObject().setActive(false);
        engine::GameObject::destroy(friends);
    }
    loadScene("Map", SceneLoader::LoadingClick);
}

Loading& buildLoadingOverlay(engine::GameObject& parent) {
    namespace widgets = hud::widgets;
    engine::Image& cover =
        widgets::image("LoadingOverlay", parent, widgets::fill(), "", engine::Color{0.02f, 0.03f, 0.08f, 0.8f});
    cover.setRaycastTarget(true);
    // Sorted over the rest of its canvas, and keeping every press from the scene below.
    auto& layer = cover.gameObject().addComponent<engine::Canvas>();
    layer.setOverrideSorting(true);
    layer.setSortingOrder(kOverlaySortingOrder);
    layer.setBlocksScenePointers(true);
    // A child of the cover, so it shows, hides and sorts with it; the anchors at 0.5 keep it in
    // the middle.
    engine::Image& spinner = widgets::image("LoadingOverlaySpinner", cover.gameObject(),
                                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120}}, "Sprites/Loading/spinner");
    spinner.gameObject().addComponent<Loader>();
    auto& loading = cover.gameObject().addComponent<Loading>();
    cover.gameObject().setActive(false);
    // The component belongs to the cover's object, so the reference holds only as long as that
    // object lives.
    return loading;
}

}  // namespace shell

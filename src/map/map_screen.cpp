/*
 * Builds the map's flat layers: a backdrop canvas drawn by the map's camera far behind the wheel,
 * and an overlay canvas with the coins, bottom bar, screenshot button and loading overlay. Parts
 * that change later are created hidden or unlocked here, and other code switches them.
 * showWorldBackground is shared: the backdrop calls it once for look 0, and the map controller
 * calls it again on each world change.
 */
#include "map/map_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hud/hud_canvas.h"
#include "hud/hud_widgets.h"
#include "map/world_looks.h"
#include "map/world_names.h"
#include "rewards/screen_shot_button.h"
#include "shell/loading.h"
#include "store/get_coins.h"

namespace map {
namespace {

namespace widgets = hud::widgets;
using engine::GameObject;

constexpr float kBackdropDistance = 90.0f;  // in front of the far plane, behind everything on the map
// Above the scroll canvas, which sorts at -10, so the bars and buttons here lie over the drag
// area.
constexpr int kMapCanvasSortingOrder = 5;

void buildBackdrop(engine::Camera& camera) {
    GameObject& object = GameObject::create("MapBackdrop");
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas.setWorldCamera(&camera);
    // The camera draws this canvas as a plane at a set depth, so the wheel, being nearer, covers
    // it.
    canvas.setPlaneDistance(kBackdropDistance);
    canvas.setReferenceResolution({hud::kReferenceWidth, hud::kReferenceHeight}, 0.5f);
    canvas.fitToScreen();
    // Created without a picture of its own; the call below gives it both picture and colour.
    engine::Image& background = widgets::image("MapBackground", object, widgets::fill(), "");
    showWorldBackground(background, 0);
}

void buildTopBar(GameObject& canvas) {
    // Beside the lives read-out, which keeps its own canvas at the top left.
    GameObject& bar = widgets::element("TopBar", canvas, widgets::span({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 96}));
    // The three parts line up inside the panel, which runs from x 252 to 452: the icon takes 262
    // to 310 and the label 320 to 440. Moving the panel means moving all three.
    widgets::image("CoinsPanel", bar, {{0, 1}, {0, 1}, {252, -16}, {200, 64}}, "", widgets::kPanel);
    widgets::image("CoinsIcon", bar, {{0, 1}, {0, 1}, {262, -24}, {48, 48}}, widgets::sprite("coin"));
    widgets::label("CoinsLabel", bar, {{0, 1}, {0, 1}, {320, -16}, {120, 64}}, 30, engine::TextAnchor::MiddleLeft, true)
        .gameObject()
        .addComponent<store::GetCoins>();
}

void buildBottomBar(GameObject& canvas) {
    GameObject& bar =
        widgets::element("BottomBarObject", canvas, widgets::span({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 110}));
    widgets::image("BottomBarImage", bar, widgets::fill(), "", widgets::kPanel);
    GameObject& panel = widgets::element("BottomPanelIphone", bar, widgets::fill(8));
    static constexpr const char* kLabels[] = {"Adventure", "Maps", "Victories", "Contests", "Options"};
    for (int i = 0; i < 5; ++i) {
        // Each label takes a fifth of the panel's width through its anchors: label 0 spans 0 to
        // 0.2, label 4 spans 0.8 to 1. The labels therefore stretch with the screen, and a sixth
        // would need a new fraction.
        const float left = 0.2f * static_cast<float>(i);
        widgets::label("BottomLabel" + std::to_string(i), panel,
                       widgets::span({left, 0}, {left + 0.2f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 24)
            .setText(kLabels[i]);
    }
    panel.setActive(false);  // shown on extra-large screens only
}

// The screenshot button: a lockable button, its lock group (with the level that opens it)
// over the picture while locked, its caption while open. The map's controller locks it.
void buildScreenShotButton(GameObject& canvas) {
    // Its lower edge is 134 up, 24 above the 110 high bottom bar, matching the 24 it keeps from
    // the right edge.
    engine::Button& button =
        widgets::button("ScreenShotButton", canvas, {{1, 0}, {1, 0}, {-24, 134}, {88, 88}}, widgets::sprite("slot"));
    GameObject& object = button.gameObject();
    engine::Text& caption = widgets::label("ScreenShotLabel", object, {{0.5f, 0}, {0.5f, 1}, {0, -4}, {120, 28}}, 20);
    caption.setText("Photo");
    GameObject& lock = widgets::element("ScreenShotLock", object, widgets::fill());
    engine::Image& lockPanel = widgets::image("ScreenShotLockPanel", lock, widgets::fill(), "", widgets::kPanel);
    engine::Text& level = widgets::label("ScreenShotLockLevel", lock, widgets::fill(8), 28, engine::TextAnchor::MiddleCenter, true);
    lock.setActive(false);
    auto& lockable = object.addComponent<rewards::ScreenShotButton>();
    // The component holds plain pointers to these parts, so they must live as long as the button;
    // all of them are its descendants.
    lockable.lockObject = &lock;
    lockable.lockText = &level;
    lockable.buttonText = &caption;
    // A tap while locked: a shine sweeps across the lock and the button shakes.
    lockable.shineController = &lockPanel.gameObject().addComponent<effects::UIUVShineController>();
    lockable.shakerController = &object.addComponent<effects::UIObjectShaker>();
}

}  // namespace

// Two failures end the same way: an absent picture and one that can't be read both leave no sprite
// and the look's sky colour. Only the absent one is logged here.
void showWorldBackground(engine::Image& image, int look) {
    const std::string name = backgroundName(look);
    // A damaged picture is reported by the reader; a missing one here.
    const bool present = engine::Resources::hasPicture(name);
    if (!present) engine::Log::warning("map background \"" + name + "\" is missing; the world's tint is shown");
    // Asked for only when present, so that an absent picture isn't reported a second time by the
    // reader.
    const auto picture = present ? engine::Resources::picture(name) : std::nullopt;
    image.setSprite(picture.value_or(""));
    // The colour is written in both cases: white shows a picture in its own colours and clears a
    // sky tint left by an earlier look.
    image.setColor(picture ? engine::Color::white() : worldLook(look).sky);
}

void buildMapScreen(engine::Camera& camera) {
    buildBackdrop(camera);
    GameObject& object = GameObject::create("MapCanvas");
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setSortingOrder(kMapCanvasSortingOrder);
    canvas.setReferenceResolution({hud::kReferenceWidth, hud::kReferenceHeight}, 0.5f);
    canvas.fitToScreen();
    buildTopBar(object);
    buildBottomBar(object);
    buildScreenShotButton(object);
    // buildMapTexts later searches this canvas for a child named "LoadingOverlay", so the overlay
    // has to exist before it runs.
    shell::buildLoadingOverlay(object);
}

}  // namespace map

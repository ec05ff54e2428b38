/*
 * Builds the scene objects the pop-up queue drives and links them to the manager.
 * buildManagerWindow must run first, since buildMapPopUps fills in the fields of the manager it
 * returns. Each window gets its animation and close button from buildPlaceholderWindow, then the
 * component for its tag. A press on that button hides the window and calls closeStack, so the
 * queue moves from one window to the next. A missing canvas or portrait is logged and its part
 * left out, while the rest is still built.
 */
#include "shell/map_pop_ups.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "hud/hud_widgets.h"
#include "map/move_on_path.h"
#include "map/show_event.h"
#include "rewards/claim_coins.h"
#include "rewards/daily_reward_controller.h"
#include "rewards/map_gifts.h"
#include "services/play_fab_manager.h"
#include "shell/manager_window_v2.h"
#include "shell/window_animation.h"
#include "shell/window_scene.h"
#include "store/close_window_sale.h"
#include "store/life_show_get.h"
#include "store/sell_item_iap_promo.h"
#include "store/set_promos.h"
#include "store/show_new_store.h"
#include "store/show_win_offer.h"

namespace shell {
namespace {

using engine::GameObject;
namespace widgets = hud::widgets;

const engine::Color kWindowPanel{0.12f, 0.2f, 0.42f, 1.0f};
const engine::Color kCloseButton{0.2f, 0.45f, 0.85f, 1.0f};

// Returns the added component rather than the window, so a caller that needs the object goes
// through gameObject(), as the offer window does.
template <class T>
T& windowWith(GameObject& canvas, const std::string& tag, ManagerWindow_v2& manager) {
    return buildPlaceholderWindow(canvas, tag, manager).addComponent<T>();
}

// Tags whose rows open nothing keep a plain object, so every tag has one on the map.
void taggedObject(const std::string& tag) { GameObject::create(tag).setTag(tag); }

}  // namespace

ManagerWindow_v2& buildManagerWindow() {
    return GameObject::create("ManagerWindow_v2").addComponent<ManagerWindow_v2>();
}

// The tag is the object's name, its scene tag, its title and the prefix of its children's names,
// so "StarBottle" gets a button called "StarBottleClose".
GameObject& buildPlaceholderWindow(GameObject& canvas, const std::string& tag, ManagerWindow_v2& manager) {
    GameObject& window = widgets::element(tag, canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 400}});
    window.setTag(tag);
    widgets::image(tag + "Panel", window, widgets::fill(), "", kWindowPanel);
    widgets::label(tag + "Title", window, {{0.5f, 1}, {0.5f, 1}, {0, -40}, {600, 90}}, 40,
                   engine::TextAnchor::MiddleCenter, true)
        .setText(tag);
    engine::Button& close = widgets::button(tag + "Close", window, {{0.5f, 0}, {0.5f, 0}, {0, 40}, {220, 72}}, "");
    if (auto* picture = close.gameObject().getComponent<engine::Image>()) picture->setColor(kCloseButton);
    WindowAnimation& animation = animateWindow(window, canvas);
    // Over the canvas's other windows, under its quit prompt.
    if (engine::Transform* prompt = canvas.transform().find("ExitScript")) {
        // Taking the prompt's index pushes the prompt up by one: with the prompt at 3 and the new
        // window last at 4, the window ends at 3 and the prompt at 4. Windows built later
        // therefore lie over earlier ones.
        window.transform().setSiblingIndex(prompt->siblingIndex());
    }
    // The listener holds handles, not references, so a press after the window or the manager is
    // gone finds null and does nothing more.
    close.onClick().add(close, [shown = engine::Handle<WindowAnimation>(&animation),
                                queue = engine::Handle<ManagerWindow_v2>(&manager)] {
        WindowAnimation* self = shown.get();
        if (self == nullptr || self->IsClosed()) return;  // still opening: as the back key, nothing
        // The hide is asked for before the queue moves on, so this window is already on its way
        // out when the next one is chosen.
        self->HideWindow();
        if (ManagerWindow_v2* next = queue.get()) next->closeStack();
    });
    return window;
}

void buildMapPopUps(ManagerWindow_v2& manager) {
    const engine::Scene& scene = manager.gameObject().scene();
    GameObject* canvas = scene.findNamed("MapWindows");
    if (canvas == nullptr) {
        engine::Log::error("map pop-ups: no \"MapWindows\" canvas; the queue's windows are left out");
    } else {
        windowWith<store::LifeShowGet>(*canvas, "LifeWindow", manager);
        windowWith<rewards::DailyRewardController>(*canvas, "Daily_reward7", manager);
        windowWith<rewards::MapGifts>(*canvas, "Get_giftlvl", manager);
        windowWith<store::CloseWindowSale>(*canvas, "SeasonSale", manager);
        // The manager reaches the offer and the rate-us window through these fields; without the
        // canvas both stay unset.
        manager.windowOffer = &windowWith<store::ShowWinOffer>(*canvas, "WindowOffer", manager).gameObject();
        buildPlaceholderWindow(*canvas, "StarBottle", manager);
        manager.rateusWindow = buildPlaceholderWindow(*canvas, "RateUs", manager).getComponent<WindowAnimation>();
        windowWith<store::ShowNewStore>(*canvas, "Store", manager);
        windowWith<map::ShowEvent>(*canvas, "SE_win", manager);
        windowWith<map::ShowEvent>(*canvas, "SE_win2", manager);
        windowWith<rewards::ClaimCoins>(*canvas, "Deeplink", manager);
    }
    taggedObject("Roulette");
    taggedObject("Endless");

    // The store's promotions, switched on only while a promotion is granted.
    GameObject& promotions = GameObject::create("NewStore");
    // Both components go on while the object is active, and the object is switched off afterwards.
    promotions.addComponent<store::SetPromos>();
    promotions.addComponent<store::SellItemIAP_Promo>();
    promotions.setActive(false);
    manager.newStore = &promotions;

    if (GameObject* portrait = scene.findNamed("MapPortrait")) {
        // A portrait that already has its mover keeps it, so a second one is never added.
        if (portrait->getComponent<map::MoveOnPath>() == nullptr) portrait->addComponent<map::MoveOnPath>();
        portrait->setTag("LevelWindow");
        manager.portrait = portrait;
    } else {
        engine::Log::error("map pop-ups: no \"MapPortrait\"; the level window after a first win is left out");
    }

    GameObject::create("PlayFabManager").addComponent<services::PlayFabManager>();
}

}  // namespace shell

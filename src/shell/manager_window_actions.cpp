// What the map's pop-up queue does for each tag it takes.
#include <charconv>

#include "engine/core/log.h"
#include "map/move_on_path.h"
#include "map/show_event.h"
#include "rewards/claim_coins.h"
#include "rewards/daily_reward_controller.h"
#include "rewards/map_gifts.h"
#include "save/pref_keys.h"
#include "save/sql_query.h"
#include "save/stack_sql.h"
#include "services/internet_class.h"
#include "services/rate_dialog.h"
#include "shell/manager_window_v2.h"
#include "shell/window_animation.h"
#include "shell/window_queue_gates.h"
#include "store/close_window_sale.h"
#include "store/life_show_get.h"
#include "store/sell_item_iap_promo.h"
#include "store/set_promos.h"
#include "store/show_new_store.h"
#include "store/show_win_offer.h"

namespace shell {
namespace {

using save::StackSQL;
namespace keys = save::keys;

// The portrait walks on before the next level's window opens.
constexpr double kPortraitWait = 3.0;
// The level window follows a first win only this early in the game.
constexpr int kLastLevelWindowLevel = 5;

// Gives null both for an object that is gone or was never set and for one without the component,
// so callers need a single test.
template <class T>
T* partOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* found = object.get();
    return found != nullptr ? found->getComponent<T>() : nullptr;
}

}  // namespace

// Handles one row from getWindowToShow: finds its window, acts on the tag, takes the row out of
// the queue and stores its priority. A hand-on inside act() runs this method again, to its end,
// before the outer call goes on; by then `window` and `tagInfo` belong to the later row.
void ManagerWindow_v2::showWindow(const std::string& nameWindow) {
    const std::string tag = nameWindow;  // the caller's text may be a row a hand-on replaces
    // May be null when the map has no object with this tag; the branches that use it test for that
    // through partOf.
    window = windowForTag(tag);
    act(tag, save::SqlQuery::getMaxLevel());
    // Also reached when act() returned early without showing anything, so a row whose conditions
    // did not hold leaves the queue as well.
    StackSQL::NoAvailable(tag);
    // After a hand-on that found no further row the head row is gone and the value stays.
    if (tagInfo.size() > 1) {
        const std::string& text = tagInfo[1];
        int priority = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), priority);
        // Both tests are needed: "12" passes, "12a" parses but stops before the end, and an empty
        // or overflowing text sets an error. The stored priority is then left as it was.
        if (read.ec == std::errc() && read.ptr == text.data() + text.size()) {
            keys::mPriority.set(priority);
        } else {
            engine::Log::warning("window queue: the priority \"" + text + "\" of \"" + tagInfo[0] + "\" is not a number");
        }
    }
}

void ManagerWindow_v2::passOver(const std::string& tag, const std::string& what) {
    engine::Log::warning("window queue: the map has no " + what + " for \"" + tag +
                         "\"; the row is made unavailable and the next window shown");
    // Must come before the next request, or the same row could be read again and passed over until
    // the hand-on limit is met.
    StackSQL::NoAvailable(tag);
    getWindowToShow();
}

// A branch ends in one of two ways: a plain return leaves the queue waiting, while passOver moves
// on to the next row at once. Conditions that don't hold wait; a window that can't be found is
// passed over.
void ManagerWindow_v2::act(const std::string& tag, int highestLevel) {
    if (tag == "LevelWindow") {
        // Level 5 still goes on and level 6 returns. The portrait is checked before the wait, so a
        // map without one hands on immediately.
        if (keys::backflvl.get() != 1 || highestLevel > kLastLevelWindowLevel) return;
        if (partOf<map::MoveOnPath>(portrait) == nullptr) return passOver(tag, "portrait");
        // The routine outlives this call, and `backflvl` stays 1 until the wait has ended.
        if (!startRoutine(portraitWait()).valid()) engine::Log::warning("window queue: the portrait's wait could not start");
    } else if (tag == "SeasonSale") {
        if (auto* sale = partOf<store::CloseWindowSale>(window)) return sale->ShowWindow();
        passOver(tag, "season-sale window");
    } else if (tag == "WindowOffer") {
        actWindowOffer(highestLevel);
    } else if (tag == "StarBottle") {
        if (auto* jar = partOf<WindowAnimation>(window)) return jar->ShowWindow();
        passOver(tag, "star jar window");
    } else if (tag == "RateUs") {
        if (keys::backflvl.get() != 1) return;
        const bool rated = services::RateDialog::hasRated();
        // Cleared before the answer is used, so a player who has already rated uses up the flag
        // too.
        keys::backflvl.set(0);
        if (rated) return;
        if (WindowAnimation* rate = rateusWindow.get()) return rate->ShowWindow();
        passOver(tag, "rate-us window");
    } else if (tag == "SE_win" || tag == "SE_win2") {
        auto* event = partOf<map::ShowEvent>(window);
        if (event == nullptr) return passOver(tag, "special-event window");
        if (tag == "SE_win") return event->ShowSpecialEventWindow();
        event->ShowSpecialEventWindow2();
    } else if (tag == "Store") {
        actStore(highestLevel);
    } else if (tag == "LifeWindow") {
        if (keys::Lifes.get() > 0) return;
        if (auto* lives = partOf<store::LifeShowGet>(window)) return lives->ShowWindow();
        passOver(tag, "lives window");
    } else if (tag == "Deeplink") {
        auto* coins = partOf<rewards::ClaimCoins>(window);
        if (coins == nullptr) return passOver(tag, "reward-link window");
        // A component was found on it, so `window` can't be null here.
        engine::Log::info("Window name " + window->name());
        coins->ShowWindow();
    } else if (tag == "Daily_reward7") {
        if (auto* daily = partOf<rewards::DailyRewardController>(window)) return daily->ShowDailyWindow();
        passOver(tag, "daily reward window");
    } else if (tag == "Get_giftlvl") {
        // While the star jar waits for its tap, the jar's tap asks for the gift itself.
        if (keys::WinStars.get() == 1) return;
        if (auto* gifts = partOf<rewards::MapGifts>(window)) return gifts->ShowPresentWindow();
        passOver(tag, "map gift");
    }
    // "Endless", "Roulette" and any other tag show nothing: the queue waits.
}

void ManagerWindow_v2::actWindowOffer(int highestLevel) {
    // Once per new highest level.
    if (keys::PromoController.get() >= highestLevel) return;
    // Stored before the connection is checked, so an attempt made offline still counts for this
    // level.
    keys::PromoController.set(highestLevel);
    grantPromotion(1, true);
    keys::backflvl.set(0);
    auto* offer = partOf<store::ShowWinOffer>(windowOffer);
    const bool online = services::InternetClass::reachable() && services::InternetClass::hasConnection();
    if (online && keys::promo1.get() == 1 && offer != nullptr) {
        // The handle was resolved when `offer` was found, so it can be used directly.
        windowOffer->setActive(true);
        offer->showWindow();
        return;
    }
    // Only an absent window is logged; being offline or having `promo1` off hands on silently.
    if (offer == nullptr) engine::Log::warning("window queue: the map has no after-win offer window");
    StackSQL::NoAvailable("WindowOffer");
    getWindowToShow();
}

void ManagerWindow_v2::actStore(int highestLevel) {
    if (keys::backflvl.get() != 1) return;
    auto* shop = partOf<store::ShowNewStore>(window);
    // Leaving here keeps `backflvl` at 1, because the flag is cleared only once the store has been
    // shown.
    if (shop == nullptr) return passOver("Store", "store window");
    // A level that promotes no pack leaves the promotions as they are: "promo" 1 with no
    // pack on would open an empty promotions section in the store.
    if (const int pack = window_queue::storePackForLevel(highestLevel); pack > 0) grantPromotion(pack, false);
    shop->ShowWindow();
    keys::backflvl.set(0);
}

// Records the promotion first, so it holds even when the map has no store to fill in. `offer` adds
// the offer's prices and is true only for the after-win window.
void ManagerWindow_v2::grantPromotion(int pack, bool offer) {
    keys::promo.set(1);
    keys::promoNumber.set(pack, pack);
    engine::GameObject* shop = newStore.get();
    if (shop == nullptr) {
        engine::Log::warning("window queue: the map has no store for pack " + std::to_string(pack) + "'s promotion");
        return;
    }
    shop->setActive(true);
    if (auto* promos = shop->getComponent<store::SetPromos>()) {
        promos->setPromos();
        promos->saveTimePromo(pack);
    }
    if (offer) {
        if (auto* prices = shop->getComponent<store::SellItemIAP_Promo>()) prices->setValuesOffer();
    }
    // The store ends up inactive whatever its state was before the call.
    shop->setActive(false);
}

engine::Routine ManagerWindow_v2::portraitWait() {
    co_await engine::waitSeconds(kPortraitWait);
    // Looked up again because the portrait may have been destroyed during the three seconds. The
    // row and the flag are settled either way, and no further window is requested.
    if (auto* mover = partOf<map::MoveOnPath>(portrait)) {
        mover->ShowWindow();
    } else {
        engine::Log::warning("window queue: the portrait was gone before the level window");
    }
    // showWindow already did this when the wait began; repeating it covers a row made available
    // again in the meantime.
    StackSQL::NoAvailable("LevelWindow");
    keys::backflvl.set(0);
}

}  // namespace shell

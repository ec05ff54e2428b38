/*
 * Decides which present the map owes the player, grants it and then has the gifts manager show it.
 * ShowPresentWindow branches on the map: the bonus map has its own single present, the main map
 * asks dueOnMainMap and passes the answer to givePresent. What is due is worked out from saved
 * keys and the highest level, so writing those keys together with the goods is what stops a
 * present from being given again. A present that finds no gifts manager writes nothing and stays
 * due.
 */
#include "rewards/map_gifts.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/game_controll.h"
#include "map/swipe_map_v4.h"
#include "rewards/gift_box_controller.h"
#include "rewards/gifts_manager.h"
#include "rewards/star_count.h"
#include "save/pref_keys.h"
#include "save/sql_query.h"

namespace rewards {
namespace {

namespace keys = save::keys;

map::SwipeMap_v4* mainMap() {
    engine::GameObject* object = engine::GameObject::find("SwipeMap");
    return object != nullptr ? object->getComponent<map::SwipeMap_v4>() : nullptr;
}

// A world's last level: 25, 50, 75 … (world w ends at 25 w + 25).
bool endsAWorld(int level) { return level >= 25 && level % 25 == 0; }

}  // namespace

// The order is the priority, and one present is given per call. With 50 levels won and
// LastCompletedLevel at 25, the world present is due; once given, the key holds 50 and the test
// fails. The first-world gift needs exactly level 12, so it is no longer offered at 13.
MapGifts::Due MapGifts::dueOnMainMap(int highest) {
    if (endsAWorld(highest) && keys::LastCompletedLevel.get() < highest) return Due::WorldPresent;
    if (highest == kFirstWorldGiftLevel && keys::FirstWorldReward.get() == 0) return Due::FirstWorldGift;
    if (StarCount::prizeWaiting()) return Due::StarJar;
    return Due::None;
}

void MapGifts::ShowPresentWindow() {
    record("MapGifts.ShowPresentWindow");
    const game::GameControll* controller = game::GameControll::instance();
    if (controller != nullptr && controller->dlcMap) return giveBonusMapPresent();
    const int highest = save::SqlQuery::getMaxLevel();
    const Due due = dueOnMainMap(highest);
    if (due == Due::None) return;
    givePresent(due, highest);
}

void MapGifts::givePresent(Due due, int highest) {
    GiftsManager* gifts = GiftsManager::giftsManager();
    if (gifts == nullptr) {
        // Nothing is written: the present stays due for the next visit.
        engine::Log::error("map gifts: no gifts manager on this map; the present waits for the next visit");
        return;
    }
    if (due == Due::StarJar) {
        StarCount* jar = StarCount::current();
        if (jar == nullptr) {
            engine::Log::error("map gifts: a star jar prize waits but the map has no jar");
            return;
        }
        // The jar's prize skips GiveAll and the keys below: openPrize receives the manager and
        // returns the prizes to show.
        lastPrizes_ = jar->openPrize(*gifts);
        present(lastPrizes_);
        return;
    }
    // Worlds count from 0: level 25 gives world 0, level 50 world 1. At level 12 the result is -1,
    // which is not used, because firstWorldGift takes no world.
    const int world = highest / 25 - 1;
    lastPrizes_ = due == Due::WorldPresent ? reward_tables::worldPresent(world) : reward_tables::firstWorldGift();
    // The goods and the keys that say they were given, in this one frame: one commit.
    gifts->GiveAll(lastPrizes_);
    // dueOnMainMap reads this key and the next, so they must be written with the goods. Both kinds
    // of present write both keys, so a world's present also marks the first-world gift as given.
    keys::LastCompletedLevel.set(highest);
    keys::FirstWorldReward.set(1);
    keys::LastGift.set(highest);
    keys::AlreadyRoll.set(1);
    keys::ThereIsStillApresentHere.set(0);
    // Stored counting from 1: the present of level 25 writes 1, that of level 50 writes 2.
    if (due == Due::WorldPresent) keys::LastWorldGift.set(world + 1);
    // Only the map's display changes here; without a map controller the present has still been
    // given and recorded.
    if (map::SwipeMap_v4* swipe = mainMap()) {
        swipe->isItPresentTime = false;
        if (GiftBoxController* marker = swipe->GiftMarker.get()) marker->hideGift();
        if (due == Due::FirstWorldGift) {
            if (engine::GameObject* gift = swipe->FirstGiftInMap.get()) gift->setActive(false);
        }
    }
    engine::Log::info("map gifts: " + std::string(due == Due::WorldPresent ? "world present" : "first-world gift") +
                      " given at level " + std::to_string(highest));
    present(lastPrizes_);
}

void MapGifts::giveBonusMapPresent() {
    // Needs exactly level 25 and an unset DlcReward; setting that key below makes this a one-time
    // present.
    if (save::SqlQuery::getMaxLevelDLC() != kBonusMapPresentLevel || keys::DlcReward.get() != 0) return;
    GiftsManager* gifts = GiftsManager::giftsManager();
    if (gifts == nullptr) {
        engine::Log::error("map gifts: no gifts manager on the bonus map; its present waits for the next visit");
        return;
    }
    if (GiftBoxController* box = giftBox.get()) box->hideGift();
    lastPrizes_ = reward_tables::bonusMapPresent();
    gifts->GiveAll(lastPrizes_);
    keys::DlcReward.set(1);
    engine::Log::info("map gifts: the bonus map's present given");
    present(lastPrizes_);
}

void MapGifts::present(const std::vector<RewardEntry>& prizes) {
    GiftsManager* gifts = GiftsManager::giftsManager();
    if (gifts == nullptr) return;
    // The key is read when the presentation closes, not now, and the jar is looked up again then.
    // The step captures nothing, so it does not depend on this window still existing.
    gifts->Present(prizes, [] {
        if (keys::IsThePrizeFromTheJar.get() == 1) {
            if (StarCount* jar = StarCount::current()) jar->prizeClaimed();
        }
    });
}

}  // namespace rewards

/*
 * Starts levels with different highest levels and maps, and checks which boosters the tutorial
 * locks and which it hands out. The stocks, and the map flags where a case has them, are stored by
 * play() before the level loads, and the results are read from the HUD, the controller's counters
 * and the prefs after the level has run a little.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booster_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// The tutorial's locks on the boosters not introduced yet, and its grant of a booster on
// the level that introduces it.
namespace {

using hud_tests::BoosterHudTest;

class BoosterLocks : public BoosterHudTest {
protected:
    // Locked means all three signs together: the button takes no taps, its lock is shown and its
    // feedback picture is fully transparent. A false result says only that at least one is
    // missing.
    bool locked(int id) {
        const auto& r = row(id);
        return !(huds().*r.button)->interactable() && shown(huds().locks[r.index()]) &&
               (huds().*r.feedback)->color().a == 0.0f;
    }
};

TEST_F(BoosterLocks, BoostersIntroducedAboveTheHighestLevelAreLockedOnTheMainMapOnly) {
    struct Case {
        const char* name;
        int maxLevel;
        bool bonusMap;
        bool specialEvent;
        std::vector<bool> locks;  // by id
    };
    // With highest level 13 boosters 1 and 2 are open and 3 to 5 locked; with 5 all are locked.
    // The last two rows keep 5 and change only the kind of map, which lifts every lock.
    const Case cases[] = {
        {"highest level 13", 13, false, false, {false, false, true, true, true}},
        {"highest level 5", 5, false, false, {true, true, true, true, true}},
        {"bonus map", 5, true, false, {false, false, false, false, false}},
        {"special event", 5, false, true, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        useLanguage(0);
        // The map flags go in through also(), which runs before the level loads; set after play()
        // they would come too late for its start.
        play(boosters().at(5, c.maxLevel).withStock({{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}).also([c](game::GameControll& gc) {
                  gc.dlcMap = c.bonusMap;
                  gc.specialEvent = c.specialEvent;
              }));
        runFor(0.3);
        for (int id = 1; id <= 5; ++id) {
            SCOPED_TRACE(id);
            const bool lock = c.locks[static_cast<std::size_t>(id - 1)];
            EXPECT_EQ(locked(id), lock);
            // An unlocked booster shows its stock of 2, except when the highest level is exactly
            // the one that introduces it: then a sign takes the place of the number.
            const bool introduced = c.maxLevel == controller().*row(id).booster().freeLevel;
            EXPECT_EQ(readOut(id), lock ? "" : introduced ? "\xE2\x88\x9E" : "2")
                << "a locked read-out stays empty in the frames after";
        }
        // A locked button takes no tap.
        if (c.locks[2]) {
            // Booster 3 has two in stock, so only the lock can stop it from arming; the wait
            // afterwards would show an offer that opens late.
            tapBooster(3);
            EXPECT_FALSE(armed(3));
            runFor(0.5);
            EXPECT_FALSE(offerOpen());
        }
    }
}

TEST_F(BoosterLocks, TheNewestLevelThirteenGrantsARowBoosterWithoutTakingBoughtOnes) {
    struct Case {
        const char* name;
        int level;
        int maxLevel;
        int stock;
        int after;
    };
    // The grant lifts the stock to at least one and adds nothing on top: 0 becomes 1 and 5 stays
    // 5. On a replay with highest level 14, 0 stays 0.
    for (const Case& c : {Case{"none in stock", 13, 13, 0, 1}, Case{"five in stock", 13, 13, 5, 5},
                          Case{"level 13 replayed", 13, 14, 0, 0}}) {
        SCOPED_TRACE(c.name);
        freshRun();
        useLanguage(0);
        play(boosters().at(c.level, c.maxLevel).withStock({{2, c.stock}}));
        // The grant is looked at only after the tutorial has finished its step, with up to ten
        // seconds allowed for it.
        ASSERT_TRUE(runUntil([this] { return tutorial().disableTutorial; }, 10.0)) << "the intro's tutorial step";
        // The saved stock and the level's own counter must agree. pref() returns -1 for a key that
        // was never written, so the 0 of the replay is a stored value.
        EXPECT_EQ(pref("RowPowerUp"), c.after);
        EXPECT_EQ(counter(2), c.after);
    }
}

}  // namespace

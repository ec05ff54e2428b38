// The pop-up queue's map start: the version check, the flag test, the first window by
// priority, and a damaged queue file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "rewards/claim_coins.h"
#include "rewards/daily_reward_controller.h"
#include "store/life_show_get.h"
#include "support/lives_pause.h"
#include "window_stack_fixture.h"

namespace {

using shell_test::WindowStack;

// Both ways of being out of date, no version mark and an older one, must end in the same fresh
// queue.
TEST_F(WindowStack, AnOldOrUnmarkedQueueGoesBackToTheTemplateBeforeTheMapStarts) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "version 9");
        // The columns are tag, priority, sub-priority, two texts and the available flag. This row
        // is available, so a 0 for LevelWindow later proves that it was replaced and not kept.
        useRows({{"LevelWindow", 1, 1, "0", "0", 1}});
        if (missing) {
            save::keys::VersionDBStack.remove();
        } else {
            save::keys::VersionDBStack.set(9);
        }
        // No life left: the lives read-out marks its row when it starts, after the check.
        save::keys::FirstTime.set(1);
        save::keys::Lifes.set(0);
        testing_support::storeLivesPauseNow();  // the lives clock adds none back
        load();
        EXPECT_EQ(save::keys::VersionDBStack.get(), 10);
        const auto rows = save_test::rows(queueFile(), "SELECT Tag, Available FROM WindowStack ORDER BY rowid");
        ASSERT_EQ(rows.size(), 14u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"Get_giftlvl", "0"}));
        EXPECT_EQ(rows[1], (std::vector<std::string>{"LevelWindow", "0"}));
        // Proves the order: the read-out sets this flag on the fresh template. Had the reset come
        // after it, the mark would have been wiped.
        EXPECT_EQ(rows[2], (std::vector<std::string>{"LifeWindow", "1"}));
        // The second pass needs a newly started engine, or it would go on with the map and queue
        // of the first.
        restartEngine();
    }
}

// The version mark is left as useRows leaves it. One row still available, not fourteen, shows that
// the template was not copied over it.
TEST_F(WindowStack, ACurrentQueueKeepsItsRows) {
    useRows({{"LevelWindow", 1, 1, "0", "0", 1}});
    load();
    EXPECT_EQ(save_test::rows(queueFile(), "SELECT Tag, Available FROM WindowStack"),
              (std::vector<std::vector<std::string>>{{"LevelWindow", "1"}}));
}

TEST_F(WindowStack, WithoutTheBackEndsLeaveNothingIsCheckedOrShown) {
    useRows({{"Deeplink", 4, 3, "0", "0", 1}, {"Store", 5, 1, "7", "0", 1}});
    setHighestLevel(3);
    // Holds back the leave that the map start waits for. The second after it gives a show that
    // ignored the wait time to happen.
    loadHeld();
    runFor(1.0);
    EXPECT_TRUE(log_.contains("IS ALLOWED: False"));
    EXPECT_FALSE(log_.contains("IS ALLOWED: True"));
    EXPECT_EQ(available("Store"), 1);  // no pass
    EXPECT_EQ(available("Deeplink"), 1);
    EXPECT_TRUE(callsOf<rewards::ClaimCoins>("Deeplink").empty());
    // A later request from another component still shows the first row.
    manager().getWindowToShow();
    // Deeplink has priority 4 and Store 5, and the lower number goes first.
    EXPECT_EQ(callsOf<rewards::ClaimCoins>("Deeplink"), std::vector<std::string>{"ClaimCoins.ShowWindow"});
}

// LevelWindow has the lowest priority, 1, but is not available and drops out. Deeplink and
// Daily_reward7 share priority 2, and sub-priority 1 beats 3. The rows are stored in another
// order, so file order cannot give the answer.
TEST_F(WindowStack, TheMapStartShowsTheLowestPriorityThenSubPriorityAndNothingMore) {
    useRows({{"SeasonSale", 3, 1, "0", "0", 1},
             {"Deeplink", 2, 3, "0", "0", 1},
             {"Daily_reward7", 2, 1, "0", "0", 1},
             {"LevelWindow", 1, 1, "0", "0", 0}});
    loadAndStart();
    EXPECT_TRUE(log_.contains("IS ALLOWED: True"));
    EXPECT_EQ(callsOf<rewards::DailyRewardController>("Daily_reward7"),
              std::vector<std::string>{"DailyRewardController.ShowDailyWindow"});
    EXPECT_TRUE(windowShown("Daily_reward7"));
    // Showing a window uses up its row; the rows passed over stay available for a later request.
    EXPECT_EQ(available("Daily_reward7"), 0);
    EXPECT_EQ(available("Deeplink"), 1);
    EXPECT_EQ(available("SeasonSale"), 1);
    EXPECT_EQ(save::keys::mPriority.get(), 2);
    EXPECT_TRUE(callsOf<rewards::ClaimCoins>("Deeplink").empty());
}

TEST_F(WindowStack, ADamagedQueueFileIsMovedAsideAndTheMapStartGoesOn) {
    useRows({});
    {
        // The inner scope closes the stream, so the bytes are on disk before the map opens the
        // queue.
        std::ofstream damaged(queueFile(), std::ios::binary | std::ios::trunc);
        damaged << "this is not a queue file, only some bytes where one was";
    }
    save::keys::FirstTime.set(1);
    save::keys::Lifes.set(0);
    testing_support::storeLivesPauseNow();  // the lives clock adds none back
    loadAndStart();
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(queueFile().parent_path())) {
        // The rest of the name is not fixed, so the file is known by its beginning; rfind from
        // position 0 matches nowhere else.
        if (entry.path().filename().string().rfind("stackwin.sqlite.damaged-", 0) == 0) movedAside = true;
    }
    EXPECT_TRUE(movedAside);
    EXPECT_TRUE(log_.contains("save: stackwin.sqlite is damaged"));
    EXPECT_TRUE(log_.contains("IS ALLOWED: True"));
    // The fresh template, with the lives window marked by the read-out and shown.
    EXPECT_EQ(callsOf<store::LifeShowGet>("LifeWindow"), std::vector<std::string>{"LifeShowGet.ShowWindow"});
    EXPECT_EQ(available("LifeWindow"), 0);
}

}  // namespace

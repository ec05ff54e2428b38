#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "level_fixture.h"
#include "save/pref_keys.h"
#include "save/time_codec.h"
#include "store/take_time.h"

// A level left and found again: the rig takes its life before the lives clock stores the
// pause, so the countdown that life starts is the one stored and nothing counts on while
// the game is away.
namespace game_tests {
namespace {

class LivesInLevel : public LevelTest {};

TEST_F(LivesInLevel, AFocusLossAtFiveLivesStoresTheCountdownItStartedAndARegainGivesTheLifeBack) {
    const engine::DateTime start{2026, 3, 1, 12, 0, 0};
    engine::WallClock::setFixed(start);
    LevelSetUp s;
    s.goal = 500;  // the level keeps running
    game::GameControll& gc = startLevel(s);
    store::TakeTime* clock = gc.lifesDirector.get();
    ASSERT_NE(clock, nullptr);
    ASSERT_EQ(clock, store::TakeTime::instance());
    ASSERT_EQ(lifes(), 5);

    engine().setApplicationFocus(false);
    EXPECT_EQ(lifes(), 4);
    EXPECT_EQ(save::keys::segundosReloj.get(), 1799);
    EXPECT_EQ(save::TimeCodec::parseSeconds(save::keys::segundospause.get()), start.totalSecondsSinceYearOne());
    // The frame loop goes on while the window is away; the clock does not.
    runFor(5.0);
    EXPECT_FALSE(clock->routineRunning);
    EXPECT_EQ(clock->getActualSeconds(), 1799);

    engine::WallClock::advance(10);
    engine().setApplicationFocus(true);
    EXPECT_EQ(lifes(), 5);
    EXPECT_FALSE(clock->routineRunning);
}

}  // namespace
}  // namespace game_tests

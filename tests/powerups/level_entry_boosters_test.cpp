/*
 * Arms pre-level boosters through the preferences, enters a level through the entry scene and
 * checks what was paid and what the level received. Each test writes its stocks and armed flags
 * first, because the entry reads them on the way in. After enter() returns, the level is running
 * and the tests compare the preferences, the move limit and, in the first test, the tower, the
 * shield and the reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "game/level_entry.h"
#include "booster_panel_fixture.h"
#include "game/level_fixture.h"
#include "hud/hud_texts.h"
#include "powerups/power_up_codes.h"
#include "powerups/items_by_time.h"

namespace {

// A level entered as the play button enters it, with pre-level boosters armed.
class LevelEntryBoosters : public game_tests::LevelTest {
protected:
    // The level and its entry scene must be registered before the load. A failed ASSERT here only
    // leaves this helper, not the calling test.
    void enter(const LevelSetUp& s) {
        prepareLevel(s);
        game::registerLevelEntryScene(s.level, board::MapMode::Main);
        load("LevelEntry");
        step(2);  // the entry's start loads the level scene
        settle();
        ASSERT_NE(game::runningTower(), nullptr);
    }
    // A missing key reads as -1, so it cannot pass for a stock or flag of 0.
    static int pref(const std::string& key) { return engine::prefs().getInt(key, -1); }
    LevelSetUp s_ = [] {
        LevelSetUp s;
        s.moves = 12;
        s.goal = 99;
        return s;
    }();
};

TEST_F(LevelEntryBoosters, ArmedBoostersArePaidAtEntryAndAppliedAtTheLevelStart) {
    // Consent is set before the entry, because the booster reports read further down are made on
    // the way in.
    engine::prefs().setInt("PolicyShown", 1);
    engine::prefs().setInt("allowAnalyticsCollection", 1);
    for (const char* stock : {"NumberArrowPowers", "NumberBombsPowers", "NumberBoxesPowers"}) engine::prefs().setInt(stock, 2);
    for (const char* flag : {"ArrowPowerActive", "BombPowerActive", "BoxPowerActive"}) engine::prefs().setInt(flag, 1);
    enter(s_);
    for (const char* stock : {"NumberArrowPowers", "NumberBombsPowers", "NumberBoxesPowers"}) EXPECT_EQ(pref(stock), 1) << stock;
    for (const char* flag : {"ArrowPowerActive", "BombPowerActive", "BoxPowerActive"}) EXPECT_EQ(pref(flag), 0) << flag;
    // The level has 12 moves and the boosters add 5. The bomb tests below arm only the bomb and
    // reach 17 as well, so the extra moves come with that booster.
    EXPECT_EQ(limit("moves"), 17);
    // One power-up of each kind the boosters bring, placed at random as the tower is built.
    EXPECT_EQ(tower().pup1Counter, 0);
    EXPECT_EQ(tower().pup2Counter, 0);
    EXPECT_EQ(tower().pup3Counter, 0);
    namespace code = powerups::code;
    // The arrow may be placed in either direction, so the two counts are added and must come to
    // one.
    EXPECT_EQ(powerUpsOnTower(code::HorizontalArrow) + powerUpsOnTower(code::VerticalArrow), 1);
    EXPECT_EQ(powerUpsOnTower(code::Bomb), 1);
    EXPECT_EQ(powerUpsOnTower(code::Colour), 1);
    EXPECT_TRUE(hud::isShown(huds().shield));
    std::vector<std::string> used;
    for (const auto& r : controller().boostersUsedReported) used.push_back(r.name);
    EXPECT_EQ(used, (std::vector<std::string>{"ARROW", "BOMB", "FIREWORK"}));

    // The first loss becomes a continue.
    runFor(4.0);
    // The moves are set to 0 and the conditions checked by hand, which brings on the loss without
    // playing. The shield is used up: play goes on with 5 moves and no loss result is shown.
    db().setLooseCondition("moves", 0);
    controller().checkConditions();
    runFor(0.5);
    EXPECT_FALSE(controller().stop);
    EXPECT_FALSE(hud::isShown(huds().shield));
    EXPECT_EQ(limit("moves"), 5);
    EXPECT_EQ(huds().lossResults, 0);
}

TEST_F(LevelEntryBoosters, ABoosterFreeForATimeIsNotPaidAndItsTimeEndsAtTheStart) {
    engine::prefs().setInt("NumberBombsPowers", 0);
    engine::prefs().setInt("BombPowerActive", 1);
    powerups::ItemsByTime::registerTimeForItem("NumberBombsPowers", 3600);
    booster_tests::clockForward(5);
    enter(s_);
    // The stock stays at 0 rather than dropping below it, yet the bomb still brings its 5 moves:
    // 12 + 5 = 17.
    EXPECT_EQ(pref("NumberBombsPowers"), 0);
    EXPECT_EQ(pref("BombPowerActive"), 0);
    EXPECT_EQ(limit("moves"), 17);
    booster_tests::clockForward(5);
    EXPECT_FALSE(powerups::ItemsByTime::isItemAvailable("NumberBombsPowers"));
}

TEST_F(LevelEntryBoosters, ABoosterArmedWithNothingLeftIsDisarmedAndGivesNoExtra) {
    engine::prefs().setInt("NumberBombsPowers", 0);
    engine::prefs().setInt("BombPowerActive", 1);
    enter(s_);
    EXPECT_EQ(pref("NumberBombsPowers"), 0);
    EXPECT_EQ(pref("BombPowerActive"), 0);
    // With neither stock nor free time the level keeps its own 12 moves, and the flag is cleared
    // so that it does not carry over to the next entry.
    EXPECT_EQ(limit("moves"), 12);
    EXPECT_TRUE(log_.contains("\"BombPowerActive\" was armed with no \"NumberBombsPowers\" left"));
}

}  // namespace

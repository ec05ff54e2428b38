// The pop-up queue's activation pass: level lists, date ranges, both together, the world
// gift's own rule, and rows it cannot read.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "engine/core/wall_clock.h"
#include "shell/window_queue_gates.h"
#include "window_stack_fixture.h"

namespace {

using engine::DateTime;
using shell_test::WindowStack;

// Checks how the queue decides which rows are due. A test writes rows and the saved level, loads
// the map with the queue held, fixes the clock where dates matter, runs a pass by hand and reads
// each row's availability back. checkTagActivation can switch rows on and off, while checkLvls and
// checkDates only switch them on. Two free functions, the date parser and the store's pack table,
// are also called directly. The fixed clock, the saved levels and the locale outlast a single
// case, so tests that change them between cases or for later tests put them back.
TEST_F(WindowStack, ALevelListMatchesOnlyItsExactLevels) {
    struct Case {
        std::string levels;
        int highest;
        int expected;
    };
    // Entries are compared as exact text: " 7" and "07" do not match level 7, and level 1 does not
    // match inside "14". A trailing comma does no harm.
    const Case cases[] = {{"7,14", 7, 1},   {"7,14", 13, 0},  {"7,14", 14, 1}, {" 7,14", 7, 0},
                          {"07,14", 7, 0},  {"7, 14", 14, 0}, {"7,14,", 14, 1}, {"14", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.levels + "\" at " + std::to_string(c.highest));
        // Each row starts the other way round, so the pass has to change it.
        useRows({{"Store", 3, 5, c.levels, "0", 1 - c.expected}});
        setHighestLevel(c.highest);
        loadHeld();
        manager().checkTagActivation();
        EXPECT_EQ(available("Store"), c.expected);
        restartEngine();
        // Saved levels survive the restart, and the cases go down as well as up, such as from 14
        // to 7.
        save_test::exec(save::SaveFile::savedPath(save::SaveFileId::Main), "DELETE FROM Level;");
    }
}

TEST_F(WindowStack, ADateRangeHoldsFromItsStartToTheMidnightOfItsEndDate) {
    struct Case {
        DateTime now;
        int expected;
    };
    // 08,30,26 to 09,03,26.
    const Case cases[] = {{{2026, 8, 29, 23, 59, 59}, 0}, {{2026, 8, 30, 0, 0, 0}, 1}, {{2026, 9, 2, 23, 59, 59}, 1},
                          {{2026, 9, 3, 0, 0, 0}, 1},     {{2026, 9, 3, 0, 0, 1}, 0},  {{2026, 9, 3, 12, 0, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toIsoString());
        useRows({{"SE_win", 4, 1, "0", "08,30,26-09,03,26", 1 - c.expected}});
        loadHeld();
        engine::WallClock::setFixed(c.now);
        manager().checkTagActivation();
        EXPECT_EQ(available("SE_win"), c.expected);
        restartEngine();
    }
    // The fixed time is held by the class and would otherwise stay in force for later tests.
    engine::WallClock::reset();
}

TEST_F(WindowStack, BothGatesMustHold) {
    struct Case {
        int highest;
        DateTime now;
        int expected;
    };
    // All four combinations: level 10 is in the list and 11 is not, 2 May is in the range and 2
    // June is not. Only the first case meets both.
    const Case cases[] = {{10, {2026, 5, 2}, 1}, {11, {2026, 5, 2}, 0}, {10, {2026, 6, 2}, 0}, {11, {2026, 6, 2}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.highest) + " " + c.now.toIsoString());
        useRows({{"RateUs", 3, 4, "10,30", "05,01,26-05,31,26", 1 - c.expected}});
        setHighestLevel(c.highest);
        loadHeld();
        engine::WallClock::setFixed(c.now);
        manager().checkTagActivation();
        EXPECT_EQ(available("RateUs"), c.expected);
        restartEngine();
        save_test::exec(save::SaveFile::savedPath(save::SaveFileId::Main), "DELETE FROM Level;");
    }
    engine::WallClock::reset();
}

TEST_F(WindowStack, TheWorldGiftIsMadeDueOnlyWhileItsGiftIsNotGivenAtThatLevel) {
    struct Case {
        int lastCompleted;
        int before;
        int expected;
    };
    // At highest level 25: a gift given at 24 is due again; one given at 25 keeps the row.
    for (const Case& c : {Case{24, 0, 1}, Case{25, 0, 0}, Case{25, 1, 1}, Case{30, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.lastCompleted) + " " + std::to_string(c.before));
        // The starting value is part of the case here, because with the gift already given at 25
        // the pass must leave both a 0 and a 1 as they are.
        useRows({{"Get_giftlvl", 2, 2, "12,25", "0", c.before}});
        setHighestLevel(25);
        save::keys::LastCompletedLevel.set(c.lastCompleted);
        loadHeld();
        manager().checkTagActivation();
        EXPECT_EQ(available("Get_giftlvl"), c.expected);
        restartEngine();
    }
}

TEST_F(WindowStack, ARowWithUnreadableDatesIsLoggedAndLeftOutWhileTheRestAreGated) {
    engine::WallClock::setFixed({2026, 5, 10, 12, 0, 0});
    // Four kinds of row: slashed dates, a matching level with no end date, a good range, and a
    // level list that does not match. The first two show that unreadable dates close a row, even
    // when its level fits.
    useRows({{"SE_win", 4, 1, "0", "10/12/18-10/20/18", 1},
             {"RateUs", 3, 4, "3", "05,01,26", 1},
             {"SE_win2", 4, 2, "0", "05,01,26-05,31,26", 0},
             {"Store", 3, 5, "7", "0", 1}});
    setHighestLevel(3);
    loadHeld();
    manager().checkTagActivation();
    EXPECT_EQ(available("SE_win"), 0);
    EXPECT_EQ(available("RateUs"), 0);
    EXPECT_EQ(available("SE_win2"), 1);
    EXPECT_EQ(available("Store"), 0);
    // The row with dates alone and the row with both conditions give different messages. A missing
    // end date appears as nothing after dates[1].
    EXPECT_TRUE(log_.contains(" Error Date ManagerWindow_v2 656 ------------------->    dates[0]:10/12/18 ; dates[1]:10/20/18"));
    EXPECT_TRUE(log_.contains(" Error Date ManagerWindow_v2 570 ------------------->    dates[0]:05,01,26 ; dates[1]:"));
    EXPECT_TRUE(log_.contains("\"SE_win\" are not MM,dd,yy-MM,dd,yy; the row is made unavailable"));
    engine::WallClock::reset();
}

// The old reading fell back on the device's regional format: no locale makes a slashed date
// one of the queue's.
TEST_F(WindowStack, ASlashedDateIsUnreadableUnderAGermanLocaleToo) {
    // Copied into a string because the text setlocale returns may be overwritten by the next call.
    // A null argument only asks for the current locale.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Fails before the C++ locale and the clock are touched; a failed setlocale changes nothing,
    // so there is nothing to put back.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the German locale de_DE.UTF-8 is not installed";
    const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));
    // This day lies inside 10/12/18-10/20/18 read month first, so accepting the slashes would
    // leave SE_win at 1.
    engine::WallClock::setFixed({2018, 10, 15, 12, 0, 0});
    useRows({{"SE_win", 4, 1, "0", "10/12/18-10/20/18", 1}, {"SE_win2", 4, 2, "0", "10.12.18-20.10.18", 1}});
    loadHeld();
    manager().checkTagActivation();
    EXPECT_EQ(available("SE_win"), 0);
    EXPECT_EQ(available("SE_win2"), 0);
    EXPECT_EQ(shell::window_queue::parseDateRange("10/12/18-10/20/18"), std::nullopt);
    engine::WallClock::reset();
    // The C locale goes back last, since setting a named global C++ locale also sets the C one.
    std::locale::global(previous);
    std::setlocale(LC_ALL, previousC.c_str());
}

TEST(WindowQueueGates, TheStorePromotesItsPackAtItsLevelsOnly) {
    struct Case {
        int level;
        int pack;
    };
    // 0 and -7 guard the lower end: both are multiples of 7, yet neither may be given a pack.
    for (const Case c : {Case{7, 1}, Case{14, 1}, Case{21, 2}, Case{62, 2}, Case{48, 3}, Case{109, 4}, Case{160, 4},
                         Case{30, 0}, Case{0, 0}, Case{-7, 0}}) {
        EXPECT_EQ(shell::window_queue::storePackForLevel(c.level), c.pack) << c.level;
    }
}

TEST_F(WindowStack, TheOlderPassesOnlyMakeRowsAvailable) {
    engine::WallClock::setFixed({2026, 5, 10, 12, 0, 0});
    // Store and SE_win fit and go from 0 to 1. RateUs and SE_win2 do not fit but keep their 1,
    // which checkTagActivation would take away. Endless has unreadable dates, so it is logged and
    // stays at 0.
    useRows({{"Store", 3, 5, "7,14", "0", 0},
             {"RateUs", 3, 4, "10", "0", 1},
             {"SE_win", 4, 1, "0", "05,01,26-05,31,26", 0},
             {"SE_win2", 4, 2, "0", "06,01,26-06,30,26", 1},
             {"Endless", 3, 6, "0", "5/1/26-5/31/26", 0}});
    setHighestLevel(7);
    loadHeld();
    manager().checkLvls();
    manager().checkDates();
    EXPECT_EQ(available("Store"), 1);
    EXPECT_EQ(available("RateUs"), 1);
    EXPECT_EQ(available("SE_win"), 1);
    EXPECT_EQ(available("SE_win2"), 1);
    EXPECT_EQ(available("Endless"), 0);
    EXPECT_TRUE(log_.contains("dates[0]:5/1/26 ; dates[1]:5/31/26"));
    engine::WallClock::reset();
}

}  // namespace

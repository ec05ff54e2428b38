// The main map's numbering rules as a pure model: worlds, slot numbers, the halves that
// dress the wheel, star lighting and the screenshot lock.
#include <gtest/gtest.h>

#include <string>

#include "map/map_rules.h"

namespace {

namespace rules = map::rules;

// Rows of inputs and expected answers go through the rule functions, chosen on both sides of each
// change. Levels count from 1, worlds and slots from 0, so a world is (level - 1) / 25: level 25
// gives 0 and 26 gives 1. The 47 blocks end at 47 * 25 = 1175; 1176 falls back to world 0, as do 0
// and negative levels.
TEST(MapRules, TheWorldOfALevelTriesFortySevenBlocks) {
    struct Case {
        int level;
        int world;
    };
    for (const Case c : {Case{0, 0}, {1, 0}, {25, 0}, {26, 1}, {1150, 45}, {1151, 46}, {1175, 46}, {1176, 0}, {-3, 0}}) {
        EXPECT_EQ(rules::worldOfLevel(c.level), c.world) << c.level;
    }
}

// Every slot s shows a number n of the window the rule gives with (n - 1) mod 25 = s.
TEST(MapRules, SlotNumbersAroundTheLevelInView) {
    struct Case {
        int level;
        int lowest;  // the window of numbers shown
    };
    // Up to 19 the window starts at 1; from 20 it starts 13 below the level, so 40 shows 27 to 51.
    for (const Case c : {Case{1, 1}, {19, 1}, {20, 7}, {40, 27}, {401, 388}, {1150, 1137}}) {
        SCOPED_TRACE(c.level);
        const auto slots = rules::slotNumbers(c.level);
        for (int s = 0; s < 25; ++s) {
            const int n = slots[static_cast<std::size_t>(s)];
            EXPECT_GE(n, c.lowest) << s;
            EXPECT_LE(n, c.lowest + 24) << s;
            // Together with the range this leaves one number for each slot: at 40, slot 0 can be
            // 51 but not 26, which lies below the window.
            EXPECT_EQ((n - 1) % 25, s) << n;
        }
    }
    // At 40: slots 14 to 24 show 40 to 50, slot 0 shows 51, slots 1 to 13 show 27 to 39.
    const auto at40 = rules::slotNumbers(40);
    for (int s = 14; s <= 24; ++s) EXPECT_EQ(at40[static_cast<std::size_t>(s)], 26 + s);
    EXPECT_EQ(at40[0], 51);
    for (int s = 1; s <= 13; ++s) EXPECT_EQ(at40[static_cast<std::size_t>(s)], 26 + s);
    // At the map's last level the slots past it show 1151 to 1161.
    EXPECT_EQ(rules::slotNumbers(1150)[0], 1151);
    EXPECT_EQ(rules::slotNumbers(1150)[24], 1150);
}

TEST(MapRules, TheCentringStandsOneLevelStepBehindScrolling) {
    // 14.4 degrees is 360 / 25, one slot. The centring is 14.4 * 40 - 50.4 = 525.6, one slot less
    // than the 540 of 14.4 L - 36. The angle is not wrapped to a turn, and level 1 gives a
    // negative one.
    EXPECT_FLOAT_EQ(rules::centredAngle(40), 525.6f);
    EXPECT_FLOAT_EQ(rules::centredAngle(1), 14.4f - 50.4f);
}

TEST(MapRules, TheDressingWalkPicksTheHalvesOfTheWorldInView) {
    struct Case {
        int level;
        const char* first;
        const char* second;
    };
    // The halves change separately: at 20 the numbers 26 to 31 come into view and the first half
    // is already World03, beside World02. Sixteen worlds of two halves give 32 names, so 401,
    // which would need a 33rd, takes World01 beside World32. At 1140 the window reaches 1151, past
    // the last level, and the first half becomes WorldEnd.
    for (const Case c : {Case{1, "World01", "World02"}, {20, "World03", "World02"}, {26, "World03", "World02"},
                         {51, "World05", "World04"}, {401, "World01", "World32"}, {1139, "World27", "World28"},
                         {1140, "WorldEnd", "World28"}, {1150, "WorldEnd", "World28"}}) {
        const rules::Dressing d = rules::dressingFor(c.level, 16);
        EXPECT_EQ(d.first, c.first) << c.level;
        EXPECT_EQ(d.second, c.second) << c.level;
    }
}

TEST(MapRules, StarsLightFromTheLastHolderAndOddCountsChangeNothing) {
    struct Case {
        int stars;
        bool valid;
        bool h0, h1, h2;
    };
    for (const Case c : {Case{0, true, false, false, false}, {1, true, false, false, true}, {2, true, false, true, true},
                         {3, true, true, true, true}, {7, false, false, false, false}, {-1, false, false, false, false}}) {
        const rules::StarLights l = rules::starLights(c.stars);
        EXPECT_EQ(l.valid, c.valid) << c.stars;
        // A count outside 0 to 3 is judged by valid alone; the lights have no expected value then.
        if (!c.valid) continue;
        EXPECT_EQ(l.lit[0], c.h0) << c.stars;
        EXPECT_EQ(l.lit[1], c.h1) << c.stars;
        EXPECT_EQ(l.lit[2], c.h2) << c.stars;
    }
}

TEST(MapRules, TheScreenshotButtonOpensAtThirteenWithinTheWorldReached) {
    using L = rules::ScreenshotLock;
    struct Case {
        int highest;
        int inView;
        L lock;
    };
    // Below 13 the answer is StartLock whichever world is in view. From 13 the world in view is
    // compared with the one reached: 60 lies in world (60 - 1) / 25 = 2, so views 1 and 2 are open
    // and 3 is locked.
    for (const Case c : {Case{0, 0, L::StartLock}, {12, 0, L::StartLock}, {12, 3, L::StartLock}, {13, 0, L::Unlock},
                         {13, 1, L::Lock}, {60, 1, L::Unlock}, {60, 2, L::Unlock}, {60, 3, L::Lock}}) {
        EXPECT_EQ(rules::screenshotLock(c.highest, rules::worldOfLevel(c.highest), c.inView), c.lock)
            << c.highest << " viewing " << c.inView;
    }
}

TEST(MapRules, TheOpeningLevelFollowsProgressLevelPlayedAndGoLevel) {
    struct Case {
        int highest, levelPlayed, goLevel;
        int opens;
        bool goBack, playedBack;
    };
    // A goLevel of 2 opens levelPlayed and asks for goLevel to go back to 1; a goLevel of 1 opens
    // level 1 and asks the same for levelPlayed. With levelPlayed at 0 the highest level decides,
    // held between 1 and 1150, so 1300 opens 1150.
    for (const Case c : {Case{0, 0, 0, 1, false, false}, {0, 26, 2, 26, true, false}, {0, 26, 1, 1, false, true},
                         {40, 40, 0, 40, false, false}, {40, 12, 0, 12, false, false}, {1300, 0, 0, 1150, false, false}}) {
        const rules::Opening o = rules::openingLevel(c.highest, c.levelPlayed, c.goLevel);
        EXPECT_EQ(o.level, c.opens) << c.highest << " " << c.levelPlayed;
        EXPECT_EQ(o.goLevelToOne, c.goBack) << c.highest << " " << c.levelPlayed;
        EXPECT_EQ(o.levelPlayedToOne, c.playedBack) << c.highest << " " << c.levelPlayed;
    }
    EXPECT_FALSE(rules::isMapLevel(5000));
    EXPECT_FALSE(rules::isMapLevel(0));
    EXPECT_TRUE(rules::isMapLevel(1150));
}

}  // namespace

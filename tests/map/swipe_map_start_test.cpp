// The main map's start-up: the level it opens on, the wheel turned and dressed, the slots'
// numbers, meshes and stars, the portrait, and the stars read in one statement.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "map/map_signs.h"
#include "map/move_on_path.h"
#include "save/developer_build.h"
#include "save/pref_keys.h"
#include "swipe_map_fixture.h"

namespace {

namespace keys = save::keys;
using map_tests::SwipeMapScene;

using SwipeMapStart = SwipeMapScene;

// Each row pairs stored progress with the two preferences, then gives the level opened and what
// the preferences hold afterwards. A goLevel of 2 opens levelPlayed and falls back to 1, while a
// goLevel of 1 sends the player to level 1 and overwrites levelPlayed with it. With goLevel at 0,
// levelPlayed is used if it is in range, otherwise the highest level, capped at 1150. The damaged
// 5000 is reported but stays stored.
TEST_F(SwipeMapStart, TheMapOpensOnTheLevelProgressAndPreferencesChoose) {
    struct Case {
        const char* name;
        int highest, levelPlayed, goLevel;
        int opens;
        int goLevelAfter, levelPlayedAfter;
    };
    const Case cases[] = {
        {"new player", 0, 0, 0, 1, 0, 0},
        {"world chosen", 0, 26, 2, 26, 1, 26},
        {"nothing chosen", 0, 26, 1, 1, 1, 1},
        {"last won", 40, 40, 0, 40, 0, 40},
        {"replayed", 40, 12, 0, 12, 0, 12},
        {"damaged levelPlayed", 40, 5000, 0, 40, 0, 5000},
        {"developer row", 1300, 0, 0, 1150, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        seed(c.highest);
        // A zero in the table leaves the preference unwritten, so those rows also cover a key that
        // does not exist.
        if (c.levelPlayed != 0) keys::levelPlayed.set(c.levelPlayed);
        if (c.goLevel != 0) keys::goLevel.set(c.goLevel);
        // The capture has to exist before load(), because the complaint about levelPlayed is
        // logged during start-up.
        testing_support::LogCapture log;
        load();
        EXPECT_EQ(map().currentLevel, c.opens);
        EXPECT_EQ(map().levelMaxPlayed, c.highest);
        EXPECT_EQ(keys::goLevel.get(), c.goLevelAfter);
        EXPECT_EQ(keys::levelPlayed.get(), c.levelPlayedAfter);
        // The level opened on is on its slot, and the wheel centred on it.
        EXPECT_EQ(shown((c.opens - 1) % 25), std::to_string(c.opens));
        // With 25 slots on the wheel each takes 360 / 25 = 14.4 degrees. Level 40 gives 576 - 50.4
        // = 525.6, a full turn and 165.6 degrees.
        EXPECT_TRUE(wheelTurnedTo(14.4f * static_cast<float>(c.opens) - 50.4f));
        EXPECT_EQ(log.count("\"levelPlayed\" 5000 lies outside"), c.levelPlayed == 5000 ? 1 : 0);
    }
}

TEST_F(SwipeMapStart, ANewPlayerSeesTheFirstWorldWithTheNextLevelOnSlotZero) {
    load();
    for (int s = 0; s < 25; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(shown(s), std::to_string(s + 1));
        EXPECT_EQ(mesh(s), s == 0 ? "siguiente" : "bloqueado");
        EXPECT_EQ(lit(s), (std::array<bool, 3>{false, false, false}));
    }
    expectPortraitOn(0, "1");
    EXPECT_EQ(map().portrait->walksAsked, 0);
}

// The wheel holds levels 27 to 51 here: fourteen won, 41 as the next one, and ten locked. Level 41
// sits on slot (41 - 1) % 25 = 15. The outer loop shows that backflvl changes only whether the
// portrait is asked to walk, not where it ends up.
TEST_F(SwipeMapStart, AtFortyTheNextLevelCarriesThePortraitAndWonLevelsTheirStars) {
    for (const int backflvl : {0, 1}) {
        SCOPED_TRACE(backflvl);
        freshStart();
        seed(40);
        keys::levelPlayed.set(40);
        keys::backflvl.set(backflvl);
        load();
        EXPECT_EQ(shown(15), "41");
        EXPECT_EQ(mesh(15), "siguiente");
        EXPECT_EQ(lit(15), (std::array<bool, 3>{false, false, false}));
        for (int level = 27; level <= 40; ++level) {
            const int s = slotShowing(level);
            ASSERT_GE(s, 0) << level;
            EXPECT_EQ(mesh(s), "desbloqueado") << level;
            // The seeded stars follow level % 4, and they light from the last index down: level 38
            // has two and gives {false, true, true}, level 39 has three and lights them all, level
            // 40 has none.
            const int n = level % 4;
            EXPECT_EQ(lit(s), (std::array<bool, 3>{n >= 3, n >= 2, n >= 1})) << level;
        }
        for (int level = 42; level <= 51; ++level) {
            const int s = slotShowing(level);
            ASSERT_GE(s, 0) << level;
            EXPECT_EQ(mesh(s), "bloqueado") << level;
            EXPECT_EQ(lit(s), (std::array<bool, 3>{false, false, false})) << level;
        }
        expectPortraitOn(15, "41");
        map::MoveOnPath* portrait = map().portrait.get();
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(portrait->walksAsked, backflvl);
        // It stands over its slot, nearer the camera than the slot's face.
        EXPECT_LT(glm::distance(portrait->transform().position(), slot(15).transform().position()), 1.0f);
    }
}

TEST_F(SwipeMapStart, AStoredStarCountOutsideZeroToThreeLeavesTheSlotAsItWas) {
    // Level 3 gets the impossible count and the other levels two stars, so slot 2 can be compared
    // with its healthy neighbour, slot 1.
    seed(5, [](int level) { return level == 3 ? 7 : 2; });
    testing_support::LogCapture log;
    load();
    EXPECT_EQ(lit(1), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(lit(2), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(log.count("level 3 holds 7 stars"), 1);
    // Lit by hand, a slot of 7 stars keeps it; a slot of 2 goes back to its two.
    slot(2).transform().child(1)->child(0)->child(0)->gameObject().setActive(true);
    slot(1).transform().child(1)->child(0)->child(0)->gameObject().setActive(true);
    map().fillStars(slot(2));
    map().fillStars(slot(1));
    EXPECT_EQ(lit(2), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(lit(1), (std::array<bool, 3>{false, true, true}));
}

TEST_F(SwipeMapStart, StarsAreReadOnceForEveryWonLevelWithGapsAsZero) {
    // Level 3 has no row at all. The list is indexed by level - 1, so the gap must appear as a
    // zero at index 2 instead of shifting the stars of levels 4 and 5 down.
    for (int level : {1, 2, 4, 5}) save::SqlQuery::insertLevel(level, 3, 1, 1, 100);
    load();
    EXPECT_EQ(map().stars, (std::vector<int>{3, 3, 0, 3, 3}));
    EXPECT_EQ(mesh(2), "desbloqueado");  // a gap below the highest still counts as reached
    EXPECT_EQ(lit(2), (std::array<bool, 3>{false, false, false}));
}

// Centring the map also moves the scroll bar, and its change handler would turn the wheel a second
// time. For level 40 that would end at 14.4 * 40 - 36 = 540, one slot past the 525.6 wanted.
TEST_F(SwipeMapStart, TheCentringsValueChangeIsSwallowed) {
    seed(40);
    load();
    EXPECT_TRUE(map().bandRotateScroll);
    // Not the scrolling angle 14.4 L - 36 the handler would have set.
    EXPECT_TRUE(wheelTurnedTo(525.6f));
    EXPECT_FALSE(wheelTurnedTo(540.0f));
    EXPECT_NEAR(map().scrollVert->value(), 40.0f / 1150.0f, 1e-6f);
    for (int s = 0; s < 25; ++s) EXPECT_EQ(shown(s), std::to_string(map::rules::slotNumbers(40)[static_cast<std::size_t>(s)]));
}

TEST_F(SwipeMapStart, TheWheelIsDressedForTheWorldInView) {
    struct Case {
        int highest;
        const char* first;
        const char* second;
    };
    // The rows open at the start of the range, just inside a world, where the looks wrap and in
    // the last world. Level 26 begins the second world, so its first half 03 meets the previous
    // world's second half 02. Level 401 begins the 17th world, which reuses look 0, hence halves
    // 01 and 32.
    for (const Case c : {Case{0, "World01(Clone)", "World02(Clone)"}, Case{26, "World03(Clone)", "World02(Clone)"},
                         Case{401, "World01(Clone)", "World32(Clone)"}, Case{1140, "WorldEnd(Clone)", "World28(Clone)"}}) {
        SCOPED_TRACE(c.highest);
        freshStart();
        seed(c.highest);
        load();
        ASSERT_NE(map().world1.get(), nullptr);
        ASSERT_NE(map().world2.get(), nullptr);
        EXPECT_EQ(map().world1->name(), c.first);
        EXPECT_EQ(map().world2->name(), c.second);
        int halves = 0;
        // Counting the copies as well as checking the two references catches a leftover half that
        // nothing points to any more.
        for (const engine::Transform* child : map().world->transform().children()) {
            if (child->gameObject().name().ends_with("(Clone)")) ++halves;
        }
        EXPECT_EQ(halves, 2);
    }
}

}  // namespace

namespace {

// Only direct children count, so a half taken off the wheel drops out at once, even while its
// object still exists.
int halvesUnder(const engine::Transform& wheel) {
    int halves = 0;
    for (const engine::Transform* child : wheel.children()) {
        if (child->gameObject().name().ends_with("(Clone)")) ++halves;
    }
    return halves;
}

TEST_F(SwipeMapStart, AReplacedHalfLeavesTheWheelInTheSameFrameAndAMissingNameKeepsTheHalf) {
    load();
    engine::GameObject* old = map().world1.get();
    ASSERT_NE(old, nullptr);
    // An unusual pose is given to the old half so that a replacement taking over its place can be
    // told from one left at its template's pose.
    old->transform().setLocalPosition({0.0f, 0.25f, 0.0f});
    old->transform().setLocalEulerAngles({10.0f, 0.0f, 0.0f});
    map().WorldSpawn(true, "World05");
    // Before the frame ends: the new half in place of the old, the old one off the wheel.
    EXPECT_EQ(halvesUnder(map().world->transform()), 2);
    EXPECT_EQ(map().world1->name(), "World05(Clone)");
    EXPECT_FALSE(old->activeSelf());
    EXPECT_NE(old->transform().parent(), &map().world->transform());
    EXPECT_NEAR(map().world1->transform().localPosition().y, 0.25f, 1e-6f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::fabs(glm::dot(map().world1->transform().localRotation(), engine::quatFromEuler({10.0f, 0.0f, 0.0f}))),
                1.0f, 1e-6f);
    step(1);
    EXPECT_EQ(halvesUnder(map().world->transform()), 2);

    engine::GameObject* second = map().world2.get();
    // No template has this name. The lookup has to fail before the current half is touched, so the
    // same object must still be there, active and on the wheel.
    map().WorldSpawn(false, "World99");
    EXPECT_EQ(map().world2.get(), second);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(log_.contains("no half-model \"World99\"; the wheel keeps its current half"));
    EXPECT_EQ(halvesUnder(map().world->transform()), 2);
}

}  // namespace

namespace {

TEST_F(SwipeMapStart, PreferencesStoredAsTextReadAsTheirDefaults) {
    seed(40);
    // Read as numbers, these values would open level 12. Opening on 40, the highest level won,
    // shows that text under a numeric key is not converted.
    engine::prefs().setString("levelPlayed", "12");
    engine::prefs().setString("goLevel", "2");
    load();
    EXPECT_EQ(map().currentLevel, 40);
    EXPECT_EQ(shown(15), "41");
}

TEST_F(SwipeMapStart, TheBannerIsSentInForTheNextWorldLateInTheProgressWorld) {
    struct Case {
        int highest;
        std::vector<int> looks;
    };
    // The look sent in is that of the world after the progress world: 18 announces look 1, 43 look
    // 2, and 399, in the 16th world, wraps round to look 0. At 25 the next level already lies in
    // the new world, so nothing comes. Comparing the whole list also proves that the banner is
    // sent once.
    for (const Case& c : {Case{17, {}}, Case{18, {1}}, Case{25, {}}, Case{43, {2}}, Case{399, {0}}}) {
        SCOPED_TRACE(c.highest);
        freshStart();
        seed(c.highest);
        load();
        engine::GameObject* sign = named("WorldBannerSignal");
        ASSERT_NE(sign, nullptr);
        auto* banner = sign->getComponent<map::MapSignController>();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->lookSentIn, c.looks);
    }
}

TEST_F(SwipeMapStart, UnlockAllStoresLevelHundredInDeveloperBuildsOnly) {
    load();
    map().unlockAll();
    // The expectation follows the build flag, so the same test proves in other builds that the
    // call leaves progress at zero.
    EXPECT_EQ(save::SqlQuery::getMaxLevel(), save::kDeveloperBuild ? 100 : 0);
    EXPECT_EQ(save::SqlQuery::getStars(100), save::kDeveloperBuild ? 3 : 0);
}

}  // namespace

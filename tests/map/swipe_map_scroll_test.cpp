// Scrolling the main map: the wheel follows the scroll value, the slots about to come into
// view are renumbered, the halves are exchanged at the world boundaries, the background
// follows the world two levels ahead, and every step runs the side checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "map/map_rules.h"
#include "map/video_rotation.h"
#include "map/world_names.h"
#include "save/developer_build.h"
#include "swipe_map_fixture.h"

namespace {

using engine::GameObject;
using map_tests::SwipeMapScene;

constexpr float kDegreesPerValue = 16560.0f;

class SwipeMapScroll : public SwipeMapScene {
protected:
    void SetUp() override { load(); }  // a new save: the map opens on level 1
    // The middle of level `level`'s stretch, so the truncation reads `level`.
    void scrollToLevel(int level) { scrollTo((static_cast<float>(level) + 0.5f) / 1150.0f); }
    // The value that turns the wheel to `degrees`.
    void scrollToAngle(float degrees) { scrollTo((degrees + 36.0f) / kDegreesPerValue); }
    void scrollTo(float value) {
        map().scrollVert->setValue(value);
        step(1);  // the replaced halves go at the frame's end
    }
    std::string half(bool first) {
        const GameObject* h = (first ? map().world1 : map().world2).get();
        return h != nullptr ? h->name() : std::string("(none)");
    }
    std::vector<std::string> slots() {
        std::vector<std::string> all;
        for (int s = 0; s < 25; ++s) all.push_back(shown(s));
        return all;
    }
    // The half-model copies hanging under the wheel.
    std::vector<GameObject*> halvesOnWheel() {
        std::vector<GameObject*> found;
        const std::vector<std::string> templates = map::halfModelNames();
        for (engine::Transform* child : map().world->transform().children()) {
            const std::string& name = child->gameObject().name();
            for (const std::string& t : templates) {
                if (name == t + "(Clone)") found.push_back(&child->gameObject());
            }
            if (name.rfind("World", 0) == 0 && name.find("(Clone)") != std::string::npos &&
                std::find(found.begin(), found.end(), &child->gameObject()) == found.end()) {
                ADD_FAILURE() << "a copy of no shipped half: " << name;
            }
        }
        return found;
    }
};

TEST_F(SwipeMapScroll, TheCentringsOwnEventTurnsNothingAndChangesNoSlot) {
    // The map opened on level 1: its one value change so far was the centring's.
    EXPECT_TRUE(map().bandRotateScroll);
    EXPECT_TRUE(wheelTurnedTo(map::rules::centredAngle(1)));
    EXPECT_FALSE(wheelTurnedTo(14.4f - 36.0f));
    const auto numbers = map::rules::slotNumbers(1);
    for (int s = 0; s < 25; ++s) EXPECT_EQ(shown(s), std::to_string(numbers[static_cast<std::size_t>(s)])) << s;
    EXPECT_EQ(map().bannerChecks, 0);
}

TEST_F(SwipeMapScroll, ForwardFromTwentyToTwentyOneWritesTheFourSlotsAhead) {
    scrollToLevel(20);
    const std::vector<std::string> before = slots();
    scrollToLevel(21);
    std::vector<std::string> expected = before;
    expected[23] = "24";
    expected[24] = "25";
    expected[0] = "26";
    expected[1] = "27";
    EXPECT_EQ(slots(), expected);
    EXPECT_EQ(map().currentLevel, 21);
    EXPECT_EQ(map().previousLevel, 21);
}

TEST_F(SwipeMapScroll, BackToLevelOneShowsZeroBeforeItUntilTheFirstWorldRewrite) {
    struct Case {
        const char* name;
        int farthest;      // the level reached before going back
        const char* slot24;  // what slot 24 shows back at level 1
    };
    for (const Case c : {Case{"never above 21 since the rewrite", 21, "0"}, Case{"above 21", 30, "25"}}) {
        SCOPED_TRACE(c.name);
        freshStart();
        load();
        scrollToLevel(20);  // the first-world rewrite runs here
        scrollToLevel(c.farthest);
        scrollToLevel(1);
        EXPECT_EQ(shown(0), "1");
        EXPECT_EQ(shown(24), c.slot24);
    }
}

TEST_F(SwipeMapScroll, ForwardOntoANewLevelInAWindowExchangesTheHalfAhead) {
    struct Case {
        float angle;
        bool first;
        const char* half;
    };
    for (const Case c : {Case{141.0f, true, "World03(Clone)"}, Case{165.0f, true, "World03(Clone)"},
                         Case{189.0f, true, "World03(Clone)"}, Case{341.0f, false, "World04(Clone)"},
                         Case{389.0f, false, "World04(Clone)"}}) {
        SCOPED_TRACE(c.angle);
        freshStart();
        load();
        scrollToAngle(100.0f);
        ASSERT_EQ(half(true), "World01(Clone)");
        ASSERT_EQ(half(false), "World02(Clone)");
        scrollToAngle(c.angle);
        EXPECT_EQ(half(c.first), c.half);
    }
}

TEST_F(SwipeMapScroll, BackOntoANewLevelInAWindowExchangesTheHalfBehind) {
    // Back from world 1's look to world 0's: 110-160 gives half 01, 310-360 half 02. Without
    // the exchange the halves worn would still fit the world in view.
    struct Case {
        float from;
        float angle;
        bool first;
        const char* before;
        const char* after;
    };
    for (const Case c : {Case{259.0f, 130.0f, true, "World03(Clone)", "World01(Clone)"},
                         Case{380.0f, 355.0f, false, "World04(Clone)", "World02(Clone)"}}) {
        SCOPED_TRACE(c.angle);
        freshStart();
        load();
        scrollToAngle(160.0f);  // world1 becomes half 03
        scrollToAngle(c.from);
        ASSERT_EQ(half(c.first), c.before);
        scrollToAngle(c.angle);
        EXPECT_EQ(half(c.first), c.after);
    }
}

TEST_F(SwipeMapScroll, AtTheLastWorldPastItsMarkTheEndStaysAndTheSecondHalfIsTwentyEight) {
    scrollToLevel(1100);
    scrollToAngle(16455.0f);  // forward window 45: the end mark is set
    EXPECT_EQ(map().worldNumber, 45);
    EXPECT_EQ(half(true), "WorldEnd(Clone)");
    EXPECT_EQ(half(false), "World28(Clone)");
    // Back before the world's mark the end gives way to the world's own halves.
    scrollToAngle(16370.0f);
    EXPECT_EQ(half(true), "World27(Clone)");
    EXPECT_EQ(half(false), "World28(Clone)");
}

TEST_F(SwipeMapScroll, TheBackgroundIsTheWorldOfTheLevelTwoAhead) {
    scrollToLevel(398);
    EXPECT_EQ(map().lastVisitedWorld, 15);
    scrollToLevel(399);
    EXPECT_EQ(map().lastVisitedWorld, 16);
    EXPECT_EQ(map().backImage, "Backgrounds/RX_0");
    scrollToLevel(398);
    EXPECT_EQ(map().lastVisitedWorld, 15);
    EXPECT_EQ(map().backImage, "Backgrounds/RX_11");
    // The world's effect object goes with it: look 15's.
    ASSERT_GE(map().WorldParticules.size(), 16u);
    for (std::size_t k = 0; k < 16; ++k) {
        const GameObject* effect = map().WorldParticules[k].get();
        if (effect != nullptr) {
            EXPECT_EQ(effect->activeSelf(), k == 15) << k;
        }
    }
}

TEST_F(SwipeMapScroll, AStepOnTheSameLevelTurnsTheWheelAndRunsTheChecks) {
    scrollTo(50.2f / 1150.0f);
    const std::vector<std::string> before = slots();
    const int checks = map().bannerChecks;
    scrollTo(50.7f / 1150.0f);
    EXPECT_TRUE(wheelTurnedTo(50.7f / 1150.0f * kDegreesPerValue - 36.0f));
    EXPECT_EQ(map().bannerChecks, checks + 1);
    EXPECT_EQ(map().bannerLevelChecked, 50);
    EXPECT_EQ(slots(), before);
    EXPECT_TRUE(map().clickLock);
}

TEST_F(SwipeMapScroll, TheAutomaticTurnRaisesTheValueByItsFactorASecond) {
    const float start = map().scrollVert->value();
    step(5);
    EXPECT_EQ(map().scrollVert->value(), start);  // not before the button
    map().clickRot();
    step(1);
    const float from = map().scrollVert->value();
    runFor(2.0);
    const float risen = map().scrollVert->value() - from;
    EXPECT_NEAR(risen, 2.0f * 0.0085f, 0.0085f * 0.05f);
    EXPECT_TRUE(wheelTurnedTo(map().scrollVert->value() * kDegreesPerValue - 36.0f));
    EXPECT_GT(map().currentLevel, 15);  // it drives the handler like a drag
    // Only developer builds have the button that starts it.
    EXPECT_EQ(named("AutoTurnButton") != nullptr, save::kDeveloperBuild);
}

TEST_F(SwipeMapScroll, TheFilmingRotationTurnsItsObjectSixDegreesASecondAboutTheWorldsX) {
    GameObject& target = GameObject::create("Filmed");
    target.transform().setEulerAngles({0.0f, 30.0f, 0.0f});  // its own x is not the world's
    auto& rotation = GameObject::create("Filming").addComponent<map::nVideoRotatio>();
    rotation.world = &target;
    const engine::Quat start = target.transform().rotation();
    step(10);
    EXPECT_EQ(target.transform().rotation(), start);
    rotation.clickRot();
    runFor(2.0);
    const engine::Quat turned = target.transform().rotation() * glm::inverse(start);
    const engine::Quat want = engine::quatFromEuler({12.0f, 0.0f, 0.0f});
    EXPECT_GT(std::fabs(glm::dot(turned, want)), 1.0f - 1e-5f);
}

TEST_F(SwipeMapScroll, TwoThousandRandomStepsKeepTheWheelTheHalvesTheNumbersAndThePortraitRight) {
    std::mt19937 random(20261228);
    std::uniform_real_distribution<float> small(-2.5f, 2.5f);
    std::uniform_real_distribution<float> large(-300.0f, 300.0f);
    std::bernoulli_distribution bigStep(0.15);
    float level = 1.5f;
    for (int i = 0; i < 2000; ++i) {
        level = std::clamp(level + (bigStep(random) ? large(random) : small(random)), 0.0f, 1150.0f);
        const float v = level / 1150.0f;
        scrollTo(v);
        SCOPED_TRACE("step " + std::to_string(i) + " at level " + std::to_string(level));
        ASSERT_TRUE(wheelTurnedTo(map().scrollVert->value() * kDegreesPerValue - 36.0f));
        const std::vector<GameObject*> halves = halvesOnWheel();
        ASSERT_EQ(halves.size(), 2u);
        ASSERT_TRUE(std::find(halves.begin(), halves.end(), map().world1.get()) != halves.end());
        ASSERT_TRUE(std::find(halves.begin(), halves.end(), map().world2.get()) != halves.end());
        for (int s = 0; s < 25; ++s) {
            const int n = std::stoi(shown(s));
            ASSERT_GE(n, 0) << s;
            ASSERT_LE(n, 1155) << s;
        }
        if (const int s = slotShowing(1); s >= 0) {
            ASSERT_EQ(map().portrait->child.get(), &slot(s));
        }
    }
}

}  // namespace

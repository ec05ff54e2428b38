/*
 * Plays the level scene on the game clock and reads floating text back at chosen moments: the
 * combo label with its shadow, then the title panel of a starting level. The combo tests raise the
 * label through a finger's group or by calling playVanishingLabel directly, and check how a new
 * label, an ignored value and a pending reset act on the one shared label object. The title test
 * sets level and rules between boot and load, then follows sounds and text through the panel's two
 * seconds. The last test needs no level and builds its own objects.
 */
#include <gtest/gtest.h>

#include "engine/render/text_mesh.h"
#include "hud/vanishing_label.h"
#include "hud/vanishing_title.h"
#include "hud_fixture.h"

// The combo label a move shows over the tower, and the level's title panel.
namespace {

using hud_tests::HudTest;

class ComboLabel : public HudTest {
protected:
    // Compared with originPos to show that a restart puts the container back where its climb
    // begins.
    engine::Vec3 containerAt() { return label->textContainer->transform().position(); }
    float containerScale() { return label->textContainer->transform().localScale().x; }
    // The shadow is a text mesh of its own with its own alpha, so label->opacity() says nothing
    // about it.
    float shadowOpacity() { return label->shadowLabel->getComponent<engine::TextMesh>()->color().a; }
};

TEST_F(ComboLabel, AGroupOfThreeShowsXThreeAndAValueBelowOneChangesNothing) {
    start();
    paintCells({{3, 21}, {3, 22}, {3, 23}}, kA);
    tapPillow(3, 22);
    EXPECT_EQ(label->shownText(), "X 3");
    EXPECT_EQ(label->shadowLabel->getComponent<engine::TextMesh>()->text(), "X 3") << "the shadow says the same";
    runFor(0.3);
    const engine::Vec3 at = label->transform().position();
    const float opacity = label->opacity();
    // The position is far from the tower on purpose: if a value of 0 or -4 were taken, the label
    // would jump there and the next check would see it.
    for (int value : {0, -4}) label->playVanishingLabel(engine::Vec3(5.0f, 5.0f, 5.0f), value);
    EXPECT_EQ(label->transform().position(), at);
    EXPECT_EQ(label->labelText(), "X 3");
    runFor(0.2);
    EXPECT_LT(label->opacity(), opacity) << "the label fading keeps fading";
}

TEST_F(ComboLabel, ASecondLabelRestartsAndOutlivesTheFirstOnesReset) {
    start();
    const engine::Vec3 first(0.0f, 1.0f, -1.0f);
    const engine::Vec3 second(0.2f, 1.4f, -1.0f);
    label->playVanishingLabel(first, 3);
    runFor(0.5);
    // Half a second in, the container has grown and the text has faded, so the values of exactly 1
    // after the second call prove a restart.
    EXPECT_GT(containerScale(), 1.1f);
    EXPECT_LT(label->opacity(), 0.6f);
    label->playVanishingLabel(second, 4);
    EXPECT_EQ(label->shownText(), "X 4");
    EXPECT_EQ(containerScale(), 1.0f);
    EXPECT_EQ(label->opacity(), 1.0f);
    EXPECT_EQ(shadowOpacity(), 1.0f);
    EXPECT_LT(glm::length(containerAt() - label->originPos->transform().position()), 1e-5f);
    // 1.2 s after the first label, past its 1.1 s reset: the second still shows.
    runFor(0.7);
    EXPECT_EQ(label->shownText(), "X 4");
    EXPECT_GT(label->opacity(), 0.2f);
    // Its own reset leaves it transparent where it ended.
    runFor(0.5);
    // This is 1.2 s after the second label, 0.1 s past its own reset.
    EXPECT_EQ(label->shownText(), "");
    EXPECT_EQ(shadowOpacity(), 0.0f);
    EXPECT_NEAR(containerScale(), 1.5f, 1e-4f);
}

TEST_F(ComboLabel, AClimbingLevelShowsTheGroupsHighestGemValue) {
    LevelSetUp s;
    s.rules = Rules::Conquer;
    start(s);
    paintCells({{3, 22}, {4, 22}, {5, 22}}, kA);  // a column of three: its top pillow is worth 3
    swipeCells({{3, 22}, {4, 22}, {5, 22}});
    EXPECT_EQ(label->shownText(), "X 3");
}

class TitlePanel : public HudTest {
protected:
    hud::VanishingTitle& title() {
        return *engine::GameObject::find("TitlePanel")->getComponent<hud::VanishingTitle>();
    }
};

TEST_F(TitlePanel, TwoSwordStrokesAWhooshTheRulesTitleAndGoneAtTwoSeconds) {
    for (const auto& [rules, expected] : {std::pair{Rules::Defend, "Defend the tower"}, std::pair{Rules::Conquer, "Conquer the tower"}}) {
        freshRun();
        useLanguage(0);
        writeAsset("TowerTemplates/stars", "1000,2000,3000\r\n");
        // Both level files hold the same cells, so the two passes differ in the rules alone.
        writeLevel("td1 - 7", {{0, 0, 3}, {0, 1, 4}, {0, 3, 9}, {0, 6, 5}, {0, 7, 20}, {0, 4, 1}, {0, 5, 1}});
        writeLevel("tc1 - 7", {{0, 0, 3}, {0, 1, 4}, {0, 3, 9}, {0, 6, 5}, {0, 7, 20}, {0, 4, 1}, {0, 5, 1}});
        game::GameControll& gc = boot();
        runFor(2.1);
        gc.level = 7;
        gc.typeGameplay = rules;
        load("Conquer1");
        engine::GameObject* panel = engine::GameObject::find("TitlePanel");
        ASSERT_NE(panel, nullptr);
        hud::VanishingTitle& t = title();
        EXPECT_EQ(hud::textOf(t.introText), "");
        // The waits add up to 0.35, 0.65, 0.95, 1.8 and 2.05 s after the load. The second stroke
        // therefore falls between 0.35 and 0.65 s, and the whoosh between 0.65 and 0.95 s.
        runFor(0.35);
        EXPECT_EQ(hud::textOf(t.introText), expected);
        EXPECT_EQ(played("swordSound"), 1);
        runFor(0.3);
        EXPECT_EQ(played("swordSound"), 2);
        EXPECT_EQ(played("swapSound"), 0);
        runFor(0.3);
        EXPECT_EQ(played("swapSound"), 1);
        runFor(0.85);  // about 1.85 s in
        EXPECT_TRUE(panel->activeSelf());
        runFor(0.25);
        EXPECT_FALSE(panel->activeSelf()) << "hidden at the end of its two seconds";
    }
}

class HarvestGemTest : public testing_support::EngineTest {};

TEST_F(HarvestGemTest, AddsItsAmountPerCall) {
    engine::GameObject& object = engine::GameObject::create("Gems");
    auto& gems = object.addComponent<hud::HarvestGem>();
    gems.expCounter = &engine::GameObject::create("Count", &object).addComponent<engine::Text>();
    // Three calls make 300, so one call adds 100 and rewrites the label.
    for (int i = 0; i < 3; ++i) gems.HarvestExperience();
    EXPECT_EQ(gems.counter, 300);
    EXPECT_EQ(hud::textOf(gems.expCounter), "300");
}

}  // namespace

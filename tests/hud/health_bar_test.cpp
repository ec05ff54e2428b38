#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "tutorial/game_tutorial.h"

// The tower's health bar: the camera rig refreshes it every frame once the level has
// started, and a drop plays the drain sound, flashes the bar and tells the tutorial.
namespace {

using hud_tests::HudTest;

class HealthBar : public HudTest {
protected:
    float bar() { return huds().healthSlider->value(); }
    float flash() { return huds().healthDrain->color().a; }
    int marks() { return huds().gameTutorial->healthMarks; }
    void arrive(int invaders) {
        controller().winChars = invaders;
        step(1);
    }
};

TEST_F(HealthBar, ADropSoundsFlashesAndMarksOnceTheFirstRefreshHasRecorded) {
    LevelSetUp s;
    s.towerHealt = 5;
    start(s);
    step(1);
    EXPECT_EQ(huds().healthSlider->maxValue(), 5.0f);
    EXPECT_EQ(bar(), 5.0f);
    EXPECT_EQ(rig().lastHealth, 5.0f) << "the first refresh only records";
    EXPECT_EQ(played("healtDrain"), 0);
    EXPECT_EQ(marks(), 0);

    arrive(1);  // an invader reached the top
    EXPECT_EQ(bar(), 4.0f);
    EXPECT_EQ(played("healtDrain"), 1);
    EXPECT_TRUE(huds().healthDrainSpark);
    EXPECT_EQ(marks(), 1);
    runFor(0.2);
    EXPECT_GT(flash(), 0.9f) << "faded in";

    runFor(0.3);  // a second drop within the flash's second
    arrive(2);
    EXPECT_EQ(bar(), 3.0f);
    EXPECT_EQ(played("healtDrain"), 1) << "the sound's own guard holds for a second";
    EXPECT_EQ(marks(), 2);
    // The first flash was not restarted: it ends one second after it began.
    runFor(0.6);
    EXPECT_FALSE(huds().healthDrainSpark);
    EXPECT_EQ(flash(), 0.0f);

    runFor(0.4);
    arrive(5);  // the health runs out
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_EQ(played("healtDrain"), 2);
    const int marksAtZero = marks();
    runFor(1.5);
    arrive(6);   // past the end: the bar stays empty
    arrive(4);   // and a rise from 0 is no drop to signal either
    EXPECT_EQ(bar(), 1.0f);
    EXPECT_EQ(played("healtDrain"), 2);
    EXPECT_EQ(marks(), marksAtZero);
    EXPECT_FALSE(huds().healthDrainSpark);
}

TEST_F(HealthBar, BeforeTheGameStartsTheCounterIsRefreshedButNotTheBar) {
    LevelSetUp s;
    s.gameStarted = false;
    s.towerHealt = 5;
    start(s);
    step(1);
    ASSERT_FALSE(controller().gameStarted);
    EXPECT_EQ(text(huds().timeText), "20");
    EXPECT_EQ(bar(), 0.0f);
    ASSERT_TRUE(runUntil([&] { return controller().gameStarted; }, 3.0));
    step(1);
    EXPECT_EQ(bar(), 5.0f);
}

TEST_F(HealthBar, ATowerWithoutHealthShowsAnEmptyBarAndNoSignal) {
    LevelSetUp s;
    s.towerHealt = 0;
    start(s);
    controller().towerHealt = -3;  // a damaged value the level checker would refuse
    step(1);
    arrive(1);
    arrive(2);
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_EQ(huds().healthSlider->normalizedValue(), 0.0f);
    EXPECT_EQ(played("healtDrain"), 0);
    EXPECT_EQ(marks(), 0);
}

TEST_F(HealthBar, AContinueThatRaisesTheHealthWidensTheBar) {
    LevelSetUp s;
    s.towerHealt = 3;
    start(s);
    controller().towerHealt = 7;
    controller().winChars = 0;
    step(1);
    EXPECT_EQ(huds().healthSlider->maxValue(), 7.0f);
    EXPECT_EQ(bar(), 7.0f);
}

}  // namespace

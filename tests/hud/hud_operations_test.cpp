/*
 * Runs the HUD on a started level and checks its visible state. A table of member pointers sends
 * three flash operations through one timed sequence, sampling the picture's alpha and the running
 * flag between waits. A second test spoils the goals window's transform and lets one call restore
 * it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/transform.h"
#include "hud_fixture.h"

// The HUD's small operations: the three drain flashes and the goals window's parking.
namespace {

using hud_tests::HudTest;

struct FlashCase {
    const char* name;
    void (hud::GameHuds::*flash)();
    engine::Handle<engine::Image> hud::GameHuds::*image;
    bool hud::GameHuds::*flag;
    double fade;   // seconds of each fade
    double total;  // seconds until the flash ends
};

TEST_F(HudTest, EachDrainFlashFadesInAndOutOnceAndIgnoresARepeatWhileItRuns) {
    start();
    const FlashCase cases[] = {
        {"health", &hud::GameHuds::healthDrainSparks, &hud::GameHuds::healthDrain, &hud::GameHuds::healthDrainSpark, 0.2, 1.0},
        {"stamina", &hud::GameHuds::energyDrainSpark, &hud::GameHuds::staminaDrain, &hud::GameHuds::staminaDrainSpark, 0.2, 1.0},
        {"depleted", &hud::GameHuds::energyDepleatedSpark, &hud::GameHuds::staminaDepleated,
         &hud::GameHuds::staminaDepleatedSpark, 0.25, 2.0},
    };
    for (const FlashCase& c : cases) {
        hud::GameHuds& h = huds();
        engine::Image& image = *(h.*c.image);
        auto alpha = [&image] { return image.color().a; };
        EXPECT_EQ(alpha(), 0.0f) << c.name;
        (h.*c.flash)();
        EXPECT_TRUE(h.*c.flag) << c.name;

        runFor(c.fade + 0.02);
        EXPECT_NEAR(alpha(), 1.0f, 0.01f) << c.name << ": faded in";
        EXPECT_EQ(image.color().r, 1.0f) << "white, the picture gives the colour";
        (h.*c.flash)();  // asked again while it runs: dropped
        runFor(c.fade + 0.02);
        EXPECT_EQ(alpha(), 0.0f) << c.name << ": faded out";
        // With the 0.2 and 1.0 of the health row: two waits of 0.22 and this one of 0.5 reach 0.94
        // s, just before the end, and the next 0.15 reaches 1.09, just past it. A repeat accepted
        // at 0.22 would hold the flag until 1.22 and fail the check after that.
        runFor(c.total - 2 * c.fade - 0.1);
        EXPECT_TRUE(h.*c.flag) << c.name << ": still running";
        runFor(0.15);
        EXPECT_FALSE(h.*c.flag) << c.name << ": over";
        EXPECT_EQ(alpha(), 0.0f) << c.name << ": the repeat did not flash again";
    }
}

TEST_F(HudTest, TheGoalsWindowIsParkedOffScreenAtFullScale) {
    start();
    engine::Transform& window = huds().initialWindowConditions->transform();
    // Zeroed first, so position and scale both have to be written by the call to pass.
    window.setLocalPosition(engine::Vec3(0.0f));
    window.setLocalScale(engine::Vec3(0.0f));
    huds().backPosition();
    EXPECT_EQ(window.localPosition(), engine::Vec3(-1901.0f, 0.0f, 0.0f));
    EXPECT_EQ(window.localScale(), engine::Vec3(1.0f));
}

}  // namespace

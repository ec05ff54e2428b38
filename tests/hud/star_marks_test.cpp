/*
 * Makes moves that cross star lines set very low and follows the flying star to its mark. tapGroup
 * plays a move, runUntil waits for the flight or the arrival, and the marks are judged by the
 * sprite they carry. The hud's starCounter is compared with the controller's stars, since one move
 * can earn two stars but sends a single flight.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/pickup_star_animation.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "hud_fixture.h"

// The star bar's marks while a level is played: a flying star from the middle of the screen
// to the next mark as a move reaches a new star, lighting it on arrival.
namespace {

using hud_tests::HudTest;

class StarMarks : public HudTest {
protected:
    game::GameControll& play() {
        game::GameControll& gc = start({});
        // Star lines a single move passes: one group of three earns more than 20.
        db().star1 = 10;
        db().star2 = 20;
        // Out of reach of one group, so the first move stops at two stars; the second test lowers
        // it to bring on the third.
        db().star3 = 100000;
        return gc;
    }
    effects::PickupStarAnimation& flyingStar() { return *huds().starFX->getComponent<effects::PickupStarAnimation>(); }
    std::string picture(const engine::Handle<engine::GameObject>& mark) {
        return mark->getComponent<engine::Image>()->sprite();
    }
    // Compares with the sprite the flying star itself holds for a lit mark, so no picture name is
    // fixed here.
    bool lit(const engine::Handle<engine::GameObject>& mark) { return picture(mark) == flyingStar().activatedStarMaterial; }
    // Paints three cells of one column in one colour and taps the middle one, so the group does
    // not depend on the board's own colours.
    void tapGroup(int column) {
        paintCells({{2, column}, {3, column}, {4, column}}, kA);
        tapPillow(3, column);
    }
};

TEST_F(StarMarks, TwoStarsInOneMoveSendOneFlyingStarToTheFirstMark) {
    game::GameControll& gc = play();
    ASSERT_FALSE(shown(huds().starFX)) << "hidden until the first star";
    // The start position and the unlit picture are taken before the move, as the flight changes
    // both the star's place and the mark.
    const engine::Vec3 start = huds().starFX->transform().position();
    const std::string unlit = picture(huds().starSlider1);
    tapGroup(5);
    ASSERT_TRUE(runUntil([&] { return shown(huds().starFX); }, 2.0)) << "no flying star";
    const double sent = engine::Time::time();
    EXPECT_EQ(gc.stars, 2);
    EXPECT_EQ(huds().starCounter, 1) << "one flying star for the two stars";
    EXPECT_EQ(flyingStar().finalPosGO.get(), huds().starSlider1.get());
    EXPECT_TRUE(flyingStar().IsPlaying);
    EXPECT_FALSE(lit(huds().starSlider1));

    ASSERT_TRUE(runUntil([&] { return lit(huds().starSlider1); }, 2.0));
    // The flight takes 0.8 s, give or take two and a half frames, about 0.042 s.
    EXPECT_NEAR(engine::Time::time() - sent, 0.8, 2.5 / 60.0) << "lit on arrival";
    EXPECT_FALSE(flyingStar().IsPlaying);
    EXPECT_FALSE(shown(huds().starFX)) << "put away at the end of its flight";
    EXPECT_EQ(picture(huds().starSlider2), unlit) << "the second star has no flight of its own";
    const engine::Transform& fx = huds().starFX->transform();
    EXPECT_NEAR(fx.position().x, start.x, 1e-3);
    EXPECT_NEAR(fx.position().y, start.y, 1e-3);
    EXPECT_EQ(fx.localScale(), engine::Vec3(1.0f)) << "back at its start at scale 1";
}

TEST_F(StarMarks, TheCounterTrailsTheStarsUntilThreeStarsLightEveryMark) {
    game::GameControll& gc = play();
    tapGroup(5);
    ASSERT_TRUE(runUntil([&] { return lit(huds().starSlider1); }, 3.0));
    // One point above the present score, so whatever the next group earns passes it: at 60 points
    // the line would be 61.
    db().star3 = gc.actualPoints + 1;  // the next move reaches the third star
    tapGroup(6);
    ASSERT_TRUE(runUntil([&] { return huds().starCounter == 2; }, 2.0));
    EXPECT_EQ(gc.stars, 3);
    EXPECT_EQ(huds().starCounter, gc.stars - 1) << "one behind the stars";
    // Checked as soon as the counter reaches 2, with no wait for a flight to land: the third star
    // does not light its marks on arrival as the first one did.
    for (const auto* mark : {&huds().starSlider1, &huds().starSlider2, &huds().starSlider3}) {
        EXPECT_TRUE(lit(*mark)) << (*mark)->name() << ": three stars light them all";
    }
}

}  // namespace

/*
 * Drives the level's move count through the database, taps and the continue, then reads back what
 * reaches the HUD's counter text a frame later. The colour checks cover the limit, the last moves
 * and the win show; others watch the counter's tween, project HUD positions back to the screen,
 * and call the clock formatter without a level.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/camera_controll.h"
#include "hud_fixture.h"

// The moves counter the camera rig writes every frame, its punch, and the clock text of
// the timed read-outs.
namespace {

using hud_tests::HudTest;
using game::CameraControll;

class MovesCounter : public HudTest {
protected:
    // The frame is part of the helper because the text and colour are only rewritten when the rig
    // updates; read before it, they would still show the previous count.
    void setMoves(int moves) {
        db().setLooseCondition("moves", moves);
        step(1);
    }
    engine::Color colour() { return huds().timeText->color(); }
};

TEST_F(MovesCounter, ColourFollowsTheLimitTheLastMovesAndTheWinShow) {
    engine::prefs().setInt("BombPowerActive", 1);  // five moves more than the file's 20
    LevelSetUp s;
    s.moves = 20;
    start(s);
    step(1);
    EXPECT_EQ(text(huds().timeText), "25");
    EXPECT_EQ(colour(), CameraControll::MovesAboveLimit);
    // 20 equals the file's limit and is no longer above it; 6 and 5 are the two sides of the
    // change to the low colour.
    const struct {
        int moves;
        engine::Color colour;
    } steps[] = {{20, CameraControll::MovesPlenty}, {6, CameraControll::MovesPlenty}, {5, CameraControll::MovesFew},
                 {1, CameraControll::MovesFew}};
    for (const auto& c : steps) {
        setMoves(c.moves);
        EXPECT_EQ(text(huds().timeText), std::to_string(c.moves));
        EXPECT_EQ(colour(), c.colour) << c.moves << " moves";
    }
    // The count is still 1 from the last step, so only the win show can lift the low colour here.
    controller().winSecuenceFire = true;  // the win show turns the moves left into points
    step(1);
    EXPECT_EQ(colour(), CameraControll::MovesPlenty);
}

TEST_F(MovesCounter, AContinueToFiveIsYellowOnALimitOfFourAndRedOnALimitOfTwenty) {
    // Both runs end on 5 moves. Against a limit of 4 that is above the limit, and this wins over
    // the rule for few moves; against 20 only the latter applies.
    for (const auto& [limit, expected] : {std::pair{4, CameraControll::MovesAboveLimit}, std::pair{20, CameraControll::MovesFew}}) {
        freshRun();
        useLanguage(0);
        LevelSetUp s;
        s.moves = limit;
        start(s);
        setMoves(0);
        tower().addExtraMoves();
        step(1);
        EXPECT_EQ(text(huds().timeText), "5") << "limit " << limit;
        EXPECT_EQ(colour(), expected) << "limit " << limit;
    }
}

TEST_F(MovesCounter, TwoQuickMovesGiveOnePunch) {
    start();
    paintCells({{2, 21}, {2, 22}, {2, 23}}, kA);
    paintCells({{3, 17}, {3, 18}, {3, 19}}, kB);  // apart from the columns the first group empties
    const engine::GameObject& counter = huds().timeText->gameObject();
    tapPillow(2, 22);
    EXPECT_EQ(limit("moves"), 19);
    EXPECT_FALSE(huds().hitCoolDown);
    EXPECT_EQ(engine::Tween::tweeningCount(counter), 1);
    // The second tap has to wait until the tower accepts touches again, yet land while the first
    // punch still runs, or the tween count would prove nothing.
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 0.3));
    tapPillow(3, 18);
    EXPECT_EQ(limit("moves"), 18);
    EXPECT_EQ(engine::Tween::tweeningCount(counter), 1) << "no second punch over the first";
    runFor(0.5);
    EXPECT_TRUE(huds().hitCoolDown);
    EXPECT_FALSE(engine::Tween::isTweening(counter));
    EXPECT_NEAR(counter.transform().localScale().x, 1.0f, 1e-5f);
}

TEST_F(MovesCounter, ALevelWithoutALimitKeepsWritingTheHiddenCounter) {
    LevelSetUp s;
    s.level = 1;
    s.maxLevel = 1;
    start(s);
    step(1);
    EXPECT_FALSE(shown(huds().timeText));
    EXPECT_EQ(text(huds().timeText), "2147483547");
}

// The sand clock's particle flies to the counter's caption: the world point on the main
// camera's ray through it, 1.5 past the near plane.
TEST_F(MovesCounter, MovesPositionLiesOnTheCameraRayThroughTheCaption) {
    start();
    step(1);
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vec3 caption = huds().movesText->transform().position();
    const engine::Vec3 onScreen = camera.worldToScreenPoint(huds().movesPosition());
    EXPECT_NEAR(onScreen.x, caption.x, 0.05f);
    EXPECT_NEAR(onScreen.y, caption.y, 0.05f);
    EXPECT_NEAR(onScreen.z, camera.nearClipPlane() + 1.5f, 1e-3f);
    // The goal zone the same way.
    const engine::Vec3 zone = huds().winConditionsZone->transform().position();
    const engine::Vec3 zoneOnScreen = camera.worldToScreenPoint(huds().winConditionsPosition());
    EXPECT_NEAR(zoneOnScreen.x, zone.x, 0.05f);
    EXPECT_NEAR(zoneOnScreen.y, zone.y, 0.05f);
}

// The format switches at 3600 seconds: 3599 gives minutes and seconds, 5400 gives 1 hour 30 as
// "01:30". Negative input reads as zero, and hours run past 24, so 90000 gives "25:00".
TEST(CastToClock, MinutesUnderAnHourThenHoursAndMinutes) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{-5, "00:00"},   {0, "00:00"},    {59, "00:59"},    {75, "01:15"},    {3599, "59:59"},
                 {3600, "01:00"}, {5400, "01:30"}, {86399, "23:59"}, {90000, "25:00"}};
    for (const auto& c : cases) EXPECT_EQ(CameraControll::castToClock(c.seconds), c.text) << c.seconds;
}

}  // namespace

/*
 * Runs the camera rig inside a started level and checks what moves it: drags, the automatic turn,
 * timed tweens, screen orientation and the kill box. Tests start the level first, then write rig,
 * tower or controller fields directly and step frames, so each expected angle or height follows
 * from known inputs. The rules decide the mode: Defend and Match give the free camera, which
 * coasts after a drag, while Conquer gives the automatic one with its stamina pool. Gestures reach
 * the rig either through simulated touches or by calling its handlers with a hand-made gesture.
 * Other tests cover what the rig does to lives, sound and hints.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/npc.h"
#include "effects/crown_controll.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/input/touch_input.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "hud/hint.h"
#include "level_fixture.h"
#include "shell/sound_control.h"
#include "store/take_time.h"
#include "tutorial/game_tutorial.h"

namespace game_tests {
namespace {

class CameraRig : public LevelTest {
protected:
    game::GameControll& playing(Rules rules = Rules::Defend) {
        LevelSetUp s;
        s.goal = 500;  // never met here: the level keeps running
        s.rules = rules;
        return startLevel(s);
    }
    // The win camera's height belongs to the crown instance, so it can be read only once a level
    // has built the tower.
    float effectsWinHeight() {
        auto* crown = tower().crownInstance->getComponent<effects::CrownControll>();
        return crown->winCameraPosition->transform().position().y;
    }
    // The pointer-up is only queued at the input source; the frame that follows lets the rig react
    // to it.
    void release(float x, float y) {
        engine::TouchInput::source().pointerUp({x, y});
        step(1);
    }
};

TEST_F(CameraRig, StartSetsTheManualValuesTheLevelSpeedsAndTheModeOfTheRules) {
    struct Case {
        Rules rules;
        bool freeCamera;
    };
    for (const Case& c : {Case{Rules::Defend, true}, Case{Rules::Match, true}}) {
        playing(c.rules);
        EXPECT_FLOAT_EQ(rig().manualRotationSpeed, 3.5f);
        EXPECT_FLOAT_EQ(rig().manualUpDownSpeed, 0.0f);
        EXPECT_FLOAT_EQ(rig().manualSlowmoAmount, 1.3f);
        EXPECT_FLOAT_EQ(rig().rotationSpeed, 6.0f);  // the level parameter, fixed for laid-out levels
        EXPECT_FLOAT_EQ(rig().upSpeed, 3.0f);
        EXPECT_FLOAT_EQ(rig().actualStamina, 50.0f);
        EXPECT_EQ(rig().overrideFreeCamera, c.freeCamera);
        EXPECT_EQ(rig().limitTransform.get(), &rig().gameObject());
        EXPECT_EQ(engine::prefs().getInt("levelEndsFine", 0), 1);
        // Each case needs a new run, because the values under test are set while a level starts.
        freshRun();
    }
}

TEST_F(CameraRig, FreeCameraKeepsTurningAfterTheDragAndSlowsByOneThirteenthPerFrame) {
    playing();
    rig().deltaDirection = 100.0f;  // the last drag movement, kept after the finger lifted
    float yaw = rig().yawDegrees();
    float expectedDelta = 100.0f;
    for (int frame = 0; frame < 5; ++frame) {
        step(1);
        const float turned = rig().yawDegrees() - yaw;
        // The turn uses the movement from before this frame's division: 3.5 x 100 / 60 is about
        // 5.83 degrees first, then 76.92 gives about 4.49. The 60 is the frame rate.
        EXPECT_NEAR(turned, 3.5f * expectedDelta / 60.0f, 1e-3f) << "frame " << frame;
        expectedDelta /= 1.3f;
        EXPECT_NEAR(rig().deltaDirection, expectedDelta, 1e-3f);
        yaw = rig().yawDegrees();
    }
}

TEST_F(CameraRig, VerticalDragsDoNotMoveTheFreeCamera) {
    playing();
    const float height = rig().transform().position().y;
    rig().deltaElevation = 80.0f;
    step(3);
    EXPECT_FLOAT_EQ(rig().transform().position().y, height);
    // The elevation still decays although it moves nothing: three frames divide 80 by 2.197,
    // leaving about 36.4.
    EXPECT_NEAR(rig().deltaElevation, 80.0f / (1.3f * 1.3f * 1.3f), 1e-3f);
}

TEST_F(CameraRig, ADragOnEmptySpaceIsOwnedByTheRigAndTurnsTheView) {
    playing();
    tower().helpRequestIn = 3;  // the hints were close
    const float yaw = rig().yawDegrees();
    dragAcross(5.0f, 5.0f, 4.0f, 20);  // a corner of the screen: no pillow there
    EXPECT_TRUE(rig().cameraDrag);
    EXPECT_TRUE(rig().rigCollider->enabled());
    // Twenty moves of 4 from x = 5 end at 85, so the finger lifts where the drag stopped.
    release(85.0f, 5.0f);
    EXPECT_FALSE(rig().cameraDrag);
    EXPECT_FALSE(rig().rigCollider->enabled());
    EXPECT_GT(std::fabs(rig().yawDegrees() - yaw), 0.5f);
    EXPECT_EQ(tower().helpRequestIn, 9);  // the drag end keeps the idle hints 9 s away
}

TEST_F(CameraRig, ADragStartClearsTheSelectionInDefendOnlyWhileTheTowerTakesInput) {
    playing();
    for (bool gateOpen : {true, false}) {
        // True is the value that lets input through here. With the gate shut the rig still takes
        // the drag and enables its collider, but leaves the selection alone.
        tower().touchCoolDown = gateOpen;
        const int before = tower().selectionResets;
        engine::Gesture g;
        rig().On_DragStart(g);
        EXPECT_EQ(tower().selectionResets - before, gateOpen ? 1 : 0);
        EXPECT_TRUE(rig().rigCollider->enabled());
    }
}

TEST_F(CameraRig, InConquerADragThatTheRigOwnsOnlyCleansTheTutorialHint) {
    playing(Rules::Conquer);
    EXPECT_FALSE(rig().overrideFreeCamera);
    engine::Gesture g;
    rig().On_TouchDown(g);  // nothing under the finger: the rig takes the gesture
    EXPECT_EQ(g.picked(), &rig().gameObject());
    // Counted after the touch and before the drag start, so the check concerns the drag start
    // alone. The touch has to come first, as it makes the rig the picked object.
    const int resets = tower().selectionResets;
    rig().On_DragStart(g);
    EXPECT_EQ(controller().gameTutorial->cleanDragRequests, 1);
    EXPECT_EQ(tower().selectionResets, resets);
}

TEST_F(CameraRig, ATouchOnAPillowIsLeftToTheTower) {
    playing();
    engine::Gesture g;
    g.setPickedObject(&tower().blockAt(2, 5)->gameObject());
    rig().On_TouchDown(g);
    EXPECT_EQ(g.picked(), &tower().blockAt(2, 5)->gameObject());
    EXPECT_FALSE(rig().rigCollider->enabled());
}

TEST_F(CameraRig, TheStaminaBoostEndsAfterAboutFiveSecondsOfDragging) {
    playing(Rules::Conquer);
    rig().rotateCameraAuto = true;
    runFor(2.1);  // the stamina routine starts after the controller's start delay
    // Refilled after the wait, so that the drain is timed from exactly 50 whatever the routine did
    // before.
    rig().actualStamina = 50.0f;
    rig().cameraDrag = true;
    rig().deltaDirection = 1.0f;
    // 10 per second drain from 50: above 1 until just before 4.9 s.
    runFor(4.7);
    EXPECT_GT(rig().actualStamina, 1.0f);
    float yaw = rig().yawDegrees();
    step(1);
    // The remainder folds the difference into -180 to 180 degrees, so a small turn across the
    // 0/360 seam does not read as nearly a full circle.
    const float boosted = std::remainder(rig().yawDegrees() - yaw, 360.0f);
    // The drag adds 6 x 1 and the automatic turn takes 6 away, so the view stands still. Unlike in
    // the free camera, the drag value is still 1 after 4.7 s. Once stamina is at 1 or less, only
    // the automatic -0.1 degrees per frame remains.
    EXPECT_NEAR(boosted, (6.0f * 1.0f - 6.0f) / 60.0f, 1e-3f);  // drag and auto cancel out
    runFor(0.4);
    EXPECT_LE(rig().actualStamina, 1.0f);
    yaw = rig().yawDegrees();
    step(1);
    const float automatic = std::remainder(rig().yawDegrees() - yaw, 360.0f);
    EXPECT_NEAR(automatic, -6.0f / 60.0f, 1e-3f);
    // Once the drag ends the pool refills at 1 per second.
    rig().cameraDrag = false;
    const float low = rig().actualStamina;
    runFor(2.0);
    EXPECT_NEAR(rig().actualStamina - low, 2.0f, 0.15f);
}

TEST_F(CameraRig, TheAutomaticCameraKeepsTheLimitAtTheHighestCharacter) {
    playing(Rules::Conquer);
    rig().rotateCameraAuto = false;
    engine::GameObject& npc = engine::GameObject::create("Voodie");
    npc.addComponent<characters::NPC>();
    npc.transform().setPosition(engine::Vec3(0.0f, 2.0f, 0.0f));
    // The limit is worked out from the tower's own character list, so the new object must be
    // entered there as well as created.
    tower().NpcChars.emplace_back(&npc);
    step(1);
    EXPECT_NEAR(rig().toleranceLimit->transform().position().y, 2.0f, 1e-4f);
    // With the character gone below the limit, the view creeps up at 0.001 x upSpeed.
    npc.transform().setPosition(engine::Vec3(0.0f, 0.0f, 0.0f));
    const float y = rig().transform().position().y;
    runFor(1.0);
    // The creep is scaled by time: 0.003 units over the whole second. The same amount per frame
    // would give 0.18.
    EXPECT_NEAR(rig().transform().position().y - y, 0.001f * 3.0f, 1e-4f);
}

TEST_F(CameraRig, OrientationTable) {
    playing();
    struct Case {
        engine::ScreenOrientation orientation;
        bool tall;
        float fov;
        engine::Vec3 offset;
        float farPlane;  // 0: unchanged
        bool vertical;
    };
    using O = engine::ScreenOrientation;
    const Case cases[] = {
        {O::Portrait, false, 45.0f, {0, 0.17f, -1.3f}, 5.2f, true},
        {O::PortraitUpsideDown, true, 45.0f, {0, 0.05f, -2.1f}, 5.9f, true},
        {O::LandscapeLeft, false, 35.0f, {0, 0, -0.93f}, 0.0f, false},
        {O::LandscapeRight, true, 35.0f, {0, 0.02f, -1.0f}, 0.0f, false},
    };
    engine::Camera& cam = *rig().mainCam;
    // Offsets are measured from this rest position, not from the previous orientation, so the
    // cases can run in sequence on one camera without adding up.
    const engine::Vec3 rest = rig().camPosition + rig().diagonalFix;
    for (const Case& c : cases) {
        controller().extraLargeDevice = c.tall;
        // Reset for every case: landscape must leave this 100 alone, while portrait replaces it
        // with 5.2 or 5.9.
        cam.setFarClipPlane(100.0f);
        rig().MyOrientationChangeCode(c.orientation);
        EXPECT_FLOAT_EQ(cam.fieldOfView(), c.fov) << engine::toString(c.orientation);
        const engine::Vec3 p = cam.transform().localPosition();
        EXPECT_NEAR(p.x, rest.x + c.offset.x, 1e-5f);
        EXPECT_NEAR(p.y, rest.y + c.offset.y, 1e-5f);
        EXPECT_NEAR(p.z, rest.z + c.offset.z, 1e-5f);
        EXPECT_FLOAT_EQ(cam.farClipPlane(), c.farPlane > 0.0f ? c.farPlane : 100.0f);
        // The mascot's layout of that orientation: the frame at its scale, landscape flagged.
        characters::TigerControl& tiger = *huds().tigerControl;
        EXPECT_EQ(tiger.horizontal, !c.vertical) << engine::toString(c.orientation);
        // Only portrait has a separate scale for tall devices, 0.42 against 0.48; landscape uses
        // 0.55 for both.
        const float frameScale = c.vertical ? (c.tall ? 0.42f : 0.48f) : 0.55f;
        EXPECT_NEAR(tiger.tigerMask->transform().localScale().x, frameScale, 1e-5f) << engine::toString(c.orientation);
    }
    // Face up leaves the camera as it was.
    const engine::Vec3 before = cam.transform().localPosition();
    rig().MyOrientationChangeCode(O::FaceUp);
    EXPECT_EQ(cam.transform().localPosition(), before);
    // 35 is left from the last table entry, a landscape one.
    EXPECT_FLOAT_EQ(cam.fieldOfView(), 35.0f);
}

TEST_F(CameraRig, AWindowTallerThanWideIsFittedAsPortrait) {
    playing();
    engine::Screen::setSize(720, 1280);
    // No frame is stepped after the size change, so the rig has to refit the camera during the
    // call itself.
    EXPECT_FLOAT_EQ(rig().mainCam->fieldOfView(), 45.0f);
    engine::Screen::setSize(1280, 720);
    EXPECT_FLOAT_EQ(rig().mainCam->fieldOfView(), 35.0f);
}

TEST_F(CameraRig, AutoRotateTurnsThroughTheWholeAngleAndIgnoresUnknownCurves) {
    playing();
    controller().stop = true;  // the view stands still: only the timed turn moves it
    // These two curve numbers must start no tween at all, while 4, used below, does.
    for (int curve : {0, 5}) {
        rig().autoRotateTower(360.0f, 1.0f, curve);
        EXPECT_FALSE(engine::Tween::isTweening(rig().transform())) << "curve " << curve;
    }
    const float start = rig().yawDegrees();
    rig().autoRotateTower(360.0f, 1.0f, 4);
    runFor(0.5);
    // After a full turn the yaw equals its start, just as if nothing had moved. This check at half
    // time, about 180 degrees away, tells the two apart.
    EXPECT_NEAR(std::remainder(rig().yawDegrees() - start - 180.0f, 360.0f), 0.0f, 3.0f);  // halfway round
    runFor(0.6);
    EXPECT_NEAR(std::remainder(rig().yawDegrees() - start, 360.0f), 0.0f, 0.5f);
}

TEST_F(CameraRig, TheShakeLastsByItsStrengthAndReturnsToItsStart) {
    playing();
    struct Case {
        float strength;
        double seconds;
    };
    engine::Transform& cam = rig().mainCam->transform();
    // The length grows with the strength: 0.01 shakes for 1.6 s and 0.03 for 1.8 s. Each is
    // checked 0.05 s before and 0.05 s after its end, so 1.55 s is still moving and 1.65 s is not.
    for (const Case& c : {Case{0.01f, 1.6}, Case{0.03f, 1.8}}) {
        // Read again for each shake, which must come back to the place where it began.
        const engine::Vec3 start = cam.localPosition();
        rig().shakeCameraPosition(c.strength);
        runFor(0.3);
        EXPECT_TRUE(engine::Tween::isTweening(cam));
        EXPECT_FLOAT_EQ(cam.localPosition().y, start.y);  // no vertical shake
        runFor(c.seconds - 0.3 - 0.05);
        EXPECT_TRUE(engine::Tween::isTweening(cam)) << c.strength;
        runFor(0.1);
        EXPECT_FALSE(engine::Tween::isTweening(cam)) << c.strength;
        EXPECT_NEAR(cam.localPosition().x, start.x, 1e-5f);
        EXPECT_NEAR(cam.localPosition().z, start.z, 1e-5f);
    }
}

TEST_F(CameraRig, FocusLostAndRegainedDuringALevelLeavesTheLives) {
    playing();
    struct Case {
        int lives;
        int unlimited;
        int whileAway;
    };
    // Losing focus takes a life and regaining it gives the life back, so 3 reads 2 while away and
    // 3 again. Zero lives do not go negative, and with unlimited lives nothing is taken.
    for (const Case& c : {Case{3, 0, 2}, Case{0, 0, 0}, Case{2, 1, 2}, Case{5, 0, 4}}) {
        engine::prefs().setInt("Lifes", c.lives);
        engine::prefs().setInt("Unlimited", c.unlimited);
        engine().setApplicationFocus(false);
        EXPECT_EQ(lifes(), c.whileAway) << c.lives;
        engine().setApplicationFocus(true);
        EXPECT_EQ(lifes(), c.lives) << c.lives;
    }
}

TEST_F(CameraRig, FocusChangesAfterTheEndOfTheLevelBeganTakeNothing) {
    game::GameControll& gc = playing();
    // Marks the ending as begun, after which the focus handling must neither take a life nor
    // return one. Giving one back without having taken it would show here as 4.
    tower().endSecuence = true;
    engine::prefs().setInt("Lifes", 3);
    gc.lifesDirector->startTime();  // the countdown a lost life starts
    engine().setApplicationFocus(false);
    engine().setApplicationFocus(true);
    EXPECT_EQ(lifes(), 3);
}

TEST_F(CameraRig, KillBoxRowFollowsTheKillBoxAndWaitsForARowHeight) {
    playing();
    struct Case {
        float height;
        int row;
    };
    tower().colHeight = 0.25f;  // rows of a height that halves exactly
    const float h = tower().colHeight;
    // Ties go to the even row: 2.5 rows becomes 2 and 3.5 becomes 4, while 4.2 simply rounds down
    // to 4. The row height of 0.25 is exact in binary, so the halves are true ties.
    for (const Case& c : {Case{0.0f, 0}, Case{2.5f * h, 2}, Case{3.5f * h, 4}, Case{4.2f * h, 4}}) {
        rig().killBox->transform().setPosition(engine::Vec3(0.0f, c.height, 0.0f));
        step(1);
        EXPECT_EQ(rig().killBoxRow, c.row) << c.height;
    }
    // A zero row height cannot be divided by, so the rig must keep the last row, although the kill
    // box has moved.
    tower().colHeight = 0.0f;
    rig().killBox->transform().setPosition(engine::Vec3(0.0f, 9.0f, 0.0f));
    step(1);
    EXPECT_EQ(rig().killBoxRow, 4);  // unchanged while the row height is not known
}

TEST_F(CameraRig, HintTargetIsTheFirstReadySlotElseThePanel) {
    playing();
    auto& slots = huds().mainContionManager->m_hintsArray;
    for (auto& s : slots) s->readyForParticle = false;
    EXPECT_EQ(rig().getHintTarget(), &huds().mainContionManager->gameObject());
    slots[2]->readyForParticle = true;
    // Two slots are ready at once, so the result shows that the lower index wins.
    slots[3]->readyForParticle = true;
    EXPECT_EQ(rig().getHintTarget(), &slots[2]->gameObject());
}

TEST_F(CameraRig, TheCameraStepWaitsForTheTutorialToStart) {
    playing();
    huds().gameTutorial->tutorialIndex = 0;
    // A pending drag movement would turn the free camera at once, so an unchanged yaw shows that
    // index 0 holds the whole step back.
    rig().deltaDirection = 50.0f;
    const float yaw = rig().yawDegrees();
    step(2);
    EXPECT_FLOAT_EQ(rig().yawDegrees(), yaw);
    huds().gameTutorial->tutorialIndex = 1;
    step(1);
    EXPECT_NE(rig().yawDegrees(), yaw);
}

TEST_F(CameraRig, TurningClicksTheGearOncePerSector) {
    playing();
    shell::SoundControl& sound = *controller().soundControll;
    const int clicks = sound.gearClicks;
    rig().deltaDirection = 300.0f;  // 17.5 degrees in the first frame, then slowing
    runFor(1.0);
    // Dividing by 1.3 each frame makes the turn a geometric series: 17.5 x 4.33 is about 75.8
    // degrees, or 4 whole sectors of 18. The upper bound leaves room because the start may lie
    // anywhere within a sector.
    const float turned = 3.5f * 300.0f / 60.0f * (1.0f / (1.0f - 1.0f / 1.3f));
    const int sectors = static_cast<int>(turned / 18.0f);
    EXPECT_GE(sound.gearClicks - clicks, sectors);
    EXPECT_LE(sound.gearClicks - clicks, sectors + 2);
}


TEST_F(CameraRig, TimedResetsMoveTheRigInOneAndAHalfSecondsAfterTheirWait) {
    playing();
    const engine::Vec3 home = rig().originalPosition;
    struct Case {
        const char* name;
        // A pointer to a member function lets one loop run all three resets, which share the same
        // signature.
        void (game::CameraControll::*reset)(float);
        float height;  // where the rig ends
        bool whileStopped;
    };
    engine::GameObject& npc = engine::GameObject::create("Voodie");
    npc.addComponent<characters::NPC>();
    npc.transform().setPosition(engine::Vec3(0.0f, 1.8f, 0.0f));
    tower().NpcChars.emplace_back(&npc);
    const float winView = effectsWinHeight();
    const Case cases[] = {
        {"resetCamera", &game::CameraControll::resetCamera, home.y, false},
        {"resetCameraToHigestChar", &game::CameraControll::resetCameraToHigestChar, 1.8f, false},
        {"resetCameraToWinPosition", &game::CameraControll::resetCameraToWinPosition, winView, true},
    };
    for (const Case& c : cases) {
        controller().stop = true;  // the view stands still; only the win reset starts now
        rig().transform().setPosition(engine::Vec3(home.x, 5.0f, home.z));
        (rig().*c.reset)(0.5f);
        // The 0.5 s wait and the 1.5 s move end at 2.0 s, so 2.2 s covers both. The two resets
        // that are refused while stopped must leave the rig at 5.
        runFor(2.2);
        EXPECT_NEAR(rig().transform().position().y, c.whileStopped ? c.height : 5.0f, 1e-3f) << c.name;
        controller().stop = false;
        rig().transform().setPosition(engine::Vec3(home.x, 5.0f, home.z));
        // With the stop lifted, the freeze is held through wait and move, and the height must stay
        // exactly 5 until the wait is over.
        rig().freezeCamera = true;
        (rig().*c.reset)(0.5f);
        runFor(0.45);
        EXPECT_FLOAT_EQ(rig().transform().position().y, 5.0f) << c.name;  // still waiting
        runFor(1.7);
        EXPECT_NEAR(rig().transform().position().y, c.height, 1e-3f) << c.name;
        rig().freezeCamera = false;
    }
}

TEST_F(CameraRig, TheSoundToggleMutesTheListener) {
    playing();
    rig().onSound(false);
    EXPECT_TRUE(engine::AudioListener::paused());
    // The listener's pause and the controller's flag have to change together, in opposite senses.
    EXPECT_FALSE(controller().gameSound);
    rig().onSound(true);
    EXPECT_FALSE(engine::AudioListener::paused());
    EXPECT_TRUE(controller().gameSound);
}

}  // namespace
}  // namespace game_tests

// The figures goal objects hold: a prisoner's animal and an eight ball's figures, on the
// engine clock. Held, they shake and call; they squash with their pillow's falls; freed,
// they escape or fly off with a puff, outliving the object that held them.
#include <gtest/gtest.h>

#include "game/mascot_watch.h"
#include "characters/jump_and_puff.h"
#include "characters/tiger_control.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "hud/game_huds.h"
#include "obstacle_fixture.h"

namespace {

using board::Block;
using characters::JumpAndPuff;
using obstacle_tests::ObstacleTest;
using obstacle_tests::WC;
using State = JumpAndPuff::State;

class FreedAnimalsTest : public ObstacleTest {
protected:
    // A prisoner holding the animal of pin `index` only.
    WC& prisonerWith(int index, int r = 4, int c = 22) {
        WC& w = place(r, c, "Prisoner_v2");
        w.forcePin(index);
        step(1);  // the figure starts
        return w;
    }
    JumpAndPuff& animal(const WC& w, int index) { return *w.pins[static_cast<std::size_t>(index)]->getComponent<JumpAndPuff>(); }
    // Runs until the clip count of `clip` grows, at most `seconds`; the time it grew.
    double untilClip(const std::string& clip, double seconds) {
        // The count is taken first, so earlier plays of the clip do not end the wait. Running out
        // of time is not reported here: the time returned is then that of the limit, and the
        // caller's own checks must catch it.
        const int before = clipCount(clip);
        runUntil([&] { return clipCount(clip) > before; }, seconds);
        return engine::Time::time();
    }
};

// The expected course is a first wait of 10 to 16 s, then shakes 10 s apart that alternate between
// X and Y. The call goes with X, so two calls lie 20 s apart.
TEST_F(FreedAnimalsTest, FoxCallsOnItsFirstAndThirdShakesNotTheSecond) {
    startObstacles();
    WC& w = prisonerWith(2);
    JumpAndPuff& fox = animal(w, 2);
    EXPECT_EQ(fox.gameObject().name(), "Fox");
    EXPECT_EQ(fox.state(), State::FirstWait);
    const double held = engine::Time::time();
    const double first = untilClip("idleFox", 16.5);
    EXPECT_EQ(clipCount("idleFox"), 1);
    EXPECT_GE(first - held, 10.0 - 0.05);
    EXPECT_LE(first - held, 16.0 + 0.05);
    EXPECT_EQ(fox.state(), State::ShakeX);
    EXPECT_TRUE(engine::Tween::isTweening(fox.transform())) << "the shake";
    // Goes 0.1 s past the second shake. About 9.9 s then remain to the third, within the 10.5 s
    // allowed below.
    runFor(10.1);
    EXPECT_EQ(fox.state(), State::ShakeY);
    EXPECT_TRUE(engine::Tween::isTweening(fox.transform()));
    EXPECT_EQ(clipCount("idleFox"), 1) << "the second shake is silent";
    const double third = untilClip("idleFox", 10.5);
    EXPECT_EQ(clipCount("idleFox"), 2);
    EXPECT_NEAR(third - first, 20.0, 0.05);
    for (const char* other : {"idleBee", "idleBear", "idleRabit", "idleBird"}) EXPECT_EQ(clipCount(other), 0) << other;
}

TEST_F(FreedAnimalsTest, AFallSnapsTheFigureBackAndStartsTheFallCurve) {
    startObstacles();
    WC& w = prisonerWith(0);
    JumpAndPuff& bee = animal(w, 0);
    // Taken before the shake begins, as the place the fall must snap the figure back to.
    const engine::Vec3 rest = bee.transform().localPosition();
    // The call comes with the shake, so waiting for it finds the moment the shake starts.
    untilClip("idleBee", 16.5);
    runFor(0.2);  // mid-shake
    const engine::Vec3 shaken = bee.transform().localEulerAngles();
    EXPECT_GT(glm::length(shaken - engine::Vec3(90.0f, 0.0f, 0.0f)), 0.5f) << "turned by the shake";

    w.prisonerStartFall();
    EXPECT_EQ(bee.state(), State::Falling);
    EXPECT_FALSE(engine::Tween::isTweening(bee.transform())) << "the shake stopped where it was";
    EXPECT_LT(glm::length(bee.transform().localPosition() - rest), 1e-4f);
    const engine::Vec3 upright = bee.transform().localEulerAngles();
    EXPECT_NEAR(upright.x, 90.0f, 0.01f);
    auto scaleAt = [&bee](float t) {
        // The curves are offsets added to the original size: x and y each have their own curve and
        // multiplier, and z keeps its size.
        return engine::Vec3(bee.originalScale + bee.fallScaleXCurve.evaluate(t) * bee.fallScaleMultiplier.x,
                            bee.originalScale + bee.fallScaleYCurve.evaluate(t) * bee.fallScaleMultiplier.y,
                            bee.originalScale);
    };
    runFor(0.5);  // a quarter of the 2 s fall
    // 31 frames of 1/60 s make about 0.517 s, which in a fall of 2 s puts t near 0.258.
    const float t = static_cast<float>(31.0 / 60.0 / bee.fallDuration);  // the start frame and 30 more
    EXPECT_LT(glm::length(bee.transform().localScale() - scaleAt(t)), 0.01f);
    // Backs up the check before it, which a curve flat at this point would pass without any
    // squash.
    EXPECT_GT(glm::length(bee.transform().localScale() - engine::Vec3(bee.originalScale)), 0.02f) << "squashed";

    // A second start restarts the curve from its beginning.
    runFor(0.7);
    w.prisonerStartFall();
    runFor(0.5);
    // The same t holds only if the second start set the clock back. Running on, the curve would be
    // at 0.5 + 0.7 + 0.5 = 1.7 s, or about 0.85.
    EXPECT_LT(glm::length(bee.transform().localScale() - scaleAt(t)), 0.01f);
    EXPECT_EQ(bee.state(), State::Falling);
    runFor(3.0);
    EXPECT_EQ(bee.state(), State::Falling) << "a fall lasts until the pillow lands";
}

TEST_F(FreedAnimalsTest, LandingLastsTwoSecondsAndEndsInAShakeWithACall) {
    startObstacles();
    WC& w = prisonerWith(3);
    JumpAndPuff& rabbit = animal(w, 3);
    w.prisonerStartFall();
    runFor(0.4);
    w.prisonerGoDown();
    EXPECT_EQ(rabbit.state(), State::Landing);
    const double landed = engine::Time::time();
    const double call = untilClip("idleRabit", 3.0);
    EXPECT_NEAR(call - landed, rabbit.endFallDuration, 2.0 / 60.0);
    // After a landing the figure goes straight to the shake, without the long first wait of a
    // newly held one.
    EXPECT_EQ(rabbit.state(), State::ShakeX);
    // The argument is a single float, for which glm::length gives the absolute value.
    EXPECT_LT(glm::length(rabbit.transform().localScale().y - rabbit.originalScale), 0.01f) << "back to its size";
}

TEST_F(FreedAnimalsTest, EightBallFigureFliesAboveItsPillowAndVanishesWithAPuff) {
    startObstacles();
    WC& ball = place(4, 22, "Pool8");
    ball.forcePin(1);
    step(1);
    Block* pillow = at(4, 22);
    const engine::Vec3 target = pillow->jumpPoint->transform().position() + engine::Vec3(0.0f, 0.5f, 0.0f);
    // A handle, because the figure is destroyed during the test: get() then turns null, where a
    // plain pointer would dangle.
    const engine::Handle<engine::GameObject> figure(ball.pins[1].get());
    const int popsBefore = pops();
    // Emptied so that the effects counted below are those of the release alone; the pops are
    // compared with a count taken before for the same reason.
    effects().spawnedEffects.clear();
    pillow->releasePool8(4);
    EXPECT_EQ(clipCount("poolBall"), 1);
    EXPECT_EQ(effectCount("particleOpenBall"), 1);
    EXPECT_EQ(figure->transform().parent(), nullptr) << "taken off the ball";
    const double released = engine::Time::time();
    engine::Vec3 lastPosition{0.0f};
    float lastScale = 0.0f;
    double gone = 0.0;
    for (int frame = 0; frame < 120; ++frame) {
        // Position and scale are read before the step, since the step that destroys the figure
        // leaves nothing to read. They belong to the last frame before the end, hence the small
        // tolerances. If the figure outlasts the 120 frames, gone stays 0 and the timing check
        // fails.
        lastPosition = figure->transform().position();
        lastScale = figure->transform().localScale().x;
        step(1);
        if (figure.get() == nullptr) {
            gone = engine::Time::time() - released;
            break;
        }
    }
    EXPECT_NEAR(gone, 0.75, 2.0 / 60.0);
    EXPECT_LT(glm::length(lastPosition - target), 0.01f);
    EXPECT_NEAR(lastScale, 0.15f, 0.01f);
    EXPECT_EQ(pops() - popsBefore, 1) << "one sound";
    EXPECT_EQ(effectCount("particleOnDestroyBlock"), 1) << "one puff";
}

// Freed, the animal leaves its cage behind: the cage goes a second later, the animal runs
// its escape and goes 2.5 s after it began, and nothing reaches back to the cage.
TEST_F(FreedAnimalsTest, AFreedPrisonerOutlivesItsObstacle) {
    startObstacles();
    db().setWinCondition("prisoners", 3);
    WC& w = prisonerWith(4, 0, 22);
    const engine::Handle<engine::GameObject> cage(&w.gameObject());
    // This reference is good only while the figure lives, so it is last used at 1.2 s, before the
    // figure goes at 2.5 s.
    JumpAndPuff& bird = animal(w, 4);
    const engine::Handle<engine::GameObject> figure(&bird.gameObject());
    Block* pillow = at(0, 22);
    pillow->releasePrisoner(0);
    EXPECT_EQ(db().winConditions.at("prisoners"), 2);
    EXPECT_EQ(db().achievementRequests.plushies, 1);
    EXPECT_EQ(clipCount("prisoner4"), 1);
    EXPECT_EQ(pillow->winConditionInstance.get(), nullptr);
    ASSERT_NE(figure->transform().parent(), nullptr);
    // As a child of the cage the figure would be destroyed along with it.
    EXPECT_NE(&figure->transform().parent()->gameObject(), cage.get()) << "held by a parent of its own";
    // No frame is stepped after the release, so the trigger may still be waiting or already have
    // been taken up by the animator; both count as escaping.
    EXPECT_TRUE(bird.animator->isTriggerSet("Escape") || bird.animator->currentState() == "Escape");
    // 1.2 s lies between the end of the cage at 1 s and the cheer at 1.5 s, so one stop can check
    // both.
    runFor(1.2);
    EXPECT_EQ(game_tests::mascot::linesPlayed(4), 0) << "the rescue cheer waits 1.5 s";
    EXPECT_EQ(cage.get(), nullptr);
    EXPECT_NE(figure.get(), nullptr);
    EXPECT_EQ(bird.winCondition.get(), nullptr);
    // Brings the total to 2.6 s, just past the figure's end.
    runFor(1.4);
    EXPECT_EQ(figure.get(), nullptr) << "2.5 s after its escape began";
    EXPECT_EQ(game_tests::mascot::plays(huds()), "Festejo (combo)") << "the mascot cheers the rescue";
    EXPECT_EQ(game_tests::mascot::linesPlayed(4), 1);
    EXPECT_EQ(game_tests::mascot::bubble(huds()), game_tests::mascot::bubblePicture(4));
}

TEST_F(FreedAnimalsTest, FallEventsSkipFiguresThatAreGone) {
    startObstacles();
    WC& w = place(4, 22, "Pool8");
    step(1);
    // One listener for each of the ball's three figures, on both events.
    EXPECT_EQ(w.OnStartFalling.size(), 3u);
    EXPECT_EQ(w.OnEndFalling.size(), 3u);
    engine::GameObject::destroy(w.pins[0].get());
    step(1);
    // A frame after its figure was destroyed, the listener is off the list, so the two calls below
    // reach the remaining figures only.
    EXPECT_EQ(w.OnStartFalling.size(), 2u);
    w.prisonerStartFall();
    w.prisonerGoDown();
    EXPECT_EQ(w.pins[1]->getComponent<JumpAndPuff>()->state(), State::Landing);
}

}  // namespace

/*
 * Drives a small state machine through the engine's frame steps and checks which state it is in
 * after each. Parameters and triggers set between steps are read on the next one, while play()
 * takes effect at once. The frame counts matter, because states, events and exits are timed at 60
 * frames a second.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::Animator;
using engine::GameObject;
using Kind = Animator::Condition::Kind;

class AnimatorTest : public testing_support::EngineTest {
protected:
    // The animator belongs to its game object, so the fixture holds only a reference. Idle loops
    // over 2 s; Blink and Escape run once.
    AnimatorTest() : animator_(GameObject::create("figure").addComponent<Animator>()) {
        animator_.addState("Idle", 2.0f, true);
        animator_.addState("Blink", 0.25f, false);
        animator_.addState("Escape", 1.0f, false);
        animator_.addTransition({"Idle", "Blink", {{Kind::Trigger, "Blink"}}, false});
        // With no condition and the last field true, this is taken when Blink's 0.25 s have run
        // out.
        animator_.addTransition({"Blink", "Idle", {}, true});
        // An empty source name lets this transition leave from whichever state is current.
        animator_.addTransition({"", "Escape", {{Kind::Trigger, "Escape"}}, false});
    }
    Animator& animator_;
};

TEST_F(AnimatorTest, ParametersReadTheirDefaultsUntilSet) {
    EXPECT_FALSE(animator_.getBool("climb"));
    EXPECT_EQ(animator_.getInteger("combo"), 0);
    EXPECT_FLOAT_EQ(animator_.getFloat("speed"), 0.0f);
    animator_.setBool("climb", true);
    animator_.setInteger("combo", 3);
    EXPECT_TRUE(animator_.getBool("climb"));
    EXPECT_EQ(animator_.getInteger("combo"), 3);
}

TEST_F(AnimatorTest, StartsInItsFirstStateAndATriggerIsUsedByOneTransition) {
    // The first step puts the animator into Idle, the first state added.
    step(1);
    EXPECT_EQ(animator_.currentState(), "Idle");
    animator_.setTrigger("Blink");
    EXPECT_TRUE(animator_.isTriggerSet("Blink"));
    step(1);
    EXPECT_EQ(animator_.currentState(), "Blink");
    EXPECT_FALSE(animator_.isTriggerSet("Blink"));
    step(14);  // 0.233 s into a 0.25 s blink
    EXPECT_EQ(animator_.currentState(), "Blink");
    // The fifteenth frame makes 15 / 60 = 0.25 s, the full length of Blink, so the way back to
    // Idle opens.
    step(1);
    EXPECT_EQ(animator_.currentState(), "Idle");
}

TEST_F(AnimatorTest, TriggerWithoutATransitionStaysSetUntilReset) {
    step(1);
    // No transition asks for this trigger, so ten frames pass without anything using it up.
    animator_.setTrigger("SendIn");
    step(10);
    EXPECT_TRUE(animator_.isTriggerSet("SendIn"));
    animator_.resetTrigger("SendIn");
    EXPECT_FALSE(animator_.isTriggerSet("SendIn"));
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesFromWhereverTheFigureIs) {
    step(1);
    animator_.setTrigger("Blink");
    step(1);
    animator_.setTrigger("Escape");
    step(1);
    EXPECT_EQ(animator_.currentState(), "Escape");
    // The history lists states in the order they were entered, including the one the figure
    // started in.
    EXPECT_EQ(animator_.history(), (std::vector<std::string>{"Idle", "Blink", "Escape"}));
}

TEST_F(AnimatorTest, EventsFireEachTimeTheStateTimePassesThem) {
    int atStart = 0;
    int midway = 0;
    animator_.addEvent("Idle", 0.0f, [&] { ++atStart; });
    animator_.addEvent("Idle", 1.0f, [&] { ++midway; });
    step(59);  // 0.983 s
    EXPECT_EQ(atStart, 1);
    EXPECT_EQ(midway, 0);
    step(1);
    EXPECT_EQ(midway, 1);
    step(150);  // 3.5 s: the second pass began at 2 s
    // At 3.5 s the loop has passed 1 s and 3 s for the midway event, and 0 s and 2 s for the start
    // event, with the third pass not begun until 4 s.
    EXPECT_EQ(midway, 2);
    EXPECT_EQ(atStart, 2);
}

TEST_F(AnimatorTest, PlayJumpsToANamedStateAndRefusesAnUnknownOne) {
    step(1);
    animator_.play("Escape");
    EXPECT_EQ(animator_.currentState(), "Escape");
    // An unknown name is logged and the current state stays as it was.
    animator_.play("Mosca_fly");
    EXPECT_EQ(animator_.currentState(), "Escape");
    EXPECT_TRUE(log_.contains("has no state \"Mosca_fly\""));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsState) {
    step(1);
    animator_.setEnabled(false);
    // The trigger is kept while the animator is disabled and is acted on once it is enabled again.
    animator_.setTrigger("Escape");
    step(5);
    EXPECT_EQ(animator_.currentState(), "Idle");
    animator_.setEnabled(true);
    step(2);
    EXPECT_EQ(animator_.currentState(), "Escape");
}

TEST_F(AnimatorTest, SpeedScalesTheStateTime) {
    step(1);
    animator_.speed = 2.0f;
    step(30);
    // One frame at normal speed adds 1/60 s and thirty at double speed add 1 s; divided by Idle's
    // 2 s length that is about 0.508.
    EXPECT_NEAR(animator_.normalizedTime(), (1.0f / 60.0f + 1.0f) / 2.0f, 1e-4f);
}

}  // namespace

namespace {

// Copies of one look run one controller; each keeps its own state and parameters, and
// a copy given a state of its own afterwards leaves the others' controller as it was.
TEST_F(AnimatorTest, AnimatorsSharingAControllerPlayApartAndAChangeToOneStaysWithIt) {
    auto shared = std::make_shared<Animator::Controller>();
    shared->addState("Idle", 1.0f, true);
    shared->addState("Blink", 0.25f, false);
    shared->addTransition({"Idle", "Blink", {{Kind::Trigger, "Blink"}}, false});
    shared->addTransition({"Blink", "Idle", {}, true});
    Animator& a = GameObject::create("a").addComponent<Animator>();
    Animator& b = GameObject::create("b").addComponent<Animator>();
    a.setController(shared);
    b.setController(shared);
    step(1);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_EQ(b.currentState(), "Idle");
    a.setTrigger("Blink");
    step(1);
    EXPECT_EQ(a.currentState(), "Blink");
    EXPECT_EQ(b.currentState(), "Idle") << "a trigger is the animator's own";

    // Adding to b has to give it a controller of its own first, since a and the test still hold
    // the shared one.
    b.addState("Escape", 1.0f, false);
    b.addTransition({"", "Escape", {{Kind::Trigger, "Escape"}}, false});
    EXPECT_TRUE(b.hasState("Escape"));
    EXPECT_FALSE(a.hasState("Escape"));
    EXPECT_EQ(shared->states.count("Escape"), 0u) << "the shared controller is left as it was";
    EXPECT_EQ(shared->transitions.size(), 2u);
    // The controller a still uses has no transition for this trigger, so only b can move.
    a.setTrigger("Escape");
    b.setTrigger("Escape");
    step(1);
    EXPECT_EQ(b.currentState(), "Escape");
    EXPECT_NE(a.currentState(), "Escape");
}

}  // namespace

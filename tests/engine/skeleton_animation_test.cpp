/*
 * Plays named animations on a skeleton component and checks the timing of its queue, its events,
 * skins and slots. The fixture builds one figure from fixed data and adds a listener that writes
 * each event as a short string. Tests set or queue animations on a track, step frames at 60 per
 * second, then compare the current name and the event list. Expected times follow from the
 * durations in that data.
 */
#include "engine/anim/skeleton_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::AnimationState;
using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonData;

// The durations matter to the tests below: at 60 frames per second "Tuto_in" lasts 30 frames and
// "Tuto_up" 60.
std::shared_ptr<const SkeletonData> mascotData() {
    auto data = std::make_shared<SkeletonData>();
    data->animations = {{"Tuto_in", 0.5f},  {"Tuto_up", 1.0f},  {"idle_6.0", 0.6f},
                        {"idle_6.1", 1.5f}, {"idle_6.2", 1.0f}, {"Festejo (combo)", 1.2f}};
    data->skins = {"world0", "world1"};
    // "Prop" has a colour other than white and no attachment, so a reset to the setup pose can be
    // told apart from a reset to plain defaults.
    data->slots = {{"Ojos", engine::Color::white(), "eyes"}, {"Prop", engine::Color{1, 0, 0, 1}, ""}};
    return data;
}

std::string describe(const AnimationState::Event& e) {
    const char* type = e.type == AnimationState::EventType::Start      ? "start"
                       : e.type == AnimationState::EventType::Complete ? "complete"
                                                                       : "end";
    return std::string(type) + " " + e.animation;
}

class SkeletonAnimationTest : public testing_support::EngineTest {
protected:
    SkeletonAnimationTest()
        : object_(GameObject::create("tiger")), skeleton_(object_.addComponent<SkeletonAnimation>(mascotData())) {
        // Added before any animation is set, so the list also catches the first start event.
        skeleton_.addListener([this](const AnimationState::Event& e) { events_.push_back(describe(e)); });
    }
    std::string current() const { return skeleton_.state().currentName(0); }

    // Declared before skeleton_ because members are initialised in declaration order, and
    // skeleton_ is created from this object.
    GameObject& object_;
    SkeletonAnimation& skeleton_;
    std::vector<std::string> events_;
};

TEST_F(SkeletonAnimationTest, QueuedAnimationStartsItsDelayAfterThePreviousStart) {
    ASSERT_TRUE(skeleton_.state().setAnimation(0, "Tuto_in", false));
    // The delay of 0.66 s counts from the start of "Tuto_in" and not from its end at 0.5 s. It
    // equals 39.6 frames, so the switch is seen at frame 40.
    ASSERT_TRUE(skeleton_.state().addAnimation(0, "Tuto_up", true, 0.66f));
    EXPECT_EQ(current(), "Tuto_in");

    step(30);  // 0.5 s: the intro has played once and holds its last frame
    EXPECT_EQ(current(), "Tuto_in");
    EXPECT_EQ(events_, (std::vector<std::string>{"start Tuto_in", "complete Tuto_in"}));
    step(9);  // 0.65 s: before the queued start
    EXPECT_EQ(current(), "Tuto_in");
    step(1);  // 0.667 s: just past it
    EXPECT_EQ(current(), "Tuto_up");
    EXPECT_TRUE(skeleton_.state().isLooping(0));
    EXPECT_EQ(events_, (std::vector<std::string>{"start Tuto_in", "complete Tuto_in", "end Tuto_in", "start Tuto_up"}));
    // One loop lasts 60 frames. A looping animation reports "complete" at the end of a round and
    // goes on playing.
    step(60);  // a loop comes round
    EXPECT_EQ(current(), "Tuto_up");
    EXPECT_EQ(events_.back(), "complete Tuto_up");
}

TEST_F(SkeletonAnimationTest, ChainedQueueDelaysAddUpFromEachStart) {
    auto& state = skeleton_.state();
    // The delays chain from start to start: 0.66 s, then 2.66 s, then 4.66 s.
    state.setAnimation(0, "idle_6.0", false);
    state.addAnimation(0, "idle_6.1", false, 0.66f);
    state.addAnimation(0, "idle_6.2", false, 2.0f);
    state.addAnimation(0, "idle_6.1", true, 2.0f);
    EXPECT_EQ(state.queuedCount(0), 3);
    EXPECT_EQ(state.queuedNames(0), (std::vector<std::string>{"idle_6.1", "idle_6.2", "idle_6.1"}));
    struct Moment {
        double seconds;
        const char* expected;
    };
    // Pairs of moments enclose the three switches. At 2.6 s "idle_6.1" has been over since 0.66 +
    // 1.5 = 2.16 s, but stays current until the next entry is due at 2.66 s.
    const Moment moments[] = {{0.5, "idle_6.0"}, {0.7, "idle_6.1"}, {2.6, "idle_6.1"},
                              {2.7, "idle_6.2"}, {4.6, "idle_6.2"}, {4.7, "idle_6.1"}};
    double now = 0.0;
    for (const Moment& m : moments) {
        // The moments are absolute, so only the difference from the previous one is played.
        runFor(m.seconds - now);
        now = m.seconds;
        EXPECT_EQ(current(), m.expected) << "at " << m.seconds << " s";
    }
    EXPECT_TRUE(state.isLooping(0));
    EXPECT_EQ(state.queuedCount(0), 0);
}

TEST_F(SkeletonAnimationTest, QueueWithoutDelayFollowsTheEndOfThePreviousEntry) {
    skeleton_.state().setAnimation(0, "Tuto_in", false);
    // A delay of zero means "when the previous entry ends", here after 0.5 s or 30 frames, and not
    // "immediately".
    skeleton_.state().addAnimation(0, "Tuto_up", false, 0.0f);
    step(29);
    EXPECT_EQ(current(), "Tuto_in");
    step(1);
    EXPECT_EQ(current(), "Tuto_up");
}

TEST_F(SkeletonAnimationTest, QueueOnAnEmptyTrackWaitsForItsDelay) {
    // With nothing playing on the track, the delay counts from the call: 0.5 s is 30 frames. No
    // event is sent until then.
    skeleton_.state().addAnimation(1, "Tuto_up", true, 0.5f);
    step(29);
    EXPECT_EQ(skeleton_.state().currentName(1), "");
    EXPECT_TRUE(events_.empty());
    step(1);
    EXPECT_EQ(skeleton_.state().currentName(1), "Tuto_up");
    EXPECT_EQ(events_, (std::vector<std::string>{"start Tuto_up"}));
}

TEST_F(SkeletonAnimationTest, SettingReplacesWhatPlaysAndItsQueue) {
    skeleton_.state().setAnimation(0, "Tuto_in", false);
    // Due after 6 frames, so the 30 frames played below would bring it up if replacing the
    // animation had left the queue intact.
    skeleton_.state().addAnimation(0, "Tuto_up", true, 0.1f);
    step(1);
    skeleton_.state().setAnimation(0, "Festejo (combo)", false);
    EXPECT_EQ(skeleton_.state().queuedCount(0), 0);
    step(30);
    EXPECT_EQ(current(), "Festejo (combo)");
    // There is no "complete" entry: "Tuto_in" was cut off after one frame, and the new animation
    // needs 72 frames of which 30 have passed.
    EXPECT_EQ(events_, (std::vector<std::string>{"start Tuto_in", "end Tuto_in", "start Festejo (combo)"}));
}

TEST_F(SkeletonAnimationTest, UnknownAnimationIsRefusedAndTheFigureKeepsPlaying) {
    skeleton_.state().setAnimation(0, "Tuto_in", true);
    EXPECT_FALSE(skeleton_.state().setAnimation(0, "Bailar", false));
    EXPECT_FALSE(skeleton_.state().addAnimation(0, "Bailar", false, 1.0f));
    // The name is valid this time; it is the track number that is refused.
    EXPECT_FALSE(skeleton_.state().setAnimation(99, "Tuto_in", false));
    EXPECT_EQ(current(), "Tuto_in");
    EXPECT_TRUE(log_.contains("skeleton has no animation \"Bailar\""));
}

TEST_F(SkeletonAnimationTest, FigureMadeWithoutDataAcceptsAnyAnimation) {
    auto& bare = GameObject::create("hero").addComponent<SkeletonAnimation>();
    // Without skeleton data there is no list of names to check against, so an unlisted name is
    // accepted.
    EXPECT_TRUE(bare.state().setAnimation(0, "Pose_llorando", true));
    step(1);
    EXPECT_EQ(bare.state().currentName(0), "Pose_llorando");
}

TEST_F(SkeletonAnimationTest, ClearingTracksEndsTheirAnimations) {
    skeleton_.state().setAnimation(0, "Tuto_in", true);
    skeleton_.state().setAnimation(1, "Tuto_up", true);
    step(1);
    skeleton_.state().clearTracks();
    step(1);
    EXPECT_EQ(current(), "");
    EXPECT_EQ(skeleton_.state().currentName(1), "");
    // The end events come in track order, and neither animation got as far as completing.
    EXPECT_EQ(events_, (std::vector<std::string>{"start Tuto_in", "start Tuto_up", "end Tuto_in", "end Tuto_up"}));
}

TEST_F(SkeletonAnimationTest, SkinsAndSlotColoursFollowTheData) {
    engine::Skeleton& skeleton = skeleton_.skeleton();
    EXPECT_TRUE(skeleton.setSkin("world1"));
    // A refused skin leaves the one set before it in use, as the next check shows.
    EXPECT_FALSE(skeleton.setSkin("world7"));
    EXPECT_EQ(skeleton.skinName(), "world1");

    engine::Skeleton::Slot* eyes = skeleton.findSlot("Ojos");
    ASSERT_NE(eyes, nullptr);
    // Changes the colour of one slot, while the call below changes the attachment of the other, so
    // the reset has both kinds of change to undo.
    eyes->color = engine::Color::clear();
    EXPECT_TRUE(skeleton.setAttachment("Prop", "hammer"));
    EXPECT_EQ(skeleton.findSlot("Nariz"), nullptr);
    EXPECT_FALSE(skeleton.setAttachment("Nariz", "hammer"));

    skeleton.setSlotsToSetupPose();
    // Read through the pointer obtained before the reset, so the reset must write into the
    // existing slots and not replace them.
    EXPECT_EQ(eyes->color, engine::Color::white());
    EXPECT_EQ(eyes->attachment, "eyes");
    EXPECT_EQ(skeleton.findSlot("Prop")->attachment, "");
    EXPECT_EQ(skeleton.findSlot("Prop")->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(SkeletonAnimationTest, ThrowingListenerIsLoggedAndTheOthersStillHear) {
    int heard = 0;
    skeleton_.addListener([](const AnimationState::Event&) { throw std::runtime_error("broken bubble"); });
    // Registered after the throwing listener on purpose: an exception that escaped would keep the
    // event from reaching this one.
    skeleton_.addListener([&](const AnimationState::Event&) { ++heard; });
    skeleton_.state().setAnimation(0, "Tuto_in", false);
    step(1);
    // Just the start event: one frame is far too short for the 0.5 s animation to complete.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log_.contains("broken bubble"));
    EXPECT_EQ(current(), "Tuto_in");
}

TEST_F(SkeletonAnimationTest, UnscaledFigurePlaysOnWhileGameTimeStands) {
    skeleton_.unscaledTime = true;
    skeleton_.state().setAnimation(0, "Tuto_in", false);
    skeleton_.state().addAnimation(0, "Tuto_up", true, 0.5f);
    // Scaled time stops here, so the 0.5 s delay can only run down on the unscaled clock. The 30
    // frames below cover exactly that delay.
    engine::Time::setTimeScale(0.0f);
    step(30);
    EXPECT_EQ(current(), "Tuto_up");
}

}  // namespace

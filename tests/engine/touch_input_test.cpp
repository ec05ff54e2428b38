/*
 * Drives the touch layer with synthetic pointer, key and text input and compares the events it
 * raises and the state it reports. Most tests queue input on the source, step frames so that it is
 * processed, then check, which means the number of steps is part of each expectation. A listener
 * component records event names, drag deltas and picked objects. The source and the events are
 * reached through static calls, so several listeners in one test hear the same input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/touch_input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/engine_fixture.h"

namespace {

using engine::Gesture;
using engine::TouchInput;
using engine::Vec2;
using engine::Vec3;

// Records what the touch events deliver.
class Listener final : public engine::Component {
public:
    // Names in order of arrival: tests compare the whole list where order matters and use count()
    // where only totals do.
    std::vector<std::string> events;
    std::vector<Vec2> dragDeltas;
    // One entry for each touch-down, null when the pointer is over nothing.
    std::vector<engine::GameObject*> pickedOnDown;
    engine::GameObject* replacement = nullptr;

    // There is no matching unsubscribe: a subscription ends with its component, which
    // ADestroyedSubscriberIsDropped checks.
    void subscribe() {
        TouchInput::onTouchStart().add(this, &Listener::onTouchStart);
        TouchInput::onTouchDown().add(this, &Listener::onTouchDown);
        TouchInput::onTouchUp().add(this, &Listener::onTouchUp);
        TouchInput::onSimpleTap().add(this, &Listener::onTap);
        TouchInput::onDragStart().add(this, &Listener::onDragStart);
        TouchInput::onDrag().add(this, &Listener::onDrag);
        TouchInput::onDragEnd().add(this, &Listener::onDragEnd);
        TouchInput::onSwipe().add(this, &Listener::onSwipe);
    }
    void onTouchStart(Gesture&) { events.push_back("start"); }
    void onTouchDown(Gesture& g) {
        events.push_back("down");
        // Recorded before the replacement, so the list holds what this handler was given and not
        // what it passes on.
        pickedOnDown.push_back(g.picked());
        if (replacement != nullptr) g.setPickedObject(replacement);
    }
    void onTouchUp(Gesture&) { events.push_back("up"); }
    void onTap(Gesture&) { events.push_back("tap"); }
    void onDragStart(Gesture&) { events.push_back("dragstart"); }
    void onDrag(Gesture& g) {
        events.push_back("drag");
        dragDeltas.push_back(g.deltaPosition);
    }
    void onDragEnd(Gesture&) { events.push_back("dragend"); }
    void onSwipe(Gesture&) { events.push_back("swipe"); }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e == name ? 1 : 0;
        return n;
    }
};

class TouchInputTest : public testing_support::EngineTest {
protected:
    // Each call makes a separate object with an empty record. Handlers run in the order they
    // subscribed, which the picking test relies on.
    Listener& makeListener() {
        auto& l = engine::GameObject::create("Listener").addComponent<Listener>();
        l.subscribe();
        return l;
    }
};

TEST_F(TouchInputTest, AHeldPointerRaisesTouchDownEveryFrame) {
    Listener& l = makeListener();
    TouchInput::source().pointerDown({100, 100});
    step(1);
    EXPECT_EQ(l.events, (std::vector<std::string>{"start", "down"}));
    step(5);
    // One touch-down from the first frame plus five from the next five. The release adds none, so
    // the count is still 6 three frames later.
    EXPECT_EQ(l.count("down"), 6);
    EXPECT_TRUE(TouchInput::pointerHeld());
    TouchInput::source().pointerUp({100, 100});
    step(3);
    EXPECT_EQ(l.count("down"), 6);
    EXPECT_EQ(l.count("up"), 1);
    EXPECT_EQ(l.count("tap"), 1);
    EXPECT_FALSE(TouchInput::pointerHeld());
}

TEST_F(TouchInputTest, PressAndReleaseInOneFrameStillRaiseDownBeforeUp) {
    Listener& l = makeListener();
    // Both calls come before the single step, so that one frame has to deliver the complete press
    // before it handles the release.
    TouchInput::source().pointerDown({10, 10});
    TouchInput::source().pointerUp({10, 10});
    step(1);
    EXPECT_EQ(l.events, (std::vector<std::string>{"start", "down", "up", "tap"}));
}

TEST_F(TouchInputTest, DragDeltasAddUpToThePointersPath) {
    struct Case {
        std::vector<Vec2> path;  // press, moves..., release at the last point
    };
    const Case cases[] = {
        {{{100, 100}, {103, 100}, {140, 120}, {200, 80}, {200, 80}}},
        {{{500, 300}, {480, 300}, {420, 310}, {300, 330}, {250, 400}}},
        {{{50, 50}, {52, 51}, {54, 52}, {90, 52}}},  // the release itself passes the threshold
    };
    for (const Case& c : cases) {
        Listener& l = makeListener();
        TouchInput::source().pointerDown(c.path.front());
        step(1);
        // The last point is left out because the release carries it; the first was already used by
        // the press.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            TouchInput::source().pointerMove(c.path[i]);
            step(1);
        }
        TouchInput::source().pointerUp(c.path.back());
        step(1);
        // Movement made before the drag is recognised must still be part of the deltas. In the
        // third case the release moves only 36 in x, from 54 to 90, but the sum has to be 90 - 50
        // = 40, so the 4 from the two small moves may not be lost.
        Vec2 sum(0);
        for (const Vec2& d : l.dragDeltas) sum += d;
        const Vec2 whole = c.path.back() - c.path.front();
        EXPECT_NEAR(sum.x, whole.x, 1e-4f);
        EXPECT_NEAR(sum.y, whole.y, 1e-4f);
        EXPECT_EQ(l.count("dragstart"), 1);
        EXPECT_EQ(l.count("dragend"), 1);
        EXPECT_EQ(l.count("swipe"), 1);
        EXPECT_EQ(l.count("tap"), 0);
        // Every case makes its own listener so that its counts start at zero; the old one goes
        // before the next press.
        engine::GameObject::destroy(&l.gameObject());
        step(1);
    }
}

TEST_F(TouchInputTest, SubscribingTwiceDeliversTwiceAndRemovingTakesOneCopy) {
    auto& l = engine::GameObject::create("L").addComponent<Listener>();
    TouchInput::onTouchUp().add(&l, &Listener::onTouchUp);
    TouchInput::onTouchUp().add(&l, &Listener::onTouchUp);
    TouchInput::source().tap({5, 5});
    step(2);
    EXPECT_EQ(l.count("up"), 2);
    // Removal takes away one of the two equal subscriptions, so the second tap adds one call: 2 +
    // 1 = 3.
    TouchInput::onTouchUp().remove(&l, &Listener::onTouchUp);
    TouchInput::source().tap({5, 5});
    step(2);
    EXPECT_EQ(l.count("up"), 3);
}

TEST_F(TouchInputTest, ADestroyedSubscriberIsDropped) {
    Listener& gone = makeListener();
    Listener& stays = makeListener();
    engine::GameObject::destroy(&gone.gameObject());
    step(1);
    TouchInput::source().tap({5, 5});
    step(2);
    EXPECT_EQ(stays.count("up"), 1);
    // Two listeners subscribed and one was destroyed, so the event itself holds one entry; the
    // dead one is not merely skipped.
    EXPECT_EQ(TouchInput::onTouchUp().size(), 1u);
}

TEST_F(TouchInputTest, ThePickedObjectComesFromTheMainCameraAndAHandlerMayReplaceIt) {
    auto& camObject = engine::GameObject::create("Main Camera");
    camObject.setTag("MainCamera");
    camObject.addComponent<engine::Camera>();
    auto& box = engine::GameObject::create("Box");
    box.transform().setPosition({0, 0, 10});
    box.addComponent<engine::BoxCollider>();
    auto& rig = engine::GameObject::create("Rig");
    Listener& first = makeListener();
    // Only the first listener replaces the pick. It subscribed earlier, so the second receives the
    // gesture after the change.
    first.replacement = &rig;
    Listener& second = makeListener();
    step(1);

    // The camera keeps its default pose, so the ray through the middle of the screen runs straight
    // ahead and meets the box at z = 10.
    const Vec2 centre(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f);
    TouchInput::source().pointerDown(centre);
    step(1);
    ASSERT_EQ(first.pickedOnDown.size(), 1u);
    EXPECT_EQ(first.pickedOnDown[0], &box);
    EXPECT_EQ(second.pickedOnDown[0], &rig);  // the later handler sees the replacement

    TouchInput::source().pointerMove({10, 10});  // off the box
    step(1);
    // Entry 1 belongs to the second held frame. The pick is made anew for it, so neither the box
    // nor the earlier replacement carries over.
    EXPECT_EQ(first.pickedOnDown[1], nullptr);
    TouchInput::source().pointerUp({10, 10});
    step(1);
}

TEST_F(TouchInputTest, BackKeyIsHeldAndPressedOnlyInItsFirstFrame) {
    // This press lasts one frame and releases itself in the next, whereas setBackKey(true) below
    // holds the key until it is changed.
    TouchInput::source().pressBackKey();
    step(1);
    EXPECT_TRUE(TouchInput::backKeyHeld());
    EXPECT_TRUE(TouchInput::backKeyPressed());
    EXPECT_FALSE(TouchInput::backKeyReleased());
    step(1);
    EXPECT_FALSE(TouchInput::backKeyHeld());
    EXPECT_FALSE(TouchInput::backKeyPressed());
    EXPECT_TRUE(TouchInput::backKeyReleased());
    step(1);
    EXPECT_FALSE(TouchInput::backKeyReleased());

    TouchInput::source().setBackKey(true);
    step(3);
    EXPECT_TRUE(TouchInput::backKeyHeld());
    // After three frames the key is still held, but its first frame has passed.
    EXPECT_FALSE(TouchInput::backKeyPressed());
}

TEST_F(TouchInputTest, KeysByNameAndTypedTextLastTheirFrame) {
    TouchInput::source().setKey("Space", true);
    TouchInput::source().typeText("ab");
    // Text typed within one frame is appended in call order, and bytes outside ASCII must come
    // through unchanged.
    TouchInput::source().typeText("\xc3\xb1");
    step(1);
    EXPECT_TRUE(TouchInput::keyHeld("Space"));
    EXPECT_TRUE(TouchInput::keyPressed("Space"));
    EXPECT_FALSE(TouchInput::keyHeld("Return"));
    EXPECT_EQ(TouchInput::typedText(), "ab\xc3\xb1");
    TouchInput::source().setKey("Space", false);
    step(1);
    EXPECT_FALSE(TouchInput::keyHeld("Space"));
    EXPECT_TRUE(TouchInput::keyReleased("Space"));
    EXPECT_TRUE(TouchInput::typedText().empty());
}

TEST_F(TouchInputTest, SyntheticDragSpreadsOverFrames) {
    Listener& l = makeListener();
    TouchInput::source().drag({100, 100}, {300, 100}, 4);
    // The first frame brings only the press, so no drag has started; the next five are enough for
    // the four moves and the release.
    step(1);
    EXPECT_EQ(l.count("dragstart"), 0);
    step(5);
    EXPECT_EQ(l.count("drag"), 4);
    EXPECT_EQ(l.count("up"), 1);
    // Idle means that nothing of the synthetic drag is left waiting in the source.
    EXPECT_TRUE(TouchInput::source().idle());
}

TEST_F(TouchInputTest, PolledTouchGoesThroughItsPhasesAndSwipesHaveADirection) {
    struct Step {
        engine::InputSource::Kind kind;
        Vec2 at;
        engine::TouchPhase phase;
    };
    using K = engine::InputSource::Kind;
    using P = engine::TouchPhase;
    // One event is fed per frame. The repeated point {100, 130} is a move over no distance, which
    // reads as Stationary.
    const Step steps[] = {
        {K::PointerDown, {100, 100}, P::Began},
        {K::PointerMove, {100, 130}, P::Moved},
        {K::PointerMove, {100, 130}, P::Stationary},
        {K::PointerUp, {100, 200}, P::Ended},
    };
    engine::SwipeDirection swiped = engine::SwipeDirection::None;
    TouchInput::onSwipe().add([&swiped](Gesture& g) { swiped = g.swipe; });
    for (const Step& s : steps) {
        engine::InputSource::Event e;
        e.kind = s.kind;
        e.position = s.at;
        TouchInput::source().pushLater(e);
        step(1);
        EXPECT_EQ(TouchInput::touch().phase, s.phase);
        // The touch still counts in the frame that ends it and disappears in the following one, as
        // the last check shows.
        EXPECT_EQ(TouchInput::touchCount(), 1);
    }
    // x stays at 100 while y goes from 100 to 200, so a growing y means up.
    EXPECT_EQ(swiped, engine::SwipeDirection::Up);
    step(1);
    EXPECT_EQ(TouchInput::touchCount(), 0);
}

TEST_F(TouchInputTest, LosingFocusEndsAHeldPointer) {
    Listener& l = makeListener();
    TouchInput::source().pointerDown({20, 20});
    step(2);
    engine().setApplicationFocus(false);
    // No step lies between the focus call and this check: the release is raised inside the call
    // itself.
    EXPECT_EQ(l.count("up"), 1);
    step(2);
    // The two touch-downs come from the two frames before focus was lost. No pointerUp was queued,
    // yet the pointer is no longer held.
    EXPECT_EQ(l.count("down"), 2);
}

}  // namespace

/*
 * Pins down the order in which components get update() and lateUpdate(), by letting small test
 * components write their labels into one shared list. The fixture owns that list and publishes it
 * through g_steps; frame() empties it, runs a step and returns what was logged. In the expected
 * lists the updates of all objects come before the first late update, and both follow the same
 * object order. Many tests run one unchecked frame after a load, a destroy or a move, so that the
 * checked frame shows the settled order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

// Components are made through the engine and do not know the fixture, so they reach its list
// through this pointer. It is null when no fixture is alive, which is why the hooks test it before
// writing.
std::vector<std::string>* g_steps = nullptr;

class Stepper : public engine::Component {
public:
    explicit Stepper(std::string label) : label_(std::move(label)) {}
    void update() override {
        if (g_steps) g_steps->push_back(label_);
        // Works as a one-time switch: the object pointed to is not used, and clearing the pointer
        // keeps later frames from making another "born".
        if (spawn != nullptr) {
            GameObject& born = GameObject::create("born");
            born.addComponent<Stepper>("born");
            spawn = nullptr;
        }
    }
    void lateUpdate() override {
        if (g_steps) g_steps->push_back(label_ + ":late");
    }
    GameObject* spawn = nullptr;

private:
    std::string label_;
};

// A component that never takes frame steps.
class Quiet : public engine::Component {
public:
    // Lets a test give an object a component that must not earn it a place among the stepping
    // ones.
    bool wantsUpdate() const override { return false; }
};

class UpdateOrderTest : public testing_support::EngineTest {
protected:
    UpdateOrderTest() { g_steps = &steps; }
    // Runs before the base fixture is torn down and before the list is destroyed, so a component
    // stepped after this point writes nothing instead of using a dead list.
    ~UpdateOrderTest() override { g_steps = nullptr; }
    // Returns a copy, because the next call clears the list again.
    std::vector<std::string> frame() {
        steps.clear();
        step();
        return steps;
    }
    std::vector<std::string> steps;
};

// The components arrive in the order c, b, a, while the objects were made as a, b, c. The objects'
// age must win in both phases.
TEST_F(UpdateOrderTest, ObjectsStepInTheOrderTheyWereMadeWhateverOrderTheirComponentsCame) {
    GameObject& a = GameObject::create("a");
    GameObject& b = GameObject::create("b");
    a.addComponent<Quiet>();
    GameObject& c = GameObject::create("c");
    c.addComponent<Stepper>("c");
    b.addComponent<Stepper>("b");
    a.addComponent<Stepper>("a");  // an older object gaining a stepping component keeps its place
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b", "c", "a:late", "b:late", "c:late"}));
}

TEST_F(UpdateOrderTest, AnOlderObjectGainingAComponentKeepsItsPlaceAfterTheNewestObjectWent) {
    GameObject& a = GameObject::create("a");
    a.addComponent<Stepper>("a");
    GameObject& b = GameObject::create("b");
    b.addComponent<Stepper>("b");
    GameObject& c = GameObject::create("c");
    c.addComponent<Stepper>("c");
    GameObject::destroy(&c);
    // This frame's steps are not checked: it is there to let the destroyed object leave the lists.
    frame();  // c goes, leaving the last place in the frame's lists empty
    // The new component must go behind a's first one and ahead of b, and not into the place c left
    // at the end.
    a.addComponent<Stepper>("a2");
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "a2", "b", "a:late", "a2:late", "b:late"}));
}

TEST_F(UpdateOrderTest, ObjectsMadeDuringAFrameStepFromTheNextAndDestroyedOnesStop) {
    GameObject& a = GameObject::create("a");
    // Any non-null pointer will do here; it makes "a" create an object in its first update.
    a.addComponent<Stepper>("a").spawn = &a;
    GameObject& b = GameObject::create("b");
    b.addComponent<Stepper>("b");
    // "born" is missing from the late updates too: an object made in the middle of a frame takes
    // no part in the rest of it.
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b", "a:late", "b:late"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b", "born", "a:late", "b:late", "born:late"}));
    GameObject::destroy(&a);
    frame();
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "born", "b:late", "born:late"}));
}

TEST_F(UpdateOrderTest, InactiveObjectsAndChildrenOfInactiveParentsDoNotStep) {
    GameObject& parent = GameObject::create("parent");
    GameObject& child = GameObject::create("child", &parent);
    child.addComponent<Stepper>("child");
    GameObject& other = GameObject::create("other");
    other.addComponent<Stepper>("other");
    parent.setActive(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"other", "other:late"}));
    parent.setActive(true);
    // The child returns to its old place ahead of "other", so being inactive does not cost an
    // object its turn.
    EXPECT_EQ(frame(), (std::vector<std::string>{"child", "other", "child:late", "other:late"}));
}

TEST_F(UpdateOrderTest, AnObjectKeptAcrossLoadsStepsOnInTheLastingSceneAndTheRestGoWithTheirScene) {
    engine::SceneManager::registerScene("UpdateOrderFirst", [](engine::Scene&) {
        GameObject& kept = GameObject::create("kept");
        kept.addComponent<Stepper>("kept");
        // Moves the object out of the scene being loaded, so that the second load removes "left"
        // but not this one.
        GameObject::dontDestroyOnLoad(kept);
        GameObject::create("left").addComponent<Stepper>("left");
    });
    engine::SceneManager::registerScene("UpdateOrderSecond", [](engine::Scene&) {
        GameObject::create("next").addComponent<Stepper>("next");
    });
    engine().scenes().loadScene("UpdateOrderFirst");
    // Gives the load a frame to take effect before the order is checked.
    frame();
    EXPECT_EQ(frame(), (std::vector<std::string>{"kept", "left", "kept:late", "left:late"}));
    engine().scenes().loadScene("UpdateOrderSecond");
    frame();
    EXPECT_EQ(frame(), (std::vector<std::string>{"kept", "next", "kept:late", "next:late"}));
}

// Runs `act` in its first update, then steps like any other.
class Actor : public engine::Component {
public:
    Actor(std::string label, std::function<void()> act) : label_(std::move(label)), act_(std::move(act)) {}
    void update() override {
        if (g_steps) g_steps->push_back(label_);
        // The action is taken out of the member before it is called, so it runs once even if it
        // leads back here. Later updates find the member empty and just log the label.
        if (act_) std::exchange(act_, nullptr)();
    }

private:
    std::string label_;
    std::function<void()> act_;
};

// Each change is made by the first object while the frame is under way, so the engine must look at
// the current state when it comes to an object and not at a list of who was active when the frame
// began.
TEST_F(UpdateOrderTest, ChangesMadeByAnUpdateApplyToTheObjectsLaterInTheSameFrame) {
    GameObject& first = GameObject::create("first");
    GameObject& second = GameObject::create("second");
    GameObject& third = GameObject::create("third");
    GameObject& fourth = GameObject::create("fourth");
    auto& secondStepper = second.addComponent<Stepper>("second");
    auto& secondOther = second.addComponent<Stepper>("second.other");
    third.addComponent<Stepper>("third");
    auto& fourthStepper = fourth.addComponent<Stepper>("fourth");
    step();  // every stepper has started
    fourthStepper.setEnabled(false);
    // Added last but to the oldest object, so it runs ahead of the components it changes. The
    // lambda holds references to the test's locals, which is fine because it runs in the step()
    // below.
    first.addComponent<Actor>("first", [&] {
        secondStepper.setEnabled(false);    // skipped this frame
        third.setActive(false);             // skipped this frame
        fourthStepper.setEnabled(true);     // steps this frame
        GameObject::destroy(&secondOther);  // skipped this frame
    });
    steps.clear();
    step();
    // Three of the five components drop out and the fourth object steps again, although it was
    // disabled when the frame started. The actor has no late update and so no late entry.
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "fourth", "fourth:late"}));
    secondStepper.setEnabled(true);
    third.setActive(true);
    // Enabling brings back "second" and "third" in their old places, while the destroyed
    // "second.other" stays away.
    EXPECT_EQ(frame(), (std::vector<std::string>{"first", "second", "third", "fourth", "second:late", "third:late",
                                                 "fourth:late"}));
}

TEST_F(UpdateOrderTest, AComponentAddedDuringUpdatesStepsFromTheNextFrameInItsObjectsPlace) {
    GameObject& old = GameObject::create("old");
    old.addComponent<Stepper>("old");
    GameObject& later = GameObject::create("later");
    // "old" has had its turn by the time this runs. The new component must neither step late in
    // this frame nor be put at the end: from the next frame on it follows "old" directly.
    later.addComponent<Actor>("later", [&] { old.addComponent<Stepper>("old.added"); });
    GameObject& last = GameObject::create("last");
    last.addComponent<Stepper>("last");
    steps.clear();
    step();
    EXPECT_EQ(steps, (std::vector<std::string>{"old", "later", "last", "old:late", "last:late"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"old", "old.added", "later", "last", "old:late", "old.added:late",
                                                 "last:late"}));
}

TEST_F(UpdateOrderTest, AnObjectReparentedIntoAnotherSceneStepsInThatScenesTurn) {
    engine::SceneManager::registerScene("UpdateOrderLeft", [](engine::Scene&) {
        GameObject::create("left").addComponent<Stepper>("left");
    });
    engine::SceneManager::registerScene("UpdateOrderRight", [](engine::Scene&) {
        GameObject::create("right").addComponent<Stepper>("right");
        GameObject::create("traveller").addComponent<Stepper>("traveller");
    });
    engine().scenes().loadScene("UpdateOrderLeft");
    // Additive loading keeps the first scene, so two scenes take turns, the one loaded first going
    // first within each phase.
    engine().scenes().loadScene("UpdateOrderRight", engine::LoadSceneMode::Additive);
    frame();
    EXPECT_EQ(frame(), (std::vector<std::string>{"left", "right", "traveller", "left:late", "right:late",
                                                 "traveller:late"}));
    GameObject& traveller = *GameObject::find("traveller");
    GameObject& left = *GameObject::find("left");
    // A child belongs to its parent's scene, so "late" joins the left scene and steps before
    // anything in the right one.
    GameObject::create("late", &left).addComponent<Stepper>("late");
    // The traveller is older than "late" but comes into this scene after it, and the expected
    // order puts it behind: the time of joining counts here, not age.
    traveller.transform().setParent(&left.transform());
    frame();
    EXPECT_EQ(frame(), (std::vector<std::string>{"left", "late", "traveller", "right", "left:late", "late:late",
                                                 "traveller:late", "right:late"}));
}

// Frame hooks through an intermediate class, kept private, or only the late one.
class UpdatesThroughItsBase : public Stepper {
public:
    // Declares no hook of its own. The engine has to notice the ones inherited from Stepper.
    UpdatesThroughItsBase() : Stepper("base") {}
};

// The override is private, so a check that tried to name the hook from outside the class would not
// find it, yet the virtual call still works.
class PrivateHooks final : public engine::Component {
private:
    void update() override {
        if (g_steps) g_steps->push_back("private");
    }
};

class LateOnly final : public engine::Component {
public:
    void lateUpdate() override {
        if (g_steps) g_steps->push_back("lateOnly:late");
    }
};

TEST_F(UpdateOrderTest, EveryHookAClassOverridesIsSteppedHoweverItIsDeclared) {
    // Checked at compile time: which hooks a class has must follow from its type alone, without an
    // object being made.
    static_assert(!engine::Component::frameHooksOf<Quiet>().update && !engine::Component::frameHooksOf<Quiet>().lateUpdate);
    static_assert(engine::Component::frameHooksOf<LateOnly>().lateUpdate && !engine::Component::frameHooksOf<LateOnly>().update);
    GameObject::create("a").addComponent<LateOnly>();
    GameObject::create("b").addComponent<UpdatesThroughItsBase>();
    GameObject::create("c").addComponent<PrivateHooks>();
    GameObject::create("d").addComponent<LateOnly>();
    frame();
    // The first and last objects appear only in the late phase, "private" only in the update
    // phase, and "base" in both, each in the order of creation.
    EXPECT_EQ(frame(), (std::vector<std::string>{"base", "private", "lateOnly:late", "base:late", "lateOnly:late"}));
}

}  // namespace

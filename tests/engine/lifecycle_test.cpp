/*
 * Checks which lifecycle hooks run, in what order and when, as objects are created, switched on
 * and off, moved, destroyed or copied from a template. Hooks components write to a list that the
 * fixture owns and publishes through g_calls. Tests read it right after a call, for hooks that run
 * at once, or after step(), which runs start and update and carries out destruction. Others cover
 * lookups and an exception thrown by update.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string>* g_calls = nullptr;

class Hooks : public engine::Component {
public:
    explicit Hooks(std::string label = "h") : label_(std::move(label)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        // Counted before the throw, so a failing update still shows that it was called. Updates
        // are not noted in the list, which keeps its last entry on the latest of the other hooks.
        ++updates;
        if (throwInUpdate) throw std::runtime_error("update failed on purpose");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    int updates = 0;
    bool throwInUpdate = false;

private:
    void note(const char* what) {
        // The check lets hooks run harmlessly when no fixture has published a list.
        if (g_calls) g_calls->push_back(label_ + ":" + what);
    }
    std::string label_;
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    LifecycleTest() { g_calls = &calls; }
    // Runs before the member list is destroyed and before the base destructor, so a hook called
    // from there finds null instead of a dead list.
    ~LifecycleTest() override { g_calls = nullptr; }
    std::vector<std::string> calls;
};

TEST_F(LifecycleTest, HooksRunInOrder) {
    auto& go = engine::GameObject::create("a");
    auto& h = go.addComponent<Hooks>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:awake", "a:onEnable"}));
    step();
    EXPECT_EQ(calls.back(), "a:start");
    EXPECT_EQ(h.updates, 1) << "start comes before the first update, in the same frame";
    go.setActive(false);
    EXPECT_EQ(calls.back(), "a:onDisable");
    go.setActive(true);
    EXPECT_EQ(calls.back(), "a:onEnable");
    step();
    // Start runs once in a component's life; switching the object off and on again brings back
    // only onEnable.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:start"), 1);
    engine::GameObject::destroy(&go);
    EXPECT_EQ(calls.back(), "a:onEnable") << "destruction is deferred to the frame's end";
    step();
    EXPECT_EQ(calls.back(), "a:onDestroy");
}

TEST_F(LifecycleTest, DestroyedInCreationFrameNeverStarts) {
    auto& go = engine::GameObject::create("short-lived");
    auto& h = go.addComponent<Hooks>("s");
    engine::Handle<Hooks> handle(h);
    engine::GameObject::destroy(&go);
    // The component woke when it was added, so it is still told onDestroy, but the pending
    // destruction keeps it from starting in the frame that follows.
    step(2);
    EXPECT_FALSE(handle.alive());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "s:start"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "s:onDestroy"), 1);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersGoOn) {
    auto& bad = engine::GameObject::create("bad").addComponent<Hooks>();
    auto& good = engine::GameObject::create("good").addComponent<Hooks>();
    bad.throwInUpdate = true;
    step(2);
    EXPECT_EQ(good.updates, 2);
    EXPECT_EQ(bad.updates, 2);
    // One log line for each throw: a failing component is neither disabled nor skipped in the next
    // frame, and the one made after it still gets its update.
    EXPECT_EQ(log_.count("update failed on purpose"), 2);
    EXPECT_TRUE(log_.contains("Hooks.update on \"bad\""));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    auto& parent = engine::GameObject::create("parent");
    parent.setActive(false);
    auto& child = engine::GameObject::create("child", &parent);
    child.addComponent<Hooks>("c");
    // An inactive parent holds back awake as well as onEnable, so adding the component calls
    // nothing yet.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:awake", "c:onEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsAwake) {
    auto& go = engine::GameObject::create("x");
    auto& h = go.addComponent<Hooks>("x");
    // The object is active, so awake has already run by now. Disabling holds back start along with
    // the updates, and both come in the first frame after enabling.
    h.setEnabled(false);
    step(3);
    EXPECT_EQ(h.updates, 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "x:start"), 0);
    h.setEnabled(true);
    step();
    EXPECT_EQ(h.updates, 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "x:start"), 1);
}

TEST_F(LifecycleTest, FindByNameAndTagSkipsInactiveAndDestroyed) {
    auto& a = engine::GameObject::create("Tower");
    a.setTag("Block");
    auto& b = engine::GameObject::create("Other");
    b.setTag("Block");
    EXPECT_EQ(engine::GameObject::find("Tower"), &a);
    EXPECT_EQ(engine::GameObject::findGameObjectsWithTag("Block").size(), 2u);
    a.setActive(false);
    EXPECT_EQ(engine::GameObject::find("Tower"), nullptr);
    // Both objects carry the tag, but the inactive one is passed over.
    EXPECT_EQ(engine::GameObject::findWithTag("Block"), &b);
    engine::GameObject::destroy(&b);
    // No step is needed: a destroyed object drops out of searches at once, though it is freed only
    // at the frame's end.
    EXPECT_EQ(engine::GameObject::findWithTag("Block"), nullptr);
    EXPECT_EQ(engine::GameObject::find("tower"), nullptr) << "names are matched exactly";
}

TEST_F(LifecycleTest, ComponentLookupOnObjectAndParents) {
    auto& root = engine::GameObject::create("root");
    auto& rootHooks = root.addComponent<Hooks>();
    auto& child = engine::GameObject::create("child", &root);
    EXPECT_EQ(child.getComponent<Hooks>(), nullptr);
    EXPECT_EQ(child.getComponentInParent<Hooks>(), &rootHooks);
    auto& childHooks = child.addComponent<Hooks>();
    // The search begins at the object itself, so the child's own component now hides the one on
    // the root.
    EXPECT_EQ(child.getComponentInParent<Hooks>(), &childHooks);
    // The root's own component counts too: one there and one on the child.
    EXPECT_EQ(root.getComponentsInChildren<Hooks>().size(), 2u);
}

}  // namespace

namespace {

// Moves another object under another parent from its awake.
class MovesOnAwake : public engine::Component {
public:
    // Must be set before awake runs, as it is dereferenced there without a check. The template
    // below does so while it builds the copy, before any part of it wakes.
    engine::GameObject* moved = nullptr;
    engine::Transform* to = nullptr;
    void awake() override {
        if (g_calls) g_calls->push_back("m:awake");
        moved->transform().setParent(to, false);
    }
    void onEnable() override {
        if (g_calls) g_calls->push_back("m:onEnable");
    }
};

// A parent change runs exactly the hooks the change of activity calls for, whatever the
// object's state before: nothing between two active parents, a disable under an inactive
// one, a first wake under an active one for an object that never woke.
TEST_F(LifecycleTest, AParentChangeRunsOnlyTheHooksItsActivityChangeAsksFor) {
    auto& shown = engine::GameObject::create("shown");
    auto& alsoShown = engine::GameObject::create("alsoShown");
    auto& hidden = engine::GameObject::create("hidden");
    hidden.setActive(false);

    auto& go = engine::GameObject::create("moving", &shown);
    auto& h = go.addComponent<Hooks>("m");
    // Gets awake, onEnable and start out of the way, so that after the clear the list holds only
    // what the moves cause. It also accounts for the first of the two updates counted below.
    step();
    calls.clear();
    go.transform().setParent(&alsoShown.transform());
    EXPECT_TRUE(calls.empty()) << "active before and after";
    step();
    EXPECT_EQ(h.updates, 2) << "it goes on stepping";

    go.transform().setParent(&hidden.transform());
    EXPECT_EQ(calls, (std::vector<std::string>{"m:onDisable"}));
    step();
    // The frame spent under the inactive parent adds no update.
    EXPECT_EQ(h.updates, 2);
    calls.clear();
    go.transform().setParent(&shown.transform());
    // No second awake: a component wakes once, and this one did so when it was added.
    EXPECT_EQ(calls, (std::vector<std::string>{"m:onEnable"}));

    auto& sleeper = engine::GameObject::create("sleeper", &hidden);
    sleeper.addComponent<Hooks>("s");
    calls.clear();
    sleeper.transform().setParent(&alsoShown.transform());
    // Created under an inactive parent, it had never woken, so awake comes before onEnable here.
    EXPECT_EQ(calls, (std::vector<std::string>{"s:awake", "s:onEnable"}));
}

// A move made by an awake hook while another part of the template still waits to wake: the
// moved part wakes then and there, inside that hook, as it always has.
TEST_F(LifecycleTest, AMoveFromAnAwakeHookWakesTheMovedPartAtOnce) {
    auto& target = engine::GameObject::create("target");
    engine::GameObject* part = nullptr;
    // The builder runs during instantiate and hands the new part out through the captured
    // reference, so the pointer is null until then.
    engine::Prefabs::registerPrefab("mover", [&target, &part](engine::GameObject& root) {
        auto& mover = root.addComponent<MovesOnAwake>();
        part = &engine::GameObject::create("part", &root);
        part->addComponent<Hooks>("part");
        mover.moved = part;
        mover.to = &target.transform();
    });
    engine::GameObject* copy = engine::Prefabs::instantiate("mover");
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->transform().parent(), &target.transform());
    // The part's hooks sit between the mover's awake and onEnable, which shows they ran inside the
    // setParent call and not in the copy's own later turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"m:awake", "part:awake", "part:onEnable", "m:onEnable"}));
    // The builder holds references to locals of this test, so the registration must not outlive
    // them.
    engine::Prefabs::unregisterPrefab("mover");
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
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
        ++updates;
        if (throwInUpdate) throw std::runtime_error("update failed on purpose");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    int updates = 0;
    bool throwInUpdate = false;

private:
    void note(const char* what) {
        if (g_calls) g_calls->push_back(label_ + ":" + what);
    }
    std::string label_;
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    LifecycleTest() { g_calls = &calls; }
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
    EXPECT_EQ(log_.count("update failed on purpose"), 2);
    EXPECT_TRUE(log_.contains("Hooks.update on \"bad\""));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    auto& parent = engine::GameObject::create("parent");
    parent.setActive(false);
    auto& child = engine::GameObject::create("child", &parent);
    child.addComponent<Hooks>("c");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:awake", "c:onEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsAwake) {
    auto& go = engine::GameObject::create("x");
    auto& h = go.addComponent<Hooks>("x");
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
    EXPECT_EQ(engine::GameObject::findWithTag("Block"), &b);
    engine::GameObject::destroy(&b);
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
    EXPECT_EQ(child.getComponentInParent<Hooks>(), &childHooks);
    EXPECT_EQ(root.getComponentsInChildren<Hooks>().size(), 2u);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"

namespace {

// Looks up objects by name when it wakes, as scene controllers do.
class Binder : public engine::Component {
public:
    static inline std::vector<std::string> found;
    static inline std::vector<std::string> notFound;
    std::vector<std::string> names;
    void awake() override {
        for (const auto& n : names) {
            (engine::GameObject::find(n) != nullptr ? found : notFound).push_back(n);
        }
    }
};

class SceneLoadingTest : public testing_support::EngineTest {
protected:
    SceneLoadingTest() {
        Binder::found.clear();
        Binder::notFound.clear();
        engine::SceneManager::registerScene("OldScene", [](engine::Scene& s) {
            s.createObject("OldThing");
            s.createObject("Shared");
        });
        engine::SceneManager::registerScene("NewScene", [](engine::Scene& s) {
            // The binder comes first, the object it looks for after it.
            auto& b = s.createObject("Binder").addComponent<Binder>();
            b.names = {"LateObject", "OldThing", "Shared"};
            s.createObject("LateObject");
        });
        engine::SceneManager::registerScene("Empty", [](engine::Scene&) {});
    }
    engine::SceneManager& scenes() { return engine().scenes(); }
};

TEST_F(SceneLoadingTest, SingleLoadSeesOnlyTheNewScene) {
    scenes().loadScene("OldScene");
    step();
    ASSERT_NE(engine::GameObject::find("OldThing"), nullptr);
    engine::Handle<engine::GameObject> old(engine::GameObject::find("OldThing"));
    scenes().loadScene("NewScene");
    step();
    EXPECT_EQ(Binder::found, std::vector<std::string>{"LateObject"});
    EXPECT_EQ(Binder::notFound, (std::vector<std::string>{"OldThing", "Shared"}));
    EXPECT_FALSE(old.alive()) << "the outgoing scene's objects are gone by the frame's end";
    ASSERT_NE(scenes().activeScene(), nullptr);
    EXPECT_EQ(scenes().activeScene()->name(), "NewScene");
}

TEST_F(SceneLoadingTest, AdditiveLoadKeepsTheOldScene) {
    scenes().loadScene("OldScene");
    step();
    scenes().loadScene("NewScene", engine::LoadSceneMode::Additive);
    step();
    EXPECT_EQ(Binder::found, (std::vector<std::string>{"LateObject", "OldThing", "Shared"}));
    EXPECT_NE(engine::GameObject::find("OldThing"), nullptr);
}

TEST_F(SceneLoadingTest, KeptObjectsSurviveSingleLoads) {
    scenes().loadScene("OldScene");
    step();
    auto& kept = engine::GameObject::create("Controller");
    engine::GameObject::create("ControllerChild", &kept);
    engine::GameObject::dontDestroyOnLoad(kept);
    scenes().loadScene("Empty");
    step(2);
    EXPECT_NE(engine::GameObject::find("Controller"), nullptr);
    EXPECT_NE(engine::GameObject::find("ControllerChild"), nullptr);
    EXPECT_EQ(engine::GameObject::find("OldThing"), nullptr);
}

TEST_F(SceneLoadingTest, HeldBackgroundLoadActivatesOnlyWhenAllowed) {
    auto op = scenes().loadSceneAsync("NewScene");
    op->setAllowSceneActivation(false);
    step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine::GameObject::find("LateObject"), nullptr);
    op->setAllowSceneActivation(true);
    step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(engine::GameObject::find("LateObject"), nullptr);
}

TEST_F(SceneLoadingTest, ActivationAllowedBeforeTheHoldPoint) {
    auto op = scenes().loadSceneAsync("NewScene");
    op->setAllowSceneActivation(false);
    scenes().allowPendingActivation();
    step(3);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(engine::GameObject::find("LateObject"), nullptr);
}

TEST_F(SceneLoadingTest, ActivationWithNoLoadInFlightIsLoggedAndIgnored) {
    scenes().allowPendingActivation();
    EXPECT_TRUE(log_.contains("no background load in flight"));
    EXPECT_FALSE(scenes().hasLoadInFlight());
}

TEST_F(SceneLoadingTest, RepeatedRequestsLoadOnce) {
    for (int i = 0; i < 5; ++i) scenes().loadScene("NewScene");
    step();
    EXPECT_EQ(Binder::found.size(), 1u);
    scenes().loadScene("NoSuchScene");
    EXPECT_TRUE(log_.contains("\"NoSuchScene\" cannot be loaded"));
}

}  // namespace

/*
 * Registers three small scenes and checks how the scene manager replaces, adds, holds and refuses
 * loads. Loads are requested first and carried out during later frames, so the tests request, step
 * and then look objects up by name. A component in one scene searches for objects as it wakes and
 * stores the outcome in static lists, which shows what an incoming scene can see at that moment.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"

namespace {

// Looks up objects by name when it wakes, as scene controllers do.
class Binder : public engine::Component {
public:
    // Static, because the component is created inside a scene builder and the tests hold no
    // reference to it.
    static inline std::vector<std::string> found;
    static inline std::vector<std::string> notFound;
    // Filled in after addComponent() has returned, so it depends on awake() running later, once
    // the builder is done.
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
        // The lists outlive a test, so leftovers from the previous one must be cleared before a
        // scene loads.
        Binder::found.clear();
        Binder::notFound.clear();
        engine::SceneManager::registerScene("OldScene", [](engine::Scene& s) {
            s.createObject("OldThing");
            s.createObject("Shared");
        });
        engine::SceneManager::registerScene("NewScene", [](engine::Scene& s) {
            // The binder comes first, the object it looks for after it.
            auto& b = s.createObject("Binder").addComponent<Binder>();
            // "LateObject" is created after the binder in the same scene, while the other two
            // exist only in OldScene. The result therefore tells whether the whole new scene was
            // built before waking and whether the old one was still visible.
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
    // A handle, because the object is expected to be destroyed by the next load and a plain
    // pointer could not be asked about that.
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
    // All three are found this time, in the order of the binder's names, since an additive load
    // leaves the earlier scene in place.
    EXPECT_EQ(Binder::found, (std::vector<std::string>{"LateObject", "OldThing", "Shared"}));
    EXPECT_NE(engine::GameObject::find("OldThing"), nullptr);
}

TEST_F(SceneLoadingTest, KeptObjectsSurviveSingleLoads) {
    scenes().loadScene("OldScene");
    step();
    auto& kept = engine::GameObject::create("Controller");
    engine::GameObject::create("ControllerChild", &kept);
    // Only the parent is marked. Its child was attached beforehand and has to survive along with
    // it.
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
    // A held load stops at 0.9 however many frames pass; the last tenth stands for the activation
    // that builds the objects.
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
    // Given before any frame has run, so the load has not reached its hold point. The permission
    // must be remembered and override the earlier false.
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
    // Five requests before a single step must merge into one load. One binder finds exactly one of
    // its names, so a repeated load would make the list longer.
    for (int i = 0; i < 5; ++i) scenes().loadScene("NewScene");
    step();
    EXPECT_EQ(Binder::found.size(), 1u);
    scenes().loadScene("NoSuchScene");
    // An unknown name is reported by the request itself, so no step is needed before this check.
    EXPECT_TRUE(log_.contains("\"NoSuchScene\" cannot be loaded"));
}

TEST_F(SceneLoadingTest, BuildPositionsLoadTheirSceneAndAnUnknownOneIsLogged) {
    scenes().setBuildOrder({"Empty", "OldScene"});
    EXPECT_EQ(scenes().sceneNameAt(1), "OldScene");
    // Positions count from zero, so with two scenes 1 is the last valid one and 2 lies just past
    // the end, which gives an empty name.
    EXPECT_EQ(scenes().sceneNameAt(2), "");
    scenes().loadScene(1);
    step();
    ASSERT_NE(scenes().activeScene(), nullptr);
    EXPECT_EQ(scenes().activeScene()->name(), "OldScene");
    for (const int position : {2, -1}) {
        scenes().loadScene(position);
        // Checked before stepping: a bad position is turned down at once and nothing is queued.
        // The step after the loop confirms that the active scene stays as it was.
        EXPECT_TRUE(scenes().requestedLoads().empty()) << position;
        EXPECT_TRUE(log_.contains("build position " + std::to_string(position))) << position;
    }
    step();
    EXPECT_EQ(scenes().activeScene()->name(), "OldScene");
}

TEST_F(SceneLoadingTest, RequestedLoadsTellTheirModeAndTimingUntilPerformed) {
    using engine::LoadSceneMode;
    using engine::LoadTiming;
    scenes().load("Empty", LoadSceneMode::Single, LoadTiming::AtOnce);
    auto held = scenes().load("OldScene", LoadSceneMode::Additive, LoadTiming::BackgroundHeld);
    auto free = scenes().load("NewScene", LoadSceneMode::Additive, LoadTiming::BackgroundNotHeld);
    ASSERT_TRUE(held && free);
    // A copy of the list at this moment, in request order; nothing has been carried out because no
    // frame has run.
    const auto asked = scenes().requestedLoads();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].name, "Empty");
    EXPECT_EQ(asked[0].timing, LoadTiming::AtOnce);
    EXPECT_EQ(asked[1].name, "OldScene");
    EXPECT_EQ(asked[1].mode, LoadSceneMode::Additive);
    EXPECT_EQ(asked[1].timing, LoadTiming::BackgroundHeld);
    EXPECT_EQ(asked[2].timing, LoadTiming::BackgroundNotHeld);
    // The single load and the background load that is not held both complete within these frames,
    // and the held one does not block the request made after it.
    step(3);
    // Only the held load is left, stopped at 90 %.
    const auto left = scenes().requestedLoads();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, "OldScene");
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_TRUE(free->isDone());
    held->setAllowSceneActivation(true);
    step();
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(scenes().requestedLoads().empty());
}

}  // namespace

/*
 * Checks that a singleton component keeps one instance in a scene and lets a new scene supply the
 * next one. The tests register small scenes, load them and step the engine so that components
 * awake, then look at instance(), the awake counter and the log.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "save/singleton.h"
#include "support/engine_fixture.h"

namespace {

class MapSoundManager : public save::Singleton<MapSoundManager> {
public:
    // Static, so it counts over all instances and would carry over between tests without the reset
    // in the fixture's constructor.
    static inline int awakened = 0;
    void singletonAwake() override { ++awakened; }
};

class SingletonTest : public testing_support::EngineTest {
protected:
    SingletonTest() { MapSoundManager::awakened = 0; }
};

TEST_F(SingletonTest, SecondInstanceWarnsAndRemovesItsObject) {
    engine::SceneManager::registerScene("TwoManagers", [](engine::Scene& s) {
        // Creation order decides the winner: "first" awakes and stays, "second" is the one
        // removed.
        s.createObject("first").addComponent<MapSoundManager>();
        s.createObject("second").addComponent<MapSoundManager>();
    });
    engine().scenes().loadScene("TwoManagers");
    step(2);
    // The rejected instance must not reach singletonAwake, so the count stays at 1.
    EXPECT_EQ(MapSoundManager::awakened, 1);
    ASSERT_NE(MapSoundManager::instance(), nullptr);
    EXPECT_EQ(MapSoundManager::instance()->gameObject().name(), "first");
    EXPECT_EQ(engine::GameObject::find("second"), nullptr);
    EXPECT_EQ(log_.count("Warning: There is already an instance of MapSoundManager in the scene! \n"
                         "Destoying this gameobject."),
              1);
}

TEST_F(SingletonTest, NextSceneInstanceTakesOverWithoutWarning) {
    engine::SceneManager::registerScene("OneManager",
                                        [](engine::Scene& s) { s.createObject("m").addComponent<MapSoundManager>(); });
    engine().scenes().loadScene("OneManager");
    step();
    MapSoundManager* first = MapSoundManager::instance();
    // Loading the same scene again replaces its objects, so the old instance must give up its
    // place before the new one awakes, or the warning would appear.
    engine().scenes().loadScene("OneManager");
    step();
    EXPECT_EQ(MapSoundManager::awakened, 2);
    EXPECT_NE(MapSoundManager::instance(), nullptr);
    // The old object may be gone by now, so its pointer is only compared and never dereferenced.
    EXPECT_NE(MapSoundManager::instance(), first);
    EXPECT_FALSE(log_.contains("There is already an instance"));
}

}  // namespace

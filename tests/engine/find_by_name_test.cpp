// Which object a find by name returns as objects come, go, change names and change scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

class FindByNameTest : public testing_support::EngineTest {
protected:
    FindByNameTest() {
        engine::SceneManager::registerScene("FindFirst", [](engine::Scene& s) {
            s.createObject("Thing").setTag("first-old");
            s.createObject("Thing").setTag("first-new");
            s.createObject("Anchor");
        });
        engine::SceneManager::registerScene("FindSecond", [](engine::Scene& s) {
            s.createObject("Thing").setTag("second");
            s.createObject("Loner").setTag("second");
        });
        engine().scenes().loadScene("FindFirst");
        engine().scenes().loadScene("FindSecond", engine::LoadSceneMode::Additive);
        step();
    }
    // The tag of what find returns, "none" for nothing.
    static std::string found(const std::string& name) {
        const GameObject* o = GameObject::find(name);
        return o != nullptr ? o->tag() : "none";
    }
    static GameObject& withTag(const std::string& tag) { return *GameObject::findWithTag(tag); }
};

TEST_F(FindByNameTest, SeveralOfOneNameAcrossScenesAreFoundInSceneThenCreationOrderActiveOnly) {
    EXPECT_EQ(found("Thing"), "first-old");
    withTag("first-old").setActive(false);
    EXPECT_EQ(found("Thing"), "first-new");
    withTag("first-new").setActive(false);
    EXPECT_EQ(found("Thing"), "second");
    GameObject& kept = GameObject::create("Thing");
    kept.setTag("kept");
    GameObject::dontDestroyOnLoad(kept);
    EXPECT_EQ(found("Thing"), "kept") << "the scene that outlives loads is searched first";
    kept.setActive(false);
    EXPECT_EQ(found("Thing"), "second");
    GameObject::findWithTag("second")->setActive(false);
    EXPECT_EQ(found("Thing"), "none");
}

TEST_F(FindByNameTest, ARenameTakesEffectAtOnceAndKeepsTheOlderObjectFirst) {
    GameObject& loner = *GameObject::find("Loner");
    loner.setName("Stranger");
    EXPECT_EQ(found("Loner"), "none");
    EXPECT_EQ(found("Stranger"), "second");
    // The older of two objects of a name is found first, whichever took the name last.
    GameObject& older = GameObject::create("Before");
    older.setTag("older");
    GameObject& newer = GameObject::create("Pair");
    newer.setTag("newer");
    older.setName("Pair");
    EXPECT_EQ(found("Pair"), "older");
    older.setName("Pair");  // the same name again changes nothing
    EXPECT_EQ(found("Pair"), "older");
    older.setName("After");
    EXPECT_EQ(found("Pair"), "newer");
    EXPECT_EQ(found("Before"), "none");
}

TEST_F(FindByNameTest, ADestroyedObjectIsNotFoundFromTheMomentItIsDestroyed) {
    GameObject::destroy(&withTag("first-old"));
    EXPECT_EQ(found("Thing"), "first-new");
    GameObject& parent = *GameObject::find("Anchor");
    GameObject& child = GameObject::create("Child", &parent);
    child.setTag("child");
    EXPECT_EQ(found("Child"), "child");
    GameObject::destroy(&parent);
    EXPECT_EQ(found("Child"), "none") << "children go with their parent";
    step();
    EXPECT_EQ(found("Thing"), "first-new");
    EXPECT_EQ(found("Anchor"), "none");
}

TEST_F(FindByNameTest, AnObjectMovedToAnotherSceneIsFoundInItsNewPlace) {
    // Parented under an object of the second scene, the first scene's oldest "Thing" joins
    // that scene, after the objects it already has.
    withTag("first-old").transform().setParent(&GameObject::find("Loner")->transform());
    EXPECT_EQ(found("Thing"), "first-new");
    withTag("first-new").setActive(false);
    EXPECT_EQ(found("Thing"), "second");
    withTag("second").setActive(false);
    EXPECT_EQ(found("Thing"), "first-old");
    // A single load drops both scenes; only what was kept is found afterwards.
    GameObject& kept = GameObject::create("Kept");
    GameObject::dontDestroyOnLoad(kept);
    engine::SceneManager::registerScene("FindEmpty", [](engine::Scene&) {});
    engine().scenes().loadScene("FindEmpty");
    step();
    EXPECT_EQ(found("Thing"), "none");
    EXPECT_EQ(found("Loner"), "none");
    EXPECT_EQ(GameObject::find("Kept"), &kept);
}

TEST_F(FindByNameTest, ObjectsOfAnUnloadedSceneAreNotFoundInTheFrameItUnloads) {
    struct Probe : engine::Component {
        std::string seen;
        void update() override { seen = found("Loner"); }
    };
    Probe& probe = withTag("first-new").addComponent<Probe>();
    step();
    EXPECT_EQ(probe.seen, "second");
    engine().scenes().unloadScene("FindSecond");
    step();
    EXPECT_EQ(probe.seen, "none");
}

// A template's part names come and go with its copies: a name borne again is found again,
// and a name no object bears is neither found nor counted.
TEST_F(FindByNameTest, ANameWhoseObjectsAreGoneIsFoundAgainOnceAnotherBearsIt) {
    engine::Scene& scene = *engine().scenes().sceneByName("FindSecond");
    const std::size_t names = scene.namedCount();
    for (int round = 0; round < 3; ++round) {
        std::vector<GameObject*> parts;
        for (int i = 0; i < 3; ++i) parts.push_back(&scene.createObject("needle" + std::to_string(i)));
        parts.back()->setTag("round " + std::to_string(round));
        EXPECT_EQ(scene.namedCount(), names + 3);
        EXPECT_EQ(found("needle2"), "round " + std::to_string(round));
        parts[1]->setName("Loner");  // joins a borne name; its own is left to no one
        EXPECT_EQ(found("needle1"), "none");
        EXPECT_EQ(scene.namedCount(), names + 2);
        for (GameObject* o : parts) GameObject::destroy(o);
        step();
        EXPECT_EQ(found("needle2"), "none");
        EXPECT_EQ(found("Loner"), "second");
        EXPECT_EQ(scene.namedCount(), names);
    }
}

TEST_F(FindByNameTest, ObjectsThatComeAndGoByTheHundredThousandLeaveTheNameIndexAsItWas) {
    engine::Scene& scene = *engine().scenes().sceneByName("FindSecond");
    engine::Scene& kept = engine().scenes().persistentScene();
    const std::size_t names = scene.namedCount();
    const std::size_t keptNames = kept.namedCount();
    constexpr int Batches = 1000;
    constexpr int PerBatch = 100;
    for (int batch = 0; batch < Batches; ++batch) {
        std::vector<GameObject*> made;
        for (int i = 0; i < PerBatch; ++i) {
            GameObject& o = scene.createObject("made " + std::to_string(batch * PerBatch + i));
            if (i % 4 == 1) o.setName("renamed " + std::to_string(i));
            if (i % 4 == 2) GameObject::dontDestroyOnLoad(o);
            if (i % 4 == 3) o.setName("Thing");  // joins a name the scene already has
            made.push_back(&o);
        }
        EXPECT_EQ(found("Thing"), "first-old");
        for (GameObject* o : made) GameObject::destroy(o);
        step();
    }
    EXPECT_EQ(scene.namedCount(), names);
    EXPECT_EQ(kept.namedCount(), keptNames);
    EXPECT_EQ(found("Thing"), "first-old");
    EXPECT_EQ(found("made 99999"), "none");
}

}  // namespace

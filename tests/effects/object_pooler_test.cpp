/*
 * Checks a pool that fills itself with a fixed number of inactive copies and hands them out by
 * component type. Taking a copy activates it, and deactivating it is all it takes to give it back.
 * When no copy is free, or the copy lacks the requested type, the caller gets null and a log line.
 */
#include <gtest/gtest.h>

#include "effects/object_pooler.h"
#include "engine/core/prefabs.h"
#include "support/engine_fixture.h"

namespace {

class AudioSlot : public engine::Component {};
class Missing : public engine::Component {};

class ObjectPoolerTest : public testing_support::EngineTest {
protected:
    ObjectPoolerTest() {
        engine::Prefabs::registerPrefab("SoundSource", [](engine::GameObject& root) { root.addComponent<AudioSlot>(); });
        pool = &engine::GameObject::create("Pool").addComponent<effects::ObjectPooler>();
        pool->amount = 2;
        pool->objectTemplate = "SoundSource";
        // Amount and template are set after the component is added, so the pool fills during this
        // frame.
        step();
    }
    effects::ObjectPooler* pool = nullptr;
};

TEST_F(ObjectPoolerTest, MakesInactiveCopiesAndTakesThemInOrder) {
    ASSERT_EQ(pool->prefabPool.size(), 2u);
    for (const auto& copy : pool->prefabPool) EXPECT_FALSE(copy->activeSelf());
    AudioSlot* first = pool->GetObject<AudioSlot>(true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->gameObject(), pool->prefabPool[0].get());
    EXPECT_TRUE(first->gameObject().activeSelf());
    first->gameObject().setActive(false);
    EXPECT_EQ(pool->GetObject<AudioSlot>(true), first) << "a returned copy is taken again first";
}

TEST_F(ObjectPoolerTest, ExhaustedPoolLogsAndGivesNothing) {
    ASSERT_NE(pool->GetObject(true), nullptr);
    ASSERT_NE(pool->GetObject(true), nullptr);
    // Both copies are still active, so none is free.
    EXPECT_EQ(pool->GetObject<AudioSlot>(true), nullptr);
    EXPECT_TRUE(log_.contains("Not enough objects in pool"));
    EXPECT_TRUE(log_.contains("This pooler does not contain objects of typeAudioSlot"));
    EXPECT_EQ(pool->prefabPool.size(), 2u) << "the pool never grows";
}

TEST_F(ObjectPoolerTest, CopyWithoutTheComponentStaysTaken) {
    EXPECT_EQ(pool->GetObject<Missing>(true), nullptr);
    EXPECT_TRUE(log_.contains("This pooler does not contain objects of typeMissing"));
    // The copy is activated before its component is looked up, so a request for the wrong type
    // still uses up one of the two.
    EXPECT_TRUE(pool->prefabPool[0]->activeSelf());
}

}  // namespace

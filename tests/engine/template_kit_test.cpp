/*
 * Checks the helpers that build objects in code: a shape child's placement and renderer, a
 * template name registered twice, and a burst that removes its own object. Each test builds
 * through one helper, then inspects the result through transforms, components or a lookup by name.
 */
#include "engine/render/template_kit.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

class TemplateKitTest : public testing_support::EngineTest {};

TEST_F(TemplateKitTest, AShapeChildStandsInItsParentWithItsLook) {
    GameObject& root = GameObject::create("figure");
    GameObject& head = engine::makeShapeChild(root, "head", {0.1f, 0.2f, -0.3f}, engine::RenderShape::Sphere,
                                              engine::Vec3(0.05f), {0.9f, 0.1f, 0.2f, 1.0f}, "character_head");
    EXPECT_EQ(root.transform().find("head"), &head.transform());
    EXPECT_FLOAT_EQ(head.transform().localPosition().z, -0.3f);
    const auto* look = head.getComponent<engine::Renderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->shape(), engine::RenderShape::Sphere);
    EXPECT_FLOAT_EQ(look->size().y, 0.05f);
    EXPECT_EQ(look->material().name, "character_head");
    EXPECT_FLOAT_EQ(look->color().r, 0.9f);
    // makeChild gives the object a place in the hierarchy but no Renderer, unlike makeShapeChild.
    EXPECT_EQ(engine::makeChild(root, "point", {0.0f, 1.0f, 0.0f}).getComponent<engine::Renderer>(), nullptr);
}

TEST_F(TemplateKitTest, ATemplateRegisteredAgainKeepsItsFirstBuilder) {
    engine::registerPrefabOnce("kitTest", [](GameObject& root) { engine::makeChild(root, "first", {}); });
    engine::registerPrefabOnce("kitTest", [](GameObject& root) { engine::makeChild(root, "second", {}); });
    GameObject* copy = engine::Prefabs::instantiate("kitTest");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->transform().find("first"), nullptr);
    EXPECT_EQ(copy->transform().find("second"), nullptr);
    // The registry is reached through static calls, so the name is taken out rather than left for
    // later tests.
    engine::Prefabs::unregisterPrefab("kitTest");
}

TEST_F(TemplateKitTest, AOneShotBurstEmitsOnceAndRemovesItsObject) {
    GameObject& object = GameObject::create("kitBurst");
    engine::ParticleSystem& burst = engine::addOneShotBurst(object, 0.3f, 0.5f, 12);
    step(1);
    EXPECT_EQ(burst.particleCount(), 12);
    runFor(0.4);
    EXPECT_FALSE(burst.isEmitting());
    // The total run now exceeds 0.3 + 0.5 = 0.8, so the object must be gone and burst may no
    // longer be used.
    runFor(0.5);
    EXPECT_EQ(GameObject::find("kitBurst"), nullptr);
}

}  // namespace

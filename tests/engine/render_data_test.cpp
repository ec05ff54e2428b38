/*
 * Checks the data that the engine keeps ready for drawing: which renderers, cameras, texts and
 * debug lines RenderWorld lists, and what material and shape matrix a renderer has. The tests
 * change an object or component and then ask for the list again, mostly without a frame between.
 * Debug lines and destroyed objects do need frames to pass, so those tests step the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Renderer;
using engine::RenderWorld;

class RenderDataTest : public testing_support::EngineTest {
protected:
    static bool listed(const Renderer& r) {
        // Held in a local so that begin and end belong to the same list. The search compares
        // addresses, so it finds this very renderer and not one that looks like it.
        const auto list = RenderWorld::current().renderers();
        return std::find(list.begin(), list.end(), &r) != list.end();
    }
};

TEST_F(RenderDataTest, TheRendererFlagHidesAnObjectThatStaysActive) {
    GameObject& pillow = GameObject::create("Pillow");
    auto& mesh = pillow.addComponent<Renderer>(engine::RenderShape::RoundedBox);
    EXPECT_TRUE(listed(mesh));
    mesh.setEnabled(false);
    EXPECT_FALSE(listed(mesh));
    EXPECT_TRUE(pillow.activeInHierarchy());
    // The flag goes back on before the object is made inactive, so that its absence from the list
    // can only come from the object.
    mesh.setEnabled(true);
    pillow.setActive(false);
    EXPECT_FALSE(listed(mesh));
    EXPECT_FALSE(mesh.isVisible());
    pillow.setActive(true);
    EXPECT_TRUE(listed(mesh));
    GameObject::destroy(&pillow);
    step(1);
    EXPECT_TRUE(RenderWorld::current().renderers().empty());
}

TEST_F(RenderDataTest, MaterialsAreCopiedFromTheLibraryAndUnknownNamesKeepTheOldOne) {
    engine::Material red;
    red.name = "PillowRed";
    red.color = {1, 0, 0, 1};
    red.texture = "pillow";
    engine::MaterialLibrary::define(red);
    auto& mesh = GameObject::create("Pillow").addComponent<Renderer>();
    ASSERT_TRUE(mesh.setMaterial("PillowRed"));
    mesh.setAlpha(0.5f);  // this renderer's copy only
    EXPECT_FLOAT_EQ(engine::MaterialLibrary::find("PillowRed")->color.a, 1.0f);
    EXPECT_EQ(mesh.material().getColor(engine::Material::MainColor), (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(mesh.setMaterial("NoSuchLook"));
    EXPECT_EQ(mesh.material().name, "PillowRed");
    EXPECT_TRUE(log_.contains("material \"NoSuchLook\" not found"));
    // Takes this test's material out of the library again.
    engine::MaterialLibrary::clear();
}

TEST_F(RenderDataTest, ShapeMatrixAppliesCentreAndSizeUnderTheTransform) {
    GameObject& o = GameObject::create("Crate");
    o.transform().setPosition({1, 2, 3});
    auto& mesh = o.addComponent<Renderer>();
    mesh.setSize({2, 4, 6});
    mesh.setCenter({0, 1, 0});
    const engine::Mat4 m = mesh.shapeToWorldMatrix();
    // The corner (0.5, 0.5, 0.5) is scaled by the size to (1, 2, 3), shifted by the centre to (1,
    // 3, 3) and moved by the position to (2, 5, 6). Were the centre scaled as well, y would come
    // out as 8.
    const engine::Vec3 corner(m * engine::Vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_NEAR(corner.x, 2.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 5.0f, 1e-5f);
    EXPECT_NEAR(corner.z, 6.0f, 1e-5f);
}

TEST_F(RenderDataTest, CamerasAndTextsAreListedWhileEnabled) {
    auto& a = GameObject::create("Second").addComponent<engine::Camera>();
    a.setDepth(5);
    auto& b = GameObject::create("First").addComponent<engine::Camera>();
    b.setDepth(-1);
    auto cams = RenderWorld::current().cameras();
    ASSERT_EQ(cams.size(), 2u);
    // The list is ordered by depth: -1 comes before 5 although that camera was created later.
    EXPECT_EQ(cams[0], &b);
    EXPECT_EQ(engine::Camera::main(), nullptr);  // none tagged
    b.setEnabled(false);
    EXPECT_EQ(RenderWorld::current().cameras().size(), 1u);
    auto& label = GameObject::create("Slot").addComponent<engine::TextMesh>();
    label.setText("12");
    ASSERT_EQ(RenderWorld::current().textMeshes().size(), 1u);
    EXPECT_EQ(RenderWorld::current().textMeshes()[0]->text(), "12");
}

// Draws one line in its first update, as a developer view does.
class LineDrawer final : public engine::Component {
public:
    float seconds = 0.0f;
    bool drawn = false;
    void update() override {
        // Without this guard each frame would add a line, and the list would never run empty while
        // the drawer lives.
        if (drawn) return;
        drawn = true;
        RenderWorld::drawLine({0, 0, 0}, {0, 1, 0}, engine::Color::black(), seconds);
    }
};

TEST_F(RenderDataTest, DebugLinesLastTheirFrameOrTheirSeconds) {
    struct Case {
        float seconds;
        bool inTheNextFrame;
    };
    const Case cases[] = {{0.0f, false}, {0.5f, true}};
    for (const Case& c : cases) {
        auto& drawer = GameObject::create("Gizmo").addComponent<LineDrawer>();
        // Must be set before the first step, as the drawer reads it in its first update and draws
        // only once.
        drawer.seconds = c.seconds;
        step(1);
        EXPECT_EQ(RenderWorld::current().debugLines().size(), 1u);  // there for the front end
        step(1);
        EXPECT_EQ(RenderWorld::current().debugLines().size(), c.inTheNextFrame ? 1u : 0u);
        // 0.6 s outlasts the longer case of 0.5 s, so both end with an empty list and the next
        // round starts from none.
        runFor(0.6);
        EXPECT_TRUE(RenderWorld::current().debugLines().empty());
        GameObject::destroy(&drawer.gameObject());
    }
}

}  // namespace

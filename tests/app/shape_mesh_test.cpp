/*
 * Checks generated shape meshes for sound geometry, and two static helpers of the scene renderer
 * for culling and winding. The mesh checks run once for each row of a table of shape, proportions
 * and closedness, so a new shape or proportion is covered by a new row. They work on the vertex
 * and index lists alone, and the culling checks on matrices built with glm, so no test here draws
 * anything.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/render/scene_renderer.h"
#include "app/render/shape_mesh.h"

namespace {

using engine::RenderShape;
using engine::Vec3;

struct ShapeCase {
    RenderShape shape;
    Vec3 proportions;
    // True for a solid that encloses a volume. It switches the volume check on, and the mesh must
    // report twoSided as its opposite.
    bool closed;
};

class ShapeMeshes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeMeshes, FitTheUnitBoxWithOutwardTrianglesAndUnitNormals) {
    const ShapeCase& c = GetParam();
    const app::ShapeMesh mesh = app::buildShapeMesh(c.shape, c.proportions, 0.3f);
    ASSERT_FALSE(mesh.vertices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (const auto& v : mesh.vertices) {
        // The unit box is centred on the origin, so a coordinate stays within -0.5 to 0.5 whatever
        // the proportions are.
        for (int a = 0; a < 3; ++a) EXPECT_LE(std::fabs(v.position[a]), 0.5f + 1e-4f);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
    }
    double signedVolume = 0.0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const Vec3& a = mesh.vertices[mesh.indices[i]].position;
        const Vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3& d = mesh.vertices[mesh.indices[i + 2]].position;
        // A triangle and the origin span a tetrahedron of signed volume a . (b x d) / 6. Over a
        // closed surface the parts outside the solid cancel, so the sum is the enclosed volume.
        signedVolume += glm::dot(a, glm::cross(b, d)) / 6.0;
    }
    if (c.closed) {
        // Outward winding gives the enclosed volume a positive sign.
        EXPECT_GT(signedVolume, 0.05);
        // A solid that fills the whole unit box has volume 1, so more than that means overlapping
        // or repeated triangles.
        EXPECT_LE(signedVolume, 1.0 + 1e-3);
    }
    EXPECT_EQ(mesh.twoSided, !c.closed);
}

// The proportions {0, -1, 2} feed in a zero and a negative side, which must still give a closed
// mesh inside the box.
INSTANTIATE_TEST_SUITE_P(
    EveryShape, ShapeMeshes,
    ::testing::Values(ShapeCase{RenderShape::Box, {1, 1, 1}, true},
                      ShapeCase{RenderShape::RoundedBox, {1, 1, 1}, true},
                      ShapeCase{RenderShape::RoundedBox, {0.30f, 0.19f, 0.14f}, true},
                      ShapeCase{RenderShape::RoundedBox, {0, -1, 2}, true},
                      ShapeCase{RenderShape::Sphere, {1, 1, 1}, true},
                      ShapeCase{RenderShape::Cylinder, {1, 1, 1}, true},
                      ShapeCase{RenderShape::Quad, {1, 1, 1}, false},
                      ShapeCase{RenderShape::Sprite, {1, 1, 1}, false}));

TEST(CushionMesh, BroadFacesSwellBeyondTheFlatBox) {
    // A flat pillow: the thin axis is z. Its face centre bulges out past a rounded box's.
    const app::ShapeMesh mesh = app::buildShapeMesh(RenderShape::RoundedBox, {1.0f, 0.6f, 0.4f}, 0.3f);
    // Both start on the failing side: without a vertex near the centre deepest stays 0, and
    // without one near a corner cornerDepth stays 1, above the limit of 0.4.
    float deepest = 0.0f, cornerDepth = 1.0f;
    for (const auto& v : mesh.vertices) {
        if (std::fabs(v.position.x) < 0.05f && std::fabs(v.position.y) < 0.05f) deepest = std::max(deepest, std::fabs(v.position.z));
        if (std::fabs(v.position.x) > 0.45f && std::fabs(v.position.y) > 0.2f) cornerDepth = std::min(cornerDepth, std::fabs(v.position.z));
    }
    EXPECT_NEAR(deepest, 0.5f, 1e-3f);      // the swollen centre touches the unit box
    EXPECT_LT(cornerDepth, 0.5f * 0.8f);    // the corners are rounded off
}

TEST(Culling, SpheresOutsideTheViewAreCulled) {
    const engine::Mat4 projection = glm::perspective(glm::radians(45.0f), 16.0f / 9.0f, 0.1f, 20.0f);
    const engine::Mat4 view = glm::lookAt(Vec3(0, 0, 5), Vec3(0, 0, 0), Vec3(0, 1, 0));
    const engine::Mat4 vp = projection * view;
    // The eye is at z = 5 and looks towards -z, so the view covers z from 4.9 down to -15. At z =
    // 0 it is about 3.7 wide to each side: at x = 4.5 a radius of 0.2 stays outside and 1.5
    // reaches in. A centre that is not a number counts as unseen.
    struct Case {
        Vec3 centre;
        float radius;
        bool seen;
    } cases[] = {
        {{0, 0, 0}, 0.1f, true},     {{0, -12, 0}, 0.2f, false}, {{0, 0, 10}, 0.5f, false},
        {{0, 0, -16}, 0.5f, false},  {{4.5f, 0, 0}, 0.2f, false}, {{4.5f, 0, 0}, 1.5f, true},
        {{0, 0, 6}, 0.5f, false},    {{NAN, 0, 0}, 1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::SceneRenderer::sphereInFrustum(vp, c.centre, c.radius), c.seen)
            << c.centre.x << "," << c.centre.y << "," << c.centre.z;
    }
}

TEST(Culling, WindingFollowsTheHandednessOfTheProjection) {
    const engine::Mat4 rightHanded = glm::perspectiveRH_NO(glm::radians(45.0f), 1.0f, 0.1f, 10.0f);
    const engine::Mat4 leftHanded = glm::perspectiveLH_NO(glm::radians(45.0f), 1.0f, 0.1f, 10.0f);
    const engine::Mat4 identity(1.0f);
    EXPECT_TRUE(app::SceneRenderer::keepsWinding(rightHanded, identity));
    EXPECT_FALSE(app::SceneRenderer::keepsWinding(leftHanded, identity));
    // A mirrored picture (x scaled by -1) turns the winding once more.
    EXPECT_TRUE(app::SceneRenderer::keepsWinding(leftHanded * glm::scale(identity, Vec3(-1, 1, 1)), identity));
}

}  // namespace

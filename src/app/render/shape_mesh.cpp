#include "app/render/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float Pi = 3.14159265358979f;

void addQuadIndices(ShapeMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // a-b-c-d counter-clockwise seen from outside.
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Orients every triangle so its winding normal agrees with the vertex normals.
void orientOutward(ShapeMesh& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(n, a.normal + b.normal + c.normal) < 0.0f) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

ShapeMesh box() {
    ShapeMesh mesh;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        const Vec3 u = std::fabs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vec2& c : corners) {
            mesh.vertices.push_back({0.5f * (n + c.x * u + c.y * v), n, (c + 1.0f) * 0.5f});
        }
        addQuadIndices(mesh, base, base + 1, base + 2, base + 3);
    }
    orientOutward(mesh);
    return mesh;
}

// Grid lines over a face from -1 to 1, closer together towards the edges, where the
// round corners bend, than in the middle: few triangles, since the software rasterisers
// that run the tests and CI pay for every one.
float gridLine(int i, int steps) {
    const float t = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(steps);
    return std::copysign(std::pow(std::fabs(t), 0.6f), t);
}

// A cushion: a box with round edges whose two broad faces swell outwards. Built on a
// grid over each face of the cube, each grid point pushed onto the rounded surface;
// normals come from the surface itself so the shading is smooth across the edges.
ShapeMesh cushion(const Vec3& proportions, float cornerShare) {
    const float largest = std::max({proportions.x, proportions.y, proportions.z, 1e-6f});
    Vec3 half = 0.5f * proportions / largest;
    half = glm::max(half, Vec3(1e-3f));
    const float smallest = std::min({half.x, half.y, half.z});
    const float radius = std::clamp(cornerShare, 0.0f, 0.5f) * 2.0f * smallest;
    const Vec3 inner = glm::max(half - radius, Vec3(0.0f));
    // The thinnest axis is the one the cushion swells along.
    int thin = 0;
    if (half.y < half[thin]) thin = 1;
    if (half.z < half[thin]) thin = 2;
    const int a1 = (thin + 1) % 3, a2 = (thin + 2) % 3;
    constexpr float swellShare = 0.35f;
    const float swell = swellShare * half[thin];

    auto surface = [&](const Vec3& onCube) {
        // onCube lies on the box of half-extents `half`; project it onto the rounded box.
        const Vec3 core = glm::clamp(onCube, -inner, inner);
        Vec3 offset = onCube - core;
        const float len = glm::length(offset);
        Vec3 p = len > 1e-7f ? core + offset * (radius / len) : onCube;
        const float s1 = std::clamp(p[a1] / half[a1], -1.0f, 1.0f);
        const float s2 = std::clamp(p[a2] / half[a2], -1.0f, 1.0f);
        const float bulge = swell * (1.0f - s1 * s1) * (1.0f - s2 * s2);
        p[thin] += (p[thin] >= 0.0f ? 1.0f : -1.0f) * bulge * std::fabs(p[thin]) / half[thin];
        return p;
    };

    ShapeMesh mesh;
    constexpr int Steps = 4;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        const Vec3 u = std::fabs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 v = glm::cross(n, u);
        auto cubePoint = [&](float su, float sv) { return (n + su * u + sv * v) * half; };
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int j = 0; j <= Steps; ++j) {
            for (int i = 0; i <= Steps; ++i) {
                const float su = gridLine(i, Steps);
                const float sv = gridLine(j, Steps);
                const Vec3 p = surface(cubePoint(su, sv));
                constexpr float E = 1e-3f;
                const Vec3 du = surface(cubePoint(su + E, sv)) - surface(cubePoint(su - E, sv));
                const Vec3 dv = surface(cubePoint(su, sv + E)) - surface(cubePoint(su, sv - E));
                Vec3 normal = glm::cross(du, dv);
                const float nl = glm::length(normal);
                normal = nl > 1e-12f ? normal / nl : n;
                if (glm::dot(normal, n) < 0.0f) normal = -normal;
                // Back to the unit box (the swell included): the renderer's size scales it
                // to its true shape. Normals scale inversely with the positions.
                Vec3 toUnit = 1.0f / (2.0f * half);
                toUnit[thin] /= 1.0f + swellShare;
                const Vec3 unit = p * toUnit;
                const Vec3 unitNormal = glm::normalize(normal / toUnit);
                mesh.vertices.push_back({unit, unitNormal, {su * 0.5f + 0.5f, sv * 0.5f + 0.5f}});
            }
        }
        for (int j = 0; j < Steps; ++j) {
            for (int i = 0; i < Steps; ++i) {
                const std::uint32_t a = base + j * (Steps + 1) + i;
                addQuadIndices(mesh, a, a + 1, a + Steps + 2, a + Steps + 1);
            }
        }
    }
    orientOutward(mesh);
    return mesh;
}

ShapeMesh sphere() {
    ShapeMesh mesh;
    constexpr int Rings = 14, Segments = 24;
    for (int r = 0; r <= Rings; ++r) {
        const float phi = Pi * static_cast<float>(r) / Rings;
        for (int s = 0; s <= Segments; ++s) {
            const float theta = 2.0f * Pi * static_cast<float>(s) / Segments;
            const Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            mesh.vertices.push_back({0.5f * n, n, {static_cast<float>(s) / Segments, static_cast<float>(r) / Rings}});
        }
    }
    for (int r = 0; r < Rings; ++r) {
        for (int s = 0; s < Segments; ++s) {
            const std::uint32_t a = r * (Segments + 1) + s;
            addQuadIndices(mesh, a, a + 1, a + Segments + 2, a + Segments + 1);
        }
    }
    orientOutward(mesh);
    return mesh;
}

ShapeMesh cylinder() {
    ShapeMesh mesh;
    constexpr int Segments = 24;
    for (int s = 0; s <= Segments; ++s) {
        const float theta = 2.0f * Pi * static_cast<float>(s) / Segments;
        const Vec3 n(std::cos(theta), 0, std::sin(theta));
        const float u = static_cast<float>(s) / Segments;
        mesh.vertices.push_back({0.5f * n + Vec3(0, -0.5f, 0), n, {u, 0}});
        mesh.vertices.push_back({0.5f * n + Vec3(0, 0.5f, 0), n, {u, 1}});
    }
    for (int s = 0; s < Segments; ++s) {
        const std::uint32_t a = 2 * s;
        addQuadIndices(mesh, a, a + 2, a + 3, a + 1);
    }
    for (const float y : {-0.5f, 0.5f}) {
        const Vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({Vec3(0, y, 0), n, {0.5f, 0.5f}});
        for (int s = 0; s <= Segments; ++s) {
            const float theta = 2.0f * Pi * static_cast<float>(s) / Segments;
            const Vec3 p(0.5f * std::cos(theta), y, 0.5f * std::sin(theta));
            mesh.vertices.push_back({p, n, {p.x + 0.5f, p.z + 0.5f}});
        }
        for (int s = 0; s < Segments; ++s) {
            mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
        }
    }
    orientOutward(mesh);
    return mesh;
}

// A quad in the XY plane facing -Z, the side a camera looking along +Z sees.
ShapeMesh quad() {
    ShapeMesh mesh;
    const Vec3 n(0, 0, -1);
    mesh.vertices = {{{-0.5f, -0.5f, 0}, n, {0, 0}},
                     {{0.5f, -0.5f, 0}, n, {1, 0}},
                     {{0.5f, 0.5f, 0}, n, {1, 1}},
                     {{-0.5f, 0.5f, 0}, n, {0, 1}}};
    addQuadIndices(mesh, 0, 1, 2, 3);
    orientOutward(mesh);
    mesh.twoSided = true;
    return mesh;
}

}  // namespace

ShapeMesh buildShapeMesh(engine::RenderShape shape, const Vec3& proportions, float cornerRadius) {
    switch (shape) {
        case engine::RenderShape::Box: return box();
        case engine::RenderShape::RoundedBox: {
            const Vec3 p = glm::all(glm::greaterThan(proportions, Vec3(0.0f))) ? proportions : Vec3(1.0f);
            return cushion(p, cornerRadius);
        }
        case engine::RenderShape::Sphere: return sphere();
        case engine::RenderShape::Cylinder: return cylinder();
        case engine::RenderShape::Quad:
        case engine::RenderShape::Sprite: return quad();
    }
    return box();
}

}  // namespace app

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace app {

// A shape's triangles on the CPU, in the engine's frame: unit size, centred on the
// origin, every triangle wound so that (b - a) x (c - a) points out of the shape.
struct ShapeMesh {
    struct Vertex {
        engine::Vec3 position;
        engine::Vec3 normal;
        engine::Vec2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    bool twoSided = false;  // quads and sprites are seen from both sides
};

// The unit mesh of a renderer shape. `proportions` is the renderer's size (only its ratios
// matter) and `cornerRadius` the rounded box's radius as a share of its smallest side:
// the cushion is built in its true proportions so its corners stay round once scaled.
ShapeMesh buildShapeMesh(engine::RenderShape shape, const engine::Vec3& proportions = {1, 1, 1},
                         float cornerRadius = 0.2f);

}  // namespace app

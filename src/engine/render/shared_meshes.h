#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

// A model many renderers share by name (`Renderer::setMesh`): the shape it is drawn as,
// its size in the renderer's local units and its material. Swapping a renderer's mesh
// name changes its look without touching the renderer's own shape and colour.
struct SharedMesh {
    RenderShape shape = RenderShape::Box;
    Vec3 size{1, 1, 1};
    Material material;
};

// The shared meshes of the running engine. Defining a name again replaces it.
class SharedMeshes final {
public:
    static void define(const std::string& name, const SharedMesh& mesh);
    // The named mesh, or nullptr when none of that name was defined.
    static const SharedMesh* find(const std::string& name);
};

}  // namespace engine

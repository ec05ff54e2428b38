/*
 * Puts a renderer on the current render world's list while it is enabled and works out the matrix
 * its shape is drawn with. Materials are copied in from the library, so later edits stay with this
 * renderer.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/system_access.h"
#include "engine/render/render_world.h"

namespace engine {

const char* toString(RenderShape shape) {
    switch (shape) {
        case RenderShape::Box: return "Box";
        case RenderShape::RoundedBox: return "RoundedBox";
        case RenderShape::Sphere: return "Sphere";
        case RenderShape::Cylinder: return "Cylinder";
        case RenderShape::Quad: return "Quad";
        case RenderShape::Sprite: return "Sprite";
    }
    return "Box";
}

Renderer::~Renderer() {
    // The world may already be gone at this point, hence the lookup that can give null.
    if (RenderWorld* world = existingSystem<RenderWorld>()) world->remove(*this);
}

void Renderer::setCornerRadius(float r) {
    // The finite test comes first because clamp would let NaN through; 0.8 becomes 0.5.
    cornerRadius_ = std::isfinite(r) ? std::clamp(r, 0.0f, 0.5f) : 0.0f;
}

bool Renderer::setMaterial(const std::string& materialName) {
    auto found = MaterialLibrary::find(materialName);
    if (!found) {
        Log::warning("material \"" + materialName + "\" not found; the renderer keeps its own");
        return false;
    }
    material_ = *found;
    return true;
}

Mat4 Renderer::shapeToWorldMatrix() const {
    Mat4 m = transform().localToWorldMatrix();
    // Each glm call multiplies on the right, so a point is scaled first, then moved, then
    // transformed. With size 2 and centre y 1, a corner at y 0.5 lands at local y 2.
    m = glm::translate(m, center_);
    return glm::scale(m, size_);
}

void Renderer::onEnable() { RenderWorld::current().add(*this); }
void Renderer::onDisable() { RenderWorld::current().remove(*this); }

}  // namespace engine

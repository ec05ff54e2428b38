#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

enum class RenderShape { Box, RoundedBox, Sphere, Cylinder, Quad, Sprite };

const char* toString(RenderShape shape);

// What a visible object looks like, as data: the front end draws it, headless runs and
// tests inspect it. The shape spans `size` (local units, centred on `center`) under the
// object's transform. The renderer's own enabled flag hides the object without
// deactivating it (colliders and scripts go on); it is visible when it is enabled and
// its object is active in the hierarchy.
class Renderer final : public Component {
public:
    Renderer() = default;
    explicit Renderer(RenderShape shape) : shape_(shape) {}
    ~Renderer() override;

    RenderShape shape() const { return shape_; }
    void setShape(RenderShape shape) { shape_ = shape; }
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size) { size_ = size; }
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center) { center_ = center; }
    // Rounded boxes: corner radius as a share of the smallest side, in [0, 0.5].
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float r);
    // A named model the front end may know (a map slot's look, say); empty: the shape.
    const std::string& mesh() const { return mesh_; }
    void setMesh(std::string name) { mesh_ = std::move(name); }
    // Sprites: the sprite's asset name (a quad textured with it).
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    // Draw order among transparent renderers: higher draws later.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // The renderer's own material (changing it changes only this renderer).
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void setMaterial(const Material& material) { material_ = material; }
    // Takes a copy of a material of the library; an unknown name is logged and keeps
    // the current one.
    bool setMaterial(const std::string& materialName);
    Color color() const { return material_.color; }
    void setColor(const Color& c) { material_.color = c; }
    float alpha() const { return material_.color.a; }
    void setAlpha(float a) { material_.color.a = a; }

    bool isVisible() const { return isActiveAndEnabled(); }
    // The world pose the front end draws with: the transform's matrix with the shape's
    // centre and size applied, so the shape itself is a unit shape centred on the origin.
    Mat4 shapeToWorldMatrix() const;

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    RenderShape shape_ = RenderShape::Box;
    Vec3 size_{1, 1, 1};
    Vec3 center_{0, 0, 0};
    float cornerRadius_ = 0.2f;
    std::string mesh_;
    std::string sprite_;
    int sortingOrder_ = 0;
    Material material_;
};

}  // namespace engine

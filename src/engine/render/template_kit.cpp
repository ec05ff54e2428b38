/*
 * Builds template objects in small steps that return references, so a caller can go on adjusting
 * what was just made. A shape child is a plain child first and then gets a renderer, whose
 * material is filled in directly and not taken from the library.
 */
#include "engine/render/template_kit.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/render/material.h"

namespace engine {

void registerPrefabOnce(const std::string& name, Prefabs::Builder builder) {
    // When the name is taken, the builder passed in is dropped without a word.
    if (!Prefabs::isRegistered(name)) Prefabs::registerPrefab(name, std::move(builder));
}

GameObject& makeChild(GameObject& parent, const std::string& name, const Vec3& localPosition) {
    GameObject& child = GameObject::create(name, &parent);
    child.transform().setLocalPosition(localPosition);
    return child;
}

Renderer& addShapeLook(GameObject& on, RenderShape shape, const Vec3& size, const Color& colour,
                       const std::string& materialName) {
    auto& r = on.addComponent<Renderer>(shape);
    r.setSize(size);
    // The renderer's own material, set in place: a template makes dozens of these.
    Material& m = r.material();
    // The name is only a label here: it is not looked up, so one the library lacks logs nothing.
    // Texture, shader and extra properties keep their defaults.
    m.name = materialName;
    m.color = colour;
    return r;
}

GameObject& makeShapeChild(GameObject& parent, const std::string& name, const Vec3& localPosition, RenderShape shape,
                           const Vec3& size, const Color& colour, const std::string& materialName) {
    GameObject& child = makeChild(parent, name, localPosition);
    addShapeLook(child, shape, size, colour, materialName);
    return child;
}

ParticleSystem& addOneShotBurst(GameObject& on, float duration, float lifetime, int count) {
    auto& p = on.addComponent<ParticleSystem>();
    p.duration = duration;
    p.startLifetime = lifetime;
    // With steady emission at zero, the particles come from the burst alone.
    p.emissionRate = 0.0f;
    p.burstCount = count;
    p.stopAction = ParticleSystem::StopAction::Destroy;
    return p;
}

}  // namespace engine

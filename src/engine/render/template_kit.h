#pragma once

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/prefabs.h"
#include "engine/render/renderer.h"

// The small pieces shipped templates are built from: named children at local positions,
// looks drawn in one of the renderer's shapes and colours, and effects that burst once.
namespace engine {

// Registers the template unless one of that name already exists (the first one stays).
void registerPrefabOnce(const std::string& name, Prefabs::Builder builder);

// A child of `parent` called `name`, at `localPosition` in the parent's frame.
GameObject& makeChild(GameObject& parent, const std::string& name, const Vec3& localPosition);

// Gives `on` a look: `shape` spanning `size`, in one colour, its material called `materialName`.
Renderer& addShapeLook(GameObject& on, RenderShape shape, const Vec3& size, const Color& colour,
                       const std::string& materialName);

// The two together: a child of `parent` that carries a look.
GameObject& makeShapeChild(GameObject& parent, const std::string& name, const Vec3& localPosition, RenderShape shape,
                           const Vec3& size, const Color& colour, const std::string& materialName);

// An effect that plays once and removes its object: `count` particles at its start, each
// living `lifetime` seconds, over `duration` seconds.
ParticleSystem& addOneShotBurst(GameObject& on, float duration, float lifetime, int count);

}  // namespace engine

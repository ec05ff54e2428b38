/*
 * Registers a builder that makes the flying enemy from code: the component goes on the root, and a
 * "model" child carries a body, eyes and two wings made of simple shapes. The child takes its pose
 * from the tower builder's pillow body, so a change there moves the look as well.
 */
#include "characters/flying_enemy_template.h"

#include "board/level_tower_builder.h"
#include "characters/npc.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"

namespace characters {
namespace {

// Position and size are in the parent's frame, and the name serves both the object and its
// material.
engine::GameObject& part(engine::GameObject& parent, const char* name, engine::RenderShape kind,
                         const engine::Vec3& size, const engine::Color& color, const engine::Vec3& at) {
    engine::GameObject& o = engine::GameObject::create(name, &parent);
    o.transform().setLocalPosition(at);
    auto& r = o.addComponent<engine::Renderer>(kind);
    r.setSize(size);
    engine::Material m;
    m.name = name;
    m.color = color;
    r.setMaterial(m);
    return o;
}

}  // namespace

void registerFlyingEnemyTemplate() {
    const char* name = "Conditions/FliyingNPCVoodie03";
    // A repeated call leaves the first registration in place.
    if (engine::Prefabs::isRegistered(name)) return;
    engine::Prefabs::registerPrefab(name, [](engine::GameObject& root) {
        root.addComponent<FliyingNPC>();
        // The look hovers 0.12 out from the pillow's face, in the body's frame.
        engine::GameObject& body = engine::GameObject::create("model", &root);
        body.transform().setLocalRotation(board::pillowBodyRotation());
        // The offset is turned by the body's rotation before it is added, so it follows the
        // pillow's own axes.
        body.transform().setLocalPosition(board::pillowBodyPosition() +
                                          board::pillowBodyRotation() * engine::Vec3(0.0f, 0.04f, -0.18f));
        const engine::Color purple{0.45f, 0.2f, 0.6f, 1.0f};
        const engine::Color wing{0.85f, 0.85f, 0.95f, 0.8f};
        part(body, "body", engine::RenderShape::Sphere, engine::Vec3(0.1f, 0.09f, 0.09f), purple, engine::Vec3(0.0f));
        // The eyes sit at half the body's depth, 0.09 / 2 = 0.045, on its front surface.
        part(body, "eyes", engine::RenderShape::Box, engine::Vec3(0.06f, 0.015f, 0.01f), {1.0f, 0.9f, 0.2f, 1.0f},
             engine::Vec3(0.0f, 0.015f, -0.045f));
        // Centred at 0.085 and 0.09 wide, each wing starts 0.04 from the middle, inside the body's
        // half-width of 0.05.
        part(body, "wingLeft", engine::RenderShape::Box, engine::Vec3(0.09f, 0.01f, 0.05f), wing,
             engine::Vec3(-0.085f, 0.03f, 0.0f));
        part(body, "wingRight", engine::RenderShape::Box, engine::Vec3(0.09f, 0.01f, 0.05f), wing,
             engine::Vec3(0.085f, 0.03f, 0.0f));
    });
}

}  // namespace characters

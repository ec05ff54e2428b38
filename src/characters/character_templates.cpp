// The character templates of the level scene: small figures of the renderer's shapes,
// one look per kind, shaped as the character component expects (see npc.h), and the
// effects of spawns, hits, deaths and webs.
#include "characters/character_templates.h"

#include <array>

#include "board/level_tower_builder.h"
#include "characters/npc.h"
#include "effects/effect_burst.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/path_mover.h"
#include "engine/anim/waypoint_path.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/template_kit.h"

namespace characters {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

struct Kind {
    const char* name;
    NPC::npcType type;
    Color body;
    Color head;
};

constexpr std::array<Kind, 5> kKinds = {{
    {"Characters/Soldier", NPC::soldier, {0.30f, 0.40f, 0.72f, 1.0f}, {0.96f, 0.80f, 0.66f, 1.0f}},
    {"Characters/Archer", NPC::archer, {0.16f, 0.52f, 0.26f, 1.0f}, {0.96f, 0.80f, 0.66f, 1.0f}},
    {"Characters/Fauno", NPC::fauno, {0.52f, 0.32f, 0.18f, 1.0f}, {0.80f, 0.60f, 0.42f, 1.0f}},
    {"Characters/Goblin", NPC::goblin, {0.40f, 0.46f, 0.14f, 1.0f}, {0.56f, 0.72f, 0.24f, 1.0f}},
    {"Characters/Spider", NPC::spider, {0.10f, 0.10f, 0.12f, 1.0f}, {0.78f, 0.12f, 0.14f, 1.0f}},
}};

// The hit collider, in the model's own units: a box standing on the model's feet. Its
// height keeps a character on the row below the top out of the crown box, also when it
// is drawn larger (scale 1.3) for its second hit.
const Vec3 kColliderSize{0.08f, 0.12f, 0.08f};
const Vec3 kColliderCenter{0.0f, 0.06f, 0.0f};

GameObject& part(GameObject& parent, const char* name, engine::RenderShape shape, const Vec3& at, const Vec3& size,
                 const Color& colour) {
    return engine::makeShapeChild(parent, name, at, shape, size, colour, std::string("character_") + name);
}

// The model faces the tower (+Z), so its look stands out on -Z, towards the camera.
void figure(GameObject& model, const Kind& kind) {
    using S = engine::RenderShape;
    if (kind.type == NPC::spider) {
        part(model, "body", S::Sphere, {0.0f, 0.05f, -0.03f}, {0.09f, 0.07f, 0.08f}, kind.body);
        part(model, "head", S::Sphere, {0.0f, 0.10f, -0.04f}, {0.05f, 0.05f, 0.05f}, kind.head);
        for (int side : {-1, 1}) {
            for (int leg = 0; leg < 3; ++leg) {
                part(model, "leg", S::Box, {0.07f * static_cast<float>(side), 0.02f + 0.03f * static_cast<float>(leg), -0.02f},
                     {0.07f, 0.012f, 0.012f}, kind.body);
            }
        }
        return;
    }
    part(model, "body", S::Cylinder, {0.0f, 0.05f, -0.035f}, {0.07f, 0.10f, 0.06f}, kind.body);
    const float headSize = kind.type == NPC::goblin ? 0.07f : 0.055f;
    part(model, "head", S::Sphere, {0.0f, 0.125f, -0.035f}, Vec3(headSize), kind.head);
    switch (kind.type) {
        case NPC::archer:
            part(model, "bow", S::Box, {0.045f, 0.07f, -0.05f}, {0.01f, 0.11f, 0.01f}, {0.55f, 0.36f, 0.16f, 1.0f});
            break;
        case NPC::fauno:
            for (int side : {-1, 1}) {
                part(model, "horn", S::Box, {0.02f * static_cast<float>(side), 0.165f, -0.035f}, {0.012f, 0.035f, 0.012f},
                     {0.92f, 0.88f, 0.76f, 1.0f});
            }
            break;
        case NPC::goblin:
            for (int side : {-1, 1}) {
                part(model, "ear", S::Box, {0.045f * static_cast<float>(side), 0.13f, -0.035f}, {0.03f, 0.015f, 0.01f},
                     kind.head);
            }
            break;
        default: break;
    }
}

void buildCharacter(GameObject& root, const Kind& kind) {
    auto& npc = root.addComponent<NPC>();
    auto& loop = root.addComponent<engine::AudioSource>();
    loop.setLoop(true);
    npc.typeNpc = kind.type;

    GameObject& model = GameObject::create("npcModel", &root);
    model.setTag("NPC");
    model.setLayer(kUnpickedLayer);
    model.addComponent<engine::Animator>();
    // Off until the character has been on the tower for a moment (its start switches it on).
    model.addComponent<engine::BoxCollider>(kColliderSize, kColliderCenter).setEnabled(false);
    auto& mover = model.addComponent<engine::PathMover>();
    mover.pathType = engine::PathType::CatmullRom;
    mover.orientToPath = false;  // the figure keeps facing the tower as it climbs
    figure(model, kind);
    npc.npcModel = &model;
    // A little below the feet, on the pillow stood on: the distance to the pillows tells
    // which one the character is on, and the effects show on that pillow.
    npc.spawnPoint = &engine::makeChild(model, "spawnPoint", {0.0f, -0.03f, -0.06f});

    GameObject& way = GameObject::create("wayPoint", &root);
    way.addComponent<engine::WaypointPath>();
    npc.wayPoint = &way;
    npc.actualPosition = &engine::makeChild(root, "actualPosition", {0.0f, 0.0f, 0.0f});

    if (kind.type == NPC::soldier) {
        GameObject& helmet = part(model, "ironCladPiece", engine::RenderShape::RoundedBox, {0.0f, 0.16f, -0.035f},
                                  {0.075f, 0.035f, 0.075f}, {0.95f, 0.76f, 0.18f, 1.0f});
        helmet.setActive(false);  // on for a character with two hits
        npc.ironCladPiece = &helmet;
        // The helmet's flight: up and away from the tower, then down.
        npc.expelPoints = {&engine::makeChild(model, "expelPoint1", {0.05f, 0.30f, -0.15f}),
                           &engine::makeChild(model, "expelPoint2", {0.15f, 0.38f, -0.35f}),
                           &engine::makeChild(model, "expelPoint3", {0.25f, 0.05f, -0.60f})};
    }
    npc.deathSound = "npcDeath";
    npc.deathParticles = "npcDeathParticle";
    npc.winSound = "npcWin";
    npc.winParticles = "npcWinParticle";
    npc.surviveSound = "npcSurvive";
    npc.surviveHitParticle = "npcSurviveHitParticle";
    npc.walkSound = "npcWalk";
    npc.scaleSound = "npcScale";
    npc.jumpSound = "npcJump";
    npc.portrait.name = std::string("portrait_") + (kind.name + 11);
    npc.portrait.color = kind.body;
    npc.webMaterial.name = "web";
    npc.webMaterial.color = {0.92f, 0.92f, 0.95f, 1.0f};
    npc.webParticle = "webParticle";
}

// An effect that plays once and removes itself; `look` gives it something to see.
void registerEffect(const std::string& name, float seconds, engine::RenderShape shape, const Vec3& size,
                    const Color& colour) {
    const effects::BurstLook look{shape == engine::RenderShape::Quad ? engine::RenderShape::Sphere : shape, colour,
                                  0.5f * size.x, seconds, 8, 1.5f * size.x};
    engine::registerPrefabOnce(name, [look](GameObject& root) { effects::EffectBurst::build(root, look); });
}

}  // namespace

void registerFlyingEnemyTemplate() {
    const char* name = "Conditions/FliyingNPCVoodie03";
    engine::registerPrefabOnce(name, [](GameObject& root) {
        // The root stands on the tower's axis, as a pillow's pivot does; the model carries
        // the tower's radius and hovers out from the pillow's face.
        auto& flying = root.addComponent<FliyingNPC>();
        const Vec3 hover = board::pillowBodyPosition() + board::pillowBodyRotation() * Vec3(0.0f, 0.04f, -0.18f);
        // Tapped pillows behind it stay tappable: its collider is left out of the tap's ray.
        root.setTag("NPC");
        root.setLayer(kUnpickedLayer);
        root.addComponent<engine::BoxCollider>(Vec3(0.22f, 0.2f, 0.22f), hover);
        GameObject& pivot = GameObject::create("flyPivot", &root);
        GameObject& body = GameObject::create("model", &pivot);
        body.transform().setLocalRotation(board::pillowBodyRotation());
        body.transform().setLocalPosition(hover);
        auto& animator = body.addComponent<engine::Animator>();
        animator.addState("Mosca_fly", 1.0f, true);
        animator.addState("None", 1.0f, true);
        using S = engine::RenderShape;
        const Color wing{0.85f, 0.85f, 0.95f, 0.8f};
        part(body, "flyingBody", S::Sphere, Vec3(0.0f), {0.1f, 0.09f, 0.09f}, {0.45f, 0.2f, 0.6f, 1.0f});
        part(body, "flyingEyes", S::Box, {0.0f, 0.015f, -0.045f}, {0.06f, 0.015f, 0.01f}, {1.0f, 0.9f, 0.2f, 1.0f});
        part(body, "flyingWingLeft", S::Box, {-0.085f, 0.03f, 0.0f}, {0.09f, 0.01f, 0.05f}, wing);
        part(body, "flyingWingRight", S::Box, {0.085f, 0.03f, 0.0f}, {0.09f, 0.01f, 0.05f}, wing);
        flying.npcModel = &body;
        flying.flyPivot = &pivot;
        flying.actualPosition = &engine::makeChild(root, "actualPosition", Vec3(0.0f));
        flying.deathSound = "flyDeath";
        flying.deathParticles = "npcDeathParticle";
    });
}

const std::vector<std::string>& characterTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Kind& k : kKinds) v.emplace_back(k.name);
        return v;
    }();
    return names;
}

int templateKind(std::string_view name) {
    for (const Kind& k : kKinds) {
        if (name == k.name) return k.type;
    }
    return -1;
}

void registerCharacterTemplates() {
    for (const Kind& kind : kKinds) {
        engine::registerPrefabOnce(kind.name, [kind](GameObject& root) { buildCharacter(root, kind); });
    }
    engine::registerPrefabOnce(kSpawnPointTemplate, [](GameObject& root) {
        // A flat ring on the pillow's top edge where the first wave came in.
        GameObject& ring = part(root, "ring", engine::RenderShape::Cylinder, {0.0f, 0.0f, -0.05f},
                                {0.10f, 0.006f, 0.10f}, {0.62f, 0.20f, 0.70f, 0.8f});
        ring.setLayer(kUnpickedLayer);
    });
    using S = engine::RenderShape;
    registerEffect("npcDeathParticle", 0.5f, S::Sphere, Vec3(0.10f), {0.85f, 0.85f, 0.85f, 0.6f});
    registerEffect("npcSurviveHitParticle", 0.3f, S::Sphere, Vec3(0.06f), {1.0f, 0.95f, 0.6f, 0.7f});
    registerEffect("npcWinParticle", 0.6f, S::Sphere, Vec3(0.08f), {1.0f, 0.85f, 0.2f, 0.7f});
    registerEffect("webParticle", 0.4f, S::Quad, Vec3(0.14f), {0.95f, 0.95f, 0.98f, 0.7f});
}

}  // namespace characters

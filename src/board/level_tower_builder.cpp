#include "board/level_tower_builder.h"

#include <string>

#include "board/block.h"
#include "board/block_eater.h"
#include "board/ornament_size.h"
#include "board/tower_controll.h"
#include "board/tower_oclusion_culling.h"
#include "characters/character_templates.h"
#include "characters/npc.h"
#include "effects/gem.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/template_kit.h"
#include "obstacles/condition_templates.h"
#include "obstacles/ring_swapper.h"
#include "obstacles/tower_obstacles.h"
#include "powerups/power_up_templates.h"

namespace board {

namespace {

const PillowMaterial kColours[] = {
    {"pillowRed", {0.86f, 0.22f, 0.25f, 1.0f}},    {"pillowBlue", {0.22f, 0.45f, 0.88f, 1.0f}},
    {"pillowGreen", {0.30f, 0.74f, 0.32f, 1.0f}},  {"pillowYellow", {0.97f, 0.82f, 0.22f, 1.0f}},
    {"pillowPurple", {0.62f, 0.34f, 0.80f, 1.0f}}, {"pillowOrange", {0.98f, 0.55f, 0.18f, 1.0f}},
    {"pillowPink", {0.96f, 0.52f, 0.74f, 1.0f}},
};

// One pillow: a little wider than a column's arc, one row high, a cushion deep.
const engine::Vec3 kPillowSize{0.205f, 0.2f, 0.12f};
constexpr float kRowHeight = 0.21f;
constexpr float kGemReach = 0.1f;  // half a column: a climber beside the cell does not take it

engine::GameObject& child(engine::GameObject& parent, const char* name, const engine::Vec3& local) {
    engine::GameObject& c = engine::GameObject::create(name, &parent);
    c.transform().setLocalPosition(local);
    return c;
}

// The pillow's body sits on the cylinder's surface, turned so that the pillow of the
// front column faces the camera of a rig at yaw 0 (which looks along +Z).
engine::Quat bodyTurn() {
    return engine::quatFromEuler(engine::Vec3(0.0f, -static_cast<float>(kFrontColumnAtYawZero * 12), 0.0f));
}

}  // namespace

const PillowMaterial& pillowLook(int colour) {
    static_assert(std::size(kColours) == kPillowColours);
    const int n = static_cast<int>(std::size(kColours));
    return kColours[static_cast<std::size_t>(((colour % n) + n) % n)];
}

engine::Quat pillowBodyRotation() { return bodyTurn(); }

engine::Vec3 pillowBodyPosition() { return bodyTurn() * engine::Vec3(0.0f, 0.0f, -kTowerRadius); }

void registerTowerTemplates() {
    powerups::registerPowerUpTemplates();
    engine::registerPrefabOnce("EmptyBlock", [](engine::GameObject& root) { root.setName("EmptyBlock"); });
    engine::registerPrefabOnce("Ornaments/Lantern", [](engine::GameObject& root) {
        auto& size = root.addComponent<OrnamentSize>();
        size.sx = 1;
        size.sy = 1;
    });
    engine::registerPrefabOnce("Ornaments/Banner", [](engine::GameObject& root) {
        auto& size = root.addComponent<OrnamentSize>();
        size.sx = 2;
        size.sy = 2;
        size.freeRow = 1;
        size.block = true;
    });
    engine::registerPrefabOnce("Gems/Gem", [](engine::GameObject& root) {
        root.addComponent<effects::Gem>();
        // Its own trigger meets the climbers; taps pass through it to the pillow.
        root.setLayer(characters::kUnpickedLayer);
        // It lies on a ledge; the climber standing on that ledge is in the cell above, so the
        // trigger spans the place a row up, no wider than a column.
        root.addComponent<engine::SphereCollider>(kGemReach, engine::Vec3(0.0f, kRowHeight, 0.0f)).setTrigger(true);
    });
    auto eaterPiece = [](bool head) {
        return [head](engine::GameObject& root) {
            auto& piece = root.addComponent<BlockEater>();
            piece.isHead = head;
            piece.model = &engine::GameObject::create("model", &root);
        };
    };
    engine::registerPrefabOnce("Conditions/BlockEater", eaterPiece(true));
    engine::registerPrefabOnce("Conditions/BlockEaterBodyA", eaterPiece(false));
    engine::registerPrefabOnce("Conditions/BlockEaterBodyB", eaterPiece(false));
    engine::registerPrefabOnce("Conditions/BlockEaterBodyC", eaterPiece(false));
    engine::registerPrefabOnce("Conditions/BlockEaterBodyD", eaterPiece(false));
    engine::registerPrefabOnce("Conditions/RingSwapMarkerRight", [](engine::GameObject& root) {
        root.addComponent<obstacles::RingSwapper>().right = true;
    });
    engine::registerPrefabOnce("Conditions/RingSwapMarkerLeft", [](engine::GameObject& root) {
        root.addComponent<obstacles::RingSwapper>();
    });
    obstacles::registerConditionTemplates();
    characters::registerFlyingEnemyTemplate();
}

engine::GameObject& createStockPillow(engine::GameObject& parent, int colour) {
    engine::GameObject& root = engine::GameObject::create("onPool", &parent);
    root.setTag("Block");
    const engine::Quat turn = bodyTurn();
    const engine::Vec3 surface = turn * engine::Vec3(0.0f, 0.0f, -kTowerRadius);
    const engine::Vec3 outward = turn * engine::Vec3(0.0f, 0.0f, -1.0f);
    const engine::Vec3 side = turn * engine::Vec3(1.0f, 0.0f, 0.0f);
    const engine::Vec3 face = surface + outward * 0.06f;

    engine::GameObject& mesh = child(root, "blockMesh", surface);
    mesh.transform().setLocalRotation(turn);
    auto& body = mesh.addComponent<engine::Renderer>(engine::RenderShape::RoundedBox);
    body.setSize(kPillowSize);
    body.setCornerRadius(0.4f);
    const PillowMaterial& look = pillowLook(colour);
    engine::Material material;
    material.name = look.name;
    material.color = look.color;
    body.setMaterial(material);
    // The collider sits on the root, around the body: hidden bodies stay hittable.
    engine::Vec3 span = glm::abs(turn * engine::Vec3(kPillowSize.x, 0.0f, 0.0f)) +
                        glm::abs(turn * engine::Vec3(0.0f, 0.0f, kPillowSize.z));
    span.y = kPillowSize.y;
    root.addComponent<engine::BoxCollider>(span, surface).setEnabled(false);  // on once placed
    auto& b = root.addComponent<Block>();
    b.blockMesh = &mesh;
    b.walkPoint = &child(root, "walkPoint", face + engine::Vec3(0.0f, 0.105f, 0.0f));
    b.jumpPoint = &child(root, "jumpPoint", face);
    b.climbPointL = &child(root, "climbPointL", face - side * 0.1f);
    b.climbPointR = &child(root, "climbPointR", face + side * 0.1f);
    b.climbPointC = &child(root, "climbPointC", face + engine::Vec3(0.0f, 0.1f, 0.0f));
    b.jumpPointC = &child(root, "jumpPointC", face + engine::Vec3(0.0f, 0.05f, 0.0f));
    b.winPoint = &child(root, "winPoint", face + engine::Vec3(0.0f, 0.1f, 0.0f));
    b.decalPoint = &child(root, "decalPoint", face);
    // On top of the body: once the pillow opens, its gem lies on the ledge.
    b.spawnPoint = &child(root, "spawnPoint", surface + engine::Vec3(0.0f, 0.105f, 0.0f));
    b.particleSpawnPoint = &child(root, "particleSpawnPoint", face);
    b.color = colour;
    b.ornaments = {"Ornaments/Lantern", "Ornaments/Banner"};
    b.gemPrefab = {"Gems/Gem", "Gems/Gem"};
    root.transform().setPosition(engine::Vec3(0.0f, -100.0f, 0.0f));
    return root;
}

TowerControll& buildTowerObjects(const TowerSceneOptions& options) {
    registerTowerTemplates();
    // Every pillow is complete (its colour set) before any of them wakes.
    engine::Engine* running = engine::Engine::instance();
    if (running != nullptr) running->beginWakeBatch();
    engine::GameObject& towerObject = engine::GameObject::create("TowerControll");
    auto& tower = towerObject.addComponent<TowerControll>();
    towerObject.addComponent<obstacles::TowerObstacles>();
    towerObject.addComponent<TowerOclusionCulling>();
    const int colours = std::min<int>(options.colours, static_cast<int>(std::size(kColours)));
    for (int i = 0; i < colours; ++i) tower.materials.push_back(kColours[i]);
    tower.emptyBlocks = {"EmptyBlock"};
    tower.crownInstance = &engine::GameObject::create("Crown", &towerObject);
    // The plane of the row booster leaves over the top of the tower and away.
    constexpr float kTopOfTower = static_cast<float>(kTallestTowerRows) * kRowHeight;
    tower.estraPowPoint1 = &child(towerObject, "estraPowPoint1", engine::Vec3(0.0f, kTopOfTower + 0.6f, 1.5f));
    tower.estraPowPoint2 = &child(towerObject, "estraPowPoint2", engine::Vec3(0.0f, kTopOfTower + 2.5f, 6.0f));

    // Colour by colour, so the first pillow (the placeholder) is of colour 0.
    for (int c = 0; c < colours; ++c) {
        for (int i = 0; i < options.pillowsPerColour; ++i) createStockPillow(towerObject, c);
    }
    if (running != nullptr) running->endWakeBatch();
    const int needed = 2 * kTallestTowerRows * kTowerColumns;
    if (options.pillowsPerColour < needed) {
        engine::Log::warning("TowerControll: " + std::to_string(options.pillowsPerColour) +
                             " pillows per colour, a full tower with the pillows in flight needs " +
                             std::to_string(needed));
    }
    return tower;
}

}  // namespace board

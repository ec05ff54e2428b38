/*
 * Builds the objects that power-ups and boosters put on the tower and registers each under a name.
 * registerPowerUpTemplates is the entry point: it reads the pillow colours once and hands them to
 * the pillow power-ups and the fireworks, while the flying parts, the TNT and the boosters have
 * fixed colours. Each helper passes registerPrefabOnce a lambda that fills a root object with
 * children, looks and components. What those lambdas need from outside they capture by value, so
 * they own the data they build from.
 */
#include "powerups/power_up_templates.h"

#include <string>
#include <vector>

#include "board/level_tower_builder.h"
#include "board/pillow_material.h"
#include "effects/arrow_particle_orientation.h"
#include "effects/caja_fuegos.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/template_kit.h"
#include "game/look_at_tower.h"
#include "obstacles/tnt.h"
#include "powerups/block_power_up.h"

namespace powerups {
namespace {

using engine::GameObject;
using engine::RenderShape;
using engine::Vec3;

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kGold{1.0f, 0.78f, 0.2f, 1.0f};
const engine::Color kDark{0.15f, 0.15f, 0.18f, 1.0f};

// The shape of each kind, in the power-up's own frame (that of the pillow's body: x along
// the row, y up, the face towards -z): arrows are long the way they clear, the bomb is
// round, the colour power-up a drum. The mark in front tells a lone power-up (white)
// from one that fires in a combination (gold, with a frame).
struct KindLook {
    const char* name;
    // Written into blockPowerUp::powerUpType, so it must be the code under which the firing table
    // lists this kind.
    int code;
    RenderShape shape;
    Vec3 size;
    Vec3 markSize;
};

const KindLook kKinds[] = {
    {"PowerUps/HorizontalArrow", code::HorizontalArrow, RenderShape::RoundedBox, {0.2f, 0.1f, 0.11f}, {0.16f, 0.025f, 0.01f}},
    {"PowerUps/VerticalArrow", code::VerticalArrow, RenderShape::RoundedBox, {0.11f, 0.19f, 0.11f}, {0.025f, 0.15f, 0.01f}},
    {"PowerUps/Bomb", code::Bomb, RenderShape::Sphere, {0.16f, 0.16f, 0.16f}, {0.05f, 0.05f, 0.05f}},
    {"PowerUps/Colour", code::Colour, RenderShape::Cylinder, {0.16f, 0.16f, 0.16f}, {0.07f, 0.07f, 0.01f}},
};

void registerPillowTemplate(const KindLook& kind, const std::vector<board::PillowMaterial>& palette) {
    // The palette is copied because the one passed in is a local of registerPowerUpTemplates and
    // is gone once that returns.
    engine::registerPrefabOnce(kind.name, [kind, palette](GameObject& root) {
        auto& p = root.addComponent<blockPowerUp>();
        p.powerUpType = kind.code;
        // One mesh per colour, all at the same spot. meshByTarget[i] has the colour of
        // pillowLook(i), so the order of the palette must be kept.
        for (std::size_t i = 0; i < palette.size(); ++i) {
            GameObject& mesh = engine::makeChild(root, "meshByTarget", Vec3(0.0f));
            engine::addShapeLook(mesh, kind.shape, kind.size, palette[i].color, palette[i].name);
            p.meshByTarget.emplace_back(&mesh);
        }
        // The face looks towards -z, so the marks sit 0.01 in front of it: for the bomb, 0.16
        // deep, z is -0.08 - 0.01 = -0.09.
        const Vec3 front(0.0f, 0.0f, -0.5f * kind.size.z - 0.01f);
        GameObject& lone = engine::makeChild(root, "individualPart", front);
        engine::addShapeLook(lone, RenderShape::Box, kind.markSize, kWhite, "powerUpMark");
        GameObject& combo = engine::makeChild(root, "comboPart", front);
        engine::addShapeLook(combo, RenderShape::Box, kind.markSize * 1.2f, kGold, "powerUpComboMark");
        // A gold frame round the power-up: its four sides.
        const float w = kind.size.x + 0.03f;
        // For the horizontal arrow w is 0.23 and h is 0.13, so the top and bottom bars lie at y
        // 0.065 and -0.065 and the side bars at x 0.115 and -0.115.
        const float h = kind.size.y + 0.03f;
        const float bar = 0.012f;
        const Vec3 sides[4][2] = {{{0.0f, 0.5f * h, 0.0f}, {w, bar, bar}},
                                  {{0.0f, -0.5f * h, 0.0f}, {w, bar, bar}},
                                  {{0.5f * w, 0.0f, 0.0f}, {bar, h, bar}},
                                  {{-0.5f * w, 0.0f, 0.0f}, {bar, h, bar}}};
        for (const auto& side : sides) {
            // The bars are children of the combo part rather than of the root, so they belong to
            // that look and not to the lone one.
            engine::addShapeLook(engine::makeChild(combo, "comboFrame", side[0]), RenderShape::Box, side[1], kGold, "powerUpComboFrame");
        }
        // A new power-up starts with the lone look; both parts are stored below so that the look
        // can be switched later.
        combo.setActive(false);
        p.individualPart = &lone;
        p.comboPart = &combo;
    });
}

// A flying part (arrow, laser): the tower moves it and removes it when it arrives.
void registerFlyingPart(const std::string& name, const Vec3& size, const engine::Color& colour) {
    // The name is copied too: the callers pass literals, so the reference is to a temporary string
    // that ends with the call.
    engine::registerPrefabOnce(name, [size, colour, name](GameObject& root) {
        GameObject& body = engine::makeChild(root, "arrow", Vec3(0.0f));
        engine::addShapeLook(body, RenderShape::Box, size, colour, name);
        body.addComponent<effects::ArrowParticleOrientation>();
        auto& trail = root.addComponent<engine::ParticleSystem>();
        // A looping trail has no end of its own and lasts until the part is removed. At 30
        // particles a second, each living 0.3 seconds, about 9 are alive at a time.
        trail.loop = true;
        trail.emissionRate = 30.0f;
        trail.startLifetime = 0.3f;
    });
}

void registerFireworks(const std::vector<board::PillowMaterial>& colours) {
    std::vector<engine::Color> palette;
    for (const board::PillowMaterial& m : colours) palette.push_back(m.color);
    engine::registerPrefabOnce("particleFireWorkStart", [palette](GameObject& root) {
        GameObject& box = engine::makeChild(root, "rockets", Vec3(0.0f));
        auto& rockets = box.addComponent<effects::CajaFuegos>();
        rockets.palette = palette;
        for (int i = 0; i < 5; ++i) {
            // Five rockets in a shallow zigzag: x runs -0.12, -0.06, 0, 0.06, 0.12 and y
            // alternates between 0 and 0.05. They are built white, while CajaFuegos holds the
            // palette.
            const float x = 0.06f * static_cast<float>(i - 2);
            GameObject& rocket = engine::makeChild(box, "rocket", Vec3(x, 0.05f * static_cast<float>(i % 2), -0.05f));
            rockets.rockets.emplace_back(&engine::addShapeLook(rocket, RenderShape::Sphere, Vec3(0.04f), kWhite, "rocket"));
        }
        engine::addOneShotBurst(root, 1.2f, 1.0f, 30);
    });
}

// The TNT blast: five pieces that fly out from the pillow, each from a start point to an
// end point around it.
void registerTnt() {
    engine::registerPrefabOnce("tnt", [](GameObject& root) {
        auto& blast = root.addComponent<obstacles::tnt>();
        engine::addShapeLook(root, RenderShape::Box, Vec3(0.12f, 0.08f, 0.08f), engine::Color{0.85f, 0.15f, 0.1f, 1.0f}, "tnt");
        const Vec3 out[5] = {{0.0f, 0.3f, -0.2f}, {-0.3f, 0.15f, -0.15f}, {0.3f, 0.15f, -0.15f},
                             {-0.25f, -0.2f, -0.15f}, {0.25f, -0.2f, -0.15f}};
        // Entry i of escapePoints, escapePoints2 and blocks belongs to one piece, so the three
        // lists must grow together. The first piece, for example, has its start at the centre and
        // its end 0.3 up and 0.2 towards -z.
        for (const Vec3& o : out) {
            blast.escapePoints.emplace_back(&engine::makeChild(root, "escapePoint", Vec3(0.0f)));
            blast.escapePoints2.emplace_back(&engine::makeChild(root, "escapePoint2", o));
            GameObject& piece = engine::makeChild(root, "piece", Vec3(0.0f));
            engine::addShapeLook(piece, RenderShape::Box, Vec3(0.05f), engine::Color{0.9f, 0.3f, 0.1f, 1.0f}, "tntPiece");
            piece.setActive(false);
            blast.blocks.emplace_back(&piece);
        }
    });
}

// The boosters at work: the air drier's blower, the plane that flies round the ring (it
// faces the tower's axis until it leaves), the hammer, and the hit marks they leave.
void registerBoosters() {
    engine::registerPrefabOnce("shovel", [](GameObject& root) {
        engine::addShapeLook(root, RenderShape::Cylinder, Vec3(0.12f, 0.2f, 0.12f), engine::Color{0.55f, 0.75f, 0.95f, 1.0f}, "shovel");
        auto& fx = root.addComponent<engine::ParticleSystem>();
        // As long as the two one-second waits of executeBlockPUCoroutine. That coroutine keeps no
        // handle to the blower, hence the stop action below, whereas the plane and the hammer are
        // removed by their own coroutines.
        fx.duration = 2.0f;
        fx.startLifetime = 0.4f;
        fx.emissionRate = 20.0f;
        fx.stopAction = engine::ParticleSystem::StopAction::Destroy;
    });
    engine::registerPrefabOnce("plane", [](GameObject& root) {
        engine::addShapeLook(root, RenderShape::Box, Vec3(0.24f, 0.05f, 0.16f), engine::Color{0.9f, 0.9f, 0.95f, 1.0f}, "plane");
        engine::addShapeLook(engine::makeChild(root, "wing", Vec3(0.0f, 0.02f, 0.0f)), RenderShape::Box, Vec3(0.08f, 0.02f, 0.36f),
             engine::Color{0.85f, 0.2f, 0.2f, 1.0f}, "planeWing");
        root.addComponent<game::lookAtTower>();
    });
    engine::registerPrefabOnce("hammer", [](GameObject& root) {
        engine::addShapeLook(root, RenderShape::Box, Vec3(0.22f, 0.12f, 0.12f), engine::Color{0.45f, 0.45f, 0.5f, 1.0f}, "hammer");
        engine::addShapeLook(engine::makeChild(root, "handle", Vec3(0.0f, 0.18f, 0.0f)), RenderShape::Box, Vec3(0.04f, 0.26f, 0.04f),
             engine::Color{0.6f, 0.4f, 0.2f, 1.0f}, "hammerHandle");
    });
}

}  // namespace

void registerPowerUpTemplates() {
    std::vector<board::PillowMaterial> colours;
    for (int i = 0; i < board::kPillowColours; ++i) colours.push_back(board::pillowLook(i));
    for (const KindLook& kind : kKinds) registerPillowTemplate(kind, colours);

    const engine::Color arrow{1.0f, 0.95f, 0.6f, 1.0f};
    const engine::Color laserAuto{1.0f, 0.25f, 0.2f, 1.0f};
    const engine::Color laserManual{1.0f, 0.8f, 0.2f, 1.0f};
    // These names must equal the particleTemplate strings of the firing table. Codes 1 and 2, for
    // example, ask for particleArrow and particleOilLamp, which are built alike here but stay
    // separate templates.
    registerFlyingPart("particleArrow", Vec3(0.12f, 0.03f, 0.03f), arrow);
    registerFlyingPart("particleOilLamp", Vec3(0.12f, 0.03f, 0.03f), arrow);
    registerFlyingPart("particleCross", Vec3(0.14f, 0.035f, 0.035f), arrow);
    registerFlyingPart("particleBigCross", Vec3(0.16f, 0.06f, 0.04f), arrow);
    registerFlyingPart("particleLaserAuto", Vec3(0.2f, 0.02f, 0.02f), laserAuto);
    registerFlyingPart("particleLaserManual", Vec3(0.2f, 0.02f, 0.02f), laserManual);

    registerFireworks(colours);
    registerTnt();
    registerBoosters();
}

}  // namespace powerups

/*
 * Keeps a table of burst looks and registers one template for each row, one for each pillow colour
 * and one for the win celebration. Apart from the celebration's extra core, a template's builder
 * only hands its look to EffectBurst::build, which makes the pieces and later removes the copy.
 * The name list is built from the same table and colour loop, not read back from the engine, so
 * both functions must change together. The variant test stands apart: it compares names and does
 * not ask whether a template exists.
 */
#include "effects/effect_templates.h"

#include <algorithm>
#include <array>

#include "board/level_tower_builder.h"
#include "effects/effect_burst.h"
#include "engine/render/template_kit.h"

namespace effects {
namespace {

using engine::Color;
using S = engine::RenderShape;

// One row of the table: the template's name and the look its copies get. The look is filled by
// position, so reordering the fields of BurstLook would change what the numbers in the rows mean.
struct Slot {
    const char* name;
    BurstLook look;
};

// The fourth number is the opacity. These colours are shared, so changing one recolours each row
// that names it; kGold also colours the win celebration's sparks.
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color kSmoke{0.75f, 0.75f, 0.78f, 0.5f};
constexpr Color kFire{1.0f, 0.55f, 0.1f, 1.0f};
constexpr Color kGlass{0.7f, 0.9f, 1.0f, 0.7f};
constexpr Color kIce{0.8f, 0.95f, 1.0f, 0.8f};
constexpr Color kWood{0.62f, 0.42f, 0.22f, 1.0f};
constexpr Color kViolet{0.66f, 0.30f, 0.80f, 0.7f};
constexpr Color kPink{0.98f, 0.5f, 0.7f, 0.9f};
constexpr Color kGreen{0.45f, 0.85f, 0.4f, 0.9f};
constexpr Color kDark{0.15f, 0.15f, 0.18f, 0.8f};

// shape, colour, piece size, life (s), pieces, reach
const Slot kSlots[] = {
    {"particleOnDestroyBlock", {S::Sphere, kWhite, 0.07f, 0.45f, 8, 0.3f}},
    {"particleOnDestroyBlockSmoke", {S::Sphere, kSmoke, 0.07f, 0.6f, 6, 0.15f}},
    {"particleOnSelect", {S::Sphere, kWhite, 0.04f, 0.3f, 6, 0.12f}},
    {"powHitBlock", {S::Sphere, kWhite, 0.08f, 0.4f, 6, 0.2f}},
    {"powHitBlock2", {S::Sphere, kGold, 0.09f, 0.4f, 6, 0.22f}},
    {"particleFireWorkEnd", {S::Sphere, kGold, 0.05f, 0.8f, 14, 0.45f}},
    {"particleOpenBall", {S::Sphere, kWhite, 0.05f, 0.5f, 8, 0.2f}},
    {"particleOpenBox", {S::Sphere, kWood, 0.06f, 0.5f, 8, 0.25f}},
    {"particleOpenBchameleon", {S::Sphere, kGreen, 0.05f, 0.5f, 10, 0.2f}},
    {"particleOnMatchOpen", {S::Sphere, kGold, 0.05f, 0.5f, 8, 0.2f}},
    {"particleOnBallonDestroy", {S::Sphere, kPink, 0.06f, 0.5f, 10, 0.3f}},
    {"particleOnBallonFree", {S::Sphere, kPink, 0.05f, 0.6f, 6, 0.3f}},
    {"particleOnBallonInflate", {S::Sphere, kPink, 0.04f, 0.4f, 6, 0.12f}},
    {"particleOpenReward", {S::Sphere, kGold, 0.06f, 0.6f, 10, 0.3f}},
    {"particleDestroyReward", {S::Sphere, kGold, 0.07f, 0.6f, 12, 0.35f}},
    {"particleOnDestroyGlassBox", {S::Sphere, kGlass, 0.06f, 0.5f, 12, 0.3f}},
    {"particleOpenBbomb", {S::Sphere, Color{1.0f, 0.7f, 0.3f, 1.0f}, 0.08f, 0.6f, 10, 0.3f}},
    {"achiveStarPrefab", {S::Sphere, kGold, 0.07f, 0.6f, 5, 0.25f}},
    {"achiveComboPrefab", {S::Sphere, kGold, 0.06f, 0.6f, 8, 0.25f}},
    {"puComboMixPrefab", {S::Sphere, kGold, 0.07f, 0.6f, 8, 0.25f}},
    {"particleOnSewing", {S::Sphere, kWhite, 0.04f, 0.4f, 6, 0.15f}},
    {"particleLasheHit", {S::Sphere, kWood, 0.05f, 0.4f, 6, 0.18f}},
    {"particleBlockHit", {S::Sphere, kWhite, 0.05f, 0.4f, 6, 0.18f}},
    {"particleOnDestroyBar", {S::Sphere, Color{0.6f, 0.6f, 0.65f, 1.0f}, 0.06f, 0.5f, 8, 0.25f}},
    {"particleOpenRandBlock", {S::Sphere, kViolet, 0.05f, 0.5f, 8, 0.2f}},
    {"particleOpenRandObject", {S::Sphere, kViolet, 0.05f, 0.5f, 8, 0.2f}},
    {"particleOnSandClock", {S::Sphere, Color{0.95f, 0.85f, 0.55f, 1.0f}, 0.04f, 0.5f, 10, 0.15f}},
    {"updateConditionPrefab", {S::Sphere, kGold, 0.05f, 0.5f, 4, 0.08f}},
    {"updateConditionParticle", {S::Sphere, Color{1.0f, 0.92f, 0.3f, 1.0f}, 0.04f, 0.4f, 4, 0.08f}},
    {"particleTurtle", {S::Sphere, kGreen, 0.05f, 0.5f, 8, 0.2f}},
    {"particleChiken", {S::Sphere, Color{1.0f, 0.95f, 0.7f, 1.0f}, 0.05f, 0.5f, 8, 0.2f}},
    {"particleOnDestroyRope", {S::Sphere, kWood, 0.04f, 0.5f, 8, 0.2f}},
    {"particleOnIceMake", {S::Sphere, kIce, 0.05f, 0.5f, 8, 0.18f}},
    {"particleUnicornStart", {S::Sphere, kWhite, 0.1f, 1.5f, 12, 0.6f}},
    {"particleBomb", {S::Sphere, kFire, 0.1f, 0.8f, 12, 0.4f}},
    {"bombPlane", {S::Quad, kDark, 0.3f, 0.4f, 1, 0.0f}},
    {"particleBigBomb", {S::Sphere, Color{1.0f, 0.45f, 0.1f, 1.0f}, 0.14f, 1.0f, 16, 0.7f}},
    {"bigBombPlane", {S::Quad, kDark, 0.5f, 0.4f, 1, 0.0f}},
    {"vuvuzaDpawn", {S::Sphere, Color{0.66f, 0.30f, 0.80f, 0.55f}, 0.06f, 0.6f, 8, 0.2f}},
    {kEmptyEffect, {S::Quad, kWhite, 0.0f, 0.1f, 0, 0.0f}},
};

// The win celebration's burst: gold sparks round a bright core that shines for its second.
constexpr const char* kDrimsel = "doDrimsel";
// Its life of 1 second also ends the core, since the burst destroys the whole object when its time
// is up.
constexpr BurstLook kDrimselSparks{S::Sphere, kGold, 0.06f, 1.0f, 8, 0.35f};

// The slots the effect variant picker sets; "vfx" 1 gives the empty effect for them.
constexpr std::array<std::string_view, 16> kVariantSlots = {
    "particleOnSelect", "powHitBlock2",      "particleOilLamp",   "particleArrow",
    "particleCross",    "particleBigCross",  "particleBomb",      "particleOnDestroyBlock",
    kColourSlot,        "updateConditionPrefab", "particleBigBomb", "particleOpenBbomb",
    "particleLaserAuto", "particleLaserManual", "vuvuzaDpawn",     "particleDestroyReward"};

// Builds the registered name of one colour's slot: colour 3 gives
// "particleOnDestroyBlockByColor3".
std::string colourSlot(int colour) { return std::string(kColourSlot) + std::to_string(colour); }

}  // namespace

// Must run before a copy of these templates is asked for by name. Calling it again changes
// nothing, because a name that is already registered keeps its first builder.
void registerEffectTemplates() {
    for (const Slot& slot : kSlots) {
        // Copied, and captured by value below, because the builder is kept after this turn of the
        // loop has ended. As an example of a look at work, particleBomb has reach 0.4 and life
        // 0.8: after 0.4 s its pieces are 0.4 x (1 - 0.5 x 0.5) = 0.3 out.
        const BurstLook look = slot.look;
        engine::registerPrefabOnce(slot.name, [look](engine::GameObject& root) { EffectBurst::build(root, look); });
    }
    // Runs from 0 to kPillowColours - 1, so a new pillow colour gets its template without a new
    // table row.
    for (int colour = 0; colour < board::kPillowColours; ++colour) {
        // The pillow's colour is read here, at registration; the template keeps this copy.
        BurstLook look{S::Sphere, board::pillowLook(colour).color, 0.08f, 0.5f, 10, 0.35f};
        engine::registerPrefabOnce(colourSlot(colour), [look](engine::GameObject& root) { EffectBurst::build(root, look); });
    }
    engine::registerPrefabOnce(kDrimsel, [](engine::GameObject& root) {
        // The core is the root's own look. EffectBurst moves and shrinks only its child pieces, so
        // the core stays in place at full size until the root is destroyed.
        engine::addShapeLook(root, S::Sphere, engine::Vec3(0.12f), Color{1.0f, 1.0f, 0.85f, 1.0f}, kDrimsel);
        EffectBurst::build(root, kDrimselSparks);
    });
}

// The order is fixed: table rows, then colours from 0 up, then the celebration. The empty effect
// is in the list too, as it is a table row.
std::vector<std::string> burstTemplateNames() {
    std::vector<std::string> names;
    for (const Slot& slot : kSlots) names.emplace_back(slot.name);
    for (int colour = 0; colour < board::kPillowColours; ++colour) names.push_back(colourSlot(colour));
    names.emplace_back(kDrimsel);
    return names;
}

bool isVariantSlot(std::string_view name) {
    // The colour slot is matched by its beginning, since its registered names end in a number that
    // the exact search below would not find.
    if (name.starts_with(kColourSlot)) return true;
    // Whole names only: "particleOnDestroyBlock" is in the list, while
    // "particleOnDestroyBlockSmoke" is not and gives false.
    return std::find(kVariantSlots.begin(), kVariantSlots.end(), name) != kVariantSlots.end();
}

}  // namespace effects

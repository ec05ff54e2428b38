#include "map/world_models.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/template_kit.h"
#include "map/map_rules.h"
#include "map/wheel_geometry.h"
#include "map/world_looks.h"
#include "map/world_names.h"

namespace map {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderShape;
using engine::Vec3;

constexpr float kSegmentDegrees = 20.0f;
constexpr float kRimDepth = 0.6f;
constexpr float kOrnamentEvery = 40.0f;
// The last world (45) wears look 45 mod 16.
constexpr int kLastWorldLook = (rules::kNumerOfWorldsParts - 1) % kNumerOfPlayableWorlds;

// A piece of rim centred on `degrees`, spanning `span` degrees, its face on the rim.
void rimSegment(GameObject& root, const std::string& name, float degrees, float span, const Color& colour) {
    const float length = 2.0f * wheel::kRadius * std::tan(0.5f * span * engine::DegToRad) + 0.05f;
    GameObject& piece = engine::makeShapeChild(root, name, wheel::rimPoint(degrees, -0.5f * kRimDepth),
                                               RenderShape::Box, Vec3(wheel::kRimWidth, length, kRimDepth), colour,
                                               "WorldRim");
    piece.transform().setLocalRotation(wheel::rimTurn(degrees));
}

// Ornaments on both edges of the rim every 40 degrees of the span.
void ornaments(GameObject& root, float from, float to, const Color& colour) {
    int i = 0;
    for (float d = from + 0.5f * kOrnamentEvery; d < to; d += kOrnamentEvery, ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 at = wheel::rimPoint(d, 0.1f);
            at.x = side * 0.5f * wheel::kRimWidth;
            engine::makeShapeChild(root, "Ornament" + std::to_string(i) + (side < 0 ? "L" : "R"), at,
                                   RenderShape::Sphere, Vec3(0.55f), colour, "WorldOrnament");
        }
    }
}

// The rim between two angles, in segments of alternating tones.
void rim(GameObject& root, float from, float to, const WorldLook& look) {
    const int count = std::max(1, static_cast<int>((to - from) / kSegmentDegrees + 0.5f));
    const float span = (to - from) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        rimSegment(root, "Rim" + std::to_string(i), from + (static_cast<float>(i) + 0.5f) * span, span,
                   i % 2 == 0 ? look.rim : look.rimAlt);
    }
}

void buildHalf(GameObject& root, int half) {
    const WorldLook& look = worldLook(lookOfHalf(half).value_or(0));
    const bool first = half % 2 == 1;
    const float from = first ? wheel::kFirstHalfFrom : wheel::kFirstHalfTo;
    const float to = first ? wheel::kFirstHalfTo : wheel::kFirstHalfFrom + 360.0f;
    rim(root, from, to, look);
    ornaments(root, from, to, look.ornament);
}

// The end of the map: the last world's rim up to a gate just past the last level's slot
// (level 1150 stands at rim angle 36 - 14.4 * 1150, that is 36 modulo 360), a dark rim
// behind it. The map hangs "WorldEnd" while the last levels' end of the first half can be in
// view, so up to the gate it wears what the last world's own first half wears there.
void buildWorldEnd(GameObject& root) {
    const WorldLook end{"end", Color{0.28f, 0.26f, 0.32f, 1}, Color{0.22f, 0.2f, 0.26f, 1}, Color{0.95f, 0.78f, 0.3f, 1},
                        Color{0.2f, 0.2f, 0.3f, 1}, false};
    const WorldLook& last = worldLook(kLastWorldLook);
    const int count = static_cast<int>((wheel::kFirstHalfTo - wheel::kFirstHalfFrom) / kSegmentDegrees + 0.5f);
    constexpr float kGateAngle = 36.0f - 1.5f * wheel::kDegreesPerLevel;
    for (int i = 0; i < count; ++i) {
        const float from = wheel::kFirstHalfFrom + static_cast<float>(i) * kSegmentDegrees;
        const WorldLook& look = from >= kGateAngle ? last : end;
        rimSegment(root, "Rim" + std::to_string(i), from + 0.5f * kSegmentDegrees, kSegmentDegrees,
                   i % 2 == 0 ? look.rim : look.rimAlt);
    }
    int k = 0;
    for (float d = wheel::kFirstHalfFrom + 0.5f * kOrnamentEvery; d < wheel::kFirstHalfTo; d += kOrnamentEvery, ++k) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 at = wheel::rimPoint(d, 0.1f);
            at.x = side * 0.5f * wheel::kRimWidth;
            engine::makeShapeChild(root, "Ornament" + std::to_string(k) + (side < 0 ? "L" : "R"), at,
                                   RenderShape::Sphere, Vec3(0.55f), d >= kGateAngle ? last.ornament : end.ornament,
                                   "WorldOrnament");
        }
    }
    GameObject& gate = engine::makeShapeChild(root, "Gate", wheel::rimPoint(kGateAngle, 1.2f), RenderShape::Box,
                                              Vec3(wheel::kRimWidth + 0.8f, 0.5f, 2.4f), end.ornament, "WorldEndGate");
    gate.transform().setLocalRotation(wheel::rimTurn(kGateAngle));
    for (const float side : {-1.0f, 1.0f}) {
        Vec3 at = wheel::rimPoint(kGateAngle, 1.4f);
        at.x = side * (0.5f * wheel::kRimWidth + 0.4f);
        engine::makeShapeChild(root, side < 0 ? "PillarL" : "PillarR", at, RenderShape::Cylinder, Vec3(0.7f, 2.8f, 0.7f),
                               end.rim, "WorldEndGate")
            .transform()
            .setLocalRotation(wheel::rimTurn(kGateAngle + 90.0f));  // standing out of the rim
    }
}

}  // namespace

void registerWorldModels() {
    for (int half = 1; half <= kHalfModelCount; ++half) {
        engine::registerPrefabOnce(halfModelName(half), [half](GameObject& root) { buildHalf(root, half); });
    }
    engine::registerPrefabOnce(kWorldEnd, [](GameObject& root) { buildWorldEnd(root); });
}

}  // namespace map

#include "effects/effect_burst.h"

#include <algorithm>
#include <cmath>

#include "effects/live_effect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/template_kit.h"

namespace effects {
namespace {

// Pieces leave along a fixed spiral over the sphere, so a burst spreads alike from every
// side it is seen from, however it is turned; no draw from the game's random sequence,
// which a level's seed must replay alike.
engine::Vec3 fanDirection(int index, int count) {
    const float n = static_cast<float>(std::max(1, count));
    const float y = 1.0f - 2.0f * (static_cast<float>(index) + 0.5f) / n;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    const float turn = 2.3999632f * static_cast<float>(index);  // the golden angle
    return engine::Vec3(ring * std::cos(turn), y, ring * std::sin(turn));
}

}  // namespace

EffectBurst& EffectBurst::build(engine::GameObject& on, const BurstLook& look) {
    if (on.getComponent<LiveEffect>() == nullptr) on.addComponent<LiveEffect>();
    auto& burst = on.addComponent<EffectBurst>();
    burst.look = look;
    const int count = std::clamp(look.pieces, 0, 64);
    burst.pieces_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& piece = engine::makeShapeChild(on, "piece", engine::Vec3(0.0f), look.shape,
                                                           engine::Vec3(look.size), look.colour, on.name());
        burst.pieces_.push_back({engine::Handle<engine::GameObject>(&piece), fanDirection(i, count)});
    }
    return burst;
}

void EffectBurst::update() {
    age += engine::Time::deltaTime();
    const float life = std::isfinite(look.life) && look.life > 0.0f ? look.life : 0.0f;
    if (age >= life) {
        engine::GameObject::destroy(&gameObject());
        return;
    }
    const float t = age / life;
    const float out = look.reach * (1.0f - (1.0f - t) * (1.0f - t));  // fast, then slowing
    const engine::Vec3 scale(1.0f - t * t);  // full size most of the way, then gone
    for (const Piece& piece : pieces_) {
        engine::GameObject* object = piece.object.get();
        if (object == nullptr) continue;
        engine::Transform& tr = object->transform();
        tr.setLocalPosition(piece.direction * out);
        tr.setLocalScale(scale);
    }
}

}  // namespace effects

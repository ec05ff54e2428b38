#pragma once

#include <string>

#include "characters/figure_skeletons.h"
#include "characters/kv_end_game_sprite_switch.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace game_tests {

// What a hero figure of the result windows shows: the prop in its hand, its pose, and
// whether the balloons or the invader stand beside it.
struct HeroPose {
    std::string prop;
    std::string animation;
    bool balloons = false;
    bool invader = false;
    bool operator==(const HeroPose&) const = default;
};

inline HeroPose heroPose(const engine::Handle<engine::GameObject>& hero) {
    HeroPose p;
    const engine::GameObject* o = hero.get();
    auto* figure = o != nullptr ? o->getComponent<characters::KvEndGameSpriteSwitch>() : nullptr;
    engine::SkeletonAnimation* skeleton = figure != nullptr ? figure->skeletonAnimation.get() : nullptr;
    if (skeleton == nullptr) return p;
    if (const auto* slot = skeleton->skeleton().findSlot(characters::figures::kHeroPropSlot)) p.prop = slot->attachment;
    p.animation = skeleton->state().currentName(0);
    p.balloons = figure->balloons && figure->balloons->activeSelf();
    p.invader = figure->voodie && figure->voodie->activeSelf();
    return p;
}

inline std::ostream& operator<<(std::ostream& out, const HeroPose& p) {
    return out << "{prop " << p.prop << ", pose " << p.animation << (p.balloons ? ", balloons" : "")
               << (p.invader ? ", invader" : "") << "}";
}

}  // namespace game_tests

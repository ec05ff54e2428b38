#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace effects {

// The shield screen effect on the main camera's object, switched on when the shield saves
// a level: each enabling sets its animator's trigger "play", whose one pass drives the
// effect material's "_ColorVal" (up and back down) and "_Color" as a full-screen tint the
// renderer draws; at the end of the pass it switches itself off.
class ShieldBehaviour : public engine::Component {
public:
    static constexpr float kPlaySeconds = 1.2f;

    int plays = 0;  // enablings so far
    engine::Color shieldColour{0.35f, 0.78f, 1.0f, 0.55f};
    engine::Material effectMaterial;  // "_ColorVal" and "_Color" as the animation leaves them
    engine::Handle<engine::Animator> animator;  // on the child "ShieldEffect"

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    void showTint(float value);
};

}  // namespace effects

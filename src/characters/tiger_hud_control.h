#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace characters {

// The second HUD mascot: it rests out of view, rises to cheer a win and can come in with
// a megaphone roar.
class TigerHudControl : public engine::Component {
public:
    using Anchor = engine::Handle<engine::GameObject>;

    engine::Handle<engine::SkeletonGraphic> skeletonTiger;
    Anchor hidePosition;       // the rest place, out of view
    Anchor megaphonePosition;  // where it roars
    Anchor winPosition;        // the height of the win cheer

    // Cheers ("Cheer" two times in three, "Cheer_v2" otherwise), rising to the win height in
    // 0.5 s, and is back at rest 4.5 s later, when the win window opens.
    void playTigerCelebration();
    // Comes to the megaphone place in 0.33 s and roars.
    void playTigerMegaphone();
    // The roar: "Megafono" and its clip, then back to rest after 1 s.
    void roarTiger();

    bool wantsUpdate() const override { return false; }

private:
    void setAnimation(const char* name, bool loop);
    engine::Routine backAfterCheer();
    engine::Routine backAfterRoar();
};

}  // namespace characters

#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace characters {

// An intro figure: jumps in once, then idles.
class KvIntroAnimationSequence : public engine::Component {
public:
    engine::Handle<engine::SkeletonGraphic> skeletonTiger;
    void start() override;
    bool wantsUpdate() const override { return false; }
};

struct SkeletonAnimationState {
    int trackIndex = 0;
    std::string animationName;
    bool isloop = false;
    float startDelay = 0.0f;  // seconds after the start of the entry before it on its track
};

// Plays a list of skeletal animations on a UI figure each time it becomes active, and clears
// the figure's tracks each time it becomes inactive. The figure's clipping goes off 0.2 s in.
class SkeletonAnimationSequencer : public engine::Component {
public:
    engine::Handle<engine::SkeletonGraphic> skeletonTiger;
    std::vector<SkeletonAnimationState> states;

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine clippingOff();
};

}  // namespace characters

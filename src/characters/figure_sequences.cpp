/*
 * Queues skeletal animations on UI figures, either a fixed pair at start or a scene list at each
 * activation. The first entry is set at once and the others are added behind it with their delays.
 */
#include "characters/figure_sequences.h"

namespace characters {

void KvIntroAnimationSequence::start() {
    engine::SkeletonGraphic* figure = skeletonTiger.get();
    if (figure == nullptr) return;
    figure->state().setAnimation(0, "Inicio_jump", false);
    // The delay equals the 0.66 s that the hero's data gives "Inicio_jump", so the idle takes over
    // as the jump ends.
    figure->state().addAnimation(0, "Inicio_idel", true, 0.66f);
}

void SkeletonAnimationSequencer::onEnable() {
    engine::SkeletonGraphic* figure = skeletonTiger.get();
    if (figure == nullptr || states.empty()) return;
    const SkeletonAnimationState& first = states.front();
    figure->state().setAnimation(first.trackIndex, first.animationName, first.isloop);
    startRoutine(clippingOff());
    for (std::size_t i = 1; i < states.size(); ++i) {
        const SkeletonAnimationState& s = states[i];
        figure->state().addAnimation(s.trackIndex, s.animationName, s.isloop, s.startDelay);
    }
}

engine::Routine SkeletonAnimationSequencer::clippingOff() {
    co_await engine::waitSeconds(0.2);
    // The handle is resolved again because the figure may have gone during the wait.
    if (engine::SkeletonGraphic* figure = skeletonTiger.get()) figure->skeleton().clipping = false;
}

void SkeletonAnimationSequencer::onDisable() {
    if (engine::SkeletonGraphic* figure = skeletonTiger.get()) figure->state().clearTracks();
}

}  // namespace characters

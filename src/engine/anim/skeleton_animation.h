#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"

namespace engine {

// A skeletal figure in the world: its pose (skeleton) and its tracks of animations
// (state), stepped on game time each frame. Start, complete and end events reach the
// listeners during that step, each call guarded.
class SkeletonAnimation : public Component {
public:
    using Listener = std::function<void(const AnimationState::Event&)>;

    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = nullptr);

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    // New data: tracks cleared, skin and slots from the new data.
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& skeletonData() const { return *data_; }

    int addListener(Listener listener);
    void removeListener(int id);

    // Runs on real time instead of game time.
    bool unscaledTime = false;

    void update() override;

private:
    void deliver();

    std::shared_ptr<const SkeletonData> data_;
    AnimationState state_;
    Skeleton skeleton_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

// The same figure drawn as part of an interface canvas.
class SkeletonGraphic final : public SkeletonAnimation {
public:
    using SkeletonAnimation::SkeletonAnimation;
};

}  // namespace engine

/*
 * Steps a figure's animation tracks on each update and then hands the resulting events to the
 * registered listeners. The tracks and the skeleton are built from the same data object and are
 * replaced together when it changes.
 */
#include "engine/anim/skeleton_animation.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::shared_ptr<const SkeletonData> orEmpty(std::shared_ptr<const SkeletonData> data) {
    return data ? std::move(data) : std::make_shared<const SkeletonData>();
}

}  // namespace

// data_ is declared first in the class, so it is already non-null when state_ and skeleton_ are
// built from it.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : data_(orEmpty(std::move(data))), state_(data_), skeleton_(data_) {}

void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = orEmpty(std::move(data));
    state_ = AnimationState(data_);
    // The whole skeleton is replaced, so its scale and clipping flag return to their defaults too.
    skeleton_ = Skeleton(data_);
}

int SkeletonAnimation::addListener(Listener listener) {
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SkeletonAnimation::removeListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                     listeners_.end());
}

void SkeletonAnimation::update() {
    Engine* engine = Engine::instance();
    if (engine != nullptr) {
        const Time::State& time = engine->timeState();
        state_.update(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    deliver();
}

void SkeletonAnimation::deliver() {
    std::vector<AnimationState::Event> events = state_.takeEvents();
    if (events.empty() || listeners_.empty()) return;
    // A listener may destroy this component. The handle then tests false, and the loop leaves
    // before it touches a member again.
    const Handle<Component> self(this);
    for (const AnimationState::Event& event : events) {
        // The copy is renewed for each event: a listener removed during one event still gets that
        // event if its turn is yet to come, but not the next.
        const auto listeners = listeners_;  // a listener may remove itself
        for (const auto& entry : listeners) {
            if (!self) return;
            // A plain reference, not a structured binding: clang 14 (the fuzz build) cannot capture those.
            const auto& listener = entry.second;
            Engine::guard("skeleton animation listener", this, [&] { listener(event); });
        }
    }
}

}  // namespace engine

/*
 * Queues input events and hands them out frame by frame. Each takeDue call returns the events
 * whose count has reached 0 and lowers the others by one, so it has to run once per frame.
 */
#include "engine/input/input_source.h"

#include <algorithm>

namespace engine {

void InputSource::push(Event event) {
    if (event.framesLater < 0) event.framesLater = 0;
    pending_.push_back(event);
}

void InputSource::tap(const Vec2& pixels) {
    push(make(Kind::PointerDown, pixels, 0.0f, 0));
    push(make(Kind::PointerUp, pixels, 0.0f, 1));
}

void InputSource::drag(const Vec2& from, const Vec2& to, int steps) {
    steps = std::max(steps, 1);
    push(make(Kind::PointerDown, from, 0.0f, 0));
    for (int i = 1; i <= steps; ++i) {
        // Four steps from x = 0 to x = 100 give moves at 25, 50, 75 and 100 in frames 1 to 4, then
        // the release in frame 5.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        push(make(Kind::PointerMove, from + (to - from) * t, 0.0f, i));
    }
    push(make(Kind::PointerUp, to, 0.0f, steps + 1));
}

void InputSource::pressBackKey() {
    push(make(Kind::BackKeyDown, Vec2(0), 0.0f, 0));
    push(make(Kind::BackKeyUp, Vec2(0), 0.0f, 1));
}

std::vector<InputSource::Event> InputSource::takeDue() {
    if (pending_.empty()) return {};  // most frames: nothing queued, nothing allocated
    std::vector<Event> due;
    std::deque<Event> later;
    for (Event& e : pending_) {
        if (e.framesLater <= 0) {
            due.push_back(e);
        } else {
            --e.framesLater;
            later.push_back(e);
        }
    }
    pending_ = std::move(later);
    return due;
}

int InputSource::lastQueuedFrame() const {
    // -1 means nothing is queued, as 0 already stands for the next frame.
    int last = -1;
    for (const Event& e : pending_) last = std::max(last, e.framesLater);
    return last;
}

}  // namespace engine

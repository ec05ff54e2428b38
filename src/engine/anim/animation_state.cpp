/*
 * Plays named animations on numbered tracks and reports Start, Complete and End events. A track
 * has one current entry, a clock for it and a queue of followers: setting replaces them all,
 * adding appends, and update() moves the clock, counts finished passes and hands over to the next
 * entry. An entry that has finished stays current while nothing is queued. Events from all tracks
 * gather in one list, in the order they arise, until takeEvents() empties it.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// Slack for time comparisons, so that rounding in the summed clock doesn't delay an event by a
// frame.
constexpr double Epsilon = 1e-6;
constexpr int MaxEventsPerStep = 100;  // a very short looping animation on a long frame
// Bounds a chain of very short or zero-length entries within one update; the rest stay queued for
// the next.
constexpr int MaxSwitchesPerStep = 64;

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // A null skeleton becomes an empty one, so data_ can be used without checks.
    if (!data_) data_ = std::make_shared<const SkeletonData>();
}

bool AnimationState::validTrack(int track, const char* what) const {
    if (track >= 0 && track < MaxTracks) return true;
    Log::warning(std::string(what) + " on track " + std::to_string(track) + " refused: tracks are 0 to " +
                 std::to_string(MaxTracks - 1));
    return false;
}

float AnimationState::durationFor(const std::string& name) const {
    const float duration = data_->durationOf(name);
    if (duration < 0.0f) Log::warning("skeleton has no animation \"" + name + "\"; ignored");
    return duration;
}

// A negative time means the entry still waits: update() sends its Start once the clock reaches
// zero. The track must already exist.
void AnimationState::startEntry(int track, Entry entry, double time) {
    Track& t = tracks_[static_cast<std::size_t>(track)];
    entry.started = time >= -Epsilon;
    entry.completions = 0;
    if (entry.started) events_.push_back({EventType::Start, track, entry.name});
    t.current = std::move(entry);
    t.time = time;
}

bool AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    if (!validTrack(track, "setting an animation")) return false;
    const float duration = durationFor(name);
    if (duration < 0.0f) return false;
    if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
    Track& t = tracks_[static_cast<std::size_t>(track)];
    // An entry still waiting for its delay never sent a Start, so it gets no End either.
    if (t.current && t.current->started) events_.push_back({EventType::End, track, t.current->name});
    t.queue.clear();
    startEntry(track, Entry{name, loop, duration, 0.0, 0, false}, 0.0);
    return true;
}

bool AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!validTrack(track, "queueing an animation")) return false;
    const float duration = durationFor(name);
    if (duration < 0.0f) return false;
    if (!std::isfinite(delay)) delay = 0.0f;
    if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
    Track& t = tracks_[static_cast<std::size_t>(track)];
    Entry entry{name, loop, duration, 0.0, 0, false};
    if (!t.current) {
        // On an empty track the delay becomes a negative clock: a delay of 0.5 starts it at -0.5.
        startEntry(track, std::move(entry), -std::max(0.0, static_cast<double>(delay)));
        return true;
    }
    const Entry& previous = t.queue.empty() ? *t.current : t.queue.back();
    // The offset counts from the previous entry's start. After a 2 s animation, delay 0.3 switches
    // at 0.3, delay 0 at 2.0 and delay -0.5 at 1.5; a looping one therefore hands over after one
    // pass when the delay is 0.
    entry.startOffset = delay > 0.0f ? delay : std::max(0.0, static_cast<double>(previous.duration) + delay);
    t.queue.push_back(std::move(entry));
    return true;
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    if (t.current && t.current->started) events_.push_back({EventType::End, track, t.current->name});
    // Drops the queue and resets the clock as well; the track's slot stays, so the other indices
    // hold.
    t = Track{};
}

void AnimationState::clearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) clearTrack(i);
}

// Empty for an unknown track, an idle one, or an entry whose delay is still running.
std::string AnimationState::currentName(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return {};
    const Track& t = tracks_[static_cast<std::size_t>(track)];
    return t.current && t.current->started ? t.current->name : std::string{};
}

bool AnimationState::isLooping(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return false;
    const Track& t = tracks_[static_cast<std::size_t>(track)];
    return t.current && t.current->started && t.current->loop;
}

double AnimationState::trackTime(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return 0.0;
    return tracks_[static_cast<std::size_t>(track)].time;
}

int AnimationState::queuedCount(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return 0;
    return static_cast<int>(tracks_[static_cast<std::size_t>(track)].queue.size());
}

std::vector<std::string> AnimationState::queuedNames(int track) const {
    std::vector<std::string> names;
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return names;
    for (const Entry& e : tracks_[static_cast<std::size_t>(track)].queue) names.push_back(e.name);
    return names;
}

// Works out how many passes should be complete by now and sends only those not counted before, so
// calling it again at the same time adds nothing.
void AnimationState::emitCompletions(int track, Entry& entry, double time) {
    if (time < -Epsilon) return;
    int total;
    if (!(entry.duration > 0.0f)) {
        // An animation without length completes once, even when looping; this also avoids dividing
        // by zero.
        total = 1;
    } else if (entry.loop) {
        const double passes = std::floor((time + Epsilon) / entry.duration);
        total = passes > 1e6 ? 1000000 : static_cast<int>(passes);
    } else {
        total = time + Epsilon >= entry.duration ? 1 : 0;
    }
    // A 0.01 s loop on a 2 s frame finishes 200 passes: 100 events are sent, and the line after
    // the loop counts the others as done.
    const int fresh = std::min(total - entry.completions, MaxEventsPerStep);
    for (int i = 0; i < fresh; ++i) events_.push_back({EventType::Complete, track, entry.name});
    entry.completions = std::max(entry.completions, total);
}

void AnimationState::update(double deltaSeconds) {
    // Time never runs backwards: a bad step counts as 0, and a zero, negative or non-finite
    // timeScale freezes the clocks.
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0) deltaSeconds = 0.0;
    const double scale = std::isfinite(timeScale) && timeScale > 0.0f ? timeScale : 0.0;
    for (int track = 0; track < static_cast<int>(tracks_.size()); ++track) {
        Track& t = tracks_[static_cast<std::size_t>(track)];
        if (!t.current) continue;
        t.time += deltaSeconds * scale;
        // Repeats because a long step can pass through several queued entries, each getting its
        // Start, Complete and End in turn.
        for (int switches = 0; switches < MaxSwitchesPerStep; ++switches) {
            Entry& current = *t.current;
            if (!current.started && t.time >= -Epsilon) {
                current.started = true;
                events_.push_back({EventType::Start, track, current.name});
            }
            emitCompletions(track, current, t.time);
            if (t.queue.empty() || t.time + Epsilon < t.queue.front().startOffset) break;
            if (current.started) events_.push_back({EventType::End, track, current.name});
            // Moved out first, as startEntry() overwrites the current entry this one replaces.
            Entry next = std::move(t.queue.front());
            t.queue.pop_front();
            // Time past the switch point carries over: at 1.25 with an offset of 1.0, the next
            // entry starts at 0.25 and stays in step.
            const double overflow = std::max(0.0, t.time - next.startOffset);
            startEntry(track, std::move(next), overflow);
        }
    }
}

std::vector<AnimationState::Event> AnimationState::takeEvents() {
    std::vector<Event> out;
    // Swapping hands each event out once and leaves the list empty; without this call the events
    // keep piling up.
    out.swap(events_);
    return out;
}

}  // namespace engine

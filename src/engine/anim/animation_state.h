#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace engine {

// The tracks of a skeletal figure. Each track plays one animation at a time and keeps
// a queue of animations to follow: setting an animation replaces what plays (and the
// queue); queueing one starts it `delay` seconds after the start of the entry before
// it (a delay of 0 or less counts from that entry's end instead). An animation that
// does not loop plays once and holds its last frame until something replaces it.
// Start, complete (each pass) and end events are collected for the owner to deliver.
class AnimationState final {
public:
    static constexpr int MaxTracks = 16;

    enum class EventType { Start, Complete, End };
    struct Event {
        EventType type;
        int track;
        std::string animation;
    };

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // False (with a log line) for an unknown animation or a track out of range.
    bool setAnimation(int track, const std::string& name, bool loop);
    bool addAnimation(int track, const std::string& name, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();

    // The animation playing on the track, "" when none plays (or a queued first entry
    // still waits for its delay).
    std::string currentName(int track) const;
    bool isLooping(int track) const;
    // Seconds since the current entry started (negative while it waits).
    double trackTime(int track) const;
    int queuedCount(int track) const;
    // The names waiting in the track's queue, next first.
    std::vector<std::string> queuedNames(int track) const;

    void update(double deltaSeconds);
    // The events since the last call, in order.
    std::vector<Event> takeEvents();

    float timeScale = 1.0f;

private:
    struct Entry {
        std::string name;
        bool loop = false;
        float duration = 0.0f;
        double startOffset = 0.0;  // after the previous entry's start
        int completions = 0;
        bool started = false;
    };
    struct Track {
        std::optional<Entry> current;
        double time = 0.0;
        std::deque<Entry> queue;
    };

    bool validTrack(int track, const char* what) const;
    float durationFor(const std::string& name) const;
    void startEntry(int track, Entry entry, double time);
    void emitCompletions(int track, Entry& entry, double time);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {

class Component;

// Runs the routines of every component. Coroutine frames are destroyed only in
// collect(), at the frame's end, never inside their own resume.
class RoutineScheduler final {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine and runs its first step at once.
    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner);
    bool isRunning(RoutineHandle handle) const;

    // The routine step of a frame: resumes every routine whose wait is over.
    void tick(std::uint64_t frame, double scaledDelta, double unscaledNow);
    // Resumes the routines waiting for the end of this frame.
    void tickEndOfFrame(std::uint64_t frame);
    // Frees the frames of routines that ended or were stopped.
    void collect();

    std::size_t runningCount() const;
    // The routine being resumed right now, for nested starts.
    static RoutineScheduler* current();
    Component* runningOwner() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        Handle<Component> owner;
        Routine::Handle coroutine;
        std::uint64_t waitFrame = 0;  // frame in which the current wait began
        double realDeadline = 0.0;
        bool finished = false;
    };

    bool ownerCanRun(const Entry& entry) const;
    bool waitIsOver(Entry& entry, std::uint64_t frame, double scaledDelta, double unscaledNow);
    void resume(Entry& entry, std::uint64_t frame, double unscaledNow);
    void finish(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::uint64_t, Entry*> byId_;
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    double now_ = 0.0;
    Entry* running_ = nullptr;
};

}  // namespace engine

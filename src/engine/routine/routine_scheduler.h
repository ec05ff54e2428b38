#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/routine/deadline_wheel.h"
#include "engine/routine/routine.h"

namespace engine {

class Component;

// Runs the routines of every component. Each suspended routine is parked with what it
// waits for (frame waits, scaled and real deadlines, conditions, end of frame, another
// routine), so a frame touches only the routines that resume, the conditions it must
// poll and the end-of-frame list; those that resume in one step do so in start order.
// Coroutine frames are destroyed only in collect(), at the frame's end, never inside
// their own resume.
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

    // The routine step of a frame: resumes every routine whose wait is over. The clocks
    // are the frame's scaled and real time.
    void tick(std::uint64_t frame, double scaledNow, double unscaledNow);
    // Resumes the routines waiting for the end of this frame.
    void tickEndOfFrame(std::uint64_t frame);
    // Frees the frames of routines that ended or were stopped.
    void collect();
    // Engine side: `owner` was marked for destruction; its routines end at the next
    // routine step, before any routine is looked at.
    void ownerLeaving(Component& owner);

    std::size_t runningCount() const { return running_; }
    // Everything the scheduler keeps for routines not yet freed: entries, parked waits,
    // waiters and queued work. Zero when no routine exists once the frame has ended.
    std::size_t bookkeepingSize() const;
    // The routine being resumed right now, for nested starts.
    static RoutineScheduler* current();
    Component* runningOwner() const;

private:
    // Where a suspended routine waits.
    enum class Parked : std::uint8_t { None, Frame, Condition, Scaled, Real, EndOfFrame, OnRoutine, Ready };
    // A parked routine as the wait lists see it; stale once the routine ended.
    struct Ref {
        std::uint32_t slot = 0;
        std::uint64_t id = 0;
    };
    // One cache line per routine, kept in chunks so that entries never move.
    struct alignas(64) Entry {
        std::uint64_t id = 0;  // 0: a free slot
        Handle<Component> owner;
        Routine::Handle coroutine;
        std::uint64_t waitFrame = 0;  // frame in which the current wait began
        std::uint64_t awaited = 0;    // OnRoutine: the routine waited for
        std::uint32_t slot = 0;
        // The owner's routines form a list through their slots (slot + 1; 0 ends it).
        std::uint32_t prevOwned = 0;
        std::uint32_t nextOwned = 0;
        Parked parked = Parked::None;
        bool finished = false;
    };
    static constexpr std::uint32_t ChunkBits = 8;
    // Something due in this frame's routine step.
    struct Due {
        Ref ref;
        bool poll = false;  // a condition, checked when its turn comes
    };
    struct Clock {
        std::uint64_t frame = 0;
        double scaled = 0.0;
        double real = 0.0;
    };

    Entry* live(const Ref& ref) const;
    Entry* byId(std::uint64_t id) const;
    static Ref refOf(const Entry& entry) { return {entry.slot, entry.id}; }
    bool ownerCanRun(const Entry& entry) const;
    void resume(Entry& entry, const Clock& clock);
    void park(Entry& entry, const Clock& clock);
    void finish(Entry& entry);
    void linkOwned(Entry& entry, Component& owner);
    void unlinkOwned(Entry& entry);
    void wakeWaiters(Entry& entry);
    void endLeavingOwners();
    void collectDue(const Clock& clock);
    void prefetchDue(std::size_t i) const;
    void takeDue(std::vector<Ref>& list, std::uint64_t frame, bool poll);
    void takeDue(DeadlineWheel& wheel, double now, std::uint64_t frame);
    bool pollCondition(Entry& entry);
    void resolveChains(const Clock& clock);
    void dropEnded(std::vector<Ref>& list);

    Entry& entryAt(std::uint32_t slot) const { return chunks_[slot >> ChunkBits][slot & ((1u << ChunkBits) - 1)]; }

    std::vector<std::unique_ptr<Entry[]>> chunks_;
    std::uint32_t slotCount_ = 0;
    std::vector<std::vector<Ref>> waiters_;  // by slot: the routines parked on that one
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Ref> frameWaits_;
    std::vector<Ref> conditions_;
    std::vector<Ref> endOfFrame_;
    DeadlineWheel scaledDeadlines_;
    DeadlineWheel realDeadlines_;
    std::vector<Ref> ready_;  // parked on a routine that has ended: resume in the chain passes
    std::vector<Handle<Component>> leaving_;
    std::vector<std::uint32_t> ended_;  // slots whose frames collect() frees
    // The frame, condition, end-of-frame and ready lists drop ended routines as they pass
    // them; collect() sweeps what an ended routine left in a list it did not pass again.
    bool listsHoldEnded_ = false;
    std::vector<Due> due_;                       // scratch of tick()
    std::vector<Ref> scratch_;                   // scratch of tick() and tickEndOfFrame()
    std::vector<DeadlineWheel::Item> timedDue_;  // scratch of takeDue()
    std::vector<Ref> chain_;                     // scratch of resolveChains()
    std::uint64_t nextSequence_ = 1;
    std::size_t running_ = 0;
    Clock clock_;  // of the last routine step
    Entry* current_ = nullptr;
};

}  // namespace engine

/*
 * Runs coroutines for components: start gives a routine a slot and runs its first step, resume
 * runs one step, and park files the routine by the wait left in its promise. tick gathers what is
 * due into due_, resumes it in id order, then has resolveChains run parents whose awaited routine
 * ended; tickEndOfFrame serves its own list. finish only marks a routine and queues its slot, and
 * collect later destroys the frame and frees the slot. Lists hold slot and id pairs, so live can
 * reject a reference that outlasts its routine. tick must not be entered from a step, as its
 * buffers are reused.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

// The scheduler whose routine step is running now, or null outside steps; resume sets it and puts
// the old value back.
RoutineScheduler* g_current = nullptr;
// Allows for rounding in summed times: with now at 12.4999999995, a deadline of 12.5 is already
// due.
constexpr double TimeEpsilon = 1e-9;
constexpr int MaxChainPasses = 64;
constexpr int MaxCollectPasses = 16;
// A routine's id holds its slot in the low bits and its start sequence above them, so ids
// order routines by start and find their entry without a lookup table.
constexpr int SlotBits = 24;
// 24 slot bits allow 16777216 slots. Sequence 3 in slot 5 makes id 3 * 16777216 + 5 = 50331653,
// and masking that gives 5 again.
constexpr std::uint64_t SlotMask = (std::uint64_t{1} << SlotBits) - 1;
constexpr std::size_t MaxSlots = std::size_t{1} << SlotBits;
constexpr std::size_t EntryLookahead = 8;
constexpr std::size_t FrameLookahead = 4;

std::string describeOwner(const Component* owner) {
    if (owner == nullptr) return "a destroyed component";
    return unqualifiedTypeName(typeid(*owner)) + " on \"" + owner->gameObject().name() + "\"";
}

}  // namespace

bool RoutineHandle::isRunning() const {
    const Engine* e = Engine::instance();
    return e != nullptr && e->routines().isRunning(*this);
}

bool WaitAwaiter::await_ready() const noexcept {
    return wait.kind == RoutineWait::Kind::Routine && !RoutineHandle{wait.routine}.isRunning();
}

WaitAwaiter waitSeconds(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    // An infinite or NaN length becomes 0, which ends in the next frame. A negative length passes
    // through and does the same, its deadline having passed already.
    w.seconds = std::isfinite(seconds) ? seconds : 0.0;
    return {std::move(w)};
}

WaitAwaiter waitRealSeconds(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.seconds = std::isfinite(seconds) ? seconds : 0.0;
    return {std::move(w)};
}

WaitAwaiter nextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    return {std::move(w)};
}

WaitAwaiter endOfFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(w)};
}

WaitAwaiter waitUntil(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.condition = std::move(condition);
    w.resumeWhen = true;
    return {std::move(w)};
}

WaitAwaiter waitWhile(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.condition = std::move(condition);
    w.resumeWhen = false;
    return {std::move(w)};
}

WaitAwaiter waitRoutine(RoutineHandle handle) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    w.routine = handle.id;
    return {std::move(w)};
}

bool Routine::ChildAwaiter::await_ready() {
    if (RoutineScheduler::current() != nullptr) return false;
    Log::error("a nested routine was awaited outside a running routine; it is dropped");
    // Returning true skips await_suspend, so the child never starts and its frame is destroyed
    // with the awaiter.
    return true;
}

void Routine::ChildAwaiter::await_suspend(Handle h) {
    // The parent is suspended first, then the child's first step runs; if the child ends
    // at once the parent still resumes in this same routine step.
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    h.promise().wait = w;
    Engine* e = Engine::instance();
    Component* owner = e != nullptr ? e->routines().runningOwner() : nullptr;
    if (owner == nullptr) return;
    const RoutineHandle started = owner->startRoutine(std::move(child));
    // If the child has ended by now, park finds its entry finished and makes the parent ready at
    // once. If nothing was started, id 0 finds no entry and has the same result.
    h.promise().wait.routine = started.id;
}

RoutineScheduler::~RoutineScheduler() {
    for (std::uint32_t slot = 0; slot < slotCount_; ++slot) {
        if (Entry& entry = entryAt(slot); entry.coroutine) entry.coroutine.destroy();
    }
}

RoutineScheduler* RoutineScheduler::current() { return g_current; }

Component* RoutineScheduler::runningOwner() const { return current_ != nullptr ? current_->owner.get() : nullptr; }

// Still finds a routine that has ended but is not yet collected, so finished has to be checked
// separately. Id 0 is refused up front because a freed entry also carries id 0.
RoutineScheduler::Entry* RoutineScheduler::byId(std::uint64_t id) const {
    const auto slot = static_cast<std::size_t>(id & SlotMask);
    if (id == 0 || slot >= slotCount_) return nullptr;
    Entry* entry = &entryAt(static_cast<std::uint32_t>(slot));
    return entry->id == id ? entry : nullptr;
}

RoutineScheduler::Entry* RoutineScheduler::live(const Ref& ref) const {
    if (ref.slot >= slotCount_) return nullptr;
    Entry* entry = &entryAt(ref.slot);
    return entry->id == ref.id && !entry->finished ? entry : nullptr;
}

// The first step runs inside this call, so the returned handle may already name an ended routine.
// The clock comes from Time rather than clock_, which holds the times of the last tick.
RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    if (routine.empty()) return {};
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        if (slotCount_ >= MaxSlots) {
            Log::error("a routine of " + describeOwner(&owner) + " could not be started: too many routines");
            return {};
        }
        slot = slotCount_++;
        // Growth adds a chunk and moves no existing entry, so an Entry reference held across a
        // step that starts other routines stays valid.
        if ((slot >> ChunkBits) >= chunks_.size()) chunks_.push_back(std::make_unique<Entry[]>(std::size_t{1} << ChunkBits));
        waiters_.resize(slotCount_);
    }
    Entry& entry = entryAt(slot);
    entry.id = (nextSequence_++ << SlotBits) | slot;
    entry.slot = slot;
    entry.owner = Handle<Component>(owner);
    entry.coroutine = routine.release();
    entry.waitFrame = 0;
    entry.awaited = 0;
    entry.parked = Parked::None;
    entry.finished = false;
    linkOwned(entry, owner);
    ++running_;
    const std::uint64_t id = entry.id;
    resume(entry, Clock{Time::frameCount(), Time::time(), Time::unscaledTime()});
    return RoutineHandle{id};
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (Entry* entry = byId(handle.id)) finish(*entry);
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (std::uint32_t link = owner.routineHead_; link != 0;) {
        Entry& entry = entryAt(link - 1);
        // The next link is read before finish, which unlinks the entry and zeroes its links.
        // finish runs no routine code, so nothing else changes the list during the walk.
        link = entry.nextOwned;
        finish(entry);
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    const Entry* entry = byId(handle.id);
    return entry != nullptr && !entry->finished;
}

void RoutineScheduler::ownerLeaving(Component& owner) {
    if (owner.routineHead_ != 0) leaving_.emplace_back(owner);
}

// A routine counts once for its slot and again for each place that refers to it: a single one
// parked for the next frame gives 2.
std::size_t RoutineScheduler::bookkeepingSize() const {
    std::size_t size = (slotCount_ - freeSlots_.size()) + frameWaits_.size() + conditions_.size() +
                       endOfFrame_.size() + scaledDeadlines_.size() + realDeadlines_.size() + ready_.size() +
                       leaving_.size() + ended_.size();
    for (const auto& waiters : waiters_) size += waiters.size();
    return size;
}

// Links are slot + 1 so that 0 can end the list; slot 0 is linked as 1. New entries go to the
// head, so stopAll meets the newest first.
void RoutineScheduler::linkOwned(Entry& entry, Component& owner) {
    entry.prevOwned = 0;
    entry.nextOwned = owner.routineHead_;
    if (owner.routineHead_ != 0) entryAt(owner.routineHead_ - 1).prevOwned = entry.slot + 1;
    owner.routineHead_ = entry.slot + 1;
}

void RoutineScheduler::unlinkOwned(Entry& entry) {
    if (entry.nextOwned != 0) entryAt(entry.nextOwned - 1).prevOwned = entry.prevOwned;
    if (entry.prevOwned != 0) {
        entryAt(entry.prevOwned - 1).nextOwned = entry.nextOwned;
    } else if (Component* owner = entry.owner.get()) {
        // With no previous entry this one is the head, which is stored in the component and needs
        // mending only while that still exists.
        if (owner->routineHead_ == entry.slot + 1) owner->routineHead_ = entry.nextOwned;
    }
    entry.prevOwned = 0;
    entry.nextOwned = 0;
}

bool RoutineScheduler::ownerCanRun(const Entry& entry) const {
    const Component* owner = entry.owner.get();
    if (owner == nullptr || owner->destroying_) return false;
    const GameObject& go = *owner->gameObject_;
    return !go.isDestroying() && go.activeInHierarchy() && go.scene().isLoaded();
}

// May be called for the routine whose step is running, and a coroutine may be destroyed only while
// suspended, so the frame is left for collect.
void RoutineScheduler::finish(Entry& entry) {
    if (entry.finished) return;
    entry.finished = true;
    --running_;
    switch (entry.parked) {
        case Parked::Scaled:
            scaledDeadlines_.remove(entry.slot);
            break;
        case Parked::Real:
            realDeadlines_.remove(entry.slot);
            break;
        case Parked::OnRoutine:
            if (Entry* awaited = byId(entry.awaited)) {
                auto& list = waiters_[awaited->slot];
                list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref& r) { return r.id == entry.id; }),
                           list.end());
            }
            break;
        case Parked::Frame:
        case Parked::Condition:
        case Parked::EndOfFrame:
        case Parked::Ready:
            // References in these lists stay where they are instead of being searched for; live
            // turns them away until collect sweeps them out.
            listsHoldEnded_ = true;
            break;
        case Parked::None:
            break;
    }
    entry.parked = Parked::None;
    wakeWaiters(entry);
    unlinkOwned(entry);
    ended_.push_back(entry.slot);
}

void RoutineScheduler::wakeWaiters(Entry& entry) {
    auto& waiters = waiters_[entry.slot];
    for (const Ref& ref : waiters) {
        Entry* waiter = live(ref);
        if (waiter == nullptr || waiter->parked != Parked::OnRoutine || waiter->awaited != entry.id) continue;
        // Parents are queued rather than resumed here, so ending a routine never runs another
        // one's step inside finish.
        waiter->parked = Parked::Ready;
        ready_.push_back(ref);
    }
    waiters.clear();
}

void RoutineScheduler::park(Entry& entry, const Clock& clock) {
    if (entry.finished) return;  // it stopped itself or its owner during the step
    RoutineWait& wait = entry.coroutine.promise().wait;
    // takeDue compares this strictly with the tick's frame: a wait begun in frame 10 is passed
    // over in tick 10 and can be taken in tick 11.
    entry.waitFrame = clock.frame;
    const Ref ref = refOf(entry);
    auto deadline = [&wait](double now) {
        const double at = now + wait.seconds;
        // NaN compares false with everything, which would upset the ordering by deadline, so it
        // becomes a deadline that no finite time reaches.
        return std::isnan(at) ? std::numeric_limits<double>::infinity() : at;
    };
    switch (wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            entry.parked = Parked::Frame;
            frameWaits_.push_back(ref);
            return;
        case RoutineWait::Kind::Condition:
            // An empty std::function throws when called, so a wait without a condition becomes a
            // plain wait for the next frame.
            entry.parked = wait.condition ? Parked::Condition : Parked::Frame;
            (wait.condition ? conditions_ : frameWaits_).push_back(ref);
            return;
        case RoutineWait::Kind::Seconds:
            entry.parked = Parked::Scaled;
            scaledDeadlines_.push({deadline(clock.scaled), entry.id, entry.slot});
            return;
        case RoutineWait::Kind::RealSeconds:
            entry.parked = Parked::Real;
            realDeadlines_.push({deadline(clock.real), entry.id, entry.slot});
            return;
        case RoutineWait::Kind::EndOfFrame:
            entry.parked = Parked::EndOfFrame;
            endOfFrame_.push_back(ref);
            return;
        case RoutineWait::Kind::Routine: {
            entry.awaited = wait.routine;
            Entry* awaited = byId(wait.routine);
            if (awaited != nullptr && !awaited->finished) {
                entry.parked = Parked::OnRoutine;
                waiters_[awaited->slot].push_back(ref);
            } else {
                entry.parked = Parked::Ready;  // ended already: resumes in the next chain pass
                ready_.push_back(ref);
            }
            return;
        }
    }
}

void RoutineScheduler::resume(Entry& entry, const Clock& clock) {
    if (entry.finished || !entry.coroutine || entry.coroutine.done()) return;
    // An owner that is inactive, being destroyed or in an unloaded scene ends its routine here for
    // good; the routine is not kept for later.
    if (!ownerCanRun(entry)) {
        finish(entry);
        return;
    }
    // Steps nest: a step that starts a routine runs that one's first step inside its own. The
    // outer values are restored so that runningOwner and current are right again for the rest of
    // it.
    Entry* previous = current_;
    RoutineScheduler* previousScheduler = g_current;
    current_ = &entry;
    g_current = this;
    entry.parked = Parked::None;
    // The wait is over: a step that suspends on anything but the engine's waits parks for
    // the next frame, and a condition's captures go now. Every other field of the wait is
    // set anew by the next wait before anything reads it.
    RoutineWait& wait = entry.coroutine.promise().wait;
    wait.kind = RoutineWait::Kind::None;
    if (wait.condition) wait.condition = nullptr;
    entry.coroutine.resume();
    current_ = previous;
    g_current = previousScheduler;

    auto& promise = entry.coroutine.promise();
    // An exception leaving the coroutine body was stored in the promise and did not cross
    // resume(). It ends this routine, and parents waiting on it wake as they do after a normal
    // end.
    if (promise.error) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        promise.error = nullptr;
        Log::error("exception in a routine of " + describeOwner(entry.owner.get()) + ": " + what);
        finish(entry);
        return;
    }
    if (entry.coroutine.done()) {
        finish(entry);
        return;
    }
    park(entry, clock);
}

// False means either that the wait goes on or that the condition threw and the routine was ended,
// which the caller tells apart by finished. Ending it keeps the same exception from coming back
// every frame.
bool RoutineScheduler::pollCondition(Entry& entry) {
    const RoutineWait& wait = entry.coroutine.promise().wait;
    try {
        return wait.condition() == wait.resumeWhen;
    } catch (const std::exception& ex) {
        Log::error("exception in a routine's wait condition of " + describeOwner(entry.owner.get()) + ": " +
                   ex.what());
    } catch (...) {
        Log::error("exception in a routine's wait condition of " + describeOwner(entry.owner.get()));
    }
    finish(entry);
    return false;
}

void RoutineScheduler::endLeavingOwners() {
    // By index: ending routines never adds owners, but stay safe if a hook ever does.
    for (std::size_t i = 0; i < leaving_.size(); ++i) {
        if (Component* owner = leaving_[i].get()) stopAll(*owner);
    }
    leaving_.clear();
}

// Moves what is due from a frame or condition list to due_; a wait that began in this
// frame stays for the next.
void RoutineScheduler::takeDue(std::vector<Ref>& list, std::uint64_t frame, bool poll) {
    // The list is refilled while its old contents are read from scratch_, and swapping keeps the
    // storage of both for later frames.
    scratch_.swap(list);
    list.clear();
    for (const Ref& ref : scratch_) {
        Entry* entry = live(ref);
        if (entry == nullptr) continue;
        if (entry->waitFrame < frame) {
            // From here only due_ refers to the routine, and live is checked again at its turn, so
            // finish has no queue to clear if it is stopped first.
            entry->parked = Parked::None;
            due_.push_back({ref, poll});
        } else {
            list.push_back(ref);
        }
    }
    scratch_.clear();
}

void RoutineScheduler::takeDue(DeadlineWheel& wheel, double now, std::uint64_t frame) {
    timedDue_.clear();
    wheel.takeDue(now + TimeEpsilon, timedDue_);
    for (const DeadlineWheel::Item& item : timedDue_) {
        Entry* entry = live({item.slot, item.id});
        if (entry == nullptr) continue;
        if (entry->waitFrame < frame) {
            entry->parked = Parked::None;
            due_.push_back({{item.slot, item.id}, false});
        } else {
            // The passed deadline puts it in the wheel's current bucket, which the next call looks
            // through again. The loop reads timedDue_, so it cannot meet the item twice.
            wheel.push(item);  // a wait never ends in the frame it began
        }
    }
    timedDue_.clear();
}

void RoutineScheduler::collectDue(const Clock& clock) {
    due_.clear();
    // Each source comes in start order (the wheels always, the lists nearly always, as
    // routines park in the order they resume); merging the runs puts them all in it.
    auto byStart = [](const Due& a, const Due& b) { return a.ref.id < b.ref.id; };
    // Sorts the newest run only if needed, then merges it with all gathered before: ids 3, 9
    // followed by 5 become 3, 5, 9.
    auto mergeFrom = [&](std::size_t from) {
        const auto mid = due_.begin() + static_cast<std::ptrdiff_t>(from);
        if (!std::is_sorted(mid, due_.end(), byStart)) std::sort(mid, due_.end(), byStart);
        if (from > 0 && mid != due_.end() && !byStart(*(mid - 1), *mid)) {
            std::inplace_merge(due_.begin(), mid, due_.end(), byStart);
        }
    };
    takeDue(frameWaits_, clock.frame, false);
    mergeFrom(0);
    std::size_t from = due_.size();
    takeDue(scaledDeadlines_, clock.scaled, clock.frame);
    mergeFrom(from);
    from = due_.size();
    takeDue(realDeadlines_, clock.real, clock.frame);
    mergeFrom(from);
    from = due_.size();
    takeDue(conditions_, clock.frame, true);
    mergeFrom(from);
}

// Resuming is bound by memory (entry, owner and frame lie apart): ask for the entry a few
// routines ahead, and for the owner and frame of one nearer, whose entry came meanwhile.
inline void RoutineScheduler::prefetchDue(std::size_t i) const {
    if (i + EntryLookahead < due_.size()) __builtin_prefetch(&entryAt(due_[i + EntryLookahead].ref.slot));
    if (i + FrameLookahead >= due_.size()) return;
    const Entry& entry = entryAt(due_[i + FrameLookahead].ref.slot);
    if (entry.coroutine) __builtin_prefetch(entry.coroutine.address());
    __builtin_prefetch(Object::lookup(entry.owner.id()));
}

void RoutineScheduler::tick(std::uint64_t frame, double scaledNow, double unscaledNow) {
    // Kept after the pass because tickEndOfFrame takes its two times from here.
    clock_ = Clock{frame, scaledNow, unscaledNow};
    endLeavingOwners();
    collectDue(clock_);
    // Routines started or re-armed during this pass ran their step already and wait from now.
    for (std::size_t i = 0; i < due_.size(); ++i) {
        prefetchDue(i);
        if (!leaving_.empty()) endLeavingOwners();  // an earlier step destroyed their owners
        const Due due = due_[i];
        Entry* entry = live(due.ref);
        if (entry == nullptr) continue;  // stopped by an earlier step
        if (due.poll && !pollCondition(*entry)) {
            // Not finished means the condition simply does not hold yet. waitFrame is left as it
            // was, so the next frame's tick polls again.
            if (!entry->finished) {
                entry->parked = Parked::Condition;
                conditions_.push_back(due.ref);
            }
            continue;
        }
        // The condition may itself have stopped this routine, in which case resume returns at
        // once.
        resume(*entry, clock_);
    }
    due_.clear();
    resolveChains(clock_);
}

// Parents waiting on a routine resume in the step their child ends in. Each pass goes
// through the ready parents in start order; one made ready by a later-started routine's
// step joins the pass, one made ready by an earlier one waits for the next pass.
void RoutineScheduler::resolveChains(const Clock& clock) {
    auto laterFirst = [](const Ref& a, const Ref& b) { return a.id > b.id; };
    // A parent that loops over children ending in their first step is ready again each time. The
    // cap keeps such a loop from holding the frame forever.
    for (int pass = 0; pass < MaxChainPasses; ++pass) {
        if (!leaving_.empty()) endLeavingOwners();
        if (ready_.empty()) return;
        chain_.swap(ready_);
        ready_.clear();
        std::make_heap(chain_.begin(), chain_.end(), laterFirst);
        while (!chain_.empty()) {
            std::pop_heap(chain_.begin(), chain_.end(), laterFirst);
            const Ref ref = chain_.back();
            chain_.pop_back();
            if (!leaving_.empty()) endLeavingOwners();
            Entry* entry = live(ref);
            if (entry == nullptr || entry->parked != Parked::Ready) continue;
            resume(*entry, clock);
            // Those made ready meanwhile that come later in start order join this pass.
            auto later = std::partition(ready_.begin(), ready_.end(), [&ref](const Ref& r) { return r.id <= ref.id; });
            // After id 7 ran, a ready id 9 is pushed into the heap now, while 5, or 7 itself once
            // more, stays in ready_ for the next pass.
            for (auto it = later; it != ready_.end(); ++it) {
                chain_.push_back(*it);
                std::push_heap(chain_.begin(), chain_.end(), laterFirst);
            }
            ready_.erase(later, ready_.end());
        }
    }
    if (!ready_.empty()) {
        Log::warning("routine chains still resolving after " + std::to_string(MaxChainPasses) +
                     " passes; left for the next frame");
    }
}

void RoutineScheduler::tickEndOfFrame(std::uint64_t frame) {
    if (endOfFrame_.empty()) return;
    const Clock clock{frame, clock_.scaled, clock_.real};
    // Routines that wait for the end of a frame again during this pass join endOfFrame_ anew.
    scratch_.swap(endOfFrame_);
    endOfFrame_.clear();
    auto byStart = [](const Ref& a, const Ref& b) { return a.id < b.id; };
    if (!std::is_sorted(scratch_.begin(), scratch_.end(), byStart)) std::sort(scratch_.begin(), scratch_.end(), byStart);
    for (const Ref& ref : scratch_) {
        Entry* entry = live(ref);
        if (entry == nullptr || entry->parked != Parked::EndOfFrame) continue;
        // Chains are not resolved in this pass: a parent whose child ends here stays in ready_
        // until resolveChains next runs.
        resume(*entry, clock);
    }
    scratch_.clear();
}

void RoutineScheduler::dropEnded(std::vector<Ref>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref& r) { return live(r) == nullptr; }),
               list.end());
}

// Must not run from inside a step, since the running routine may be in ended_ and its frame cannot
// be destroyed while it executes.
void RoutineScheduler::collect() {
    if (listsHoldEnded_) {
        dropEnded(frameWaits_);
        dropEnded(conditions_);
        dropEnded(endOfFrame_);
        dropEnded(ready_);
        listsHoldEnded_ = false;
    }
    leaving_.erase(std::remove_if(leaving_.begin(), leaving_.end(), [](const Handle<Component>& h) { return !h; }),
                   leaving_.end());
    // Freeing a frame runs the destructors of its locals, which may start or stop routines:
    // work on a copy and free each slot only once its frame is gone.
    for (int pass = 0; pass < MaxCollectPasses && !ended_.empty(); ++pass) {
        std::vector<std::uint32_t> ended;
        // Routines that the destructors end land in the emptied ended_ and are freed by the next
        // pass, for at most 16 passes.
        ended.swap(ended_);
        for (std::uint32_t slot : ended) {
            Entry& entry = entryAt(slot);
            // The handle is cleared before the frame goes, so nothing the destructors call can
            // reach the dying coroutine through its entry.
            if (auto frame = std::exchange(entry.coroutine, {})) frame.destroy();
            // Old handles stop matching here, and a reused slot gets a new sequence number, so
            // they do not match its next routine either.
            entry.id = 0;
            entry.owner.reset();
            waiters_[slot].clear();
            entry.parked = Parked::None;
            freeSlots_.push_back(slot);
        }
    }
    if (!ended_.empty()) Log::warning("routines still ending while their frames were freed; the rest go next frame");
}

}  // namespace engine

#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

RoutineScheduler* g_current = nullptr;
constexpr double TimeEpsilon = 1e-9;
constexpr int MaxChainPasses = 64;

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
    h.promise().wait.routine = started.id;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        if (entry->coroutine) entry->coroutine.destroy();
    }
}

RoutineScheduler* RoutineScheduler::current() { return g_current; }

Component* RoutineScheduler::runningOwner() const { return running_ != nullptr ? running_->owner.get() : nullptr; }

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    if (routine.empty()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = Handle<Component>(owner);
    entry->coroutine = routine.release();
    Entry& ref = *entry;
    byId_.emplace(ref.id, &ref);
    entries_.push_back(std::move(entry));
    resume(ref, Time::frameCount(), Time::unscaledTime());
    return RoutineHandle{ref.id};
}

void RoutineScheduler::stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it != byId_.end()) finish(*it->second);
}

void RoutineScheduler::stopAll(const Component& owner) {
    const ObjectId ownerId = owner.objectId();
    for (auto& entry : entries_) {
        if (!entry->finished && entry->owner.id() == ownerId) finish(*entry);
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->finished;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

bool RoutineScheduler::ownerCanRun(const Entry& entry) const {
    const Component* owner = entry.owner.get();
    if (owner == nullptr || owner->isDestroying()) return false;
    const GameObject& go = owner->gameObject();
    return go.activeInHierarchy() && go.scene().isLoaded();
}

void RoutineScheduler::finish(Entry& entry) {
    entry.finished = true;
}

bool RoutineScheduler::waitIsOver(Entry& entry, std::uint64_t frame, double scaledDelta, double unscaledNow) {
    RoutineWait& wait = entry.coroutine.promise().wait;
    const bool laterFrame = frame > entry.waitFrame;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return laterFrame;
        case RoutineWait::Kind::Seconds:
            if (!laterFrame) return false;
            wait.seconds -= scaledDelta;
            return wait.seconds <= TimeEpsilon;
        case RoutineWait::Kind::RealSeconds:
            return laterFrame && unscaledNow + TimeEpsilon >= entry.realDeadline;
        case RoutineWait::Kind::NextFrame:
            return laterFrame;
        case RoutineWait::Kind::EndOfFrame:
            return false;  // handled by tickEndOfFrame
        case RoutineWait::Kind::Condition: {
            if (!laterFrame || !wait.condition) return laterFrame;
            bool value = false;
            try {
                value = wait.condition();
            } catch (const std::exception& ex) {
                Log::error("exception in a routine's wait condition of " + describeOwner(entry.owner.get()) + ": " +
                           ex.what());
                finish(entry);
                return false;
            }
            return value == wait.resumeWhen;
        }
        case RoutineWait::Kind::Routine:
            return !isRunning(RoutineHandle{wait.routine});
    }
    return false;
}

void RoutineScheduler::resume(Entry& entry, std::uint64_t frame, double unscaledNow) {
    if (entry.finished || !entry.coroutine || entry.coroutine.done()) return;
    if (!ownerCanRun(entry)) {
        finish(entry);
        return;
    }
    Entry* previous = running_;
    RoutineScheduler* previousScheduler = g_current;
    running_ = &entry;
    g_current = this;
    entry.coroutine.promise().wait = RoutineWait{};
    entry.coroutine.resume();
    running_ = previous;
    g_current = previousScheduler;

    auto& promise = entry.coroutine.promise();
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
    entry.waitFrame = frame;
    if (promise.wait.kind == RoutineWait::Kind::RealSeconds) entry.realDeadline = unscaledNow + promise.wait.seconds;
}

void RoutineScheduler::tick(std::uint64_t frame, double scaledDelta, double unscaledNow) {
    frame_ = frame;
    now_ = unscaledNow;
    // Routines started during this pass ran their first step already and wait from now.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished) continue;
        if (!ownerCanRun(entry)) {
            finish(entry);
            continue;
        }
        if (entry.coroutine.promise().wait.kind == RoutineWait::Kind::Routine) continue;
        if (waitIsOver(entry, frame, scaledDelta, unscaledNow)) resume(entry, frame, unscaledNow);
    }
    // Parents waiting on a routine resume in the step their child ends in; a chain of
    // nested routines may need several passes.
    for (int pass = 0; pass < MaxChainPasses; ++pass) {
        bool resumed = false;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = *entries_[i];
            if (entry.finished || entry.coroutine.promise().wait.kind != RoutineWait::Kind::Routine) continue;
            if (!ownerCanRun(entry)) {
                finish(entry);
                continue;
            }
            if (!isRunning(RoutineHandle{entry.coroutine.promise().wait.routine})) {
                resume(entry, frame, unscaledNow);
                resumed = true;
            }
        }
        if (!resumed) return;
    }
    Log::warning("routine chains still resolving after " + std::to_string(MaxChainPasses) + " passes; left for the next frame");
}

void RoutineScheduler::tickEndOfFrame(std::uint64_t frame) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished || entry.coroutine.promise().wait.kind != RoutineWait::Kind::EndOfFrame) continue;
        resume(entry, frame, now_);
    }
}

void RoutineScheduler::collect() {
    auto ended = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; });
    for (auto it = ended; it != entries_.end(); ++it) {
        byId_.erase((*it)->id);
        if ((*it)->coroutine) (*it)->coroutine.destroy();
    }
    entries_.erase(ended, entries_.end());
}

}  // namespace engine

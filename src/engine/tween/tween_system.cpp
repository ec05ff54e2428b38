#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_drive.h"

namespace engine {
namespace {

// Deadlines are met within this much, so float steps that add up to a hair below the
// duration still finish on the frame a player expects.
constexpr double Epsilon = 1e-6;
// A tween of tiny duration with many loops plays at most this many loops per frame.
constexpr int MaxLoopsPerStep = 1000;

std::uint32_t g_nextEpoch = 1;

}  // namespace

TweenSystem::TweenSystem() : epoch_(g_nextEpoch++) {}
TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::current() {
    Engine* engine = Engine::instance();
    if (engine == nullptr) return nullptr;
    return &install(*engine);
}

TweenSystem* TweenSystem::existing() {
    Engine* engine = Engine::instance();
    return engine != nullptr ? engine->system<TweenSystem>() : nullptr;
}

TweenSystem& TweenSystem::install(Engine& engine) {
    if (TweenSystem* existing = engine.system<TweenSystem>()) return *existing;
    return engine.addSystem<TweenSystem>();
}

TweenId TweenSystem::add(TweenCore core) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        if ((slot >> ChunkBits) >= chunks_.size()) chunks_.push_back(std::make_unique<TweenCore[]>(std::size_t{1} << ChunkBits));
        slots_.emplace_back();
    }
    core.setDelayLeft(core.delay);
    coreAt(slot) = std::move(core);
    slots_[slot].used = true;
    pending_.push_back(slot);
    return TweenId{epoch_, slot, slots_[slot].generation};
}

TweenCore* TweenSystem::find(TweenId id) const {
    if (id.epoch != epoch_ || id.generation == 0 || id.slot >= slots_.size()) return nullptr;
    const SlotState& slot = slots_[id.slot];
    if (slot.generation != id.generation || !slot.used) return nullptr;
    TweenCore& core = coreAt(id.slot);
    return core.dead ? nullptr : &core;
}

void TweenSystem::afterUpdate() {
    Engine* engine = Engine::instance();
    if (engine == nullptr) return;
    const Time::State& time = engine->timeState();
    step(time.deltaTime, time.unscaledDeltaTime);
}

// True when the tween would write the pose it wrote last onto a transform that nothing
// has changed since the previous tween step ended (a step of no time: the time scale at
// zero). Tweens sharing a transform then all skip, which leaves it as writing in turn
// would; once anything writes it, every later tween of it writes too.
inline bool TweenSystem::posesAgain(const TweenCore& core, Object* target) const {
    // The progress first: it differs on every step that takes time.
    return core.wrotePosition == core.position && core.posesTransform && core.wrote && target != nullptr &&
           core.wroteForward == core.forward &&
           static_cast<GameObject*>(target)->transform().worldChangeStamp() <= previousStepEnd_;
}

inline void TweenSystem::notePose(TweenCore& core) {
    if (!core.posesTransform) return;
    core.wrote = true;
    core.wrotePosition = core.position;
    core.wroteForward = core.forward;
}

// The step of almost every tween on almost every frame: begun, not waiting for a delay,
// and not reaching the end of its loop. Anything else takes advance().
inline bool TweenSystem::stepWithinLoop(TweenCore& core, Object* target, double delta) {
    if (core.delaying || !core.begun) return false;
    const double position = core.position + delta;
    const double duration = core.duration;
    if (!(duration > Epsilon) || position >= duration - Epsilon) return false;
    core.position = position;
    pose(core, target);
    if (core.callbacks && core.callbacks->onUpdate) fire(core, &TweenCore::Callbacks::onUpdate, "tween onUpdate");
    return true;
}

// Writes the state at the tween's progress within its loop.
inline void TweenSystem::pose(TweenCore& core, Object* target) {
    if (posesAgain(core, target)) return;
    const float raw = static_cast<float>(core.position / static_cast<double>(core.duration));
    const float t = core.forward ? raw : 1.0f - raw;
    tween_drive::apply(core, target, core.easedAt(t));
    notePose(core);
}

void TweenSystem::step(double scaledDelta, double unscaledDelta) {
    if (!std::isfinite(scaledDelta) || scaledDelta < 0.0) scaledDelta = 0.0;
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0) unscaledDelta = 0.0;
    running_.insert(running_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    // Tweens made by callbacks during this loop wait in pending_ for the next step.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& core = coreAt(running_[i]);
        if (core.dead || core.paused) continue;
        Object* target = nullptr;
        if (!core.reach(target)) {
            markDead(core);  // the target is gone: end quietly
            continue;
        }
        const double delta = core.unscaled ? unscaledDelta : scaledDelta;
        if (!stepWithinLoop(core, target, delta)) advance(core, target, delta);
    }
    previousStepEnd_ = Transform::changeCount();
    collect();
}

void TweenSystem::advance(TweenCore& core, Object* target, double delta) {
    if (core.delaying) {
        core.delayLeft -= delta;
        if (core.delayLeft > Epsilon) return;
        delta = std::max(0.0, -core.delayLeft);
        core.setDelayLeft(0.0);
    }
    if (!core.begun) {
        core.begun = true;
        tween_drive::begin(core, target);
        if (core.callback(&TweenCore::Callbacks::onStart) && !fire(core, &TweenCore::Callbacks::onStart, "tween onStart")) {
            return;
        }
    }
    core.position += delta;
    const double duration = core.duration;
    int loopsThisStep = 0;
    while (!(duration > Epsilon) || core.position >= duration - Epsilon) {
        ++core.completedLoops;
        if (core.loops >= 0 && core.completedLoops >= std::max(core.loops, 1)) {
            finish(core, target);
            return;
        }
        // Another loop follows: show this loop's end, then turn or restart.
        const float end = core.forward ? 1.0f : 0.0f;
        tween_drive::apply(core, target, core.easedAt(end));
        core.position = duration > Epsilon ? std::max(0.0, core.position - duration) : 0.0;
        if (core.loopType == LoopType::Yoyo) core.forward = !core.forward;
        if (core.callback(&TweenCore::Callbacks::onStepComplete) &&
            !fire(core, &TweenCore::Callbacks::onStepComplete, "tween onStepComplete")) {
            return;
        }
        if (core.delayEveryLoop && core.delay > 0.0f) {
            core.setDelayLeft(core.delay);
            core.position = 0.0;
            return;
        }
        if (!(duration > Epsilon) || ++loopsThisStep >= MaxLoopsPerStep) return;
    }
    pose(core, target);
    if (core.callback(&TweenCore::Callbacks::onUpdate)) fire(core, &TweenCore::Callbacks::onUpdate, "tween onUpdate");
}

void TweenSystem::finish(TweenCore& core, Object* target) {
    const float end = core.forward ? 1.0f : 0.0f;
    tween_drive::apply(core, target, core.easedAt(end));
    markDead(core);
    if (core.callback(&TweenCore::Callbacks::onUpdate)) fire(core, &TweenCore::Callbacks::onUpdate, "tween onUpdate");
    if (core.callback(&TweenCore::Callbacks::onStepComplete)) {
        fire(core, &TweenCore::Callbacks::onStepComplete, "tween onStepComplete");
    }
    if (core.callback(&TweenCore::Callbacks::onComplete)) {
        const std::string what = std::string("onComplete of a ") + core.kind + " tween";
        fire(core, &TweenCore::Callbacks::onComplete, what.c_str());
    }
}

bool TweenSystem::fire(TweenCore& core, std::function<void()> TweenCore::Callbacks::*member, const char* what) {
    // The callback runs from a local: it may set its own tween's callbacks, which would
    // destroy the function while it runs. It goes back unless it was replaced meanwhile.
    TweenCore::Callbacks& callbacks = *core.callbacks;
    const std::uint32_t edits = callbacks.edits;
    std::function<void()> running = std::move(callbacks.*member);
    callbacks.*member = nullptr;
    Engine::guard(what, nullptr, running);
    if (callbacks.edits == edits) callbacks.*member = std::move(running);
    return !core.dead;
}

void TweenSystem::killCore(TweenCore& core, bool complete) {
    if (core.dead) return;
    Object* target = nullptr;
    if (!core.reach(target) || !complete) {
        markDead(core);
        return;
    }
    if (!core.begun) {
        core.begun = true;
        tween_drive::begin(core, target);
    }
    finish(core, target);
}

bool TweenSystem::kill(TweenId id, bool complete) {
    TweenCore* core = find(id);
    if (core == nullptr) return false;
    killCore(*core, complete);
    return true;
}

template <class F>
void TweenSystem::forEachLive(F&& visit) const {
    for (const auto* list : {&running_, &pending_}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count && i < list->size(); ++i) {
            TweenCore& core = coreAt((*list)[i]);
            if (!core.dead) visit(core);
        }
    }
}

int TweenSystem::killTarget(ObjectId target, bool complete) {
    if (!target.valid()) return 0;
    std::vector<TweenCore*> matches;
    forEachLive([&](TweenCore& core) {
        if (core.linked && core.link.id() == target) matches.push_back(&core);
    });
    for (TweenCore* core : matches) killCore(*core, complete);
    return static_cast<int>(matches.size());
}

int TweenSystem::killAll(bool complete) {
    std::vector<TweenCore*> all;
    forEachLive([&](TweenCore& core) { all.push_back(&core); });
    for (TweenCore* core : all) killCore(*core, complete);
    return static_cast<int>(all.size());
}

bool TweenSystem::isTweening(ObjectId target) const { return tweeningCount(target) > 0; }

int TweenSystem::tweeningCount(ObjectId target) const {
    int n = 0;
    if (!target.valid()) return 0;
    forEachLive([&](TweenCore& core) {
        if (core.linked && core.link.id() == target && core.link.get() != nullptr) ++n;
    });
    return n;
}

int TweenSystem::activeCount() const {
    int n = 0;
    forEachLive([&](TweenCore&) { ++n; });
    return n;
}

void TweenSystem::collect() {
    if (!anyDead_) return;  // nothing ended since the last sweep
    anyDead_ = false;
    std::vector<std::uint32_t> kept;
    kept.reserve(running_.size());
    for (std::uint32_t slot : running_) {
        if (!coreAt(slot).dead) {
            kept.push_back(slot);
            continue;
        }
        coreAt(slot) = TweenCore{};  // lets go of its driver, curve and callbacks
        SlotState& state = slots_[slot];
        state.used = false;
        if (++state.generation == 0) state.generation = 1;
        freeSlots_.push_back(slot);
    }
    running_.swap(kept);
    // Tweens made and killed during this step are swept once they join.
    anyDead_ = std::any_of(pending_.begin(), pending_.end(), [this](std::uint32_t slot) { return coreAt(slot).dead; });
}

}  // namespace engine

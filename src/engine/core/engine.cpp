/*
 * Runs the frame loop and the deferred work around it: waking, starting and destroying. A step
 * moves the clock, takes in scene loads, then runs starts, updates, routines and late updates with
 * system hooks in between, and destroys what was marked at the end. Waiting components and objects
 * are queued as handles, so an entry whose target has died is skipped. The wake, start and destroy
 * queues are emptied into locals before they are walked, so hooks may add to them meanwhile.
 * Component hooks called directly here go through guard, so one that throws does not end the
 * frame.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

// Destroy hooks can mark further objects, which take another pass; the bound keeps objects that go
// on replacing themselves from hanging the frame.
constexpr int MaxDestroyPasses = 16;
constexpr std::size_t StepLookahead = 8;  // entries between a prefetch and its use

// Appends a parent before its children, depth first, which is also the order in which
// flushDestroyed finalizes them.
void collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectSubtree(child->gameObject(), out);
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    // The engine before this one becomes current again in the destructor, so nested engines must
    // go in reverse order of their making.
    previous_ = instance_;
    instance_ = this;
    // The negated test also catches NaN. Zero, negative and infinite steps fall back to 1/60 s
    // too, as runFor divides by this value.
    if (!(options_.fixedStep > 0.0) || !std::isfinite(options_.fixedStep)) options_.fixedStep = 1.0 / 60.0;
    if (!options_.dataDir.empty()) Paths::setDataDir(options_.dataDir);
    const bool haveDataDir = options_.useDataDir && Paths::ensureDataDir();
    if (options_.openLogFile && haveDataDir) Log::openFile((Paths::dataDir() / "plumwick.log").string());
    random_.seed(options_.seed != 0 ? options_.seed : std::random_device{}());
    prefs_ = std::make_unique<Prefs>(haveDataDir ? Paths::dataDir() / "prefs.sqlite" : std::filesystem::path{});
    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Every object gets its last hooks while the systems they may call still exist.
    for (GameObject* root : scenes_->persistentScene().rootObjects()) markForDestroy(*root);
    for (auto& scene : scenes_->allScenes()) {
        for (GameObject* root : scene->rootObjects()) markForDestroy(*root);
    }
    flushDestroyed();
    scenes_.reset();
    routines_.reset();
    systems_.clear();
    systemBySlot_.clear();
    // Newest first: a state made later may lean on one made before it.
    while (!states_.empty()) {
        stateBySlot_[states_.back().slot] = nullptr;  // not found while it goes
        states_.pop_back();
    }
    // Preferences outlast the systems and states, so what those write while they are being
    // destroyed is still committed.
    prefs_->commit();
    prefs_.reset();
    if (options_.openLogFile) Log::openFile("");
    instance_ = previous_;
}

std::size_t Engine::nextSystemSlot() {
    // Shared by all engines, so a type keeps the same slot for the life of the process, whichever
    // engine asks first.
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::size_t Engine::nextStateSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Engine::reportException(const char* what, const Component* origin, const char* message) {
    std::string where = "an engine callback";
    if (origin != nullptr) {
        where = unqualifiedTypeName(typeid(*origin)) + "." + what + " on \"" + origin->gameObject().name() + "\"";
    } else {
        where = what;
    }
    Log::error("exception in " + where + ": " + message);
}

void Engine::step(double deltaSeconds) {
    // A bad delta becomes a frame of zero length: the hooks still run and the frame count still
    // rises.
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0) deltaSeconds = 0.0;
    time_.unscaledDeltaTime = deltaSeconds;
    // Only game time is scaled: 0.02 s at a time scale of 0.5 moves time by 0.01 and unscaledTime
    // by 0.02.
    time_.deltaTime = deltaSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += deltaSeconds;
    ++time_.frameCount;

    // Loads come before the starts, so components that arrive with a scene can start and update in
    // this same frame.
    scenes_->processLoads();
    forEachSystem([](EngineSystem& s) { s.beginFrame(); });
    runStarts();
    runUpdates(false);
    routines_->tick(time_.frameCount, time_.time, time_.unscaledTime);
    forEachSystem([](EngineSystem& s) { s.afterUpdate(); });
    runUpdates(true);
    forEachSystem([](EngineSystem& s) { s.afterLateUpdate(); });
    routines_->tickEndOfFrame(time_.frameCount);
    forEachSystem([](EngineSystem& s) { s.endFrame(); });

    // Due times are in scaled game time, so a time scale of 0 holds these destroys back. They are
    // marked before the flush below and so go in this frame.
    for (auto& [object, when] : timedDestroys_) {
        if (when <= time_.time && object) markForDestroy(*object);
    }
    timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                        [this](const auto& entry) {
                                            return !entry.first || entry.second <= time_.time;
                                        }),
                         timedDestroys_.end());
    // Destruction waits until here, so an object marked by a hook stays in memory for the frame's
    // remaining hooks.
    flushDestroyed();
    routines_->collect();
    scenes_->dropUnloadedScenes();
    prefs_->commitIfDue();
}

void Engine::runFor(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    // Rounds up to whole steps: 0.11 s at 1/60 s is 6.6 steps, so 7 frames. The small slack stops
    // a quotient a hair above 6 from costing a seventh frame.
    const auto frames = static_cast<long long>(std::ceil(seconds / options_.fixedStep - 1e-9));
    for (long long i = 0; i < frames; ++i) step(options_.fixedStep);
}

void Engine::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) step(options_.fixedStep);
}

namespace {

// Hands a worked-off queue's storage back to the queue, unless the queue took new entries
// meanwhile: every template copy and every frame would otherwise grow its queue anew.
void keepRoom(std::vector<Handle<Component>>& done, std::vector<Handle<Component>>& queue) {
    done.clear();
    if (queue.empty() && queue.capacity() < done.capacity()) queue.swap(done);
}

}  // namespace

void Engine::endWakeBatch() {
    // In nested batches only the outermost close wakes anything. A close with no open batch leaves
    // the depth at 0 and still works off the queue.
    if (wakeBatchDepth_ > 0) --wakeBatchDepth_;
    if (wakeBatchDepth_ > 0) return;
    std::vector<Handle<Component>> waking;
    // Components queued by the wake hooks land in the emptied member and wait for the next close.
    waking.swap(pendingWake_);
    for (const Handle<Component>& handle : waking) {
        if (Component* c = handle.get()) Lifecycle::refresh(*c);
    }
    keepRoom(waking, pendingWake_);
}

void Engine::runStarts() {
    std::vector<Handle<Component>> starting;
    // A component queued by another's start hook waits for the next frame, and until then is not
    // stepped.
    starting.swap(pendingStart_);
    for (const Handle<Component>& handle : starting) {
        Component* c = handle.get();
        // A component may be queued more than once before it starts; started_ lets only the first
        // entry through.
        if (c == nullptr || c->started_ || c->isDestroying()) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when next enabled
        // Set before the hook, so a start that throws is not repeated, and the component steps
        // from this frame on all the same.
        c->started_ = true;
        c->syncUpdate();
        guard("start", c, [c] { c->start(); });
    }
    keepRoom(starting, pendingStart_);
}

void Engine::runUpdates(bool late) {
    scenes_->loadedScenes(loadedScratch_);
    for (Scene* scene : loadedScratch_) {
        // One pass over the scene's steppers in order; each entry says whether it steps
        // now, as hooks change that. Steppers that join during the pass are appended (or
        // held back) and are not started yet, so they step from the next frame on; one
        // moved to another scene leaves a hole here and steps in that scene's pass.
        StepList& list = late ? scene->lateUpdates_ : scene->updates_;
        list.beginPass();
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The components sit apart on the heap: ask for one a few entries ahead, so
            // the walk waits on memory once rather than at every entry.
            if (i + StepLookahead < count) __builtin_prefetch(list[i + StepLookahead].component);
            const StepList::Entry& entry = list[i];
            if (!entry.live) continue;
            // Taken out before the hook runs, as the hook may change the list; the entry is not
            // read again afterwards.
            Component* c = entry.component;
            if (late) {
                guard("lateUpdate", c, [c] { c->lateUpdate(); });
            } else {
                guard("update", c, [c] { c->update(); });
            }
        }
        // Reached even when a hook throws, since guard catches it, so the pass opened above is
        // closed again.
        list.endPass();
    }
}

void Engine::markForDestroy(GameObject& object) {
    if (object.destroying_) return;
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        // The whole subtree is flagged at once, so children report isDestroying and stop stepping
        // before any final hook runs.
        o->destroying_ = true;
        for (const auto& c : o->components_) {
            c->syncUpdate();
            routines_->ownerLeaving(*c);
        }
    }
    // Only the root is queued; flushDestroyed walks the subtree again and so finds children
    // attached in the meantime.
    destroyObjects_.emplace_back(&object);
}

void Engine::markForDestroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    component.syncUpdate();
    routines_->ownerLeaving(component);
    destroyComponents_.emplace_back(&component);
}

void Engine::scheduleDestroy(GameObject& object, double atGameTime) { timedDestroys_.emplace_back(&object, atGameTime); }

void Engine::flushDestroyed() {
    for (int pass = 0; pass < MaxDestroyPasses; ++pass) {
        auto objects = std::move(destroyObjects_);
        auto components = std::move(destroyComponents_);
        // A moved-from vector has no promised contents, so both are emptied before hooks add to
        // them again.
        destroyObjects_.clear();
        destroyComponents_.clear();
        if (objects.empty() && components.empty()) return;

        for (const Handle<Component>& handle : components) {
            Component* c = handle.get();
            if (c == nullptr || c->gameObject().isDestroying()) continue;  // goes with its object
            // The hooks must run first, as the erase below deletes the component. The list is
            // searched only afterwards, because a hook may have changed it.
            Lifecycle::finalize(*c);
            auto& list = c->gameObject().components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }

        std::vector<GameObject*> doomed;
        for (const Handle<GameObject>& handle : objects) {
            if (GameObject* root = handle.get()) collectSubtree(*root, doomed);
        }
        for (GameObject* o : doomed) {
            // By index with the size read anew, because a hook may add a component; the new one is
            // then finalized in the same loop.
            for (std::size_t i = 0; i < o->components_.size(); ++i) Lifecycle::finalize(*o->components_[i]);
        }
        // Hooks may have parented new objects under doomed ones: they go too.
        std::vector<GameObject*> all;
        for (const Handle<GameObject>& handle : objects) {
            if (GameObject* root = handle.get()) collectSubtree(*root, all);
        }
        const std::unordered_set<GameObject*> finalizedAlready(doomed.begin(), doomed.end());
        for (GameObject* o : all) {
            if (finalizedAlready.count(o) == 0) {
                // These never passed through markForDestroy, so they are flagged and taken off the
                // step lists here, before their final hooks.
                o->destroying_ = true;
                for (const auto& c : o->components_) c->syncUpdate();
                for (std::size_t i = 0; i < o->components_.size(); ++i) Lifecycle::finalize(*o->components_[i]);
            }
        }
        // Surviving parents must not keep a link to a deleted child. This waits until the hooks
        // have run, so they still see the hierarchy whole.
        for (const Handle<GameObject>& handle : objects) {
            if (GameObject* root = handle.get()) root->transform().detachFromParent();
        }
        // Each scene that loses objects is compacted from its oldest lost one on: a scene's
        // objects are in serial order, and what goes is mostly recent (effects, markers).
        std::vector<std::pair<Scene*, std::uint64_t>> touched;  // scene, oldest serial lost
        for (GameObject* o : all) {
            // An object can be in the list twice, when it was marked before its parent; a flag
            // makes the repeat harmless to the removal below.
            o->finalized_ = true;
            auto it = std::find_if(touched.begin(), touched.end(), [o](const auto& t) { return t.first == o->scene_; });
            if (it == touched.end()) {
                touched.emplace_back(o->scene_, o->serial_);
            } else {
                // If a scene loses serials 90 and 42, it keeps 42, and compaction starts there.
                it->second = std::min(it->second, o->serial_);
            }
        }
        for (const auto& [scene, oldest] : touched) {
            auto& list = scene->objects_;
            // The binary search relies on the serial order. With serials 10, 42, 57 and 90, losing
            // 42 and 90 leaves 10 untouched and moves 57 down; the erase then deletes the lost
            // objects, which the scene owns.
            auto from = std::lower_bound(list.begin(), list.end(), oldest,
                                         [](const std::unique_ptr<GameObject>& p, std::uint64_t s) { return p->serial_ < s; });
            list.erase(std::remove_if(from, list.end(), [](const auto& p) { return p->finalized_; }), list.end());
        }
    }
    Log::warning("objects still being destroyed after " + std::to_string(MaxDestroyPasses) +
                 " passes; the rest go next frame");
}

void Engine::setApplicationFocus(bool hasFocus) {
    forEachSystem([hasFocus](EngineSystem& s) { s.onApplicationFocus(hasFocus); });
    // Held as handles, since the hooks that run first may destroy a component waiting here.
    std::vector<Handle<Component>> last;
    forEachActiveComponent([hasFocus, &last](Component& c) {
        if (c.focusAfterOthers()) {
            last.emplace_back(&c);
            return;
        }
        guard("onApplicationFocus", &c, [&c, hasFocus] { c.onApplicationFocus(hasFocus); });
    });
    for (const Handle<Component>& handle : last) {
        Component* c = handle.get();
        // Checked again, because an earlier hook may have disabled or destroyed it since it was
        // collected.
        if (c == nullptr || c->isDestroying() || !c->isActiveAndEnabled()) continue;
        guard("onApplicationFocus", c, [c, hasFocus] { c->onApplicationFocus(hasFocus); });
    }
    // Comes after both rounds of hooks, so preferences they set on losing focus are committed too.
    if (!hasFocus) prefs_->commit();
}

void Engine::setApplicationPause(bool paused) {
    forEachActiveComponent(
        [paused](Component& c) { guard("onApplicationPause", &c, [&c, paused] { c.onApplicationPause(paused); }); });
    if (paused) prefs_->commit();
}

void Engine::quit() {
    if (quitRequested_) return;
    // Set before the hooks, so a quit called from one of them returns at once and no second round
    // starts. The flag does not stop step; whoever drives the loop has to read it.
    quitRequested_ = true;
    forEachActiveComponent([](Component& c) { guard("onApplicationQuit", &c, [&c] { c.onApplicationQuit(); }); });
    prefs_->commit();
}

template <class F>
void Engine::forEachActiveComponent(F&& visit) {
    for (Scene* scene : scenes_->loadedScenes()) {
        const auto& objects = scene->objects();
        const std::size_t count = objects.size();
        // Objects added by a visit lie beyond the fixed count and are passed over, while the
        // second test covers a list that has shrunk.
        for (std::size_t i = 0; i < count && i < objects.size(); ++i) {
            GameObject* object = objects[i].get();
            if (object->isDestroying() || !object->activeInHierarchy()) continue;
            // The size is read anew here, so a component added to this object by a visit is
            // reached as well, if it is active by then.
            for (std::size_t j = 0; j < object->components().size(); ++j) {
                Component* c = object->components()[j].get();
                if (c->isActiveAndEnabled()) visit(*c);
            }
        }
    }
}

}  // namespace engine

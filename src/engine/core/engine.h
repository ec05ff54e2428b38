#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/handle.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {

class Component;
class GameObject;
class Scene;

struct EngineOptions {
    std::filesystem::path dataDir;  // empty: the default data folder
    double fixedStep = 1.0 / 60.0;
    bool openLogFile = true;
    // False: the engine opens nothing in the data folder (no log file, preferences in memory
    // only), for a game that must say why it cannot use its folder.
    bool useDataDir = true;
    std::uint32_t seed = 0;  // 0: seeded from the system
};

// The running engine: owns the scenes, the clock, the routines, the preferences and
// the systems, and runs the frame loop. One exists at a time; game code reaches it
// through the static services of the engine types.
class Engine final {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* instance() { return instance_; }

    // One frame of `deltaSeconds` real time.
    void step(double deltaSeconds);
    void stepFixed() { step(options_.fixedStep); }
    // Runs fixed steps until `seconds` of real time have passed.
    void runFor(double seconds);
    void runFrames(int frames);
    double fixedStep() const { return options_.fixedStep; }

    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    const RoutineScheduler& routines() const { return *routines_; }
    Prefs& prefs() { return *prefs_; }
    Time::State& timeState() { return time_; }

    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        const std::size_t slot = systemSlot<T>();
        if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1, nullptr);
        systemBySlot_[slot] = &ref;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* system() const {
        const std::size_t slot = systemSlot<T>();
        return slot < systemBySlot_.size() ? static_cast<T*>(systemBySlot_[slot]) : nullptr;
    }

    // This engine's instance of T, made on first use and dropped with the engine, so a new
    // engine starts clean: registries, offline services, recorded connections. Reach it
    // through engineState<T>() (engine_state.h), which also covers calls with no engine.
    template <class T>
    T& state() {
        const std::size_t slot = stateSlot<T>();
        if (slot < stateBySlot_.size() && stateBySlot_[slot] != nullptr) return *static_cast<T*>(stateBySlot_[slot]);
        std::shared_ptr<T> made = std::make_shared<T>();  // may itself ask for other states
        T& ref = *made;
        states_.push_back({slot, std::move(made)});
        if (slot >= stateBySlot_.size()) stateBySlot_.resize(slot + 1, nullptr);
        stateBySlot_[slot] = &ref;
        return ref;
    }
    // The random source of this engine (see Random).
    std::mt19937& randomGenerator() { return random_; }

    // Application events, delivered to every active component.
    void setApplicationFocus(bool hasFocus);
    void setApplicationPause(bool paused);
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // Runs `call` and, when it throws, logs the origin and abandons only that call.
    template <class F>
    static bool guard(const char* what, const Component* origin, F&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& ex) {
            reportException(what, origin, ex.what());
        } catch (...) {
            reportException(what, origin, "unknown exception");
        }
        return false;
    }
    static void reportException(const char* what, const Component* origin, const char* message);

    // Engine side: deferred work.
    void markForDestroy(GameObject& object);
    void markForDestroy(Component& component);
    void scheduleDestroy(GameObject& object, double atGameTime);
    void queueStart(Component& component) { pendingStart_.emplace_back(&component); }
    void queueWake(Component& component) { pendingWake_.emplace_back(&component); }
    // While a batch is open, new components wait to wake until it closes, so a scene
    // or template is complete before any of its awake steps run.
    void beginWakeBatch() { ++wakeBatchDepth_; }
    void endWakeBatch();
    bool inWakeBatch() const { return wakeBatchDepth_ > 0; }

private:
    void runStarts();
    void runUpdates(bool late);
    void flushDestroyed();
    template <class F>
    void forEachActiveComponent(F&& visit);
    // By index: a hook may add a system (one added on first use), which must not
    // invalidate the loop; a system added during a hook joins at the next hook.
    template <class F>
    void forEachSystem(F&& visit) {
        const std::size_t count = systems_.size();
        for (std::size_t i = 0; i < count && i < systems_.size(); ++i) visit(*systems_[i]);
    }

    EngineOptions options_;
    Time::State time_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    // Each system type takes a small number the first time any engine asks for it, and an
    // engine keeps its systems in a list by that number: a lookup is an index (renderers ask
    // for their world on each enable and disable).
    static std::size_t nextSystemSlot();
    template <class T>
    static std::size_t systemSlot() {
        static const std::size_t slot = nextSystemSlot();
        return slot;
    }
    std::vector<EngineSystem*> systemBySlot_;
    // States are found the same way, by a number of their own (the running level's pieces
    // and the template registry are asked for hundreds of times a refill).
    static std::size_t nextStateSlot();
    template <class T>
    static std::size_t stateSlot() {
        static const std::size_t slot = nextStateSlot();
        return slot;
    }
    struct StateEntry {
        std::size_t slot;
        std::shared_ptr<void> object;
    };
    std::vector<StateEntry> states_;  // in creation order
    std::vector<void*> stateBySlot_;
    std::mt19937 random_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Component>> pendingWake_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<std::pair<Handle<GameObject>, double>> timedDestroys_;
    std::vector<Scene*> loadedScratch_;  // reused by each update pass
    int wakeBatchDepth_ = 0;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
    inline static Engine* instance_ = nullptr;  // the running one; read inline, as almost everything asks
};

}  // namespace engine

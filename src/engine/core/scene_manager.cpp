/*
 * Keeps the list of scenes and carries out requests to load and unload them. A request is only
 * recorded when made: immediate ones go to pending_, background ones to background_, and
 * processLoads() later hands both to perform(), which makes the Scene and runs its registered
 * builder. Unloading also takes two steps: beginUnload() clears the loaded flag and marks the root
 * objects for destruction, and dropUnloadedScenes() frees the Scene once its object list is empty.
 * Lookups therefore have to skip scenes that are still in scenes_ but no longer loaded.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/engine_state.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The scene builders registered with the running engine.
struct SceneBuilders {
    std::map<std::string, SceneManager::Builder> byName;
};

std::map<std::string, SceneManager::Builder>& builders() { return engineState<SceneBuilders>().byName; }

}  // namespace

// The persistent scene is held apart from scenes_, so a single load never unloads it and
// dropUnloadedScenes() never frees it.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

// Registering a name again replaces its builder; scenes already built are not affected.
void SceneManager::registerScene(const std::string& name, Builder builder) { builders()[name] = std::move(builder); }

bool SceneManager::isRegistered(const std::string& name) { return builders().find(name) != builders().end(); }

void SceneManager::loadScene(const std::string& name, LoadSceneMode mode) {
    if (!isRegistered(name)) {
        Log::error("scene \"" + name + "\" cannot be loaded: no such scene");
        return;
    }
    // Name and mode must both match for a request to be folded into an earlier one, so a single
    // and an additive load of one scene can both be queued. Background loads are not compared.
    for (const Request& r : pending_) {
        if (r.name == name && r.mode == mode) return;
    }
    pending_.push_back({name, mode, nullptr, LoadTiming::AtOnce, ++requestCount_});
}

std::string SceneManager::sceneNameAt(int buildPosition) const {
    if (buildPosition < 0 || static_cast<std::size_t>(buildPosition) >= buildOrder_.size()) return {};
    return buildOrder_[static_cast<std::size_t>(buildPosition)];
}

void SceneManager::loadScene(int buildPosition, LoadSceneMode mode) {
    const std::string name = sceneNameAt(buildPosition);
    if (name.empty()) {
        Log::error("scene at build position " + std::to_string(buildPosition) + " cannot be loaded: the build has " +
                   std::to_string(buildOrder_.size()) + " positions");
        return;
    }
    loadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::load(const std::string& name, LoadSceneMode mode, LoadTiming timing) {
    if (timing == LoadTiming::AtOnce) {
        loadScene(name, mode);
        return nullptr;
    }
    auto operation = loadSceneAsync(name, mode);
    // An unknown name comes back already done and was never queued, so background_.back() would be
    // some other request or none at all. Only an operation that is not done is sure to be the last
    // entry.
    if (timing == LoadTiming::BackgroundHeld && !operation->isDone()) {
        operation->setAllowSceneActivation(false);
        background_.back().timing = LoadTiming::BackgroundHeld;
    }
    return operation;
}

std::vector<SceneLoadRequest> SceneManager::requestedLoads() const {
    // Pointers are enough here, since neither queue changes before the copies are made. The shared
    // request counter restores the order across both queues: background loads numbered 1 and 3 and
    // a queued load numbered 2 come out as 1, 2, 3.
    std::vector<const Request*> all;
    for (const Request& r : background_) {
        if (!r.operation->done_) all.push_back(&r);
    }
    for (const Request& r : pending_) all.push_back(&r);
    std::sort(all.begin(), all.end(), [](const Request* a, const Request* b) { return a->order < b->order; });
    std::vector<SceneLoadRequest> result;
    result.reserve(all.size());
    for (const Request* r : all) result.push_back({r->name, r->mode, r->timing});
    return result;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = name;
    operation->mode_ = mode;
    if (!isRegistered(name)) {
        Log::error("scene \"" + name + "\" cannot be loaded: no such scene");
        // A failed request is returned as finished, so a caller waiting on isDone() does not wait
        // forever.
        operation->done_ = true;
        operation->progress_ = 1.0f;
        return operation;
    }
    background_.push_back({name, mode, operation, LoadTiming::BackgroundNotHeld, ++requestCount_});
    return operation;
}

// Applies to every unfinished background load, including one that has not reached 0.9 yet; that
// one then activates without holding.
void SceneManager::allowPendingActivation() {
    bool any = false;
    for (Request& r : background_) {
        if (!r.operation->done_) {
            r.operation->allowActivation_ = true;
            any = true;
        }
    }
    if (!any) Log::warning("scene activation requested with no background load in flight; ignored");
}

bool SceneManager::hasLoadInFlight() const {
    return std::any_of(background_.begin(), background_.end(), [](const Request& r) { return !r.operation->done_; });
}

void SceneManager::unloadScene(const std::string& name) {
    for (auto& scene : scenes_) {
        if (scene->loaded_ && scene->name_ == name) {
            beginUnload(*scene);
            // If the active scene goes, the last loaded scene in load order takes over. The loop
            // runs to the end on purpose, each hit replacing the one before; with none left
            // active_ stays null and sceneForNewObjects() makes an untitled scene when needed.
            if (active_ == scene.get()) {
                active_ = nullptr;
                for (auto& other : scenes_) {
                    if (other->loaded_) active_ = other.get();
                }
            }
            return;
        }
    }
    Log::warning("scene \"" + name + "\" cannot be unloaded: it is not loaded");
}

// The loaded check matters when a scene is reloaded under its own name: the outgoing copy may
// still be in scenes_ ahead of the new one.
Scene* SceneManager::sceneByName(const std::string& name) const {
    for (const auto& scene : scenes_) {
        if (scene->loaded_ && scene->name_ == name) return scene.get();
    }
    return persistent_->name_ == name ? persistent_.get() : nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> result;
    loadedScenes(result);
    return result;
}

void SceneManager::loadedScenes(std::vector<Scene*>& out) const {
    out.clear();
    out.push_back(persistent_.get());
    for (const auto& scene : scenes_) {
        if (scene->loaded_) out.push_back(scene.get());
    }
}

Scene& SceneManager::sceneForNewObjects() {
    // The scene under construction comes before the active one, so objects made by an additive
    // scene's builder land in that scene.
    if (building_ != nullptr) return *building_;
    if (active_ != nullptr && active_->loaded_) return *active_;
    // Nothing loaded yet (tests, start-up): an untitled scene takes the objects.
    auto scene = std::make_unique<Scene>("Untitled");
    active_ = scene.get();
    scenes_.push_back(std::move(scene));
    return *active_;
}

void SceneManager::beginUnload(Scene& scene) {
    // The flag is cleared even with no engine running; in that case no objects are marked.
    scene.loaded_ = false;
    Engine* engine = Engine::instance();
    if (engine == nullptr) return;
    for (GameObject* root : scene.rootObjects()) engine->markForDestroy(*root);
}

void SceneManager::perform(const Request& request) {
    auto found = builders().find(request.name);
    if (found == builders().end()) return;
    // Outgoing scenes are marked before the new one is added, so the new scene is not caught by
    // this loop. Their objects still exist while the builder runs.
    if (request.mode == LoadSceneMode::Single) {
        for (auto& scene : scenes_) {
            if (scene->loaded_) beginUnload(*scene);
        }
    }
    auto scene = std::make_unique<Scene>(request.name);
    Scene* target = scene.get();
    scenes_.push_back(std::move(scene));
    // An additive load leaves the active scene alone unless there is none or it is on its way out.
    if (request.mode == LoadSceneMode::Single || active_ == nullptr || !active_->loaded_) active_ = target;

    Engine* engine = Engine::instance();
    Scene* previous = building_;
    building_ = target;
    if (engine != nullptr) engine->beginWakeBatch();
    const Builder builder = found->second;  // a builder may register scenes itself
    // A standard exception is logged and the scene stays loaded with whatever was built so far.
    // Catching it here also lets building_ be restored and the wake batch be closed below.
    try {
        builder(*target);
    } catch (const std::exception& ex) {
        Log::error("exception while building scene \"" + request.name + "\": " + ex.what());
    }
    building_ = previous;
    if (engine != nullptr) engine->endWakeBatch();
}

void SceneManager::processLoads() {
    // Background loads: loading takes a frame, then they hold at 0.9 until allowed.
    for (std::size_t i = 0; i < background_.size(); ++i) {
        AsyncOperation& op = *background_[i].operation;
        if (op.done_) continue;
        // The first pass only raises progress to 0.9 and a later one activates, so even an allowed
        // load needs two calls: 0 to 0.9, then the builder runs and it ends at 1.0.
        if (op.progress_ < 0.9f) {
            op.progress_ = 0.9f;
            continue;
        }
        if (op.allowActivation_) {
            // A copy, because the builder may append to background_ and move its entries. The
            // operation itself lives on the heap, so op stays valid.
            const Request request = background_[i];
            perform(request);
            op.progress_ = 1.0f;
            op.done_ = true;
        }
    }
    background_.erase(std::remove_if(background_.begin(), background_.end(),
                                     [](const Request& r) { return r.operation->done_; }),
                      background_.end());
    // The queue is taken out first, so loads requested by a builder wait for the next call instead
    // of extending the list being walked.
    auto requests = std::move(pending_);
    pending_.clear();
    for (const Request& request : requests) perform(request);
}

void SceneManager::dropUnloadedScenes() {
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [this](const std::unique_ptr<Scene>& s) {
                                     // The active scene is kept even when unloaded and empty,
                                     // since active_ would otherwise point at freed memory.
                                     return !s->loaded_ && s->objects_.empty() && s.get() != active_;
                                 }),
                  scenes_.end());
}

}  // namespace engine

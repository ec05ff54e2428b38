#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// When a requested scene comes in: on the next frame, or after a background load that
// either holds at 90 % until its owner lets it in or activates once it is loaded.
enum class LoadTiming { AtOnce, BackgroundHeld, BackgroundNotHeld };

// A load asked for and not yet performed, as the scene manager took it.
struct SceneLoadRequest {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    LoadTiming timing = LoadTiming::AtOnce;
};

// A background load. Progress rises to 0.9 and holds there until activation is allowed.
class AsyncOperation final {
public:
    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
};

// Scenes are built in code: each name registers a builder that creates its objects.
class SceneManager final {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    static void registerScene(const std::string& name, Builder builder);
    static bool isRegistered(const std::string& name);

    // Queued to the start of the next frame; asking again for the same pending single
    // load changes nothing (callers may ask every frame). Unknown names are logged.
    void loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Build positions: the scenes of a build in order, set once at start. A load by
    // position loads the scene there; an unknown position is logged and loads nothing.
    void setBuildOrder(std::vector<std::string> names) { buildOrder_ = std::move(names); }
    const std::vector<std::string>& buildOrder() const { return buildOrder_; }
    // The name at that position; empty when there is none.
    std::string sceneNameAt(int buildPosition) const;
    void loadScene(int buildPosition, LoadSceneMode mode = LoadSceneMode::Single);
    // One entry for the three timings: at once returns no operation; a background load
    // returns its operation, held or not.
    std::shared_ptr<AsyncOperation> load(const std::string& name, LoadSceneMode mode, LoadTiming timing);
    // Loads asked for and not yet performed (queued or in flight), in the order asked.
    std::vector<SceneLoadRequest> requestedLoads() const;
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Lets the background load in flight activate; with none in flight it logs and does nothing.
    void allowPendingActivation();
    bool hasLoadInFlight() const;
    void unloadScene(const std::string& name);

    Scene& persistentScene() { return *persistent_; }
    Scene* activeScene() const { return active_; }
    Scene* sceneByName(const std::string& name) const;
    // Loaded scenes in load order, the persistent scene first.
    std::vector<Scene*> loadedScenes() const;
    void loadedScenes(std::vector<Scene*>& out) const;
    // The scene whose builder runs now; new objects go there.
    // Every scene object, loaded or on its way out (engine side).
    const std::vector<std::unique_ptr<Scene>>& allScenes() const { return scenes_; }
    Scene* sceneBeingBuilt() const { return building_; }
    Scene& sceneForNewObjects();

    // Engine side: runs queued loads (frame start) and drops emptied scenes (frame end).
    void processLoads();
    void dropUnloadedScenes();

private:
    struct Request {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;  // empty for a synchronous load
        LoadTiming timing = LoadTiming::AtOnce;
        std::uint64_t order = 0;
    };

    void perform(const Request& request);
    void beginUnload(Scene& scene);

    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Request> pending_;
    std::vector<Request> background_;
    std::vector<std::string> buildOrder_;
    std::uint64_t requestCount_ = 0;
};

}  // namespace engine

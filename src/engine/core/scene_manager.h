#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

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
    };

    void perform(const Request& request);
    void beginUnload(Scene& scene);

    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Request> pending_;
    std::vector<Request> background_;
};

}  // namespace engine

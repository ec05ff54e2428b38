#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// A loaded scene: owns its objects, in creation order.
class Scene final {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // False from the moment a single load replaces this scene: its objects can no
    // longer be found, updated or routed, though they are destroyed at the frame's end.
    bool isLoaded() const { return loaded_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    std::vector<GameObject*> rootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::size_t objectCount() const { return objects_.size(); }
    // The objects with at least one component that takes frame steps, in the order of
    // objects(): the frame loop walks these, not the whole scene.
    const std::vector<GameObject*>& updatingObjects() const { return updating_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Lifecycle;
    friend class Engine;

    // Joins the object to updating_, kept in serial order (which is the order of objects_).
    void addUpdating(GameObject& object);
    void removeUpdating(GameObject& object);

    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> updating_;
};

}  // namespace engine

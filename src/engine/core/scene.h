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

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Lifecycle;
    friend class Engine;

    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine

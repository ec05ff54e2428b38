#pragma once

#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/step_list.h"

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
    // The first active object of this scene with exactly this name, not on its way out
    // (in creation order, as objects()), or nullptr: a lookup in the scene's name index.
    GameObject* findNamed(std::string_view name) const;
    // How many distinct names the scene's objects bear.
    std::size_t namedCount() const { return names_.size() - emptyNames_; }
    // How many components take updates in this scene (on or off just now).
    std::size_t updatingCount() const { return updates_.count(); }

    ~Scene();

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Component;
    friend class Lifecycle;
    friend class Engine;

    // At attach (components that take frame steps, into the list of each hook their class
    // overrides) and on a move between scenes.
    void addStepping(Component& component, bool update, bool lateUpdate);
    void dropStepping(Component& component);
    void syncStepping(Component& component);
    // The name index: for each name, the scene's objects of that name in serial order,
    // linked through the objects. Kept on creation, rename, move between scenes and
    // destruction.
    void indexName(GameObject& object);
    void unindexName(GameObject& object);

    struct NameChain {
        GameObject* first = nullptr;
        GameObject* last = nullptr;
    };
    // Not noexcept on purpose: libstdc++ then keeps each entry's hash beside it,
    // so a lookup compares stored hashes instead of hashing every name in the bucket again.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::string name_;
    bool loaded_ = true;
    std::unordered_map<std::string, NameChain, NameHash, std::equal_to<>,
                       PoolAllocator<std::pair<const std::string, NameChain>>>
        names_;
    // Names no object bears any more stay in the index for a while: a template's part names
    // come back with its next copy (a refill makes hundreds). Once they outnumber the borne
    // ones (and a floor), they are all dropped, so the index stays within twice its use.
    std::size_t emptyNames_ = 0;
    void dropEmptyNames();
    StepList updates_{&Component::updateSlot_};
    StepList lateUpdates_{&Component::lateSlot_};
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine

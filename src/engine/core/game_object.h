#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_pool.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A named node of a scene: a transform, a tag, an active flag and its components.
// Scenes own their objects; everything else refers to them through handles.
class GameObject final : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
            if (!t->gameObject().activeSelf_) return false;
        }
        return true;
    }
    void setActive(bool active);
    // An object whose place a layout decides (the UI's rectangles mark theirs). Rises
    // whenever such an object is shown or hidden, changes parent, gains a component or
    // has one switched on or off: the layout may have changed. Other objects (the pillows
    // coming and going) leave it alone.
    bool laidOut() const { return laidOut_; }
    void markLaidOut() { laidOut_ = true; }
    static std::uint64_t structureChanges() { return structureChanges_; }
    void noteStructureChange() const {
        if (laidOut_) ++structureChanges_;
    }
    bool isDestroying() const { return destroying_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component), Component::frameHooksOf<T>());
        return ref;
    }

    // Components on their way out (or on an object on its way out) are not found.
    template <class T>
    T* getComponent() const {
        if (destroying_) return nullptr;
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (T* typed = as<T>(c.get())) return typed;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        appendComponents(found);
        return found;
    }
    // The same, added to the end of `r_found`, for walks that gather over many objects.
    template <class T>
    void appendComponents(std::vector<T*>& r_found) const {
        if (destroying_) return;
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (T* typed = as<T>(c.get())) r_found.push_back(typed);
        }
    }

    // This object first, then each parent up to the root.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().template getComponent<T>()) return found;
        }
        return nullptr;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* found = getComponent<T>()) return found;
        for (const Transform* child : transform_.children()) {
            if (T* found = child->gameObject().template getComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren<T>(found, includeInactive);
        return found;
    }

    using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
    const ComponentList& components() const { return components_; }

    // --- Scene-wide services --------------------------------------------------------
    // Creates an empty object in the scene being built, else in the active scene.
    static GameObject& create(std::string name, GameObject* parent = nullptr);
    // First active object with exactly this name across the loaded scenes.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    // Marks for destruction at the end of this frame (or after `delaySeconds` of game time).
    static void destroy(GameObject* object, float delaySeconds = 0.0f);
    static void destroy(Component* component);
    // Moves a root object (with its children) to the scene that outlives scene loads.
    static void dontDestroyOnLoad(GameObject& object);

private:
    // The component as a T, else nullptr. A final class has no subclasses, so its exact
    // type decides, which is much cheaper than a cast through the class tree.
    template <class T>
    static T* as(Component* c) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }

    friend class Transform;
    friend class Component;
    friend class Scene;
    friend class Lifecycle;
    friend class Engine;

    void attach(std::unique_ptr<Component> component, Component::FrameHooks hooks);
    void onParentChanged(bool wasActiveInHierarchy);
    static void moveSubtree(GameObject& root, Scene& from, Scene& to);
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        appendComponents(found);
        for (const Transform* child : transform_.children()) {
            child->gameObject().template collectInChildren<T>(found, includeInactive);
        }
    }

    static constexpr std::size_t SmallCount = 4;  // first room for components and children

    // What the frame loop's activity checks read comes first, to share a cache line.
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool finalized_ = false;  // last hooks ran; freed at this flush
    int layer_ = 0;
    bool laidOut_ = false;
    // Rises with each object made and each move to another scene, so a scene's objects
    // are always in serial order.
    std::uint64_t serial_ = 0;
    inline static std::uint64_t nextSerial_ = 0;
    inline static std::uint64_t structureChanges_ = 0;
    Scene* scene_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    ComponentList components_;
    // Neighbours of the same name in its scene's name index, in serial order.
    GameObject* prevNamed_ = nullptr;
    GameObject* nextNamed_ = nullptr;
};

}  // namespace engine

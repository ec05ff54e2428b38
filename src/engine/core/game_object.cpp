#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

Engine& requireEngine() {
    Engine* e = Engine::instance();
    if (e == nullptr) throw std::logic_error("no engine is running");
    return *e;
}

void collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectSubtree(child->gameObject(), out);
}

}  // namespace

// Moves the object and its children to another scene's ownership.
void GameObject::moveSubtree(GameObject& root, Scene& from, Scene& to) {
    if (&from == &to) return;
    auto& fromList = from.objects_;
    auto& toList = to.objects_;
    std::vector<GameObject*> subtree;
    collectSubtree(root, subtree);
    for (GameObject* object : subtree) {
        auto it = std::find_if(fromList.begin(), fromList.end(), [object](const auto& p) { return p.get() == object; });
        if (it == fromList.end()) continue;
        struct Stepping {
            Component* component;
            bool update;
            bool lateUpdate;
        };
        std::vector<Stepping> stepping;
        for (const auto& c : object->components_) {
            const bool update = c->updateSlot_ != Component::NotListed;
            const bool lateUpdate = c->lateSlot_ != Component::NotListed;
            if (!update && !lateUpdate) continue;
            from.dropStepping(*c);
            stepping.push_back({c.get(), update, lateUpdate});
        }
        from.unindexName(*object);
        object->serial_ = ++GameObject::nextSerial_;  // it now comes last in `to`
        object->scene_ = &to;
        to.indexName(*object);
        toList.push_back(std::move(*it));
        fromList.erase(it);
        for (const Stepping& c : stepping) to.addStepping(*c.component, c.update, c.lateUpdate);
    }
}

GameObject::GameObject(std::string name, Scene& scene)
    : serial_(++nextSerial_), scene_(&scene), transform_(*this), name_(std::move(name)) {
    scene_->indexName(*this);
}

GameObject::~GameObject() {
    // Components go first, newest first, while the object is still whole.
    while (!components_.empty()) components_.pop_back();
    scene_->unindexName(*this);
}

void GameObject::setName(std::string name) {
    if (name == name_) return;
    scene_->unindexName(*this);
    name_ = std::move(name);
    scene_->indexName(*this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    noteStructureChange();
    Lifecycle::refreshTree(*this, !active);
}

void GameObject::attach(std::unique_ptr<Component> component, Component::FrameHooks hooks) {
    Component& ref = *component;
    ref.gameObject_ = this;
    // Room for a few at once: most objects of a template carry one to three.
    if (components_.empty()) components_.reserve(SmallCount);
    components_.push_back(std::move(component));
    noteStructureChange();
    if ((hooks.update || hooks.lateUpdate) && ref.wantsUpdate()) scene_->addStepping(ref, hooks.update, hooks.lateUpdate);
    Engine* engine = Engine::instance();
    if (engine == nullptr) return;
    if (engine->inWakeBatch()) {
        engine->queueWake(ref);
    } else {
        Lifecycle::refresh(ref);
    }
}

void GameObject::onParentChanged(bool wasActiveInHierarchy) {
    Transform* parent = transform_.parent();
    const bool otherScene = parent != nullptr && &parent->gameObject().scene() != scene_;
    if (otherScene) {
        Scene& target = parent->gameObject().scene();
        moveSubtree(*this, *scene_, target);
        std::vector<GameObject*> subtree;
        collectSubtree(*this, subtree);
        for (GameObject* object : subtree) object->scene_ = &target;
    }
    Engine* engine = Engine::instance();
    if (destroying_ || engine == nullptr) return;
    // A new parent may change whether we are active in the hierarchy.
    const bool active = activeInHierarchy();
    // Active before and after, in the same loaded scene, with no wake waiting and no hook
    // half way: every component below is already in step, and the walk would change nothing.
    // (The placement of an obstacle on its pillow moves a dozen objects this way.)
    if (active && wasActiveInHierarchy && !otherScene && scene_->isLoaded() && !engine->inWakeBatch() &&
        !Lifecycle::inHook()) {
        return;
    }
    Lifecycle::refreshTree(*this, !active);
}

GameObject& GameObject::create(std::string name, GameObject* parent) {
    Engine& engine = requireEngine();
    Scene& scene = parent != nullptr ? parent->scene() : engine.scenes().sceneForNewObjects();
    return scene.createObject(std::move(name), parent);
}

namespace {

// Visits the objects a search may return: active, not on their way out, in a loaded
// scene; stops when `visit` returns true.
template <class Visit>
void forEachFindable(Visit&& visit) {
    Engine* engine = Engine::instance();
    if (engine == nullptr) return;
    for (Scene* scene : engine->scenes().loadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->isDestroying() || !object->activeInHierarchy()) continue;
            if (visit(*object)) return;
        }
    }
}

}  // namespace

GameObject* GameObject::find(std::string_view name) {
    Engine* engine = Engine::instance();
    if (engine == nullptr) return nullptr;
    // The loaded scenes in the order loadedScenes() gives, without building that list.
    SceneManager& scenes = engine->scenes();
    if (GameObject* found = scenes.persistentScene().findNamed(name)) return found;
    for (const auto& scene : scenes.allScenes()) {
        if (!scene->isLoaded()) continue;
        if (GameObject* found = scene->findNamed(name)) return found;
    }
    return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    forEachFindable([&](GameObject& o) { return o.tag_ == tag ? (found = &o, true) : false; });
    return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    forEachFindable([&](GameObject& o) {
        if (o.tag_ == tag) found.push_back(&o);
        return false;
    });
    return found;
}

void GameObject::destroy(GameObject* object, float delaySeconds) {
    Engine* engine = Engine::instance();
    if (object == nullptr || engine == nullptr) return;
    if (delaySeconds > 0.0f && std::isfinite(delaySeconds)) {
        engine->scheduleDestroy(*object, Time::time() + delaySeconds);
        return;
    }
    engine->markForDestroy(*object);
}

void GameObject::destroy(Component* component) {
    Engine* engine = Engine::instance();
    if (component == nullptr || engine == nullptr) return;
    engine->markForDestroy(*component);
}

void GameObject::dontDestroyOnLoad(GameObject& object) {
    Engine& engine = requireEngine();
    GameObject& root = object.transform_.root().gameObject();
    if (&root != &object) {
        Log::warning("dontDestroyOnLoad works on root objects; keeping \"" + root.name() + "\" with its children");
    }
    Scene& target = engine.scenes().persistentScene();
    if (root.scene_ == &target) return;
    Scene& from = *root.scene_;
    moveSubtree(root, from, target);
    std::vector<GameObject*> subtree;
    collectSubtree(root, subtree);
    for (GameObject* o : subtree) o->scene_ = &target;
}

}  // namespace engine

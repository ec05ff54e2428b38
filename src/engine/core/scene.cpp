/*
 * Owns a scene's objects and keeps two indexes beside them: the step lists for update and late
 * update, and for each name a linked chain of its bearers. The chain links live in the objects
 * themselves, so joining or leaving a chain needs no walk. Both steps find the chain by the
 * current name_, so a rename has to call unindexName() before changing it and indexName() after.
 */
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    // An object lives in its parent's scene; that scene is the parent's own, so this forwards once
    // at most.
    if (parent != nullptr && &parent->scene() != this) return parent->scene().createObject(std::move(name), parent);
    objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    GameObject& object = *objects_.back();
    if (parent != nullptr) object.transform().attachNew(parent->transform());
    return object;
}

// Built anew on each call by walking the objects, in the order they are stored.
std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->transform().parent() == nullptr) roots.push_back(object.get());
    }
    return roots;
}

Scene::~Scene() {
    // The objects go first, while the lists their components leave are whole.
    while (!objects_.empty()) objects_.pop_back();
}

void Scene::addStepping(Component& component, bool update, bool lateUpdate) {
    const std::uint64_t serial = component.gameObject_->serial_;
    const bool live = component.stepsNow();
    if (update) updates_.add(component, serial, live);
    if (lateUpdate) lateUpdates_.add(component, serial, live);
}

void Scene::dropStepping(Component& component) {
    // A component may be in either list, both or neither; its slot tells which.
    if (component.updateSlot_ != StepList::NotListed) updates_.drop(component);
    if (component.lateSlot_ != StepList::NotListed) lateUpdates_.drop(component);
}

void Scene::syncStepping(Component& component) {
    const bool live = component.stepsNow();
    updates_.setLive(component, live);
    lateUpdates_.setLive(component, live);
}

void Scene::indexName(GameObject& object) {
    // Appended: renames of old objects into a crowded name (a pillow back "onPool") must not
    // walk the chain; findNamed() picks the oldest instead.
    auto [it, added] = names_.try_emplace(object.name_);
    NameChain& chain = it->second;
    // An existing entry with no first object was counted as empty when its last bearer left.
    if (!added && chain.first == nullptr) --emptyNames_;  // a kept name borne again
    object.prevNamed_ = chain.last;
    object.nextNamed_ = nullptr;
    (chain.last != nullptr ? chain.last->nextNamed_ : chain.first) = &object;
    chain.last = &object;
}

void Scene::unindexName(GameObject& object) {
    auto it = names_.find(object.name_);
    if (it == names_.end()) return;
    NameChain& chain = it->second;
    // A null prevNamed_ means either head of the chain or not listed, and only chain.first tells
    // them apart. A second call for the same object therefore changes nothing.
    if (object.prevNamed_ == nullptr && chain.first != &object) return;  // not in this chain
    (object.prevNamed_ != nullptr ? object.prevNamed_->nextNamed_ : chain.first) = object.nextNamed_;
    (object.nextNamed_ != nullptr ? object.nextNamed_->prevNamed_ : chain.last) = object.prevNamed_;
    object.prevNamed_ = nullptr;
    object.nextNamed_ = nullptr;
    if (chain.first != nullptr) return;
    // The emptied entry stays in the map, so a name that comes and goes does not allocate each
    // time.
    ++emptyNames_;
    constexpr std::size_t kKeptEmptyFloor = 256;
    // Sweeps only when empty names pass 256 and outnumber those in use: 300 of 500 triggers it,
    // 300 of 700 does not. The full walk is thus paid for by many emptied names.
    if (emptyNames_ > kKeptEmptyFloor && emptyNames_ > names_.size() - emptyNames_) dropEmptyNames();
}

void Scene::dropEmptyNames() {
    for (auto it = names_.begin(); it != names_.end();) {
        // erase() returns the next entry, as the erased iterator cannot be advanced.
        it = it->second.first == nullptr ? names_.erase(it) : std::next(it);
    }
    emptyNames_ = 0;
}

GameObject* Scene::findNamed(std::string_view name) const {
    auto it = names_.find(name);
    if (it == names_.end()) return nullptr;
    // The oldest findable one, as a walk of objects() in serial order would meet first.
    GameObject* oldest = nullptr;
    for (GameObject* o = it->second.first; o != nullptr; o = o->nextNamed_) {
        // Chain order is indexing order, not age. With serials 7, 3, 9, all findable, 7 is taken,
        // 3 replaces it and 9 is skipped before its state is tested.
        if (oldest != nullptr && o->serial_ > oldest->serial_) continue;
        if (!o->isDestroying() && o->activeInHierarchy()) oldest = o;
    }
    return oldest;
}

}  // namespace engine

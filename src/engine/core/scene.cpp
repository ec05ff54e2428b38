#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    if (parent != nullptr && &parent->scene() != this) return parent->scene().createObject(std::move(name), parent);
    objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    GameObject& object = *objects_.back();
    if (parent != nullptr) object.transform().setParent(&parent->transform(), false);
    return object;
}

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

void Scene::addUpdating(Component& component) {
    const std::uint64_t serial = component.gameObject_->serial_;
    // New objects come last, so this is almost always an append.
    if (updating_.empty() || updating_.back().serial <= serial) {
        component.updateSlot_ = static_cast<std::uint32_t>(updating_.size());
        updating_.push_back({&component, serial, component.stepsNow()});
        return;
    }
    if (updatePasses_ > 0) {
        component.updateSlot_ = Component::UpdateHeldBack;
        heldBack_.push_back(&component);
        return;
    }
    insertUpdating(component);
}

void Scene::insertUpdating(Component& component) {
    const std::uint64_t serial = component.gameObject_->serial_;
    auto at = std::upper_bound(updating_.begin(), updating_.end(), serial,
                               [](std::uint64_t s, const UpdateEntry& e) { return s < e.serial; });
    const auto index = static_cast<std::size_t>(at - updating_.begin());
    updating_.insert(at, {&component, serial, component.stepsNow()});
    for (std::size_t i = index; i < updating_.size(); ++i) {
        if (Component* c = updating_[i].component) c->updateSlot_ = static_cast<std::uint32_t>(i);
    }
}

void Scene::dropUpdating(Component& component) {
    if (component.updateSlot_ == Component::UpdateHeldBack) {
        heldBack_.erase(std::remove(heldBack_.begin(), heldBack_.end(), &component), heldBack_.end());
    } else if (component.updateSlot_ < updating_.size()) {
        UpdateEntry& entry = updating_[component.updateSlot_];
        entry.component = nullptr;
        entry.live = false;
        ++updateHoles_;
    }
    component.updateSlot_ = Component::NotUpdating;
    if (updatePasses_ == 0 && updateHoles_ > 32 && updateHoles_ * 2 > updating_.size()) compactUpdating();
}

void Scene::endUpdatePass() {
    if (--updatePasses_ > 0) return;
    auto held = std::move(heldBack_);
    heldBack_.clear();
    for (Component* c : held) insertUpdating(*c);
    if (updateHoles_ > 32 && updateHoles_ * 2 > updating_.size()) compactUpdating();
}

void Scene::compactUpdating() {
    std::size_t kept = 0;
    for (const UpdateEntry& entry : updating_) {
        if (entry.component == nullptr) continue;
        entry.component->updateSlot_ = static_cast<std::uint32_t>(kept);
        updating_[kept++] = entry;
    }
    updating_.resize(kept);
    updateHoles_ = 0;
}

void Scene::indexName(GameObject& object) {
    // Appended: renames of old objects into a crowded name (a pillow back "onPool") must not
    // walk the chain; findNamed() picks the oldest instead.
    NameChain& chain = names_[object.name_];
    object.prevNamed_ = chain.last;
    object.nextNamed_ = nullptr;
    (chain.last != nullptr ? chain.last->nextNamed_ : chain.first) = &object;
    chain.last = &object;
}

void Scene::unindexName(GameObject& object) {
    auto it = names_.find(object.name_);
    if (it == names_.end()) return;
    NameChain& chain = it->second;
    (object.prevNamed_ != nullptr ? object.prevNamed_->nextNamed_ : chain.first) = object.nextNamed_;
    (object.nextNamed_ != nullptr ? object.nextNamed_->prevNamed_ : chain.last) = object.prevNamed_;
    object.prevNamed_ = nullptr;
    object.nextNamed_ = nullptr;
    if (chain.first == nullptr) names_.erase(it);
}

GameObject* Scene::findNamed(std::string_view name) const {
    auto it = names_.find(name);
    if (it == names_.end()) return nullptr;
    // The oldest findable one, as a walk of objects() in serial order would meet first.
    GameObject* oldest = nullptr;
    for (GameObject* o = it->second.first; o != nullptr; o = o->nextNamed_) {
        if (oldest != nullptr && o->serial_ > oldest->serial_) continue;
        if (!o->isDestroying() && o->activeInHierarchy()) oldest = o;
    }
    return oldest;
}

}  // namespace engine

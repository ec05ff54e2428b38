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

void Scene::addUpdating(GameObject& object) {
    if (object.updating_) return;
    object.updating_ = true;
    // New objects come last, so this is almost always an append.
    auto bySerial = [](const GameObject* a, const GameObject* b) { return a->serial_ < b->serial_; };
    if (updating_.empty() || bySerial(updating_.back(), &object)) {
        updating_.push_back(&object);
        return;
    }
    updating_.insert(std::upper_bound(updating_.begin(), updating_.end(), &object, bySerial), &object);
}

void Scene::removeUpdating(GameObject& object) {
    if (!object.updating_) return;
    object.updating_ = false;
    updating_.erase(std::remove(updating_.begin(), updating_.end(), &object), updating_.end());
}

}  // namespace engine

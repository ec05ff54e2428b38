#include "engine/core/scene.h"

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

}  // namespace engine

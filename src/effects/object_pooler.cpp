/*
 * Makes a fixed set of inactive copies under its own object and lends out the first one that is
 * not active. A borrower gives a copy back by deactivating it; the pool does not grow when it runs
 * out.
 */
#include "effects/object_pooler.h"

#include "engine/core/prefabs.h"

namespace effects {

void ObjectPooler::start() { fill(); }

void ObjectPooler::fill() {
    if (filled_) return;
    // Set before the loop, so a fill cut short by an unknown template is not tried again.
    filled_ = true;
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* copy = engine::Prefabs::instantiate(objectTemplate, &transform());
        if (copy == nullptr) break;  // unknown template: already logged
        copy->transform().setLocalPosition({0, 0, 0});
        copy->transform().setLocalRotation(engine::Quat(1, 0, 0, 0));
        copy->transform().setLocalScale({1, 1, 1});
        copy->setActive(false);
        prefabPool.emplace_back(copy);
    }
}

engine::GameObject* ObjectPooler::GetObject(bool returnActive) {
    // Covers a request that comes before start has run; after that it does nothing.
    fill();
    for (const auto& handle : prefabPool) {
        engine::GameObject* copy = handle.get();
        if (copy != nullptr && !copy->activeInHierarchy()) {
            // With false the copy stays inactive and still counts as free, so the next call can
            // return the same one until the caller activates it.
            copy->setActive(returnActive);
            return copy;
        }
    }
    engine::Log::warning("Not enough objects in pool");
    return nullptr;
}

}  // namespace effects

/*
 * Drops the cached graphic lists of all canvases together as soon as one of three change counters
 * differs from the stored key.
 */
#include "engine/ui/ray_order.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

RayOrder::Key RayOrder::currentKey() {
    return {Transform::changeCount(), GameObject::structureChanges(), changes_};
}

void RayOrder::dropWhenStale() {
    const Key now = currentKey();
    if (valid_ && now == key_) return;
    canvases_.clear();
    key_ = now;
    valid_ = true;
}

}  // namespace engine

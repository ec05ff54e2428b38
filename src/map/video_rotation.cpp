#include "map/video_rotation.h"

#include "engine/core/time.h"

namespace map {

void nVideoRotatio::update() {
    if (!rotationWorld) return;
    engine::GameObject* object = world.get();
    if (object == nullptr) return;
    const engine::Quat step = engine::quatFromEuler({kDegreesPerSecond * engine::Time::deltaTime(), 0.0f, 0.0f});
    engine::Transform& turned = object->transform();
    turned.setRotation(step * turned.rotation());  // about the world's axis, not its own
}

}  // namespace map

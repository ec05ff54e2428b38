#include "effects/vfx_controll.h"

#include "engine/core/prefabs.h"

namespace effects {

engine::GameObject* VFXControll::spawn(const std::string& effect, const engine::Vec3& position,
                                       const engine::Quat& rotation, engine::Transform* parent) {
    spawnedEffects.push_back(effect);
    if (!engine::Prefabs::isRegistered(effect)) return nullptr;
    return engine::Prefabs::instantiate(effect, position, rotation, parent);
}

}  // namespace effects

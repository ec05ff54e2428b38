#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace effects {

// The level's effects registry (object "VFXControll").
class VFXControll final : public engine::Component {
public:
    // A copy of the effect template `effect` at a pose, optionally as a child; each effect
    // ends and removes itself. The request is kept (headless runs and tests read it);
    // nullptr when no such template is registered.
    engine::GameObject* spawn(const std::string& effect, const engine::Vec3& position, const engine::Quat& rotation,
                              engine::Transform* parent = nullptr);
    std::vector<std::string> spawnedEffects;
    // The win celebration's burst (drimsel_burst.h registers it).
    std::string doDrimsel = "doDrimsel";

    bool wantsUpdate() const override { return false; }
};

}  // namespace effects

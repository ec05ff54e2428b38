#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace effects {

// The level's effects registry (object "VFXControll"): its templates are registered when
// it wakes, and with the developer switch "vfx" 1 (developer builds only) the slots of
// the effect variant picker give the empty effect.
class VFXControll final : public engine::Component {
public:
    static constexpr std::size_t kKeptRequests = 1000;

    // A copy of the effect template `effect` at a pose, optionally as a child; each effect
    // ends and removes itself, and counts itself among the live effects. The last requests
    // are kept (headless runs and tests read them); nullptr when no such template exists.
    engine::GameObject* spawn(const std::string& effect, const engine::Vec3& position, const engine::Quat& rotation,
                              engine::Transform* parent = nullptr);
    std::deque<std::string> spawnedEffects;
    // The win celebration's burst (drimsel_burst.h registers it).
    std::string doDrimsel = "doDrimsel";

    // The goal particle: on the HUD's canvas at the screen point of `position`, it flies to
    // the goal panel's target in 1.2 x the HUD's update delay, easing in, and goes.
    void spawnUpdateConditionParticle(const engine::Vec3& position);

    bool emptiedSlots() const { return emptiedSlots_; }

    void awake() override;
    bool wantsUpdate() const override { return false; }

private:
    void record(const std::string& effect);
    bool emptiedSlots_ = false;
};

}  // namespace effects

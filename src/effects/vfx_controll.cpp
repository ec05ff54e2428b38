/*
 * Creates effects by template name and keeps a bounded log of what was asked for. Waking registers
 * the templates and reads the developer switch, so it has to come before the first spawn. Both
 * spawn paths log the request first and then may create nothing. The goal particle is assembled in
 * code on the HUD rather than copied from a template, and a tween ends it.
 */
#include "effects/vfx_controll.h"

#include <algorithm>
#include <cmath>

#include "effects/effect_templates.h"
#include "effects/live_effect.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/camera_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "save/developer_build.h"
#include "save/pref_keys.h"

namespace effects {
namespace {

constexpr float kGoalParticleSize = 26.0f;  // canvas pixels
const engine::Color kGoalParticleColour{1.0f, 0.88f, 0.3f, 1.0f};

}  // namespace

void VFXControll::awake() {
    registerEffectTemplates();
    emptiedSlots_ = save::developerSwitch(save::keys::vfx) == 1;
    if (emptiedSlots_) engine::Log::info("VFXControll: \"vfx\" 1, the variant slots play the empty effect");
}

void VFXControll::record(const std::string& effect) {
    spawnedEffects.push_back(effect);
    while (spawnedEffects.size() > kKeptRequests) spawnedEffects.pop_front();
}

// The log gets the requested name even when the template is unknown or the empty effect takes its
// place.
engine::GameObject* VFXControll::spawn(const std::string& effect, const engine::Vec3& position,
                                       const engine::Quat& rotation, engine::Transform* parent) {
    record(effect);
    // The choice yields a temporary string in both cases; binding it to this const reference keeps
    // it alive to the end of the function.
    const std::string& made = emptiedSlots_ && isVariantSlot(effect) ? std::string(kEmptyEffect) : effect;
    if (!engine::Prefabs::isRegistered(made)) return nullptr;
    engine::GameObject* copy = engine::Prefabs::instantiate(made, position, rotation, parent);
    // A template may already bring its own LiveEffect; a second one is not added.
    if (copy != nullptr && copy->getComponent<LiveEffect>() == nullptr) copy->addComponent<LiveEffect>();
    return copy;
}

void VFXControll::spawnUpdateConditionParticle(const engine::Vec3& position) {
    // Kept under the name the pillows ask for it by.
    record("updateConditionParticle");
    if (emptiedSlots_) {
        if (engine::GameObject* empty = engine::Prefabs::instantiate(kEmptyEffect, position, engine::Quat(1, 0, 0, 0))) {
            if (empty->getComponent<LiveEffect>() == nullptr) empty->addComponent<LiveEffect>();
        }
        return;
    }
    hud::GameHuds* huds = game::runningHuds();
    game::CameraControll* rig = game::runningCameraRig();
    const engine::Camera* camera = engine::Camera::main();
    engine::GameObject* target = rig != nullptr ? rig->getHintTarget() : nullptr;
    // Without a HUD, a camera or a target there is nowhere to fly, so the request stays logged but
    // nothing appears.
    if (huds == nullptr || camera == nullptr || target == nullptr) return;
    // The HUD's canvas works in screen pixels.
    const engine::Vec3 from = camera->worldToScreenPoint(position);
    const engine::Vec3 to = target->transform().position();
    engine::GameObject& particle = engine::GameObject::create("updateConditionPrefab", &huds->gameObject());
    particle.addComponent<LiveEffect>();
    auto& rect = particle.addComponent<engine::RectTransform>();
    rect.setSizeDelta(engine::Vec2(kGoalParticleSize));
    auto& image = particle.addComponent<engine::Image>();
    image.setColor(kGoalParticleColour);
    image.setRaycastTarget(false);
    particle.transform().setPosition(engine::Vec3(from.x, from.y, 0.0f));
    const float delay = huds->delayForUpdate();
    // A HUD delay of 0.5 s gives a flight of 0.6 s; a zero, negative or non-finite delay gives a
    // flight of zero length.
    const float flight = std::isfinite(delay) && delay > 0.0f ? 1.2f * delay : 0.0f;
    // The completion callback holds a handle, not a pointer, because the particle can be destroyed
    // with the HUD before the tween ends.
    const engine::Handle<engine::GameObject> flying(&particle);
    engine::Tween::move(particle.transform(), engine::Vec3(to.x, to.y, 0.0f), flight)
        .setEase(engine::Ease::InQuad)
        .onComplete([flying] {
            if (engine::GameObject* p = flying.get()) engine::GameObject::destroy(p);
        });
}

}  // namespace effects

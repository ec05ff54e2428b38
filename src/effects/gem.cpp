/*
 * Pays out a gem once, however it is reached: by a direct call to pickUpGem, or through a
 * climber's collider, which goes through the same call. `pickedUp` is the guard both ways share.
 * Only the collider path credits the climber and destroys the gem; a direct caller still has the
 * object afterwards.
 */
#include "effects/gem.h"

#include <algorithm>
#include <climits>

#include "characters/npc.h"
#include "effects/effect_burst.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "shell/sound_control.h"
#include "tutorial/game_tutorial.h"

namespace effects {
namespace {

// Prefers the HUD's own link and searches by name only when there is no HUD or its link is empty;
// may return null.
tutorial::GameTutorial* levelTutorial() {
    if (hud::GameHuds* huds = game::runningHuds()) {
        if (tutorial::GameTutorial* t = huds->gameTutorial.get()) return t;
    }
    engine::GameObject* object = engine::GameObject::find("GameTutorial");
    return object != nullptr ? object->getComponent<tutorial::GameTutorial>() : nullptr;
}

void showCollect(const engine::Vec3& at, int pieces) {
    // The burst is an object of its own, not a child, so it plays on after the gem is destroyed.
    engine::GameObject& burst = engine::GameObject::create("gemCollect");
    burst.transform().setPosition(at);
    BurstLook look{engine::RenderShape::Sphere, engine::Color{0.35f, 0.95f, 0.85f, 1.0f}, 0.04f, 0.6f,
                   std::clamp(pieces, 0, Gem::kMostCollectPieces), 0.25f};
    EffectBurst::build(burst, look);
}

}  // namespace

void Gem::pickUpGem() {
    if (pickedUp) return;  // the pillow and the gem itself can both reach it
    // Set before any of the effects, so a second call during them pays nothing.
    pickedUp = true;
    if (tutorial::GameTutorial* t = levelTutorial()) t->tutorialMarkCoinCounter();
    game::GameControll* gc = game::runningController();
    if (gc != nullptr) {
        if (shell::SoundControl* sound = gc->soundControll.get()) sound->playCoinSound(value);
    }
    showCollect(transform().position(), value);
    if (gc != nullptr) {
        // Worked out in 64 bits so that large values cannot overflow, then clamped to the int
        // range. With 10 coins, value 5 and multiplier 3 the result is 25.
        const long long paid = static_cast<long long>(gc->coinsCount) +
                               static_cast<long long>(value) * static_cast<long long>(gc->coinMultiplier);
        gc->coinsCount = static_cast<int>(std::clamp<long long>(paid, INT_MIN, INT_MAX));
    }
}

void Gem::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& entered = other.gameObject();
    if (pickedUp || !entered.compareTag("NPC")) return;
    // The collider sits on a child object; the climber's component is looked for on its direct
    // parent.
    engine::Transform* parent = entered.transform().parent();
    auto* npc = parent != nullptr ? parent->gameObject().getComponent<characters::NPC>() : nullptr;
    if (npc == nullptr) return;  // a stray collider tagged "NPC" is no climber
    pickUpGem();
    // The climber gets the plain value, without the coin multiplier.
    npc->tmpCollection += value;
    engine::GameObject::destroy(&gameObject());
}

}  // namespace effects

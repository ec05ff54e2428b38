/*
 * Takes lives by two routes, both behind the same developer-build check: one lowers the stored
 * number directly, the other hands the work to the lives clock found in the scene.
 */
#include "store/kill.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "save/developer_build.h"
#include "save/pref_keys.h"
#include "store/take_time.h"

namespace store {
namespace {

bool allowed() {
    if (save::kDeveloperBuild) return true;
    engine::Log::warning("Kill: the lives buttons are for developer builds; nothing taken");
    return false;
}

}  // namespace

void Kill::killLife() {
    if (!allowed()) return;
    const int lives = save::keys::Lifes.get();
    // Stopping at zero keeps the stored lives from going negative.
    if (lives <= 0) return;
    NumberLifes = lives - 1;
    save::keys::Lifes.set(NumberLifes);
    if (engine::Text* text = lifes.get()) text->setText(std::to_string(NumberLifes));
}

void Kill::startKill() {
    if (!allowed()) return;
    // The clock is looked up by object name at each press, so the button needs no wiring; a scene
    // without that object or its TakeTime component ends the call quietly.
    killer = engine::GameObject::find(TakeTime::ObjectName);
    engine::GameObject* object = killer.get();
    TakeTime* clock = object != nullptr ? object->getComponent<TakeTime>() : nullptr;
    if (clock == nullptr) return;
    clock->kill();
    clock->startTime();
}

}  // namespace store

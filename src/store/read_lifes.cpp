/*
 * Shows the stored lives, or an unlimited image in their place. At its start a display sets up
 * more than itself: it writes the full text into every countdown and turns the unlimited image off
 * on every lives display it finds by tag. Later calls act on its own parts, and absent parts are
 * skipped.
 */
#include "store/read_lifes.h"

#include <string>

#include "effects/ui_object_shaker.h"
#include "effects/ui_uv_shine_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/in_game_text.h"
#include "save/pref_keys.h"

namespace store {

// Null when the display has no child or its first child carries no text, so callers must check.
engine::Text* ReadLifes::countdownTextOf(engine::GameObject& display) {
    const auto& children = display.transform().children();
    if (children.empty()) return nullptr;
    return children.front()->gameObject().getComponent<engine::Text>();
}

std::string ReadLifes::fullText() { return game::inGameText("Full_b"); }

void ReadLifes::start() {
    NumberLifes = save::keys::Lifes.get();
    Timers.clear();
    for (engine::GameObject* o : engine::GameObject::findGameObjectsWithTag("Timer")) Timers.emplace_back(o);
    // Exactly 5 lives count as full; with any other number the countdown texts are left alone.
    if (NumberLifes == 5) {
        const std::string full = fullText();
        for (const auto& handle : Timers) {
            engine::GameObject* display = handle.get();
            engine::Text* text = display != nullptr ? countdownTextOf(*display) : nullptr;
            if (text != nullptr) text->setText(full);
        }
        engine::Text* principal = timerPrincipal.get();
        engine::Text* refill = timerRefilWindow.get();
        // These two texts are written as a pair: if one is unset, neither changes.
        if (principal != nullptr && refill != nullptr) {
            principal->setText(full);
            refill->setText(full);
        }
    }
    // During an unlimited period the start ends here, before the counter is written or any
    // unlimited image is hidden.
    if (save::keys::Unlimited.get() != 0) return;
    if (engine::Text* counter = lifes.get()) counter->setText(std::to_string(NumberLifes));
    Lifers.clear();
    for (engine::GameObject* o : engine::GameObject::findGameObjectsWithTag("Lifes")) {
        Lifers.emplace_back(o);
        // A tagged object without a ReadLifes is still kept in Lifers, but has nothing to switch.
        if (auto* display = o->getComponent<ReadLifes>()) display->showUnlimited(false);
    }
}

void ReadLifes::setLifes() {
    NumberLifes = save::keys::Lifes.get();
    if (engine::Text* counter = lifes.get()) counter->setText(std::to_string(NumberLifes));
}

// The shine and the shake are independent, so a display wired for one of them still plays it.
void ReadLifes::OnFullLifes() {
    if (effects::UIUVShineController* shine = shineController.get()) shine->IsEffectActive(true);
    engine::GameObject* shaken = timer.get();
    if (auto* shaker = shaken != nullptr ? shaken->getComponent<effects::UIObjectShaker>() : nullptr) shaker->Shake(0);
}

void ReadLifes::showUnlimited(bool unlimited) {
    if (engine::GameObject* image = UnlimitedImage.get()) image->setActive(unlimited);
    engine::Text* counter = lifes.get();
    if (counter != nullptr) counter->gameObject().setActive(!unlimited);
}

}  // namespace store

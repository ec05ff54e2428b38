/*
 * Shows, hides and restacks windows by sorting order and scale, without deactivating an object.
 * Each target is looked up through its handle at the time of the call, and an absent one is
 * skipped.
 */
#include "shell/window_companions.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "save/pref_keys.h"

namespace shell {

void ChangeOrder::setOrder(int order) {
    if (engine::Canvas* canvas = canvasTab.get()) canvas->setSortingOrder(order);
}

void ChangeOrder::openWindowStoreLifes() {
    setOrder(save::keys::Lifes.get() <= 4 && save::keys::Unlimited.get() == 1 ? -1 : 1);
}

void HideWinnerWindow::hideWW() {
    if (engine::GameObject* window = WinWIn.get()) engine::Tween::scale(window->transform(), 0.0f, 0.0f);
}

void PromotedWindow::WindowShow(int level) {
    // The scale comes back before the badge is checked, so the window still appears when its
    // picture is missing.
    transform().setLocalScale(engine::Vec3(1.0f));
    // Level 2 takes index 1 and level 6 index 5, hence the six pictures; level 7 falls back to
    // index 0.
    const std::size_t badge = level >= 2 && level <= 6 ? static_cast<std::size_t>(level - 1) : 0;
    if (badge >= badgeIcons.size()) {
        engine::Log::warning("PromotedWindow on \"" + gameObject().name() + "\": no badge " + std::to_string(badge) +
                             " among " + std::to_string(badgeIcons.size()) + "; the badge is left as it is");
        return;
    }
    if (engine::Image* image = bagdeImage.get()) image->setSprite(badgeIcons[badge]);
}

void PromotedWindow::disapear() { transform().setLocalScale(engine::Vec3(0.0f)); }

}  // namespace shell

/*
 * Slides a tab between two marker objects, whose world positions are read again on each update. A
 * click only sets the flags; update moves the tab and, on arrival, flips `open` and clears `move`.
 * During a slide `open` therefore still tells which end the tab left, and showTab has to lie
 * higher than hideTab for the two arrival tests to tell the ends apart.
 */
#include "shell/menus/open_tab.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "shell/menus/menu_motion.h"

namespace shell::menus {
namespace {

// Heights are compared as whole numbers, the fraction dropped (toward zero); a height that
// is no finite number compares as 0.
double wholeHeight(float y) { return std::isfinite(y) ? std::trunc(static_cast<double>(y)) : 0.0; }

}  // namespace

void OpenTab::start() {
    const engine::GameObject* tab = tabMenu.get();
    if (tab == nullptr) return;
    engine::Log::info("posY" + std::to_string(tab->transform().position().y));
    engine::Log::info("LocalposY" + std::to_string(tab->transform().localPosition().y));
}

void OpenTab::update() {
    engine::GameObject* tab = tabMenu.get();
    const engine::GameObject* shown = showTab.get();
    const engine::GameObject* hidden = hideTab.get();
    if (tab == nullptr || shown == nullptr || hidden == nullptr) return;
    engine::Transform& t = tab->transform();
    if (move) {
        const engine::Vec3 target = (open ? hidden : shown)->transform().position();
        t.setPosition(moveTowards(t.position(), target, kSlideSpeed * engine::Time::deltaTime()));
    }
    const double tabY = wholeHeight(t.position().y);
    // Arrival counts within the same whole unit: a tab at 500.2 has reached a marker at 500.7,
    // since both compare as 500.
    if (tabY >= wholeHeight(shown->transform().position().y) && !open) {
        open = true;
        move = false;
    }
    if (wholeHeight(hidden->transform().position().y) >= tabY && open) {
        open = false;
        move = false;
    }
}

void OpenTab::clickOpenTab() {
    move = true;
    // The picture is chosen by the end being left, because `open` does not change until the slide
    // arrives.
    if (engine::Image* icon = iconBtn.get()) icon->setSprite(open ? openImg : closeImg);
}

void OpenTab::clickOpenTab2() {
    if (move) return;
    // Setting `open` makes update head for hideTab, so this click only ever slides in; a tab
    // already there settles on the next update. The guard above keeps it from reversing a slide
    // outward.
    open = true;
    move = true;
    if (engine::Image* icon = iconBtn.get()) icon->setSprite(openImg);
}

}  // namespace shell::menus

/*
 * Moves or shrinks a menu away. click only raises moveFlag, and update then does the sliding frame
 * by frame until the marker is reached. The other closes scale the menu to 0 and hide the dark
 * backdrop when that tween ends.
 */
#include "shell/menus/close_settings.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "shell/menus/menu_motion.h"

namespace shell::menus {

void CloseSettings::update() {
    if (!moveFlag) return;
    engine::GameObject* sliding = menu.get();
    const engine::GameObject* marker = menuHide.get();
    if (sliding == nullptr || marker == nullptr) return;
    engine::Transform& t = sliding->transform();
    const engine::Vec3 target = marker->transform().localPosition();
    t.setLocalPosition(moveTowards(t.localPosition(), target, kSlideSpeed * engine::Time::deltaTime()));
    // Arrival is judged by x alone, so the marker has to lie to the right of the menu's starting
    // place. Only then does the flag drop and the button group become opaque again.
    if (t.localPosition().x < target.x) return;
    moveFlag = false;
    if (engine::GameObject* group = btns.get()) {
        if (auto* fade = group->getComponent<engine::CanvasGroup>()) fade->setAlpha(1.0f);
    }
}

void CloseSettings::click() {
    moveFlag = true;
    if (engine::GameObject* blocker = blockPanel.get()) blocker->setActive(false);
    playAtMainCamera(movingSound);
}

void CloseSettings::shrinkMenu(float delay) {
    engine::GameObject* panel = menu.get();
    if (panel == nullptr) return;
    engine::Tween::scale(panel->transform(), 0.0f, kCloseSeconds)
        .setEase(engine::Ease::InCirc)
        .setDelay(delay)
        .onComplete([self = engine::Handle<CloseSettings>(this)] {
            if (CloseSettings* owner = self.get()) owner->hideBlackPanel();
        });
}

void CloseSettings::clickClose() { shrinkMenu(0.0f); }

// With the delay the backdrop goes after 0.4 + 0.45 = 0.85 s, against 0.45 s for clickClose.
void CloseSettings::clickClose2() { shrinkMenu(kClose2Delay); }

void CloseSettings::hideBlackPanel() {
    // The backdrop is hidden by scale and stays active, so whoever opens a panel must set its
    // scale back to 1.
    if (engine::GameObject* backdrop = blockPanel1.get()) backdrop->transform().setLocalScale(engine::Vec3(0.0f));
}

void CloseSettings::clickClosePolicys() {
    if (engine::GameObject* panel = menu.get()) panel->setActive(false);
}

void CloseSettings::OnBrowseGalleryButtonPress() { engine::Log::info("Browsing Gallery..."); }

}  // namespace shell::menus

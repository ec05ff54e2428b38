/*
 * Handles the side menu's buttons: one shows the button group with a sound, one opens the settings
 * window through its presenter, and one brings up the maps menu over a backdrop. Both window
 * openers measure the screen first, which refreshes the tall-screen flag and its safe margin. The
 * object in `menu` is also where the achievements component is looked up for a reload.
 */
#include "shell/menus/slide_menu_right.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "rewards/achivement_component.h"
#include "shell/in_select_level.h"
#include "shell/menus/menu_motion.h"

namespace shell::menus {

bool SlideMenuRight::isExtraLargeScreen(int width, int height, float* r_safeMargin) {
    // Sorting the sides makes the test the same in portrait and landscape. The division drops the
    // fraction: 2400 x 1080 gives 2, so it is tall with a margin of 216, while 1920 x 1080 gives 1
    // and a margin of 0.
    const int longSide = std::max(width, height);
    const int shortSide = std::min(width, height);
    // No screen (or a broken size) is not tall.
    const bool tall = shortSide > 0 && longSide / shortSide >= 2;
    if (r_safeMargin != nullptr) *r_safeMargin = tall ? 0.09f * static_cast<float>(longSide) : 0.0f;
    return tall;
}

void SlideMenuRight::click() {
    if (engine::GameObject* group = btns.get()) group->setActive(true);
    playAtMainCamera(movingSound);
}

bool SlideMenuRight::isExtraLargeDevice() {
    // The result rests on the screen's proportions alone, not on the device model.
    extraLargeDevice = isExtraLargeScreen(engine::Screen::width(), engine::Screen::height(), &extraLargeDeviceSafeMargin);
    if (extraLargeDevice) engine::Log::info("ITS AN IPHONE!");
    return extraLargeDevice;
}

void SlideMenuRight::clickShowSettings() {
    isExtraLargeDevice();
    engine::GameObject* window = menu.get();
    InSelectLevel* presenter = window != nullptr ? window->getComponent<InSelectLevel>() : nullptr;
    if (presenter == nullptr) {
        engine::Log::warning("side menu: the settings window has no presenter; nothing opens");
        return;
    }
    presenter->openWindow();
}

void SlideMenuRight::clickShowMaps() {
    isExtraLargeDevice();
    if (engine::GameObject* backdrop = blockPanel1.get()) {
        backdrop->setActive(true);
        backdrop->transform().setLocalScale(engine::Vec3(1.0f));
    }
    engine::GameObject* maps = mapsMenu.get();
    if (maps == nullptr) return;
    maps->setActive(true);
    // The flag was refreshed at the top of this method, so the end scale, 0.8 on a tall screen and
    // 1 otherwise, follows the current screen size.
    engine::Tween::scale(maps->transform(), extraLargeDevice ? 0.8f : 1.0f, kMapsMenuSeconds)
        .setEase(engine::Ease::OutBack, 1.0f);
}

void SlideMenuRight::reloadAchievemnts() {
    engine::GameObject* window = menu.get();
    rewards::AchivementComponent* achievements = window != nullptr ? window->getComponent<rewards::AchivementComponent>() : nullptr;
    // Without the window or the component the reload is skipped silently.
    if (achievements != nullptr) achievements->loadAchivements();
}

}  // namespace shell::menus

/*
 * Reads the developer switch and stretches the background once at start, then sets the picture's
 * colour on each update. A switch stored later has no effect on a background already started, and
 * a colour set elsewhere is overwritten.
 */
#include "shell/menus/remove_background.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/game_controll.h"
#include "save/developer_build.h"

namespace shell::menus {

void RemoveBackground::start() {
    // A developer switch: a release build keeps the normal background whatever is stored.
    hideBackground = save::developerSwitch(save::keys::hideBackground);
    const bool tall = game::GameControll::isExtraLargeScreen(engine::Screen::width(), engine::Screen::height());
    engine::RectTransform* rect = gameObject().getComponent<engine::RectTransform>();
    if (!tall || rect == nullptr) return;
    // Only the y offsets change, so the width stays as laid out: a positive top offset and a
    // negative bottom one push the edges outward.
    rect->setOffsetMax({rect->offsetMax().x, kTallOverhang});
    rect->setOffsetMin({rect->offsetMin().x, -kTallOverhang});
}

void RemoveBackground::update() {
    if (engine::Image* picture = gameObject().getComponent<engine::Image>()) {
        picture->setColor(hideBackground != 0 ? engine::Color::black() : engine::Color::white());
    }
}

}  // namespace shell::menus

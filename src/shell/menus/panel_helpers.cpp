/*
 * Small one-shot actions that switch objects on or off and fill in labels or pictures. Each handle
 * is checked on its own, so a missing target is skipped and the rest still take effect.
 */
#include "shell/menus/panel_helpers.h"

namespace shell::menus {

void ShowDescription::showDesc() {
    if (engine::GameObject* d = desc.get()) d->setActive(true);
    if (engine::Text* label = description.get()) label->setText(descripcion);
    if (engine::Text* label = tittle.get()) label->setText(Titulo);
}

void UIHelper::_Run() {
    for (const auto& object : hide) {
        if (engine::GameObject* o = object.get()) o->setActive(false);
    }
    for (const auto& object : show) {
        if (engine::GameObject* o = object.get()) o->setActive(true);
    }
}

void ChangeImage::start() {
    for (const auto& location : imageLocations) {
        if (engine::Image* picture = location.get()) picture->setSprite(newImage);
    }
}

}  // namespace shell::menus

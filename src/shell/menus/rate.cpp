/*
 * Stores the prompt's answer before acting on it, so a missing store address or feedback form
 * still leaves it answered. ForcerateUs stores nothing and hides its window whether or not a page
 * opens.
 */
#include "shell/menus/rate.h"

#include "engine/core/log.h"
#include "save/pref_keys.h"
#include "shell/menus/menu_links.h"
#include "shell/window_animation.h"

namespace shell::menus {

void Rate::RateUs() {
    save::keys::calificado.set(kAnswered);
    engine::Log::info("Se abre el rate de Android");
    openMenuLink(MenuLink::Store, "Rate.RateUs");
}

void Rate::NoRateUs() {
    save::keys::calificado.set(kAnswered);
    if (engine::GameObject* form = winEmail.get()) form->setActive(true);
}

void ForcerateUs::ShowRate() {
    if (WindowAnimation* window = rateUsWindow.get()) window->HideWindow();
    openMenuLink(MenuLink::Store, "ForcerateUs.ShowRate");
}

}  // namespace shell::menus

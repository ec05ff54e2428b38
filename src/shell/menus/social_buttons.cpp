/*
 * Sets how two menu buttons look from outside state, and opens a store page. checkConnection reads
 * the login state at the moment of the call and changes the alpha of one child, leaving its colour
 * alone. OpenVorstep decides in start whether its object is shown.
 */
#include "shell/menus/social_buttons.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/play_fab_manager.h"
#include "shell/menus/menu_links.h"
#include "text/language.h"
#include "text/system_language.h"

namespace shell::menus {

void BtnSocialActivation::checkConnection() {
    const engine::GameObject* button = btnEnviar.get();
    if (button == nullptr) return;
    if (services::PlayFabManager::isLoggedIn()) {
        engine::Log::info("LOGEADO");
        // Children are found by position: the picture must stay second and the caption first, or
        // the lookup gives null and nothing changes.
        engine::Transform* second = button->transform().child(1);
        engine::Image* picture = second != nullptr ? second->gameObject().getComponent<engine::Image>() : nullptr;
        if (picture != nullptr) {
            engine::Color c = picture->color();
            c.a = 1.0f;
            picture->setColor(c);
        }
        return;
    }
    engine::Transform* first = button->transform().child(0);
    engine::Text* caption = first != nullptr ? first->gameObject().getComponent<engine::Text>() : nullptr;
    if (caption != nullptr) {
        engine::Color c = caption->color();
        c.a = kDimmedCaption;
        caption->setColor(c);
    }
}

void OpenVorstep::start() {
    osLang = text::SystemLanguage::code();
    const bool spanish = osLang == text::lang::Spanish;
    const bool reachable = !menuLinkAddress(MenuLink::OtherGame).empty();
    // Both must hold: a Spanish device with an empty address still hides the button.
    gameObject().setActive(spanish && reachable);
}

void OpenVorstep::ShowGmeInTheStore() { openMenuLink(MenuLink::OtherGame, "OpenVorstep"); }

}  // namespace shell::menus

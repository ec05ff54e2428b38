/*
 * Turns a menu link into an address from the ad settings and opens it in the browser. The settings
 * are asked on each lookup, and opening uses the same lookup that decides whether an entry is
 * shown, so both follow one rule.
 */
#include "shell/menus/menu_links.h"

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "services/ad_settings.h"

namespace shell::menus {
namespace {

const char* settingName(MenuLink link) {
    switch (link) {
        case MenuLink::Privacy: return "privacyUrl";
        case MenuLink::Terms: return "termsUrl";
        case MenuLink::Store: return "storeUrl";
        case MenuLink::OtherGame: return "otherGameUrl";
    }
    // Reached only by a value outside the enum, since the switch names all four links.
    return "?";
}

}  // namespace

std::string menuLinkAddress(MenuLink link) {
    const services::AdConfig config = services::AdSettings::read();
    // The reference points into the local config, so the address has to leave the function as a
    // string of its own.
    const std::string& address = link == MenuLink::Privacy ? config.privacyUrl
                                 : link == MenuLink::Terms ? config.termsUrl
                                 : link == MenuLink::Store ? config.storeUrl
                                                           : config.otherGameUrl;
    // The reader refuses other schemes already; this keeps the rule in one place for callers.
    return services::AdSettings::isWebAddress(address) ? address : std::string();
}

bool openMenuLink(MenuLink link, std::string_view caller) {
    const std::string address = menuLinkAddress(link);
    if (address.empty()) {
        engine::Log::info(std::string(caller) + ": no " + settingName(link) + " is set; nothing opens");
        return false;
    }
    engine::Platform::openUrl(address);
    return true;
}

}  // namespace shell::menus

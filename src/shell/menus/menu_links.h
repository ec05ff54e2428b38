#pragma once

#include <string>
#include <string_view>

namespace shell::menus {

// The menus' outside addresses, from the ad settings: an entry whose address is unset or
// refused is hidden, and opening it opens nothing.
enum class MenuLink { Privacy, Terms, Store, OtherGame };

// The address of a link as the settings give it; empty when unset or not an http:// or
// https:// address (a refused one is logged by the settings reader).
std::string menuLinkAddress(MenuLink link);
// Opens the link in the browser; with no address it logs one line, naming `caller`, and
// returns false.
bool openMenuLink(MenuLink link, std::string_view caller);

}  // namespace shell::menus

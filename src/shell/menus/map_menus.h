#pragma once

namespace shell::menus {

// The "Map" scene's menus on their own canvas "MapMenus", under the map's windows and over
// its read-outs: the side menu "SideMenu" (its "MenuButton" shows "SettingsButton" and
// "MapsButton"), the settings window "SettingsWindow" (sound and music switches, the
// language button, the privacy questions, the partner pages, the way to the consent
// screen, rating and the other entries), the maps menu "MapsMenu", the tab "MapTab" and the
// feedback form "FeedbackForm". Every open panel lies over "MenusBackdrop", which takes the
// pointer so nothing reaches the wheel below. The sound switches and the language button,
// built with the map, move into the settings window.
void buildMapMenus();

}  // namespace shell::menus

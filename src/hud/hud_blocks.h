#pragma once

namespace engine { class GameObject; }

// The blocks of the level's HUD, each built under the HUD's canvas with its elements
// named after the GameHuds fields that link them. The blocks keep to the screen's edges
// and corners, so the tower's middle stays free on wide and tall screens alike.
namespace hud {

class GameHuds;

// Top left: the moves counter, its caption, the infinity sign and the shield mark.
void buildMovesBlock(GameHuds& huds, engine::GameObject& canvas);
// Under it: the points and the star bar with its three star marks.
void buildStarBar(GameHuds& huds, engine::GameObject& canvas);
// Under the star bar: the tower's health bar and its drain flash.
void buildHealthBar(GameHuds& huds, engine::GameObject& canvas);
// Top right, under the menu: the goal panel, its caption, the goal zone and the endless
// reward hint; off screen, the goals intro window with the second panel.
void buildGoalsBlock(GameHuds& huds, engine::GameObject& canvas);
// Top right: the pause button, the sound switch and the small sound menu.
void buildMenuBlock(GameHuds& huds, engine::GameObject& canvas);
// The two booster panels (a column on the right in landscape, a row at the bottom in
// portrait), the one for the screen's shape shown, with their places and buttons.
void buildBoosterPanels(GameHuds& huds, engine::GameObject& canvas, bool portrait);
// The stamina flashes at the bottom edge, the dimming layer, and the windows that come
// later (pause and result, continue offer, booster offer) as hidden placeholders.
void buildWindows(GameHuds& huds, engine::GameObject& canvas);
// The level's title panel, playing its animation once.
void buildTitlePanel(engine::GameObject& canvas);

}  // namespace hud

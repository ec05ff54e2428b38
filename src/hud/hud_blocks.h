#pragma once

#include <string>

#include "hud/hud_widgets.h"

namespace engine { class GameObject; }

// The blocks of the level's HUD, each built under the HUD's canvas with its elements
// named after the GameHuds fields that link them. The mascot's orientation layouts move
// the four main blocks (moves, star bar, goals, menu) and the booster panels to their
// places for the screen (hud_mascot_frame.cpp), so the blocks are built by their middles.
namespace hud {

class GameHuds;
class HintsManager;

// The moves counter, its caption, the infinity sign and the shield mark.
void buildMovesBlock(GameHuds& huds, engine::GameObject& canvas);
// The points, the star bar with its three star marks and, under them, the health bar.
void buildStarBar(GameHuds& huds, engine::GameObject& canvas);
// The tower's health bar and its drain flash, at the bottom of the star bar's block.
void buildHealthBar(GameHuds& huds, engine::GameObject& starBar);
// The goal panel, its caption, the goal zone and the endless reward hint; off screen,
// the goals intro window with the second panel.
void buildGoalsBlock(GameHuds& huds, engine::GameObject& canvas);
// The pause button and the sound switch.
void buildMenuBlock(GameHuds& huds, engine::GameObject& canvas);
// The small sound menu, over the windows (it opens from the pause window).
void buildSoundMenu(GameHuds& huds, engine::GameObject& canvas);
// The two booster panels (a column for landscape, a row for portrait), the one for the
// screen's shape shown, with their places and buttons.
void buildBoosterPanels(GameHuds& huds, engine::GameObject& canvas, bool portrait);
// A goal panel: a row of four goal slots.
HintsManager& goalPanel(const std::string& name, engine::GameObject& parent, const widgets::Place& place);
// The stamina flashes at the bottom edge, the dimming layer, and the in-level windows
// (pause and result, continue offer, the booster windows, the shop stand-ins).
void buildWindows(GameHuds& huds, engine::GameObject& canvas);
// The result windows' share group, next button and result stars in the pause window, and
// over the level the skip button, the flying star and the share's notice (after the
// windows are built).
void buildResultWindow(GameHuds& huds, engine::GameObject& canvas);
// The booster description window and its place out of view, the booster offer, the
// replay window and the free-booster presentation (part of the windows).
void buildBoosterWindows(GameHuds& huds, engine::GameObject& canvas);
// The mascot's frame, the places the orientation layouts move the blocks and the booster
// panels to, and the mascot's links to them (after the blocks are built).
void buildMascotFrame(GameHuds& huds, engine::GameObject& canvas);
// The mascot's figure and speech bubble inside its frame, and the second mascot of the
// win with its places (after the frame is built).
void buildMascotFigures(GameHuds& huds, engine::GameObject& canvas);
// The heroes of the result window and the continue offer, with their props, balloons and
// invader; hidden until those windows show them (after the windows are built).
void buildHeroFigures(GameHuds& huds);
// The level's title panel, playing its animation once.
void buildTitlePanel(engine::GameObject& canvas);

}  // namespace hud

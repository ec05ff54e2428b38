#pragma once

#include "engine/core/game_object.h"

namespace shell {

class BackgroundManager;
class ExitScript;
class WindowAnimation;

// What a scene builder gives the windows of a canvas: the dimming pictures and their
// manager, the window animation of each window, and the back-key handler with its quit
// prompt.

// The manager on the canvas object, with one full-screen picture for window levels 1
// (the gradient level) and 2, hidden until a window opens; a shown picture takes every
// press on it, so nothing under an open window reacts.
BackgroundManager& buildBackgroundManager(engine::GameObject& canvas);

// The window's own animation: its root is its one section, growing along a soft curve
// over the background of `level` of the canvas's manager (none without a manager). The
// window is placed inactive, so it does not close itself at its first start.
WindowAnimation& animateWindow(engine::GameObject& window, engine::GameObject& canvas, int level = 1);

// Moves the windows of level 2 above the others on the canvas, behind their picture, so a
// window opened over another dims the one beneath.
void stackUpperWindows(engine::GameObject& canvas);

// The scene's back-key handler with its quit prompt, on the object "ExitScript" on top
// of the canvas.
ExitScript& buildExitScript(engine::GameObject& canvas);

}  // namespace shell

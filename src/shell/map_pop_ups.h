#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace shell {

class ManagerWindow_v2;

// The main map's pop-up queue, made first in the scene so that its version check comes
// before any other map component starts.
ManagerWindow_v2& buildManagerWindow();

// What the queue shows and links, built after the map's own objects: one object per queue
// tag on the "MapWindows" canvas (each window carrying its stand-in, with a close button
// "<Tag>Close" that hides it and asks the queue for the next one), the store object of the
// promotions, the portrait's level-window opener, and the back-end manager that lets the
// queue run.
void buildMapPopUps(ManagerWindow_v2& manager);

// A plain window named and tagged `tag`, titled with it, placed inactive on the canvas.
engine::GameObject& buildPlaceholderWindow(engine::GameObject& canvas, const std::string& tag,
                                           ManagerWindow_v2& manager);

}  // namespace shell

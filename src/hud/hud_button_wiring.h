#pragma once

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "hud/game_huds.h"

namespace hud {

// Makes a click of the button call one operation of the HUD, while the HUD is there.
inline void callOnClick(engine::Button& button, GameHuds& huds, void (GameHuds::*operation)()) {
    button.onClick().add(button, [h = engine::Handle<GameHuds>(&huds), operation] {
        if (GameHuds* self = h.get()) (self->*operation)();
    });
}

}  // namespace hud

#pragma once

#include "engine/core/component.h"

namespace obstacles {

// The box at the top of the tower; its own audio source plays the level's music.
class WinBox : public engine::Component {
public:
    // Starts the level music unless the player switched music off ("MusicOff" 1).
    void playMusic();
    // The level is lost: the music stops and the loss sound plays.
    void looseSecuence();
    int losses = 0;
    bool wantsUpdate() const override { return false; }
};

}  // namespace obstacles

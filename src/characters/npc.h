#pragma once

#include "engine/core/component.h"

namespace characters {

// A character standing on the tower: its cell and hit points, as the board sees it.
class NPC : public engine::Component {
public:
    int ren = 0;
    int col = 0;
    int hitPoints = 1;
    int hitsTaken = 0;
    bool movementPaused = false;

    bool alive() const { return hitPoints > 0; }
    void getHit(int hitPower) {
        hitsTaken += hitPower;
        hitPoints -= hitPower;
    }
    void killNPC() { hitPoints = 0; }
    void pauseMovement() { movementPaused = true; }
    bool wantsUpdate() const override { return false; }
};

// A flying enemy: falling pillows hit it and keep falling.
class FliyingNPC : public engine::Component {
public:
    int hitPoints = 1;
    int hitsTaken = 0;
    void getHit(int hitPower) {
        hitsTaken += hitPower;
        hitPoints -= hitPower;
    }
    bool wantsUpdate() const override { return false; }
};

}  // namespace characters

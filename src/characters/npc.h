#pragma once

#include <vector>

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
    // End-of-level reactions and the put-back after a continue, kept until characters
    // play them.
    void looseSecuence() { ++defeats; }
    void winSecuenceByTime(float delay) { celebrationDelays.push_back(delay); }
    void resetNPCPosition() { ++positionResets; }
    bool wantsUpdate() const override { return false; }

    int defeats = 0;
    std::vector<float> celebrationDelays;
    int positionResets = 0;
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

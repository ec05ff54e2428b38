#pragma once

#include "engine/core/component.h"

namespace characters {

// The HUD's mascot. Records the reactions asked of it until its own subsystem plays them.
class TigerControl : public engine::Component {
public:
    // Plays the star reaction (the star number does not change the animation).
    void playStar(int star) {
        ++starReactions;
        lastStar = star;
    }
    // The worried reaction at the last moves: once per level by its own flag.
    void playLastMoves() {
        lastMovesReached = true;
        if (lastMovesPlayed) return;
        lastMovesPlayed = true;
        ++lastMovesReactions;
    }
    // The end-of-level and layout reactions, kept until the mascot plays them.
    void playWin() { ++winReactions; }
    // The combo reaction; only combos above 8 are big enough for it.
    void playCombo(int combo) {
        if (combo > 8) ++comboReactions;
    }
    int comboReactions = 0;
    // The cheer when a prisoner is freed.
    void playRescue() { ++rescueReactions; }
    int rescueReactions = 0;
    void playSad() { ++sadReactions; }
    // A character was knocked down.
    void playKill() { ++killReactions; }
    int killReactions = 0;
    void playIdle() { ++idleReactions; }
    void playOutBoard() { ++outBoardReactions; }
    void MoveTigerVertical() { verticalLayout = true; }
    void MoveTigerHorizontal() { verticalLayout = false; }
    bool wantsUpdate() const override { return false; }

    int winReactions = 0;
    int sadReactions = 0;
    int idleReactions = 0;
    int outBoardReactions = 0;
    bool verticalLayout = false;
    int starReactions = 0;
    int lastStar = 0;
    bool lastMovesPlayed = false;
    bool lastMovesReached = false;
    int lastMovesReactions = 0;
};

}  // namespace characters

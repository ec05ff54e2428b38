#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace characters {

// The HUD's mascot. It places the HUD's main blocks for portrait and landscape screens
// (tiger_control_layout.cpp); its reactions are recorded until its own subsystem plays them.
class TigerControl : public engine::Component {
public:
    using Anchor = engine::Handle<engine::GameObject>;

    // --- Layout -------------------------------------------------------------------------------
    Anchor tigerMask;  // the mascot's frame; in the normal layouts the four blocks are its children
    Anchor tigerPositionH, tigerPositionV, tigerPositionHEX, tigerPositionVEX;  // EX: elongated screens
    Anchor movesPositionH, movesPositionV;
    Anchor conditionsPositionH, conditionsPositionV;
    Anchor menuPositionH, menuPositionV;
    Anchor starSliderPositionH, starSliderPositionV;
    Anchor movesGO, conditionsGO, menuGO, starSliderGO;  // the four blocks the layouts move
    Anchor hint3, hint4;  // two goal slots whose places swap between the layouts
    bool inverseHints = false;  // hint3 and hint4 stand in their swapped (portrait) places
    bool horizontal = false;    // the landscape layout is on
    int hideUI = 0;             // copy of the developer preference: not 0 hides the interface

    // Reads "hideUI" and lays the HUD out for portrait; the camera rig turns it to landscape
    // when the screen is wide.
    void start() override;
    void MoveTigerVertical();
    void MoveTigerHorizontal();
    // Layouts run so far (each one asks for the idle once).
    int verticalLayouts = 0;
    int horizontalLayouts = 0;

    // --- Reactions, kept as counters until the mascot plays them ------------------------------
    // Plays the star reaction (the star number does not change the animation).
    void playStar(int star) {
        ++starReactions;
        lastStar = star;
    }
    // The worried reaction at the last moves: it plays once until a calm move clears
    // `lastMovesFlag`, and always leaves the mascot worried (`lastMovesAchived`).
    void playLastMoves() {
        lastMovesAchived = true;
        if (lastMovesFlag) return;
        lastMovesFlag = true;
        ++lastMovesReactions;
    }
    // A calm move: the warning may play again, the mascot is no longer worried and idles.
    void calmDown() {
        lastMovesFlag = false;
        lastMovesAchived = false;
        playIdle();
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
    // The goal cheer, the blank pose and the win voice, recorded until the mascot plays them.
    void playCondition() { ++conditionReactions; }
    void playBlank() { ++blankPoses; }
    void playWinSound() { ++winVoices; }
    int conditionReactions = 0;
    int blankPoses = 0;
    int winVoices = 0;
    bool wantsUpdate() const override { return false; }

    int winReactions = 0;
    int sadReactions = 0;
    int idleReactions = 0;
    int outBoardReactions = 0;
    int starReactions = 0;
    int lastStar = 0;
    bool lastMovesFlag = false;     // the warning has played and is not to repeat
    bool lastMovesAchived = false;  // worried: idles use the worried set
    int lastMovesReactions = 0;

private:
    void carryBlocks(const Anchor& frameAnchor, float frameScale, const std::array<const Anchor*, 4>& anchors,
                     float goalsScale);
    void parkOutOfSight(bool swappedSlots);
};

}  // namespace characters

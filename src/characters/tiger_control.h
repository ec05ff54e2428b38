#pragma once

#include <array>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace characters {

class TigerDialogs;

// The HUD's mascot. It places the HUD's main blocks for portrait and landscape screens
// (tiger_control_layout.cpp) and reacts to the play (tiger_control.cpp): every reaction
// drives track 0 of its skeleton, most add a voice line and a speech bubble.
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
    engine::Handle<engine::SkeletonGraphic> skeletonTiger;
    Anchor hint3, hint4;  // two goal slots whose places swap between the layouts
    bool inverseHints = false;  // hint3 and hint4 stand in their swapped (portrait) places
    bool horizontal = false;    // the landscape layout is on: the reactions use their landscape variants

    // --- Reaction state -----------------------------------------------------------------------
    bool lastMovesFlag = false;     // the few-moves warning has played and is not to repeat
    bool motionInProgress = false;  // the reaction lock: a reaction plays for 1.5 s
    bool lastMovesAchived = false;  // worried: idles use the worried set
    engine::Handle<TigerDialogs> tigerDialog;
    int hideUI = 0;            // copy of the developer preference: not 0 hides the interface
    int soundSelector = 0;     // voice lines so far; every third (from the first) is the tiger's
    bool playWinFired = false;  // the win animation has played
    int idleSelection = 0;      // the calm idle that plays next in portrait: 0, 1 or 2
    int choseReaction = 0;      // tap reactions so far
    int choseTutorialReward = 0;  // 1 once the first tutorial dialog has passed (silently)

    // Reads "hideUI" and lays the HUD out for portrait; the camera rig turns it to landscape
    // when the screen is wide.
    void start() override;
    void MoveTigerVertical();
    void MoveTigerHorizontal();
    // Layouts run so far (each one asks for the idle once).
    int verticalLayouts = 0;
    int horizontalLayouts = 0;

    // --- Reactions ----------------------------------------------------------------------------
    void playIdle();
    // A move opened `comboSize` pillows: above 8 the mascot cheers a second later.
    void playCombo(int comboSize);
    void playCondition();  // a goal counter reached 0
    void playStar(int star);  // the star count rose (the number does not change the cheer)
    // The few-moves warning: plays once until a calm move clears `lastMovesFlag`, and always
    // leaves the mascot worried (`lastMovesAchived`).
    void playLastMoves();
    // A calm move: the warning may play again, the mascot is no longer worried and idles.
    void calmDown();
    void playCheers();  // the greeting at level start
    void playSad();     // the moves ran out
    void playWin();     // once per level
    void playWinSound();
    void playStarSound(int star);
    void playKill();    // a character or flying enemy fell: a cheer 1.5 s later
    void playRescue();  // a prisoner was freed: a cheer 1.5 s later
    void playBlank();
    void playOutBoard();
    void playInBoard();
    void fireKvReaction();  // a tap on the mascot
    void tigerTutorialSound();
    // A booster button armed or disarmed: the mascot does not react.
    void playPowerOn(const std::string& /*picture*/) {}
    void playPowerOff() {}

    bool wantsUpdate() const override { return false; }

private:
    enum class VoiceWay { RandomPitch, OneShot };
    enum class Set { ByTurn, Tiger };
    // The k-th clip of the voice set whose turn it is; `quietInEnd` skips it (without
    // counting) while the level's end runs.
    void voiceLine(int k, VoiceWay way, bool quietInEnd, Set set = Set::ByTurn);
    void bubble(int id);
    void takeLock();
    void setAnimation(const std::string& name, bool loop = false);
    void queueAnimation(const std::string& name, float delay, bool loop = false);
    // The same cheer for the combo, the goal, the star, the kill and the rescue.
    void cheer();
    void playWorriedIdle();
    void playCalmIdle();
    engine::Routine lockRoutine();
    engine::Routine comboRoutine(int comboSize);
    engine::Routine delayedCheerRoutine(int voice, VoiceWay way, int bubbleId);

    bool shortSetLogged_ = false;

    void carryBlocks(const Anchor& frameAnchor, float frameScale, const std::array<const Anchor*, 4>& anchors,
                     float goalsScale);
    void parkOutOfSight(bool swappedSlots);
};

}  // namespace characters

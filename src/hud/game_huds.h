#pragma once

#include <string>

#include "characters/tiger_control.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "hud/hints_manager.h"

namespace tutorial { class GameTutorial; }

namespace hud {

// The star progress bar of the HUD.
struct StarSliderBar {
    float value = 0.0f;
    float maxValue = 1.0f;
};

// The level HUD. Keeps what the controller and the level data set on it and counts the
// operations they ask, until the HUD's own subsystem draws them.
class GameHuds : public engine::Component {
public:
    StarSliderBar starSliderBar;
    engine::Handle<engine::GameObject> starSlider1;
    engine::Handle<engine::GameObject> starSlider2;
    engine::Handle<characters::TigerControl> tigerControl;
    engine::Handle<tutorial::GameTutorial> gameTutorial;
    // The two goal panels: the one in play and the one in the pause window.
    engine::Handle<HintsManager> mainContionManager;
    engine::Handle<HintsManager> pauseContionManager;
    bool paused = false;
    float delayForUpdate = 0.25f;
    // Where goal particles fly: the goal zone's place in the world, a fixed point over the
    // tower until the HUD is drawn.
    engine::Vec3 winConditionsPosition() const { return {0.0f, 3.0f, 0.0f}; }

    // Where markers flying to the moves read-out go, in the world: until the HUD draws
    // it, a point 1.5 in front of the level camera's near plane, at the top middle of
    // the screen.
    engine::Vec3 movesPosition() const;

    // Opens the pause window once the game has started.
    void onPause();
    void fillStars() { ++fillStarsCalls; }
    void enableSharePlus() { sharePlusShown = true; }

    int fillStarsCalls = 0;
    bool sharePlusShown = false;
    int pauseRequests = 0;

    // --- End of level: the skip button, the results and the continue offer -----------
    static constexpr int INITIAL_EXTRA_MOVES_COST = 20;
    static constexpr int INCREMENT_EXTRA_MOVES_COST = 20;
    struct ButtonState {
        bool shown = false;
        bool interactable = true;
        std::string text;
    };
    ButtonState skipButton;
    ButtonState pauseButton{true, true, {}};
    bool puPanelsShown = true;
    std::string actualPoints;  // the points read-out
    bool shieldShown = false;  // the shield mark of the pre-level box booster
    std::string messageText;   // the result window's message
    std::string titleText;
    std::string resultPicture;  // the cause the result window's hero shows
    bool extraMovesOfferOpen = false;
    int extraMovesCost = INITIAL_EXTRA_MOVES_COST;
    int drimselBursts = 0;
    int movesPunches = 0;
    int winResults = 0;
    int lossResults = 0;
    int storeRequests = 0;
    bool endlessSetUp = false;

    void disablePUPanels() { puPanelsShown = false; }

    // --- The five in-level boosters (block, row, column, area, colour) ---------------
    // Each button's outline (on while armed) and armed marker (blockPUSeection …), kept
    // as flags until the HUD draws the buttons.
    static constexpr int BoosterCount = 5;
    bool boosterOutlineOn[BoosterCount] = {};
    bool boosterMarkerShown[BoosterCount] = {};
    void setBoosterArmedLook(int booster, bool armed);
    // The booster description window slides to its hiding place.
    bool powerUpDescriptionShown = false;
    int powerUpDescriptionHides = 0;
    void hidePowerUpDescriptionWindow();
    // The level's moves at its start, and the move counter hidden for levels without a limit.
    int baseMoves = 0;
    bool movesLabelShown = true;
    void disableMovesLabel() { movesLabelShown = false; }
    void doDrimsel() { ++drimselBursts; }
    void hitMoves() { ++movesPunches; }
    void showTapToSkipEnding();
    // The skip button's action; the tower also calls it at the end of an unskipped show.
    void skipEnding();
    // The win and loss results: the result window comes up after the celebration, once
    // the result has been saved.
    void onWin();
    void onLoose();
    // After t seconds saves the level's result and opens the result window.
    void waitForWindow(float t);
    // The continue offer and its two answers.
    void requestExtraMoves();
    void addExtraMoves();
    void cancelExtraMoves();
    // The result window's exit buttons.
    void onHome();
    void onSkip();
    void onRepeatLevel();
    void showBbomb() { resultPicture = "bbombs"; }
    void showPool8() { resultPicture = "pool8s"; }
    void showVoodieBallon() { resultPicture = "voodieBallons"; }
    void showBrokenHart() { resultPicture = "moves"; }
    void showVuvuzad() { resultPicture = "invasion"; }
    void endlessWindowSetUp();

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine waitForWindowRoutine(float t);
    engine::Routine endlessExitRoutine();
};

}  // namespace hud

#pragma once

#include <array>
#include <string>

#include "characters/tiger_control.h"
#include "characters/tiger_hud_control.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "hud/hints_manager.h"
#include "services/ad_mediation.h"
#include "shell/global.h"

namespace game { class SetConditions; }
namespace map { class LoadLevel; }
namespace powerups { class PowerUpActivation; }
namespace rewards { class UnlimitedPowerUpController; }
namespace shell { class WindowAnimation; }
namespace tutorial { class GameTutorial; }

namespace hud {

// The level HUD: the component on the level scene's interface canvas that links every
// element of the HUD and of the in-level windows, and carries the HUD's operations. It has
// no frame step of its own: the camera rig's refreshes the health bar, the goal panels and
// the moves counter every frame, and the tower, the level flow and the buttons call the
// rest. The level scene (hud_canvas.cpp) builds the elements and sets every link.
//
// Operations by file: start-up here (game_huds.cpp); the pause window, the sound menu,
// the banner and the developer operations (game_huds_pause.cpp); the moves
// counter and the points particles aim at (game_huds_moves.cpp); the drain flashes
// (game_huds_flashes.cpp); the end of a level (game_huds_results.cpp).
class GameHuds : public engine::Component {
public:
    // --- Moves counter --------------------------------------------------------------------
    engine::Handle<engine::Text> timeText;  // the moves left; hidden without a move limit
    engine::Handle<engine::Image> infinite;  // shown in its place in a level without a limit
    engine::Handle<engine::Text> movesText;  // its caption
    bool hitCoolDown = true;  // no punch of the counter runs
    int baseMoves = 0;        // the level's limit before pre-level extra moves

    // --- Points, stars, health and stamina -------------------------------------------------
    engine::Handle<engine::Text> actualPoints;
    engine::Handle<engine::Slider> starSliderBar;  // 0 to the three-star score
    engine::Handle<engine::GameObject> starSlider1;
    engine::Handle<engine::GameObject> starSlider2;
    engine::Handle<engine::GameObject> starSlider3;
    engine::Handle<engine::Slider> healthSlider;  // 0 to the tower's health
    engine::Handle<engine::Image> healthDrain;
    bool healthDrainSpark = false;
    engine::Handle<engine::Image> staminaDrain;
    bool staminaDrainSpark = false;
    engine::Handle<engine::Image> staminaDepleated;
    bool staminaDepleatedSpark = false;
    engine::Handle<engine::Image> shield;  // the pre-level shield booster is armed

    // --- Goals --------------------------------------------------------------------------------
    engine::Handle<engine::GameObject> winConditionsZone;
    // The two goal panels: the one in play and the one of the goals intro window (from
    // the first pause on, the pause window's).
    engine::Handle<HintsManager> mainContionManager;
    engine::Handle<HintsManager> initialContionManager;
    engine::Handle<engine::GameObject> initialWindowConditions;  // the goals intro window
    engine::Handle<engine::GameObject> mainCharacterCelebration;  // the win's main character
    engine::Handle<engine::Text> objectivesLabel;
    engine::Handle<engine::Text> objectivesTempLabel;
    engine::Handle<engine::GameObject> rewardHintHud;  // endless mode's reward hint
    engine::Handle<engine::Text> rewardHintHudTitle;
    engine::Handle<engine::Text> rewardHintHudLabel;
    engine::Handle<engine::Image> rewardHintHudImage;
    engine::Handle<engine::GameObject> rewardHintWindow;
    engine::Handle<engine::Text> rewardHintWindowLabel;
    engine::Handle<engine::GameObject> EndlessRewardImg;
    float introConditionTime = 0.75f;

    // --- Menu ---------------------------------------------------------------------------------
    engine::Handle<engine::Button> pauseButton;
    engine::Handle<shell::WindowAnimation> floatMenu;  // the small sound menu, opened at it
    engine::Handle<engine::Toggle> soundButton;
    engine::Handle<engine::GameObject> xSound;
    engine::Handle<engine::GameObject> xMusic;
    engine::Handle<engine::GameObject> alphaBackground;  // dims the level behind windows

    // --- Booster panels (the buttons come alive with the booster buttons) ---------------------
    engine::Handle<engine::GameObject> PUWindowH;  // landscape
    engine::Handle<engine::GameObject> PUWindowV;  // portrait
    // The five button places of each panel and the five buttons (block, row, column, area
    // and colour booster).
    engine::Handle<engine::GameObject> blockPUPositionH, rowPUPositionH, colPUPositionH, areaPUPositionH,
        colorPUPositionH;
    engine::Handle<engine::GameObject> blockPUPositionV, rowPUPositionV, colPUPositionV, areaPUPositionV,
        colorPUPositionV;
    engine::Handle<engine::Button> blockPUButton, rowPUButton, colPUButton, areaPUButton, colorPUButton;
    // Where each panel stands, on ordinary and on elongated (EX) screens.
    engine::Handle<engine::GameObject> PUWindowHpos, PUWindowHposEX, PUWindowVpos, PUWindowVposEX;
    // The booster's and the achievement's description windows, smaller on elongated portrait screens.
    engine::Handle<engine::GameObject> powerUpDescriptionWindow;
    engine::Handle<engine::GameObject> achivementDescriptionWindow;

    // --- The pause window (also the result window) ------------------------------------------
    engine::Handle<engine::GameObject> pauseWindow;  // carries an InGameWindow
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> statusText;  // the level line
    // The read-outs: characters, invaders at the top, waves and stars.
    engine::Handle<engine::Text> charsText, winersText, wavesText, starsText;
    engine::Handle<engine::GameObject> initialConditionPosition;  // where the goal panel sits
    engine::Handle<engine::Button> unpauseButon, repeatButon, exitButon, closeButon;
    engine::Handle<engine::Image> iconWaves;
    engine::Handle<engine::Image> mainCharImageText;     // lettered artwork, Spanish
    engine::Handle<engine::Image> mainCharImageTextENG;  // the same, every other language
    engine::Handle<engine::GameObject> spriteSwitchStars;  // the result window's hero
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Text> map, replay, next, next2, shareFB;  // button captions
    engine::Handle<engine::Text> claim, claim2, doubleReward;        // endless reward options
    // The endless reward window's choices: claim or double, then claim alone.
    engine::Handle<engine::GameObject> claimDoubleOptions;
    engine::Handle<engine::GameObject> claimOptions;
    // Its read-out of the silver coins left to convert and of the gold coins counted.
    engine::Handle<engine::GameObject> rewardResultHint;
    engine::Handle<engine::Text> rewardResultSilverHintLabel, rewardResultGoldHintLabel;
    engine::Handle<engine::Image> rewardResultSilverHintImage, rewardResultGoldHintImage;

    // --- The continue offer and the booster offer -------------------------------------------
    engine::Handle<engine::GameObject> moreMovesWindow;  // carries an InGameWindow
    engine::Handle<engine::Text> actualCoinsLabel;      // the coins, written at each offer
    engine::Handle<engine::GameObject> plusFive;        // badges: moves, or one more chance
    engine::Handle<engine::GameObject> plusChance;
    engine::Handle<engine::GameObject> spriteSwitch;    // the offer's hero figure
    std::string offerHeroPose;                           // the pose it was last given
    engine::Handle<engine::GameObject> addMovesButton;  // the pay button
    engine::Handle<engine::Text> noMoreMovesLabel;
    engine::Handle<engine::Text> addFiveMovesLabel;
    engine::Handle<engine::Text> keepPlayingLavel;
    engine::Handle<engine::Text> keepPlayingLavelVideo;
    engine::Handle<engine::Text> videoLabel;
    engine::Handle<engine::Text> newMovesCost;
    engine::Handle<engine::Text> firstMovesCost;
    engine::Handle<engine::GameObject> addMovesByVideoPanel;
    int actualMovesCost = shell::Global::INITIAL_EXTRA_MOVES_COST;
    bool freeExtraMoves = false;  // true only while a continue paid by a video is granted
    bool doubleRewardVideo = false;  // the video is the endless double reward
    // The shop stand-ins, opened over the window beneath (the coin shop, the flash sale),
    // and the coin labels their close refreshes.
    engine::Handle<engine::GameObject> shopWindow;
    engine::Handle<engine::GameObject> specialOfferWindow;
    engine::Handle<engine::Text> shopCoinsLabel;
    engine::Handle<engine::Text> actualCoinsPULabel;
    engine::Handle<engine::Text> actualBoosterCoinsLabel;
    int shopPromoTimerSets = 0;  // the shop's promotion timers were set (recorded until the shop is built)
    engine::Handle<engine::GameObject> morePUPWindow;
    engine::Handle<engine::Text> buyLabel;
    engine::Handle<engine::Text> buyLabelOne;

    // --- The five in-level boosters (booster_table.h; game_huds_boosters.cpp) ----------------
    // Per button (besides the button itself, above): its read-out, its armed marker and
    // the selection-feedback image the tutorial's lock clears; by index (id - 1) its lock,
    // its free text and clock, and its outline, on while armed.
    static constexpr int BoosterCount = 5;
    engine::Handle<engine::Text> blockPUText, rowPUText, colPUText, areaPUText, colorPUText;
    engine::Handle<engine::Image> blockPUSeection, rowPUSeection, colPUSeection, areaPUSeection, colorPUSeection;
    engine::Handle<engine::Image> blockPUSeectionFB, rowPUSeectionFB, colPUSeectionFB, areaPUSeectionFB,
        colorPUSeectionFB;
    std::array<engine::Handle<engine::GameObject>, BoosterCount> locks;
    std::array<engine::Handle<engine::Text>, BoosterCount> freeText;
    std::array<engine::Handle<engine::Text>, BoosterCount> freeTimer;
    std::array<engine::Handle<engine::Image>, BoosterCount> puOutlines;
    // The description window beside the mascot, and its place out of view.
    engine::Handle<engine::Image> powerUpImage2;
    engine::Handle<engine::Text> puTitle2, puDescription2;  // puDescription2 may be absent
    engine::Handle<engine::GameObject> powerUpDescriptionWindowEscapePosition;
    // Prices and texts of the booster last described or offered (setPUCost).
    int actualPUCostOne = 0;
    int actualPUCost = 0;
    engine::Handle<engine::Text> newPUCostOne, newPUCost, puTitle, puDescription;  // puTitle may be absent
    // The six older power-up buttons; no flow of the level shows them.
    engine::Handle<engine::Button> freezeButton, reverseButton, slowButton, pushButton, swapButton, chainButton;

    // The taps on the five buttons: disarm the armed one, open the offer without stock or
    // before the game has started, else arm the booster.
    void onBlockPU();
    void onRowPU();
    void onColPU();
    void onAreaPU();
    void onColorPU();
    // Clears every booster mark of the HUD (outlines, markers, description window).
    void resetPU();
    void showPowerUpDescriptionWindow(const std::string& picture, int id);
    void hidePowerUpDescriptionWindow();
    void setPUCost(int id);
    // The outline and marker of one booster (index id - 1); the tower clears them on a use.
    void setBoosterArmedLook(int booster, bool armed);
    bool boosterOutlineOn(int booster) const;
    bool boosterMarkerShown(int booster) const;
    // Hides both booster panels and the five booster buttons.
    void disablePUPanels();
    // Makes the five buttons non-interactive (for the scene; no flow calls it).
    void disablePowerUps();
    // The older power-up buttons, passed on to the camera rig.
    void onFreeze();
    void onReverse();
    void onSlow();
    void onSwap();
    void onChain();
    void onPush();
    // Closes the gap a hidden push button leaves.
    void hidePush();

    // --- The booster offer (game_huds_booster_offer.cpp) --------------------------------------
    engine::Handle<engine::Image> powerUpImage;  // the offered booster's picture
    int idPUPBuy = 0;                             // the booster of the offer last opened
    void requestExtraPUP(const std::string& picture, int id);
    void addExtraPUP();     // buys three
    void addExtraPUPOne();  // buys one
    void cancelExtraPUP();
    void hideRequestExtraPUP();
    void addThreePowerUps(int id, int count);
    // The tutorial's grant on a booster's introduction level: a stock of at least 1.
    void forceThreePowerUps(int id);

    // --- The replay window (game_huds_replay.cpp) ------------------------------------------
    engine::Handle<shell::WindowAnimation> _replayWindowAnimation;
    engine::Handle<game::SetConditions> _setConditions;
    engine::Handle<powerups::PowerUpActivation> _powerUpActivation;
    engine::Handle<map::LoadLevel> _loadLevel;
    engine::Handle<engine::Text> boostersReplayTxt, playReplayTxt, objectivesReplayTxt;

    // --- The free-booster presentation (game_huds_free_boosters.cpp) -------------------------
    engine::Handle<rewards::UnlimitedPowerUpController> infinitePowerUps;
    void showInfinitePUs();
    void setInfinitePowerUps();
    void increaseInfinitePowerUpCounterOnUI();

    // --- Other components -------------------------------------------------------------------
    engine::Handle<characters::TigerControl> tigerControl;
    engine::Handle<characters::TigerHudControl> tigerHudControl;  // the mascot of the win
    engine::Handle<tutorial::GameTutorial> gameTutorial;
    bool paused = false;

    // --- Start-up and the values others read ----------------------------------------------
    // The HUD's start-up (the engine calls it once, with the level scene).
    void start() override;
    // The continue offer's video option: offered when videos are allowed, the player has
    // 4 lives or fewer and the network is there.
    void StartAdds();
    // Base flight time of the goal particles, in seconds.
    float delayForUpdate() const { return delayForUpdate_; }
    void setDelayForUpdate(float seconds) { delayForUpdate_ = seconds; }

    // --- Layout by orientation (game_huds_layout.cpp) ---------------------------------------
    // The HUD's half of the mascot's portrait and landscape layouts: the booster panels,
    // their buttons, the sound menu and the canvas's reference screen.
    void goVertical();
    void goHorizontal();

    // --- Moves counter and aim points (game_huds_moves.cpp) --------------------------------
    // Punches the counter after a move; a move during the punch gets none of its own.
    void hitMoves();
    void endHitMoves() { hitCoolDown = true; }
    // A level without a move limit: the infinity sign in place of the counter (and, in
    // endless mode, the reward hints and their captions).
    void disableMovesLabel();
    // Where goal particles of characters fly: the goal zone.
    engine::Vec3 winConditionsPosition() const;
    // Where the sand clock's particle flies: the world point the main camera shows at the
    // counter's caption, 1.5 in front of its near plane.
    engine::Vec3 movesPosition() const;
    // Parks the goals intro window off screen once it has left.
    void backPosition();
    void disableBackWindow();

    // --- Goals (game_huds_goals.cpp) -----------------------------------------------------
    // Both goal panels from the goal counters (the HUD's, then the intro window's), then
    // the moves counter: the tower's level set-up, once per level.
    void setConditions();
    // The goals intro window grows in after 0.5 s; windowConditionOut shrinks it and
    // parks it (backPosition).
    void windowConditionEnter();
    void windowConditionOut();
    // The win's main character scales in and the mascots celebrate; hideMainCharacter
    // shrinks it away.
    void showMainCharacter();
    void hideMainCharacter();

    // --- Drain flashes (game_huds_flashes.cpp) ------------------------------------------------
    void healthDrainSparks();
    void energyDrainSpark();
    void energyDepleatedSpark();

    // --- The continue offer, rewarded videos and the shop hooks (game_huds_continue.cpp) ---
    // The video panel in place of the pay button, or the pay button back.
    void showVideoOption();
    void hideVideoOption();
    bool videoOptionShown = false;
    void hideRequestExtraMoves();
    // Starts a rewarded video (the offer's video button, the endless double reward).
    void ShowAd();
    void RewardedVideoAdRewardedEvent(const services::AdMediation::Placement& placement);
    void RewardedVideoAdShowFailedEvent(const services::AdMediation::ShowError& error);
    void RewardedVideoAdClosedEvent();
    // The coin shop, or the flash sale while one is valid, over the window beneath.
    void requestShop();
    void hideShop();
    void hideShopDelayed();
    void closeSpecialOffer();
    // Drops the ad subscriptions and gives the sound back: a result after the level has
    // gone does nothing.
    void onDestroy() override;

    // --- The pause window, the sound menu and the banner (game_huds_pause.cpp) -------------
    // Shows the banner and closes the sound menu; once the game has started, fills the
    // read-outs, takes the goal panel into the window and opens it (the result flows
    // open the result window this way too).
    void onPause();
    // The resume: on a stopped level it leaves (onHome); otherwise the window closes.
    void onContinue();
    // The replay window, or a replay at once (no lives, a low highest level, endless).
    void onRepeat();
    // The level window shown again in the level, its play button replaying the level.
    void openReplayWindow();
    void onSound();  // the sound toggle: all audio for this run
    void onOpenFloatMenu();
    void onCloseFloatMenu();
    void onSoundFloatMenu();  // stored: "SoundOff"
    void onMusicFloatMenu();  // stored: "MusicOff"
    void ShowBanner();
    void HideBanner();
    // Developer operations, offered by no button of the level.
    void onZoom();
    void onTMP();
    void onPrintMatrix();

    // --- Star marks, result stars and share (game_huds_star_marks.cpp,
    // game_huds_result_stars.cpp, game_huds_share.cpp) ----------------------------------
    // The flying star (a PickupStarAnimation), hidden until the first star of the level.
    engine::Handle<engine::GameObject> starFX;
    int starCounter = 0;  // flying stars sent so far in this level
    // Sends the flying star to the next star mark (a pillow's star routine calls it).
    void enableStarFX();
    // Hides the flying star (its animation calls it at its end).
    void disableStarFX();
    // Lights all three star marks, in order.
    void fillStars();
    // The victory window's star group and its three stars (scale 0 until they scale in).
    engine::Handle<engine::GameObject> starsBG;
    engine::Handle<engine::GameObject> star1Anim, star2Anim, star3Anim;
    // The result stars one by one from `delayStar` seconds on, then the mascot's voice.
    void triggerStars(float delayStar);
    // The share group (share and next buttons) and the share button's +3 coins badge.
    engine::Handle<engine::GameObject> fbOptions;
    engine::Handle<engine::GameObject> sharePlus;
    void enableSharePlus();
    // The share button: the badge pays its coins once, then the screenshot is shared.
    void onShare();

    // --- End of level: the skip button, the results and the continue offer -----------------
    engine::Handle<engine::Button> skipButton;  // shown while the win's ending runs
    engine::Handle<engine::Text> tapToSkipTxt;
    bool extraMovesOfferOpen = false;  // the offer is open (from its request to its answer)
    int winResults = 0;
    int lossResults = 0;

    void showTapToSkipEnding();
    // The skip button's action; the tower also calls it at the end of an unskipped show.
    void skipEnding();
    // The win and loss results: the result window comes up after the celebration, once
    // the result has been saved.
    void onWin();
    void onLoose();
    // The HUD's part of the win: the celebration, the window and the result stars, or
    // after a skip the window and the stars at once.
    void divideTimeForWinSecuence();
    // After t seconds saves the level's result and opens the result window.
    void waitForWindow(float t);
    // The continue offer and its answers: pay (or the shop when coins are short), decline.
    void requestExtraMoves();
    void addExtraMoves();
    void cancelExtraMoves();
    // The result window's exit buttons.
    void onHome();
    void onSkip();
    void onRepeatLevel();

    // --- Lose-reason poses, the win celebration and the achievement banner
    // (game_huds_celebration.cpp, achievement_banner.cpp) -------------------------------
    // The result window's hero takes the pose of the loss's cause; an endless run shows
    // its reward picture.
    void showBbomb();
    void showPool8();
    void showVoodieBallon();
    void showBrokenHart();
    void showVuvuzad();
    // The game logo bounces in with its sound, voice and burst, and leaves 2 s later.
    engine::Handle<engine::GameObject> gameLogo;
    void doDrimsel();
    // The banner of an achievement won in the level (index from 0): it slides in, sounds
    // at 0.3 s and slides out at 3 s; a later banner replaces the texts and is not cancelled.
    engine::Handle<engine::Text> achivementDescriptionTxt, achivementTitleTxt;
    engine::Handle<engine::GameObject> achivementDescriptionWindowInPosition;
    engine::Handle<engine::GameObject> achivementDescriptionWindowEscapePosition;
    void showAchivementDescriptionWindow(int achivementID);

    // --- The endless run's reward (endless_reward.cpp, endless_reward_window.cpp) -------
    int rewardCounter = 0;    // silver coins found and not yet converted
    int goldTransfer = 0;     // silver coins converted so far
    int goldCounter = 0;      // whole gold coins of goldTransfer
    int lastGoldCounter = 0;  // gold coins on the window's gold label
    bool rewardAnimCoolDown = true;  // no punch of the run's coin icon is pending
    // A pillow's reward object opened (after it raised rewardCounter): both read-outs,
    // and a punch of the coin icon unless one is pending.
    void updateRewardCounter();
    void rewardAnimComplete() { rewardAnimCoolDown = true; }
    // onLoose in endless mode: grants the gold coins at once and counts them up on the window.
    void calcGoldCoins();
    // The reward window: its choices in place of the result buttons, and its message.
    void endlessWindowSetUp();
    // The double button: the claim option in its place and a rewarded video.
    void getDoubleReward();
    // The video's reward: the grant once more, counted on the gold label after the count-up.
    void doubleEndlessCoins();
    void playSoundCoins();

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine waitForWindowRoutine(float t);
    engine::Routine winSecuenceRoutine(bool skipped);
    engine::Routine resultStarsRoutine(float delayStar);
    void lightStarMark(const engine::Handle<engine::GameObject>& mark) const;
    engine::Routine stopTime();
    void placeGoalPanel();
    void playClip(bool opening) const;
    engine::Routine exitFromEndlesCoroutine();
    engine::Routine doDrimselCoroutine();
    engine::Routine hideAchivementDescriptionWindowCoroutine();
    engine::Routine calcGoldCoinsCoroutine();
    engine::Routine doubleEndlessCoinsCoroutine(int coinsToAdd);
    void posedForLoss(const char* pose);
    void closeGoldCount();
    void punchGold(float seconds);
    bool countingGold_ = false;  // the count-up chain runs
    int grantedGold_ = 0;        // what calcGoldCoins granted; the double pays it again
    int doubleAwaiting_ = 0;     // a double's coins whose count waits for the count-up
    engine::Routine hideShopRoutine();
    void dropVideoListener();
    void playVoice(int index) const;
    void tapBooster(int id);
    void buyExtraPUP(int count, int price);
    engine::Routine infinitePUsRoutine();
    int videoListener_ = 0;
    engine::Routine healthDrainRoutine();
    engine::Routine energyDrainRoutine();
    engine::Routine energyDepleatedRoutine();

    float delayForUpdate_ = 0.25f;
};

}  // namespace hud

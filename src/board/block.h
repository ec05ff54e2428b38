#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/busy_pillows.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace obstacles {
class WinCondition;
}
namespace powerups {
class blockPowerUp;
}

namespace board {

class TowerControll;

// One pillow of the tower. The level scene holds a fixed stock of pillow objects; the
// tower moves them between its stocks and its grid, and a pillow that leaves the tower
// resets itself and goes back to its stock (no pillow is created during a level).
//
// Colour values: 0 .. avalibleMaterials - 1 playable; higher values the scene's other
// colours; 98 hidden under an obstacle; 99 carries a power-up; -1 static empty block.
class Block final : public engine::Component {
public:
    // --- Anchors and looks set on the pillow's template --------------------------------
    engine::Handle<engine::GameObject> blockMesh;
    engine::Handle<engine::GameObject> walkPoint;
    engine::Handle<engine::GameObject> jumpPoint;
    engine::Handle<engine::GameObject> climbPointL;
    engine::Handle<engine::GameObject> climbPointR;
    engine::Handle<engine::GameObject> climbPointC;
    engine::Handle<engine::GameObject> jumpPointC;
    engine::Handle<engine::GameObject> winPoint;
    engine::Handle<engine::GameObject> decalPoint;
    engine::Handle<engine::GameObject> spawnPoint;
    engine::Handle<engine::GameObject> particleSpawnPoint;

    bool staticBlock = false;
    bool avoidUndone = false;
    std::vector<std::string> ornaments;  // ornament templates
    engine::Handle<engine::GameObject> ornamentInstance;
    int ornamentSize = 0;
    BusyMark<bool> isDetachable{this};
    float weight = 2.0f;
    int hitPower = 1;
    float timeToDetach = 0.1f;
    float tmpTimeToDetach = 0.0f;
    float baseDelayToOpen = 0.01f;
    float tmpBaseDelayToOpen = 0.0f;
    BusyMark<bool> isDetached{this};
    int rowsToGetDown = 0;
    float blockHeight = 0.0f;
    bool isBussyFalling = true;
    int ren = 0;
    int col = 0;
    bool alreadySelected = false;
    int color = 0;
    int originalColor = 0;
    BusyMark<bool> open{this};
    float originalScale = 1.0f;
    float timeToOpen = 0.1f;
    float tmpTimeToOpen = 0.0f;
    float maxDelayToOpen = 0.1f;
    float actualDelayToOpen = 0.1f;
    int pathValue = 0;
    bool visited = false;
    std::vector<std::string> gemPrefab;  // entry 1 is the one used
    int gemValue = 0;
    engine::Handle<engine::GameObject> gemInstance;
    std::string actionToTriger;
    std::string directionToTriger;
    float timeForSwap = 1.0f;
    bool allowDecals = false;
    std::vector<std::string> decalPrefabOptions;
    std::string decalMat;
    engine::Handle<engine::GameObject> decalMesh;
    std::vector<engine::Handle<engine::GameObject>> comboDecals;
    int comboDecalIndex = 0;
    engine::Handle<engine::GameObject> capturedNPC;
    bool alreadyBlinking = false;
    bool webReady = false;
    engine::Handle<engine::GameObject> selectionMarker;
    engine::Handle<engine::GameObject> powerUpInstance;
    bool isDetachableDummy = false;
    engine::Handle<engine::GameObject> winConditionInstance;
    bool playSound = false;
    bool enableFireParticle = false;
    bool animateBlock = true;
    bool ocluded = false;
    bool prisonerReleased = false;
    bool powHit = false;
    char colateralHit = 'n';
    engine::Handle<engine::GameObject> firePowerUpStage;
    int generatorColor = 0;
    engine::Vec3 swapPositionOrigin{0, 0, 0};
    engine::Vec3 swapRotationOrigin{0, 0, 0};
    engine::Vec3 swapPositionDestiny{0, 0, 0};
    engine::Vec3 swapRotationDestiny{0, 0, 0};
    int swapRenOrigin = 0;
    int swapColOrigin = 0;

    // --- Engine hooks -------------------------------------------------------------------
    void awake() override;
    void start() override;
    // Another collider entered the pillow's (a falling-out pillow's collider is a trigger):
    // characters tagged "NPC" are hit, objects tagged "Ornament" stop the pillow.
    void triggerEntered(engine::GameObject& other);
    void onTriggerEnter(engine::Collider& other) override;
    bool wantsUpdate() const override { return false; }

    // --- Pillow component ---------------------------------------------------------------
    void tutorialScale();
    void tutorialPUScale();
    void setStatic(bool openBlock, bool ornament, bool staticMaterial);
    void resetStaticOnOpenBlock();
    void resetScale();
    void disableBlock();
    void enableBlock();
    void showBlock();
    void hideBlock();
    bool isOcluded() const { return ocluded; }
    void setMaterial(int matNum);
    void changeMaterial();
    void swapMaterial();
    void swapMaterial(int matOrigin, int matDestiny);
    void OpenClose();
    void OpenCloseDelayed(int delay, int maxDelay);
    void setTimeToOpen(float newTimeToOpen, float newTimeToDetach, float delayToOpen);
    void detachBlock();
    void releaseBlock();
    void inmediateReleaseBlock();
    void selectBlock();
    void deselectBlock();
    void deselectBlockWithSound();
    void addMarker(engine::GameObject* marker);
    void fixWinPoint();
    void SimulateDestroy(engine::GameObject& self);

    // --- Motion and stock ---------------------------------------------------------------
    void onDetach();
    void getDown();
    void getUp();
    void forceGetDown();
    bool validPosition() const;
    void forceBlockPosition();
    void forceToPoolDelayed();
    void destroyBlock();
    void hitBack();
    void startSwap(engine::GameObject& swapDestiny, int dRen, int dCol);
    void cancelSwap();
    void swapArrived() {
        if (motion_ == Motion::Swapping) motion_ = Motion::None;
    }
    void punchBlockScale();
    void downCompressScale();
    void upCompressScale();
    void resetAnimation() { animateBlock = true; }
    void playSoundOnOpenClose();
    void spawnParticleOnOpenClose();
    void countRewardOpened();
    void playSoundOnDestroy();
    void spawnParticleOnDerstroy();
    void spawnEatParticles();
    void playStar();
    void playPower();
    void explode();
    void swap();

    // --- Obstacle and power-up hooks the board itself needs -----------------------------
    obstacles::WinCondition* winCondition() const;
    int conditionKind() const;  // -1 without an obstacle
    bool isJail() const;
    bool isRandBlock() const;
    bool isRandObject() const;
    bool isRandBObject() const;
    bool isVoodieJail() const;
    bool isMatcher() const;
    bool isPrisoner() const;
    bool isPool8() const;
    bool isBallon() const;
    bool isVoodieBallon() const;
    bool isMoneyBox() const;
    bool isSecuencerRed() const;
    bool isSecuencerGreen() const;
    bool isRandomSecuencerRed() const;
    bool isRandomSecuencerGreen() const;
    bool isPlayableCondition() const;
    // A flying enemy may land here, or drop an obstacle here: nothing on the pillow, not
    // fixed, not moving; with `checkPlayOnCol` also nothing falling or opening above it.
    bool isValidForFlyingVoodie(bool checkPlayOnCol) const;
    bool hasGravityOff() const;
    void freeWinCondition();
    void inmediateFreeWinCondition();
    void freePowerUp();
    // Puts a power-up of the given template kind (powerups::blockPowerUp::Kind) aimed at
    // colour tColor on the pillow; the pillow hides and carries colour 99.
    void setPowerUp(int powerUpKind, int tColor);
    // Takes the power-up away without firing it: the pillow shows its own colour again.
    void resetPowerUp();
    // The code of the power-up carried (1 to 4), -1 without one.
    int powerUpType() const;
    // The power-up carried, none without one (or while it is being removed).
    powerups::blockPowerUp* powerUp() const;
    // Fired at once: the pillow takes its own colour back and, unless a staged firing
    // waits on it, loses the power-up and shows again.
    void firePowerUp();
    // Fired in two stages (reached by another power-up's area): the first gives the colour
    // back and keeps the power-up, still shown, until the pillow opens; the second removes
    // it and shows the pillow.
    void firePowerUpStage1();
    void firePowerUpStage2();
    // The code of the power-up kept between the stages, -1 without one.
    int stagedPowerUpType() const;
    // A pillow that opens or is shown with a staged power-up has the tower finish that
    // firing (its second stage) first.
    void finishStagedPowerUp();
    // A block generator may repaint the pillow: no obstacle, no power-up, not static, not falling.
    bool isValidForBlockGenerator() const;
    // May a power-up's area take the pillow in? No for prisoners, generators, red
    // sequencers, lasers and matchers; a matcher turns and a manual laser charges on the way.
    bool isValidForPU();
    // The same answer with no effect on any obstacle: what a preview asks.
    bool isValidForPUPreview() const;
    void postReleaseActions(int kind, int randObject);
    void countPrisoner();
    void releasePrisoner(int posRen);
    void releasePool8(int posRen);
    void releaseBallon(int posRen);
    void releaseVoodieBallon(int posRen);
    void captureNPC();
    void releaseNPC();
    // A closed, movable pillow with no character on it becomes a ledge a web will open.
    void prepareWeb();
    // A spider's web on a web-ready pillow: the web's sound, effect and look, and the
    // pillow opens or closes.
    void fireWeb(const engine::Material& material, const std::string& particle);
    void spawnUpdateConditionParticle();
    // The sequencer on the pillow turns green, with the spot light's sound.
    void setSecuencerGreen();
    void setRandomSecuencerGreen();

    // --- Preparing the pillow for the obstacle placed on it (block_condition_setup.cpp) ---
    // Each hides the pillow and gives it colour 98, except a jail, a count-down bomb and a
    // chameleon, which leave it in play under them. A target uses the clam's.
    void setWinConditionBall();
    void setWinConditionIce();
    void setWinConditionJail();
    void setWinConditionLego();
    void setWinConditionColorLego();
    void setWinConditionPrisoner();
    void setWinConditionMoneyBox();
    void setWinConditionBbomb();
    void setWinConditionBchameleon();
    void setWinConditionRandBlock();
    void setWinConditionRandObject();
    void setWinConditionRandBObject();
    void setWinConditionToaster();
    void setWinConditionVoodieJail();
    void setWinConditionSewingMachine();
    void setWinConditionSandClock();
    void setWinConditionSecuencer();
    void setWinConditionRandomSecuencer();
    void setWinConditionMagnet();
    void setWinConditionMatcher();
    void setWinConditionBallon();
    void setWinConditionBallonGenerator();
    void setWinConditionVoodieBallon();
    void setWinConditionVoodieBallonGenerator();
    void setWinConditionLaserAuto();
    void setWinConditionLaserManual();
    void setWinConditionPoolColor();
    void setWinConditionPool8();
    void setWinConditionReward();
    void setWinConditionBlockGenerator();
    void setWinConditionMole();
    void setWinConditionClam();
    void setWinConditionJelly();
    void setWinConditionUfo();
    void setWinConditionHoneyComb();
    void setWinConditionLightSerie();

    // --- What a move does to the pillow's obstacle (block_move_hooks.cpp) ----------------
    // One hit by a group of colour colorHit: the hits the obstacle has left, 0 when the hit
    // did not count on it (then the move counts a goal for the pillow).
    int updateConditionHits(int colorHit);
    // The obstacle may be hit by a group of colour colorB next to it.
    bool isValidWinCondition(int colorB) const;
    // Hits the character on the pillow's cell after the pillow's opening slot.
    void KillVoodieDelayed(int delay, int maxDelay);
    // The small punch of a pillow next to a blast, by its side mark.
    void executeColateralHit();
    // A power-up or booster is about to hit: an eight-ball spends nothing.
    void setSafeAction();
    int powerUpColorTarget() const;
    // Shows the decal of that index (0 none, 1 horizontal arrow, 2 vertical arrow, 3 bomb,
    // 4 colour power-up) announcing what the pillow's group would leave.
    void selectDecal(int decalNumber) { shownDecal = decalNumber; }
    int shownDecal = 0;

    // --- Board bookkeeping --------------------------------------------------------------
    // Raised by every return to the stock; routines and tween callbacks started in an
    // earlier life end quietly, so a reused pillow is never driven by its old motion.
    int life() const { return life_; }
    // Where the pillow's current motion is heading (for tests and tools).
    enum class Motion { None, FallingOut, Falling, Rising, Destroying, Swapping };
    Motion motion() const { return motion_; }
    // The collider on the pillow's root object (so hidden far-side pillows stay hittable).
    bool colliderEnabled() const;
    bool colliderIsTrigger() const;
    void setColliderEnabled(bool enabled);
    void setColliderTrigger(bool trigger);
    int materialIndex() const { return materialIndex_; }

    TowerControll* tower() const;

private:
    friend class BusyPillows;

    engine::Routine OpenCloseCorutine(int life);
    engine::Routine detachCountDownCorutine(int life);
    engine::Routine spawnPropsCorutine(int life);
    engine::Routine getDownCoroutine(int life);
    engine::Routine getUpCoroutine(int life);
    engine::Routine forceToPoolCoroutine(int life);
    engine::Routine destroyBlockCorutine(int life, float waitTime);
    engine::Routine playStarCoroutine(int life);
    engine::Routine playPowerCoroutine(int life);
    engine::Routine killVoodieCoroutine(int life);
    engine::Routine cascadeCoroutine(int life, int kind);
    engine::Routine releaseCascade(int kind);
    void hitBlockGenerator(obstacles::WinCondition& w);
    // An obstacle takes the pillow out of play: hidden, colour 98.
    void coverForObstacle();
    void punch(const engine::Vec3& amount, float duration, int vibrato, float elasticity);

    void startRowStep();
    void finishRowMove();
    void setMeshActive(engine::GameObject* object, bool active);
    float timeForBlockFall() const;
    int gridRows() const;
    int gridCols() const;
    bool conquerLevel() const;
    void killMotionTweens();

    int life_ = 0;
    BusyMark<Motion> motion_{this};
    bool busyNoted_ = false;  // held by BusyPillows
    int materialIndex_ = -1;
};

}  // namespace board

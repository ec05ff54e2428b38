#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {
class Animator;
class TextMesh;
}  // namespace engine
namespace board {
class Block;
}
namespace shell {
class SoundControl;
}

namespace obstacles {

// An obstacle or goal object standing on a pillow (or, for bubbles and curtains, over a
// cell). One component serves all 47 kinds: what a hit does, which groups may hit it, its
// pins, its three ways of leaving the tower, and each kind's own machinery (bomb timers,
// sequencer lights, matcher colours, lasers, moles and clams, prisoners).
//
// Pins are the object's sub-objects by index (needles, bricks, colour markers, animals,
// lights); an operation that looks for a pin that is not there skips it and logs it.
class WinCondition final : public engine::Component {
public:
    enum conditionType {
        bubble = 0, ball = 1, ice = 2, jail = 3, lego = 4, colorLego = 5, prisoner = 6, moneyBox = 7,
        bomb = 8, bbomb = 9, bchameleon = 10, randBlock = 11, randObject = 12, toaster = 13,
        voodieJail = 14, poolColor = 15, pool8 = 16, iceGenerator = 17, sewingMachine = 18,
        sandClock = 19, secuencer = 20, randomSecuencer = 21, magnet = 22, matcher = 23, ballon = 24,
        ballonGenerator = 25, laserAuto = 26, laserManual = 27, voodieBallon = 28,
        voodieBallonGenerator = 29, randBObject = 30, flyingVoodie = 31, reward = 32,
        blockGenerator = 33, star = 34, voodie = 35, mole = 36, clam = 37, target = 38, jelly = 39,
        ufo = 40, curtain = 41, honeyComb = 42, lightSerie = 43, pup1 = 44, pup2 = 45, pup3 = 46
    };
    using Part = engine::Handle<engine::GameObject>;
    // The prisoner figures' fall events (no arguments, no result).
    using StartFalling = engine::Event<>;
    using EndFalling = engine::Event<>;

    // --- Fields, in the order of the design -------------------------------------------------
    int ren = 0;  // the cell: row from the bottom, column round the tower
    int col = 0;
    Part model;  // the visible body
    std::vector<Part> pins;
    int forceColorHit = -1;  // pillow colour + 1, 6 for a full lego, -1 none
    std::optional<engine::Material> modifierMaterial;  // the bricks a lego starts with
    conditionType typeCondition = bubble;
    int hits = 0;
    bool gravityOff = false;
    std::vector<Part> expelPoints;
    std::vector<engine::Vec3> expelPath;  // world points of expelPoints, fixed at start
    float originalScale = 1.0f;
    int spawnObject = 0;
    engine::Handle<engine::TextMesh> timerLabel;
    int timerCounter = 0;  // a bomb's moves left, a laser's charge
    Part fan;
    bool startShakeSewing = false;
    Part matchImgCilinder;
    int order = 0;
    std::vector<Part> particles;  // a laser's charge lights: [0] at charge 1, [1] at charge 2
    Part ledOn;
    bool spawnCoolDown = false;
    bool directionIsH = true;
    int hitAcumulator = 0;
    int colorGenerator = 0;  // colour + 1, 0 any
    std::vector<Part> cakeOptions;
    Part berry;
    engine::Handle<engine::Animator> animationRoot;
    bool safeAction = false;
    std::vector<Part> partToHide;
    bool allowHidePart = true;
    float laserTime = 1.0f;
    EndFalling OnEndFalling;
    StartFalling OnStartFalling;
    bool waitTurn = false;
    // The goal key placement stored for this object; empty: the kind's own.
    std::string goalKeyOverride;

    // --- Kind tests -----------------------------------------------------------------------------
    bool is(conditionType kind) const { return typeCondition == kind; }
    bool isIce() const { return is(ice); }
    bool isIceGenerator() const { return is(iceGenerator); }
    bool isJelly() const { return is(jelly); }
    bool isBallon() const { return is(ballon); }
    bool isBallonGenerator() const { return is(ballonGenerator); }
    bool isVoodieBallon() const { return is(voodieBallon); }
    bool isVoodieBallonGenerator() const { return is(voodieBallonGenerator); }
    bool isLaserAuto() const { return is(laserAuto); }
    bool isLaserManual() const { return is(laserManual); }
    bool isJail() const { return is(jail); }
    bool isBBomb() const { return is(bbomb); }
    bool isBChameleon() const { return is(bchameleon); }
    bool isRandBlock() const { return is(randBlock); }
    bool isRandObject() const { return is(randObject); }
    bool isRandBObject() const { return is(randBObject); }
    bool isToaster() const { return is(toaster); }
    bool isVoodieJail() const { return is(voodieJail); }
    bool isPoolColor() const { return is(poolColor); }
    bool isPool8() const { return is(pool8); }
    bool isPrisoner() const { return is(prisoner); }
    bool isMoneyBox() const { return is(moneyBox); }
    bool isSewingMachine() const { return is(sewingMachine); }
    bool isSandClock() const { return is(sandClock); }
    bool isMagnet() const { return is(magnet); }
    bool isMatcher() const { return is(matcher); }
    bool isBlockGenerator() const { return is(blockGenerator); }
    bool isMole() const { return is(mole); }
    bool isClam() const { return is(clam); }
    bool isTarget() const { return is(target); }
    bool isUfo() const { return is(ufo); }
    bool isCurtain() const { return is(curtain); }
    bool isHoneyComb() const { return is(honeyComb); }
    bool isLightSerie() const { return is(lightSerie); }
    // Sequencers: pin 0 is the red light, pin 1 the green one.
    bool isSecuencerRed() const { return is(secuencer) && pinShown(0); }
    bool isSecuencerGreen() const { return is(secuencer) && pinShown(1); }
    bool isRandomSecuencerRed() const { return is(randomSecuencer) && pinShown(0); }
    bool isRandomSecuencerGreen() const { return is(randomSecuencer) && pinShown(1); }
    // Kinds that hold their pillow in its cell when the column settles.
    static bool isGravityOffKind(conditionType kind);
    // Kinds no group of any colour hits.
    static bool isNeverHitKind(conditionType kind);

    // The goal key this object counts: the kind's name followed by "s", unless placement
    // stored another (objects placed as targets count "targets").
    std::string goalKey() const;

    // --- The shared hit model -------------------------------------------------------------------
    // One hit: sound, punch and particle by the hits before it, then one hit less.
    void updateHits(int color);
    // The pins' answer to the hit just taken.
    void updatePins(int color);
    // Whether a group of colour colorB (0-based) touching the object hits it.
    bool isValid(int colorB) const;
    // Shows the pins that fit the object's hits and forced colour (placement calls it).
    void setPins();
    void randomizePins();
    void randomizePinsZ() {}
    void expelPin(int pinNum);
    void expelNeddle(int pinNum);
    void deletePin(int pinNum);
    void removeRandomPin();
    void showTurtle(int pinNum);
    void showChiken(int pinNum);

    // The pillow shows or hides the object with itself: the renderers of the model and the
    // pins switch, the objects stay active.
    void show();
    void hide();
    // The limbs the board hides for all obstacles at once (only the active ones).
    void showParts();
    void hideParts();

    // --- Leaving the tower ------------------------------------------------------------------------
    // An overlay popped or taken away: lowers its goal, pops, removes its pins and itself.
    void destroyCondition(const engine::Vec3& partSpawnPoint);
    void updateDB();
    // The pillow lets go of it: gone 1 s later when active, left in place otherwise.
    void deleteCondition();
    void inmediateDeleteCondition();

    // --- Prisoner falls: raise the figures' events ---------------------------------------------
    void prisonerStartFall() { OnStartFalling.raise(); }
    void prisonerGoDown() { OnEndFalling.raise(); }

    // --- Per-kind machinery (win_condition_machinery.cpp) ---------------------------------------
    // Count-down bomb.
    bool updateTimer(int val);
    void normalizeTimerBy(int minVal);
    void startShake();
    // Sequencers.
    void setSecuencerGreen();
    void setRandomSecuencerGreen();
    // Matcher: the pins are its colours; the cylinder turns -120 degrees per colour.
    void setRandMatch();
    void setMatch(int num);
    void match();
    int getMatch() const;
    // Ice and jelly.
    void setIce(int num);
    void setJelly(int num);
    void startFan();
    // Sewing machine and block generator shake, at most one at a time.
    void shakeSewing();
    // Balloons.
    void inflateBallon();
    void inflateBallonInmediate();
    void inflateVoodieBallon();
    void inflateVoodieBallonInmediate();
    // Lasers: the charge picks the lights and the beat of the beep.
    void laserCharge(int chargeAmount);
    void laserReset(int resetTo);
    void fireLaser();
    void fireLaserOnOpen();
    bool beeping() const;
    // Cupcake generator.
    void hitCake(int hitNum);
    // Turtle and chick: hide again unless this move showed them.
    void hideMole();
    void hideClam();
    void switchTarget() {}
    // The figures jump free.
    void releasePrisoner();
    void releasePool8();
    void forcePin(int pinNum);

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    bool pinShown(std::size_t index) const;
    // The pin at index, or nullptr with a log line naming what looked for it.
    engine::GameObject* pinAt(int index, const char* what) const;
    static engine::GameObject* partAt(const std::vector<Part>& list, int index, const char* list_name,
                                      const char* what);
    board::Block* pillow() const;
    // The pillow's jump point (the object's own place without a pillow).
    engine::Vec3 effectPoint() const;
    void playConditionSound(const std::string& clip) const;
    void spawnParticle(const std::string& effect) const;
    void hitEffects(int hitsBefore);
    void movesMarker();
    void ownPunch();
    void flyPin(int pinNum, float turnTo, bool linear);
    void setRenderers(bool on);
    void turnCylinder(int colour, bool fullAngle);
    void challengeCount() const;
    void lights(bool first, bool second);
    void releaseSound(std::size_t index) const;
    void hideAgain(const std::string shell::SoundControl::*clip);
    void restartBeep();
    void stopBeep();
    engine::Routine beepRoutine();
    engine::Routine ledRoutine();
    engine::Routine sewingShakeRoutine();

    engine::RoutineHandle beep_;
};

}  // namespace obstacles

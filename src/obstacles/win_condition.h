#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace obstacles {

// The obstacle or goal object a pillow carries. This holds what the board reads and
// writes of it; the obstacle machinery itself builds on it.
class WinCondition : public engine::Component {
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

    conditionType typeCondition = bubble;
    int hits = 1;
    bool safeAction = false;
    int hitAcumulator = 0;
    int colorGenerator = 0;
    int spawnObject = 0;
    bool spawnCoolDown = false;
    bool allowHidePart = true;
    bool gravityOff = false;
    engine::Handle<engine::GameObject> model;
    std::vector<engine::Handle<engine::GameObject>> pins;  // a sequencer: 0 red, 1 green

    bool is(conditionType kind) const { return typeCondition == kind; }
    bool isJail() const { return is(jail); }
    bool isBBomb() const { return is(bbomb); }
    bool isBChameleon() const { return is(bchameleon); }
    bool isPrisoner() const { return is(prisoner); }
    bool isPool8() const { return is(pool8); }
    bool isBallon() const { return is(ballon); }
    bool isVoodieBallon() const { return is(voodieBallon); }
    bool isMatcher() const { return is(matcher); }
    bool isMoneyBox() const { return is(moneyBox); }
    bool isSecuencerRed() const { return is(secuencer) && pinShown(0); }
    bool isSecuencerGreen() const { return is(secuencer) && pinShown(1); }
    bool isRandomSecuencerRed() const { return is(randomSecuencer) && pinShown(0); }
    bool isRandomSecuencerGreen() const { return is(randomSecuencer) && pinShown(1); }

    // Switch the model and the pins on or off (entries that are gone are skipped).
    void show();
    void hide();
    void showParts();
    // Removes the object 1 s later when it is active; at once for the immediate form.
    void deleteCondition();
    void inmediateDeleteCondition();
    // Prisoner figures' fall events and releases; counted so callers can be checked.
    void prisonerStartFall() { ++startFallEvents; }
    void prisonerGoDown() { ++goDownEvents; }
    void releasePrisoner() { ++releases; }
    void releasePool8() { ++releases; }

    // A count-down bomb's moves left; a continue raises it to at least minVal.
    int timerCounter = 0;
    void normalizeTimerBy(int minVal) {
        if (timerCounter < minVal) timerCounter = minVal;
    }

    int startFallEvents = 0;
    int goDownEvents = 0;
    int releases = 0;
    bool shown = true;

    bool wantsUpdate() const override { return false; }

private:
    bool pinShown(std::size_t index) const;
};

}  // namespace obstacles

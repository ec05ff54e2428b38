// What a level file's cell code puts on its pillow. The code is condition * 10 + digit; the
// digit colours the pillow (the build did that) and is the object's parameter.
#include "board/block.h"
#include "board/tower_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "obstacles/tower_obstacles.h"

namespace obstacles {

namespace {

constexpr int kIceDigit = 9;

// Conditions whose own meaning wins over the ice digit.
bool keepsMeaningWithDigitNine(int cond) {
    switch (cond) {
        case 1: case 2: case 3: case 8: case 51: case 52: case 56: return true;
        default: return false;
    }
}

bool winSequenceFiring() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr && gc->winSecuenceFire;
}

}  // namespace

void TowerObstacles::addCondition(board::TowerControll& tower, int cond, int color, int ro, int co) {
    if (board::Block* b = tower.blockAt(ro, co)) b->resetScale();

    switch (cond) {
        case 1: addBubble(ro, co); return;
        case 2: addLego(ro, co, color); return;
        case 3: addColorLego(ro, co, color); return;
        case 8: addBall(ro, co, color); return;
        case 51: addMole(ro, co, color); return;
        case 52: addClam(ro, co, color); return;
        case 56: addCurtain(ro, co); return;
        default: break;
    }
    if (color == kIceDigit && !keepsMeaningWithDigitNine(cond)) {
        addIce(ro, co, false);
        return;
    }
    switch (cond) {
        case 4: addJail(ro, co, color); break;
        case 6: addPrisoner(ro, co); break;
        case 7: addMoneyBox(ro, co, color); break;
        case 9:
            if (color == 1) addIceGenerator(ro, co);
            if (color == 2) addFallingBlock(ro, co);
            break;
        case 11: addBbomb(ro, co, color); break;
        case 12: addBchameleon(ro, co, color); break;
        case 13: addRandBlock(ro, co, color); break;
        case 14: addRandObject(ro, co, color); break;
        case 15: addToaster(ro, co); break;
        case 16: addPoolColor(ro, co, color); break;
        case 17: addPool8(ro, co); break;
        case 18: addVoodieJail(ro, co, color); break;
        case 20: addSewingMachine(ro, co); break;
        case 21: addSandClock(ro, co); break;
        case 22: addSecuencer(ro, co, color); break;
        case 23: addMagnet(ro, co); break;
        case 24: addMatcher(ro, co, color); break;
        case 25: addBallon(ro, co, false, true); break;
        case 26: addLaserManual(ro, co, true); break;
        case 27: addBallonGenerator(ro, co); break;
        case 28: addLaserAuto(ro, co, color, true); break;
        case 29: addVoodieBallon(ro, co, false, true); break;
        case 30: addVoodieBallonGenerator(ro, co); break;
        case 31: addRandomSecuencer(ro, co, color); break;
        case 32: addRandBObject(ro, co, color); break;
        case 33: addFlyingVoodie(ro, co); break;
        // The level's power-up goals are not handed out while the win show fires its own.
        case 34: if (!winSequenceFiring()) tower.addPup1(ro, co, false); break;
        case 35: if (!winSequenceFiring()) tower.addPup2(ro, co, false); break;
        case 36: if (!winSequenceFiring()) tower.addPup3(ro, co, false); break;
        case 37: addReward(ro, co, color); break;
        case 38: addBlockGenerator(ro, co, color); break;
        case 46: addLaserManual(ro, co, false); break;
        case 48: addLaserAuto(ro, co, color, false); break;
        case 53: addTarget(ro, co, color); break;
        case 55: addUfo(ro, co); break;
        case 57: addHoneyComb(ro, co, color); break;
        case 58: addLightSerie(ro, co, color); break;
        default: break;  // no object of its own: the pillow stays as it is
    }
}

}  // namespace obstacles

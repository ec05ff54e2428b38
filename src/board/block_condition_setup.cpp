// The pillow's preparation for each obstacle kind placed on it. Most kinds take the pillow
// out of play; the jail, the count-down bomb and the chameleon sit on a pillow that keeps
// its look and colour and stays in play.
#include "board/block.h"
#include "board/block_feedback.h"
#include "board/tower_controll.h"
#include "obstacles/win_condition.h"

namespace board {

void Block::coverForObstacle() {
    hideBlock();
    color = 98;
}

void Block::setWinConditionBall() { coverForObstacle(); }
void Block::setWinConditionIce() { coverForObstacle(); }
void Block::setWinConditionJail() {}
void Block::setWinConditionLego() { coverForObstacle(); }
void Block::setWinConditionColorLego() { coverForObstacle(); }
void Block::setWinConditionPrisoner() { coverForObstacle(); }
void Block::setWinConditionMoneyBox() { coverForObstacle(); }
void Block::setWinConditionBbomb() {}
void Block::setWinConditionBchameleon() {}
void Block::setWinConditionRandBlock() { coverForObstacle(); }
void Block::setWinConditionRandObject() { coverForObstacle(); }
void Block::setWinConditionRandBObject() { coverForObstacle(); }
void Block::setWinConditionToaster() { coverForObstacle(); }
void Block::setWinConditionVoodieJail() { coverForObstacle(); }
void Block::setWinConditionSewingMachine() { coverForObstacle(); }
void Block::setWinConditionSandClock() { coverForObstacle(); }
void Block::setWinConditionSecuencer() { coverForObstacle(); }
void Block::setWinConditionRandomSecuencer() { coverForObstacle(); }
void Block::setWinConditionMagnet() { coverForObstacle(); }
void Block::setWinConditionMatcher() { coverForObstacle(); }
void Block::setWinConditionBallon() { coverForObstacle(); }
void Block::setWinConditionBallonGenerator() { coverForObstacle(); }
void Block::setWinConditionVoodieBallon() { coverForObstacle(); }
void Block::setWinConditionVoodieBallonGenerator() { coverForObstacle(); }
void Block::setWinConditionLaserAuto() { coverForObstacle(); }
void Block::setWinConditionLaserManual() { coverForObstacle(); }
void Block::setWinConditionPoolColor() { coverForObstacle(); }
void Block::setWinConditionPool8() { coverForObstacle(); }
void Block::setWinConditionReward() { coverForObstacle(); }
void Block::setWinConditionBlockGenerator() { coverForObstacle(); }
void Block::setWinConditionMole() { coverForObstacle(); }
void Block::setWinConditionClam() { coverForObstacle(); }
void Block::setWinConditionJelly() { coverForObstacle(); }
void Block::setWinConditionUfo() { coverForObstacle(); }
void Block::setWinConditionHoneyComb() { coverForObstacle(); }
void Block::setWinConditionLightSerie() { coverForObstacle(); }

void Block::setSecuencerGreen() {
    obstacles::WinCondition* w = winCondition();
    if (w == nullptr) return;
    w->setSecuencerGreen();
    if (TowerControll* t = tower()) t->playSound({SoundRoute::Direct, "spotLightOn"});
}

void Block::setRandomSecuencerGreen() {
    obstacles::WinCondition* w = winCondition();
    if (w == nullptr) return;
    w->setRandomSecuencerGreen();
    if (TowerControll* t = tower()) t->playSound({SoundRoute::Direct, "spotLightOn"});
}

}  // namespace board

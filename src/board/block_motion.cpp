// Pillow motion: the fall-out of an opened pillow, the row-by-row fall and rise that
// column gravity orders, the routes back to the stock, the gem bounce, swaps and punches.
#include <algorithm>
#include <functional>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

namespace board {

namespace {
// Runs `call` on the pillow only while it lives the life it had when the call was made.
template <class F>
std::function<void()> inLife(Block& b, F call) {
    // The returned callback holds a handle and the life number, not the bare pointer, so a tween
    // that ends after the pillow is gone or has begun another life does nothing.
    return [h = engine::Handle<Block>(&b), life = b.life(), call] {
        Block* self = h.get();
        if (self != nullptr && self->life() == life) call(*self);
    };
}
}  // namespace

void Block::killMotionTweens() { engine::Tween::kill(gameObject()); }

// --- Fall-out ------------------------------------------------------------------------------

void Block::onDetach() {
    // The fall lasts one row time per row: from row 3 with 0.1 s a row it takes 0.3 s to reach y =
    // 0.
    setColliderTrigger(true);
    motion_ = Motion::FallingOut;
    const float duration = timeForBlockFall() * static_cast<float>(ren);
    const int life = life_;
    TowerControll* t = tower();
    // A pillow still falling skips the column call here. getDownCoroutine comes back to onDetach
    // after the landing, with isBussyFalling false, and the column is detached then from the row
    // it landed in.
    if (!isBussyFalling && !isDetachableDummy && t != nullptr) t->detachColumn(ren, col, 0);
    if (isMatcher()) {
        if (engine::GameObject* w = winConditionInstance.get()) w->transform().setParent(nullptr, true);
    }
    // The life is read before detachColumn and compared after it: if that call ended this life, no
    // tween may start on the pillow's next one.
    if (life != life_) return;
    if (duration <= 0.0f) {
        destroyBlock();  // row 0 is on the floor already
        return;
    }
    // The motion is tested besides the life, because within the same life the pillow may have
    // landed or begun its destruction meanwhile, and this completion must then destroy nothing.
    engine::Tween::moveY(transform(), 0.0f, duration)
        .setEase(engine::Ease::InQuart)
        .onComplete(inLife(*this, [](Block& b) {
            if (b.motion() == Motion::FallingOut) b.destroyBlock();
        }));
    engine::Tween::scale(transform(), engine::Vec3(originalScale + 0.15f, 1.2f, originalScale / 1.3f), duration)
        .setEase(engine::Ease::InQuart);
}

// --- Fall and rise -------------------------------------------------------------------------

bool Block::validPosition() const { return ren >= 0 && ren < gridRows() && col >= 0 && col < gridCols(); }

// The caller sets rowsToGetDown first. The cell is freed before the fall starts, and a call during
// a move starts no second routine, though the running loop reads rowsToGetDown again on each pass.
void Block::getDown() {
    if (isBussyFalling || !validPosition()) return;
    if (TowerControll* t = tower()) t->clearBlockPosition(ren, col, this);
    motion_ = Motion::Falling;
    startRoutine(getDownCoroutine(life_));
}

// Rising uses the same counter with a negative sign: rowsToGetDown = -2 means two rows up.
void Block::getUp() {
    if (isBussyFalling || !validPosition()) return;
    if (TowerControll* t = tower()) t->clearBlockPosition(ren, col, this);
    motion_ = Motion::Rising;
    startRoutine(getUpCoroutine(life_));
}

// Unlike getDown, this neither tests the position nor frees a cell, so a pillow whose row lies
// outside the grid can fall into it.
void Block::forceGetDown() {
    if (isBussyFalling) return;
    motion_ = Motion::Falling;
    startRoutine(getDownCoroutine(life_));
}

// The height is snapped and the cell entered in the tower before the obstacles are told. Those
// calls can end the pillow's life, so both coroutines compare the life again afterwards.
void Block::finishRowMove() {
    forceBlockPosition();
    TowerControll* t = tower();
    if (t == nullptr) return;
    t->updateBlockPosition(ren, col, this);
    t->startDecalReplasement();
    obstacles::TowerObstacles* o = t->obstacles();
    if (o == nullptr) return;
    if (isMatcher()) o->addMatchElement(*this);
    if (isSecuencerRed()) o->checkGreen();
    if (isRandomSecuencerRed()) o->checkGreenRandomSecuencer();
}

// Each pass moves one row: from ren 5 with rowsToGetDown 2 the pillow passes row 4 and is entered
// in the tower at row 3 only, when the count reaches 0.
engine::Routine Block::getDownCoroutine(int life) {
    const float step = timeForBlockFall();
    while (rowsToGetDown > 0) {
        // Both numbers drop by one per pass, so their difference stays the landing row: 5 - 2 and
        // then 4 - 1 give 3.
        if (ren - rowsToGetDown <= 0) {
            countPrisoner();
        } else if (isPrisoner()) {
            winCondition()->prisonerStartFall();
        }
        isBussyFalling = true;
        captureNPC();
        engine::Tween::moveY(transform(), transform().position().y - blockHeight, step);
        // The extra hundredth lets the tween end before the next pass computes its target from the
        // current height.
        co_await engine::waitSeconds(step + 0.01);
        if (life != life_) co_return;
        --ren;
        --rowsToGetDown;
        if (rowsToGetDown == 0) {
            finishRowMove();
            if (life != life_) co_return;
        }
    }
    // The releases run while isBussyFalling is still true, so a getDown or getUp called from
    // within them returns at once.
    releasePrisoner(0);
    releasePool8(0);
    if (life != life_) co_return;
    isBussyFalling = false;
    // A pillow whose detach came due while it fell started to fall out of the tower; it
    // does so from the cell it landed in, or it would sit there open for good.
    const bool fallingOut = motion_ == Motion::FallingOut;
    motion_ = Motion::None;
    forceBlockPosition();
    releaseNPC();
    // The tower's table decides who owns a cell. A pillow that lands where the table holds another
    // one, or none, is surplus and is given up.
    if (TowerControll* t = tower(); t != nullptr && validPosition() && t->blockAt(ren, col) != this) {
        SimulateDestroy(gameObject());
        co_return;
    }
    if (fallingOut) {
        onDetach();
        co_return;
    }
    downCompressScale();
}

// The mirror of getDownCoroutine: the counter climbs towards 0 and ren grows with it.
engine::Routine Block::getUpCoroutine(int life) {
    const float step = timeForBlockFall();
    while (rowsToGetDown < 0) {
        isBussyFalling = true;
        captureNPC();
        engine::Tween::moveY(transform(), transform().position().y + blockHeight, step);
        co_await engine::waitSeconds(step + 0.01);
        if (life != life_) co_return;
        ++ren;
        ++rowsToGetDown;
        if (rowsToGetDown == 0) {
            finishRowMove();
            if (life != life_) co_return;
        }
    }
    isBussyFalling = false;
    motion_ = Motion::None;
    // With 12 rows this is 10, the last row but one, counted from 0.
    const int top = gridRows() - 2;
    if (isBallon()) {
        releaseBallon(top);
    } else if (isVoodieBallon()) {
        releaseVoodieBallon(top);
    }
    if (life != life_) co_return;
    forceBlockPosition();
    releaseNPC();
    if (TowerControll* t = tower(); t != nullptr && t->blockAt(ren, col) != this) {
        SimulateDestroy(gameObject());
        co_return;
    }
    upCompressScale();
}

// Sets the height from the row alone, so small errors of the tweened steps don't add up: row 3 at
// a block height of 0.5 stands at 1.5. x and z stay, and a bubble on the cell follows the pillow.
void Block::forceBlockPosition() {
    engine::Vec3 p = transform().position();
    p.y = blockHeight * static_cast<float>(ren);
    transform().setPosition(p);
    TowerControll* t = tower();
    obstacles::TowerObstacles* o = t != nullptr ? t->obstacles() : nullptr;
    if (o == nullptr) return;
    if (engine::GameObject* bubble = o->getBubble(ren, col)) {
        bubble->transform().setLocalScale(transform().localScale());
        if (engine::GameObject* mesh = blockMesh.get()) bubble->transform().setPosition(mesh->transform().position());
    }
}

// --- Routes back to the stock ----------------------------------------------------------------

void Block::forceToPoolDelayed() {
    if (!gameObject().activeInHierarchy()) {
        // A hidden pillow runs no routines of its own: the check runs at once.
        if (TowerControll* t = tower(); t != nullptr && validPosition() && t->blockAt(ren, col) != this) {
            SimulateDestroy(gameObject());
        }
        return;
    }
    startRoutine(forceToPoolCoroutine(life_));
}

// The check waits two row times and then reads ren and col afresh, so it judges the cell the
// pillow holds by then.
engine::Routine Block::forceToPoolCoroutine(int life) {
    co_await engine::waitSeconds(2.0 * timeForBlockFall());
    if (life != life_) co_return;
    if (TowerControll* t = tower(); t != nullptr && validPosition() && t->blockAt(ren, col) != this) {
        SimulateDestroy(gameObject());
    }
}

// A pillow with a gem takes two passes: hitBack sets gemValue to 0 and its tween calls this again,
// which then takes the first branch. The object must be active there, since an inactive one runs
// no routines.
void Block::destroyBlock() {
    if (gemValue < 1 || isMoneyBox() || isSecuencerGreen() || isRandomSecuencerGreen()) {
        if (!gameObject().activeSelf()) gameObject().setActive(true);
        motion_ = Motion::Destroying;
        startRoutine(destroyBlockCorutine(life_, 0.05f));
        return;
    }
    hitBack();
}

engine::Routine Block::destroyBlockCorutine(int life, float waitTime) {
    // The flag keeps getDown and getUp from starting a move during the wait. The tower's cell is
    // freed only after it.
    isBussyFalling = true;
    setColliderEnabled(false);
    // Sound and particles are left out only for an occluded pillow that carries no win condition.
    if (!(ocluded && winCondition() == nullptr)) {
        playSoundOnDestroy();
        spawnParticleOnDerstroy();
    }
    co_await engine::waitSeconds(waitTime);
    if (life != life_) co_return;
    if (TowerControll* t = tower()) t->clearBlockPosition(ren, col, this);
    SimulateDestroy(gameObject());
}

void Block::hitBack() {
    gemValue = 0;
    const float r = engine::Random::range(2.0f, 4.0f);
    const float h = blockHeight * static_cast<float>(ren);
    // At row 4 with a block height of 0.5, h is 2; with r = 2 and weight 4 the pillow drops to y =
    // 1 in (2 / 4) / 2 = 0.25 s. A weight of 0 gives no duration instead of a division by zero.
    const float duration = weight > 0.0f ? (h / weight) / r : 0.0f;
    motion_ = Motion::FallingOut;
    engine::Tween::moveY(transform(), h / r, duration)
        .setEase(engine::Ease::OutQuad)
        .onComplete(inLife(*this, [](Block& b) { b.destroyBlock(); }));
    engine::Tween::scale(transform(), engine::Vec3(originalScale + 0.15f, originalScale, originalScale), duration)
        .setEase(engine::Ease::InOutBack, 1.0f);
}

// --- Swaps -----------------------------------------------------------------------------------

void Block::startSwap(engine::GameObject& swapDestiny, int dRen, int dCol) {
    // The origin is saved before ren and col are overwritten, because cancelSwap has no other
    // source for the way back. The new row and column hold at once, while the movement takes 0.33
    // s.
    swapPositionOrigin = transform().position();
    swapRotationOrigin = transform().eulerAngles();
    swapRenOrigin = ren;
    swapColOrigin = col;
    swapPositionDestiny = swapDestiny.transform().position();
    swapRotationDestiny = swapDestiny.transform().eulerAngles();
    ren = dRen;
    col = dCol;
    motion_ = Motion::Swapping;
    engine::Tween::move(transform(), swapPositionDestiny, 0.33f)
        .onComplete(inLife(*this, [](Block& b) { b.swapArrived(); }));
    engine::Tween::rotate(transform(), swapRotationDestiny, 0.33f, engine::RotateMode::Shortest);
    deselectBlock();
}

void Block::cancelSwap() {
    // The outward tweens must go first, or they would pull against the ones that lead back.
    killMotionTweens();
    motion_ = Motion::Swapping;
    engine::Tween::move(transform(), swapPositionOrigin, 0.33f)
        .onComplete(inLife(*this, [](Block& b) { b.swapArrived(); }));
    engine::Tween::rotate(transform(), swapRotationOrigin, 0.33f, engine::RotateMode::Shortest);
    ren = swapRenOrigin;
    col = swapColOrigin;
    deselectBlock();
}

// --- Punches ---------------------------------------------------------------------------------

void Block::punch(const engine::Vec3& amount, float duration, int vibrato, float elasticity) {
    if (!animateBlock) return;  // one punch at a time; one asked for meanwhile is dropped
    animateBlock = false;
    engine::Tween::punchScale(transform(), amount, duration, vibrato, elasticity)
        .onComplete(inLife(*this, [](Block& b) { b.resetAnimation(); }));
}

// A scale of 1.5 gives 0.05 on x, the same as on the other axes.
void Block::punchBlockScale() { punch(engine::Vec3(originalScale / 30.0f, 0.05f, 0.05f), 0.5f, 4, 0.3f); }

void Block::downCompressScale() {
    // The lower the landing row, the stronger the squeeze: in a grid of 10 rows, row 2 gives k =
    // 0.16, so y shrinks by 0.21 and z grows by 0.21.
    const float k = 0.02f * static_cast<float>(gridRows() - ren);
    punch(engine::Vec3(0.0f, -0.05f - k, 0.05f + k), 0.225f, 5, 1.0f);
}

void Block::upCompressScale() {
    // Here the squeeze grows with height instead: row 8 gives k = 0.16.
    const float k = 0.02f * static_cast<float>(ren);
    punch(engine::Vec3(0.0f, -0.05f - k, 0.05f + k), 0.225f, 5, 1.0f);
}

}  // namespace board

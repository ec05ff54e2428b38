/*
 * Hides the pillows on the far side of the tower and shows them again as the camera rig turns. The
 * rig's yaw is turned into a pair of exclusive column bounds, and each column is hidden or shown
 * by its place between them. Nothing happens until the delayed set-up has read the tower's size;
 * after that a pass runs whenever the yaw has moved by more than one column. Falling pillows stay
 * visible even in a hidden column.
 */
#include "board/tower_oclusion_culling.h"

#include <cmath>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace board {

// Both bounds are exclusive. When hi is not above lo the hidden range wraps past the last column:
// with 30 columns, lo 21 and hi 5 hide 22 to 29 and 0 to 4.
bool CullingBounds::isHidden(int column, int columns) const {
    if (hi > lo) return lo < column && column < hi;
    return (lo < column && column < columns) || (-1 < column && column < hi);
}

// The range starts one column past the angle and ends half a turn on. With 30 columns of 12
// degrees, angle 0 gives 1 and 15, which hides 2 to 14; angle 240 gives 21 and 35, and 35 wraps to
// 5. Unusable input returns the default bounds.
CullingBounds cullingBoundsFor(float angle, int columns, float degreesUnit) {
    CullingBounds b;
    if (columns <= 0 || !(degreesUnit > 0.0f) || !std::isfinite(angle)) return b;
    const double u = degreesUnit;
    const double lo = std::fmod((angle + u) / u, static_cast<double>(columns));
    const double hi = std::fmod((angle + u * (columns / 2)) / u, static_cast<double>(columns));
    b.lo = engine::safeFloorToInt(std::trunc(lo));
    b.hi = engine::safeFloorToInt(std::trunc(hi));
    return b;
}

float TowerOclusionCulling::rigYaw() {
    engine::GameObject* rig = rig_.get();
    // The countdown drops only while no rig is held. After a failed search the next 30 calls skip
    // the lookup and report a yaw of 0.
    if (rig == nullptr && rigSearchCountdown_-- <= 0) {
        // Looked up by name, and again now and then while the scene has none.
        rig = engine::GameObject::find("CameraControll");
        rig_ = rig;
        rigSearchCountdown_ = 30;
    }
    if (rig == nullptr) return 0.0f;
    return engine::normalizeAngle(rig->transform().eulerAngles().y);
}

TowerControll* TowerOclusionCulling::tower() const { return gameObject().getComponent<TowerControll>(); }

void TowerOclusionCulling::start() { startRoutine(lateStart()); }

engine::Routine TowerOclusionCulling::lateStart() {
    co_await engine::waitSeconds(0.1);
    TowerControll* t = tower();
    if (t == nullptr) co_return;
    cols = t->getCol();
    rens = t->getRen();
    if (cols <= 0) co_return;  // no tower: nothing to cull, and no division by zero
    // This is an integer division: 30 columns give 12 degrees, 14 give 25. Above 360 columns it
    // gives 0, and setUp_ then stays false.
    degreesUnit = static_cast<float>(360 / cols);
    lastAngle = rigYaw();
    setUp_ = degreesUnit > 0.0f;
    doOclusionCulling(false);
}

void TowerOclusionCulling::update() {
    if (!setUp_) return;
    if (std::fabs(lastAngle - rigYaw()) > degreesUnit) doOclusionCulling(false);
}

void TowerOclusionCulling::doOclusionCulling(bool force) {
    if (!setUp_) return;  // before the set-up the unit is unknown
    const float a = rigYaw();
    const CullingBounds b = cullingBoundsFor(a, cols, degreesUnit);
    lastAngle = a;
    if (b.hi > b.lo) {
        for (int c = 0; c < cols; ++c) hideShowThisCol(c, b.lo, b.hi, force);
    } else {
        // The order matters. The first pass hides the columns above lo and shows all the others;
        // the second then hides those below hi. Swapped, the first pass would undo the second.
        for (int c = 0; c < cols; ++c) hideShowThisCol(c, b.lo, cols, force);
        for (int c = 0; c < b.lo; ++c) hideShowThisCol(c, -1, b.hi, force);
    }
}

// Acts only on a change of state, unless force is set, which rewrites the column anyway. The
// smaller of the stored and current row counts is used, so a tower that has lost rows is not read
// past its end.
void TowerOclusionCulling::hideShowThisCol(int column, int lo, int hi, bool force) {
    TowerControll* t = tower();
    if (t == nullptr || column < 0 || column >= t->getCol()) return;
    const int lastRow = std::min(rens - 2, t->getRen() - 2);  // the spare row is never touched
    const bool inside = lo < column && column < hi;
    const bool hidden = ocludedCol(column);
    if (inside && (!hidden || force)) {
        for (int r = 0; r <= lastRow; ++r) {
            Block* b = t->blockAt(r, column);
            if (b == nullptr) continue;
            if (b->isBussyFalling) {
                b->ocluded = false;
                b->showBlock();
            } else {
                b->ocluded = true;
                b->hideBlock();
            }
        }
        return;
    }
    if (inside) return;
    if (!hidden && !force) return;
    for (int r = 0; r <= lastRow; ++r) {
        Block* b = t->blockAt(r, column);
        if (b == nullptr) continue;
        b->ocluded = false;
        b->showBlock();
    }
}

// The first pillow that is present and not falling answers for the whole column. With none, the
// column counts as shown.
bool TowerOclusionCulling::ocludedCol(int column) const {
    TowerControll* t = tower();
    if (t == nullptr) return false;
    const int lastRow = std::min(rens - 2, t->getRen() - 2);
    for (int r = 0; r <= lastRow; ++r) {
        Block* b = t->blockAt(r, column);
        if (b == nullptr || b->isBussyFalling) continue;
        return b->ocluded;
    }
    return false;
}

}  // namespace board

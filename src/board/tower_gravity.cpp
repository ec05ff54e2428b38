// Column gravity and refill: one synchronous pass per column computes where every pillow
// goes and starts its motion; the pillows re-enter the grid on their own when they arrive.
#include <algorithm>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/transform.h"
#include "obstacles/win_condition.h"
#include "obstacles/tower_obstacles.h"

namespace board {

namespace {
// How a column pass sees a cell. Static pillows stay put but let others pass them, Fixed ones
// divide the column into separate stretches, and Balloon also covers ordinary pillows that a
// balloon carries.
enum CellClass { Free = 0, Ordinary = 1, Static = 2, Fixed = 3, Balloon = 4 };
}

// Plans on columnInfo, a copy of the column's classes, and leaves the grid cells of moving pillows
// alone; each pillow only gets its distance and a start signal. Only the column matters, and a
// grid whose row count differs from ren is left untouched.
void TowerControll::detachColumn(int /*renD*/, int colD, int /*extraDisplacement*/) {
    if (colD < 0 || colD >= col || ren <= 0 || blockGrid.rows() != ren) return;
    std::vector<int> columnInfo(static_cast<std::size_t>(ren), Free);
    Block* hole = placeholder();
    int statics = 0;
    bool hasBalloon = false;

    // 1. Classes.
    for (int i = 0; i < ren; ++i) {
        Block* b = blockAt(i, colD);
        int& cls = columnInfo[static_cast<std::size_t>(i)];
        // A pillow already falling or detached no longer holds its cell, so it counts as free,
        // like the placeholder. Setting the flag keeps the cell free for later passes for as long
        // as it stands.
        if (b == nullptr || b == hole || b->isBussyFalling || b->isDetached) {
            cls = Free;
            if (b != nullptr) b->isBussyFalling = true;
        } else if (b->staticBlock) {
            cls = Static;
            ++statics;
        } else if (const obstacles::WinCondition* w = b->winCondition(); w != nullptr && w->gravityOff) {
            cls = Fixed;
        } else if (w != nullptr && (w->isBallon() || w->isVoodieBallon())) {
            cls = Balloon;
            hasBalloon = true;
        } else {
            cls = Ordinary;
        }
    }
    // 2. The running move's gate waits one fall step more per static pillow.
    emptyBlocksCoolDownCounter = std::max(emptyBlocksCoolDownCounter, statics);

    // 3. Fall: each pillow, from the bottom up, takes the lowest free cell below it down to
    // the nearest fixed obstacle, unless a balloon stands between (getFirstEmptySpace's
    // rule, kept in one walk: the free cells of the stretch are met in rising order, the
    // lowest taken first, and a pillow that falls frees its cell above them all).
    std::vector<int> freeBelow;
    freeBelow.reserve(static_cast<std::size_t>(ren));
    std::size_t lowestFree = 0;
    bool balloonBelow = false;
    for (int i = 0; i < ren; ++i) {
        int& cls = columnInfo[static_cast<std::size_t>(i)];
        if (cls == Fixed) {
            freeBelow.clear();
            lowestFree = 0;
            balloonBelow = false;
            continue;
        }
        if (cls == Balloon) balloonBelow = true;
        if (cls == Free) freeBelow.push_back(i);
        if (cls != Ordinary) continue;
        // Nothing falls past a balloon, and equality means no free cell is left below in this
        // stretch.
        if (balloonBelow || lowestFree == freeBelow.size()) continue;
        // With rows 0 and 2 free and rows 1 and 3 ordinary, row 1 falls 1 to row 0 and row 3 falls
        // 2 to row 1, the cell just vacated. Rows 2 and 3 end up free.
        const int a = freeBelow[lowestFree++];
        columnInfo[static_cast<std::size_t>(a)] = Ordinary;
        cls = Free;
        freeBelow.push_back(i);
        const int d = i - a;
        Block* b = blockAt(i, colD);
        if (b == nullptr) continue;
        // The top row holds the pillow that step 5 left hidden, so it must be shown before it
        // starts to fall.
        if (i == ren - 1) b->gameObject().setActive(true);
        b->enableBlock();
        b->rowsToGetDown = d;
        b->getDown();
    }

    // 4. Balloons rise and carry what rests on them, up to the next fixed obstacle.
    if (hasBalloon) {
        // Free and static cells do not end the carrying, so a pillow above a gap still rises with
        // the balloon.
        bool carry = false;
        for (int i = 0; i <= ren - 2; ++i) {
            int& cls = columnInfo[static_cast<std::size_t>(i)];
            if (cls == Balloon) {
                carry = true;
            } else if (cls == Ordinary && carry) {
                cls = Balloon;
            } else if (cls == Fixed) {
                carry = false;
            }
        }
        // Going from the top down lets upper pillows claim the highest cells first. With rows 0
        // and 1 rising, 2 and 3 free and 4 taken, row 1 moves to 3 and row 0 then moves to 2. The
        // negative distance marks a rise.
        for (int i = ren - 2; i >= 0; --i) {
            if (columnInfo[static_cast<std::size_t>(i)] != Balloon) continue;
            Block* b = blockAt(i, colD);
            const int d = getDisplacementUpForBlock(columnInfo, i);
            if (d >= 0 || b == nullptr) continue;
            b->enableBlock();
            b->rowsToGetDown = d;
            b->getUp();
        }
    }

    // 5. Refill: k free top cells get k - 1 pillows dropped from above and one hidden
    // pillow waiting in the spare row.
    const int k = getEmptyCount(columnInfo);
    const int spare = ren - 1;
    const obstacles::TowerObstacles::FrecuencyHold hold(obstacles());
    // With ren 10 and rows 7 to 9 free, k is 3. The first pillow starts at row 10 and falls 1 + 2
    // = 3 to row 7, the second starts at 11 and falls 2 + 1 = 3 to row 8, and the third waits
    // hidden in row 9.
    for (int i = 1; i <= k; ++i) {
        if (i < k) {
            Block* p = spawnBlockForcePosition(spare, colD, spare + i);
            ++totalBlocksDestroyed;
            if (obstacles::TowerObstacles* o = obstacles()) o->spawnObstacleConditions(*this, colD, 1);
            // The spare cell is marked taken because getDisplacementForBlock moves only ordinary
            // cells; a successful move frees it again for the next pillow.
            columnInfo[static_cast<std::size_t>(spare)] = Ordinary;
            const int a = getDisplacementForBlock(columnInfo, spare);
            if (p != nullptr && i + a > 0) {
                p->gameObject().setActive(true);
                p->rowsToGetDown = i + a;
                p->forceGetDown();
            }
        } else {
            Block* p = spawnBlock(spare, colD);
            if (p != nullptr) {
                // The pillow stays inactive until a later pass lets it fall from the top row.
                p->gameObject().setActive(false);
                p->fixWinPoint();
            }
        }
    }
}

// Returns the rows to fall and records the move in columnInfo, so the next call sees the new
// layout. The result is 0, with nothing recorded, when the cell is not ordinary or has nowhere to
// go.
int TowerControll::getDisplacementForBlock(std::vector<int>& columnInfo, int indexBlock) const {
    if (indexBlock < 0 || indexBlock >= static_cast<int>(columnInfo.size())) return 0;
    if (columnInfo[static_cast<std::size_t>(indexBlock)] != Ordinary) return 0;
    const int a = getFirstEmptySpace(columnInfo, indexBlock);
    if (a < 0 || a >= ren || a >= static_cast<int>(columnInfo.size())) return 0;
    columnInfo[static_cast<std::size_t>(a)] = Ordinary;
    columnInfo[static_cast<std::size_t>(indexBlock)] = Free;
    return indexBlock - a;
}

// The upward counterpart returns a negative distance. The spare top row is refused as a target,
// and so is ren, which means nothing was found.
int TowerControll::getDisplacementUpForBlock(std::vector<int>& columnInfo, int indexBlock) const {
    if (indexBlock < 0 || indexBlock >= static_cast<int>(columnInfo.size())) return 0;
    if (columnInfo[static_cast<std::size_t>(indexBlock)] != Balloon) return 0;
    const int a = getLastEmptySpace(columnInfo, indexBlock);
    if (a >= ren - 1 || a >= static_cast<int>(columnInfo.size())) return 0;
    columnInfo[static_cast<std::size_t>(a)] = Balloon;
    columnInfo[static_cast<std::size_t>(indexBlock)] = Free;
    return indexBlock - a;
}

// Returns the lowest free cell reachable from indexBlock, ren if there is none, or -1 if a balloon
// is met first, even when a free cell was found above it. The caller rejects both special values.
int TowerControll::getFirstEmptySpace(const std::vector<int>& columnInfo, int indexBlock) const {
    int found = ren;
    const int top = std::min(indexBlock, static_cast<int>(columnInfo.size()) - 1);
    for (int j = top; j >= 0; --j) {
        const int cls = columnInfo[static_cast<std::size_t>(j)];
        if (cls == Fixed) break;
        if (cls == Balloon) return -1;  // a pillow above a balloon does not fall
        if (cls == Free) found = j;
    }
    return found;
}

// Each free cell met on the way up replaces the last, so the highest one below a fixed obstacle is
// returned. Balloons and static pillows do not stop the search.
int TowerControll::getLastEmptySpace(const std::vector<int>& columnInfo, int indexBlock) const {
    int found = ren;
    const int rows = std::min(ren, static_cast<int>(columnInfo.size()));
    for (int j = std::max(0, indexBlock); j < rows; ++j) {
        const int cls = columnInfo[static_cast<std::size_t>(j)];
        if (cls == Fixed) break;
        if (cls == Free) found = j;
    }
    return found;
}

// Counts down from the top until a pillow that is not static. Free, static, free over an ordinary
// pillow gives 2; free cells under that pillow are not refilled.
int TowerControll::getEmptyCount(const std::vector<int>& columnInfo) const {
    int count = 0;
    for (int j = static_cast<int>(columnInfo.size()) - 1; j >= 0; --j) {
        const int cls = columnInfo[static_cast<std::size_t>(j)];
        if (cls == Free) {
            ++count;
        } else if (cls != Static) {
            break;
        }
    }
    return count;
}

// The pillow is spawned through a valid cell and then lifted to row iRen, which may lie above the
// grid. Its ren is set to match, so the fall is counted from there; until it lands, that ren may
// not be a valid grid index.
Block* TowerControll::spawnBlockForcePosition(int nRen, int nCol, int iRen) {
    Block* p = spawnBlock(nRen, nCol);
    if (p == nullptr) return nullptr;
    const engine::Vec3 at = p->transform().position();
    p->transform().setPosition(engine::Vec3(at.x, colHeight * static_cast<float>(iRen), at.z));
    p->ren = iRen;
    return p;
}

void TowerControll::clearBlockPosition(int newRen, int newCol, Block* blockToClear) {
    if (!blockGrid.inside(newRen, newCol) || blockToClear == nullptr) return;
    // If another pillow has taken the cell in the meantime, it must not be erased.
    if (blockAt(newRen, newCol) != blockToClear) return;
    Block* hole = placeholder();
    blockGrid.set(newRen, newCol, hole);
    if (hole != nullptr) hole->isBussyFalling = true;
}

void TowerControll::updateBlockPosition(int newRen, int newCol, Block* blockToUpdate) {
    if (newRen < 0 || newRen >= ren || newCol < 0 || newCol >= col || !blockGrid.inside(newRen, newCol)) return;
    Block* current = blockAt(newRen, newCol);
    // The placeholder never leaves its stock; any other pillow there goes back to it.
    if (current != nullptr && current != blockToUpdate && current != placeholder() && !current->isDetached) {
        // An occupant that is already detached is skipped and simply overwritten in the grid.
        current->forceToPoolDelayed();
    }
    blockGrid.set(newRen, newCol, blockToUpdate);
}

// Looks from row r upwards for a pillow that is open or detached; a negative r starts at the
// bottom.
bool TowerControll::isPlayOnThisColumn(int r, int c) const {
    for (int rr = std::max(0, r); rr < ren; ++rr) {
        const Block* b = blockAt(rr, c);
        if (b != nullptr && b != placeholder() && (b->isDetached || b->open)) return true;
    }
    return false;
}

// Checks the whole column and, unlike isPlayOnThisColumn, ignores pillows that are only open.
bool TowerControll::isDetachOnThisColumn(int c) const {
    for (int rr = 0; rr < ren; ++rr) {
        const Block* b = blockAt(rr, c);
        if (b != nullptr && b != placeholder() && b->isDetached) return true;
    }
    return false;
}

}  // namespace board

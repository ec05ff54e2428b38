// Lookups and cell tests on what was placed. Bubbles and curtains stand over a cell apart
// from its pillow, so they are found through their lists by the cell their component keeps.
#include <algorithm>
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/npc.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

namespace obstacles {

using board::Block;

namespace {

// The cell stored in the component decides, not the object's position in space. An object without
// a WinCondition matches no cell.
bool standsAt(const engine::GameObject& object, int r, int c) {
    const WinCondition* w = object.getComponent<WinCondition>();
    return w != nullptr && w->ren == r && w->col == c;
}

// New overlays go to the back of their list, so list order is placement order: with two on one
// cell this returns the older one and lastAt the newer. Null handles and objects already being
// destroyed are skipped, so an overlay on its way out no longer occupies its cell.
engine::GameObject* firstAt(const TowerObstacles::ObjectList& list, int r, int c) {
    for (const auto& h : list) {
        engine::GameObject* o = h.get();
        if (o != nullptr && !o->isDestroying() && standsAt(*o, r, c)) return o;
    }
    return nullptr;
}

// There is no early return, because a later match has to replace an earlier one. The destroy and
// scale calls go through this, the getters through firstAt.
engine::GameObject* lastAt(const TowerObstacles::ObjectList& list, int r, int c) {
    engine::GameObject* found = nullptr;
    for (const auto& h : list) {
        engine::GameObject* o = h.get();
        if (o != nullptr && !o->isDestroying() && standsAt(*o, r, c)) found = o;
    }
    return found;
}

// Drops every entry that resolves to the object and keeps the order of the rest, which firstAt and
// lastAt rely on. An object that is not listed changes nothing; a null one clears out the entries
// whose handle resolves to null.
void forget(TowerObstacles::ObjectList& list, const engine::GameObject* object) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [object](const engine::Handle<engine::GameObject>& h) { return h.get() == object; }),
               list.end());
}

// Pops an overlay standing over the cell: its goal, its removal at the pillow's jump point,
// and the goal particle from the pillow.
void popOverlay(TowerObstacles::ObjectList& list, engine::GameObject* overlay, board::TowerControll* tower, int r,
                int c) {
    if (overlay == nullptr) return;
    // The entry goes before the destruction starts, so a lookup made during or after it no longer
    // finds this overlay.
    forget(list, overlay);
    Block* b = tower != nullptr ? tower->blockAt(r, c) : nullptr;
    // The placeholder counts as no pillow: the position then falls back to the overlay's own and
    // no goal particle is spawned.
    if (tower != nullptr && b == tower->placeholder()) b = nullptr;
    const engine::GameObject* jump = b != nullptr ? b->jumpPoint.get() : nullptr;
    const engine::Vec3 at = jump != nullptr ? jump->transform().position() : overlay->transform().position();
    if (WinCondition* w = overlay->getComponent<WinCondition>()) {
        w->destroyCondition(at);
    } else {
        engine::GameObject::destroy(overlay);
    }
    if (b != nullptr) b->spawnUpdateConditionParticle();
}

void scaleLastAt(const TowerObstacles::ObjectList& list, int r, int c, const engine::Vec3& scale) {
    if (engine::GameObject* o = lastAt(list, r, c)) o->transform().setLocalScale(scale);
}

}  // namespace

engine::GameObject* TowerObstacles::getBubble(int r, int c) const { return firstAt(bubbleList, r, c); }

engine::GameObject* TowerObstacles::getCurtain(int r, int c) const { return firstAt(curtainList, r, c); }

void TowerObstacles::scaleBubbleTutorial(int r, int c) { scaleLastAt(bubbleList, r, c, engine::Vec3(1.2f, 1.5f, 1.5f)); }

void TowerObstacles::scaleCurtainTutorial(int r, int c) {
    scaleLastAt(curtainList, r, c, engine::Vec3(1.15f, 1.45f, 1.4f));
}

void TowerObstacles::destroyBubble(int r, int c) { popOverlay(bubbleList, lastAt(bubbleList, r, c), tower(), r, c); }

void TowerObstacles::destroyCurtain(int r, int c) {
    popOverlay(curtainList, lastAt(curtainList, r, c), tower(), r, c);
}

// The pillow is the key, since iceList holds pillows and not the ice objects. A pillow that is not
// listed leaves allowIceExpansion as it was; only a real removal switches it off.
void TowerObstacles::destroyIce(Block& p) {
    const engine::Handle<Block> h(&p);
    auto it = std::find(iceList.begin(), iceList.end(), h);
    if (it == iceList.end()) return;
    iceList.erase(it);
    allowIceExpansion = false;
}

// Works as destroyIce does, with jelly's own list and flag, so removing one kind never holds back
// the other.
void TowerObstacles::destroyJelly(Block& p) {
    const engine::Handle<Block> h(&p);
    auto it = std::find(jellyList.begin(), jellyList.end(), h);
    if (it == jellyList.end()) return;
    jellyList.erase(it);
    allowJellyExpansion = false;
}

namespace {

// Turns the placeholder into null, so callers have a single test for a cell without a pillow.
const Block* pillowOf(const board::TowerControll* t, int r, int c) {
    if (t == nullptr) return nullptr;
    const Block* b = t->blockAt(r, c);
    return b != t->placeholder() ? b : nullptr;
}

}  // namespace

// A power-up does not rule the cell out, because addIce and addJelly take it off the pillow
// themselves.
bool TowerObstacles::validForIcing(int r, int c) const {
    const Block* b = pillowOf(tower(), r, c);
    return b != nullptr && b->winConditionInstance.get() == nullptr && !b->staticBlock;
}

bool TowerObstacles::validForJelly(int r, int c) const { return validForIcing(r, c); }

// Stricter than validForIcing: a pillow holding a power-up is refused here, although addBallon
// would remove it.
bool TowerObstacles::validForBalloon(int r, int c) const {
    const Block* b = pillowOf(tower(), r, c);
    return b != nullptr && b->winConditionInstance.get() == nullptr && b->powerUpInstance.get() == nullptr &&
           !b->staticBlock;
}

namespace {

// Covers every row, the spare one at getRen() - 1 included, so a balloon up there already counts
// for its column.
bool kindInColumn(const board::TowerControll* t, int column, WinCondition::conditionType kind) {
    if (t == nullptr) return false;
    for (int r = 0; r < t->getRen(); ++r) {
        const Block* b = pillowOf(t, r, column);
        const WinCondition* w = b != nullptr ? b->winCondition() : nullptr;
        if (w != nullptr && w->is(kind)) return true;
    }
    return false;
}

}  // namespace

bool TowerObstacles::ballonInThisColumn(int columnToLook) const {
    return kindInColumn(tower(), columnToLook, WinCondition::ballon);
}

bool TowerObstacles::voodieBallonInThisColumn(int columnToLook) const {
    return kindInColumn(tower(), columnToLook, WinCondition::voodieBallon);
}

// The enemy passed in is left out so that it does not find itself on its own cell; null leaves
// nobody out, which suits a test for a new enemy.
bool TowerObstacles::flyingVoodieIn(int aux_ren, int aux_col, const engine::GameObject* actualFlyingVoodie) const {
    for (const auto& h : flyingVoodieList) {
        const engine::GameObject* o = h.get();
        if (o == nullptr || o == actualFlyingVoodie || o->isDestroying()) continue;
        const auto* flying = o->getComponent<characters::FliyingNPC>();
        if (flying != nullptr && flying->ren == aux_ren && flying->col == aux_col) return true;
    }
    return false;
}

void TowerObstacles::removeFlyingVoodie(const engine::GameObject* actualFlyingVoodie) {
    forget(flyingVoodieList, actualFlyingVoodie);
}

void TowerObstacles::flyingVuvuzadFly() {
    // A copy: a death during the turn takes its enemy out of the list.
    const ObjectList enemies = flyingVoodieList;
    for (const auto& h : enemies) {
        engine::GameObject* o = h.get();
        // The copied handles are resolved again at each step, so an enemy that an earlier flight
        // destroyed is passed over.
        auto* flying = o != nullptr && !o->isDestroying() ? o->getComponent<characters::FliyingNPC>() : nullptr;
        if (flying != nullptr) flying->flyToRandBlock();
    }
}

// Fills cells left to right and row by row, from row 5 up to the row below the spare one. With 8
// columns, i = 7 lands on row 5, column 7 and i = 8 on row 6, column 0.
void TowerObstacles::fillRows(const char* what, const char* counter, bool (TowerObstacles::*addOne)(int, int)) {
    board::TowerControll* t = tower();
    if (t == nullptr || t->getCol() < 1) return;
    // Read once, because each placement lowers this same counter; a loop tested against the live
    // value would stop about halfway.
    const int count = counterOf(*t, counter);
    constexpr int kFirstRow = 5;
    const int topRow = t->getRen() - 2;
    for (int i = 0; i < count; ++i) {
        const int r = kFirstRow + i / t->getCol();
        // With 12 rows and 8 columns topRow is 10, so rows 5 to 10 take 48. A count of 50 stops at
        // i = 48, where r is 11, and logs 2 of 50 dropped.
        if (r > topRow) {
            engine::Log::warning(std::string("TowerObstacles: ") + what + " stops at row " + std::to_string(topRow) +
                                 ", " + std::to_string(count - i) + " of " + std::to_string(count) + " dropped");
            return;
        }
        (this->*addOne)(r, i % t->getCol());
    }
}

void TowerObstacles::addBubblesRow() { fillRows("addBubblesRow", "bubbleCounter", &TowerObstacles::addBubble); }

void TowerObstacles::addCurtainsRow() { fillRows("addCurtainsRow", "curtainCounter", &TowerObstacles::addCurtain); }

}  // namespace obstacles

// Level start: what the level asks for by count goes onto random cells once the grid is
// built, then one sequencer of each list is lit and the ring markers are set.
//
// Each placement picks uniformly among the cells of its rows that pass its test at that
// moment, so a kind never draws a cell twice and ends when its cells run out: the rest of
// its count is dropped with one log line.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "obstacles/ring_swapper.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

namespace obstacles {

using board::Block;
using board::TowerControll;

namespace {

// Which cells a kind may take.
enum class CellTest {
    Free,           // no obstacle, no power-up, not static
    NoBubble,       // not static and no bubble over it (obstacles and power-ups allowed)
    NoCurtain,      // the same for curtains
    NoFlyingEnemy,  // not static and no flying enemy over it
};

using PlaceOne = std::function<bool(TowerObstacles&, TowerControll&, int, int, Block&)>;

struct RandomKind {
    const char* operation;
    const char* counter;  // nullptr: the level has no start placement of the kind
    int firstRow;         // 1 keeps the kind off the bottom row
    CellTest test;
    PlaceOne place;
};

// A placement on the tower that reports nothing back: it placed when the counter went down.
template <class F>
PlaceOne towerPlacement(F f) {
    return [f](TowerObstacles&, TowerControll& t, int r, int c, Block&) {
        f(t, r, c);
        return true;
    };
}

const std::vector<RandomKind>& randomKinds() {
    using O = TowerObstacles;
    using T = TowerControll;
    static const std::vector<RandomKind> kinds = {
        {"addBubblesRandom", "bubbleCounter", 0, CellTest::NoBubble,
         [](O& o, T&, int r, int c, Block&) { return o.addBubble(r, c); }},
        {"addBallsRandom", "ballCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addBall(r, c, 1); }},
        {"addLegosRandom", "legoCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addLego(r, c, 1); }},
        // The colour lego is given the pillow's 0-based colour where it takes a 1-based one.
        {"addColorLegosRandom", "colorLegoCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block& b) { return o.addColorLego(r, c, b.originalColor); }},
        {"addIceRandom", "iceCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addIce(r, c, false); }},
        {"addJailRandom", "jailCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block& b) { return o.addJail(r, c, b.originalColor + 1); }},
        {"addPrisonerRandom", "prisonerCounter", 1, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addPrisoner(r, c); }},
        {"addMoneyBoxRandom", "moneyBoxCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addMoneyBox(r, c, 1); }},
        {"addBbombRandom", "bbombCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addBbomb(r, c, 0); }},
        {"addBchameleonRandom", "bchameleonCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addBchameleon(r, c, 0); }},
        {"addRandBlockRandom", "randBlockCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addRandBlock(r, c, 0); }},
        {"addRandObjectRandom", "randObjectCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addRandObject(r, c, 0); }},
        {"addToasterRandom", "toasterCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addToaster(r, c); }},
        {"addVoodieJailRandom", "voodieJailCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addVoodieJail(r, c, 0); }},
        {"addSewingMachineRandom", "sewingMachineCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addSewingMachine(r, c); }},
        {"addSandClockRandom", "sandClockCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addSandClock(r, c); }},
        {"addSecuencerRandom", "secuencerCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addSecuencer(r, c, 0); }},
        {"addRandomSecuencerRandom", "randomSecuencerCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addRandomSecuencer(r, c, 0); }},
        {"addMagnetRandom", "magnetCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addMagnet(r, c); }},
        {"addMatcherRandom", "matcherCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addMatcher(r, c, 0); }},
        // Random pool balls all take the first colour.
        {"addPoolColorRandom", "poolColorCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addPoolColor(r, c, 1); }},
        {"addPool8Random", "pool8Counter", 1, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addPool8(r, c); }},
        {"addPup1Random", "pup1Counter", 0, CellTest::Free,
         towerPlacement([](T& t, int r, int c) { t.addPup1(r, c, false); })},
        {"addPup2Random", "pup2Counter", 0, CellTest::Free,
         towerPlacement([](T& t, int r, int c) { t.addPup2(r, c, false); })},
        {"addPup3Random", "pup3Counter", 0, CellTest::Free,
         towerPlacement([](T& t, int r, int c) { t.addPup3(r, c, false); })},
        {"addBallonRandom", "ballonCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addBallon(r, c, false, true); }},
        {"addVoodieBallonRandom", "voodieBallonCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addVoodieBallon(r, c, false, true); }},
        {"addRandBObjectRandom", "randBObjectCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addRandBObject(r, c, 0); }},
        {"addFlyingVoodieRandom", "flyingVoodieCounter", 0, CellTest::NoFlyingEnemy,
         [](O& o, T&, int r, int c, Block&) { return o.addFlyingVoodie(r, c); }},
        {"addRewardsRandom", "rewardCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addReward(r, c, 1); }},
        {"addMolesRandom", "moleCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addMole(r, c, 2); }},
        {"addClamsRandom", "clamCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addClam(r, c, 2); }},
        // Targets enter the tower from the level file and on refill only.
        {"addTargetsRandom", nullptr, 0, CellTest::Free, {}},
        {"addJellysRandom", "jellyCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addJelly(r, c, false); }},
        {"addUfosRandom", "ufoCounter", 1, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addUfo(r, c); }},
        {"addCurtainsRandom", "curtainCounter", 0, CellTest::NoCurtain,
         [](O& o, T&, int r, int c, Block&) { return o.addCurtain(r, c); }},
        {"addHoneyCombsRandom", "honeyCombCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addHoneyComb(r, c, 1); }},
        {"addLightSeriesRandom", "lightSerieCounter", 0, CellTest::Free,
         [](O& o, T&, int r, int c, Block&) { return o.addLightSerie(r, c, 1); }},
    };
    return kinds;
}

bool passes(const TowerObstacles& o, const TowerControll& t, CellTest test, int r, int c) {
    const Block* b = t.blockAt(r, c);
    if (b == nullptr || b == t.placeholder() || b->staticBlock) return false;
    switch (test) {
        case CellTest::Free: return b->winConditionInstance.get() == nullptr && b->powerUpInstance.get() == nullptr;
        case CellTest::NoBubble: return o.getBubble(r, c) == nullptr;
        case CellTest::NoCurtain: return o.getCurtain(r, c) == nullptr;
        case CellTest::NoFlyingEnemy: return !o.flyingVoodieIn(r, c, nullptr);
    }
    return false;
}

}  // namespace

void TowerObstacles::placeRandomObstacles() {
    TowerControll* t = tower();
    if (t == nullptr) return;
    const int topRow = t->getRen() - 2;  // the spare row above it is never drawn
    std::vector<std::pair<int, int>> cells;
    for (const RandomKind& kind : randomKinds()) {
        if (kind.counter == nullptr || !kind.place) continue;
        if (counterOf(*t, kind.counter) <= 0) continue;
        cells.clear();
        for (int r = kind.firstRow; r <= topRow; ++r) {
            for (int c = 0; c < t->getCol(); ++c) {
                if (passes(*this, *t, kind.test, r, c)) cells.emplace_back(r, c);
            }
        }
        // Each placement takes its cell out of the kind's test, so the cells drawn from
        // stay exactly those that pass it.
        while (counterOf(*t, kind.counter) > 0) {
            const int left = counterOf(*t, kind.counter);
            if (cells.empty()) {
                engine::Log::warning(std::string("TowerObstacles: ") + kind.operation + " finds no cell left for " +
                                     std::to_string(left) + " more, dropped");
                break;
            }
            const int i = engine::Random::range(0, static_cast<int>(cells.size()));
            const auto [r, c] = cells[static_cast<std::size_t>(i)];
            cells[static_cast<std::size_t>(i)] = cells.back();
            cells.pop_back();
            Block* b = t->blockAt(r, c);
            if (b == nullptr) continue;
            // A placement that cannot be made (its template is missing) ends the kind.
            if (!kind.place(*this, *t, r, c, *b) || counterOf(*t, kind.counter) >= left) break;
        }
    }
}

// --- The green sequencer ------------------------------------------------------------------------

void TowerObstacles::checkGreen() { electGreen(secuencerList, false); }

void TowerObstacles::checkGreenRandomSecuencer() { electGreen(randomSecuencerList, true); }

void TowerObstacles::electGreen(PillowList& list, bool randomSecuencers) {
    const WinCondition::conditionType kind = randomSecuencers ? WinCondition::randomSecuencer : WinCondition::secuencer;
    // Pillows that still carry a sequencer of the list's kind, in list order.
    std::vector<Block*> live;
    for (const auto& h : list) {
        Block* b = h.get();
        const WinCondition* w = b != nullptr ? b->winCondition() : nullptr;
        if (w != nullptr && w->is(kind)) live.push_back(b);
    }
    if (live.empty()) return;
    Block* lowest = nullptr;
    int lowestOrder = 0;
    for (Block* b : live) {
        if (randomSecuencers ? b->isRandomSecuencerGreen() : b->isSecuencerGreen()) return;
        const int order = b->winCondition()->order;
        if (lowest == nullptr || order < lowestOrder) {
            lowest = b;
            lowestOrder = order;
        }
    }
    auto light = [randomSecuencers](Block& b) {
        if (randomSecuencers) {
            b.setRandomSecuencerGreen();
        } else {
            b.setSecuencerGreen();
        }
    };
    if (lowestOrder < 8) {
        light(*lowest);
        return;
    }
    const TowerControll* t = tower();
    const int spareRow = t != nullptr ? t->getRen() - 1 : 0;
    const int n = static_cast<int>(live.size());
    const int start = engine::Random::range(0, n);
    for (int k = 0; k < n; ++k) {
        Block* b = live[static_cast<std::size_t>((start + k) % n)];
        if (b->ren < spareRow) {
            light(*b);
            return;
        }
    }
}

// --- Ring markers ---------------------------------------------------------------------------------

void TowerObstacles::addRing(board::TowerControll& tower, bool right, int rowToSwapp) {
    const std::string name = right ? "Conditions/RingSwapMarkerRight" : "Conditions/RingSwapMarkerLeft";
    if (!templateReady(name)) return;
    Block* b = tower.blockAt(rowToSwapp, 0);
    if (b == nullptr || b == tower.placeholder()) {
        engine::Log::warning(std::string("TowerObstacles: a ") + (right ? "right" : "left") + " ring for row " +
                             std::to_string(rowToSwapp) + " finds no pillow there, ignored");
        return;
    }
    engine::GameObject* marker = engine::Prefabs::instantiate(name, b->transform().position(), engine::Quat(1, 0, 0, 0));
    if (marker == nullptr) return;
    if (auto* ring = marker->getComponent<RingSwapper>()) {
        ring->right = right;
        ring->row = rowToSwapp;
    }
    ringSwapperList.emplace_back(marker);
}

}  // namespace obstacles

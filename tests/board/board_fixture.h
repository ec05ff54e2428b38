#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/block.h"
#include "board/level_tower_builder.h"
#include "board/tower_controll.h"
#include "board/tower_layout.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"
#include "support/engine_fixture.h"

namespace board_tests {

// An obstacle of `kind` with `hits` hits left on pillow `b`, as a level file's obstacle cell
// would leave it.
inline obstacles::WinCondition& attachObstacle(board::Block& b, obstacles::WinCondition::conditionType kind, int hits = 1) {
    auto& object = engine::GameObject::create("obstacle", &b.gameObject());
    auto& w = object.addComponent<obstacles::WinCondition>();
    w.typeCondition = kind;
    w.hits = hits;
    b.winConditionInstance = &object;
    b.color = 98;
    return w;
}

// A level layout held in memory: covered rows and their cell codes, and header values.
class MemoryLayout final : public board::TowerLayout {
public:
    std::set<int> rows;
    std::map<std::pair<int, int>, int> cells;
    std::map<std::string, int> header;

    bool validRowTemplate(int row) const override { return rows.count(row) > 0; }
    int getGridData(int row, int column) const override {
        auto it = cells.find({row, column});
        return it != cells.end() ? it->second : 0;
    }
    int getTemplateData(const std::string& key) const override {
        auto it = header.find(key);
        return it != header.end() ? it->second : -1;
    }
    // Every cell of `row` holds `code`.
    void fillRow(int row, int code, int columns = 30) {
        rows.insert(row);
        for (int c = 0; c < columns; ++c) cells[{row, c}] = code;
    }
};

// A tower in a running engine, built from a layout.
class BoardTest : public testing_support::EngineTest {
protected:
    board::TowerControll* tower = nullptr;
    MemoryLayout layout;

    // Creates the tower objects and its stock; `build` runs the grid build too.
    void makeTower(int playableRows = 9, int playableColours = 4, int pillowsPerColour = 150, bool build = true,
                   int sceneColours = 7) {
        board::TowerSceneOptions options;
        options.pillowsPerColour = pillowsPerColour;
        options.colours = sceneColours;
        tower = &board::buildTowerObjects(options);
        tower->ren = playableRows;
        tower->avalibleMaterials = playableColours;
        tower->splitStock();
        tower->setLayout(&layout);
        if (build) {
            tower->CreateCilinder();
            step(1);
        }
    }

    obstacles::TowerObstacles& obstaclesOf() { return *tower->obstacles(); }

    // Runs frames until every pillow is at rest (at most `seconds`); true when settled.
    bool settle(double seconds = 5.0) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (atRest()) return true;
            step(1);
        }
        return atRest();
    }

    // No pillow moves and every cell but the free ones the rules leave holds a resting pillow.
    bool atRest() const {
        for (board::Block* b : tower->scenePillows()) {
            if (b->motion() != board::Block::Motion::None) return false;
        }
        for (int r = 0; r < tower->getRen(); ++r) {
            for (int c = 0; c < tower->getCol(); ++c) {
                const board::Block* b = tower->blockAt(r, c);
                if (b == nullptr) return false;
                if (b == tower->placeholder()) continue;
                if (b->isBussyFalling || b->isDetached || b->open) return false;
            }
        }
        return true;
    }

    // Takes a pillow out of its cell and back to the stock, as its fall-out ends.
    void removeCell(int r, int c) {
        board::Block* b = tower->blockAt(r, c);
        ASSERT_NE(b, nullptr);
        tower->clearBlockPosition(r, c, b);
        b->SimulateDestroy(b->gameObject());
    }

    std::vector<board::Block*> column(int c) const {
        std::vector<board::Block*> v;
        for (int r = 0; r < tower->getRen(); ++r) v.push_back(tower->blockAt(r, c));
        return v;
    }

    // Opens a pillow as a move does and lets it fall out.
    void openCell(int r, int c) {
        board::Block* b = tower->blockAt(r, c);
        ASSERT_NE(b, nullptr);
        b->OpenClose();
    }

    // Every cell holds a pillow whose cell is its own; a pillow stands in one cell only;
    // stock, grid and pillows in flight split the scene's pillows between them.
    void expectInvariants(bool placeholderAllowed = false) {
        const board::Block* hole = tower->placeholder();
        std::map<const board::Block*, int> seen;
        for (int r = 0; r < tower->getRen(); ++r) {
            for (int c = 0; c < tower->getCol(); ++c) {
                const board::Block* b = tower->blockAt(r, c);
                ASSERT_NE(b, nullptr) << "cell " << r << "," << c << " without a pillow";
                if (b == hole) {
                    EXPECT_TRUE(placeholderAllowed) << "placeholder left in " << r << "," << c;
                    continue;
                }
                EXPECT_EQ(++seen[b], 1) << "pillow in two cells, second " << r << "," << c;
                EXPECT_EQ(b->ren, r);
                EXPECT_EQ(b->col, c);
            }
        }
        std::set<const board::Block*> stock;
        for (const auto& h : tower->initialBlockList) stock.insert(h.get());
        for (const auto& h : tower->remanentBlockList) stock.insert(h.get());
        for (board::Block* b : tower->scenePillows()) {
            const bool inStock = stock.count(b) > 0;
            const bool inGrid = seen.count(b) > 0;
            const bool inFlight = b->motion() != board::Block::Motion::None;
            if (b == hole) {
                EXPECT_TRUE(inStock);
                continue;
            }
            EXPECT_EQ(int(inStock) + int(inGrid) + int(inFlight), 1)
                << b->gameObject().name() << " stock=" << inStock << " grid=" << inGrid << " flight=" << inFlight;
        }
    }
};

// True while the pillow waits in one of the tower's two stocks.
inline bool inStock(const board::TowerControll& tower, board::Block* b) {
    const engine::Handle<board::Block> h(b);
    const auto& a = tower.initialBlockList;
    const auto& r = tower.remanentBlockList;
    return std::find(a.begin(), a.end(), h) != a.end() || std::find(r.begin(), r.end(), h) != r.end();
}

}  // namespace board_tests

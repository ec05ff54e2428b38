#include "levelcheck/endless_end_check.h"

#include <string_view>

#include "board/level_header.h"
#include "levelcheck/header_reads.h"

namespace levelcheck {
namespace {

using board::LevelHeader;

constexpr int kIceDigit = 9;
constexpr int kBombCondition = 11;
constexpr int kEightBallCondition = 17;
constexpr int kVoodooBalloonCondition = 29;
constexpr int kVoodooBalloonGeneratorCondition = 30;

// A start count or a refill of the kind brings one during the run.
bool metaBrings(const board::IntGrid& grid, std::string_view key) {
    return startCount(grid, key) > 0 || refillFrequency(grid, key) > 0;
}

// Whether a tower cell places one of the objects that can end the run (the ice digit turns
// these codes into ice).
bool endsTheRun(int code) {
    if (code < 100 || code % 10 == kIceDigit) return false;
    const int condition = code / 10;
    return condition == kBombCondition || condition == kEightBallCondition || condition == kVoodooBalloonCondition ||
           condition == kVoodooBalloonGeneratorCondition;
}

}  // namespace

std::optional<Fault> EndlessEndCheck::fault(const board::IntGrid& grid, int towerRows, int rowCountTmp) {
    const int arcade = intKey(grid, "arcade");
    if (arcade != 1) return std::nullopt;
    const bool invaders = intKey(grid, "numChars") > 0 && intKey(grid, "towerHealt") >= 1 &&
                          (intKey(grid, "waves") >= 1 || !LevelHeader::spawnColumns(grid, LevelHeader::TowerColumns).empty());
    if (invaders || metaBrings(grid, "bbombs") || metaBrings(grid, "pool8s") || metaBrings(grid, "voodieBallons")) {
        return std::nullopt;
    }
    for (int r = 0; r < towerRows; ++r) {
        if (!LevelHeader::validRowTemplate(rowCountTmp, r, towerRows)) continue;
        for (int c = 0; c < LevelHeader::TowerColumns; ++c) {
            if (endsTheRun(LevelHeader::gridData(grid, r, c, towerRows))) return std::nullopt;
        }
    }
    return Fault{"endless-no-end",
                 "arcade mode 1 has no move limit and is never won, and nothing here can end the run: it needs "
                 "count-down bombs, invaders with a \"towerHealt\", voodoo balloons or an eight ball"};
}

}  // namespace levelcheck

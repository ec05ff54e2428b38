// The developer dump of the tower's grid.
#include <array>
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/log.h"

namespace board {
namespace {

// One tag colour per colour number 0 to 9, so a dump reads at a glance in a rich log.
constexpr std::array<const char*, 10> kTagColours = {"#ffffff", "#ff4040", "#40a0ff", "#40d040", "#ffd020",
                                                     "#c060ff", "#ff9020", "#20e0e0", "#ff80c0", "#a0a0a0"};

}  // namespace

void TowerControll::printMatrix() const {
    engine::Log::info("----------------------------------------");
    for (int r = blockGrid.rows() - 1; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < blockGrid.cols(); ++c) {
            const Block* b = blockAt(r, c);
            if (b == nullptr || b == placeholder() || b->color < 0 || b->color > 9) {
                line += '.';
                continue;
            }
            line += std::string("<color=") + kTagColours[static_cast<std::size_t>(b->color)] + ">" +
                    std::to_string(b->color) + "</color>";
        }
        engine::Log::info(line);
    }
}

}  // namespace board

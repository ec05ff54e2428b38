// The level-file reader as a level start uses it, on any bytes: the grid, every header
// key and meta value, the range check, the rows the tower takes and each cell's decoding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/cell_code.h"
#include "board/level_file.h"
#include "board/level_header.h"
#include "board/level_header_limits.h"
#include "engine/core/log.h"
#include "fuzz_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::setEchoToStderr(false), true);
    (void)quiet;
    // The game refuses larger files unread.
    if (size > board::LevelHeaderLimits::MaxFileBytes) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const board::LevelFile file = board::LevelFile::fromText(text, "fuzz");
    const board::IntGrid& grid = file.grid;
    for (std::string_view key : fuzz::kTemplateKeys) (void)board::LevelHeader::templateData(grid, key);
    for (std::string_view key : fuzz::kMetaKeys) {
        const int meta = board::LevelHeader::templateMetaData(grid, key);
        (void)board::LevelHeader::initialCount(meta);
        (void)board::LevelHeader::frequency(meta);
    }
    for (bool conquer : {false, true}) (void)board::LevelHeaderLimits::faults(grid, conquer, 11, 7, conquer);
    (void)board::LevelHeader::spawnColumns(grid, board::LevelHeader::TowerColumns);
    const int rowCount = board::LevelHeader::rowCount(grid);
    const int towerRows = board::LevelHeader::MaxGridHeight + 1;
    for (int r = 0; r < towerRows; ++r) {
        if (!board::LevelHeader::validRowTemplate(rowCount, r, towerRows)) continue;
        for (int c = 0; c < board::LevelHeader::TowerColumns; ++c) {
            for (int materials : {0, 1, 3, 7}) {
                (void)board::decodeCellCode(board::LevelHeader::gridData(grid, r, c, towerRows), materials);
            }
        }
    }
    return 0;
}

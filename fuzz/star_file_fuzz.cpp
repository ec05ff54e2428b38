// The star-threshold reader on any bytes, as a level start and the autoplay's stored wins read it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/csv_reader.h"
#include "board/grid_conversion.h"
#include "board/level_header_limits.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::setEchoToStderr(false), true);
    (void)quiet;
    if (size > board::LevelHeaderLimits::MaxFileBytes) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const board::IntGrid grid = board::GridConversion::starGrid(board::CSVReader::readCSV(text), "stars");
    // Every threshold is read as a level start reads it.
    static volatile int sink = 0;
    for (int row = 0; grid.contains(row, 0); ++row) sink = sink ^ grid.at(row, 0) ^ grid.at(row, 1) ^ grid.at(row, 2);
    return 0;
}

/*
 * Chains the reading of a level: load fetches the text under a size limit, and fromText splits it
 * into fields and converts those to integers.
 */
#include "board/level_file.h"

#include "board/csv_reader.h"
#include "board/grid_conversion.h"
#include "board/level_header.h"
#include "board/level_header_limits.h"
#include "engine/resources/resources.h"

namespace board {

LevelFile LevelFile::fromText(std::string_view text, std::string name) {
    LevelFile file;
    file.grid = GridConversion::levelGrid(CSVReader::readCSV(text), LevelHeader::ReservedRows + LevelHeader::MaxGridHeight,
                                          name);
    // The name moves only after the conversion, which still views it for its log lines.
    file.name = std::move(name);
    return file;
}

std::optional<LevelFile> LevelFile::load(const std::string& name, std::string* r_fault) {
    bool tooLarge = false;
    auto text = engine::Resources::loadText(name, LevelHeaderLimits::MaxFileBytes, &tooLarge);
    if (tooLarge && r_fault != nullptr) {
        *r_fault = "it is larger than the " + std::to_string(LevelHeaderLimits::MaxFileBytes) + " bytes a level file can have";
    }
    // A text absent for a reason other than size leaves *r_fault untouched.
    if (!text) return std::nullopt;
    return fromText(*text, name);
}

}  // namespace board

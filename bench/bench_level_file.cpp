// Reading and decoding one full level file: the text split into fields, the integer grid
// and every header value and grid cell a level start asks for.
#include <benchmark/benchmark.h>

#include <string>

#include "board/level_file.h"
#include "board/level_header.h"

namespace {

std::string fullLevelText() {
    std::string text;
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 30; ++col) {
            // The first five rows hold multiples of 101 from 0 to 606, zero at every seventh cell:
            // row 1, column 5 gives 35 % 7 = 0, and column 6 gives 101. The 11 rows below are
            // never zero: row 7, column 8 gives 10 * 15 + 2 = 152.
            const int value = row < 5 ? (row * 30 + col) % 7 * 101 : 10 * ((row + col) % 40) + (col % 6);
            // A zero becomes an empty field, so the parser meets blanks too; 29 commas still make
            // 30 fields.
            text += (value != 0 ? std::to_string(value) : "") + (col < 29 ? "," : "");
        }
        text += "\r\n";
    }
    return text;
}

const char* const kHeaderKeys[] = {
    "minimunNumBlockSelection", "avalibleMaterials", "ornamentFrecuency", "ren", "numChars", "waves", "towerHealt",
    "moves", "c1", "c2", "c3", "c4", "c5", "prisoners", "moneyBoxs", "balls", "ices", "bubbles", "legos",
    "colorLegos", "jails", "pup1", "pup2", "pup3", "rewards", "moles", "arcade", "chars", "ironclad", "ringLeft",
    "ringRight", "clams", "targets", "jellys", "ufos", "curtains", "honeyCombs", "lightSeries", "c6", "c7",
    "bbombs", "bchameleons", "randBlocks", "randObjects", "toasters", "poolColors", "pool8s", "voodieJails",
    "sewingMachines", "sandClocks", "secuencers", "magnets", "matchers", "ballons", "laserManuals",
    "voodieBallons", "randomSecuencers", "randBObjects", "flyingVuvuzad"};

void BM_ReadAndDecodeLevelFile(benchmark::State& state) {
    // The text is built once, outside the loop, so its cost stays out of the timing while the
    // parse is repeated in each pass.
    const std::string text = fullLevelText();
    for (auto _ : state) {
        const board::LevelFile file = board::LevelFile::fromText(text, "TowerTemplates/td1 - 1");
        long sum = 0;
        for (const char* key : kHeaderKeys) {
            // Each key is looked up twice, once for its value and once for its meta value.
            sum += static_cast<long>(board::LevelHeader::templateData(file.grid, key));
            sum += board::LevelHeader::templateMetaData(file.grid, key);
        }
        const int rows = board::LevelHeader::rowCount(file.grid);
        for (int r = 0; r < 11; ++r) {
            // A row that fails this check costs only the check; its 30 cells are not read.
            if (!board::LevelHeader::validRowTemplate(rows, r, 11)) continue;
            for (int c = 0; c < 30; ++c) sum += board::LevelHeader::gridData(file.grid, r, c, 11);
        }
        sum += static_cast<long>(board::LevelHeader::spawnColumns(file.grid, 30).size());
        // Every result feeds the sum, and handing it over here keeps the compiler from dropping
        // the reads as unused.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadAndDecodeLevelFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

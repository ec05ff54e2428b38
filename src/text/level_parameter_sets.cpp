/*
 * Builds one parameter set per level for the conquer and defend modes from a few anchor rows.
 * rampRow finds or interpolates a level's eight varying numbers, and makeSet turns them into typed
 * entries in key-list order and takes the remaining keys from the common values. Both arrays are
 * built whole on first use and then shared read-only, and the defend lookups at the end read from
 * them by level number.
 */
#include "text/level_parameter_sets.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "text/builtin_tables_data.h"

namespace text {

const LevelParameterValue* LevelParameterSet::find(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

// Reads the stored type without converting: a key held as a float gives none here, just as an int
// gives none in getFloat.
std::optional<int> LevelParameterSet::getInt(std::string_view key) const {
    const auto* v = find(key);
    if (v == nullptr || !std::holds_alternative<int>(*v)) return std::nullopt;
    return std::get<int>(*v);
}

std::optional<float> LevelParameterSet::getFloat(std::string_view key) const {
    const auto* v = find(key);
    if (v == nullptr || !std::holds_alternative<float>(*v)) return std::nullopt;
    return std::get<float>(*v);
}

// Keeps keys unique: an existing key takes the new value at its old position, a new one goes to
// the end.
void LevelParameterSet::add(std::string key, LevelParameterValue value) {
    for (auto& [k, v] : entries_)
        if (k == key) {
            v = value;
            return;
        }
    entries_.emplace_back(std::move(key), value);
}

namespace {

struct Row {
    double ornamentFrecuency, ren, rotationSpeed, upSpeed, numChars, waves, towerHealt, npcBaseSpeed;
};

Row toRow(const GivenLevelRow& g) {
    return {double(g.ornamentFrecuency), double(g.ren), double(g.rotationSpeed), double(g.upSpeed),
            double(g.numChars), double(g.waves), double(g.towerHealt), double(g.npcBaseSpeed)};
}

// Each field moves separately: t of 0 gives a, 1 gives b, and a value outside that range would
// extrapolate, as nothing clamps it.
Row lerp(const Row& a, const Row& b, double t) {
    auto m = [t](double x, double y) { return x + (y - x) * t; };
    return {m(a.ornamentFrecuency, b.ornamentFrecuency), m(a.ren, b.ren), m(a.rotationSpeed, b.rotationSpeed),
            m(a.upSpeed, b.upSpeed), m(a.numChars, b.numChars), m(a.waves, b.waves),
            m(a.towerHealt, b.towerHealt), m(a.npcBaseSpeed, b.npcBaseSpeed)};
}

const GivenLevelRow* givenRow(int level) {
    for (std::size_t i = 0; i < data::kDefendGivenRowsCount; ++i)
        if (data::kDefendGivenRows[i].level == level) return &data::kDefendGivenRows[i];
    return nullptr;
}

Row given(int level) {
    const GivenLevelRow* g = givenRow(level);
    if (g == nullptr) {
        engine::Log::error("Built-in level sets: no anchor row for level " + std::to_string(level));
        // A missing anchor becomes a row of zeros, which pulls the levels interpolated from it
        // towards 0.
        return {};
    }
    return toRow(*g);
}

// Levels come in blocks of ten that ramp up and drop back at each block's start. The
// first block passes through its anchor rows (1, 4 and 10); later blocks start between
// level 11's row and our block-five start and end between level 10's and level 50's.
Row rampRow(int level) {
    // Anchor levels bypass the ramp, so their numbers come through exactly even where the block's
    // formula would differ.
    if (const GivenLevelRow* g = givenRow(level)) return toRow(*g);
    const int block = (level - 1) / 10;
    // Runs from 0 on a block's first level to 1 on its tenth: level 21 is block 2 with step 0,
    // level 25 has step 4/9 and level 30 has step 1.
    const double step = double((level - 1) % 10) / 9.0;
    if (block == 0) {
        // Level 2 lies a third of the way from row 1 to row 4; level 7 lies halfway from row 4 to
        // row 10.
        if (level < 4) return lerp(given(1), given(4), double(level - 1) / 3.0);
        return lerp(given(4), given(10), double(level - 4) / 6.0);
    }
    const Row lastBlockStart{63, 16, 11, 5, 12, 3, 4, 0.13};
    // Block 1 starts at level 11's row and block 4 at lastBlockStart; block 2 starts a third of
    // the way between them.
    const Row start = lerp(given(11), lastBlockStart, double(block - 1) / 3.0);
    // Block 1 ends a quarter of the way from level 10's row to level 50's, and block 4 ends on
    // level 50's.
    const Row end = lerp(given(10), given(50), double(block) / 4.0);
    return lerp(start, end, step);
}

int toInt(double v) { return engine::safeRoundToInt(v, 0); }
// For example, 0.126 becomes 12.6, then 13, then 0.13.
float twoDecimals(double v) { return float(engine::roundHalfEven(v * 100.0) / 100.0); }

// isFloat decides which type is stored, and so whether getInt or getFloat will find the value; the
// fallback follows the same type.
LevelParameterValue commonValue(std::string_view key, bool isFloat, int fallback) {
    for (std::size_t i = 0; i < data::kDefendCommonValuesCount; ++i)
        if (data::kDefendCommonValues[i].key == key)
            return isFloat ? LevelParameterValue(float(data::kDefendCommonValues[i].value))
                           : LevelParameterValue(data::kDefendCommonValues[i].value);
    return isFloat ? LevelParameterValue(float(fallback)) : LevelParameterValue(fallback);
}

LevelParameterSet makeSet(int level, bool defend) {
    const Row r = rampRow(level);
    const bool exact = givenRow(level) != nullptr;
    LevelParameterSet set;
    for (std::size_t i = 0; i < data::kLevelParameterKeysCount; ++i) {
        const auto& k = data::kLevelParameterKeys[i];
        const std::string key(k.key);
        // Conquer sets leave the key out altogether, so a lookup finds nothing rather than a
        // number.
        if (key == "towerHealt" && !defend) continue;
        LevelParameterValue v;
        if (key == "ornamentFrecuency") v = toInt(r.ornamentFrecuency);
        else if (key == "ren") v = toInt(r.ren);
        else if (key == "rotationSpeed") v = float(engine::roundHalfEven(r.rotationSpeed));
        else if (key == "upSpeed") v = float(engine::roundHalfEven(r.upSpeed));
        else if (key == "numChars") v = toInt(r.numChars);
        else if (key == "waves") v = toInt(r.waves);
        else if (key == "towerHealt") v = toInt(r.towerHealt);
        else if (key == "npcBaseSpeed") v = exact ? float(r.npcBaseSpeed) : twoDecimals(r.npcBaseSpeed);
        else v = commonValue(key, k.isFloat, -1);
        set.add(key, v);
    }
    // Has to follow the loop: add overwrites, so the goal level's values replace the common ones
    // instead of being replaced by them.
    if (defend && level == data::kDefendGoalLevel)
        for (std::size_t i = 0; i < data::kDefendGoalValuesCount; ++i)
            set.add(std::string(data::kDefendGoalValues[i].key), data::kDefendGoalValues[i].value);
    return set;
}

std::array<LevelParameterSet, kLevelParameterSetCount> makeSets(bool defend) {
    std::array<LevelParameterSet, kLevelParameterSetCount> sets;
    // Index 0 holds level 1, hence the shift by one here and in defendSetForLevel.
    for (int i = 0; i < kLevelParameterSetCount; ++i) sets[std::size_t(i)] = makeSet(i + 1, defend);
    return sets;
}

}  // namespace

const std::array<LevelParameterSet, kLevelParameterSetCount>& levelsConquerData() {
    static const auto sets = makeSets(false);
    return sets;
}

const std::array<LevelParameterSet, kLevelParameterSetCount>& levelsDefendData() {
    static const auto sets = makeSets(true);
    return sets;
}

const LevelParameterSet* defendSetForLevel(int level) {
    // Levels outside the range give null instead of the nearest set, so callers must check.
    if (level < 1 || level > kLevelParameterSetCount) return nullptr;
    return &levelsDefendData()[std::size_t(level - 1)];
}

std::optional<LevelParameterValue> defendParameter(int level, std::string_view key) {
    const LevelParameterSet* set = defendSetForLevel(level);
    if (set == nullptr) return std::nullopt;
    const LevelParameterValue* v = set->find(key);
    if (v == nullptr) return std::nullopt;
    return *v;
}

// None can mean a level out of range, an absent key or a value stored as a float.
std::optional<int> defendIntParameter(int level, std::string_view key) {
    const LevelParameterSet* set = defendSetForLevel(level);
    return set ? set->getInt(key) : std::nullopt;
}

}  // namespace text

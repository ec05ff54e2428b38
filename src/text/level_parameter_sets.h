#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace text {

// A value of a level parameter set: three keys hold decimals, all others integers.
using LevelParameterValue = std::variant<int, float>;

// The built-in parameters of one level, by key, in their fixed order.
class LevelParameterSet final {
public:
    using Entry = std::pair<std::string, LevelParameterValue>;

    const LevelParameterValue* find(std::string_view key) const;
    // The value when the set holds the key with that type; none otherwise.
    std::optional<int> getInt(std::string_view key) const;
    std::optional<float> getFloat(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }

    void add(std::string key, LevelParameterValue value);

private:
    std::vector<Entry> entries_;
};

inline constexpr int kLevelParameterSetCount = 50;

// Element i is the set of level i + 1. Conquer sets lack "towerHealt"; defend sets hold
// all 19 keys. Built once, never changed.
const std::array<LevelParameterSet, kLevelParameterSetCount>& levelsConquerData();
const std::array<LevelParameterSet, kLevelParameterSetCount>& levelsDefendData();

// The defend set of a level; nullptr for a level outside 1 to 50.
const LevelParameterSet* defendSetForLevel(int level);
// A defend set's value, or none for a level without a set or a key the set lacks; the
// caller then uses its own "not used" value (-1 for counts, as for an empty level-file
// cell).
std::optional<LevelParameterValue> defendParameter(int level, std::string_view key);
std::optional<int> defendIntParameter(int level, std::string_view key);

}  // namespace text

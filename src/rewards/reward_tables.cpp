/*
 * Reads the reward tables from text resources and picks out the entries to grant. parseRewardLines
 * turns the text into checked lines; readTurnTable, readContestTable and readComboTable then check
 * the groups and shape that their own table needs. A table is accepted whole or refused whole with
 * a log line, so a mistake in one line never leads to a partial grant. The functions at the end
 * load the resource and turn a missing or refused table into an empty result.
 */
#include "rewards/reward_tables.h"

#include <charconv>
#include <sstream>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace rewards {
namespace {

void refuse(const std::string& file, int line, const std::string& why) {
    engine::Log::error("reward table \"" + file + "\"" + (line > 0 ? " line " + std::to_string(line) : std::string()) +
                       ": " + why + "; the table is refused and grants nothing");
}

// Relies on Varita to Unicornio staying next to each other in the enum, values 0 to 4.
bool isInLevelBooster(TypeOfPresent kind) {
    return kind >= TypeOfPresent::Varita && kind <= TypeOfPresent::Unicornio;
}

}  // namespace

// Text without entries gives an empty list, not a refusal; whether that is acceptable is left to
// the reader of each table.
std::optional<std::vector<RewardLine>> parseRewardLines(std::string_view text, const std::string& file) {
    std::vector<RewardLine> lines;
    std::istringstream in{std::string(text)};
    std::string row;
    int number = 0;
    while (std::getline(in, row)) {
        ++number;
        // Cut before the fields are split, so a remark may follow an entry and a row holding only
        // a remark counts as blank. Such rows still raise the line number, which keeps the
        // messages true to the file.
        if (const auto hash = row.find('#'); hash != std::string::npos) row.erase(hash);
        std::istringstream fields(row);
        std::string group, kindName, amountText, extra;
        if (!(fields >> group)) continue;  // blank
        // Exactly three fields: too few or a fourth one refuses the table.
        if (!(fields >> kindName >> amountText) || (fields >> extra)) {
            refuse(file, number, "expected \"group Kind amount\"");
            return std::nullopt;
        }
        const std::optional<TypeOfPresent> kind = presentNamed(kindName);
        if (!kind) {
            refuse(file, number, "unknown kind \"" + kindName + "\"");
            return std::nullopt;
        }
        int amount = 0;
        const auto [end, error] = std::from_chars(amountText.data(), amountText.data() + amountText.size(), amount);
        // The parse must reach the end of the field: "12x" stops at the x and is refused, as are a
        // value beyond the int range, which sets an error, and 0.
        if (error != std::errc{} || end != amountText.data() + amountText.size() || amount < 1) {
            refuse(file, number, "the amount \"" + amountText + "\" is not a whole number of at least 1");
            return std::nullopt;
        }
        lines.push_back({group, {*kind, amount}, number});
    }
    return lines;
}

namespace reward_tables {

// All "grant" entries are given, plus one "turn" entry chosen by `turn`. A table may have only one
// of the two groups, but not neither.
std::optional<std::vector<RewardEntry>> readTurnTable(std::string_view text, const std::string& file, int turn) {
    const auto lines = parseRewardLines(text, file);
    if (!lines) return std::nullopt;
    std::vector<RewardEntry> granted, turns;
    for (const RewardLine& line : *lines) {
        if (line.group == "grant") {
            granted.push_back(line.entry);
        } else if (line.group == "turn") {
            turns.push_back(line.entry);
        } else {
            refuse(file, line.line, "unknown group \"" + line.group + "\" (\"grant\" or \"turn\")");
            return std::nullopt;
        }
    }
    if (granted.empty() && turns.empty()) {
        refuse(file, 0, "no entry");
        return std::nullopt;
    }
    if (!turns.empty()) {
        const int count = static_cast<int>(turns.size());
        // Wraps round the list and stays in range for a negative turn, where % alone would give a
        // negative index. With 3 entries, turn 7 gives 1 and turn -1 gives 2.
        const int index = ((turn % count) + count) % count;
        granted.push_back(turns[static_cast<std::size_t>(index)]);
    }
    return granted;
}

std::optional<ContestTable> readContestTable(std::string_view text, const std::string& file) {
    // The number of entries each tier must have, from tier 0 to tier 4.
    static constexpr std::array<std::size_t, kContestTiers> kSizes = {5, 4, 4, 3, 3};
    const auto lines = parseRewardLines(text, file);
    if (!lines) return std::nullopt;
    ContestTable table;
    for (const RewardLine& line : *lines) {
        int tier = -1;
        for (int t = 0; t < kContestTiers; ++t) {
            // The whole name is compared, so "tier5" or "tier01" matches nothing and refuses the
            // table.
            if (line.group == "tier" + std::to_string(t)) tier = t;
        }
        if (tier < 0) {
            refuse(file, line.line, "unknown group \"" + line.group + "\" (\"tier0\" to \"tier4\")");
            return std::nullopt;
        }
        table[static_cast<std::size_t>(tier)].push_back(line.entry);
    }
    // Runs once all lines are sorted in, so it also catches a tier that no line mentions. Lines of
    // different tiers may be mixed; within a tier the file's order is kept.
    for (std::size_t t = 0; t < table.size(); ++t) {
        if (table[t].size() != kSizes[t]) {
            refuse(file, 0,
                   "tier" + std::to_string(t) + " holds " + std::to_string(table[t].size()) + " entries, not " +
                       std::to_string(kSizes[t]));
            return std::nullopt;
        }
    }
    return table;
}

std::optional<std::array<std::vector<RewardEntry>, 8>> readComboTable(std::string_view text, const std::string& file) {
    const auto lines = parseRewardLines(text, file);
    if (!lines) return std::nullopt;
    std::array<std::vector<RewardEntry>, 8> combos;
    for (const RewardLine& line : *lines) {
        const std::optional<TypeOfPresent> combo = presentNamed(line.group);
        if (!combo || !isCombo(*combo)) {
            refuse(file, line.line, "\"" + line.group + "\" is not a combo (\"RuComboOne\" to \"RuComboEigth\")");
            return std::nullopt;
        }
        // Without this check an entry could be coins, lives or another combo, for which stockOf
        // has no key.
        if (!isInLevelBooster(line.entry.kind)) {
            refuse(file, line.line, "a combo holds in-level boosters only");
            return std::nullopt;
        }
        // Slots follow the enum from RuComboOne: RuComboOne fills slot 0, RuComboThree slot 2.
        combos[static_cast<std::size_t>(static_cast<int>(*combo) - static_cast<int>(TypeOfPresent::RuComboOne))].push_back(
            line.entry);
    }
    // All eight combos must be present with two entries each; one left out refuses the table for
    // the others too.
    for (std::size_t c = 0; c < combos.size(); ++c) {
        if (combos[c].size() != 2) {
            const auto kind = static_cast<TypeOfPresent>(static_cast<int>(TypeOfPresent::RuComboOne) + static_cast<int>(c));
            refuse(file, 0, std::string(nameOf(kind)) + " holds " + std::to_string(combos[c].size()) + " entries, not 2");
            return std::nullopt;
        }
    }
    return combos;
}

namespace {

// A missing file and a refused table both end as an empty list, so callers grant nothing without
// having to tell the cases apart.
std::vector<RewardEntry> turnTable(const char* file, int turn) {
    const std::optional<std::string> text = engine::Resources::loadText(file);
    if (!text) {
        refuse(file, 0, "the file is missing");
        return {};
    }
    return readTurnTable(*text, file, turn).value_or(std::vector<RewardEntry>{});
}

}  // namespace

std::vector<RewardEntry> firstWorldGift() { return turnTable(kFirstWorldGift, 0); }
// World 0 takes the first "turn" entry, and worlds past the last entry start over from the first.
std::vector<RewardEntry> worldPresent(int world) { return turnTable(kWorldPresent, world); }
std::vector<RewardEntry> bonusMapPresent() { return turnTable(kBonusMap, 0); }
std::vector<RewardEntry> starJarPrize(int jar) {
    // Jar 0 has a table of its own. Later jars count from 0 again in the other one, so jar 1 takes
    // its first "turn" entry.
    return jar <= 0 ? turnTable(kStarJarFirst, 0) : turnTable(kStarJar, jar - 1);
}

std::optional<ContestTable> contest() {
    const std::optional<std::string> text = engine::Resources::loadText(kContest);
    if (!text) {
        refuse(kContest, 0, "the file is missing");
        return std::nullopt;
    }
    return readContestTable(*text, kContest);
}

// The table is loaded and checked again on each call. A kind that is not a combo returns before
// the index below, which would otherwise fall outside the eight slots.
std::vector<RewardEntry> comboContent(TypeOfPresent combo) {
    if (!isCombo(combo)) return {};
    const std::optional<std::string> text = engine::Resources::loadText(kCombos);
    if (!text) {
        refuse(kCombos, 0, "the file is missing");
        return {};
    }
    const auto combos = readComboTable(*text, kCombos);
    if (!combos) return {};
    return (*combos)[static_cast<std::size_t>(static_cast<int>(combo) - static_cast<int>(TypeOfPresent::RuComboOne))];
}

}  // namespace reward_tables
}  // namespace rewards

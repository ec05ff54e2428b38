#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/gift_kind.h"

namespace rewards {

// One prize of a reward table: a kind and its amount (seconds for timed kinds).
struct RewardEntry {
    TypeOfPresent kind = TypeOfPresent::none;
    int amount = 0;
    bool operator==(const RewardEntry&) const = default;
};

// A reward table line: "group Kind amount" (blank lines and "#" comments skipped).
struct RewardLine {
    std::string group;
    RewardEntry entry;
    int line = 0;
};

// Reads the lines of a table; an unknown kind, an amount below 1 or a malformed line is
// refused with a log line naming `file` and the line, and the whole table reads absent.
std::optional<std::vector<RewardLine>> parseRewardLines(std::string_view text, const std::string& file);

// The shipped tables under assets/rewards/. Each is read when asked (nothing here runs per
// frame); a table that does not read is refused with its log line and gives nothing.
namespace reward_tables {

inline constexpr int kContestTiers = 5;
using ContestTable = std::array<std::vector<RewardEntry>, kContestTiers>;

// The "grant" lines of `file`, then its "turn" line number `turn` modulo their count.
// A table with other groups, or with "turn" lines asked without any, is refused.
std::optional<std::vector<RewardEntry>> readTurnTable(std::string_view text, const std::string& file, int turn);
// The contest table: groups "tier0" … "tier4" holding 5, 4, 4, 3 and 3 entries.
std::optional<ContestTable> readContestTable(std::string_view text, const std::string& file);
// The combo table: each of the eight combos named once, holding two in-level boosters.
std::optional<std::array<std::vector<RewardEntry>, 8>> readComboTable(std::string_view text, const std::string& file);

std::vector<RewardEntry> firstWorldGift();
// World `world` (0 for the world ending at level 25).
std::vector<RewardEntry> worldPresent(int world);
std::vector<RewardEntry> bonusMapPresent();
// The prize of jar `jar` (0 the first one ever opened).
std::vector<RewardEntry> starJarPrize(int jar);
std::optional<ContestTable> contest();
// The two boosters of a combo kind; empty for any other kind.
std::vector<RewardEntry> comboContent(TypeOfPresent combo);

// The shipped file names, without extension, under the assets folder.
inline constexpr const char* kFirstWorldGift = "rewards/first_world_gift";
inline constexpr const char* kWorldPresent = "rewards/world_present";
inline constexpr const char* kBonusMap = "rewards/bonus_map";
inline constexpr const char* kStarJarFirst = "rewards/star_jar_first";
inline constexpr const char* kStarJar = "rewards/star_jar";
inline constexpr const char* kContest = "rewards/contest";
inline constexpr const char* kCombos = "rewards/combos";

}  // namespace reward_tables
}  // namespace rewards

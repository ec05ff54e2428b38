#pragma once

#include <string_view>

namespace levelcheck {

// Every header key a level file answers, in the order of its cells (rows 0, 1 and 2),
// then the four constants that ignore the file.
inline constexpr std::string_view kTemplateKeys[] = {
    "minimunNumBlockSelection", "avalibleMaterials", "ornamentFrecuency", "ren", "numChars", "waves",
    "towerHealt", "moves", "c1", "c2", "c3", "c4", "c5", "prisoners", "moneyBoxs", "balls", "ices", "bubbles",
    "legos", "colorLegos", "jails", "pup1", "pup2", "pup3", "rewards", "moles",
    "star1", "star2", "star3", "arcade", "chars", "ironclad", "ringLeft", "ringRight",
    "flyingVuvuzaDpawnCondition3", "flyingVuvuzaDpawnCondition2",
    "clams", "targets", "jellys", "ufos", "curtains", "honeyCombs", "lightSeries", "c6", "c7", "bbombs",
    "bchameleons", "randBlocks", "randObjects", "toasters", "poolColors", "pool8s", "voodieJails",
    "sewingMachines", "sandClocks", "secuencers", "magnets", "matchers", "ballons", "laserManuals",
    "voodieBallons", "randomSecuencers", "randBObjects", "flyingVuvuzad", "flyingVuvuzaDpawnCondition1",
    "rotationSpeed", "upSpeed", "npcBaseSpeed", "col"};

// The keys whose cells hold a meta value (frequency x 100 + initial count): rows 1 and 3.
inline constexpr std::string_view kMetaKeys[] = {
    "prisoners", "moneyBoxs", "balls", "ices", "bubbles", "legos", "colorLegos", "jails", "pup1", "pup2",
    "pup3", "rewards", "moles",
    "clams", "targets", "jellys", "ufos", "curtains", "honeyCombs", "lightSeries", "bbombs", "bchameleons",
    "randBlocks", "randObjects", "toasters", "poolColors", "pool8s", "voodieJails", "sewingMachines",
    "sandClocks", "secuencers", "magnets", "matchers", "ballons", "laserManuals", "voodieBallons",
    "randomSecuencers", "randBObjects", "flyingVuvuzad", "flyingVuvuzaDpawnRate"};

// The goal table's keys with the file key each is loaded from.
struct GoalFileKey {
    std::string_view key;
    std::string_view fileKey;
};

inline constexpr GoalFileKey kGoalFileKeys[] = {
    {"color1", "c1"}, {"color2", "c2"}, {"color3", "c3"}, {"color4", "c4"}, {"color5", "c5"},
    {"bubbles", "bubbles"}, {"pup1", "pup1"}, {"pup2", "pup2"}, {"pup3", "pup3"}, {"balls", "balls"},
    {"ices", "ices"}, {"jails", "jails"}, {"legos", "legos"}, {"colorLegos", "colorLegos"},
    {"prisoners", "prisoners"}, {"moneyBoxs", "moneyBoxs"}, {"chars", "chars"}, {"color6", "c6"},
    {"color7", "c7"}, {"bbombs", "bbombs"}, {"bchameleons", "bchameleons"}, {"randBlocks", "randBlocks"},
    {"randObjects", "randObjects"}, {"toasters", "toasters"}, {"poolColors", "poolColors"},
    {"voodieJails", "voodieJails"}, {"sewingMachines", "sewingMachines"}, {"sandClocks", "sandClocks"},
    {"secuencers", "secuencers"}, {"magnets", "magnets"}, {"matchers", "matchers"}, {"ballons", "ballons"},
    {"laserManuals", "laserManuals"}, {"randomSecuencers", "randomSecuencers"},
    {"randBObjects", "randBObjects"}, {"flyingVuvuzad", "flyingVuvuzad"}, {"rewards", "rewards"},
    {"moles", "moles"}, {"clams", "clams"}, {"targets", "targets"}, {"jellys", "jellys"}, {"ufos", "ufos"},
    {"curtains", "curtains"}, {"honeyCombs", "honeyCombs"}, {"lightSeries", "lightSeries"},
    {"voodieBallons", "voodieBallons"}};

}  // namespace levelcheck

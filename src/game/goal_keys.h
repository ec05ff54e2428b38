#pragma once

#include <array>
#include <string_view>

namespace game {

// One goal of the goal table: its key, the level-file key it is loaded from and the
// icon id a goal panel shows for it (0: not shown).
struct GoalKey {
    std::string_view key;
    std::string_view fileKey;
    int iconId;
};

// Every goal key in the order goal panels show them; "voodieBallons" last, never shown.
inline constexpr std::array<GoalKey, 46> kGoalKeys = {{
    {"color1", "c1", 8},          {"color2", "c2", 9},
    {"color3", "c3", 10},         {"color4", "c4", 11},
    {"color5", "c5", 12},         {"bubbles", "bubbles", 17},
    {"pup1", "pup1", 22},         {"pup2", "pup2", 24},
    {"pup3", "pup3", 25},         {"balls", "balls", 15},
    {"ices", "ices", 16},         {"jails", "jails", 20},
    {"legos", "legos", 18},       {"colorLegos", "colorLegos", 19},
    {"prisoners", "prisoners", 13}, {"moneyBoxs", "moneyBoxs", 14},
    {"chars", "chars", 4},        {"color6", "c6", 108},
    {"color7", "c7", 109},        {"bbombs", "bbombs", 110},
    {"bchameleons", "bchameleons", 111}, {"randBlocks", "randBlocks", 112},
    {"randObjects", "randObjects", 113}, {"toasters", "toasters", 114},
    {"poolColors", "poolColors", 115},   {"voodieJails", "voodieJails", 116},
    {"sewingMachines", "sewingMachines", 200}, {"sandClocks", "sandClocks", 210},
    {"secuencers", "secuencers", 220},   {"magnets", "magnets", 230},
    {"matchers", "matchers", 240},       {"ballons", "ballons", 250},
    {"laserManuals", "laserManuals", 260}, {"randomSecuencers", "randomSecuencers", 310},
    {"randBObjects", "randBObjects", 320}, {"flyingVuvuzad", "flyingVuvuzad", 330},
    {"rewards", "rewards", 370},         {"moles", "moles", 510},
    {"clams", "clams", 520},             {"targets", "targets", 530},
    {"jellys", "jellys", 540},           {"ufos", "ufos", 550},
    {"curtains", "curtains", 560},       {"honeyCombs", "honeyCombs", 570},
    {"lightSeries", "lightSeries", 580}, {"voodieBallons", "voodieBallons", 0},
}};

// Keys whose frequency steps on arcade levels, in the order the tower steps them.
inline constexpr std::array<std::string_view, 21> kArcadeStepKeys = {
    "balls", "prisoners", "moneyBoxs", "bbombs", "bchameleons", "randBlocks", "randObjects",
    "voodieJails", "poolColors", "pool8s", "sewingMachines", "sandClocks", "secuencers", "magnets",
    "matchers", "randomSecuencers", "randBObjects", "pup1", "pup2", "pup3", "rewards"};

// Keys whose arcade interval the level file gives.
inline constexpr std::array<std::string_view, 25> kArcadeIntervalKeys = {
    "balls", "prisoners", "moneyBoxs", "bbombs", "bchameleons", "randBlocks", "randObjects",
    "voodieJails", "poolColors", "pool8s", "sewingMachines", "sandClocks", "secuencers", "magnets",
    "matchers", "randomSecuencers", "randBObjects", "pup1", "pup2", "pup3", "rewards", "clams",
    "targets", "ufos", "curtains"};

}  // namespace game

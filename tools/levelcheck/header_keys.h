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

}  // namespace levelcheck

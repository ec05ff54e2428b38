/*
 * Turns gift kinds into names and back by their position in one table, and gives the stock kinds
 * the preference key under which their count is kept.
 */
#include "rewards/gift_kind.h"

#include <array>

namespace rewards {
namespace {

// Indexed by the enum's value, so the order must follow TypeOfPresent: entry 8 is "Monedas", entry
// 10 "RuComboOne". Reward tables are matched against these exact spellings, so changing one makes
// the tables that use it unreadable.
constexpr std::array<std::string_view, kTypeOfPresentCount> kNames = {
    "Varita",     "Avion",      "Taladro",      "TNT",         "Unicornio",  "FlechasBombas", "CincoMovimientos",
    "Escudo",     "Monedas",    "VidasInfinitas", "RuComboOne", "RuComboTwo", "RuComboThree", "RuComboFour",
    "RuComboFive", "RuComboSix", "RuComboSeven", "RuComboEigth", "none"};

}  // namespace

std::string_view nameOf(TypeOfPresent kind) {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= kTypeOfPresentCount) return "none";
    return kNames[static_cast<std::size_t>(index)];
}

// "none" is a name of the table too: it gives TypeOfPresent::none, not an empty result.
std::optional<TypeOfPresent> presentNamed(std::string_view name) {
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        if (kNames[k] == name) return static_cast<TypeOfPresent>(k);
    }
    return std::nullopt;
}

std::string_view stockOf(TypeOfPresent kind) {
    switch (kind) {
        case TypeOfPresent::Varita: return "BlockPowerUp";
        case TypeOfPresent::Avion: return "RowPowerUp";
        case TypeOfPresent::Taladro: return "ColPowerUp";
        case TypeOfPresent::TNT: return "AreaPowerUp";
        case TypeOfPresent::Unicornio: return "ColorPowerUp";
        case TypeOfPresent::FlechasBombas: return "NumberArrowPowers";
        case TypeOfPresent::CincoMovimientos: return "NumberBombsPowers";
        case TypeOfPresent::Escudo: return "NumberBoxesPowers";
        default: return {};
    }
}

}  // namespace rewards

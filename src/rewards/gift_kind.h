#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rewards {

// The kinds of gift the gifts manager grants (GiftsManager.TypeOfPresent).
enum class TypeOfPresent {
    Varita = 0,
    Avion = 1,
    Taladro = 2,
    TNT = 3,
    Unicornio = 4,
    FlechasBombas = 5,
    CincoMovimientos = 6,
    Escudo = 7,
    Monedas = 8,
    VidasInfinitas = 9,
    // Pairs of in-level boosters, their content in the combo table.
    RuComboOne = 10,
    RuComboTwo = 11,
    RuComboThree = 12,
    RuComboFour = 13,
    RuComboFive = 14,
    RuComboSix = 15,
    RuComboSeven = 16,
    RuComboEigth = 17,
    none = 18,
};

inline constexpr int kTypeOfPresentCount = 19;

// The kind's own name ("Varita", "RuComboOne", …), as reward tables and reports write it.
std::string_view nameOf(TypeOfPresent kind);
// The kind a name stands for; none for an unknown name.
std::optional<TypeOfPresent> presentNamed(std::string_view name);
inline bool isCombo(TypeOfPresent kind) {
    return kind >= TypeOfPresent::RuComboOne && kind <= TypeOfPresent::RuComboEigth;
}
// The booster stock a stock kind fills ("BlockPowerUp", …, "NumberBoxesPowers"); empty for
// coins, lives, combos and none.
std::string_view stockOf(TypeOfPresent kind);

}  // namespace rewards

#pragma once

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
};

}  // namespace rewards

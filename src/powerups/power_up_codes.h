#pragma once

namespace powerups {

// Power-up codes. A pillow carries 1 to 4; the others exist only as codes to fire: the
// boosters' TNT and megaphone, the combinations of touching power-ups (highest kind
// first), and the lasers of the laser obstacles.
namespace code {
inline constexpr int HorizontalArrow = 1;
inline constexpr int VerticalArrow = 2;
inline constexpr int Bomb = 3;
inline constexpr int Colour = 4;
inline constexpr int Tnt = 7;
inline constexpr int Megaphone = 8;
inline constexpr int LaserAutoRow = 51;
inline constexpr int LaserManualRow = 52;
inline constexpr int LaserAutoColumn = 61;
inline constexpr int LaserManualColumn = 62;
}  // namespace code

// The code a pillow template carries: its index in TowerControll::blockPowerUps plus 1.
constexpr int codeOfTemplate(int templateIndex) { return templateIndex + 1; }

}  // namespace powerups

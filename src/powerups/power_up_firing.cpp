/*
 * Looks up what a power-up code sets off: table() holds one row per code, firingFor finds it, and
 * secondStageFor narrows that lookup to the codes a pillow carries. The rows are data only;
 * nothing here plays a clip or clears a pillow. They are built on the first lookup that needs them
 * and then shared, and callers receive pointers into them. A new combination code from powerCombo
 * needs a row here too.
 */
#include "powerups/power_up_firing.h"

#include "obstacles/win_condition.h"

namespace powerups {
namespace {

using shell::SoundControl;
using WC = obstacles::WinCondition;

// Both arrow kinds count as pup1, so the challenge numbers do not run with the power-up codes:
// code 3 counts as pup2 and code 4 as pup3.
constexpr int kArrow = WC::pup1;
constexpr int kBomb = WC::pup2;
constexpr int kColour = WC::pup3;

// Each row follows the field order of Firing, and a clip is given as member, delay, volume. Row
// 43, for instance, lists a goal key and a challenge for each of its two kinds, covers Diamond4,
// gives its clips delays of 0.17 and 0.02, shakes by 0.03 and waits 2.0 before its colour part.
const std::vector<Firing>& table() {
    static const std::vector<Firing> rows = {
        {1, {"pup1"}, {kArrow}, Area::Row, Particles::Horizontal, "particleArrow", {{&SoundControl::arrowPU, 0.1f, 1.0f}}, 0.0f, 0.0f},
        {2, {"pup1"}, {kArrow}, Area::Column, Particles::Vertical, "particleOilLamp", {{&SoundControl::oilLampPU, 0.0f, 1.0f}}, 0.0f, 0.0f},
        {3, {"pup2"}, {kBomb}, Area::Diamond2, Particles::Bomb, "", {{&SoundControl::bombPUBallonLayer, 0.15f, 1.0f}, {&SoundControl::bombPU, 0.05f, 1.0f}}, 0.01f, 0.0f},
        {4, {"pup3"}, {kColour}, Area::Colour, Particles::Fireworks, "", {{&SoundControl::fireworkPU, 0.05f, 1.0f}}, 0.02f, 0.0f},
        {7, {}, {}, Area::Diamond3, Particles::Tnt, "", {{&SoundControl::tntPU, 0.05f, 1.0f}}, 0.03f, 0.0f},
        {8, {}, {}, Area::Colour, Particles::Megaphone, "", {{&SoundControl::fireworkPU, 0.05f, 1.0f}}, 0.02f, 0.0f},
        {11, {"pup1", "pup1"}, {kArrow, kArrow}, Area::Cross, Particles::Cross, "particleCross", {{&SoundControl::crossComboPU, 0.05f, 1.0f}}, 0.0f, 0.0f},
        {21, {"pup1", "pup1"}, {kArrow, kArrow}, Area::Cross, Particles::Cross, "particleCross", {{&SoundControl::crossComboPU, 0.05f, 1.0f}}, 0.0f, 0.0f},
        {22, {"pup1", "pup1"}, {kArrow, kArrow}, Area::Cross, Particles::Cross, "particleCross", {{&SoundControl::crossComboPU, 0.05f, 1.0f}}, 0.0f, 0.0f},
        {31, {"pup1", "pup2"}, {kArrow, kBomb}, Area::ThreeRows, Particles::Horizontal, "particleBigCross", {{&SoundControl::bigCrossComboPU, 0.025f, 1.0f}}, 0.0f, 0.0f},
        {32, {"pup1", "pup2"}, {kArrow, kBomb}, Area::ThreeColumns, Particles::Vertical, "particleBigCross", {{&SoundControl::bigCrossComboPU, 0.025f, 1.0f}}, 0.0f, 0.0f},
        {33, {"pup2", "pup2"}, {kBomb, kBomb}, Area::Diamond4, Particles::BigBomb, "", {{&SoundControl::bombPUBallonLayer, 0.17f, 1.0f}, {&SoundControl::bombBombComboPU, 0.2f, 1.0f}}, 0.03f, 0.0f},
        {41, {"pup1", "pup3"}, {kArrow, kColour}, Area::Cross, Particles::Cross, "particleCross", {{&SoundControl::crossComboPU, 0.05f, 1.0f}}, 0.02f, 1.33f},
        {42, {"pup1", "pup3"}, {kArrow, kColour}, Area::Cross, Particles::Cross, "particleCross", {{&SoundControl::crossComboPU, 0.05f, 1.0f}}, 0.02f, 1.33f},
        {43, {"pup2", "pup3"}, {kBomb, kColour}, Area::Diamond4, Particles::BigBomb, "", {{&SoundControl::bombPUBallonLayer, 0.17f, 1.0f}, {&SoundControl::bombBombComboPU, 0.02f, 1.0f}}, 0.03f, 2.0f},
        {44, {"pup3", "pup3"}, {kColour, kColour}, Area::ThreeRowsAndColumns, Particles::Cross, "particleBigCross", {{&SoundControl::bigCrossComboPU, 0.025f, 1.0f}}, 0.03f, 2.0f},
        {51, {}, {}, Area::Row, Particles::Horizontal, "particleLaserAuto", {{&SoundControl::laserFire, 0.1f, 0.25f}, {&SoundControl::laserRafage, 0.2f, 0.25f}}, 0.0f, 0.0f},
        {52, {}, {}, Area::Row, Particles::Horizontal, "particleLaserManual", {{&SoundControl::laserFire, 0.1f, 0.25f}, {&SoundControl::laserRafage, 0.2f, 0.25f}}, 0.0f, 0.0f},
        {61, {}, {}, Area::Column, Particles::Vertical, "particleLaserAuto", {{&SoundControl::laserFire, 0.1f, 0.25f}, {&SoundControl::laserRafage, 0.2f, 0.25f}}, 0.0f, 0.0f},
        {62, {}, {}, Area::Column, Particles::Vertical, "particleLaserManual", {{&SoundControl::laserFire, 0.1f, 0.25f}, {&SoundControl::laserRafage, 0.2f, 0.25f}}, 0.0f, 0.0f},
    };
    return rows;
}

}  // namespace

// The pointer leads into the static vector, so it holds only as long as that vector is not changed
// after it is built. Code 0, which powerCombo gives an empty group, matches no row and yields
// null.
const Firing* firingFor(int code) {
    for (const Firing& f : table()) {
        if (f.code == code) return &f;
    }
    return nullptr;
}

// Codes such as 7 or 31 do have a row, but the range test turns them away before the lookup.
const Firing* secondStageFor(int code) {
    // The second stage plays what a full firing of the same pillow code plays, without
    // its area (collected in the first stage) and without challenges.
    return code >= 1 && code <= 4 ? firingFor(code) : nullptr;
}

}  // namespace powerups

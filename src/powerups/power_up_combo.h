#pragma once

#include <vector>

namespace powerups {

// One power-up of a tapped group, in selection order (the tapped one first).
struct ComboMember {
    int type = 0;         // its code, 1 to 4
    int colorTarget = 0;  // the colour it aims at
};

struct Combo {
    int code = 0;              // 0 for no power-up at all
    bool hasTarget = false;    // false: the tower's target colour stays as it was
    int targetColor = 0;
};

// The code a tap on touching power-ups fires: a lone power-up its own code; several the
// two strongest kinds as a two-digit code (the highest kind H, the second S), where the
// tapped kind T decides between like combinations. The target colour is that of the
// last power-up of the highest kind.
Combo powerCombo(const std::vector<ComboMember>& members);

}  // namespace powerups

/*
 * Reduces a tapped group of power-ups to one code; with member types 1 to 4, each code it gives a
 * non-empty group has a row in power_up_firing.cpp.
 */
#include "powerups/power_up_combo.h"

namespace powerups {

Combo powerCombo(const std::vector<ComboMember>& members) {
    Combo result;
    if (members.empty()) return result;
    result.hasTarget = true;
    if (members.size() == 1) {
        result.code = members.front().type;
        result.targetColor = members.front().colorTarget;
        return result;
    }
    int highest = 0;
    int second = 0;
    for (const ComboMember& m : members) {
        if (m.type >= highest) {
            second = highest;
            highest = m.type;
            result.targetColor = m.colorTarget;
        } else if (second == 0) {
            second = m.type;
        }
    }
    const int tapped = members.front().type;
    // With a second kind of at most 2, a tapped arrow supplies the last digit: tapping 1 beside 2
    // gives 21, tapping 2 beside 1 gives 22, while tapping 3 beside 1 falls back to the second
    // kind and gives 31.
    if (second <= 2) {
        result.code = 10 * highest + (tapped <= 2 ? tapped : second);
    } else if (highest == 3 && second == 3) {
        result.code = 30 + (tapped <= 2 ? tapped : 3);
    } else {
        result.code = 10 * highest + second;
    }
    return result;
}

}  // namespace powerups

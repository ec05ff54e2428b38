/*
 * Copies the six counts held by the component into integer preferences when it starts, replacing
 * whatever an earlier start stored under the same keys.
 */
#include "powerups/default_counter_power_ups.h"

#include "engine/prefs/prefs.h"

namespace powerups {

void DefaultCounterPowerUps::start() {
    engine::prefs().setInt("counterFreeze", Freeze);
    engine::prefs().setInt("counterDestroy", DestroyPower);
    engine::prefs().setInt("counterSwap", Swap);
    engine::prefs().setInt("counterComodin", Comodin);
    engine::prefs().setInt("counterSlow", SlowMotion);
    engine::prefs().setInt("counterReverse", Reverse);
}

}  // namespace powerups

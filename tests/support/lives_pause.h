#pragma once

#include "engine/core/wall_clock.h"
#include "save/pref_keys.h"
#include "save/time_codec.h"

namespace testing_support {

// Stores the lives clock's pause as just now with a full countdown ahead, so the clock's
// start or a focus regain adds no life to the lives a test has set.
inline void storeLivesPauseNow() {
    save::keys::segundospause.set(save::TimeCodec::secondsText(engine::WallClock::now()));
    save::keys::segundosReloj.set(1800);
}

}  // namespace testing_support

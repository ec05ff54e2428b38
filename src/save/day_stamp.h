#pragma once

#include "engine/core/wall_clock.h"

namespace save {

// The day of every once-a-day key: year x 1000 + day of the year of the local date, so
// the same date a year later is a new day. Every writer and reader of those keys uses it.
class DayStamp final {
public:
    static int of(const engine::DateTime& date);
    static int today();
};

}  // namespace save

/*
 * Packs a date into one number that sorts by date: day 36 of 2024 becomes 2024036.
 */
#include "save/day_stamp.h"

namespace save {

int DayStamp::of(const engine::DateTime& date) { return date.year * 1000 + date.dayOfYear(); }

int DayStamp::today() { return of(engine::WallClock::now()); }

}  // namespace save

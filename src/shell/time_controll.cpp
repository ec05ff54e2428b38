/*
 * Keeps wall-clock moments in the preferences as text and turns them into elapsed times by
 * subtracting them from the current clock. `storedTicks` and `storeTicks` carry the tick values
 * both ways, so a bad entry is handled alike for each key. `start` has to run before
 * `getTicksSinceFirstGamePlay`, which otherwise subtracts 0 and returns the whole count since year
 * 1.
 */
#include "shell/time_controll.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "save/pref_keys.h"
#include "save/time_codec.h"

namespace shell {
namespace {

// The stored moment of a key; none when it is absent or no whole number (then logged).
std::optional<std::int64_t> storedTicks(const std::string& key) {
    const std::string text = engine::prefs().getString(key, "");
    // Absent and empty entries look the same here and are not logged.
    if (text.empty()) return std::nullopt;
    const auto ticks = save::TimeCodec::parseTicks(text);
    if (!ticks) engine::Log::warning("stored time \"" + key + "\" is not a whole number of ticks (\"" + text + "\"); it reads as absent");
    return ticks;
}

void storeTicks(const std::string& key, std::int64_t ticks) { engine::prefs().setString(key, std::to_string(ticks)); }

}  // namespace

std::int64_t timeControll::nowTicks() { return engine::WallClock::now().ticks(); }

void timeControll::start() {
    const std::string firstKey(save::keys::firstStartPlayTime.name);
    std::optional<std::int64_t> first = storedTicks(firstKey);
    if (!first) {
        storeTicks(firstKey, nowTicks());
        // Read back from the preferences, so the field holds what was really stored; if that fails
        // it falls to 0 below.
        first = storedTicks(firstKey);
    }
    firstStartPlayTime = first.value_or(0);
    actualStartPlayTime = nowTicks();
    storeTicks(std::string(save::keys::actualStartPlayTime.name), actualStartPlayTime);
}

std::int64_t timeControll::getTicksFor(const std::string& objectName) const {
    const auto mark = storedTicks(objectName + "SetTime");
    // A mark at 50,000,000 with the clock at 80,000,000 gives 30,000,000 ticks, which is 3
    // seconds.
    return mark ? nowTicks() - *mark : 0;
}

std::int64_t timeControll::getTicksSinceFirstGamePlay() const { return nowTicks() - firstStartPlayTime; }

void timeControll::resetTicksFor(const std::string& objectName) { storeTicks(objectName + "SetTime", nowTicks()); }

void timeInBackground::onApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    const std::string text(save::keys::tiempoJuego.get());
    double stored = 0.0;
    if (!text.empty()) {
        const auto seconds = save::TimeCodec::parseSeconds(text);
        if (seconds) {
            stored = *seconds;
        } else {
            engine::Log::warning("stored time \"tiempoJuego\" is not a number (\"" + text + "\"); counted as 0");
        }
    }
    // Worked out afresh from the stored text on each focus gain, so repeated gains do not add up.
    timeAux = stored + engine::WallClock::now().totalSecondsSinceYearOne();
}

}  // namespace shell

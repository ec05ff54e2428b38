/*
 * Builds the report as text from the engine's current audio system: a listener line, then the
 * newest entries at the end of its record of starts, picked by comparing its running count with
 * the caller's.
 */
#include "app/script/audio_report.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/audio_system.h"

namespace app {

std::string describeAudio(std::uint64_t& r_seen) {
    engine::AudioSystem& audio = engine::AudioSystem::current();
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "audio listener paused=%s volume=%g", audio.listenerPaused() ? "yes" : "no",
                  static_cast<double>(audio.listenerVolume()));
    std::string out = buffer;
    const auto& starts = audio.recordedStarts();
    // With 5 seen, 8 noted and 2 still recorded, the last 2 are listed. A count below r_seen is
    // taken as started afresh, so all of it is new.
    const std::uint64_t noted = audio.startsNoted();
    // Starts the record has already let go of are not listed.
    const std::uint64_t fresh = std::min<std::uint64_t>(noted >= r_seen ? noted - r_seen : noted, starts.size());
    for (std::size_t i = starts.size() - static_cast<std::size_t>(fresh); i < starts.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, " at %.3f", starts[i].time);
        out += "\naudio clip " + starts[i].clip + buffer;
    }
    r_seen = noted;
    return out;
}

}  // namespace app

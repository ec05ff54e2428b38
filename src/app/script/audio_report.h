#pragma once

#include <cstdint>
#include <string>

namespace app {

// What the script's `audio` prints: "audio listener paused=yes|no volume=V", then one line
// "audio clip NAME at T" (T in game seconds) for each clip started since the last report.
// `r_seen` holds the count of starts already reported and is moved on to the present.
std::string describeAudio(std::uint64_t& r_seen);

}  // namespace app

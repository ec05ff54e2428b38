#pragma once

#include <string>

#include "board/level_file_names.h"

namespace app {

class LevelOutcome;
class ScriptHost;

// Whether a decided level's result is on disk before anything reports it: the writes the
// save kept for later get their further tries (bounded, about ten seconds), the changed
// preferences are committed, and a won level's row is read back with at least the score
// that is about to be printed. False with the reason otherwise.
bool confirmStoredResult(const LevelOutcome& outcome, board::MapMode map, ScriptHost& host, std::string& r_why);

}  // namespace app

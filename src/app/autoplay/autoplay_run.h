#pragma once

#include <iosfwd>
#include <string>

#include "board/level_file_names.h"

namespace app {

class ScriptHost;

// One level played by the built-in bot from the level scene's load to its saved result.
struct AutoplayOptions {
    int level = 1;
    board::MapMode map = board::MapMode::Main;
    int winsBelow = 0;       // wins stored for levels 1 to winsBelow - 1; 0: below `level`
    int moveCap = 400;       // taps before the run counts as stuck
    double timeCap = 1800.0; // game seconds before the run counts as stuck
    // The player taps the win show's skip button as soon as it shows.
    bool skipEnding = false;
    // Game seconds a settled tower may offer no move before the run counts as stuck.
    double noMoveSeconds = 5.0;
    // Game seconds for the level scene to come up with its tower.
    double startSeconds = 30.0;
};

// What a run did, for the result line and for measurements.
struct AutoplayReport {
    int exitCode = 0;    // 0 decided and saved, 1 the level could not start or its result not be saved, 3 stuck
    std::string line;    // "result: …", or "error: the result of level N could not be saved: …"
    std::string error;   // why the level could not start
    std::string levelFile;  // the level file played
    int taps = 0;
    int turns = 0;
    long long frames = 0;
    double gameSeconds = 0.0;  // frames at the fixed step
};

class AutoplayRun final {
public:
    AutoplayRun(ScriptHost& host, AutoplayOptions options);
    // Stores the wins below the level; call before the first scene loads.
    bool seedSave(std::string& r_error);
    // Starts the game on the level and plays it to its end.
    AutoplayReport play();

    // The levels a map ships, counted from 1 up to the first missing file (the endless
    // levels not included). The default wins below an endless level are every shipped
    // level of the main map, so it plays as for a player who finished the map.
    static int shippedLevels(board::MapMode map);

private:
    ScriptHost& host_;
    AutoplayOptions options_;
};

}  // namespace app

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/wall_clock.h"

namespace app {

// One command of a scenario script: a tester's or a bot's step, one a line.
struct ScriptCommand {
    enum class Kind {
        Wait,         // wait S
        Down,         // down X Y
        Move,         // move X Y
        Up,           // up X Y
        Tap,          // tap X Y
        TapObject,    // tap-object NAME
        TurnTo,       // turn-to C
        TapCell,      // tap-cell R C
        SwipeCells,   // swipe-cells R C R C ...
        Cell,         // cell R C
        State,        // state
        Back,         // back
        FocusLost,    // focus lost
        FocusGained,  // focus gained
        QuitApp,      // quit-app
        ClockAdvance, // clock +S
        ClockSet,     // clock YYYY-MM-DDTHH:MM:SS
        Pref,         // pref KEY
        SetPref,      // set-pref KEY int|float|text VALUE
        Scene,        // scene
        Find,         // find NAME
        Text,         // text NAME
        Rect,         // rect NAME
        Pose,         // pose NAME
        Screenshot,   // screenshot FILE
        Quit,         // quit
        Wins,         // wins main|se|dlc N [STARS]
        Size,         // size WxH
        Network,      // network online|offline
        AdNext,       // ad-next rewarded|closed|failed|unready
        LoadScene,    // load-scene NAME (developer builds only)
        Audio,        // audio
        Queue,        // queue, queue TAG on|off
        QueueDue,     // queue-due TAG
        Notifications,  // notifications
    };
    enum class PrefType { Int, Float, Text };

    Kind kind = Kind::Quit;
    int line = 0;          // 1-based line number in the script
    std::string source;    // the line as written, without its comment
    double seconds = 0.0;  // wait, clock +S
    float x = 0.0f, y = 0.0f;
    int row = 0, column = 0;
    std::vector<std::pair<int, int>> cells;  // swipe-cells: (row, column) in order
    std::string name;      // object name, preference key, file, scene or queue tag; network and ad-next: the word
    PrefType prefType = PrefType::Int;
    std::string value;     // set-pref value, as written; queue TAG: on or off
    int intValue = 0;      // set-pref int, as read
    float floatValue = 0.0f;  // set-pref float, as read
    engine::DateTime when; // clock set
    int count = 0;         // wins: levels 1 to count of the map in `name`
    int stars = 3;         // wins
    int width = 0, height = 0;  // size

    // Pointer, key and focus commands: the first of them (or the first wait) starts the game.
    bool startsGame() const;
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // empty when the whole script was understood
    int errorLine = 0;
    bool ok() const { return error.empty(); }
};

// Reads a whole script (a leading UTF-8 byte-order mark is skipped). The first line that is
// not understood stops the reading with an error that names its line number and text.
ScriptParseResult parseScript(std::string_view text);

const char* commandName(ScriptCommand::Kind kind);

}  // namespace app

#pragma once

#include <string>

namespace save {

// The start-up check of the save files, run before the first scene so that no level is
// ever played on a save that was only half read. Each file is made from its template when
// missing, opened, checked for damage (SQLite's own verdict and its integrity check) and
// for tables that are the game's (every table and column of its template; the level
// tables' unique level number). A damaged or foreign file is moved aside with its bytes
// intact and replaced from its template; a file another program holds is waited for.
class SaveFolderCheck final {
public:
    // False, with the file and the reason in words, when a save file cannot be used.
    static bool run(std::string& r_reason);
};

}  // namespace save

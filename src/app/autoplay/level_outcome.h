#pragma once

#include <string>

#include "board/level_file_names.h"

namespace app {

// Follows the running level from the outside, once a frame, the way a results screen
// would: when the level is decided (the moves left at that moment), and when its result
// has been saved (won or lost, the score as saved, the final stars).
class LevelOutcome final {
public:
    // Call after every frame.
    void observe();

    // The level scene is up and its tower built from the level file.
    bool started() const { return started_; }
    // The level scene came up without its level file (the controller names it).
    bool missingFile() const { return !missingFile_.empty(); }
    const std::string& missingFileName() const { return missingFile_; }
    // Why that file was refused although it exists; empty when it is missing.
    const std::string& fileFault() const { return fileFault_; }
    bool decided() const { return decided_; }
    bool saved() const { return saved_; }
    bool won() const { return won_; }
    int level() const { return level_; }
    int score() const { return score_; }
    int stars() const { return stars_; }
    int movesLeft() const { return movesLeft_; }
    // The level file the level was built from ("TowerTemplates/td1 - 5b").
    const std::string& levelFile() const { return levelFile_; }

    // "result: win level=7 score=4210 stars=2 moves_left=3" once saved.
    std::string resultLine() const;

private:
    bool started_ = false;
    bool decided_ = false;
    bool saved_ = false;
    bool won_ = false;
    int level_ = 0;
    int score_ = 0;
    int stars_ = 0;
    int movesLeft_ = 0;
    std::string missingFile_;
    std::string fileFault_;
    std::string levelFile_;
};

// "result: stuck level=7 reason=move-cap".
std::string stuckLine(int level, const std::string& reason);

}  // namespace app

/*
 * Polls the running game's controller, tower and level data and latches what it finds, so a level
 * moves from started to decided to saved and never back. The decision and the save can both be
 * seen in the same call. Once saved, later calls return at once, which freezes the values the
 * result line prints.
 */
#include "app/autoplay/level_outcome.h"

#include "board/tower_controll.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"

namespace app {

void LevelOutcome::observe() {
    const game::GameControll* gc = game::runningController();
    if (gc == nullptr || saved_) return;
    // Noted ahead of the readiness check below, so a refused file is recorded even when no tower
    // gets built.
    if (!gc->missingLevelFile.empty()) {
        missingFile_ = gc->missingLevelFile;
        if (const game::DataBase* data = gc->dataBase.get()) fileFault_ = data->lastTemplateFault;
    }
    const board::TowerControll* tower = game::runningTower();
    const game::CameraControll* rig = game::runningCameraRig();
    const game::DataBase* db = game::runningLevelData();
    if (tower == nullptr || rig == nullptr || db == nullptr || !gc->levelFileReady || !tower->built()) return;
    started_ = true;
    levelFile_ = db->towerTemplateName;
    level_ = gc->level;
    if (!decided_ && gc->stop) {
        // The moves the player had left when the level ended, before the win show turns
        // them into power-ups.
        decided_ = true;
        movesLeft_ = game::DataBase::valueOf(db->looseConditions, "moves").value_or(0);
    }
    // Needs the decision first, so the moves left are already held when the result is copied.
    if (decided_ && rig->execReferencesOnce) {
        saved_ = true;
        won_ = gc->winSecuenceFire;
        score_ = gc->actualPoints;
        stars_ = gc->stars;
    }
}

std::string LevelOutcome::resultLine() const {
    return std::string("result: ") + (won_ ? "win" : "lose") + " level=" + std::to_string(level_) +
           " score=" + std::to_string(score_) + " stars=" + std::to_string(stars_) +
           " moves_left=" + std::to_string(movesLeft_);
}

std::string stuckLine(int level, const std::string& reason) {
    return "result: stuck level=" + std::to_string(level) + " reason=" + reason;
}

}  // namespace app

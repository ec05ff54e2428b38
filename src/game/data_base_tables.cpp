// DataBase's built-in side: the scalar defaults and its own mutable copies of the goal
// and limit templates, taken from the game's constant tables.
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "shell/sound_control.h"
#include "text/goal_templates.h"
#include "text/level_parameter_sets.h"

namespace game {

DataBase::DataBase() {
    const text::BuiltInScalars& scalars = text::builtInScalars();
    star1 = scalars.star1;
    star2 = scalars.star2;
    star3 = scalars.star3;
    reservedRows = scalars.reservedRows;
    maxGridHeight = scalars.maxGridHeight;
    booleanIsCondition = scalars.booleanIsCondition;
    blockValue = scalars.blockValue;
    restoreTemplates();
}

void DataBase::restoreTemplates() {
    text::fillGoalTable(winConditions, text::winConditionsTemplate());
    text::fillGoalTable(frecuencyConditions, text::frecuencyConditionsTemplate());
    text::fillGoalTable(frecuencyInterval, text::frecuencyIntervalTemplate());
    text::fillGoalTable(looseConditions, text::looseConditionsTemplate());
}

void DataBase::updateLang() {
    const int code = language.languageStep();
    // The consent screen's own tables have no controller beside them.
    GameControll* controller = GameControll::instance();
    if (controller != nullptr) {
        if (shell::SoundControl* sound = controller->soundControll.get()) {
            sound->humanSounds = code == text::lang::Spanish ? sound->humanSoundsSPA : sound->humanSoundsENG;
        }
        if (const tutorial::GameTutorial* tutorial = controller->gameTutorial.get()) {
            tutorialTufsyDialogENG = tutorial->dialogTableFor(code);
        }
    }
    initAchivements();
}

std::optional<int> DataBase::builtInParameter(std::string_view key) const {
    const GameControll* controller = runningController();
    return text::defendIntParameter(controller != nullptr ? controller->level : 1, key);
}

}  // namespace game

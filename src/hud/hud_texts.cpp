/*
 * Looks up HUD texts in the running level's database; with no database, as with a missing key, the
 * result is an empty string, so callers need no null check.
 */
#include "hud/hud_texts.h"

#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"

namespace hud {
namespace {

const game::DataBase* texts() { return game::runningLevelData(); }

}  // namespace

std::string inGameText(std::string_view key) {
    // Fetched anew on each call; no pointer is kept here.
    const game::DataBase* db = texts();
    const std::string* text = db != nullptr ? db->getInGameText(key) : nullptr;
    return text != nullptr ? *text : std::string();
}

std::string guiText(std::string_view key) {
    const game::DataBase* db = texts();
    const std::string* text = db != nullptr ? db->getGUI_Text(key) : nullptr;
    return text != nullptr ? *text : std::string();
}

}  // namespace hud

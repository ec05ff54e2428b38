/*
 * Registers a scene that goes straight into one level. Its builder creates an object with
 * LevelEntry, copies the request into it and then adds the controller object; when the component
 * starts, it puts the request on the running controller and has it load the level.
 */
#include "game/level_entry.h"

#include "board/level_tower_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/game_controll.h"
#include "game/placeholder_scenes.h"
#include "game/running_level.h"
#include "map/map_scene.h"
#include "powerups/pre_level_boosters.h"

namespace game {

void LevelEntry::start() {
    GameControll* controller = runningController();
    if (controller == nullptr) {
        engine::Log::error("Level entry: no game controller");
        return;
    }
    controller->specialEvent = map == board::MapMode::SpecialEvent;
    controller->dlcMap = map == board::MapMode::Bonus;
    // As the play button: the armed pre-level boosters are paid for before the level loads.
    powerups::spendArmedPreLevelBoosters();
    // loadLevel is given only the level and the rules, so the variant, like the map flags above,
    // has to be on the controller before the call.
    controller->endlessVariantChoice = endlessVariant;
    controller->loadLevel(level, rules);
}

void registerGameScenes() {
    map::registerMapScene();
    registerPlaceholderScenes([] { board::buildTowerObjects(); });
}

void registerLevelEntryScene(int level, board::MapMode map, const std::string& rules, int endlessVariant) {
    // The request is captured by value, because the builder can run after this call has returned
    // and `rules` is only a reference.
    engine::SceneManager::registerScene(LevelEntrySceneName, [level, map, rules, endlessVariant](engine::Scene&) {
        auto& entry = engine::GameObject::create("LevelEntry").addComponent<LevelEntry>();
        entry.level = level;
        entry.map = map;
        entry.rules = rules;
        entry.endlessVariant = endlessVariant;
        buildControllerObject();
    });
}

}  // namespace game

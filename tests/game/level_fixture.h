#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/block.h"
#include "board/level_header.h"
#include "board/level_tower_builder.h"
#include "board/tower_controll.h"
#include "characters/npc.h"
#include "controller_fixture.h"
#include "engine/core/scene.h"
#include "engine/input/touch_input.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "save/sql_query.h"
#include "services/back_end_score.h"

namespace game_tests {

// Level scenes with a real tower of pillows: a level file with its header, stored wins
// below the level so the controller's highest level is what the test asks, and a tower
// built and settled, with the controller's start-up done.
class LevelTest : public ControllerTest {
protected:
    using Rules = game::GameControll::gamplayType;

    struct LevelSetUp {
        int level = 7;
        int maxLevel = 7;       // stored wins run to maxLevel - 1
        int moves = 20;
        int goal = 0;           // colour goal "c1"; 0: no goal, the level is won when it stops
        int rows = 9;           // playable rows
        int towerHealt = 5;
        Rules rules = Rules::Defend;
        // Characters: "numChars", "waves", "ironclad", the goal "chars" and the columns of
        // header row 4 where waves enter.
        int numChars = 0;
        int waves = 0;
        int ironclad = 0;
        int charsGoal = 0;
        std::vector<int> spawnColumns;
        // Tower cells of the level file: row from the bottom (0) up to the hidden spare row
        // (`rows`), column, cell code. Cells not given are 0, a pillow of random colour.
        std::vector<Cell> grid;
        // More header values by key: parameters and goals ("arcade", "balls", "ringLeft"),
        // and the object kinds' meta values (frequency x 100 + start count).
        std::map<std::string, int> data;
        std::map<std::string, int> meta;
        int arcade = 0;            // the file's arcade mode (1: endless, no move limit)
        bool gameStarted = true;   // the controller's start-up is done before the level
        // The level's intro plays as in the game (the dimming layer takes presses and the
        // rig turns the tower once round); otherwise the test may play at once.
        bool intro = false;
        // Runs once the controller is up, before the level scene loads (map flags, sound).
        std::function<void(game::GameControll&)> beforeLoad;
        // Plays the shipped "tc1 - <level>" (Conquer) as it stands, in place of a written file.
        bool shippedFile = false;
    };

    LevelTest() {
        levelSceneExtras() = nullptr;
        registerLevelScene();
        engine::prefs().setInt("FirstTime", 1);
        engine::prefs().setInt("Lifes", 5);
    }
    void engineStarted() override {
        ControllerTest::engineStarted();
        registerLevelScene();
    }
    // The level scene, with a stock of `pillowsPerColour` pillows of each of 4 colours.
    static void registerLevelScene(int pillowsPerColour = 150) {
        engine::SceneManager::registerScene("Conquer1", [pillowsPerColour](engine::Scene&) {
            game::buildLevelObjects([pillowsPerColour] {
                board::TowerSceneOptions options;
                options.pillowsPerColour = pillowsPerColour;
                options.colours = 4;
                board::buildTowerObjects(options);
            });
            game::buildControllerObject();
            // Before anything of the scene wakes: a test's changes to the scene's data.
            if (levelSceneExtras()) levelSceneExtras()();
        });
    }
    static std::function<void()>& levelSceneExtras() {
        static std::function<void()> extras;
        return extras;
    }

    // The level's files (both rules) and the star file, and the wins below maxLevel.
    void prepareLevel(const LevelSetUp& s) {
        std::vector<Cell> cells{{0, 0, 3}, {0, 1, 4}, {0, 3, s.rows}, {0, 6, s.towerHealt}, {0, 7, s.moves}};
        if (s.goal > 0) cells.push_back({0, 8, s.goal});
        if (s.arcade != 0) cells.push_back({1, 3, s.arcade});
        if (s.rules == Rules::Conquer && s.numChars == 0) {  // every climbing level has its climbers: one wave of one
            cells.push_back({0, 4, 1});
            cells.push_back({0, 5, 1});
        }
        if (s.numChars != 0) cells.push_back({0, 4, s.numChars});
        if (s.waves != 0) cells.push_back({0, 5, s.waves});
        if (s.ironclad != 0) cells.push_back({1, 5, s.ironclad});
        if (s.charsGoal != 0) cells.push_back({1, 4, s.charsGoal});
        for (int c : s.spawnColumns) cells.push_back({4, c, 1});
        auto byKey = [&cells](const std::map<std::string, int>& values, bool meta) {
            for (const auto& [key, value] : values) {
                const auto cell = meta ? board::LevelHeader::metaCell(key) : board::LevelHeader::dataCell(key);
                if (!cell) {
                    ADD_FAILURE() << "no header cell for \"" << key << "\"";
                    continue;
                }
                cells.push_back({cell->row, cell->column, value});
            }
        };
        byKey(s.data, false);
        byKey(s.meta, true);
        for (const Cell& c : s.grid) {
            // The file lists the tower from the spare row (line 5) down.
            cells.push_back({board::LevelHeader::ReservedRows + s.rows - c.row, c.column, c.value});
        }
        for (const char* prefix : {"td1 - ", "tdse1 - ", "tddlc1 - "}) writeLevel(prefix + std::to_string(s.level), cells);
        if (s.shippedFile) {
            copyShippedLevel("tc1 - " + std::to_string(s.level));
        } else {
            writeLevel("tc1 - " + std::to_string(s.level), cells);
        }
        std::string stars;
        for (int l = 1; l <= std::min(s.level, 100); ++l) stars += "1000,2000,3000\r\n";
        writeAsset("TowerTemplates/stars", stars);
        writeAsset("TowerTemplates/starsse", stars);
        writeAsset("TowerTemplates/starsdlc", stars);
        for (int l = 1; l < s.maxLevel; ++l) save::SqlQuery::insertLevel(l, 1, 1, 1, 1000);
    }

    game::GameControll& startLevel(const LevelSetUp& s) {
        prepareLevel(s);
        game::GameControll& gc = boot();
        if (s.gameStarted) runFor(2.1);  // the controller's start-up: the game has started
        gc.level = s.level;
        gc.typeGameplay = s.rules;
        if (s.beforeLoad) s.beforeLoad(gc);
        load("Conquer1");  // the tower's start reads the level file and builds the tower
        gc.towerHealt = s.towerHealt;
        gc.winChars = 0;
        settle();
        if (!s.intro) skipIntro();
        return gc;
    }

    // Ends what the level's intro shows: the dimming layer, the goals window and the
    // rig's turn (brought to its end, the yaw it began at). Its routine runs on.
    void skipIntro() {
        game::CameraControll* r = controller().cameraControll.get();
        if (r == nullptr) return;
        engine::Tween::kill(r->transform(), true);
        hud::GameHuds* h = r->gameHuds.get();
        if (h == nullptr) return;
        hud::show(h->alphaBackground, false);
        if (engine::GameObject* window = h->initialWindowConditions.get()) engine::Tween::kill(window->transform());
        h->backPosition();
    }

    // Steps until no pillow of the grid is on its way in (at most 5 s).
    void settle() {
        for (int i = 0; i < 300; ++i) {
            bool busy = false;
            for (int r = 0; r < tower().ren - 1 && !busy; ++r) {
                for (int c = 0; c < tower().col; ++c) {
                    const board::Block* b = tower().blockAt(r, c);
                    if (b != nullptr && b->isBussyFalling) {
                        busy = true;
                        break;
                    }
                }
            }
            if (!busy) return;
            step(1);
        }
    }

    board::TowerControll& tower() { return *controller().towerControll; }
    // Pillows of the tower carrying a power-up of that code (powerups::code).
    int powerUpsOnTower(int code) {
        int n = 0;
        for (int r = 0; r < tower().getRen(); ++r) {
            for (int c = 0; c < tower().getCol(); ++c) {
                const board::Block* b = tower().blockAt(r, c);
                n += b != nullptr && b != tower().placeholder() && b->powerUpType() == code ? 1 : 0;
            }
        }
        return n;
    }
    // A character of template `kind` (an index into the tower's templates) with `hits`,
    // standing on (r, c) in slot `slot` of the tower's list; nullptr when none could be made.
    characters::NPC* placeCharacter(int slot, int r, int c, int kind = 1, int hits = 1) {
        auto& list = tower().NpcChars;
        if (list.size() <= static_cast<std::size_t>(slot)) list.resize(static_cast<std::size_t>(slot) + 1);
        engine::GameObject* o = tower().spawnNewChar(slot, r, c, kind, hits);
        return o != nullptr ? o->getComponent<characters::NPC>() : nullptr;
    }
    game::CameraControll& rig() { return *controller().cameraControll; }
    hud::GameHuds& huds() { return *rig().gameHuds; }
    int limit(const std::string& key) {
        auto it = db().looseConditions.find(key);
        return it != db().looseConditions.end() ? it->second : -1;
    }
    services::BackEndScore& backEnd() {
        return *engine::GameObject::find("BackEndScore")->getComponent<services::BackEndScore>();
    }
    std::string activeScene() {
        engine::Scene* scene = engine().scenes().activeScene();
        return scene != nullptr ? scene->name() : "";
    }
    int lifes() { return engine::prefs().getInt("Lifes", -1); }
    // A new run on an empty data folder (for tables of whole-level cases).
    void freshRun() {
        engine_.reset();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_.path(), ec)) {
            std::filesystem::remove_all(entry.path(), ec);
        }
        restartEngine();
        engine::prefs().setInt("FirstTime", 1);
        engine::prefs().setInt("Lifes", 5);
    }
    // Runs until the level's title panel has played out (its sword strokes and whoosh go
    // through the sound player), for tests that count the level's sounds.
    void letTitlePass() {
        ASSERT_TRUE(runUntil([] { return engine::GameObject::find("TitlePanel") == nullptr; }, 3.0))
            << "the title panel is still up";
    }
    // A finger down at (fromX, y) and dragged `dx` pixels a frame for `frames` frames, held
    // there (on empty space the rig owns the drag and turns the view).
    void dragAcross(float fromX, float y, float dx, int frames) {
        auto& input = engine::TouchInput::source();
        input.pointerDown({fromX, y});
        step(1);
        for (int i = 1; i <= frames; ++i) {
            input.pointerMove({fromX + dx * static_cast<float>(i), y});
            step(1);
        }
    }
    // Presses a widget as a player does: the pointer down, then up, at the middle of its
    // screen rectangle, through the input layer (a frame each). The widget must be shown.
    void tapWidget(const engine::GameObject& widget) {
        ASSERT_TRUE(widget.activeInHierarchy()) << "\"" << widget.name() << "\" is not shown";
        const engine::Vec2 middle =
            engine::rectTransformOf(const_cast<engine::GameObject&>(widget)).screenRect().center();
        engine::TouchInput::source().pointerDown(middle);
        step(1);
        engine::TouchInput::source().pointerUp(middle);
        step(1);
    }
    void tapWidget(const std::string& name) {
        const engine::GameObject* widget = engine::GameObject::find(name);
        ASSERT_NE(widget, nullptr) << "no shown widget named \"" << name << "\"";
        tapWidget(*widget);
    }
    void tapWidget(const engine::Handle<engine::GameObject>& widget) {
        ASSERT_TRUE(widget) << "the widget is gone";
        tapWidget(*widget);
    }
    template <class T>
    void tapWidget(const engine::Handle<T>& widget) {
        ASSERT_TRUE(widget) << "the widget is gone";
        tapWidget(widget->gameObject());
    }
    // Runs frames until `done` holds or `seconds` of game time have passed.
    template <class F>
    bool runUntil(F done, double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            step(1);
        }
        return done();
    }
};

}  // namespace game_tests

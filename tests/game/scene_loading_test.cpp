/*
 * Boots a controller that outlives scene changes, sends it through level, map and loading scenes,
 * and checks what it binds, reads and resets. Binding a level reads its file and stored results,
 * so tests write both before the scene is loaded. A background load starts with loadLevelAsync()
 * or loadMap(), waits at a hold point where sceneReady turns true, and goes in once
 * activeAsyncLoadedScene() allows it; permission may also come before that point. References to
 * the controller stay valid across loads, while the tower, rig and tutorial it points to belong to
 * the scene and go with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/lives_pause.h"
#include "controller_fixture.h"
#include "engine/core/scene.h"
#include "game/level_entry.h"
#include "engine/prefs/prefs.h"
#include "game/running_level.h"
#include "save/sql_query.h"
#include "effects/vfx_controll.h"
#include "shell/exit_script.h"
#include "services/ad_mediation.h"
#include "shell/loading_game_controll.h"
#include "shell/sound_control.h"
#include "tutorial/game_tutorial.h"

namespace game_tests {
namespace {

using Rules = game::GameControll::gamplayType;

class SceneLoading : public ControllerTest {
protected:
    // Gives an empty name when no scene is active, so a failed comparison is reported instead of a
    // null pointer being followed.
    std::string activeScene() {
        engine::Scene* scene = engine().scenes().activeScene();
        return scene != nullptr ? scene->name() : "";
    }
    // A banner up on the screen, as its wait step puts it up from the third unlocked level on.
    static void showBanner(game::GameControll& kept, shell::LoadingGameControll& loader) {
        // Both values are conditions for the banner and have to be set before ShowBanner(). A
        // failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
        kept.firstIntroLoad = false;
        kept.maxLevel = 3;
        loader.ShowBanner();
        ASSERT_TRUE(loader.bannerOnScene);
    }
    // Looks through every loaded scene, because the kept controller does not live in the one just
    // loaded. Objects already being destroyed are left out, so a copy that has removed itself is
    // not counted while it waits to go.
    int controllerObjects() {
        int n = 0;
        for (engine::Scene* scene : engine().scenes().loadedScenes()) {
            for (const auto& object : scene->objects()) {
                if (!object->isDestroying() && object->getComponent<game::GameControll>() != nullptr) ++n;
            }
        }
        return n;
    }
};

TEST_F(SceneLoading, FirstControllerIsKeptAndStartsOnce) {
    game::GameControll& kept = boot();
    EXPECT_EQ(game::runningController(), &kept);
    EXPECT_EQ(kept.blockPUCounter, 3);
    EXPECT_EQ(kept.maxLevel, 0);  // the rules start as Conquer: no stored result is read
    runFor(2.1);
    EXPECT_TRUE(kept.gameStarted);
    EXPECT_TRUE(kept.statusRoutineRunning());

    kept.gameStarted = false;  // would be set again if start-up ran twice
    load("Map");
    EXPECT_EQ(game::runningController(), &kept);
    step(1);
    EXPECT_EQ(controllerObjects(), 1);  // the map's copy removed itself
    // Longer than the 2.1 s that sufficed for the first start, so a second start-up would have set
    // gameStarted again by now.
    runFor(2.5);
    EXPECT_FALSE(kept.gameStarted);
    EXPECT_TRUE(kept.statusRoutineRunning());
    EXPECT_NE(kept.gameObject().scene().name(), "Map");  // outlives the scene change
}

TEST_F(SceneLoading, LevelSceneIsBoundAndLeavingItForTheMapReadsNoFile) {
    writeLevel("td1 - 2", {{0, 3, 10}, {0, 7, 18}});
    game::GameControll& kept = boot();
    kept.level = 2;
    kept.typeGameplay = Rules::Defend;
    load("Conquer1");
    EXPECT_TRUE(kept.levelOn());
    EXPECT_TRUE(kept.towerControll);
    EXPECT_TRUE(kept.soundControll);
    EXPECT_TRUE(kept.vfxControll);
    EXPECT_TRUE(kept.gameTutorial);
    EXPECT_TRUE(kept.exitScript);
    EXPECT_TRUE(kept.levelFileReady);
    EXPECT_EQ(db().towerTemplateName, "TowerTemplates/td1 - 2");
    EXPECT_EQ(kept.maxLevel, 1);  // nothing stored yet: highest finished 0, plus one

    // Remembered before leaving, so the check after the map load shows that no other level file
    // was asked for on the way.
    const std::string lastAsked = db().lastRequestedTemplate;
    load("Map");
    EXPECT_FALSE(kept.levelOn());
    EXPECT_FALSE(kept.towerControll);
    EXPECT_FALSE(kept.gameTutorial);  // a scene without a tutorial keeps the old (gone) one
    EXPECT_EQ(db().lastRequestedTemplate, lastAsked);
}

TEST_F(SceneLoading, MissingLevelFileGoesHomeWithoutCostingALife) {
    game::GameControll& kept = boot();
    engine::prefs().setInt("FirstTime", 1);  // a returning player, so the lives clock keeps the 4
    engine::prefs().setInt("Lifes", 4);
    testing_support::storeLivesPauseNow();
    // No file is written for this level, so binding the scene has to fail on it. The lives and
    // their pause are stored first, because the lives clock reads them when the level comes up.
    kept.level = 321;
    kept.typeGameplay = Rules::Defend;
    load("Conquer1");
    EXPECT_FALSE(kept.levelFileReady);
    EXPECT_EQ(kept.missingLevelFile, "TowerTemplates/td1 - 321");
    EXPECT_TRUE(kept.stop);  // no move is taken
    EXPECT_TRUE(log_.contains("its level file \"TowerTemplates/td1 - 321\" is missing"));
    // The way home takes a few frames; the missing file is already reported by the load itself, as
    // the checks above show.
    step(3);
    EXPECT_EQ(activeScene(), "IntroGame");
    EXPECT_EQ(engine::prefs().getInt("Lifes", 0), 4);
    EXPECT_EQ(save::SqlQuery::getMaxLevel(), 0);
}

TEST_F(SceneLoading, ALevelAfterALostOneStartsFromCleanTables) {
    writeLevel("td1 - 3", {{0, 7, 10}});
    writeLevel("td1 - 4", {{0, 7, 10}});
    game::GameControll& kept = boot();
    kept.level = 3;
    kept.typeGameplay = Rules::Defend;
    load("Conquer1");
    // Leaves traces in both tables that the next level would inherit if they were not reset: a
    // colour goal of 7, two balloons, and two limits at 0, which would lose the new level at once.
    db().setWinCondition("color2", 7);
    db().setWinCondition("voodieBallons", 2);
    db().setLooseCondition("moves", 0);
    db().setLooseCondition("pool8s", 0);
    kept.stop = true;  // lost

    kept.loadLevel(4, "Defend");
    step(1);
    EXPECT_TRUE(kept.levelFileReady);
    EXPECT_EQ(db().winConditions.at("color2"), -1);
    // The tower's level start wrote the new level's own values: no balloon goal, a fresh
    // eight-ball chance, and no move limit on the first level ever of the main map.
    EXPECT_NE(db().winConditions.count("voodieBallons") ? db().winConditions.at("voodieBallons") : -1, 2);
    EXPECT_EQ(db().looseConditions.at("pool8s"), 1);
    EXPECT_EQ(db().looseConditions.at("moves"), 2147483547);
    EXPECT_FALSE(kept.stop);
    // Holds as well when towerHealt is 0, whatever the limits say; with health left, no loss
    // condition may be met at the start.
    EXPECT_FALSE(db().looseConditionsAchived() && kept.towerHealt > 0);
}

TEST_F(SceneLoading, StoredResultsOfTheLevelAreRead) {
    // The distinct values make mix-ups visible: 10 comes back as numChars, 2 as waves, 3 as
    // towerHealt and 4 as ironclad.
    writeLevel("td1 - 2", {{0, 4, 10}, {0, 5, 2}, {0, 6, 3}, {1, 5, 4}});
    save::SqlQuery::insertLevel(1, 3, 1, 0, 900);
    save::SqlQuery::insertLevel(2, 2, 1, 0, 4200);
    game::GameControll& kept = boot();
    kept.level = 2;
    kept.typeGameplay = Rules::Defend;
    load("Conquer1");
    EXPECT_EQ(kept.lastActualPoints, 4200);
    EXPECT_EQ(kept.lastPlayStars, 2);
    // Both stored levels count, 3 + 2 = 5 stars, while lastPlayStars is the 2 of this level alone.
    // The highest stored level is 2, so maxLevel becomes 3.
    EXPECT_EQ(kept.totalStars, 5);
    EXPECT_EQ(kept.maxLevel, 3);
    EXPECT_EQ(kept.numChars, 10);
    EXPECT_EQ(kept.waves, 2);
    EXPECT_EQ(kept.leftWaves, 1);  // the first wave came in with the tower
    EXPECT_EQ(kept.towerHealt, 3);
    EXPECT_EQ(kept.ironclad, 4);
    EXPECT_EQ(db().achievementRequests.syncedStars, 5);
    // A new number of waves restarts the count: leftWaves becomes 3 as well, with none taken off
    // for the wave already on the board.
    kept.updateWaves(3);
    EXPECT_EQ(kept.waves, 3);
    EXPECT_EQ(kept.leftWaves, 3);
}

TEST_F(SceneLoading, RulesOfALevel) {
    struct Case {
        bool specialEvent;
        bool dlcMap;
        const char* type;
        Rules rules;
    };
    // Conquer needs the main map and exactly the text "Conquer". Either map flag overrides it, and
    // a lower-case or empty text falls back to Defend.
    const Case cases[] = {
        {false, false, "Conquer", Rules::Conquer}, {true, false, "Conquer", Rules::Defend},
        {false, true, "Conquer", Rules::Defend},   {false, false, "conquer", Rules::Defend},
        {false, false, "", Rules::Defend},         {false, false, "Defend", Rules::Defend},
    };
    game::GameControll& kept = boot();
    for (const Case& c : cases) {
        kept.specialEvent = c.specialEvent;
        kept.dlcMap = c.dlcMap;
        // No frame runs before the checks, so the rules and the level number are set within the
        // call, not when the scene arrives.
        kept.loadLevelAsync(7, std::string(c.type));
        EXPECT_EQ(kept.typeGameplay, c.rules) << c.type << " se " << c.specialEvent << " dlc " << c.dlcMap;
        EXPECT_EQ(kept.level, 7);
    }
}

TEST_F(SceneLoading, EndlessModeEntersLevelTenThousandThroughTheLoadingScreen) {
    game::GameControll& kept = boot();
    // Starts from the other rules so that the switch to Defend can be seen.
    kept.typeGameplay = Rules::Conquer;
    kept.loadEndlessMode();
    step(1);
    EXPECT_EQ(kept.level, 10000);
    EXPECT_EQ(kept.typeGameplay, Rules::Defend);
    EXPECT_EQ(activeScene(), "LoadingGame");
}

TEST_F(SceneLoading, ArmedPowerUpsComeBackWhenALevelIsLoaded) {
    game::GameControll& kept = boot();
    kept.allowOnePush = true;
    kept.executeAllTiles = true;
    kept.actualChainCounter = 2;
    // Read before the load because the refund is relative: each armed power-up gives back one. The
    // chain also returns one, although two of its picks were already made.
    const int push = kept.oneTileCount, swap = kept.allTilesCount, chain = kept.chainSelectionCounter;
    kept.stars = 2;
    kept.coinsCount = 9;
    kept.loadLevel(5, "Defend");
    EXPECT_EQ(kept.oneTileCount, push + 1);
    EXPECT_EQ(kept.allTilesCount, swap + 1);
    EXPECT_EQ(kept.chainSelectionCounter, chain + 1);
    EXPECT_FALSE(kept.allowOnePush);
    EXPECT_FALSE(kept.executeAllTiles);
    EXPECT_EQ(kept.actualChainCounter, 0);
    EXPECT_EQ(kept.stars, 0);
    EXPECT_EQ(kept.coinsCount, 0);
}

TEST_F(SceneLoading, TheLevelIsLetInOnlyWhenTheLoadingScreenAllowsIt) {
    writeLevel("td1 - 2", {{0, 7, 18}});
    game::GameControll& kept = boot();
    kept.loadLevelAsync(2, std::string("Defend"));
    step(1);
    ASSERT_EQ(activeScene(), "LoadingGame");
    // After 1 s the level is ready but held. It is still held at 3 s and in by 3.3 s, so it is the
    // screen's own waiting time that lets it in, not the end of loading.
    runFor(1.0);
    // The loading screen asked for the level; it waits at its hold point.
    EXPECT_TRUE(kept.sceneReady);
    EXPECT_EQ(kept.typeGameplay, Rules::Defend);
    EXPECT_EQ(activeScene(), "LoadingGame");
    runFor(2.0);
    EXPECT_EQ(activeScene(), "LoadingGame");
    runFor(0.3);
    EXPECT_EQ(activeScene(), "Conquer1");
    EXPECT_TRUE(kept.levelOn());
    EXPECT_TRUE(kept.levelFileReady);
}

TEST_F(SceneLoading, BannerGoesOnceBothReadyAndAllowed) {
    game::GameControll& kept = boot();
    engine::GameObject& screen = engine::GameObject::create("Loader");
    auto& loader = screen.addComponent<shell::LoadingGameControll>();
    // Switched off so that the loader does not run its own steps and ask for a level; the test
    // makes the calls itself.
    loader.setEnabled(false);
    showBanner(kept, loader);
    // A map asked right after a level load, with the scene still marked ready, and let in
    // at once: the banner goes before the map is ready.
    kept.sceneReady = true;
    kept.loadMap();
    // No frame passes between this call and the checks, so with sceneReady already true the banner
    // goes inside the call. The count of 1 shows it is not hidden twice.
    kept.activeAsyncLoadedScene(&loader);
    EXPECT_FALSE(loader.bannerOnScene);
    EXPECT_FALSE(services::AdMediation::state().bannerLoaded);
    EXPECT_EQ(log_.count("Entro al hidebanner del loading game"), 1);
}

TEST_F(SceneLoading, ActivationBeforeTheHoldPointRemovesTheBannerAtIt) {
    game::GameControll& kept = boot();
    // The opposite start to the test before: with the scene not ready, permission alone must leave
    // the banner up.
    kept.sceneReady = false;
    engine::GameObject& screen = engine::GameObject::create("Loader");
    engine::GameObject::dontDestroyOnLoad(screen);  // outlives the level coming in
    auto& loader = screen.addComponent<shell::LoadingGameControll>();
    loader.setEnabled(false);
    showBanner(kept, loader);
    kept.loadLevelAsync(2, 1);
    kept.activeAsyncLoadedScene(&loader);
    EXPECT_TRUE(loader.bannerOnScene);
    EXPECT_TRUE(services::AdMediation::state().bannerLoaded);
    // These frames bring the load to its hold point, where the permission given earlier is found
    // and the banner taken down.
    step(3);
    EXPECT_FALSE(loader.bannerOnScene);
    EXPECT_FALSE(services::AdMediation::state().bannerLoaded);
}

TEST_F(SceneLoading, ActivationWithoutALoadLogsAndDoesNothing) {
    game::GameControll& kept = boot();
    // Nothing was loading, so the call must leave the boot scene active, and it has to accept a
    // null loader.
    kept.activeAsyncLoadedScene(nullptr);
    EXPECT_TRUE(log_.contains("activeAsyncLoadedScene: no background load in flight"));
    EXPECT_EQ(activeScene(), "Boot");
}

TEST_F(SceneLoading, TheNumberFormNeverChangesTheRules) {
    game::GameControll& kept = boot();
    kept.loadLevelAsync(8, std::string("Conquer"));
    // The cast picks the overload that takes a number. It asks for Defend, yet the Conquer set by
    // the text form just before stays.
    kept.loadLevelAsync(8, static_cast<int>(Rules::Defend));
    EXPECT_EQ(kept.typeGameplay, Rules::Conquer);
    EXPECT_FALSE(kept.sceneReady);
}

TEST_F(SceneLoading, MapOfTheCurrentMapMode) {
    struct Case {
        bool specialEvent;
        bool dlcMap;
        const char* scene;
    };
    // The special event flag is looked at first: with both flags set its map is opened, not the
    // one of the bonus levels.
    const Case cases[] = {{false, false, "Map"}, {true, false, "MapSpecialEvent"}, {true, true, "MapSpecialEvent"},
                          {false, true, "Map_SpecialLevels"}};
    for (const Case& c : cases) {
        game::GameControll& kept = boot();
        kept.specialEvent = c.specialEvent;
        kept.dlcMap = c.dlcMap;
        kept.loadMap();
        // Permission comes straight after the request, before the load is ready, and there is no
        // loader because no banner is up. The frames that follow finish the change.
        kept.activeAsyncLoadedScene(nullptr);
        step(3);
        EXPECT_EQ(activeScene(), c.scene);
    }
}

}  // namespace
}  // namespace game_tests

namespace game_tests {
namespace {

TEST_F(SceneLoading, BindingATutorialSceneAppliesTheLanguageToVoicesAndDialogs) {
    writeLevel("td1 - 2", {{0, 7, 18}});
    // Voices and dialog tables are filled inside the scene's builder, so they are there when the
    // controller binds the scene and picks a language.
    engine::SceneManager::registerScene("VoicedLevel", [](engine::Scene&) {
        game::buildLevelObjects();
        auto* sound = engine::GameObject::find("SoundControll")->getComponent<shell::SoundControl>();
        sound->humanSoundsENG = {"hello"};
        sound->humanSoundsSPA = {"hola"};
        auto* tutorial = engine::GameObject::find("GameTutorial")->getComponent<tutorial::GameTutorial>();
        // Both tables use the key "3_3", so the text found later tells which table was picked: 10
        // holds the English line, 34 the Spanish one.
        tutorial->dialogTables[10] = {{"3_3", "Tap three"}};
        tutorial->dialogTables[34] = {{"3_3", "Toca tres"}};
        game::buildControllerObject();
    });
    engine::prefs().setInt("DefaultLanguage", 1);
    engine::prefs().setInt("SelectedLanguage", 1);  // Spanish
    game::GameControll& kept = boot();
    kept.level = 2;
    kept.typeGameplay = Rules::Defend;
    load("VoicedLevel");
    ASSERT_TRUE(kept.soundControll);
    EXPECT_EQ(kept.soundControll->humanSounds, std::vector<std::string>{"hola"});
    ASSERT_NE(db().tutorialTufsyDialogENG, nullptr);
    // In spite of its ending, this pointer leads to the table of the selected language, here the
    // Spanish one. It is asserted non-null first because it is dereferenced.
    EXPECT_EQ(db().tutorialTufsyDialogENG->at("3_3"), "Toca tres");
    EXPECT_TRUE(db().language.isSpanish());
}

}  // namespace
}  // namespace game_tests

namespace game_tests {
namespace {

TEST_F(SceneLoading, BackEndScoreCountsOnlyForItsLevelAndMap) {
    game::GameControll& kept = boot();
    // The score is kept with its level and map. Asking for level 8, or for level 7 on another map,
    // gives 0, so points from elsewhere cannot be mistaken for this level's.
    kept.setFacebookActualPoints(9000, 7, board::MapMode::Main);
    EXPECT_EQ(kept.facebookPointsFor(7, board::MapMode::Main), 9000);
    EXPECT_EQ(kept.facebookPointsFor(8, board::MapMode::Main), 0);
    EXPECT_EQ(kept.facebookPointsFor(7, board::MapMode::SpecialEvent), 0);
    kept.loadLevel(8, "Defend");  // a score fetched earlier stays with its own level
    EXPECT_EQ(kept.facebookPointsFor(7, board::MapMode::Main), 9000);
    EXPECT_EQ(kept.facebookPointsFor(8, board::MapMode::Main), 0);
}

}  // namespace
}  // namespace game_tests

namespace game_tests {
namespace {

TEST_F(SceneLoading, LevelEntryEntersTheLevelOfItsMap) {
    writeLevel("tddlc1 - 4", {{0, 7, 12}});
    // Has to be registered before the load that names it. No rules are passed, and the level is
    // entered by Defend; the bonus map sets dlcMap and leads to the "tddlc1" file.
    game::registerLevelEntryScene(4, board::MapMode::Bonus);
    load(game::LevelEntrySceneName);
    step(2);
    EXPECT_EQ(activeScene(), "Conquer1");
    game::GameControll& kept = controller();
    EXPECT_TRUE(kept.dlcMap);
    EXPECT_EQ(kept.level, 4);
    EXPECT_EQ(kept.typeGameplay, Rules::Defend);
    EXPECT_TRUE(kept.levelFileReady);
    EXPECT_EQ(db().towerTemplateName, "TowerTemplates/tddlc1 - 4");
}

// In place of the developers' level choosers: a climbing level of the main map.
TEST_F(SceneLoading, LevelEntryEntersAClimbingLevelByTheConquerRules) {
    writeLevel("tc1 - 2", {{0, 3, 2}, {0, 4, 1}, {0, 5, 1}, {0, 8, 5}});
    // The third argument brings in the Conquer rules, and with them the "tc1" file instead of the
    // "td1" one that Defend uses on the main map.
    game::registerLevelEntryScene(2, board::MapMode::Main, "Conquer");
    load(game::LevelEntrySceneName);
    step(2);
    EXPECT_EQ(activeScene(), "Conquer1");
    game::GameControll& kept = controller();
    EXPECT_EQ(kept.level, 2);
    EXPECT_EQ(kept.typeGameplay, Rules::Conquer);
    EXPECT_TRUE(kept.levelFileReady);
    EXPECT_EQ(db().towerTemplateName, "TowerTemplates/tc1 - 2");
    // Comes from the row {0, 4, 1}, the same kind of row that gave 10 in the test of the stored
    // results.
    EXPECT_EQ(kept.numChars, 1);
}

}  // namespace
}  // namespace game_tests

/*
 * Compares the table of scene loads with what the game's own paths ask of the scene manager. Each
 * entry of kLoaders pairs a scene and a loader with an action that drives the real path, such as
 * giving consent or pressing the back key. The parameterised test boots, runs the action and
 * checks the recorded request against the table's rule for that pair. Since the expected mode and
 * timing come from the table itself, a changed rule still passes there as long as the loader
 * follows it. The plain test at the end pins the build order, the splash rules and the refusal of
 * a pair that the table does not give.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/touch_input.h"
#include "game/camera_controll.h"
#include "hud/game_huds.h"
#include "shell/tap_to_continue.h"
#include "start_up_fixture.h"

namespace shell_tests {
namespace {

using shell::SceneLoader;

// The scene and loader together are the key for loadRule(), while the first field only names the
// case in failure messages.
struct LoaderCase {
    const char* what;
    const char* scene;
    SceneLoader loader;
    std::function<void(StartUpTest&)> act;
};

// The actions are free lambdas, not members, so the fixture functions they call are made public
// here.
class EveryLoader : public StartUpTest, public ::testing::WithParamInterface<LoaderCase> {
public:
    using StartUpTest::boot;
    using StartUpTest::load;
    using StartUpTest::runFor;
    using StartUpTest::step;
    using StartUpTest::writeLevel;
};

// A failed ASSERT leaves only this function, so the calling action carries on after it.
void pressConsent(StartUpTest&, bool accept) {
    shell::PrivacityScript* screen = nullptr;
    if (engine::GameObject* object = engine::GameObject::find("Policy")) screen = object->getComponent<shell::PrivacityScript>();
    // The pointer stays null when the object is missing and also when it lacks the component, so
    // one check covers both.
    ASSERT_NE(screen, nullptr);
    if (accept) {
        // Consent needs both boxes, so they are ticked before playGame() is told that the player
        // accepted.
        screen->AceptPolitc->setIsOn(true);
        screen->ageSixteen->setIsOn(true);
    }
    screen->playGame(accept);
}

// The actions take the base fixture and cast it down to EveryLoader, which holds because only that
// fixture's test runs them. The first two entries differ in the second argument of
// loadLevelAsync(): the string leads to "LoadingGame" and the number to "Conquer1".
const LoaderCase kLoaders[] = {
    {"a level from the map", "LoadingGame", SceneLoader::LevelFromMap,
     [](StartUpTest&) { game::runningController()->loadLevelAsync(3, std::string("Defend")); }},
    {"the level loading screen", "Conquer1", SceneLoader::LevelScreen,
     [](StartUpTest&) { game::runningController()->loadLevelAsync(3, 1); }},
    {"a replay", "Conquer1", SceneLoader::Replay, [](StartUpTest&) { game::runningController()->loadLevel(3, "Defend"); }},
    {"the map", "Map", SceneLoader::LoadMap, [](StartUpTest&) { game::runningController()->loadMap(); }},
    {"the studio splash", "Policy", SceneLoader::StudioSplash,
     [](StartUpTest& t) {
         // The splash moves on by itself, so this action only loads it and lets its time run.
         static_cast<EveryLoader&>(t).load("Splash");
         static_cast<EveryLoader&>(t).runFor(4.05);
     }},
    {"the consent screen", "IntroGame", SceneLoader::ConsentScreen,
     [](StartUpTest& t) {
         // The consent screen has to be loaded first, because pressConsent() looks its object up
         // by name.
         static_cast<EveryLoader&>(t).load("Policy");
         pressConsent(t, true);
     }},
    {"the tap-to-continue screen", "Map", SceneLoader::TapToContinue,
     [](StartUpTest& t) {
         // No texts are attached, since only the load request counts here; the step is what makes
         // the screen ask for it.
         engine::GameObject::create("TapToContinue").addComponent<shell::TapToContinue>();
         static_cast<EveryLoader&>(t).step();
     }},
    {"the HUD's home path", "IntroGame", SceneLoader::LevelHome,
     [](StartUpTest& t) {
         auto& test = static_cast<EveryLoader&>(t);
         // The level's data, its number and its type are all set before the level scene loads, and
         // the HUD is reached only after that.
         test.writeLevel("td1 - 3", {{0, 3, 10}});
         game::GameControll* controller = game::runningController();
         controller->level = 3;
         controller->typeGameplay = game::GameControll::gamplayType::Defend;
         test.load("Conquer1");
         game::runningCameraRig()->gameHuds->onHome();
     }},
    {"the back key on the level loading screen", "IntroGame", SceneLoader::BackKeyOnLoading,
     [](StartUpTest& t) {
         auto& test = static_cast<EveryLoader&>(t);
         test.load("LoadingGame");
         // The key is down for a single step and then released, so no later step sees it held.
         engine::TouchInput::source().setBackKey(true);
         test.step();
         engine::TouchInput::source().setBackKey(false);
     }},
};

TEST_P(EveryLoader, AsksTheSceneManagerForItsTableRow) {
    const LoaderCase& c = GetParam();
    boot();
    // The rule is looked up before the action runs, so a missing table entry fails under the
    // case's name and not as a null access below.
    const shell::SceneLoadRule* rule = shell::loadRule(c.scene, c.loader);
    ASSERT_NE(rule, nullptr) << c.what;
    c.act(*this);
    const auto asked = requestFor(c.scene);
    // Ends the test when nothing was asked for, before the empty optional would be read.
    ASSERT_TRUE(asked.has_value()) << c.what << ": nothing asked for \"" << c.scene << "\"";
    EXPECT_EQ(asked->mode, rule->mode) << c.what;
    EXPECT_EQ(asked->timing, rule->timing) << c.what;
}

// Makes one test per entry of kLoaders, so a new loading path needs only a new entry there.
INSTANTIATE_TEST_SUITE_P(Loaders, EveryLoader, ::testing::ValuesIn(kLoaders));

TEST_F(StartUpTest, TheTableNamesEverySceneOnceAndTheBuildPositionsOfTheRoad) {
    // Only two scenes have a build position, and the first of them is also the one the game starts
    // with.
    EXPECT_EQ(engine().scenes().buildOrder(), (std::vector<std::string>{"Launch", "Splash"}));
    EXPECT_EQ(shell::firstSceneName(), "Launch");
    for (const char* name : {"Policy", "IntroGame", "LoadingGame", "Conquer1", "ConquerSpecialEvent", "Map",
                             "MapSpecialEvent", "Map_SpecialLevels", "s"}) {
        const shell::SceneRow* row = shell::sceneRow(name);
        ASSERT_NE(row, nullptr) << name;
        // A scene without a single loader could not be reached through the table.
        EXPECT_FALSE(row->loads.empty()) << name;
    }
    // The splash loads both of its next scenes on top, held, and lets them in 2 s later.
    for (const char* name : {"Policy", "IntroGame"}) {
        const shell::SceneLoadRule* rule = shell::loadRule(name, SceneLoader::StudioSplash);
        ASSERT_NE(rule, nullptr) << name;
        EXPECT_EQ(rule->mode, engine::LoadSceneMode::Additive);
        EXPECT_EQ(rule->timing, engine::LoadTiming::BackgroundHeld);
        EXPECT_FLOAT_EQ(rule->letInAfter, 2.0f);
    }
    // A loader the table does not give for a scene loads nothing, with a log line.
    EXPECT_EQ(shell::loadScene("Conquer1", SceneLoader::StudioSplash), nullptr);
    // This test does not call boot(), so no earlier request can be in the list.
    EXPECT_TRUE(engine().scenes().requestedLoads().empty());
    EXPECT_TRUE(log_.contains("\"Conquer1\" is not loaded by this loader"));
}

}  // namespace
}  // namespace shell_tests

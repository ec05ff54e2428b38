#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "hud_fixture.h"

// The HUD's start-up on the level scene: what it writes and shows by language, rules,
// mode and the stored sound switches.
namespace {

using hud_tests::HudTest;
using Rules = game::GameControll::gamplayType;

struct StartUpCase {
    const char* name;
    int language = 0;  // 0 English, 1 Spanish
    Rules rules = Rules::Defend;
    int level = 7;
    int arcade = 0;
    bool gameSound = true;
    int soundOff = -1;  // the stored switches; -1: never stored
    int musicOff = -1;
    // What the HUD shows.
    bool spanishArt = false;
    bool waves = true;
    bool soundToggleOn = true;
    const char* title = "Pause";
    // The level line: the table's "status" text (ending in a blank of its own in both
    // languages), one blank and the level number.
    const char* levelLine = "Level  7";
    bool endless = false;
    const char* buyThree = "Buy 3";
    bool xSound = false;
    bool xMusic = false;
};

void PrintTo(const StartUpCase& c, std::ostream* os) { *os << c.name; }

class HudStartUp : public HudTest, public ::testing::WithParamInterface<StartUpCase> {};

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, HudStartUp,
    ::testing::Values(
        StartUpCase{.name = "English"},
        StartUpCase{.name = "SpanishWithBothSwitchesOff", .language = 1, .soundOff = 1, .musicOff = 1,
                    .spanishArt = true, .title = "Pausa", .levelLine = "Nivel  7", .buyThree = "Comprar 3",
                    .xSound = true, .xMusic = true},
        StartUpCase{.name = "ConquerWithTheSoundSwitchOn", .rules = Rules::Conquer, .soundOff = 2, .musicOff = 0,
                    .waves = false},
        StartUpCase{.name = "SoundMutedForThisRun", .gameSound = false, .soundToggleOn = false},
        StartUpCase{.name = "Endless", .level = 10000, .arcade = 1, .levelLine = "", .endless = true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(HudStartUp, WritesAndShowsWhatTheLevelCalls) {
    const StartUpCase& c = GetParam();
    useLanguage(c.language);
    if (c.soundOff >= 0) engine::prefs().setInt("SoundOff", c.soundOff);
    if (c.musicOff >= 0) engine::prefs().setInt("MusicOff", c.musicOff);
    LevelSetUp s;
    s.level = c.level;
    s.rules = c.rules;
    s.arcade = c.arcade;
    s.beforeLoad = [&c](game::GameControll& gc) { gc.gameSound = c.gameSound; };
    start(s);
    hud::GameHuds& h = huds();

    EXPECT_EQ(shown(h.mainCharImageText), c.spanishArt);
    EXPECT_EQ(shown(h.mainCharImageTextENG), !c.spanishArt);
    EXPECT_EQ(shown(h.wavesText), c.waves);
    EXPECT_EQ(shown(h.iconWaves), c.waves);
    EXPECT_EQ(h.soundButton->isOn(), c.soundToggleOn);
    EXPECT_EQ(text(h.titleText), c.title);
    EXPECT_EQ(text(h.statusText), c.levelLine);
    EXPECT_EQ(text(h.buyLabel), c.buyThree);
    EXPECT_EQ(shown(h.xSound), c.xSound);
    EXPECT_EQ(shown(h.xMusic), c.xMusic);
    EXPECT_EQ(h.actualMovesCost, 20);

    // Endless mode: no counter and no level line, the reward picture and hints, no hero,
    // and the continue captions at 24.
    EXPECT_EQ(shown(h.EndlessRewardImg), c.endless);
    EXPECT_EQ(h.spriteSwitchStars->transform().parent()->gameObject().activeSelf(), !c.endless);
    EXPECT_EQ(shown(h.timeText), !c.endless);
    EXPECT_EQ(shown(h.infinite), c.endless);
    EXPECT_EQ(shown(h.rewardHintHud), c.endless);
    EXPECT_EQ(shown(h.rewardHintWindow), c.endless);
    const std::string captions = c.endless ? "24" : "40";
    EXPECT_EQ(text(h.newMovesCost), captions);
    EXPECT_EQ(text(h.firstMovesCost), captions);
    if (c.endless) {
        EXPECT_EQ(text(h.objectivesLabel), "Endure all you can and find the coins");
        EXPECT_EQ(text(h.rewardHintHudTitle), "Find the coins");
    } else if (c.language == 0) {
        EXPECT_EQ(text(h.objectivesLabel), "Goals");
    }
}

TEST_F(HudTest, StartUpLabelsReadTheInGameAndInterfaceTexts) {
    start();
    hud::GameHuds& h = huds();
    const std::pair<const engine::Handle<engine::Text>*, const char*> labels[] = {
        {&h.movesText, "Moves"},        {&h.claim, "Claim"},
        {&h.claim2, "Claim"},           {&h.doubleReward, "Double"},
        {&h.noMoreMovesLabel, "You have no more moves..."},
        {&h.addFiveMovesLabel, "Add 5 moves to continue"},
        {&h.keepPlayingLavel, "Keep playing"}, {&h.keepPlayingLavelVideo, "Keep playing"},
        {&h.videoLabel, "Video"},       {&h.map, "Exit"},
        {&h.replay, "Replay"},          {&h.next, "Continue"},
        {&h.next2, "Continue"},         {&h.shareFB, "Share"},
        {&h.buyLabelOne, "Buy 1"},      {&h.objectivesLabel, "Goals"},
        {&h.objectivesTempLabel, "Goals"},
    };
    for (const auto& [label, expected] : labels) {
        EXPECT_EQ(text(*label), expected) << (*label)->gameObject().name();
    }
    // Every label is found by its field's name, for scripts.
    EXPECT_EQ(engine::GameObject::find("movesText"), &h.movesText->gameObject());
}

// Main level 1 before any win has no move limit (nor a reward hint, which is endless
// mode's); the same level of the special event has its limit.
TEST_F(HudTest, FirstMainLevelShowsTheInfinitySignAndTheSpecialEventsCountsItsMoves) {
    LevelSetUp s;
    s.level = 1;
    s.maxLevel = 1;
    start(s);
    EXPECT_FALSE(shown(huds().timeText));
    EXPECT_TRUE(shown(huds().infinite));
    EXPECT_FALSE(shown(huds().rewardHintHud));
    EXPECT_EQ(text(huds().objectivesLabel), "Goals");

    freshRun();
    useLanguage(0);
    s.beforeLoad = [](game::GameControll& gc) { gc.specialEvent = true; };
    start(s);
    EXPECT_TRUE(shown(huds().timeText));
    EXPECT_FALSE(shown(huds().infinite));
    EXPECT_EQ(text(huds().timeText), "20");
}

}  // namespace

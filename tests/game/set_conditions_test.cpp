/*
 * Builds a level window by hand as a tree of objects and checks what it shows for saved progress,
 * level goals, titles, stars and lives. Each test takes a window from the fixture, wakes it by
 * switching its root on, then calls one of its methods and reads back active flags, goal slots or
 * the level template asked for. The inputs are shared state outside the window: the controller,
 * the prefs, the saved levels and the level files, so each must be set before the call that reads
 * it.
 */
#include <gtest/gtest.h>

#include "controller_fixture.h"
#include "engine/prefs/prefs.h"
#include "game/set_conditions.h"
#include "save/sql_query.h"
#include "services/ad_mediation.h"
#include "services/internet_class.h"

namespace game_tests {
namespace {

using engine::GameObject;

class LevelWindow : public ControllerTest {
protected:
    void SetUp() override { boot(); }
    engine::Handle<GameObject> part(const char* name, GameObject& parent) { return &GameObject::create(name, &parent); }

    // A window with every part; created inactive so its parts are set before it wakes.
    game::SetConditions& window() {
        // The handles set below point into this tree, and the reference returned is to the
        // component on its root, so a test wakes the whole window through w.gameObject().
        GameObject& root = GameObject::create("LevelWindow");
        root.setActive(false);
        auto& w = root.addComponent<game::SetConditions>();
        auto& panel = GameObject::create("Goals", &root).addComponent<hud::HintsManager>();
        // Four goal slots, in order; the tests read the first goal of a level from slot 0 and the
        // second from slot 1.
        for (int i = 0; i < 4; ++i) panel.m_hintsArray.emplace_back(&GameObject::create("g", &panel.gameObject()).addComponent<hud::Hint>());
        w.objetivos = &panel;
        w.star1 = part("s1", root);
        w.star2 = part("s2", root);
        w.star3 = part("s3", root);
        w.palomitaArrow = part("pa", root);
        w.palomitaBox = part("pb", root);
        w.palomitaBomb = part("pm", root);
        w.blockBoosters = part("lock", root);
        w.buttonPlay = part("play", root);
        w.buttonPlayVideo = part("playVideo", root);
        w.booster1Image = part("b1", root);
        w.booster2Image = part("b2", root);
        w.dificultySign = part("hard", root);
        return w;
    }
};

TEST_F(LevelWindow, BoostersUnlockFromLevelTwentyThreeOnEveryMap) {
    // The cases must stay in rising order, because progress is only added: the first pass saves
    // levels up to 22, and the second starts from the highest saved level plus one.
    const std::pair<int, bool> cases[] = {{22, true}, {23, false}};
    for (const auto& [finished, locked] : cases) {
        for (int l = save::SqlQuery::getMaxLevel() + 1; l <= finished; ++l) save::SqlQuery::insertLevel(l, 1, 1, 0, 10);
        controller().dlcMap = true;  // the main map's progress counts on every map
        // A new window for each case, woken only after progress and map flag are in place, since
        // the lock is checked straight after waking with no other call.
        game::SetConditions& w = window();
        w.gameObject().setActive(true);
        EXPECT_EQ(w.blockBoosters->activeSelf(), locked) << finished;
    }
}

TEST_F(LevelWindow, FillsTheGoalsOfTheLevelAndResetsTheBoosterMarks) {
    // In each goal the second number is the id and the third the amount: {0, 8, 10} must come out
    // as id 8, amount 10 in slot 0.
    writeLevel("td1 - 6", {{0, 8, 10}, {0, 15, 3}});
    engine::prefs().setInt("TutorialBoost", 1);
    game::SetConditions& w = window();
    w.gameObject().setActive(true);
    // Both marks are switched on first, so that finding the arrow off afterwards proves set(6)
    // cleared it.
    w.palomitaArrow->setActive(true);
    w.palomitaBomb->setActive(true);
    w.set(6);
    EXPECT_FALSE(w.palomitaArrow->activeSelf());
    EXPECT_TRUE(w.palomitaBomb->activeSelf());  // the booster tutorial keeps its mark
    EXPECT_EQ(w.objetivos->m_hintsArray[0]->m_id, 8);
    EXPECT_EQ(w.objetivos->m_hintsArray[0]->m_amount, 10);
    EXPECT_EQ(w.objetivos->m_hintsArray[1]->m_id, 15);
}

TEST_F(LevelWindow, TitleWithoutANumberStartsNothing) {
    writeLevel("td1 - 6", {{0, 8, 10}});
    game::SetConditions& w = window();
    w.gameObject().setActive(true);
    // No digits, a number in words, an empty title and digits with a letter after them: "6x" is
    // refused whole, not read as 6.
    const char* titles[] = {"Level", "Level six", "", "Level 6x"};
    for (const char* title : titles) {
        w.txtLvl = title;
        w.set();
        EXPECT_TRUE(log_.contains("no level number in the title")) << title;
    }
    EXPECT_FALSE(db().findTowerTemplate);
    // The same window then takes a good title, which shows that the refusals came from the titles
    // and not from how the window was built.
    w.txtLvl = "Level 6";
    w.set();
    EXPECT_EQ(db().towerTemplateName, "TowerTemplates/td1 - 6");
}

TEST_F(LevelWindow, StarsShowTheBestResult) {
    game::SetConditions& w = window();
    w.gameObject().setActive(true);
    // Each row is the star count followed by the expected state of the three stars, so {2, 1, 1,
    // 0} lights the first two.
    const int cases[][4] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 1, 0}, {3, 1, 1, 1}};
    for (const auto& c : cases) {
        w.setStars(c[0]);
        EXPECT_EQ(w.star1->activeSelf(), c[1] == 1);
        EXPECT_EQ(w.star2->activeSelf(), c[2] == 1);
        EXPECT_EQ(w.star3->activeSelf(), c[3] == 1);
    }
    // Four is outside the range of 0 to 3. The last row left all three stars on, so the third must
    // still be on.
    w.setStars(4);
    EXPECT_TRUE(w.star3->activeSelf());  // unchanged
    w.setDificultySign(true);
    EXPECT_TRUE(w.dificultySign->activeSelf());
}

TEST_F(LevelWindow, PlayWithVideoByLivesWhenOnlineWithAVideoReady) {
    struct Case {
        bool online, videoReady;
        int lives;
        bool play, playVideo, booster1, booster2;
    };
    // One window goes through all the rows, so their order matters. With a video ready, 2 lives
    // show the second booster's picture and 3 lives the first's; 5 lives bring back the plain
    // button. The last two rows would switch to the video button if connection and video were both
    // there, and instead keep what the third row left.
    const Case cases[] = {
        {true, true, 2, false, true, false, true},
        {true, true, 3, false, true, true, false},
        {true, true, 5, true, false, true, false},   // booster pictures as the last case left them
        {false, true, 2, true, false, true, false},  // offline: unchanged
        {true, false, 3, true, false, true, false},  // no video: unchanged
    };
    game::SetConditions& w = window();
    w.gameObject().setActive(true);
    for (const Case& c : cases) {
        services::InternetClass::setCachedState(c.online);
        services::AdMediation::state().rewardedVideoReady = c.videoReady;
        engine::prefs().setInt("Lifes", c.lives);
        w.ShowPlayBoosterByVideo();
        EXPECT_EQ(w.buttonPlay->activeSelf(), c.play) << c.lives;
        EXPECT_EQ(w.buttonPlayVideo->activeSelf(), c.playVideo) << c.lives;
        EXPECT_EQ(w.booster1Image->activeSelf(), c.booster1) << c.lives;
        EXPECT_EQ(w.booster2Image->activeSelf(), c.booster2) << c.lives;
    }
}

}  // namespace
}  // namespace game_tests

namespace game_tests {
namespace {

TEST_F(LevelWindow, ReplayWindowTitleNamesTheCurrentLevel) {
    writeLevel("td1 - 12", {{0, 9, 30}});
    controller().level = 12;
    game::SetConditions& w = window();
    w.gameObject().setActive(true);
    // forceLevel() writes the title from the controller's level, and set() without an argument
    // then reads the number back out of it: 12 leads to "td1 - 12". The title's wording and its
    // parsing must therefore keep agreeing.
    w.forceLevel();
    EXPECT_EQ(w.txtLvl, *db().getInGameText("LeadLevel") + " 12");
    w.set();
    EXPECT_EQ(db().towerTemplateName, "TowerTemplates/td1 - 12");
    EXPECT_EQ(w.objetivos->m_hintsArray[0]->m_id, 9);
}

}  // namespace
}  // namespace game_tests

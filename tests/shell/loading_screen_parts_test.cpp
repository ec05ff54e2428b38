/*
 * Tests the pieces of the loading screens one at a time: the hint picture and its comment
 * invitation, the buttons, the portrait and landscape forms, the small animations and the map's
 * loading overlay. Picture tests write their own files into the assets folder, build a level
 * loading screen and stop its routines, then call loadTutorials() by hand with the level they
 * want. The other tests let the screen or overlay run on the engine clock and look at it at set
 * times.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/input/input_source.h"
#include "engine/input/touch_input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "hud/hud_widgets.h"
#include "loading_screen_fixture.h"
#include "services/friends_manager.h"
#include "shell/loader.h"
#include "shell/loading.h"
#include "shell/play_game.h"
#include "shell/start_up_scenes.h"
#include "text/system_language.h"

namespace shell_tests {
namespace {

class LoadingScreenParts : public LoadingScreenTest {
protected:
    // Pictures 0 to 7 in the test's assets folder: the PNG signature is all a lookup reads.
    void writeHintPictures() {
        for (int n = 0; n <= 7; ++n) writePicture(n, std::string("\x89PNG\r\n\x1a\n", 8) + "picture");
    }
    void writePicture(int n, const std::string& bytes) {
        const auto file = assets_.path() / "LoadingGame" / "Tutorials" / (std::to_string(n) + ".png");
        std::filesystem::create_directories(file.parent_path());
        // Binary mode matters: text mode may rewrite line ends on some platforms, and the PNG
        // signature contains them.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The level loading screen of `level`, stopped before its own steps run.
    shell::LoadingGameControll& levelScreen(int level) {
        game::GameControll& kept = returningPlayer(2);
        kept.loadLevelAsync(level, std::string("Defend"));
        // One frame builds the screen. Its routines are stopped straight after, so they can
        // neither draw a picture of their own nor leave for the level while a test works on it.
        step(1);
        shell::LoadingGameControll& s = screen();
        s.stopAllRoutines();
        return s;
    }
    // The lookup path has no extension, although the files end in ".png".
    static std::string picture(int n) { return std::string(shell::LoadingGameControll::HintPicturePath) + std::to_string(n); }
};

TEST_F(LoadingScreenParts, FixedLevelsShowTheirPictureAndOthersDrawFromTheirRange) {
    writeHintPictures();
    struct Case {
        int level;
        std::set<int> pictures;
    };
    // A level with a fixed picture also opens that picture to the draws of later levels: 21 draws
    // from 0 to 4, 22 always shows 5, and 23 draws from 0 to 5. In the same way 160 adds picture 6
    // and 251 adds picture 7.
    const Case cases[] = {
        {18, {1}},  {20, {2}}, {22, {5}}, {25, {1}}, {30, {2}}, {160, {6}}, {251, {7}}, {252, {7}},
        {21, {0, 1, 2, 3, 4}}, {159, {0, 1, 2, 3, 4, 5}}, {161, {0, 1, 2, 3, 4, 5, 6}},
        {250, {0, 1, 2, 3, 4, 5, 6}}, {23, {0, 1, 2, 3, 4, 5}}, {253, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    shell::LoadingGameControll& s = levelScreen(2);
    // A fixed seed makes the draws the same in every run.
    engine::Random::seed(38);
    for (const Case& c : cases) {
        // The level is changed on the controller, so one screen serves all the rows.
        controller().level = c.level;
        std::set<int> seen;
        // Enough draws that missing a picture is practically impossible even with eight to choose
        // from.
        for (int draw = 0; draw < 400; ++draw) {
            s.loadTutorials();
            for (int n = 0; n <= 7; ++n) {
                if (s.a == picture(n)) seen.insert(n);
            }
        }
        // Comparing whole sets catches both a picture that never comes and one that comes from
        // outside the range.
        EXPECT_EQ(seen, c.pictures) << "level " << c.level;
    }
}

TEST_F(LoadingScreenParts, PictureZeroInvitesAComment) {
    writeHintPictures();
    // A Spanish locale, so the spoken invitation must be the Spanish one and not the English one.
    text::SystemLanguage::ScopedOverride language("es_MX.UTF-8");
    shell::LoadingGameControll& s = levelScreen(2);
    engine::Image& hint = *s.imageA;
    auto* invite = hint.gameObject().getComponent<engine::Button>();
    ASSERT_NE(invite, nullptr);
    // The picture takes taps only while it is picture 0; before the first draw its button is off.
    EXPECT_FALSE(invite->enabled());
    engine::Random::seed(1);
    // Draws until picture 0 turns up and stops there, as another draw would replace it. The limit
    // keeps a broken draw from looping for ever.
    for (int draw = 0; draw < 200 && s.a != picture(0); ++draw) s.loadTutorials();
    ASSERT_EQ(s.a, picture(0));
    EXPECT_EQ(hint.sprite(), picture(0));
    EXPECT_TRUE(invite->enabled());
    EXPECT_TRUE(audio().played("commentSPA"));
    EXPECT_FALSE(audio().played("commentENG"));
}

// Covers both ways a lookup can fail: picture 1 exists but lacks the PNG signature, and picture 2
// is gone. In both cases the path is left empty and the image keeps what the scene gave it.
TEST_F(LoadingScreenParts, AMissingOrUnreadablePictureLeavesTheScenesOwn) {
    writeHintPictures();
    writePicture(1, "not a picture");
    std::filesystem::remove(assets_.path() / "LoadingGame" / "Tutorials" / "2.png");
    shell::LoadingGameControll& s = levelScreen(2);
    const std::string own = s.imageA->sprite();
    for (const int level : {18, 20}) {  // pictures 1 and 2
        controller().level = level;
        s.loadTutorials();
        EXPECT_TRUE(s.a.empty()) << level;
        EXPECT_EQ(s.imageA->sprite(), own) << level;
    }
    EXPECT_TRUE(log_.contains("picture \"LoadingGame/Tutorials/1\" cannot be read as a PNG"));
    EXPECT_TRUE(log_.contains("hint picture \"LoadingGame/Tutorials/2\" is missing or unreadable"));
    // A good picture still loads after two failures, so a failed lookup leaves nothing behind that
    // blocks the next one.
    controller().level = 22;
    s.loadTutorials();
    EXPECT_EQ(s.imageA->sprite(), picture(5));
}

TEST_F(LoadingScreenParts, TheCommentInvitationReportsAndOpensTheStorePageWhenOneIsSet) {
    struct Case {
        const char* settings;
        std::vector<std::string> opened;
    };
    // Only the first row opens a page: the second sets no address, and the third has a scheme that
    // is not a web address. The report to the controller is made in all three.
    const Case cases[] = {
        {"storeUrl=https://store.example/plumwick\n", {"https://store.example/plumwick"}},
        {"", {}},
        {"storeUrl=javascript:alert(1)\n", {}},
    };
    for (const Case& c : cases) {
        std::ofstream(dataDir_.path() / "ads.conf") << c.settings;
        // Opened addresses and reports pile up over the rows, so each row compares only what was
        // added after this point.
        const std::size_t openedBefore = engine::Platform::openedUrls().size();
        shell::LoadingGameControll& s = levelScreen(2);
        const std::size_t reportsBefore = controller().commentsReported.size();
        s.comment();
        ASSERT_EQ(controller().commentsReported.size(), reportsBefore + 1) << c.settings;
        EXPECT_EQ(controller().commentsReported.back().name, "LoadingScreen");
        EXPECT_TRUE(log_.contains("Se abre el rate de Android"));
        const auto& urls = engine::Platform::openedUrls();
        EXPECT_EQ(std::vector<std::string>(urls.begin() + static_cast<long>(openedBefore), urls.end()), c.opened)
            << c.settings;
    }
}

TEST_F(LoadingScreenParts, TheFirstRunButtonsNeverShowBelowTwoThousandAndOne) {
    returningPlayer(2);
    // returningPlayer() clears this flag, so it is set again after that call and before the scene
    // loads and reads it.
    controller().firstIntroLoad = true;
    openSingly("IntroGame");
    at(0.3);
    EXPECT_FALSE(active("buttonSet"));
    EXPECT_TRUE(active("selectedLoader"));
}

TEST_F(LoadingScreenParts, ThePlayButtonsLetTheSceneInAndConnectAsksForTheLogin) {
    for (const bool connect : {false, true}) {
        game::GameControll& kept = returningPlayer(2);
        openSingly("IntroGame");
        at(0.15);
        shell::LoadingGameControll& s = screen();
        // Both buttons let the waiting scene in; only the connect button also leaves the request
        // for a login on the kept controller.
        connect ? s.OnConectButton() : s.OnPlayButton();
        EXPECT_TRUE(letIn());
        EXPECT_EQ(kept.autoFireLogin, connect);
        kept.autoFireLogin = false;
    }
}

TEST_F(LoadingScreenParts, TheBuildersChooseTheFormByTheScreensShape) {
    for (const bool portrait : {false, true}) {
        // The size is set before the scene loads, because the form is chosen while the screen is
        // built.
        engine::Screen::setSize(portrait ? 720 : 1280, portrait ? 1280 : 720);
        returningPlayer(2);
        openSingly("LoadingGame");
        shell::LoadingGameControll& s = screen();
        ASSERT_TRUE(s.selectedLoader);
        EXPECT_TRUE(s.LogoV);
        EXPECT_TRUE(s.selectedTiger);
        EXPECT_TRUE(s.buttonSet);
        EXPECT_FALSE(s.intro);
        // The chosen loader sits under a parent named after the form, which tells which of the two
        // was linked.
        EXPECT_TRUE(s.selectedLoader->transform().parent()->gameObject().name().ends_with(portrait ? "Portrait" : "Landscape"));
        EXPECT_TRUE(active("LogoV"));
        EXPECT_FALSE(active(portrait ? "logoLandscape" : "logoPortrait"));
    }
}

TEST_F(LoadingScreenParts, TheSpinnerTurnsBackwardsAndThePlayButtonBeats) {
    engine::GameObject& spinner = engine::GameObject::create("Spinner");
    spinner.addComponent<shell::Loader>();
    engine::GameObject& play = engine::GameObject::create("Play");
    play.addComponent<shell::PlayGame>().beat();
    runFor(0.5);
    const float turned = spinner.transform().localEulerAngles().z;
    // Half a second at -350 degrees a second is -175, which reads as 185 once a full turn is added
    // to a negative angle. The tolerance of 6 is about one frame of turning, 350 / 60 = 5.8.
    EXPECT_NEAR(turned < 0 ? turned + 360.0f : turned, 360.0f - 175.0f, 6.0f) << "-350 degrees a second";
    EXPECT_FLOAT_EQ(play.transform().localScale().x, 1.0f) << "the beat starts after a second";
    bool grew = false;
    // Waits up to 60 frames, from 0.5 s to 1.5 s, which takes in the start of the beat at one
    // second.
    for (int frame = 0; frame < 60 && !grew; ++frame) {
        step();
        grew = play.transform().localScale().x > 1.01f;
    }
    EXPECT_TRUE(grew);
    EXPECT_FLOAT_EQ(play.transform().localScale().z, 1.0f);
    // Well past the first beat, so growth seen after this has to come from a repeat.
    runFor(3.0);
    bool beatsOn = false;
    for (int frame = 0; frame < 40 && !beatsOn; ++frame) {
        step();
        beatsOn = play.transform().localScale().x > 1.01f;
    }
    EXPECT_TRUE(beatsOn) << "it loops";
}

class LoadingClick : public LoadingScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadingClick, LoadsTheMapAfterThreeSecondsAndItsOverlayTakesEveryTap) {
    const bool withFriends = GetParam();
    boot();
    engine::GameObject& friendsObject = engine::GameObject::create("FriendsManager");
    if (withFriends) friendsObject.addComponent<services::FriendsManager>();
    // A handle can tell whether its object still exists, which is needed below: the object must be
    // switched off, not destroyed.
    const engine::Handle<engine::GameObject> friends(&friendsObject);
    engine::GameObject& ui = engine::GameObject::create("MapCanvas");
    shell::screenCanvas(ui, 5);
    int pressed = 0;
    engine::Button& below = hud::widgets::button("WorldButton", ui, hud::widgets::fill(), "");
    // Counts presses on a button that fills the canvas under the overlay, so a tap that got
    // through would be noticed.
    below.onClick().add(below, [&pressed] { ++pressed; });
    shell::Loading& loading = shell::buildLoadingOverlay(ui);
    loading.gameObject().setActive(true);
    loading.click();
    // The overlay is not a scene of its own, so the start is noted by hand and at() counts from
    // the click.
    start_ = engine::Time::time();
    step();
    const engine::Vec2 middle = engine::rectTransformOf(below.gameObject()).screenRect().center();
    EXPECT_TRUE(engine::UiSystem::current().takesPress(middle));
    engine::TouchInput::source().tap(middle);
    step(3);
    EXPECT_EQ(pressed, 0) << "the tap reaches nothing below the overlay";
    // Checks just before and just after the three seconds. The friends manager has to stay until
    // then and be gone once the map is requested.
    at(2.95);
    EXPECT_FALSE(requested("Map"));
    EXPECT_TRUE(services::FriendsManager::instance() != nullptr || !withFriends);
    at(3.01);
    EXPECT_TRUE(requested("Map"));
    EXPECT_EQ(services::FriendsManager::instance(), nullptr);
    ASSERT_TRUE(friends);
    // With a manager the object is off; without one the plain object of the same name is left on.
    EXPECT_NE(friends->activeSelf(), withFriends) << "the friends manager's object is switched off";
    // The request is made first and the scene becomes active within the next few frames.
    step(3);
    EXPECT_EQ(engine().scenes().activeScene()->name(), "Map");
}

// Runs the test once with a friends manager and once without, and names the two runs accordingly.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutFriends, LoadingClick, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "WithFriends" : "NoFriends"; });

}  // namespace
}  // namespace shell_tests

// The window animation on the engine clock: when each section grows, when the window
// counts as open, and what a hide or a show in the middle of the other does.
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "services/internet_class.h"
#include "services/leaderboads_ui_manager.h"
#include "services/video_ad.h"
#include "window_fixture.h"

namespace {

using shell::WindowAnimation;

class WindowAnimationTest : public shell_tests::WindowTest {
protected:
    void SetUp() override { openMap(); }

    // Three sections with start delays 0.1, 0 and 0.2 s growing over 0.3, 0.2 and 0.1 s.
    WindowAnimation& threeSections() { return sectionedWindow("Timeline", {{0.1f, 0.3f, 1}, {0, 0.2f, 1}, {0.2f, 0.1f, 1}}); }
    bool shown(const WindowAnimation& w) { return w.gameObject().activeInHierarchy(); }
};

// Frames count from the call (frame 1 is the first step after it), at 64 frames a second.
// Section 0 waits 0.1 s (6.4 frames: it starts in frame 7) and grows over 20 steps; section 1
// starts in the next frame and takes 13 steps; section 2 starts 0.2 s (12.8 frames) after
// section 1, in frame 21, and takes 7 steps.
TEST_F(WindowAnimationTest, SectionsStartAfterTheirAddedDelaysAndTheWindowOpensWithTheLast) {
    WindowAnimation& w = threeSections();
    w.ShowWindow();
    EXPECT_TRUE(shown(w));
    EXPECT_EQ(listed(), std::vector<std::string>{"Timeline"}) << "listed within the call";
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(sectionScale(w, k), 0.0f);
    EXPECT_TRUE(w.IsClosed());

    struct Frames {
        int start = 0, target = 0;
    };
    std::vector<Frames> seen(3);
    int backgroundFrom = 0, openFrom = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        step();
        for (std::size_t k = 0; k < 3; ++k) {
            if (seen[k].start == 0 && sectionScale(w, k) > 0.0f) seen[k].start = frame;
            if (seen[k].target == 0 && sectionScale(w, k) == 1.0f) seen[k].target = frame;
        }
        if (backgroundFrom == 0 && backgrounds().storedValue(1) > 0.0f) backgroundFrom = frame;
        if (openFrom == 0 && !w.IsClosed()) openFrom = frame;
    }
    const std::vector<std::pair<int, int>> expected{{7, 26}, {8, 20}, {21, 27}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(seen[k].start, expected[k].first) << "section " << k << " starts";
        EXPECT_EQ(seen[k].target, expected[k].second) << "section " << k << " reaches its size";
    }
    EXPECT_EQ(backgroundFrom, 7) << "the background fades in with the first section";
    EXPECT_EQ(openFrom, 21) << "open exactly when the last section starts";
    EXPECT_EQ(pictureAlpha(1), 1.0f);

    // The hide: 0.2 s is 12.8 frames, so its 13th step completes it and the next frame
    // closes the window.
    w.HideWindow();
    EXPECT_LT(w.transform().localScale().x, 1.0f) << "the first shrink step runs in the call";
    step(12);
    EXPECT_TRUE(shown(w));
    EXPECT_FALSE(w.IsClosed());
    EXPECT_EQ(listed(), std::vector<std::string>{"Timeline"});
    step();
    EXPECT_FALSE(shown(w));
    EXPECT_TRUE(w.IsClosed());
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(w.transform().localScale().x, 0.0f);
    EXPECT_EQ(pictureAlpha(1), 0.0f);
    EXPECT_EQ(backgrounds().storedValue(1), 0.0f);
}

TEST_F(WindowAnimationTest, AHideDuringTheShowStopsItAndLeavesNoEntry) {
    WindowAnimation& w = threeSections();
    w.ShowWindow();
    step(10);  // sections 0 and 1 grow, section 2 waits
    w.HideWindow();
    for (int frame = 0; frame < 40; ++frame) {
        step();
        EXPECT_EQ(sectionScale(w, 2), 0.0f) << "a section not started never starts";
        EXPECT_TRUE(w.IsClosed()) << "still closed: it never opened";
    }
    EXPECT_FALSE(shown(w));
    EXPECT_TRUE(listed().empty()) << "the completed hide unlists it all the same";
}

TEST_F(WindowAnimationTest, AShowDuringAHideStopsTheHideAndListsTheWindowAgain) {
    WindowAnimation& w = sceneWindow("Again");
    w.ShowWindow();
    runFor(0.5);
    ASSERT_FALSE(w.IsClosed());
    w.HideWindow();
    step(5);
    w.ShowWindow();
    EXPECT_EQ(listed(), std::vector<std::string>{"Again"});
    EXPECT_EQ(w.transform().localScale().x, 0.0f) << "the show starts again from nothing";
    runFor(1.0);
    EXPECT_TRUE(shown(w)) << "the stopped hide never deactivates it";
    EXPECT_FALSE(w.IsClosed());
    EXPECT_EQ(w.transform().localScale().x, 1.0f);
    EXPECT_EQ(listed(), std::vector<std::string>{"Again"});
}

TEST_F(WindowAnimationTest, TheOutScaleAppliesToTheAnimatedHideOnly) {
    WindowAnimation& animated = sceneWindow("Animated");
    animated.outScaleOverride = 0.5f;
    animated.stayActive = true;
    animated.ShowWindow();
    runFor(0.5);
    animated.HideWindow();
    runFor(0.5);
    EXPECT_FLOAT_EQ(animated.transform().localScale().x, 0.5f);
    EXPECT_TRUE(animated.IsClosed());

    // The instant hide ends at 0 within the call, and a running show goes on.
    WindowAnimation& w = threeSections();
    w.outScaleOverride = 0.5f;
    w.stayActive = true;
    w.ShowWindow();
    step(10);
    w.HideWindow(true);
    EXPECT_EQ(w.transform().localScale().x, 0.0f);
    EXPECT_EQ(backgrounds().storedValue(1), 0.0f) << "the background closed at once";
    EXPECT_EQ(pictureAlpha(1), 0.0f);
    EXPECT_TRUE(listed().empty());
    step(15);
    EXPECT_GT(sectionScale(w, 2), 0.0f) << "the last section still starts";
    EXPECT_FALSE(w.IsClosed());
}

TEST_F(WindowAnimationTest, NegativeOverridesFallBackAndZeroIsARealValue) {
    struct Case {
        const char* name;
        WindowTest::Section section;
        int startFrame;      // the first frame with a scale above 0
        float firstScale;    // the scale in that frame
        float target;
    };
    // The window's own figures: 0.5 s delay (32 frames) and 0.5 s growth (1/32 a frame).
    const Case cases[] = {
        {"window's delay and duration", {-1, -1, 0}, 32, 1.0f / 32.0f, 1.0f},
        {"zero delay waits one frame", {0, -1, 0}, 1, 1.0f / 32.0f, 1.0f},
        {"zero duration ends in its first step", {0, 0, 0}, 1, 1.0f, 1.0f},
        {"negative target grows to 1", {0, 0, -2}, 1, 1.0f, 1.0f},
        {"a target of its own", {0, 0, 1.5f}, 1, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowAnimation& w = sectionedWindow(c.name, {c.section});
        w.delay = 0.5f;
        w.fadeInDuration = 0.5f;
        w.ShowWindow();
        int frame = 0;
        while (sectionScale(w, 0) == 0.0f && frame < 100) {
            step();
            ++frame;
        }
        EXPECT_EQ(frame, c.startFrame);
        EXPECT_FLOAT_EQ(sectionScale(w, 0), c.firstScale);
        runFor(1.0);
        EXPECT_FLOAT_EQ(sectionScale(w, 0), c.target);
        w.HideWindow(true);
    }
}

TEST_F(WindowAnimationTest, OnATallScreenOnlyTheFirstSectionIsReduced) {
    engine::Screen::setSize(720, 1440);
    ASSERT_TRUE(controller().isExtraLargeDevice());
    WindowAnimation& w = sectionedWindow("Tall", {{0, 0, 1}, {0, 0, 1}, {0, 0, 2}});
    w.ShowWindow();
    step(5);
    EXPECT_FLOAT_EQ(sectionScale(w, 0), 0.85f);
    EXPECT_FLOAT_EQ(sectionScale(w, 1), 1.0f);
    EXPECT_FLOAT_EQ(sectionScale(w, 2), 2.0f);
    engine::Screen::setSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
}

TEST_F(WindowAnimationTest, AWindowWithoutSectionsOpensInsideTheCall) {
    WindowAnimation& w = sectionedWindow("Bare", {});
    w.transform().setLocalScale(engine::Vec3(0.7f));
    w.ShowWindow();
    EXPECT_FALSE(w.IsClosed());
    EXPECT_EQ(w.transform().localScale().x, 0.7f) << "no scale changes";
    step(10);
    EXPECT_EQ(backgrounds().storedValue(1), 0.0f) << "no background without a first section";
}

// The controller keeps no handler in a scene that has none; such a window still closes.
TEST_F(WindowAnimationTest, AWindowInASceneWithoutAHandlerReadsClosedAfterItsHide) {
    engine::SceneManager::registerScene("NoHandler", [](engine::Scene&) {});
    load("NoHandler");
    ASSERT_EQ(controller().ExitScript(), nullptr);
    engine::GameObject& object = engine::GameObject::create("Lonely");
    auto& w = object.addComponent<WindowAnimation>();
    w.deactivateAfterStart = false;
    w.fadeOutDuration = 0.2f;
    w.ShowWindow();
    EXPECT_FALSE(w.IsClosed());
    w.HideWindow();
    runFor(0.5);
    EXPECT_TRUE(w.IsClosed());
    EXPECT_FALSE(object.activeSelf());
}

// The scene rule: a window placed active with deactivateAfterStart on closes itself at its
// first frame; on a tall screen its first start also sets its height override.
TEST_F(WindowAnimationTest, TheFirstStartClosesAWindowPlacedActiveAndSetsItsTallHeight) {
    struct Case {
        bool deactivateAfterStart;
        bool tall;
        bool activeAfter;
        float height;
    };
    for (const Case c : {Case{true, false, false, 200}, Case{false, false, true, 200}, Case{false, true, true, 640}}) {
        engine::Screen::setSize(c.tall ? 720 : 1280, c.tall ? 1440 : 720);
        controller().isExtraLargeDevice();
        engine::GameObject& w = hud::widgets::element("Placed", canvas(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200}});
        auto& animation = w.addComponent<WindowAnimation>();
        animation.deactivateAfterStart = c.deactivateAfterStart;
        animation.androidHeightOverride = 640;
        step();
        EXPECT_EQ(w.activeSelf(), c.activeAfter);
        EXPECT_EQ(engine::rectTransformOf(w).sizeDelta().y, c.height);
        EXPECT_EQ(engine::rectTransformOf(w).sizeDelta().x, 300);
        engine::GameObject::destroy(&w);
        step();
    }
    engine::Screen::setSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
}

TEST_F(WindowAnimationTest, ALivesWindowAsksTheConnectionAndTheLevelWindowHidesTheLeaderboards) {
    WindowAnimation& lives = sceneWindow("LivesWindow");
    engine::GameObject& video = hud::widgets::element("VideoForALife", lives.gameObject(), {});
    auto& ad = video.addComponent<services::VideoAd>();
    lives.isItLifesWindow = true;
    lives.lifesAd = &ad;
    for (const bool online : {false, true}) {
        services::InternetClass::setCachedState(online);
        lives.ShowWindow();
        EXPECT_EQ(video.activeSelf(), online) << "decided within the show";
        lives.HideWindow(true);
    }

    auto& boards = engine::GameObject::create("Leaderboards").addComponent<services::LeaderboadsUIManager>();
    WindowAnimation& level = sceneWindow("LevelWindow");
    level.isLevelReqWindow = true;
    level.ShowWindow();
    runFor(0.5);
    level.HideWindow(true);
    EXPECT_EQ(boards.hideCalls, 0) << "not by the instant hide";
    level.ShowWindow();
    runFor(0.5);
    level.HideWindow();
    EXPECT_EQ(boards.hideCalls, 1) << "at once, within the hide";
}

}  // namespace

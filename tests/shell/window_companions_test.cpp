// The windows' small companions: the two-stage presentation, the tab bar's order, the
// badge window and the instant vanish.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "shell/in_select_level.h"
#include "shell/window_companions.h"
#include "window_fixture.h"

namespace {

// Checks the small helpers that accompany the map's windows by building them from bare elements,
// calling their methods and stepping the engine by hand. SetUp loads the map first, because the
// parts are hung on a canvas that is looked up in that scene. Showing and hiding is done by
// scaling between 0 and a target, so most results are read from the x scale of a part. The tab
// bar's sorting order and the badge's sprite are read directly from their components.
class WindowCompanionsTest : public shell_tests::WindowTest {
protected:
    void SetUp() override { openMap(); }
    engine::GameObject& part(const std::string& name, engine::GameObject& parent) {
        return hud::widgets::element(name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}});
    }
    // A presentation window with every part set.
    shell::InSelectLevel& presentation() {
        engine::GameObject& root = part("Presentation", canvas());
        auto& w = root.addComponent<shell::InSelectLevel>();
        // Pairs the address of each handle in w with the name of the object made for it, so one
        // loop creates and assigns all nine parts. A handle left out of this table stays unset in
        // every test that uses presentation().
        for (auto [slot, name] : std::initializer_list<std::pair<engine::Handle<engine::GameObject>*, const char*>>{
                 {&w.windowPanel, "windowPanel"},   {&w.windowPanel2, "windowPanel2"}, {&w.tagLevel, "tagLevel"},
                 {&w.tagLevelDobleScale, "tagLevelDobleScale"}, {&w.tagLevelTxt, "tagLevelTxt"},
                 {&w.messageText, "messageText"}, {&w.messageText2, "messageText2"}, {&w.centralImage, "centralImage"},
                 {&w.xbuttonX, "xbuttonX"}}) {
            *slot = &part(name, root);
        }
        // Only this panel is put at 0 by hand. The staged test expects 0 from the other delayed
        // parts too, so openWindow itself has to bring those to 0 by the end of the first step.
        w.windowPanel->transform().setLocalScale(engine::Vec3(0.0f));
        return w;
    }
    static float scaleOf(const engine::Handle<engine::GameObject>& o) { return o->transform().localScale().x; }
};

// Each part still at 0 at one moment and grown by the next, and where it settles. The
// panels wait 0.1 s; the second stage begins 0.25 s in, the tag's text 0.25 s after that.
TEST_F(WindowCompanionsTest, ThePresentationShowsInTwoTimedStages) {
    shell::InSelectLevel& w = presentation();
    w.openWindow();
    struct Part {
        engine::Handle<engine::GameObject> shell::InSelectLevel::*slot;
        const char* name;
        // zeroAt is the last time at which a part must still be 0, grownAt the time by which it
        // must have started. tagLevel has no delay: its -1 lies before the first sample, so no
        // zero is asked of it.
        double zeroAt, grownAt;
        float settles;
    };
    const Part parts[] = {
        {&shell::InSelectLevel::windowPanel, "windowPanel", 0.08, 0.14, 1.0f},
        {&shell::InSelectLevel::windowPanel2, "windowPanel2", 0.08, 0.14, 1.0f},
        {&shell::InSelectLevel::tagLevel, "tagLevel", -1, 0.03, 1.0f},
        {&shell::InSelectLevel::tagLevelDobleScale, "tagLevelDobleScale", 0.23, 0.3, 2.0f},
        {&shell::InSelectLevel::xbuttonX, "xbuttonX", 0.23, 0.3, 1.0f},
        {&shell::InSelectLevel::messageText, "messageText", 0.23, 0.3, 1.0f},
        {&shell::InSelectLevel::messageText2, "messageText2", 0.23, 0.3, 1.0f},
        {&shell::InSelectLevel::tagLevelTxt, "tagLevelTxt", 0.48, 0.55, 1.0f},
    };
    std::vector<float> atZero(std::size(parts)), atGrown(std::size(parts));
    // t is the time at the end of the step just taken, in frames of 1/64 s. For a panel, 0.08
    // takes in frames 1 to 5 (5/64 = 0.078) and 0.14 reaches frame 8 (0.125), just past the 0.1 s
    // wait.
    for (double now = 0.0; now < 0.6; now += kStep) {
        step();
        for (std::size_t k = 0; k < std::size(parts); ++k) {
            const double t = now + kStep;
            const float s = scaleOf(w.*(parts[k].slot));
            // Keeps the largest scale seen, so a part that grew too early and fell back to 0 would
            // still fail.
            if (t <= parts[k].zeroAt) atZero[k] = std::max(atZero[k], s);
            // Overwritten on each pass, which leaves the last sample at or before grownAt.
            if (t <= parts[k].grownAt) atGrown[k] = s;
        }
    }
    runFor(1.5);
    for (std::size_t k = 0; k < std::size(parts); ++k) {
        SCOPED_TRACE(parts[k].name);
        EXPECT_EQ(atZero[k], 0.0f) << "not started yet";
        EXPECT_GT(atGrown[k], 0.0f) << "growing";
        EXPECT_NEAR(scaleOf(w.*(parts[k].slot)), parts[k].settles, 1e-4f);
    }
}

TEST_F(WindowCompanionsTest, OnATallScreenOnlyThePanelsAreReduced) {
    engine::Screen::setSize(720, 1440);
    struct Case {
        // An override of 0 leaves the usual target of 1, reduced here to 0.85; an override of 2
        // gives 2 * 0.85 = 1.7.
        float overrideTarget, panels;
    };
    for (const Case c : {Case{0.0f, 0.85f}, Case{2.0f, 1.7f}}) {
        shell::InSelectLevel& w = presentation();
        w.overrideTargetScale = c.overrideTarget;
        w.openWindow();
        runFor(2.0);
        EXPECT_NEAR(scaleOf(w.windowPanel), c.panels, 1e-4f);
        EXPECT_NEAR(scaleOf(w.windowPanel2), c.panels, 1e-4f);
        EXPECT_NEAR(scaleOf(w.tagLevel), 1.0f, 1e-4f);
        EXPECT_NEAR(scaleOf(w.tagLevelTxt), 1.0f, 1e-4f);
        EXPECT_NEAR(scaleOf(w.messageText), 1.0f, 1e-4f);
        EXPECT_NEAR(scaleOf(w.xbuttonX), 1.0f, 1e-4f);
        // This part reaches its own target of 2 in both cases, with or without the override.
        EXPECT_NEAR(scaleOf(w.tagLevelDobleScale), 2.0f, 1e-4f);
    }
    // The size is set on the class and not on an object of this test, so it has to be put back by
    // hand.
    engine::Screen::setSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
}

TEST_F(WindowCompanionsTest, TheHidePunchesAndShrinksThePanelOnlyWhileItIsShown) {
    shell::InSelectLevel& w = presentation();
    w.openWindow();
    runFor(2.0);
    w.windowPanel->setActive(false);
    w.closeWindow();
    runFor(1.0);
    EXPECT_NEAR(scaleOf(w.centralImage), 1.0f, 1e-4f) << "an inactive panel: nothing happens";
    // The scale alone would not show a tween that is still running and happens to stand at 1.
    EXPECT_FALSE(engine::Tween::isTweening(*w.centralImage));

    w.windowPanel->setActive(true);
    w.closeWindow();
    // By now the shrink has run for only about 0.02 s, so the panel must still be above 0; the
    // following 0.6 s let it finish.
    runFor(0.42);
    EXPECT_GT(scaleOf(w.windowPanel), 0.0f) << "punched first, shrunk after 0.4 s";
    runFor(0.6);
    EXPECT_EQ(scaleOf(w.windowPanel), 0.0f);
    EXPECT_TRUE(w.windowPanel->activeSelf()) << "the panel stays, at 0";
    EXPECT_EQ(scaleOf(w.centralImage), 1.0f) << "the central picture is put back";

    // The second panel ends up inactive, unlike the first, which stays active at scale 0.
    w.hideWindowObject2();
    runFor(1.0);
    EXPECT_FALSE(w.windowPanel2->activeSelf());
}

TEST_F(WindowCompanionsTest, TheLivesStoreGoesBehindTheTabBarOnlyWithFewLivesAndUnlimitedOnes) {
    engine::GameObject& tabs = engine::GameObject::create("TabBar");
    auto& tabCanvas = tabs.addComponent<engine::Canvas>();
    auto& order = tabs.addComponent<shell::ChangeOrder>();
    order.canvasTab = &tabCanvas;
    struct Case {
        int lives, unlimited, sortingOrder;
    };
    // Only the last case meets both conditions, 3 lives and Unlimited at 1. Each of the others
    // misses at least one and must give order 1.
    for (const Case c : {Case{5, 0, 1}, Case{5, 1, 1}, Case{3, 0, 1}, Case{3, 1, -1}}) {
        engine::prefs().setInt("Lifes", c.lives);
        engine::prefs().setInt("Unlimited", c.unlimited);
        tabCanvas.setSortingOrder(-c.sortingOrder);  // so each case sets its own
        order.openWindowStoreLifes();
        EXPECT_EQ(tabCanvas.sortingOrder(), c.sortingOrder) << c.lives << " lives, Unlimited " << c.unlimited;
    }
    order.openWindow();
    EXPECT_EQ(tabCanvas.sortingOrder(), -1) << "behind an opened window";
    order.closeWindow();
    EXPECT_EQ(tabCanvas.sortingOrder(), 1);
}

TEST_F(WindowCompanionsTest, TheBadgeWindowShowsTheBadgeOfItsLevel) {
    engine::GameObject& window = part("Promoted", canvas());
    auto& promoted = window.addComponent<shell::PromotedWindow>();
    promoted.badgeIcons = {"badge0", "badge1", "badge2", "badge3", "badge4", "badge5"};
    promoted.bagdeImage = &hud::widgets::image("Badge", window, hud::widgets::fill(), "");
    // The six badges come round again after level 6: level 4 takes index 3, and level 7 takes (7 -
    // 1) % 6 = 0.
    for (const auto& [level, badge] : std::vector<std::pair<int, const char*>>{{1, "badge0"}, {4, "badge3"}, {7, "badge0"}}) {
        // Puts the window at 0 so that the scale of 1 checked below has to come from WindowShow.
        // No step runs in between, so both calls must set the scale at once and not through a
        // tween.
        promoted.disapear();
        promoted.WindowShow(level);
        EXPECT_EQ(promoted.bagdeImage->sprite(), badge) << "level " << level;
        EXPECT_EQ(window.transform().localScale().x, 1.0f);
    }
    promoted.disapear();
    EXPECT_EQ(window.transform().localScale().x, 0.0f);
}

TEST_F(WindowCompanionsTest, TheWinnerWindowVanishesAtTheNextStep) {
    engine::GameObject& winner = part("Winner", canvas());
    // The hider sits on an object of its own and reaches the window through WinWIn. A single step
    // must be enough, which rules out a shrink over several frames.
    auto& hider = part("Hider", canvas()).addComponent<shell::HideWinnerWindow>();
    hider.WinWIn = &winner;
    hider.hideWW();
    step();
    EXPECT_EQ(winner.transform().localScale().x, 0.0f);
}

}  // namespace

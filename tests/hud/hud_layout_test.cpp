#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/mascot_watch.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "save/developer_build.h"
#include "hud/hint.h"
#include "hud_fixture.h"

// The HUD's orientation layouts on the level scene: the mascot's frame carries the four
// blocks to their places for portrait, landscape and elongated screens, the booster panels
// change places, two goal slots trade places, and window resizes follow.
namespace {
namespace mascot = game_tests::mascot;

using Element = engine::Handle<engine::GameObject>;

constexpr float kTolerance = 0.01f;

class HudLayout : public hud_tests::HudTest {
protected:
    // A new run entered on a screen of w x h (with the developer switch "hideUI" when given).
    void enterOn(int w, int h, std::optional<int> hideUI = std::nullopt) {
        freshRun();
        useLanguage(0);
        if (hideUI) engine::prefs().setInt("hideUI", *hideUI);
        engine::Screen::setSize(w, h);
        start();
        step(1);
    }
    void resize(int w, int h) {
        engine::Screen::setSize(w, h);
        step(1);
    }
    characters::TigerControl& tiger() { return *huds().tigerControl; }
    static engine::Vec3 at(const Element& e) { return e->transform().position(); }
    static float scaleOf(const Element& e) { return e->transform().localScale().x; }
    static engine::Rect rectOf(const Element& e) { return engine::rectTransformOf(*e).screenRect(); }
    // The four blocks with their anchors of one orientation.
    std::array<std::pair<Element, Element>, 4> blocks(bool portrait) {
        characters::TigerControl& t = tiger();
        if (portrait) {
            return {{{t.movesGO, t.movesPositionV}, {t.conditionsGO, t.conditionsPositionV}, {t.menuGO, t.menuPositionV},
                     {t.starSliderGO, t.starSliderPositionV}}};
        }
        return {{{t.movesGO, t.movesPositionH}, {t.conditionsGO, t.conditionsPositionH}, {t.menuGO, t.menuPositionH},
                 {t.starSliderGO, t.starSliderPositionH}}};
    }
    Element shownPanel() { return shown(huds().PUWindowV) ? huds().PUWindowV : huds().PUWindowH; }
    static void expectAt(const engine::Vec3& actual, const engine::Vec3& expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    }
    std::vector<engine::Vec2> slotPlaces() {
        return {engine::Vec2(tiger().hint3->transform().localPosition()),
                engine::Vec2(tiger().hint4->transform().localPosition())};
    }
};

struct PoseCase {
    const char* name;
    int width, height;
    bool portrait, tall;
    float frameScale, goalsScale, panelScale;
};

class HudLayoutPoses : public HudLayout, public testing::WithParamInterface<PoseCase> {};

// Each screen's arrangement: the frame on its anchor at its scale, every block on its anchor
// and a child of the frame (on an elongated portrait screen drawn towards the frame, which
// shrinks after the blocks are attached), the panel of the orientation in its place; all of
// it inside the screen, no two blocks over each other.
TEST_P(HudLayoutPoses, FrameBlocksAndPanelStandInTheirPlaces) {
    const PoseCase& c = GetParam();
    enterOn(c.width, c.height);
    characters::TigerControl& t = tiger();
    EXPECT_EQ(controller().extraLargeDevice, c.tall);
    EXPECT_EQ(t.horizontal, !c.portrait);
    const Element& frameAnchor =
        c.portrait ? (c.tall ? t.tigerPositionVEX : t.tigerPositionV) : (c.tall ? t.tigerPositionHEX : t.tigerPositionH);
    expectAt(at(t.tigerMask), at(frameAnchor), "frame");
    EXPECT_NEAR(scaleOf(t.tigerMask), c.frameScale, 1e-5f);
    const engine::Vec3 frame = at(t.tigerMask);
    const float shrink = c.portrait && c.tall ? 0.42f / 0.48f : 1.0f;
    for (const auto& [block, anchor] : blocks(c.portrait)) {
        EXPECT_EQ(block->transform().parent(), &t.tigerMask->transform()) << block->name();
        expectAt(at(block), frame + (at(anchor) - frame) * shrink, block->name());
    }
    EXPECT_NEAR(scaleOf(t.conditionsGO), c.goalsScale, 1e-5f);

    hud::GameHuds& h = huds();
    EXPECT_EQ(shown(h.PUWindowV), c.portrait);
    EXPECT_EQ(shown(h.PUWindowH), !c.portrait);
    const Element& panelPlace =
        c.portrait ? (c.tall ? h.PUWindowVposEX : h.PUWindowVpos) : (c.tall ? h.PUWindowHposEX : h.PUWindowHpos);
    expectAt(at(shownPanel()), at(panelPlace), "booster panel");
    EXPECT_NEAR(scaleOf(shownPanel()), c.panelScale, 1e-5f);
    // The mascot's first layout is a portrait one: on an elongated screen it made the
    // description windows smaller, and no landscape layout scales them back.
    const float windows = c.tall ? 0.87f : 1.0f;
    EXPECT_NEAR(scaleOf(h.powerUpDescriptionWindow), windows, 1e-5f);
    EXPECT_NEAR(scaleOf(h.achivementDescriptionWindow), windows, 1e-5f);
    // The buttons stand on the places of the panel shown, which hold them.
    const engine::Handle<engine::Button> buttons[] = {h.blockPUButton, h.rowPUButton, h.colPUButton, h.areaPUButton,
                                                      h.colorPUButton};
    for (const auto& b : buttons) {
        EXPECT_EQ(&b->transform().parent()->parent()->gameObject(), shownPanel().get()) << b->name();
        EXPECT_TRUE(b->gameObject().activeInHierarchy()) << b->name();
    }

    std::vector<Element> all = {t.movesGO, t.conditionsGO, t.menuGO, t.starSliderGO, shownPanel()};
    const engine::Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const engine::Rect r = rectOf(all[i]);
        EXPECT_GE(r.x, screen.x) << all[i]->name();
        EXPECT_GE(r.y, screen.y) << all[i]->name();
        EXPECT_LE(r.x + r.width, screen.width) << all[i]->name();
        EXPECT_LE(r.y + r.height, screen.height) << all[i]->name();
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_FALSE(r.overlaps(rectOf(all[j]))) << all[i]->name() << " over " << all[j]->name();
        }
    }
    const engine::Rect frameRect = rectOf(t.tigerMask);
    EXPECT_TRUE(frameRect.x >= 0 && frameRect.y >= 0 && frameRect.x + frameRect.width <= screen.width &&
                frameRect.y + frameRect.height <= screen.height);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HudLayoutPoses,
    testing::Values(PoseCase{"Portrait", 720, 1280, true, false, 0.48f, 0.68f, 1.0f},
                    PoseCase{"Landscape", 1280, 720, false, false, 0.55f, 0.99f, 1.0f},
                    PoseCase{"ElongatedPortrait", 720, 1600, true, true, 0.42f, 0.68f, 0.87f},
                    PoseCase{"ElongatedLandscape", 1600, 720, false, true, 0.55f, 0.99f, 1.0f}),
    [](const testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

// After an elongated portrait screen, an elongated landscape one gives both booster panels
// their scale of 1 again; the description windows keep theirs.
TEST_F(HudLayout, ALandscapeAfterAnElongatedPortraitSetsBothPanelsBackToOne) {
    enterOn(720, 1600);
    ASSERT_NEAR(scaleOf(huds().PUWindowV), 0.87f, 1e-5f);
    resize(1600, 720);
    EXPECT_NEAR(scaleOf(huds().PUWindowV), 1.0f, 1e-5f);
    EXPECT_NEAR(scaleOf(huds().PUWindowH), 1.0f, 1e-5f);
    EXPECT_NEAR(scaleOf(huds().powerUpDescriptionWindow), 0.87f, 1e-5f);
    EXPECT_NEAR(scaleOf(huds().achivementDescriptionWindow), 0.87f, 1e-5f);
    for (const auto& b : {huds().blockPUButton, huds().colorPUButton}) {
        EXPECT_NEAR(b->transform().lossyScale().x, engine::Vec3(huds().PUWindowH->transform().lossyScale()).x, 1e-4f);
    }
}

// The third and fourth goal slots trade places once per turn of the screen: never twice in
// a row, and not on a resize that keeps the orientation.
TEST_F(HudLayout, TheTwoGoalSlotsSwapOncePerTurn) {
    enterOn(720, 1280);
    ASSERT_TRUE(tiger().hint3 && tiger().hint4);
    EXPECT_TRUE(tiger().inverseHints);
    const auto portrait = slotPlaces();
    ASSERT_GT(std::abs(portrait[0].x - portrait[1].x), 1.0f);

    resize(1280, 720);
    EXPECT_FALSE(tiger().inverseHints);
    auto now = slotPlaces();
    EXPECT_NEAR(now[0].x, portrait[1].x, kTolerance);
    EXPECT_NEAR(now[1].x, portrait[0].x, kTolerance);
    tiger().MoveTigerHorizontal();
    EXPECT_NEAR(slotPlaces()[0].x, portrait[1].x, kTolerance) << "a second landscape layout keeps them";

    resize(720, 1280);
    now = slotPlaces();
    EXPECT_NEAR(now[0].x, portrait[0].x, kTolerance);
    EXPECT_NEAR(now[1].x, portrait[1].x, kTolerance);
    const int layouts = tiger().verticalLayouts;
    resize(720, 1600);  // taller, not turned: laid out again
    EXPECT_EQ(tiger().verticalLayouts, layouts + 1);
    now = slotPlaces();
    EXPECT_NEAR(now[0].x, portrait[0].x, kTolerance);
    EXPECT_NEAR(now[1].x, portrait[1].x, kTolerance);
}

// Ten turns back and forth leave everything where the first layout of each orientation put it.
TEST_F(HudLayout, TurningBackAndForthDoesNotDrift) {
    enterOn(720, 1280);
    auto pose = [this] {
        hud::GameHuds& h = huds();
        std::vector<engine::Vec3> p;
        for (const Element& e : {tiger().tigerMask, tiger().movesGO, tiger().conditionsGO, tiger().menuGO,
                                 tiger().starSliderGO, h.PUWindowV, h.PUWindowH}) {
            p.push_back(at(e));
            p.push_back(e->transform().lossyScale());
        }
        for (const auto& b : {h.blockPUButton, h.rowPUButton, h.colPUButton, h.areaPUButton, h.colorPUButton}) {
            p.push_back(b->transform().position());
            p.push_back(b->transform().lossyScale());
        }
        return p;
    };
    const auto portrait = pose();
    resize(1280, 720);
    const auto landscape = pose();
    for (int turn = 0; turn < 10; ++turn) {
        resize(720, 1280);
        const auto p = pose();
        resize(1280, 720);
        const auto l = pose();
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_NEAR(glm::distance(p[i], portrait[i]), 0.0f, kTolerance) << "portrait item " << i << ", turn " << turn;
            EXPECT_NEAR(glm::distance(l[i], landscape[i]), 0.0f, kTolerance) << "landscape item " << i << ", turn " << turn;
        }
    }
}

// "hideUI" other than 0 parks the frame and the blocks far above the screen, in both
// orientations, where they stay children of the canvas; swapped goal slots go there too.
TEST_F(HudLayout, TheHiddenInterfaceModeParksTheBlocksOutOfSight) {
    if (!save::kDeveloperBuild) GTEST_SKIP() << "the developer switch \"hideUI\" is read in developer builds only";
    const engine::Vec3 outOfSight(0.0f, 10000.0f, 0.0f);
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        for (int value : {1, 7, -3}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", hideUI " + std::to_string(value));
            enterOn(w, h, value);
            characters::TigerControl& t = tiger();
            EXPECT_EQ(t.hideUI, value);
            for (const Element& e : {t.tigerMask, t.movesGO, t.conditionsGO, t.menuGO, t.starSliderGO}) {
                expectAt(at(e), outOfSight, e->name());
                EXPECT_NE(e->transform().parent(), &t.tigerMask->transform()) << e->name();
            }
            EXPECT_NEAR(scaleOf(t.tigerMask), 0.55f, 1e-5f);
            EXPECT_NEAR(scaleOf(t.conditionsGO), 0.6f, 1e-5f);
            EXPECT_EQ(t.horizontal, w > h);
            EXPECT_EQ(shown(huds().PUWindowV), h > w) << "the panels still change places";
            EXPECT_GT(glm::distance(at(t.hint3), outOfSight), 1.0f) << "slots that were never swapped stay in their panel";

            // Slots standing swapped (as a scene may start them) are parked too.
            t.inverseHints = true;
            t.MoveTigerVertical();
            expectAt(at(t.hint3), outOfSight, "hint3");
            expectAt(at(t.hint4), outOfSight, "hint4");
            EXPECT_TRUE(t.inverseHints);
            t.MoveTigerHorizontal();
            EXPECT_FALSE(t.inverseHints);
        }
    }
}

// The mascot lays out for portrait when it starts, before the camera rig applies the
// screen's orientation: a level entered on a wide screen ends in the landscape arrangement
// after exactly one portrait layout. The HUD starts before the tower's level set-up, so an
// endless level's caption is the set-up's.
TEST_F(HudLayout, AReleaseBuildShowsTheInterfaceWhateverHideUIHolds) {
    if (save::kDeveloperBuild) GTEST_SKIP() << "a developer build reads the developer switches";
    enterOn(1280, 720, 1);
    characters::TigerControl& t = tiger();
    EXPECT_EQ(t.hideUI, 0);
    EXPECT_GT(glm::distance(at(t.movesGO), engine::Vec3(0.0f, 10000.0f, 0.0f)), 1000.0f);
}

TEST_F(HudLayout, TheMascotStartsInPortraitBeforeTheRigTurnsItAndTheHudBeforeTheTower) {
    enterOn(1280, 720);
    EXPECT_EQ(tiger().verticalLayouts, 1);
    EXPECT_EQ(tiger().horizontalLayouts, 1);
    EXPECT_TRUE(tiger().horizontal);
    expectAt(at(tiger().tigerMask), at(tiger().tigerPositionH), "frame");
    expectAt(at(tiger().movesGO), at(tiger().movesPositionH), "moves block");

    freshRun();
    useLanguage(0);
    engine::Screen::setSize(1280, 720);
    LevelSetUp endless;
    endless.level = 10000;
    endless.arcade = 1;
    start(endless);
    EXPECT_FALSE(hud::inGameText("endlessObjective").empty());
    EXPECT_EQ(text(huds().objectivesLabel), hud::inGameText("endlessObjective"));
}

// Every layout asks the mascot for its idle once, hidden or not.
TEST_F(HudLayout, EachLayoutAsksForTheIdleOnce) {
    enterOn(720, 1280);
    characters::TigerControl& t = tiger();
    mascot::endTutorial(huds());
    mascot::mark(huds());
    engine::Screen::setSize(1280, 720);
    EXPECT_EQ(mascot::plays(huds()), "idle2") << "the landscape idle";
    mascot::mark(huds());
    t.MoveTigerVertical();
    EXPECT_TRUE(mascot::idles(huds())) << mascot::plays(huds());
    t.hideUI = 1;
    mascot::mark(huds());
    t.MoveTigerHorizontal();
    EXPECT_EQ(mascot::plays(huds()), "idle2");
    mascot::mark(huds());
    engine::Screen::setSize(1290, 720);  // same orientation and class: no layout
    EXPECT_EQ(mascot::plays(huds()), "Out");
}

// A window resized without turning: the controller classes the screen again before the
// orientation handlers run, and a change of class lays the level out again, camera and HUD.
TEST_F(HudLayout, AResizeThatChangesTheScreensClassLaysTheLevelOutAgain) {
    enterOn(720, 1280);
    characters::TigerControl& t = tiger();
    engine::Camera& cam = *rig().mainCam;
    const int portraitLayouts = t.verticalLayouts;

    resize(720, 1600);
    EXPECT_TRUE(controller().extraLargeDevice);
    EXPECT_EQ(t.verticalLayouts, portraitLayouts + 1);
    EXPECT_NEAR(scaleOf(t.tigerMask), 0.42f, 1e-5f);
    EXPECT_FLOAT_EQ(cam.farClipPlane(), 5.9f);
    expectAt(at(t.tigerMask), at(t.tigerPositionVEX), "frame");

    resize(720, 1700);  // still elongated
    EXPECT_EQ(t.verticalLayouts, portraitLayouts + 1);

    resize(720, 1280);
    EXPECT_FALSE(controller().extraLargeDevice);
    EXPECT_EQ(t.verticalLayouts, portraitLayouts + 2);
    EXPECT_NEAR(scaleOf(t.tigerMask), 0.48f, 1e-5f);
    EXPECT_FLOAT_EQ(cam.farClipPlane(), 5.2f);

    // Turned and elongated at once: the landscape layout already sees the elongated screen.
    const int landscapeLayouts = t.horizontalLayouts;
    resize(1600, 720);
    EXPECT_EQ(t.horizontalLayouts, landscapeLayouts + 1);
    expectAt(at(t.tigerMask), at(t.tigerPositionHEX), "frame");
    expectAt(at(huds().PUWindowH), at(huds().PUWindowHposEX), "booster column");
    const engine::Vec3 elongated = cam.transform().localPosition();
    resize(1280, 720);
    EXPECT_EQ(t.horizontalLayouts, landscapeLayouts + 2);
    EXPECT_NEAR(cam.transform().localPosition().y, elongated.y - 0.02f, 1e-5f);
    EXPECT_NEAR(cam.transform().localPosition().z, elongated.z + 0.07f, 1e-5f);
    expectAt(at(t.tigerMask), at(t.tigerPositionH), "frame");
}

}  // namespace

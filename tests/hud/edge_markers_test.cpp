// The edge markers of characters behind the tower: when they are switched, where they
// stand, how two in one row keep apart, and what waves, arrivals and deaths do to them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/tower_controll.h"
#include "characters/invader_fixture.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "game/camera_controll.h"
#include "hud/navigator.h"
#include "support/engine_fixture.h"
#include "tutorial/game_tutorial.h"

namespace hud_tests {
namespace {

using characters::NPC;
using hud::Navigator;
using hud::Neddle;

// --- When the navigator checks, on a tower built by hand ---------------------------------

class NavigatorChecks : public testing_support::EngineTest {
protected:
    // A tower of `columns` columns and a rig carrying the navigator, past its start.
    Navigator& build(int columns) {
        auto& tower = engine::GameObject::create("TowerControll").addComponent<board::TowerControll>();
        tower.startsLevel = false;
        tower.col = columns;
        rig_ = &engine::GameObject::create("CameraControll");
        Navigator& nav = hud::buildNavigator(*rig_);
        runFor(0.2);
        return nav;
    }
    void turnTo(float yaw) {
        rig_->transform().setEulerAngles(engine::Vec3(0.0f, yaw, 0.0f));
        step(1);
    }
    engine::GameObject* rig_ = nullptr;
};

TEST_F(NavigatorChecks, ATurnOfMoreThanOneColumnChecks) {
    struct Case {
        int columns;
        float unit;
        float start;
        float quiet;  // a turn that does not check
        float checks;  // one that does
    };
    const Case cases[] = {
        {24, 15.0f, 100.0f, 114.5f, 115.5f},
        {7, 51.0f, 100.0f, 150.5f, 151.5f},  // 360 / 7 in whole numbers
        {30, 12.0f, 355.0f, 355.0f, 5.0f},   // across 0: the angles differ by 350
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        Navigator& nav = build(c.columns);
        EXPECT_EQ(nav.cols, c.columns);
        EXPECT_FLOAT_EQ(nav.degreesUnit, c.unit);
        turnTo(c.start);
        const int before = nav.checks;
        turnTo(c.quiet);
        EXPECT_EQ(nav.checks, before);
        turnTo(c.checks);
        EXPECT_EQ(nav.checks, before + 1);
        EXPECT_NEAR(nav.lastAngle, engine::normalizeAngle(c.checks), 0.01f);
        step(3);
        EXPECT_EQ(nav.checks, before + 1) << "the view stands still";
        restartEngine();
    }
}

TEST_F(NavigatorChecks, BeforeItsStartEveryTurnedFrameChecks) {
    engine::GameObject::create("TowerControll").addComponent<board::TowerControll>().startsLevel = false;
    rig_ = &engine::GameObject::create("CameraControll");
    Navigator& nav = hud::buildNavigator(*rig_);
    for (int frame = 1; frame <= 3; ++frame) turnTo(static_cast<float>(frame));
    EXPECT_FLOAT_EQ(nav.degreesUnit, 0.0f);
    EXPECT_EQ(nav.checks, 3) << "every turned frame";
    step(2);
    EXPECT_EQ(nav.checks, 3) << "a still view does not";
}

// --- The markers of a Defend level ---------------------------------------------------------

class EdgeMarkers : public invader_tests::InvaderTest {
protected:
    Navigator& nav() { return *rig().navControll; }
    // A character on (r, c) with a marker, in a fresh marker list of its own slot.
    NPC* characterWithMarker(int slot, int r, int c) {
        NPC* n = placeCharacter(slot, r, c);
        runFor(0.6);
        nav().createNeddles(tower().NpcChars);
        return n;
    }
    // A level without waves and one character on the far side, its marker shown.
    NPC* hiddenCharacter() {
        LevelSetUp s;
        s.goal = 500;
        start(s);
        NPC* n = characterWithMarker(0, 2, hiddenColumn());
        const Neddle* marker = markerOf(n);
        EXPECT_TRUE(marker != nullptr && marker->neddleIsOn);
        return marker != nullptr && marker->neddleIsOn ? n : nullptr;
    }
    Neddle* markerOf(NPC* n) { return n != nullptr ? n->npcMarker.get() : nullptr; }
    bool partsShown(const Neddle& m) { return m.arrow->activeSelf() && m.portrait->activeSelf(); }
    void turnBy(float degrees) {
        engine::Transform& t = rig().transform();
        t.setEulerAngles(engine::Vec3(0.0f, t.eulerAngles().y + degrees, 0.0f));
        step(1);
    }
    // A column the tower hides now. The tower hides its far side at its first check after
    // the pillows came in: a turn of the view by more than one column.
    int hiddenColumn() {
        if (nav().cols == 0) runFor(0.2);  // the tower's hiding and the navigator set up
        if (!at(1, 0)->isOcluded() && !at(1, 15)->isOcluded()) turnBy(13.0f);
        // Deep in the far side: a turn of one column more keeps it hidden.
        const int cols = tower().getCol();
        for (int c = 0; c < cols; ++c) {
            bool deep = true;
            for (int d = -3; d <= 3; ++d) deep = deep && at(1, ((c + d) % cols + cols) % cols)->isOcluded();
            if (deep) return c;
        }
        ADD_FAILURE() << "no hidden column";
        return 0;
    }
    engine::Vec3 screenPointOf(const engine::GameObject& o) {
        return engine::Camera::main()->worldToScreenPoint(o.transform().position());
    }
};

TEST_F(EdgeMarkers, ADragThatTurnsAnInvaderBehindTheTowerShowsItsMarker) {
    startDefend();
    waitForPlay();
    NPC* seen = nullptr;
    for (NPC* n : invaders()) {
        if (n->actualBlock.get() != nullptr && !n->actualBlock->isOcluded()) seen = n;
    }
    ASSERT_NE(seen, nullptr) << "an invader in view";
    Neddle* marker = markerOf(seen);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->neddleIsOn);
    EXPECT_FALSE(partsShown(*marker));
    // Drag the view round on empty space until the invader's pillow is hidden.
    const engine::Vec2 corner = offTheTower();
    for (int i = 0; i < 20 && !seen->actualBlock->isOcluded(); ++i) {
        const float from = corner.x < 640.0f ? corner.x : corner.x - 400.0f;
        dragAcross(from, corner.y, 20.0f, 20);
        engine::TouchInput::source().pointerUp({from + 400.0f, corner.y});
        step(1);
    }
    ASSERT_TRUE(seen->actualBlock->isOcluded());
    step(1);
    EXPECT_TRUE(marker->neddleIsOn);
    EXPECT_TRUE(partsShown(*marker));
    // At the edge of the view, at the invader's height, its portrait on it.
    const engine::Vec3 s = screenPointOf(marker->gameObject());
    EXPECT_GT(s.z, 0.0f);
    const float w = static_cast<float>(engine::Screen::width());
    EXPECT_TRUE((s.x > 0.0f && s.x < 0.15f * w) || (s.x > 0.85f * w && s.x < w)) << s.x;
    EXPECT_NEAR(marker->transform().position().y, seen->spawnPoint->transform().position().y, 1e-3f);
    EXPECT_EQ(marker->portrait->getComponent<engine::Renderer>()->material().name, seen->portrait.name);
    EXPECT_NEAR(std::fabs(marker->arrow->transform().localEulerAngles().z), marker->left ? 180.0f : 0.0f, 0.1f);
    const auto& marks = huds().gameTutorial->portraitMarks;
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.back().portrait.get(), marker->portrait.get());
    EXPECT_EQ(marks.back().left, marker->left);
}

TEST_F(EdgeMarkers, TheMarkerPulses) {
    startDefend();
    runFor(0.2);  // the wave's markers come 0.5 s after it
    NPC* n = invaders().front();
    Neddle* marker = markerOf(n);
    ASSERT_NE(marker, nullptr);
    float widest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        step(1);
        widest = std::max(widest, marker->transform().localScale().x);
    }
    EXPECT_GT(widest, 1.05f);
}

TEST_F(EdgeMarkers, AMarkerStandsInTheNearerColumnATieGoingRight) {
    startDefend();
    runFor(0.2);
    Neddle* marker = markerOf(invaders().front());
    ASSERT_NE(marker, nullptr);
    const engine::Vec3 l = nav().leftColumn->transform().position();
    const engine::Vec3 r = nav().rightColumn->transform().position();
    engine::GameObject& target = engine::GameObject::create("followPoint");
    marker->targetToFollow = &target;
    struct Case {
        const char* name;
        float along;  // from the left column to the right one
        bool left;
        float arrow;
        float columnX;
    };
    const Case cases[] = {
        {"as far from both", 0.5f, false, 0.0f, nav().rightColumn->transform().localPosition().x},
        {"nearer the left", 0.3f, true, 180.0f, nav().leftColumn->transform().localPosition().x},
        {"nearer the right", 0.7f, false, 0.0f, nav().rightColumn->transform().localPosition().x},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Vec3 p = l + (r - l) * c.along;
        p.y += 0.4f;
        target.transform().setPosition(p);
        step(1);
        EXPECT_EQ(marker->left, c.left);
        EXPECT_NEAR(engine::normalizeAngle(marker->arrow->transform().localEulerAngles().z), c.arrow, 0.1f);
        EXPECT_NEAR(marker->transform().localPosition().x, c.columnX, 1e-4f);
        EXPECT_NEAR(marker->transform().position().y, p.y, 1e-4f);
    }
}

TEST_F(EdgeMarkers, TwoShownMarkersInOneRowOnOneSideKeepApart) {
    LevelSetUp s;
    s.goal = 500;
    start(s);
    const int c = hiddenColumn();
    placeCharacter(0, 2, c);
    placeCharacter(1, 2, tower().rightBlock(c));
    runFor(0.6);
    nav().createNeddles(tower().NpcChars);
    Neddle* a = markerOf(slot(0));
    Neddle* b = markerOf(slot(1));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(a->neddleIsOn && b->neddleIsOn);
    runFor(0.15);
    ASSERT_EQ(a->left, b->left);
    EXPECT_FLOAT_EQ(a->extraX, 0.0f);
    EXPECT_FLOAT_EQ(b->extraX, 0.3f);
    const float column = (b->left ? nav().leftColumn : nav().rightColumn)->transform().localPosition().x;
    EXPECT_NEAR(b->transform().localPosition().x, b->left ? column + 0.3f : column - 0.3f, 1e-4f);
    // Hidden, the other keeps its shift.
    a->needleOff();
    runFor(0.15);
    EXPECT_FLOAT_EQ(b->extraX, 0.3f);
    // Shown again, in different rows: apart by themselves.
    a->needleOn();
    slot(1)->ren = 3;
    runFor(0.15);
    EXPECT_FLOAT_EQ(b->extraX, 0.0f);
}

TEST_F(EdgeMarkers, ANewWaveSwitchesTheOldMarkersOff) {
    LevelSetUp s;
    s.goal = 500;
    start(s);
    NPC* old = characterWithMarker(0, 2, hiddenColumn());
    Neddle* oldMarker = markerOf(old);
    ASSERT_NE(oldMarker, nullptr);
    ASSERT_TRUE(oldMarker->neddleIsOn);
    NPC* next = placeCharacter(1, 3, hiddenColumn());
    runFor(0.6);
    nav().createNeddles({engine::Handle<engine::GameObject>(), engine::Handle<engine::GameObject>(&next->gameObject())});
    EXPECT_FALSE(oldMarker->neddleIsOn);
    EXPECT_FALSE(partsShown(*oldMarker));
    ASSERT_EQ(nav().neddleArray.size(), 2u);
    EXPECT_EQ(nav().neddleAt(0), nullptr) << "an empty entry stays empty";
    ASSERT_NE(nav().neddleAt(1), nullptr);
    EXPECT_TRUE(nav().neddleAt(1)->neddleIsOn) << "switched at once";
    EXPECT_EQ(markerOf(next), nav().neddleAt(1));
}

TEST_F(EdgeMarkers, AnArrivalsMarkerGoesOffAtTheNextCheck) {
    NPC* n = hiddenCharacter();
    ASSERT_NE(n, nullptr);
    Neddle* marker = markerOf(n);
    n->reachTop();
    step(1);
    EXPECT_TRUE(marker->neddleIsOn) << "markers change only at checks";
    turnBy(nav().degreesUnit + 1.0f);
    EXPECT_FALSE(marker->neddleIsOn);
}

TEST_F(EdgeMarkers, AKilledCharacterSwitchesItsMarkerOffWithItsDeathAtTheMarker) {
    NPC* n = hiddenCharacter();
    ASSERT_NE(n, nullptr);
    Neddle* marker = markerOf(n);
    const engine::Vec3 markerAt = marker->transform().position();
    n->killNPC();
    EXPECT_FALSE(marker->neddleIsOn);
    EXPECT_FALSE(partsShown(*marker));
    engine::GameObject* death = engine::GameObject::find("npcDeathParticle");
    ASSERT_NE(death, nullptr);
    EXPECT_LT(glm::length(death->transform().position() - markerAt), 1e-3f);
    // A check while it is on its way out leaves the marker off.
    turnBy(nav().degreesUnit + 1.0f);
    EXPECT_FALSE(marker->neddleIsOn);
}

TEST_F(EdgeMarkers, TheColumnsStayInsideTheViewInBothOrientations) {
    startDefend();
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::setSize(w, h);
        step(2);
        for (const engine::GameObject* column : {nav().leftColumn.get(), nav().rightColumn.get()}) {
            const engine::Vec3 s = screenPointOf(*column);
            EXPECT_GT(s.z, 0.0f);
            EXPECT_GT(s.x, 0.02f * static_cast<float>(w));
            EXPECT_LT(s.x, 0.98f * static_cast<float>(w));
        }
        EXPECT_LT(screenPointOf(*nav().leftColumn).x, 0.15f * static_cast<float>(w));
        EXPECT_GT(screenPointOf(*nav().rightColumn).x, 0.85f * static_cast<float>(w));
    }
}

}  // namespace
}  // namespace hud_tests

/*
 * Drives a tower level with simulated pointer input and checks what its view reports: which cells
 * a finger can reach and where, how a column is turned to the front, and when the tower has come
 * to rest. The intro moves the tower at first, so a test calls settle() before it asks for cells.
 * Taps and drags go through host_ with frames run between the events. The later tests change
 * pillow flags by hand, or compare settled() with a direct scan over the pillows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "board/block.h"
#include "board/busy_pillows.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level_scene_fixture.h"

namespace app_tests {
namespace {

using Pointer = app::ScriptHost::Pointer;

class TowerViewTest : public LevelScene {
protected:
    // A pillow of the tower's stock that is not shown.
    board::Block* hiddenStockPillow() {
        for (engine::Transform* child : tower().transform().children()) {
            engine::GameObject& object = child->gameObject();
            board::Block* b = object.getComponent<board::Block>();
            // Only the object's own active flag is asked, and the placeholder is left out because
            // it does not count for the settled check.
            if (b != nullptr && object.compareTag("Block") && !object.activeSelf() && b != tower().placeholder()) return b;
        }
        return nullptr;
    }
    // What holds the tower up, looked for in every pillow the tower holds.
    bool aShownPillowIsBusy() {
        for (engine::Transform* child : tower().transform().children()) {
            const engine::GameObject& object = child->gameObject();
            if (!object.compareTag("Block")) continue;
            const board::Block* b = object.getComponent<board::Block>();
            if (b == nullptr || b == tower().placeholder() || !object.activeInHierarchy()) continue;
            // An open pillow counts only if it can come loose, while a detached one or one in
            // motion counts in any case. The scan is kept apart from view_ so that it can serve as
            // a cross-check for settled().
            if (b->motion() != board::Block::Motion::None || (b->open && b->isDetachable) || b->isDetached) return true;
        }
        return false;
    }
};

TEST_F(TowerViewTest, TheTowerIsNotSettledDuringTheIntroAndSettlesAfter) {
    ASSERT_TRUE(view_.levelRunning());
    std::string why;
    EXPECT_FALSE(view_.settled(&why));
    // The refusal has to come with a reason, which the failure messages of other tests print.
    EXPECT_FALSE(why.empty());
    settle();
    EXPECT_TRUE(view_.settled(&why)) << why;
}

TEST_F(TowerViewTest, PickableCellsAreTheFrontOfTheTowerAndHitTheirOwnPillow) {
    settle();
    const auto cells = view_.pickableCells();
    ASSERT_FALSE(cells.empty());
    const int front = view_.frontColumn();
    ASSERT_GE(front, 0);
    std::set<std::pair<int, int>> listed;
    for (const auto& cell : cells) {
        listed.insert({cell.row, cell.column});
        engine::Vec2 p;
        std::string error;
        // A listed cell must also be accepted when asked for singly, and at the same point to
        // within a hundredth of a pixel.
        ASSERT_TRUE(view_.cellScreenPoint(cell.row, cell.column, p, error)) << error;
        EXPECT_NEAR(p.x, cell.point.x, 0.01f);
        EXPECT_NEAR(p.y, cell.point.y, 0.01f);
    }
    // Every playable row of the front column can be touched; the far side cannot.
    for (int r = 0; r < tower().ren - 1; ++r) EXPECT_TRUE(listed.count({r, front})) << "row " << r;
    // The column half a turn away lies behind the tower, so it may not be listed, and asking for
    // it has to fail as hidden.
    const int back = (front + tower().col / 2) % tower().col;
    EXPECT_FALSE(listed.count({0, back}));
    engine::Vec2 p;
    std::string error;
    EXPECT_FALSE(view_.cellScreenPoint(0, back, p, error));
    EXPECT_NE(error.find("hidden"), std::string::npos) << error;
}

// A button over the tower takes the press there: a finger (the bot's, a script's) cannot
// reach the pillow under it.
TEST_F(TowerViewTest, ACellUnderAButtonIsRefusedAndNotListed) {
    settle();
    const int front = view_.frontColumn();
    engine::Vec2 p;
    std::string error;
    ASSERT_TRUE(view_.cellScreenPoint(1, front, p, error)) << error;
    engine::GameObject* hud = engine::GameObject::find("GameHuds");
    ASSERT_NE(hud, nullptr);
    engine::GameObject& cover = engine::GameObject::create("Cover", hud);
    engine::RectTransform& rt = engine::rectTransformOf(cover);
    // With both anchors at the parent's lower left corner the position counts from there, so the
    // cell's screen point can be given to the cover as it is.
    rt.setAnchors({0, 0}, {0, 0});
    rt.setSizeDelta({30, 30});
    rt.setAnchoredPosition(p);
    cover.addComponent<engine::Image>();
    cover.addComponent<engine::Button>();
    step(1);
    EXPECT_FALSE(view_.cellScreenPoint(1, front, p, error));
    EXPECT_NE(error.find("under the interface (\"Cover\")"), std::string::npos) << error;
    const auto cells = view_.pickableCells();
    EXPECT_TRUE(std::none_of(cells.begin(), cells.end(), [&](const auto& c) { return c.row == 1 && c.column == front; }));
    // The cover is 30 by 30 and hides one cell only: row 0 just below stays listed, so the whole
    // column is not given up.
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [&](const auto& c) { return c.row == 0 && c.column == front; }));
    // A picture alone takes no press: the pillow is back in reach.
    cover.getComponent<engine::Button>()->setEnabled(false);
    EXPECT_TRUE(view_.cellScreenPoint(1, front, p, error)) << error;
}

TEST_F(TowerViewTest, CellsOutsideTheTowerAreRefusedWithTheReason) {
    settle();
    const int rows = tower().ren - 1;  // the spare row on top is no cell
    // One cell just past each of the four edges: below, above, left and right.
    const std::pair<int, int> outside[] = {{-1, 0}, {rows, 0}, {0, -1}, {0, tower().col}};
    for (auto [r, c] : outside) {
        engine::Vec2 p;
        std::string error;
        EXPECT_FALSE(view_.cellScreenPoint(r, c, p, error)) << r << "," << c;
        EXPECT_NE(error.find("outside the tower"), std::string::npos) << error;
    }
}

TEST_F(TowerViewTest, TurnToBringsTheColumnToTheFrontEitherWay) {
    settle();
    const int start = view_.frontColumn();
    const int moves = movesLeft();
    // Each offset counts from the column then in front, so both directions are tried. Together
    // they make 11 columns, which leaves the front away from where it began.
    for (int offset : {7, -11, 15}) {
        // The remainder of a negative number is negative in C++, so col is added and the remainder
        // taken again. With 20 columns, front 3 and offset -11: -8 % 20 = -8, then 12.
        const int target = ((view_.frontColumn() + offset) % tower().col + tower().col) % tower().col;
        std::string error;
        ASSERT_TRUE(view_.turnTo(target, host_, error)) << "to " << target << ": " << error;
        EXPECT_EQ(view_.frontColumn(), target);
        float angle = 99.0f;
        ASSERT_TRUE(view_.columnAngle(target, angle));
        // Being in front means at most half a column step off the middle, since beyond that the
        // neighbour would be nearer.
        EXPECT_LE(std::fabs(angle), 0.5f * view_.columnStep() + 1e-3f);
        engine::Vec2 p;
        EXPECT_TRUE(view_.cellScreenPoint(0, target, p, error)) << error;
        EXPECT_TRUE(view_.settled());
    }
    EXPECT_NE(view_.frontColumn(), start);
    EXPECT_EQ(movesLeft(), moves);  // turning spends no move
}

TEST_F(TowerViewTest, TurnToGivesUpWithinItsBoundsAndSaysSo) {
    settle();
    app::TowerView::TurnLimits limits;
    // Without a single drag allowed, a column that is not yet in front cannot be reached, so the
    // failure does not depend on timing.
    limits.maxDrags = 0;
    const int target = (view_.frontColumn() + 10) % tower().col;
    std::string error;
    EXPECT_FALSE(view_.turnTo(target, host_, error, limits));
    EXPECT_NE(error.find("did not come to the front"), std::string::npos) << error;
    EXPECT_TRUE(log_.contains("TowerView: column"));
    // Columns run from 0 to col - 1, so col itself is refused for its number, before the turn
    // limits matter.
    EXPECT_FALSE(view_.turnTo(tower().col, host_, error));
    EXPECT_NE(error.find("outside the tower"), std::string::npos) << error;
}

TEST_F(TowerViewTest, ADragToTheRightMovesAFrontPillowToTheRightOnScreen) {
    settle();
    const int front = view_.frontColumn();
    engine::Vec2 before;
    std::string error;
    ASSERT_TRUE(view_.cellScreenPoint(1, front, before, error)) << error;
    const float y = 0.9f * static_cast<float>(engine::Screen::height());
    host_.pointer(Pointer::Down, {100, y});
    host_.runFrame();
    // Five moves of 12 pixels lead from 100 to 160, and the release comes at that same place, so
    // it adds no movement.
    for (int i = 1; i <= 5; ++i) {
        host_.pointer(Pointer::Move, {100.0f + 12.0f * i, y});
        host_.runFrame();
    }
    host_.pointer(Pointer::Up, {160, y});
    host_.runFrame();
    // A turn moves the whole tower and leaves the pillows in their cells, so the same row and
    // column still name the pillow measured before.
    board::Block* pillow = tower().blockAt(1, front);
    ASSERT_NE(pillow, nullptr);
    // The collider's centre is taken into world space and projected directly, without the reach
    // checks of cellScreenPoint(), as the pillow need not be touchable after the turn.
    const engine::Vec3 aim = pillow->transform().transformPoint(
        pillow->gameObject().getComponent<engine::BoxCollider>()->center());
    engine::Vec2 after;
    ASSERT_TRUE(host_.worldToScreen(aim, after));
    EXPECT_GT(after.x, before.x + 5.0f);
    EXPECT_NEAR(after.y, before.y, 5.0f);
}

TEST_F(TowerViewTest, TappingAPickedCellSpendsOneMoveAndTheTowerSettlesAgain) {
    settle();
    const auto cells = view_.pickableCells();
    ASSERT_FALSE(cells.empty());
    // A cell with a neighbour of its colour, so the tap makes a group.
    const app::TowerView::Cell* chosen = nullptr;
    for (const auto& cell : cells) {
        const board::Block* b = tower().blockAt(cell.row, cell.column);
        const board::Block* up = tower().blockAt(cell.row + 1, cell.column);
        // For the top playable row the neighbour comes from the spare row. The range check rejects
        // that pair even if the colours match.
        if (cell.row + 1 < tower().ren - 1 && b != nullptr && up != nullptr && b->color == up->color) {
            chosen = &cell;
            break;
        }
    }
    ASSERT_NE(chosen, nullptr);
    const int moves = movesLeft();
    host_.pointer(Pointer::Down, chosen->point);
    host_.runFrame();
    host_.pointer(Pointer::Up, chosen->point);
    host_.runFrame();
    // The move is already spent in the frame of the release, while the pillows are still moving.
    EXPECT_EQ(movesLeft(), moves - 1);
    EXPECT_GT(controller().actualPoints, 0);
    EXPECT_FALSE(view_.settled());
    settle();
}

// The level's view frames the tower: every playable row of the front column can be
// touched on a wide and a tall screen, for the smallest and the tallest shipped towers.
struct Framing {
    int level;
    int width;
    int height;
};

class LevelFraming : public LevelScene, public ::testing::WithParamInterface<Framing> {
protected:
    // enter() takes the place of the base class's SetUp(), which is not called here, so that the
    // level is built for the given screen size from the start.
    void SetUp() override { enter(GetParam().level, GetParam().width, GetParam().height); }
};

TEST_P(LevelFraming, EveryPlayableRowOfTheFrontColumnIsInView) {
    settle();
    const int front = view_.frontColumn();
    ASSERT_GE(front, 0);
    const int rows = tower().ren - 1;
    // Confirms that the intended level was loaded before its framing is judged.
    EXPECT_EQ(rows, GetParam().level == 1 ? 7 : 10);  // the first level's tower and a tallest one
    for (int r = 0; r < rows; ++r) {
        engine::Vec2 p;
        std::string error;
        EXPECT_TRUE(view_.cellScreenPoint(r, front, p, error)) << error;
    }
    // The tower is about as wide as a tall screen allows, and within it.
    const float w = static_cast<float>(engine::Screen::width());
    // The bounds start at the opposite edges, so the first cell replaces both of them.
    float left = w;
    float right = 0.0f;
    for (const auto& cell : view_.pickableCells()) {
        left = std::min(left, cell.point.x);
        right = std::max(right, cell.point.x);
    }
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(right, w);
    // Only a tall screen has to be filled: at a width of 720 the outermost cells must lie more
    // than 432 pixels apart.
    if (GetParam().height > GetParam().width) {
        EXPECT_GT(right - left, 0.6f * w);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelFraming,
                         ::testing::Values(Framing{1, 1280, 720}, Framing{1, 720, 1280}, Framing{25, 1280, 720},
                                           Framing{25, 720, 1280}));

TEST_F(TowerViewTest, AnOpenOrDetachedPillowHoldsTheTowerUpAndTheReasonNamesItsCell) {
    settle();
    board::Block* b = tower().blockAt(1, view_.frontColumn());
    ASSERT_NE(b, nullptr);
    std::string why;
    // This counts only for a pillow that can come loose, so this part relies on isDetachable being
    // true as the level set it.
    b->open = true;
    EXPECT_FALSE(view_.settled());
    EXPECT_FALSE(view_.settled(&why));
    // The reason gives the pillow's own ren and col, then its motion and the flag that holds it,
    // so a pillow in row 1 and column 4 reads "cell (1, 4)".
    EXPECT_EQ(why, "a pillow is still moving (cell (" + std::to_string(b->ren) + ", " + std::to_string(b->col) +
                       "), no motion, open)");
    b->open = false;
    EXPECT_TRUE(view_.settled(&why)) << why;
    b->isDetached = true;
    EXPECT_FALSE(view_.settled());
    b->isDetached = false;
    EXPECT_TRUE(view_.settled());
    // An open pillow that cannot come loose is a ledge; once it can, it holds the tower up.
    const bool detachable = b->isDetachable;
    b->isDetachable = false;
    b->open = true;
    EXPECT_TRUE(view_.settled());
    b->isDetachable = true;
    EXPECT_FALSE(view_.settled());
    b->open = false;
    b->isDetachable = detachable;
    EXPECT_TRUE(view_.settled());
}

TEST_F(TowerViewTest, ABusyPillowCountsOnlyWhileShownUnderTheTowerAndNotAsThePlaceholder) {
    settle();
    board::Block* hidden = hiddenStockPillow();
    ASSERT_NE(hidden, nullptr);
    engine::GameObject& object = hidden->gameObject();
    // Set together with open, because an open pillow that cannot come loose would never hold the
    // tower up and the checks below would show nothing.
    hidden->isDetachable = true;
    hidden->open = true;  // busy while hidden: nothing to wait for
    EXPECT_TRUE(view_.settled());
    object.setActive(true);  // shown later, still open: it holds the tower up
    EXPECT_FALSE(view_.settled());
    object.transform().setParent(nullptr, true);  // out of the tower: it does not
    EXPECT_TRUE(view_.settled());
    object.transform().setParent(&tower().transform(), true);
    // The pillow counts again as soon as it is back under the tower, so leaving it for a while
    // must not make the settled check forget it.
    EXPECT_FALSE(view_.settled());
    object.setActive(false);
    EXPECT_TRUE(view_.settled());
    hidden->open = false;
    // A tower may have no placeholder. If there is one, even a detached placeholder must not keep
    // the tower from settling.
    if (board::Block* placeholder = tower().placeholder()) {
        placeholder->isDetached = true;
        EXPECT_TRUE(view_.settled());
        placeholder->isDetached = false;
    }
}

TEST_F(TowerViewTest, ThroughMovesTheSettledCheckAgreesWithALookAtEveryPillow) {
    settle();
    int framesWithABusyPillow = 0;
    for (int move = 0; move < 3; ++move) {
        const auto cells = view_.pickableCells();
        ASSERT_FALSE(cells.empty());
        host_.pointer(Pointer::Down, cells[cells.size() / 2].point);
        host_.runFrame();
        // No frame is run right after the release, because the first pass of the loop does that,
        // so the frame in which the tap takes effect is checked as well.
        host_.pointer(Pointer::Up, cells[cells.size() / 2].point);
        // The limit ends the loop if the tower never comes to rest, and the assertion after it
        // then fails with the last reason.
        for (int frame = 0; frame < 600; ++frame) {
            host_.runFrame();
            std::string why;
            const bool settled = view_.settled(&why);
            // Asking with and without a reason must give the same answer in the same frame.
            EXPECT_EQ(view_.settled(), settled) << why;
            const bool busy = aShownPillowIsBusy();
            framesWithABusyPillow += busy ? 1 : 0;
            // Where the check comes to the pillows, it sees what the full look sees.
            if (busy) {
                EXPECT_FALSE(settled) << "frame " << frame;
            } else {
                // The reverse does not hold: without a busy pillow the tower may still be
                // unsettled for another cause, so only the pillow reason is ruled out here.
                EXPECT_EQ(why.find("a pillow is still moving"), std::string::npos) << why;
            }
            if (settled) break;
        }
        std::string why;
        if (!view_.settled(&why) && why == "the level has ended") break;  // won or lost meanwhile
        ASSERT_TRUE(view_.settled(&why)) << "move " << move << ": " << why;
    }
    // Makes sure that the taps set pillows in motion at all, since otherwise the comparison would
    // have seen only a resting tower.
    EXPECT_GT(framesWithABusyPillow, 0);
}

TEST_F(TowerViewTest, PillowsThatWentBusyAndIdleAgainLeaveNothingHeld) {
    settle();
    ASSERT_TRUE(view_.settled());
    // The count is compared with its value at rest, which need not be zero.
    const std::size_t held = board::BusyPillows::heldCount();
    std::vector<board::Block*> pillows = tower().scenePillows();
    for (int round = 0; round < 50; ++round) {
        for (board::Block* b : pillows) {
            // A pillow that is already open or detached is passed over, because the two writes
            // below would leave it closed and change the tower.
            if (b->open || b->isDetached) continue;
            b->open = true;
            // Going busy and idle at once leaves the tower as it was. Over 50 rounds a single
            // entry left behind would make the count differ from its start.
            b->open = false;
        }
        ASSERT_TRUE(view_.settled());
        EXPECT_EQ(board::BusyPillows::heldCount(), held) << "round " << round;
    }
}

}  // namespace
}  // namespace app_tests

/*
 * Checks where layout groups place a panel's children and what sizes result. The fixture sets an
 * 800 by 600 screen and a 300 by 400 panel flush with its upper left corner, so a child's offset
 * within the panel equals what topLeft returns. Each test adds a group and children, then runs a
 * frame before measuring.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

class LayoutGroupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::Screen::setSize(800, 600);
        GameObject& canvas = GameObject::create("Canvas");
        canvas.addComponent<engine::Canvas>();
        panel_ = &GameObject::create("Panel", &canvas);
        RectTransform& rt = engine::rectTransformOf(*panel_);
        // With both anchors at one point the size delta is the panel's whole size, and a pivot at
        // the same corner makes position zero mean flush with it.
        rt.setAnchors({0, 1}, {0, 1});
        rt.setPivot({0, 1});
        rt.setSizeDelta({300, 400});
        rt.setAnchoredPosition({0, 0});  // upper left corner of the screen
    }
    RectTransform& child(const Vec2& size) {
        GameObject& o = GameObject::create("Item", panel_);
        RectTransform& rt = engine::rectTransformOf(o);
        rt.setSizeDelta(size);
        return rt;
    }
    // Upper left corner on screen, y measured down from the top of the screen.
    static Vec2 topLeft(const RectTransform& rt) {
        const engine::Rect r = rt.screenRect();
        // The rect's y is its lower edge counted from the bottom. The panel itself has y 200 and
        // height 400, which gives 600 - 600 = 0.
        return {r.x, 600.0f - (r.y + r.height)};
    }
    GameObject* panel_ = nullptr;
};

TEST_F(LayoutGroupTest, AVerticalGroupStacksChildrenWithPaddingAndSpacing) {
    auto& group = panel_->addComponent<engine::VerticalLayoutGroup>();
    group.setPadding({7, 0, 5, 0});
    group.setSpacing(10);
    std::vector<RectTransform*> items{&child({100, 50}), &child({80, 30}), &child({60, 20})};
    step(1);
    // The left padding is 7 and the top padding 5; the tops then run 5, 5 + 50 + 10 = 65 and 65 +
    // 30 + 10 = 105.
    const Vec2 expected[] = {{7, 5}, {7, 65}, {7, 105}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_NEAR(topLeft(*items[i]).x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(topLeft(*items[i]).y, expected[i].y, 1e-3f) << i;
    }
    EXPECT_NEAR(group.preferredSize().y, 5 + 50 + 10 + 30 + 10 + 20, 1e-3f);
    items[1]->gameObject().setActive(false);  // hidden rows take no room
    step(1);
    // The third row moves up to where the hidden second one was.
    EXPECT_NEAR(topLeft(*items[2]).y, 65.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, AHorizontalGroupCentresItsRow) {
    auto& group = panel_->addComponent<engine::HorizontalLayoutGroup>();
    group.setSpacing(20);
    group.setChildAlignment(engine::TextAnchor::MiddleCenter);
    RectTransform& a = child({100, 40});
    RectTransform& b = child({80, 40});
    step(1);
    // 200 px of row in 300: 50 px on each side; 400 - 40 = 360 of height: 180 above.
    EXPECT_NEAR(topLeft(a).x, 50.0f, 1e-3f);
    // Margin 50, first child 100 and spacing 20 add up to 170.
    EXPECT_NEAR(topLeft(b).x, 170.0f, 1e-3f);
    EXPECT_NEAR(topLeft(a).y, 180.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, AGridFillsRowsAndAFitterSizesItsContent) {
    auto& grid = panel_->addComponent<engine::GridLayoutGroup>();
    grid.setCellSize({90, 40});
    grid.setSpacing({10, 5});
    grid.setConstraintColumns(2);
    auto& fitter = panel_->addComponent<engine::ContentSizeFitter>();
    fitter.setFitVertical(true);
    std::vector<RectTransform*> items;
    for (int i = 0; i < 5; ++i) items.push_back(&child({10, 10}));
    step(1);
    struct Expect {
        int index;
        Vec2 at;
    };
    // Cells advance by 90 + 10 across and 40 + 5 down. With two columns, index 4 is in row 2,
    // column 0, hence 0 and 90.
    const Expect cases[] = {{0, {0, 0}}, {1, {100, 0}}, {2, {0, 45}}, {4, {0, 90}}};
    for (const Expect& c : cases) {
        EXPECT_NEAR(topLeft(*items[c.index]).x, c.at.x, 1e-3f) << c.index;
        EXPECT_NEAR(topLeft(*items[c.index]).y, c.at.y, 1e-3f) << c.index;
        // The children asked for 10 by 10; the grid's cell width overrides that.
        EXPECT_NEAR(items[c.index]->rect().width, 90.0f, 1e-3f);
    }
    // Five cells in two columns need three rows, so the fitter shrinks the panel from 400 to 130.
    EXPECT_NEAR(engine::rectTransformOf(*panel_).rect().height, 3 * 40 + 2 * 5, 1e-3f);
}

}  // namespace

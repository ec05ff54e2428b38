#include <gtest/gtest.h>

#include "app/render/letterbox.h"

namespace {

TEST(Letterbox, MapsWindowPointsToTheGamesScreenPixels) {
    struct Case {
        int ww, wh, fw, fh;
        engine::Vec2 window;
        engine::Vec2 screen;  // bottom-left origin
    } cases[] = {
        {1280, 720, 1280, 720, {0, 0}, {0, 720}},          // same size: top left is y = 720
        {1280, 720, 1280, 720, {640, 720}, {640, 0}},
        {2560, 1440, 1280, 720, {2560, 1440}, {1280, 0}},  // twice as large
        {1000, 1000, 1280, 720, {500, 500}, {640, 360}},   // bars above and below
        {1000, 1000, 1280, 720, {0, 218.75f}, {0, 720}},   // top of the picture under the bar
        {1000, 500, 720, 1280, {500, 0}, {360, 1280}},     // a portrait frame in a wide window
    };
    for (const Case& c : cases) {
        const app::Letterbox box = app::Letterbox::fit(c.ww, c.wh, c.fw, c.fh);
        const engine::Vec2 p = box.windowToScreen(c.window);
        EXPECT_NEAR(p.x, c.screen.x, 0.01f) << c.ww << "x" << c.wh;
        EXPECT_NEAR(p.y, c.screen.y, 0.01f) << c.ww << "x" << c.wh;
    }
}

TEST(Letterbox, AnEmptyWindowLeavesPointsAsTheyAre) {
    const app::Letterbox box = app::Letterbox::fit(0, 0, 1280, 720);
    const engine::Vec2 p = box.windowToFrame({12, 34});
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 34);
}

}  // namespace

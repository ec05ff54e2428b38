#include "engine/core/transform.h"
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

// The star bar's own frame is 64 units wide, from x = -31 to 33, so the level loader's
// marks (x = threshold * 64 / three-star score - 31) fall on it; it is drawn 236 wide.
constexpr float kBarLeft = -31.0f;
constexpr float kBarWidth = 64.0f;
constexpr float kBarHeight = 4.0f;
constexpr float kBarDrawnWidth = 236.0f;
const engine::Color kBarBack{0.1f, 0.11f, 0.2f, 0.9f};
const engine::Color kBarFill{1.0f, 0.78f, 0.22f, 1.0f};

// A star mark at local x of the bar's frame.
engine::GameObject& starMark(const std::string& name, engine::GameObject& bar, float x) {
    // Marks are anchored at the middle of the frame, which is at x = 1.
    const float middle = kBarLeft + 0.5f * kBarWidth;
    return image(name, bar, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x - middle, 0}, {9, 9}}, sprite("star_mark")).gameObject();
}

}  // namespace

void buildStarBar(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& block = element("starSliderGO", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 122}});
    image("StarBarPanel", block, fill(), "", kPanel);
    engine::Text& points = label("actualPoints", block, {{0.5f, 1}, {0.5f, 1}, {0, -4}, {240, 32}}, 26,
                                 engine::TextAnchor::MiddleCenter, true);
    points.setText("0");
    huds.actualPoints = &points;

    const float pivotX = -kBarLeft / kBarWidth;
    const float scale = kBarDrawnWidth / kBarWidth;
    engine::GameObject& bar = element("starSliderBar", block,
                                      {{0.5f, 0}, {pivotX, 0.5f}, {(kBarLeft + 0.5f * kBarWidth) * -scale, 62},
                                       {kBarWidth, kBarHeight}});
    bar.transform().setLocalScale(engine::Vec3(scale, scale, 1.0f));
    huds.starSliderBar = &readOutBar(bar, kBarBack, kBarFill, -0.6f);
    huds.starSlider1 = &starMark("starSlider1", bar, kBarLeft + kBarWidth / 3.0f);
    huds.starSlider2 = &starMark("starSlider2", bar, kBarLeft + 2.0f * kBarWidth / 3.0f);
    huds.starSlider3 = &starMark("starSlider3", bar, kBarLeft + kBarWidth);
    // The tower's health under the stars, so it moves with them.
    buildHealthBar(huds, block);
}

}  // namespace hud

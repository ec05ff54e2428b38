#include "effects/color_sprite.h"
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

const engine::Color kBarBack{0.1f, 0.11f, 0.2f, 0.9f};
const engine::Color kBarFill{0.93f, 0.27f, 0.33f, 1.0f};

}  // namespace

void buildHealthBar(GameHuds& huds, engine::GameObject& starBar) {
    engine::GameObject& block = element("HealthBlock", starBar, {{0.5f, 0}, {0.5f, 0}, {0, 6}, {248, 38}});
    image("HealthPanel", block, fill(), "", kPanel);
    image("HealthIcon", block, {{0, 0.5f}, {0, 0.5f}, {8, 0}, {34, 30}}, sprite("heart"));
    engine::GameObject& bar = element("healthSlider", block, {{0, 0.5f}, {0, 0.5f}, {50, 0}, {186, 16}});
    engine::Slider& slider = readOutBar(bar, kBarBack, kBarFill, -2.0f);
    slider.setMaxValue(0.0f);  // the start-up spans it over the tower's health
    huds.healthSlider = &slider;
    // Flashed over the bar when it drops: a red glow, transparent until then.
    engine::Image& drain = image("healthDrain", bar, fill(-10.0f), sprite("glow_red"), engine::Color{1, 1, 1, 0});
    drain.gameObject().addComponent<effects::colorSprite>();
    huds.healthDrain = &drain;
}

}  // namespace hud

#include <array>
#include <string>

#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

constexpr std::array<const char*, 5> kBoosters = {"block", "row", "col", "area", "color"};

}  // namespace

void buildBoosterPanels(GameHuds& huds, engine::GameObject& canvas, bool portrait) {
    engine::GameObject& column = element("PUWindowH", canvas, {{1, 0}, {1, 0}, {-16, 16}, {104, 444}});
    image("PUWindowHPanel", column, fill(), "", kPanel);
    engine::GameObject& row = element("PUWindowV", canvas, {{0.5f, 0}, {0.5f, 0}, {0, 16}, {484, 100}});
    image("PUWindowVPanel", row, fill(), "", kPanel);
    std::array<engine::Handle<engine::GameObject>*, 5> placesH = {&huds.blockPUPositionH, &huds.rowPUPositionH,
                                                                  &huds.colPUPositionH, &huds.areaPUPositionH,
                                                                  &huds.colorPUPositionH};
    std::array<engine::Handle<engine::GameObject>*, 5> placesV = {&huds.blockPUPositionV, &huds.rowPUPositionV,
                                                                  &huds.colPUPositionV, &huds.areaPUPositionV,
                                                                  &huds.colorPUPositionV};
    std::array<engine::Handle<engine::Button>*, 5> buttons = {&huds.blockPUButton, &huds.rowPUButton, &huds.colPUButton,
                                                              &huds.areaPUButton, &huds.colorPUButton};
    for (std::size_t i = 0; i < kBoosters.size(); ++i) {
        const std::string booster = kBoosters[i];
        const float k = static_cast<float>(i);
        // By their middles: the layouts move each button onto its place's middle.
        engine::GameObject& h = element(booster + "PUPositionH", column, {{0.5f, 1}, {0.5f, 0.5f}, {0, -52 - 86 * k}, {84, 84}});
        engine::GameObject& v = element(booster + "PUPositionV", row, {{0, 0.5f}, {0.5f, 0.5f}, {52 + 94 * k, 0}, {84, 84}});
        *placesH[i] = &h;
        *placesV[i] = &v;
        const std::string picture = "booster_" + std::to_string(i + 1);
        *buttons[i] = &button(booster + "PUButton", portrait ? v : h, fill(), sprite(picture.c_str()));
    }
    column.setActive(!portrait);
    row.setActive(portrait);
    huds.PUWindowH = &column;
    huds.PUWindowV = &row;
}

}  // namespace hud

/*
 * Builds the column and the row of booster places, one set of five working buttons, and a hidden
 * group of older buttons. The places exist in both panels, but each button is created only in the
 * panel for the current screen shape. Each button is then dressed with its marks and texts, and
 * each part is linked into GameHuds through the member pointers of its booster table row or by the
 * row's index. The loop index ties names, tap handlers, table rows and places together, so their
 * orders must agree.
 */
#include <array>
#include <string>

#include "hud/booster_table.h"
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_button_wiring.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

using engine::TextAnchor;

// These names prefix the element names, as in "blockPUButton". Both arrays are read with the index
// that also picks the row of boosterButtons() and the places, so a booster added or moved here
// must be added or moved in all of them.
constexpr std::array<const char*, 5> kBoosters = {"block", "row", "col", "area", "color"};
constexpr std::array<void (GameHuds::*)(), 5> kTaps = {&GameHuds::onBlockPU, &GameHuds::onRowPU, &GameHuds::onColPU,
                                                       &GameHuds::onAreaPU, &GameHuds::onColorPU};

// What a booster button carries: behind it the selection feedback, on it the outline of
// an armed booster, the armed marker, the lock, the free text and its clock, and the
// read-out in a badge at its foot.
void dressButton(GameHuds& huds, engine::Button& button, const BoosterButtonRow& row, const std::string& booster) {
    engine::GameObject& b = button.gameObject();
    // The HUD's outline, lock and free text arrays are filled by the row's own index, while the
    // feedback, marker and label go through member pointers held in the row.
    const std::size_t i = row.index();
    engine::Image& feedback = image(booster + "PUSeectionFB", b, fill(-6), sprite("slot"), engine::Color{1, 1, 1, 0.18f});
    // Moved to the first child so that it lies behind the button's other children.
    feedback.transform().setSiblingIndex(0);
    huds.*row.feedback = &feedback;
    engine::Image& outline = image(booster + "PUOutline", b, fill(-8), sprite("booster_outline"));
    outline.gameObject().setActive(false);
    huds.puOutlines[i] = &outline;
    engine::Image& marker = image(booster + "PUSeection", b, {{1, 1}, {0.5f, 0.5f}, {-8, -8}, {34, 34}}, sprite("tick"));
    marker.gameObject().setActive(false);
    huds.*row.marker = &marker;
    engine::Image& lock = image(booster + "PULock", b, fill(16), sprite("lock"));
    lock.gameObject().setActive(false);
    huds.locks[i] = &lock.gameObject();
    huds.freeText[i] = &label(booster + "FreeText", b, {{0.5f, 1}, {0.5f, 0}, {0, -2}, {96, 22}}, 16, TextAnchor::MiddleCenter, true);
    huds.freeTimer[i] = &label(booster + "FreeTimer", b, {{0.5f, 0}, {0.5f, 1}, {0, 2}, {96, 22}}, 16);
    engine::Image& badge = image(booster + "PUBadge", b, {{1, 0}, {0.5f, 0.5f}, {-10, 10}, {38, 38}}, sprite("slot"),
                                 engine::Color{0.1f, 0.12f, 0.3f, 1.0f});
    // A child of the badge, not of the button, so hiding the badge hides the read-out with it.
    huds.*row.label = &label(booster + "PUText", badge.gameObject(), fill(3), 22, TextAnchor::MiddleCenter, true);
}

// The older power-up buttons: kept in the scene, shown by no flow of the level.
void buildOlderPowerUps(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& group = element("OlderPowerUps", canvas, {{0, 0.5f}, {0, 0.5f}, {60, 0}, {84, 540}});
    struct Older {
        const char* name;
        engine::Handle<engine::Button> GameHuds::*field;
        void (GameHuds::*tap)();
    };
    // Each entry pairs a HUD field with its tap handler; a new entry also needs room in the
    // group's height.
    const Older older[] = {{"freezeButton", &GameHuds::freezeButton, &GameHuds::onFreeze},
                           {"reverseButton", &GameHuds::reverseButton, &GameHuds::onReverse},
                           {"slowButton", &GameHuds::slowButton, &GameHuds::onSlow},
                           {"pushButton", &GameHuds::pushButton, &GameHuds::onPush},
                           {"swapButton", &GameHuds::swapButton, &GameHuds::onSwap},
                           {"chainButton", &GameHuds::chainButton, &GameHuds::onChain}};
    // Middles measured from the group's top, 90 apart. The six run from -42 to -492, and with half
    // a height of 40 the last ends at -532, inside the 540 of the group.
    float y = -42.0f;
    for (const Older& o : older) {
        engine::Button& b = button(o.name, group, {{0.5f, 1}, {0.5f, 0.5f}, {0, y}, {80, 80}}, "");
        callOnClick(b, huds, o.tap);
        huds.*o.field = &b;
        y -= 90.0f;
    }
    // Hidden only after the loop, with the HUD's links to the buttons already set.
    group.setActive(false);
}

}  // namespace

void buildBoosterPanels(GameHuds& huds, engine::GameObject& canvas, bool portrait) {
    engine::GameObject& column = element("PUWindowH", canvas, {{1, 0}, {1, 0}, {-16, 16}, {104, 444}});
    image("PUWindowHPanel", column, fill(), "", kPanel);
    engine::GameObject& row = element("PUWindowV", canvas, {{0.5f, 0}, {0.5f, 0}, {0, 16}, {484, 100}});
    image("PUWindowVPanel", row, fill(), "", kPanel);
    // Pointers to the HUD's own handles, in the order of `kBoosters`, so that the loop can fill
    // ten separately named fields.
    std::array<engine::Handle<engine::GameObject>*, 5> placesH = {&huds.blockPUPositionH, &huds.rowPUPositionH,
                                                                  &huds.colPUPositionH, &huds.areaPUPositionH,
                                                                  &huds.colorPUPositionH};
    std::array<engine::Handle<engine::GameObject>*, 5> placesV = {&huds.blockPUPositionV, &huds.rowPUPositionV,
                                                                  &huds.colPUPositionV, &huds.areaPUPositionV,
                                                                  &huds.colorPUPositionV};
    for (std::size_t i = 0; i < kBoosters.size(); ++i) {
        const std::string booster = kBoosters[i];
        const BoosterButtonRow& boosterRow = boosterButtons()[i];
        const float k = static_cast<float>(i);
        // By their middles: the layouts move each button onto its place's middle.
        engine::GameObject& h = element(booster + "PUPositionH", column, {{0.5f, 1}, {0.5f, 0.5f}, {0, -52 - 86 * k}, {84, 84}});
        // The row's middles run from 52 to 428 in steps of 94, so the last place ends at 470 of
        // 484. The column's run from -52 to -396 in steps of 86 and end at -438 of 444. A sixth
        // booster would fit in neither.
        engine::GameObject& v = element(booster + "PUPositionV", row, {{0, 0.5f}, {0.5f, 0.5f}, {52 + 94 * k, 0}, {84, 84}});
        *placesH[i] = &h;
        *placesV[i] = &v;
        // The button fills its place, so it takes the place's size of 84 by 84.
        engine::Button& b = button(booster + "PUButton", portrait ? v : h, fill(), boosterRow.picture);
        callOnClick(b, huds, kTaps[i]);
        huds.*boosterRow.button = &b;
        dressButton(huds, b, boosterRow, booster);
    }
    // Exactly one panel is shown, and it is the one that received the buttons above.
    column.setActive(!portrait);
    row.setActive(portrait);
    huds.PUWindowH = &column;
    huds.PUWindowV = &row;
    buildOlderPowerUps(huds, canvas);
}

}  // namespace hud

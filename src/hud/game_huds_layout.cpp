// The HUD's half of the orientation layouts.
#include <array>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_canvas.h"
#include "hud/hud_layout.h"

namespace hud {
namespace {

constexpr float kTallPortraitScale = 0.87f;

bool tallScreen() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr && gc->extraLargeDevice;
}

layout::Element objectOf(const engine::Handle<engine::Button>& button) {
    engine::Button* b = button.get();
    return b != nullptr ? layout::Element(&b->gameObject()) : layout::Element();
}

// The five buttons, in booster id order, onto the given places, which become their parents.
void placeButtons(GameHuds& huds, const std::array<layout::Element, 5>& places) {
    const std::array<layout::Element, 5> buttons = {objectOf(huds.blockPUButton), objectOf(huds.rowPUButton),
                                                    objectOf(huds.colPUButton), objectOf(huds.areaPUButton),
                                                    objectOf(huds.colorPUButton)};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        layout::moveTo(buttons[i], places[i]);
        layout::attach(buttons[i], places[i]);
    }
}

// The canvas's reference screen follows the orientation.
void referenceScreen(GameHuds& huds, bool portrait) {
    if (auto* canvas = huds.gameObject().getComponent<engine::Canvas>()) {
        const engine::Vec2 landscape(kReferenceWidth, kReferenceHeight);
        canvas->setReferenceResolution(portrait ? engine::Vec2(landscape.y, landscape.x) : landscape, 0.5f);
    }
}

}  // namespace

void GameHuds::goVertical() {
    const bool tall = tallScreen();
    referenceScreen(*this, true);
    layout::layOutScreen();
    layout::setShown(PUWindowV, true);
    layout::setShown(PUWindowH, false);
    if (tall) layout::setScale(PUWindowH, 1.0f);
    placeButtons(*this, {blockPUPositionV, rowPUPositionV, colPUPositionV, areaPUPositionV, colorPUPositionV});
    layout::moveTo(PUWindowV, tall ? PUWindowVposEX : PUWindowVpos);
    const float scale = tall ? kTallPortraitScale : 1.0f;
    for (const layout::Element* window : {&PUWindowV, &powerUpDescriptionWindow, &achivementDescriptionWindow}) {
        layout::setScale(*window, scale);
    }
    if (engine::Button* pause = pauseButton.get()) layout::moveTo(floatMenu, pause->transform().position());
}

void GameHuds::goHorizontal() {
    const bool tall = tallScreen();
    referenceScreen(*this, false);
    layout::layOutScreen();
    layout::setShown(PUWindowV, false);
    layout::setShown(PUWindowH, true);
    if (tall) layout::setScale(PUWindowV, 1.0f);
    placeButtons(*this, {blockPUPositionH, rowPUPositionH, colPUPositionH, areaPUPositionH, colorPUPositionH});
    layout::moveTo(PUWindowH, tall ? PUWindowHposEX : PUWindowHpos);
    layout::setScale(PUWindowH, 1.0f);
    engine::Button* pause = pauseButton.get();
    if (pause == nullptr) return;
    // The pause button stands over the booster column.
    if (engine::GameObject* column = PUWindowH.get()) {
        engine::Vec3 p = pause->transform().position();
        p.x = column->transform().position().x;
        pause->transform().setPosition(p);
    }
    layout::moveTo(floatMenu, pause->transform().position());
}

}  // namespace hud

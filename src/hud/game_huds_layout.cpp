// The HUD's half of the orientation layouts.
#include <array>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_canvas.h"
#include "hud/hud_layout.h"
#include "shell/window_animation.h"

namespace hud {
namespace {

constexpr float kTallPortraitScale = 0.87f;

using Places = std::array<layout::Element, 5>;

bool tallScreen() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr && gc->extraLargeDevice;
}

// The object of a component's element (a button, the sound menu).
template <class T>
layout::Element objectOf(const engine::Handle<T>& element) {
    T* e = element.get();
    return e != nullptr ? layout::Element(&e->gameObject()) : layout::Element();
}

// The canvas's reference screen follows the orientation; the canvas is laid out for the
// screen as it is now, then one panel is shown, the other hidden (and, on an elongated
// screen, given the scale of 1), the five buttons move onto the shown panel's places, in
// booster id order, and become their children, and the panel goes to its place.
void switchPanels(GameHuds& huds, bool portrait, bool tall, const Places& places) {
    if (auto* canvas = huds.gameObject().getComponent<engine::Canvas>()) {
        const engine::Vec2 landscape(kReferenceWidth, kReferenceHeight);
        canvas->setReferenceResolution(portrait ? engine::Vec2(landscape.y, landscape.x) : landscape, 0.5f);
    }
    layout::layOutScreen();
    const layout::Element& shown = portrait ? huds.PUWindowV : huds.PUWindowH;
    const layout::Element& hidden = portrait ? huds.PUWindowH : huds.PUWindowV;
    layout::setShown(shown, true);
    layout::setShown(hidden, false);
    if (tall) layout::setScale(hidden, 1.0f);
    const Places buttons = {objectOf(huds.blockPUButton), objectOf(huds.rowPUButton), objectOf(huds.colPUButton),
                            objectOf(huds.areaPUButton), objectOf(huds.colorPUButton)};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        layout::moveTo(buttons[i], places[i]);
        layout::attach(buttons[i], places[i]);
    }
    const layout::Element& ordinary = portrait ? huds.PUWindowVpos : huds.PUWindowHpos;
    const layout::Element& elongated = portrait ? huds.PUWindowVposEX : huds.PUWindowHposEX;
    layout::moveTo(shown, tall ? elongated : ordinary);
}

}  // namespace

void GameHuds::goVertical() {
    const bool tall = tallScreen();
    switchPanels(*this, true, tall, {blockPUPositionV, rowPUPositionV, colPUPositionV, areaPUPositionV, colorPUPositionV});
    const float scale = tall ? kTallPortraitScale : 1.0f;
    for (const layout::Element* window : {&PUWindowV, &powerUpDescriptionWindow, &achivementDescriptionWindow}) {
        layout::setScale(*window, scale);
    }
    if (engine::Button* pause = pauseButton.get()) layout::moveTo(objectOf(floatMenu), pause->transform().position());
}

void GameHuds::goHorizontal() {
    switchPanels(*this, false, tallScreen(),
                 {blockPUPositionH, rowPUPositionH, colPUPositionH, areaPUPositionH, colorPUPositionH});
    layout::setScale(PUWindowH, 1.0f);
    engine::Button* pause = pauseButton.get();
    if (pause == nullptr) return;
    // The pause button stands over the booster column.
    if (engine::GameObject* column = PUWindowH.get()) {
        engine::Vec3 p = pause->transform().position();
        p.x = column->transform().position().x;
        pause->transform().setPosition(p);
    }
    layout::moveTo(objectOf(floatMenu), pause->transform().position());
}

}  // namespace hud

#include "hud/hud_canvas.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_presentation_blocks.h"

namespace hud {

GameHuds& buildHud() {
    engine::GameObject& object = engine::GameObject::create("GameHuds");
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setReferenceResolution({kReferenceWidth, kReferenceHeight}, 0.5f);
    canvas.fitToScreen();
    auto& huds = object.addComponent<GameHuds>();
    huds.tigerControl = &engine::GameObject::create("TigerControl", &object).addComponent<characters::TigerControl>();
    // Back to front: the blocks, then the dimming layer and the windows over them, then
    // the title.
    buildMovesBlock(huds, object);
    buildStarBar(huds, object);
    buildMenuBlock(huds, object);
    buildGoalsBlock(huds, object);
    buildBoosterPanels(huds, object, engine::Screen::height() > engine::Screen::width());
    buildMascotFrame(huds, object);
    buildMascotFigures(huds, object);
    buildWindows(huds, object);
    buildResultWindow(huds, object);
    buildCelebration(huds, object);
    buildEndlessReward(huds);
    buildHeroFigures(huds);
    buildSoundMenu(huds, object);
    // The goals intro window grows in over the dimmed level: it moves from among the
    // blocks to just after the dimming layer.
    if (engine::GameObject* dim = huds.alphaBackground.get(); dim != nullptr && huds.initialWindowConditions) {
        huds.initialWindowConditions->transform().setSiblingIndex(dim->transform().siblingIndex());
    }
    buildTitlePanel(object);
    return huds;
}

}  // namespace hud

/*
 * Builds the title ribbon in the middle of the canvas and puts on its panel the VanishingTitle
 * that receives the label and an Animator.
 */
#include "engine/anim/animator.h"
#include "hud/hud_blocks.h"
#include "hud/hud_widgets.h"
#include "hud/vanishing_title.h"

namespace hud {

using namespace widgets;

void buildTitlePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = element("TitlePanel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {560, 110}});
    // Made before the label, so the text lies over the ribbon.
    image("TitleRibbon", panel, fill(), sprite("ribbon"));
    auto& title = panel.addComponent<VanishingTitle>();
    title.introText = &label("introText", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {500, 70}}, 46,
                             engine::TextAnchor::MiddleCenter, true);
    title.bindClip(panel.addComponent<engine::Animator>());
}

}  // namespace hud

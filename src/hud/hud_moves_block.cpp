/*
 * Builds the small read-out with a caption, a big figure and two pictures that start hidden, and
 * hands these to GameHuds through its fields; no text is set here.
 */
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

void buildMovesBlock(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& block = element("movesGO", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 118}});
    image("MovesPanel", block, fill(), "", kPanel);
    huds.movesText = &label("movesText", block, {{0.5f, 1}, {0.5f, 1}, {0, -6}, {140, 28}}, 20,
                            engine::TextAnchor::MiddleCenter, false, kCaption);
    // Measured from the bottom, this spans 8 to 78 and the caption above 84 to 112, so they stay
    // apart.
    huds.timeText = &label("timeText", block, {{0.5f, 0}, {0.5f, 0}, {0, 8}, {140, 70}}, 54,
                           engine::TextAnchor::MiddleCenter, true);
    // Overlaps timeText (16 to 68 against 8 to 78), so showing both would draw one over the other.
    engine::Image& infinity = image("infinite", block, {{0.5f, 0}, {0.5f, 0}, {0, 16}, {96, 52}}, sprite("infinite"));
    infinity.gameObject().setActive(false);
    huds.infinite = &infinity;
    engine::Image& shieldMark = image("shield", block, {{1, 1}, {0.5f, 0.5f}, {-6, -6}, {40, 44}}, sprite("shield"));
    shieldMark.gameObject().setActive(false);
    huds.shield = &shieldMark;
}

}  // namespace hud

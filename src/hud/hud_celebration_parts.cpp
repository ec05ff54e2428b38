#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "hud/game_huds.h"
#include "hud/hud_presentation_blocks.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

using engine::TextAnchor;

// The game's name on a badge, in the middle of the screen.
void buildGameLogo(GameHuds& huds, engine::GameObject& canvas) {
    engine::Image& badge = image("gameLogo", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {640, 240}}, sprite("ribbon"));
    label("gameLogoName", badge.gameObject(), fill(40), 96, TextAnchor::MiddleCenter, true,
          engine::Color{1.0f, 0.93f, 0.55f, 1.0f})
        .setText("Plumwick");
    badge.transform().setLocalScale(engine::Vec3(0.0f));
    huds.gameLogo = &badge.gameObject();
    // Over the level and the skip button, under the dimming layer and the windows.
    if (engine::GameObject* dim = huds.alphaBackground.get()) badge.transform().setSiblingIndex(dim->transform().siblingIndex());
}

// The banner rests at the top edge's middle: 150 units down while shown, 200 units above
// the edge while away (where it starts).
void buildAchievementBanner(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject* banner = huds.achivementDescriptionWindow.get();
    if (banner == nullptr) return;
    const Place shown{{0.5f, 1}, {0.5f, 0.5f}, {0, -150}, {10, 10}};
    const Place away{{0.5f, 1}, {0.5f, 0.5f}, {0, 200}, {10, 10}};
    huds.achivementDescriptionWindowInPosition = &element("achivementDescriptionWindowInPosition", canvas, shown);
    huds.achivementDescriptionWindowEscapePosition = &element("achivementDescriptionWindowEscapePosition", canvas, away);
    engine::RectTransform& rt = engine::rectTransformOf(*banner);
    rt.setAnchors(away.anchor, away.anchor);
    rt.setAnchoredPosition(away.offset);
    huds.achivementTitleTxt = &label("achivementTitleTxt", *banner, {{0.5f, 1}, {0.5f, 1}, {0, -16}, {420, 44}}, 30,
                                     TextAnchor::MiddleCenter, true, engine::Color{1.0f, 0.85f, 0.3f, 1.0f});
    huds.achivementDescriptionTxt =
        &label("achivementDescriptionTxt", *banner, {{0.5f, 0}, {0.5f, 0}, {0, 24}, {420, 100}}, 24);
    banner->setActive(true);
}

}  // namespace

void buildCelebration(GameHuds& huds, engine::GameObject& canvas) {
    buildGameLogo(huds, canvas);
    buildAchievementBanner(huds, canvas);
}

}  // namespace hud

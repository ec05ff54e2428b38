// The star bar's marks during play: a flying star to the next mark as each new star is
// reached, and all three lit at three stars.
#include "effects/pickup_star_animation.h"
#include "engine/ui/image.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"

namespace hud {
namespace {

effects::PickupStarAnimation* flyingStar(const engine::Handle<engine::GameObject>& starFX) {
    engine::GameObject* o = starFX.get();
    return o != nullptr ? o->getComponent<effects::PickupStarAnimation>() : nullptr;
}

}  // namespace

void GameHuds::lightStarMark(const engine::Handle<engine::GameObject>& mark) const {
    const effects::PickupStarAnimation* fx = flyingStar(starFX);
    engine::GameObject* o = mark.get();
    auto* picture = o != nullptr ? o->getComponent<engine::Image>() : nullptr;
    if (fx != nullptr && picture != nullptr) picture->setSprite(fx->activatedStarMaterial);
}

void GameHuds::enableStarFX() {
    const int n = starCounter;
    if (effects::PickupStarAnimation* fx = flyingStar(starFX)) {
        // A star still on its way keeps its target; the marks it passed by are lit here.
        if (n == 0) {
            fx->finalPosGO = starSlider1;
        } else if (n == 1) {
            lightStarMark(starSlider1);
            if (!fx->IsPlaying) fx->finalPosGO = starSlider2;
        } else if (n == 2) {
            lightStarMark(starSlider2);
            if (!fx->IsPlaying) fx->finalPosGO = starSlider3;
        }
        if (isShown(starFX)) {
            if (n == 0) lightStarMark(starSlider1);
            if (n == 1) {
                lightStarMark(starSlider1);
                lightStarMark(starSlider2);
            }
            if (n == 2) {
                lightStarMark(starSlider2);
                lightStarMark(starSlider3);
            }
        } else {
            show(starFX, true);  // the flight starts as it is shown
        }
    }
    ++starCounter;
}

void GameHuds::disableStarFX() { show(starFX, false); }

void GameHuds::fillStars() {
    lightStarMark(starSlider1);
    lightStarMark(starSlider2);
    lightStarMark(starSlider3);
}

}  // namespace hud

// What the result windows add to the pause window: the share group with its badge and the
// next button, the result stars; and over the level, the skip button of the win's ending,
// the flying star of the star bar and the share's notice.
#include "effects/pickup_star_animation.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/camera_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_button_wiring.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

using engine::TextAnchor;

engine::Button& colouredButton(const std::string& name, engine::GameObject& parent, const Place& place,
                               const engine::Color& colour) {
    engine::Button& b = button(name, parent, place, "");
    if (auto* picture = b.gameObject().getComponent<engine::Image>()) picture->setColor(colour);
    return b;
}

// The share group, over the row of the window's buttons: share (with its +3 coins badge)
// and next, which loads the next level.
void buildShareGroup(GameHuds& huds, engine::GameObject& window) {
    engine::GameObject& group = element("fbOptions", window, {{0.5f, 0}, {0.5f, 0}, {0, 100}, {540, 60}});
    engine::Button& share =
        colouredButton("ShareButton", group, {{0, 0.5f}, {0, 0.5f}, {40, 0}, {220, 60}}, engine::Color{0.25f, 0.4f, 0.85f, 1});
    huds.shareFB = &label("shareFB", share.gameObject(), fill(4), 22, TextAnchor::MiddleCenter, true);
    callOnClick(share, huds, &GameHuds::onShare);
    engine::GameObject& badge = element("sharePlus", share.gameObject(), {{1, 1}, {0.5f, 0.5f}, {-6, -4}, {74, 40}});
    image("sharePlusCoin", badge, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {36, 36}}, sprite("coin"));
    label("sharePlusText", badge, {{1, 0.5f}, {1, 0.5f}, {0, 0}, {40, 36}}, 22, TextAnchor::MiddleLeft, true).setText("+3");
    badge.setActive(false);
    huds.sharePlus = &badge;
    engine::Button& next =
        colouredButton("NextButton", group, {{1, 0.5f}, {1, 0.5f}, {-40, 0}, {220, 60}}, engine::Color{0.2f, 0.65f, 0.3f, 1});
    huds.next2 = &label("next2", next.gameObject(), fill(4), 22, TextAnchor::MiddleCenter, true);
    next.onClick().add(next, [] {
        if (game::CameraControll* rig = game::runningCameraRig()) rig->onNext();
    });
    group.setActive(false);
    huds.fbOptions = &group;
}

// The three result stars under the message, at scale 0 until they scale in; the third is
// drawn mirrored.
void buildResultStars(GameHuds& huds, engine::GameObject& window) {
    engine::GameObject& group = element("starsBG", window, {{0.5f, 1}, {0.5f, 1}, {0, -300}, {330, 100}});
    auto star = [&group](const char* name, float x, float y, float size) {
        engine::GameObject& s = image(name, group, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {size, size}}, sprite("star_result")).gameObject();
        s.transform().setLocalScale(engine::Vec3(0.0f));
        return &s;
    };
    huds.star1Anim = star("star1Anim", -100, -8, 76);
    huds.star2Anim = star("star2Anim", 0, 4, 92);
    huds.star3Anim = star("star3Anim", 100, -8, 76);
    group.setActive(false);
    huds.starsBG = &group;
}

void buildSkipButton(GameHuds& huds, engine::GameObject& canvas) {
    engine::Button& skip =
        colouredButton("skipButton", canvas, {{0.5f, 0}, {0.5f, 0}, {0, 120}, {360, 70}}, engine::Color{0.1f, 0.12f, 0.25f, 0.85f});
    huds.tapToSkipTxt = &label("tapToSkipTxt", skip.gameObject(), fill(6), 28, TextAnchor::MiddleCenter, true);
    callOnClick(skip, huds, &GameHuds::skipEnding);
    skip.gameObject().setActive(false);
    huds.skipButton = &skip;
}

// The flying star starts from the middle of the screen; its end hides it again.
void buildFlyingStar(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& fx = image("starFX", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {44, 44}}, sprite("star_lit")).gameObject();
    auto& flight = fx.addComponent<effects::PickupStarAnimation>();
    flight.activatedStarMaterial = sprite("star_lit");
    flight.animationEnded = [h = engine::Handle<GameHuds>(&huds)] {
        if (GameHuds* self = h.get()) self->disableStarFX();
    };
    fx.setActive(false);
    huds.starFX = &fx;
}

}  // namespace

void buildResultWindow(GameHuds& huds, engine::GameObject& canvas) {
    if (engine::GameObject* window = huds.pauseWindow.get()) {
        buildShareGroup(huds, *window);
        buildResultStars(huds, *window);
    }
    buildSkipButton(huds, canvas);
    buildFlyingStar(huds, canvas);
    // Both stay under the dimming layer and the windows: the skip button stays shown,
    // captioned as done, once the result window is over it.
    if (engine::GameObject* dim = huds.alphaBackground.get()) {
        const int under = dim->transform().siblingIndex();
        huds.starFX->transform().setSiblingIndex(under);
        huds.skipButton->transform().setSiblingIndex(under);
    }
    // The share's notice, at the top of the screen over everything.
    engine::Text& notice = label("ShareNotice", canvas, {{0.5f, 1}, {0.5f, 1}, {0, -90}, {520, 44}}, 24,
                                 TextAnchor::MiddleCenter, true);
    notice.gameObject().setActive(false);
}

}  // namespace hud

// The moves counter's punch and its level without a limit, and the points of the screen
// that goal particles fly to.
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"

namespace hud {
namespace {

// The world point the main camera shows at an element's place on the screen, `depth` in
// front of the camera. The HUD's canvas works in screen pixels, so this is where an
// element "is" for something flying through the level's world.
engine::Vec3 worldPointAt(const engine::GameObject* element, float depthPastNear) {
    const engine::Camera* camera = engine::Camera::main();
    if (element == nullptr || camera == nullptr) return engine::Vec3(0.0f);
    const engine::Vec3 screen = element->transform().position();
    return camera->screenToWorldPoint(engine::Vec3(screen.x, screen.y, camera->nearClipPlane() + depthPastNear));
}

}  // namespace

void GameHuds::hitMoves() {
    if (!hitCoolDown) return;
    engine::Text* counter = timeText.get();
    if (counter == nullptr) return;
    hitCoolDown = false;
    engine::Tween::punchScale(counter->transform(), engine::Vec3(0.1f), 0.5f, 8, 1.0f)
        .onComplete([self = engine::Handle<GameHuds>(this)] {
            if (GameHuds* h = self.get()) h->endHitMoves();
        });
}

void GameHuds::disableMovesLabel() {
    show(timeText, false);
    show(infinite, true);
    const game::GameControll* gc = game::runningController();
    if (gc != nullptr && gc->arcadeMode > 0) {
        show(rewardHintHud, true);
        show(rewardHintWindow, true);
        setText(objectivesLabel, inGameText("endlessObjective"));
        setText(rewardHintHudTitle, inGameText("c_Coins"));
    }
}

engine::Vec3 GameHuds::winConditionsPosition() const {
    return worldPointAt(winConditionsZone.get(), 1.5f);
}

engine::Vec3 GameHuds::movesPosition() const {
    const engine::Text* caption = movesText.get();
    return worldPointAt(caption != nullptr ? &caption->gameObject() : nullptr, 1.5f);
}

void GameHuds::backPosition() {
    if (engine::GameObject* window = initialWindowConditions.get()) {
        window->transform().setLocalPosition(engine::Vec3(-1901.0f, 0.0f, 0.0f));
        window->transform().setLocalScale(engine::Vec3(1.0f));
    }
}

void GameHuds::disableBackWindow() { show(alphaBackground, false); }

}  // namespace hud

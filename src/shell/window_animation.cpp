#include "shell/window_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "shell/exit_script.h"
#include "shell/map_sound_manager.h"

namespace shell {
namespace {

ExitScript* sceneExitScript() {
    game::GameControll* gc = game::runningController();
    return gc != nullptr ? gc->ExitScript() : nullptr;
}

void fadeBackground(engine::Image& layer, float alpha, float seconds) {
    engine::Tween::kill(layer);
    engine::Tween::fade(layer, alpha, seconds);
}

}  // namespace

void WindowAnimation::changeState(engine::Routine next) {
    stopRoutine(current_);
    current_ = startRoutine(std::move(next));
}

void WindowAnimation::ShowWindow() {
    engine::GameObject& window = gameObject();
    if (!window.activeSelf()) window.setActive(true);
    // The map's window sounds; levels have no map sound player.
    if (MapSoundManager* sounds = MapSoundManager::instance()) sounds->PlayOpenWindow();
    engine::Transform& t = transform();
    engine::Tween::kill(t);
    t.setLocalScale(engine::Vec3(0.0f));
    engine::Tween::scale(t, engine::Vec3(1.0f), fadeInDuration).setEase(engine::Ease::OutBack, 1.0f);
    if (engine::Image* layer = background.get()) {
        layer->gameObject().setActive(true);
        engine::Color c = layer->color();
        c.a = 0.0f;
        layer->setColor(c);
        fadeBackground(*layer, backgroundAlpha, fadeInDuration);
    }
    if (ExitScript* exit = sceneExitScript()) exit->addOpenWindow(*this);
    changeState(showSequence());
}

engine::Routine WindowAnimation::showSequence() {
    co_await engine::nextFrame();
    isClosed_ = false;
}

void WindowAnimation::HideWindow() {
    // An inactive window is closed already; nothing of it can run.
    if (!gameObject().activeInHierarchy()) return;
    if (MapSoundManager* sounds = MapSoundManager::instance()) sounds->PlayCloseWindow();
    engine::Transform& t = transform();
    engine::Tween::kill(t);
    engine::Tween::scale(t, engine::Vec3(0.0f), fadeOutDuration).setEase(engine::Ease::InBack, 1.0f);
    if (engine::Image* layer = background.get()) fadeBackground(*layer, 0.0f, fadeOutDuration);
    changeState(hideSequence());
}

engine::Routine WindowAnimation::hideSequence() {
    co_await engine::waitSeconds(fadeOutDuration);
    finishHide();
}

void WindowAnimation::finishHide() {
    // A window hidden while it was still opening leaves the list too, so no stale entry
    // keeps the back key from the windows beneath it.
    if (ExitScript* exit = sceneExitScript()) exit->removeOpenWindow(*this);
    isClosed_ = true;
    engine::Tween::kill(transform());
    transform().setLocalScale(engine::Vec3(0.0f));
    if (engine::Image* layer = background.get()) layer->gameObject().setActive(false);
    gameObject().setActive(false);
}

void WindowAnimation::closeByBackKey() {
    if (closeOperation) {
        closeOperation();
    } else {
        HideWindow();
    }
}

}  // namespace shell

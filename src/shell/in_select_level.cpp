/*
 * Moves a window's parts in and out by scaling them. Opening sets the parts to zero and then
 * starts a routine that grows them in two stages; hiding punches a part and overlaps that with a
 * shrink to zero. The tweens run on after the calls return, so the work at the end of a hide sits
 * in a completion callback, which first checks that the window still exists.
 */
#include "shell/in_select_level.h"

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/game_controll.h"
#include "game/running_level.h"

namespace shell {
namespace {

// Every ease of these windows: a back ease overshooting by 1 (not the usual 1.70158), an
// elastic one of amplitude 1 with the period parameter -1.
constexpr float kOvershootOrAmplitude = 1.0f;
constexpr float kPeriod = -1.0f;
constexpr float kTallFactor = 0.85f;

void grow(const engine::Handle<engine::GameObject>& part, float to, float seconds, engine::Ease ease, float delay = 0.0f) {
    engine::GameObject* o = part.get();
    if (o == nullptr) return;
    engine::Tween::scale(o->transform(), to, seconds).setEase(ease, kOvershootOrAmplitude, kPeriod).setDelay(delay);
}

void zero(const engine::Handle<engine::GameObject>& part) {
    if (engine::GameObject* o = part.get()) o->transform().setLocalScale(engine::Vec3(0.0f));
}

}  // namespace

void InSelectLevel::openWindow() {
    // Zeroed before the stages start, or a part of the second stage would stand at its old scale
    // until its turn.
    initializeWindow();
    startRoutine(showStages());
}

// windowPanel is not in the list: it grows from the scale it has, which is 0 after a finished
// hide.
void InSelectLevel::initializeWindow() {
    for (const auto* part : {&windowPanel2, &tagLevel, &tagLevelDobleScale, &tagLevelTxt, &messageText, &messageText2, &xbuttonX}) {
        zero(*part);
    }
}

engine::Routine InSelectLevel::showStages() {
    game::GameControll* gc = game::runningController();
    const bool tall = gc != nullptr && gc->isExtraLargeDevice();
    // An override of 1.2 on an extra large device gives 1.2 * 0.85 = 1.02; with no override the
    // target there is 0.85.
    const float target = (overrideTargetScale > 0.0f ? overrideTargetScale : 1.0f) * (tall ? kTallFactor : 1.0f);
    grow(windowPanel2, target, 0.58f, engine::Ease::OutBack, 0.1f);
    grow(windowPanel, target, 0.58f, engine::Ease::OutBack, 0.1f);
    grow(tagLevel, 1.0f, 0.4f, engine::Ease::OutBack);
    co_await engine::waitSeconds(timeFirst);
    grow(tagLevelTxt, 1.0f, 0.83f, engine::Ease::OutBack, 0.25f);
    grow(tagLevelDobleScale, 2.0f, 0.4f, engine::Ease::OutBack);
    grow(xbuttonX, 1.0f, 0.1f, engine::Ease::OutBack);
    grow(messageText, 1.0f, 0.7f, engine::Ease::OutElastic);
    grow(messageText2, 1.0f, 0.7f, engine::Ease::OutBack);
}

void InSelectLevel::closeWindow() {
    const engine::GameObject* panel = windowPanel.get();
    // Without an active main panel nothing is hidden, the central picture included.
    if (panel != nullptr && panel->activeSelf()) hideWindowObject();
}

void InSelectLevel::punchAndShrink(const engine::Handle<engine::GameObject>& part, bool deactivateAtEnd, bool restoreCentral) {
    engine::GameObject* o = part.get();
    if (o == nullptr) return;
    engine::Transform& t = o->transform();
    engine::Tween::punchScale(t, engine::Vec3(0.3f), 0.45f, 5, 0.0f);
    // The shrink starts 0.05 s before the punch ends and finishes at 0.4 + 0.45 = 0.85 s.
    engine::Tween shrink = engine::Tween::scale(t, 0.0f, 0.45f).setEase(engine::Ease::InCirc, kOvershootOrAmplitude, kPeriod).setDelay(0.4f);
    if (!deactivateAtEnd && !restoreCentral) return;
    shrink.onComplete([h = engine::Handle<InSelectLevel>(this), part, deactivateAtEnd, restoreCentral] {
        InSelectLevel* self = h.get();
        if (self == nullptr) return;
        // The picture's own shrink has no callback; the end of the panel's shrink puts the picture
        // back to full scale.
        if (restoreCentral) self->disableWindow();
        if (engine::GameObject* done = part.get(); done != nullptr && deactivateAtEnd) done->setActive(false);
    });
}

void InSelectLevel::hideWindowObject() {
    punchAndShrink(centralImage, false, false);
    punchAndShrink(windowPanel, false, true);
}

void InSelectLevel::hideWindowObject2() { punchAndShrink(windowPanel2, true, false); }

void InSelectLevel::disableWindow() {
    if (engine::GameObject* central = centralImage.get()) central->transform().setLocalScale(engine::Vec3(1.0f));
}

void InSelectLevel::activarVentana() {
    if (engine::GameObject* w = ventana.get()) w->setActive(true);
}

}  // namespace shell

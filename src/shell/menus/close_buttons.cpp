/*
 * Closes the map's small windows from their buttons. Most simply switch an object off; CloseReqs
 * restores the size first, and CloseReqs1 shrinks its window with a tween and leaves the rest to
 * disableWindow. Every linked object is checked, so an unset link makes its step do nothing.
 */
#include "shell/menus/close_buttons.h"

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "services/leaderboads_ui_manager.h"

namespace shell::menus {

void CloseCoinsMessage::close() {
    if (engine::GameObject* m = message.get()) m->setActive(false);
}

void CloseDescription::closeDesc() {
    if (engine::GameObject* d = desc.get()) d->setActive(false);
}

void CloseMessage::close() {
    // The walk is button, holder, window; a button placed at another depth would close the wrong
    // object or none.
    engine::Transform* parent = gameObject().transform().parent();
    engine::Transform* window = parent != nullptr ? parent->parent() : nullptr;
    if (window != nullptr) window->gameObject().setActive(false);
}

void CloseReqs::start() {
    if (const engine::RectTransform* rect = windReq.get()) aux = rect->rect();
}

void CloseReqs::rezise() {
    reqMeasures = kDesignedSize;
    if (engine::RectTransform* rect = windReq.get()) rect->setSize({reqMeasures.x, reqMeasures.y});
}

void CloseReqs::close() {
    // The size goes back to 1106 by 652 before hiding, so the next opening starts from it. What is
    // switched off is the parent of windReq, not windReq itself.
    rezise();
    const engine::RectTransform* rect = windReq.get();
    engine::Transform* parent = rect != nullptr ? rect->gameObject().transform().parent() : nullptr;
    if (parent != nullptr) parent->gameObject().setActive(false);
}

void CloseReqs1::close() {
    if (services::LeaderboadsUIManager* boards = services::LeaderboadsUIManager::instance()) boards->HideLeaderboards();
    engine::GameObject* window = lvlWin.get();
    // With no window there is no tween whose end could call disableWindow, so the group is
    // switched off at once.
    if (window == nullptr) {
        disableWindow();
        return;
    }
    engine::Tween::scale(window->transform(), 0.0f, kCloseSeconds)
        .setEase(engine::Ease::InCirc)
        .onComplete([self = engine::Handle<CloseReqs1>(this)] {
            if (CloseReqs1* owner = self.get()) owner->disableWindow();
        });
}

void CloseReqs1::disableWindow() {
    if (engine::GameObject* group = panelAll.get()) group->setActive(false);
    const engine::GameObject* window = lvlWin.get();
    engine::Transform* third = window != nullptr ? window->transform().child(2) : nullptr;
    // The third child is hidden only if its name contains "Scroll"; any other child in that place
    // is left alone.
    if (third != nullptr && third->gameObject().name().find("Scroll") != std::string::npos) {
        third->gameObject().setActive(false);
    }
}

}  // namespace shell::menus

/*
 * Polls the notification list once a second and shows what fell due in a single label that hides
 * again after ShownSeconds. awake marks overdue entries missed before it starts watch, so watch
 * delivers only what comes due afterwards. Each showing gets a number from shownCount_, which its
 * hideLater routine uses to tell whether a newer toast has taken the label.
 */
#include "services/notification_toast.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "hud/hud_canvas.h"
#include "hud/hud_widgets.h"
#include "services/local_notifications.h"

namespace services {

namespace widgets = hud::widgets;

void NotificationToast::awake() {
    LocalNotifications::markMissed();
    startRoutine(watch());
}

std::string NotificationToast::shownText() const {
    const engine::Text* text = label.get();
    return text != nullptr && text->gameObject().activeSelf() ? text->text() : std::string();
}

engine::Routine NotificationToast::watch() {
    for (;;) {
        co_await engine::waitRealSeconds(1.0);
        const std::vector<LocalNotification> due = LocalNotifications::deliverDue();
        engine::Text* text = label.get();
        if (due.empty() || text == nullptr) continue;
        // Several entries may fall due within one second; the label shows the last in the list's
        // order, the latest due.
        const NotificationRequest& last = due.back().request;
        text->setText(last.title + ": " + last.text);
        text->gameObject().setActive(true);
        startRoutine(hideLater(++shownCount_));
    }
}

engine::Routine NotificationToast::hideLater(std::uint64_t shown) {
    co_await engine::waitRealSeconds(ShownSeconds);
    engine::Text* text = label.get();
    // With toast 1 at 0 s and toast 2 at 3 s, the first routine wakes at 4 s, finds the count at 2
    // and leaves the label alone; the second hides it at 7 s.
    if (text != nullptr && shown == shownCount_) text->gameObject().setActive(false);
}

void ensureNotificationToast() {
    if (engine::GameObject::find(NotificationToast::ObjectName) != nullptr) return;
    engine::GameObject& object = engine::GameObject::create(NotificationToast::ObjectName);
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setReferenceResolution({hud::kReferenceWidth, hud::kReferenceHeight}, 0.5f);
    canvas.fitToScreen();
    canvas.setSortingOrder(20);
    engine::Text& text = widgets::label("NotificationToastText", object, {{0.5f, 1}, {0.5f, 1}, {0, -12}, {640, 56}}, 24,
                                        engine::TextAnchor::MiddleCenter, true);
    text.gameObject().setActive(false);
    auto& toast = object.addComponent<NotificationToast>();
    // Can be set after the component is added, because watch waits a second before it first reads
    // the label.
    toast.label = &text;
    engine::GameObject::dontDestroyOnLoad(object);
}

}  // namespace services

/*
 * Builds the lives clock and the displays it drives. They are tied together by tags and names more
 * than by pointers: ReadLifes finds countdowns by the tag "Timer" and displays by "Lifes", so
 * changing either text here cuts that link.
 */
#include "store/lives_displays.h"

#include "effects/ui_object_shaker.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "hud/hud_widgets.h"
#include "services/notification_toast.h"
#include "store/read_lifes.h"
#include "store/take_time.h"

namespace store {

namespace widgets = hud::widgets;
using engine::GameObject;

GameObject& buildLivesDirector() {
    GameObject& object = GameObject::create(TakeTime::ObjectName);
    // Name and tag share one constant; Kill::startKill finds the object by the name.
    object.setTag(TakeTime::ObjectName);
    object.addComponent<TakeTime>();
    // The reminders the clock schedules show as toasts while the game runs.
    services::ensureNotificationToast();
    return object;
}

void buildLivesDisplays(GameObject& canvas, GameObject& counter) {
    GameObject& display = widgets::element("LivesDisplay", canvas, {{0, 1}, {0, 1}, {16, -16}, {220, 64}});
    display.setTag("Lifes");
    auto& lives = display.addComponent<ReadLifes>();
    // The counter belongs to the caller and is not a child of the display. ReadLifes switches the
    // counter's whole object off while the unlimited image shows.
    lives.lifes = counter.getComponent<engine::Text>();
    engine::Image& unlimited =
        widgets::image("UnlimitedLives", display, {{0, 0.5f}, {0, 0.5f}, {80, 0}, {56, 48}}, widgets::sprite("infinite"));
    unlimited.gameObject().setActive(false);
    lives.UnlimitedImage = &unlimited.gameObject();

    // The countdown's text is its first child, as the clock writes it.
    engine::Image& timer =
        widgets::image("LivesTimer", canvas, {{0, 1}, {0, 1}, {16, -84}, {220, 44}}, "", widgets::kPanel);
    timer.gameObject().setTag("Timer");
    // ReadLifes::countdownTextOf looks at the first child only, so anything else added to the
    // timer must come after this label.
    widgets::label("LivesTimerText", timer.gameObject(), widgets::fill(4), 26, engine::TextAnchor::MiddleCenter, true);
    // ReadLifes::OnFullLifes looks for the shaker on this same object, and without it the
    // countdown does not shake.
    timer.gameObject().addComponent<effects::UIObjectShaker>();
    lives.timer = &timer.gameObject();
}

}  // namespace store

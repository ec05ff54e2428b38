/*
 * Checks what a lives display writes at its own start, its full-lives effect, and how the
 * developer buttons take lives. The display tests build no clock, so the texts they read come from
 * the display alone. Keys are set before startDisplay, because its last step runs the display's
 * start.
 */
#include "effects/ui_object_shaker.h"
#include "effects/ui_uv_shine_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "lives_clock_fixture.h"
#include "save/developer_build.h"
#include "services/local_notifications.h"
#include "store/kill.h"

// The lives display at its start and its full-lives effect, and the developer lives buttons.
namespace {

using store_tests::LivesClockTest;
namespace keys = save::keys;

class LivesDisplay : public LivesClockTest {
protected:
    // A display with the two further countdown texts and the effects, started.
    store::ReadLifes& startDisplay() {
        makeDisplays();
        if (engine::GameObject::find("GameControll") == nullptr) game::buildControllerObject();
        engine::GameObject& object = display_->gameObject();
        display_->timerPrincipal = &engine::GameObject::create("principal", &object).addComponent<engine::Text>();
        display_->timerRefilWindow = &engine::GameObject::create("refill", &object).addComponent<engine::Text>();
        // The countdown's text is a child of the tagged timer object, and it is this parent that
        // gets the shaker.
        engine::GameObject& timer = timerText_->transform().parent()->gameObject();
        timer.addComponent<engine::RectTransform>();
        timer.addComponent<effects::UIObjectShaker>();
        display_->timer = &timer;
        display_->shineController = &object.addComponent<engine::Image>().gameObject().addComponent<effects::UIUVShineController>();
        // The extra texts and effects are wired before this frame, so the display's start can
        // already write to them.
        step();
        return *display_;
    }
};

TEST_F(LivesDisplay, AtItsStartFullLivesShowTheFullTextEverywhere) {
    keys::Lifes.set(5);
    store::ReadLifes& display = startDisplay();
    EXPECT_EQ(timerText(), "Full");
    EXPECT_EQ(display.timerPrincipal->text(), "Full");
    EXPECT_EQ(display.timerRefilWindow->text(), "Full");
    EXPECT_EQ(shownLives(), "5");
    EXPECT_FALSE(unlimitedShown());
}

TEST_F(LivesDisplay, DuringAnUnlimitedPeriodItsStartLeavesTheCounterAlone) {
    keys::Lifes.set(4);
    keys::Unlimited.set(1);
    startDisplay();
    // Empty is the state the texts were created in, which shows that the start wrote neither a
    // number nor the full text.
    EXPECT_EQ(shownLives(), "");
    EXPECT_EQ(timerText(), "");
}

TEST_F(LivesDisplay, OnFullLivesShinesAndShakesTheCountdown) {
    keys::Lifes.set(5);
    store::ReadLifes& display = startDisplay();
    display.OnFullLifes();
    EXPECT_TRUE(display.shineController->IsEffectActive());
    EXPECT_TRUE(display.timer->getComponent<effects::UIObjectShaker>()->isShaking());
}

TEST_F(LivesDisplay, TheDeveloperButtonsTakeLivesInADeveloperBuildOnly) {
    storePause(3, 900, 0);
    store::TakeTime& clock = makeClock();
    auto& buttons = engine::GameObject::create("KillButtons").addComponent<store::Kill>();
    buttons.lifes = &engine::GameObject::create("KillLabel").addComponent<engine::Text>();
    // The constant decides which half applies. In other builds both buttons must leave the lives
    // and the reminders untouched and only log.
    if (!save::kDeveloperBuild) {
        buttons.killLife();
        buttons.startKill();
        EXPECT_EQ(lives(), 3);
        EXPECT_TRUE(services::LocalNotifications::list().empty());
        EXPECT_TRUE(log_.contains("Kill: the lives buttons are for developer builds; nothing taken"));
        return;
    }
    // killLife lowers the saved lives and updates its own label, bypassing the clock: the lives
    // display still shows 3 and no reminder is scheduled.
    buttons.killLife();
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(buttons.lifes->text(), "2");
    EXPECT_EQ(shownLives(), "3");  // only its own text
    EXPECT_TRUE(services::LocalNotifications::list().empty());
    // startKill goes through the clock, whose object it keeps in killer. Dropping from 2 lives to
    // 1 therefore schedules reminder 2, as a normal loss does.
    buttons.startKill();
    EXPECT_EQ(lives(), 1);
    EXPECT_EQ(buttons.killer.get(), &clock.gameObject());
    ASSERT_EQ(services::LocalNotifications::list().size(), 1u);
    EXPECT_EQ(services::LocalNotifications::list().front().request.id, 2);
    EXPECT_TRUE(clock.routineRunning);
    // At 0 the button must not push the saved lives below zero.
    keys::Lifes.set(0);
    buttons.killLife();
    EXPECT_EQ(lives(), 0);
}

}  // namespace

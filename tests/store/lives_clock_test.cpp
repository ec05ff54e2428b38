/*
 * Puts the clock through its start, lost and given lives, unlimited periods, focus changes, a
 * scene load and a killed process. Each test sets the saved keys first, since the clock's start
 * works from them, and then compares keys, countdown, texts and buttons, which have to agree. Five
 * lives are full, a life takes 1800 seconds, and a countdown reads one second less than its length
 * as soon as its first frame has run.
 */
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/prefs.h"
#include "game/game_controll.h"
#include "lives_clock_fixture.h"
#include "services/local_notifications.h"

// The lives clock against the replaceable wall clock: lives taken with their reminders, the
// catch-up after time away, the countdown, unlimited periods and the displays it drives.
namespace {

using store::TakeTime;
using store_tests::LivesClockTest;
namespace keys = save::keys;

class LivesClock : public LivesClockTest {};

TEST_F(LivesClock, KillTakesOneLifeAndSchedulesTheReminderOfWhatIsLeft) {
    struct Case {
        int lives;
        int notificacion;
        int after;
        int id;  // 0: nothing scheduled
        double delay;
        const char* text;
    };
    // A reminder is scheduled only when one life or none is left, with id 2 or id 1. With
    // notificacion at 1 the life is still taken but nothing is scheduled. A kill at 0 lives
    // changes nothing and does not go negative.
    const Case cases[] = {
        {5, 0, 4, 0, 0, ""},
        {2, 0, 1, 2, 9000, "Full lives!"},
        {1, 0, 0, 1, 1800, "You can play again!"},
        {0, 0, 0, 0, 0, ""},
        {1, 1, 0, 0, 0, ""},
    };
    TakeTime& clock = makeClock();
    for (const Case& c : cases) {
        // Removing the saved list makes each case start without reminders, so the size check
        // counts only its own.
        std::filesystem::remove(services::LocalNotifications::file());
        keys::Lifes.set(c.lives);
        keys::notificacion.set(c.notificacion);
        clock.kill();
        const std::string name = std::to_string(c.lives) + " lives, notificacion " + std::to_string(c.notificacion);
        EXPECT_EQ(lives(), c.after) << name;
        EXPECT_EQ(shownLives(), std::to_string(c.after)) << name;
        const auto list = services::LocalNotifications::list();
        if (c.id == 0) {
            EXPECT_TRUE(list.empty()) << name;
            continue;
        }
        ASSERT_EQ(list.size(), 1u) << name;
        const auto& n = list.front();
        EXPECT_EQ(n.request.id, c.id) << name;
        // The delay counts from the fixed wall clock, so 1800 seconds is due at 12:30 and 9000 at
        // 14:30.
        EXPECT_EQ(n.due, kStart.addSeconds(c.delay)) << name;
        EXPECT_EQ(n.request.text, c.text) << name;
        EXPECT_EQ(n.request.title, "Drimsel") << name;
        EXPECT_EQ(n.request.largeIcon, "notify_icon_big") << name;
        EXPECT_EQ(n.request.smallIcon, "notify_icon_small") << name;
        EXPECT_TRUE(n.request.sound && n.request.vibration && n.request.lights && n.request.inexact) << name;
        EXPECT_EQ(n.request.colour[1], 216) << name;
    }
}

TEST_F(LivesClock, TheStartCatchesUpTheTimeAwayFromTwoLivesWithAHundredSecondsLeft) {
    struct Case {
        const char* name;
        double away;
        int lives;
        int left;  // seconds of the countdown started; 0: full, none runs
    };
    // Of the 2000 seconds away, 100 finish the running countdown and give a third life, 1800 give
    // a fourth, and the last 100 leave 1700 of the next. Exactly 100 gives the life and a whole
    // new countdown. Three days stop at five lives, and a negative absence counts as none, leaving
    // the 100 seconds untouched.
    const Case cases[] = {
        {"2,000 s", 2000, 4, 1700},
        {"exactly the 100 s left", 100, 3, 1800},
        {"50 s", 50, 2, 50},
        {"three days", 3 * 86400, 5, 0},
        {"a clock set back an hour", -3600, 2, 100},
    };
    for (const Case& c : cases) {
        // A new engine drops the previous case's clock and displays. The data folder stays, so the
        // case writes its starting keys again.
        restartEngine(0.25);
        engine::WallClock::setFixed(kStart);
        keys::FirstTime.set(1);
        storePause(2, 100, c.away);
        TakeTime& clock = makeClock();
        EXPECT_EQ(lives(), c.lives) << c.name;
        EXPECT_EQ(shownLives(), std::to_string(c.lives)) << c.name;
        if (c.left == 0) {
            EXPECT_FALSE(clock.routineRunning) << c.name;
            EXPECT_EQ(timerText(), "Full") << c.name;
            EXPECT_TRUE(buttonsEnabled(false)) << c.name;
            EXPECT_EQ(keys::Unlimited.get(), 0) << c.name;
            continue;
        }
        EXPECT_TRUE(clock.routineRunning) << c.name;
        // The first frame has already taken one second, so 1700 seconds left read as 1699, shown
        // as 28:19.
        EXPECT_EQ(clock.getActualSeconds(), c.left - 1) << c.name;
        EXPECT_EQ(timerText(), TakeTime::countdownText(c.left - 1, false)) << c.name;
        EXPECT_TRUE(buttonsEnabled(true)) << c.name;
        // The pause now describes this countdown: a crash from here adds nothing twice.
        EXPECT_EQ(keys::segundosReloj.get(), c.left - 1) << c.name;
        EXPECT_DOUBLE_EQ(storedPauseAgo(), 0.0) << c.name;
    }
}

TEST_F(LivesClock, ACountdownShowsOneSecondLessAtOnceAndGivesItsLifeThatMuchLater) {
    keys::Lifes.set(4);
    keys::segundospause.set(save::TimeCodec::secondsText(kStart));
    keys::segundosReloj.set(1800);
    TakeTime& clock = makeClock();
    EXPECT_EQ(timerText(), "29:59");
    // The two runs end on either side of the 1799 seconds still shown: after 1798.5 the life is
    // not yet given, after 1799.5 it is.
    runFor(1798.5);
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(timerText(), "00:01");
    runFor(1.0);
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(timerText(), "Full");
    EXPECT_FALSE(clock.routineRunning);
    EXPECT_TRUE(buttonsEnabled(false));
}

TEST_F(LivesClock, CountdownTexts) {
    struct Case {
        int seconds;
        bool unlimited;
        const char* text;
    };
    // An unlimited period adds an hours field, so 7199 becomes 01:59:59, while a lives countdown
    // has minutes and seconds only. A negative rest is shown as zero.
    for (const Case& c : {Case{1799, false, "29:59"}, Case{59, false, "00:59"}, Case{7199, true, "01:59:59"},
                          Case{86399, true, "23:59:59"}, Case{-3, false, "00:00"}}) {
        EXPECT_EQ(TakeTime::countdownText(c.seconds, c.unlimited), c.text) << c.seconds;
    }
}

TEST_F(LivesClock, UnlimitedPeriodsTheLongerWins) {
    keys::Lifes.set(2);
    keys::segundospause.set(save::TimeCodec::secondsText(kStart));
    keys::segundosReloj.set(600);
    TakeTime& clock = makeClock();
    ASSERT_EQ(clock.getActualSeconds(), 599);  // a lives countdown runs
    // The unlimited period replaces the running lives countdown, sets the lives to 4 and swaps the
    // number for the unlimited image.
    clock.UnlimitedLivesActive(3600);
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(keys::Unlimited.get(), 1);
    EXPECT_EQ(clock.getActualSeconds(), 3599);
    EXPECT_EQ(timerText(), "00:59:59");
    EXPECT_TRUE(unlimitedShown());
    EXPECT_FALSE(display_->lifes->gameObject().activeSelf());
    // Periods do not add up: 7200 replaces the 3599 left instead of extending it, and a later 3600
    // cannot shorten the 7199 then running.
    clock.UnlimitedLivesActive(7200);
    EXPECT_EQ(clock.getActualSeconds(), 7199);
    clock.UnlimitedLivesActive(3600);
    EXPECT_EQ(clock.getActualSeconds(), 7199);
    clock.UnlimitedLivesActive(86400);
    EXPECT_EQ(timerText(), "23:59:59");
    EXPECT_EQ(lives(), 4);
}

TEST_F(LivesClock, AnUnlimitedPeriodThatEndedWhileAwayEndsInTheFullState) {
    TakeTime& clock = makeClock();
    clock.UnlimitedLivesActive(3600);
    // The period has 3600 seconds and the absence lasts 4000, so it is over on return. The lives
    // go from 4 to full and no lives countdown starts.
    engine().setApplicationFocus(false);
    engine::WallClock::advance(4000);
    engine().setApplicationFocus(true);
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(keys::Unlimited.get(), 0);
    EXPECT_EQ(timerText(), "Full");
    EXPECT_FALSE(unlimitedShown());
    EXPECT_TRUE(display_->lifes->gameObject().activeSelf());
}

TEST_F(LivesClock, TwoRegainsAddTheAbsenceOnce) {
    storePause(2, 100, 0);
    TakeTime& clock = makeClock();
    engine().setApplicationFocus(false);
    engine::WallClock::advance(2000);
    engine().setApplicationFocus(true);
    EXPECT_EQ(lives(), 4);
    const int left = clock.getActualSeconds();
    // A second gain without a loss in between must not count the same 2000 seconds again; doing so
    // would bring the lives to five.
    engine().setApplicationFocus(true);
    EXPECT_EQ(lives(), 4);
    // The countdown goes on from where it was (a new countdown shows one second less).
    EXPECT_GE(clock.getActualSeconds(), left - 1);
}

TEST_F(LivesClock, AGivenLifeAtFourEndsInTheFullStateWithBothButtonsDimmed) {
    storePause(3, 900, 0);
    TakeTime& clock = makeClock();
    ASSERT_TRUE(buttonsEnabled(true));
    clock.GiveALife();
    EXPECT_EQ(lives(), 4);
    EXPECT_TRUE(clock.routineRunning);
    // The life that reaches five also stops the countdown, whereas the one from 3 to 4 left it
    // running. A further life at five is ignored.
    clock.GiveALife();
    EXPECT_EQ(lives(), 5);
    EXPECT_FALSE(clock.routineRunning);
    EXPECT_EQ(timerText(), "Full");
    EXPECT_TRUE(buttonsEnabled(false));
    EXPECT_FLOAT_EQ(labelAlpha(*buy_), 0.5f);
    clock.GiveALife();
    EXPECT_EQ(lives(), 5);
}

TEST_F(LivesClock, ASetRefillsAndTheLostLifeCountsDownFromTheFullState) {
    storePause(1, 900, 0);
    TakeTime& clock = makeClock();
    clock.GiveASet();
    EXPECT_EQ(lives(), 5);
    EXPECT_FALSE(clock.routineRunning);
    // Here kill takes the life and startTime begins the new 1800-second countdown, which is saved
    // at once as 1799.
    clock.kill();
    clock.startTime();
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(timerText(), "29:59");
    EXPECT_TRUE(buttonsEnabled(true));
    EXPECT_EQ(keys::segundosReloj.get(), 1799);
}

TEST_F(LivesClock, TheFirstRunGivesFiveLivesAndTheFullState) {
    // This also removes the first-run mark set by the fixture's constructor, so the clock sees a
    // new player.
    engine::prefs().deleteAll();
    makeClock();
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(keys::FirstTime.get(), 1);
    EXPECT_EQ(timerText(), "Full");
    EXPECT_TRUE(buttonsEnabled(false));
    EXPECT_EQ(shownLives(), "5");
}

TEST_F(LivesClock, WithoutDisplaysLivesAreStillCountedAndSaved) {
    storePause(3, 10, 0);
    TakeTime& clock = makeClock(false);
    EXPECT_TRUE(clock.Timers.empty());
    // The 10-second countdown has 9 left after its first frame, so 9.5 seconds finish it. The
    // fourth life is saved and the next countdown stands at 1799, all without a text to write to.
    runFor(9.5);
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(keys::segundosReloj.get(), 1799);
}

TEST_F(LivesClock, AStoredPauseThatDoesNotReadCountsAsZeroWithALogLine) {
    keys::Lifes.set(1);
    keys::segundosReloj.set(500);
    // Counted as 0, the pause lies at the very start of the calendar, so the absence is enormous
    // and fills the lives up to five.
    keys::segundospause.set("12,5 o'clock");
    makeClock();
    EXPECT_EQ(lives(), 5);
    EXPECT_TRUE(log_.contains("\"segundospause\" = \"12,5 o'clock\" is not a time; counted as 0"));
}

TEST_F(LivesClock, ASceneLoadHandsItsDisplaysToTheKeptClock) {
    engine::SceneManager::registerScene("LivesScene", [this](engine::Scene&) {
        // This points the fixture at the new scene's objects, so after the load timerText and the
        // other readers look at the new displays.
        makeDisplays();
        store::buildLivesDirector();
        game::buildControllerObject();
    });
    storePause(3, 900, 0);
    TakeTime& kept = makeClock();
    runFor(3.0);
    engine().scenes().loadScene("LivesScene");
    step(2);
    ASSERT_EQ(TakeTime::instance(), &kept);
    int clocks = 0;
    for (engine::Scene* scene : engine().scenes().loadedScenes()) {
        for (const auto& object : scene->objects()) {
            // The loaded scene builds a lives director as well, so clocks are counted across all
            // loaded scenes. One whose object is already being destroyed does not count.
            if (object->getComponent<TakeTime>() != nullptr && !object->isDestroying()) ++clocks;
        }
    }
    EXPECT_EQ(clocks, 1);
    EXPECT_EQ(engine::GameObject::find("LifesDirector")->getComponent<TakeTime>(), &kept);
    EXPECT_EQ(engine::GameObject::findWithTag("LifesDirector")->getComponent<TakeTime>(), &kept);
    EXPECT_EQ(game::GameControll::instance()->lifesDirector.get(), &kept);
    EXPECT_EQ(timerText(), TakeTime::countdownText(kept.getActualSeconds(), false));
    EXPECT_TRUE(buttonsEnabled(true));
    EXPECT_EQ(shownLives(), "3");
    // The kept clock has to go on writing to the new display, not just fill it once at the
    // hand-over.
    runFor(1.0);
    EXPECT_EQ(timerText(), TakeTime::countdownText(kept.getActualSeconds(), false));
}

// The child process dies by SIGKILL, so no destructor or shutdown step can save anything and only
// what a frame has already committed survives. If the child's own start is wrong it exits with 1,
// which also fails the check for the signal.
TEST_F(LivesClock, AKilledProcessStartsAgainFromTheCountdownItWasRunning) {
    // 930 s after a pause with 100 s left: one life earned and a countdown of 970 s.
    EXPECT_EXIT(
        {
            storePause(2, 100, 930);
            makeClock();
            if (lives() != 3) std::_Exit(1);
            runFor(100.0);
            engine::WallClock::advance(100);
            step(1);  // the frame's preference commit
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    restartEngine(0.25);
    // The child's moves of the wall clock do not reach this process, so the time of the kill is
    // set by hand and no time away is added. The child ran 100 of its 970 seconds, which leaves
    // 870, or 869 after the first frame. Counting from the first pause again would have given the
    // life twice.
    engine::WallClock::setFixed(kStart.addSeconds(100));
    TakeTime& clock = makeClock();
    EXPECT_EQ(lives(), 3);
    EXPECT_NEAR(clock.getActualSeconds(), 869, 1);
}

}  // namespace

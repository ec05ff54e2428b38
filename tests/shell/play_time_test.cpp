/*
 * Runs the play-time clock, the lives readout, the tap-to-continue screen and the intro logo
 * against saved values and a time that the tests control. The time tests pin the wall clock and
 * move it by hand, so tick differences come out exact, and they compare the component's fields
 * with the text kept in the preferences. The lives tests prepare the save first, then start the
 * readout and look at its two texts and at the queue row of the lives window. The last tests cover
 * the random choice of a quip, the move on to the map and the logo's growth.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/text.h"
#include "save/first_run.h"
#include "save/pref_keys.h"
#include "save/stack_sql.h"
#include "save/time_codec.h"
#include "shell/first_time.h"
#include "shell/tap_to_continue.h"
#include "shell/time_controll.h"
#include "start_up_fixture.h"

namespace shell_tests {
namespace {

class PlayTime : public StartUpTest {
protected:
    // The clock stands at 1 March 2026, 08:00:00 and moves only through advance() or setFixed().
    PlayTime() { engine::WallClock::setFixed(moment(2026, 3, 1, 8, 0, 0)); }
    // The fixed time is set through static calls and would outlast the fixture, so it is undone
    // here for the tests that follow.
    ~PlayTime() override { engine::WallClock::reset(); }
    static engine::DateTime moment(int y, int mo, int d, int h, int mi, int s) {
        engine::DateTime t;
        t.year = y;
        t.month = mo;
        t.day = d;
        t.hour = h;
        t.minute = mi;
        t.second = s;
        return t;
    }
    // The component reads and writes its start times during this step, so a test that wants a
    // stored value in place must set it before the call.
    shell::timeControll& startTimeControll() {
        auto& clock = engine::GameObject::create("Clock").addComponent<shell::timeControll>();
        step();
        return clock;
    }
    // The fallback text tells a key that was never written from one that holds an empty text.
    std::string text(const char* key) { return prefs().getString(key, "(absent)"); }
};

TEST_F(PlayTime, TheFirstStartIsKeptAndEveryStartRewritesTheCurrentOne) {
    const std::int64_t first = engine::WallClock::now().ticks();
    shell::timeControll& clock = startTimeControll();
    EXPECT_EQ(clock.firstStartPlayTime, first);
    EXPECT_EQ(clock.actualStartPlayTime, first);
    EXPECT_EQ(text("firstStartPlayTime"), std::to_string(first));
    EXPECT_EQ(text("actualStartPlayTime"), std::to_string(first));
    // Tick texts read back as the same moment.
    EXPECT_EQ(save::TimeCodec::parseTicks(text("firstStartPlayTime")), first);
    engine::WallClock::advance(90.0);
    // 90 s at 10,000,000 ticks a second is 900,000,000 ticks.
    EXPECT_EQ(clock.getTicksSinceFirstGamePlay(), 90 * clock.secondDivisor);

    // The preferences survive the restart but the components do not, so clock must not be used
    // from here on. The wall clock keeps its fixed time, which makes the second start 90 + 3600 =
    // 3690 s after the first.
    restartEngine();
    engine::WallClock::advance(3600.0);
    shell::timeControll& later = startTimeControll();
    EXPECT_EQ(later.firstStartPlayTime, first);
    EXPECT_EQ(later.actualStartPlayTime, first + 3690 * later.secondDivisor);
    EXPECT_EQ(text("actualStartPlayTime"), std::to_string(later.actualStartPlayTime));
}

TEST_F(PlayTime, AStoredTimeThatIsNoWholeNumberReadsAsAbsentAndIsRewritten) {
    // The text is refused as a whole, not cut down to the digits before the point.
    prefs().setString("firstStartPlayTime", "63840000000.5");
    shell::timeControll& clock = startTimeControll();
    EXPECT_EQ(clock.firstStartPlayTime, engine::WallClock::now().ticks());
    EXPECT_EQ(text("firstStartPlayTime"), std::to_string(clock.firstStartPlayTime));
    EXPECT_TRUE(log_.contains("stored time \"firstStartPlayTime\" is not a whole number"));
    // A mark is stored under its name followed by "SetTime". Unreadable text there counts 0 ticks,
    // the same as a mark that was never set.
    prefs().setString("sampleSetTime", "soon");
    EXPECT_EQ(clock.getTicksFor("sample"), 0);
}

TEST_F(PlayTime, MarksCountFromTheirLastSettingAndAClockSetBackGivesNegativeTicks) {
    shell::timeControll& clock = startTimeControll();
    EXPECT_EQ(clock.getTicksFor("sample"), 0);  // never set
    clock.resetTicksFor("sample");
    EXPECT_EQ(text("sampleSetTime"), std::to_string(engine::WallClock::now().ticks()));
    engine::WallClock::advance(3.0);
    EXPECT_EQ(clock.getTicksFor("sample"), 30'000'000);
    // This sets the same mark as resetTicksFor(), so the tick count starts again from 0.
    clock.resetSecondsFor("sample");
    EXPECT_EQ(clock.getTicksFor("sample"), 0);
    engine::WallClock::setFixed(moment(2026, 2, 28, 8, 0, 0));
    // The mark was set at 08:00:03 on 1 March and the clock now shows 08:00:00 on 28 February. As
    // 2026 has no 29 February, that is one day and 3 s back: 86,400 + 3 = 86,403 s.
    EXPECT_EQ(clock.getTicksFor("sample"), -86'403LL * clock.secondDivisor);
    EXPECT_LT(clock.getTicksSinceFirstGamePlay(), 0);
}

TEST_F(PlayTime, BackgroundTimeAddsTheStoredSecondsOnFocusGainAndCountsGarbageAsZero) {
    auto& background = engine::GameObject::create("Background").addComponent<shell::timeInBackground>();
    step();
    // The clock is pinned, so this one reading holds for both focus gains below.
    const double now = engine::WallClock::now().totalSecondsSinceYearOne();
    prefs().setString("tiempoJuego", "120.5");
    engine().setApplicationFocus(false);
    // Losing the focus computes nothing; the sum is made on the gain.
    EXPECT_EQ(background.timeAux, 0.0);
    engine().setApplicationFocus(true);
    EXPECT_DOUBLE_EQ(background.timeAux, 120.5 + now);
    prefs().setString("tiempoJuego", "two minutes");
    engine().setApplicationFocus(true);
    // The value is worked out afresh on each gain. If it were added up, the earlier 120.5 + now
    // would still be in it.
    EXPECT_DOUBLE_EQ(background.timeAux, now);
    EXPECT_TRUE(log_.contains("\"tiempoJuego\" is not a number"));
}

class LivesReadout : public StartUpTest {
protected:
    // Both texts are attached before the step, because the readout fills them as it starts.
    shell::FirstTime& startReadout() {
        engine::GameObject& object = engine::GameObject::create("Readout");
        auto& readout = object.addComponent<shell::FirstTime>();
        readout.lifes = &engine::GameObject::create("lifes", &object).addComponent<engine::Text>();
        readout.lifesFull = &engine::GameObject::create("lifesFull", &object).addComponent<engine::Text>();
        step();
        return readout;
    }
    // The "Available" column of a window's queue row.
    std::string lifeWindow() {
        // Index 7 needs a row of at least eight columns; a missing or shorter row gives "(no row)"
        // instead of reading past its end.
        const auto row = save::StackSQL::getValues("LifeWindow");
        return row.size() > 7 ? row[7] : "(no row)";
    }
};

TEST_F(LivesReadout, OnAFreshSaveTheReadoutWritesFiveLivesAndNoCoinsAndTouchesNothingElse) {
    // Read before the readout starts, so the last check compares the row with its own earlier
    // state, whatever that was.
    const std::string window = lifeWindow();
    shell::FirstTime& readout = startReadout();
    EXPECT_EQ(pref("Lifes"), 5);
    EXPECT_EQ(pref("coins"), -1);  // never written: the coin counter gives the starting 25
    EXPECT_EQ(pref("FirstTime"), 1);
    // Five lives have just been saved, yet the text stays empty on this first run.
    EXPECT_EQ(readout.lifes->text(), "");
    EXPECT_EQ(lifeWindow(), window);
}

TEST_F(LivesReadout, AfterTheLivesClockWroteTheDefaultsItShowsTheLives) {
    // The lives clock writes the defaults first here, so the readout takes its later-run path and
    // fills the texts.
    ASSERT_TRUE(save::FirstRun::apply(save::FirstRunWriter::LivesClock));
    shell::FirstTime& readout = startReadout();
    EXPECT_EQ(pref("Lifes"), 5);
    EXPECT_EQ(pref("coins"), -1);  // never written: the player has none
    EXPECT_EQ(readout.lifes->text(), "5");
    EXPECT_EQ(readout.lifesFull->text(), "5");
    EXPECT_EQ(lifeWindow(), "0");
}

TEST_F(LivesReadout, LaterRunsOfferTheLivesWindowOnlyWithNoLifeLeft) {
    for (const int lives : {0, 3}) {
        save::keys::FirstTime.set(1);
        save::keys::Lifes.set(lives);
        // The row starts out opposite to the result expected below, so the readout has to change
        // it in both passes: to "1" with 0 lives and to "0" with 3.
        save::StackSQL::NoAvailable("LifeWindow");
        if (lives == 3) save::StackSQL::YesAvailable("LifeWindow");
        shell::FirstTime& readout = startReadout();
        EXPECT_EQ(readout.lifes->text(), std::to_string(lives));
        EXPECT_EQ(readout.lifesFull->text(), std::to_string(lives));
        EXPECT_EQ(lifeWindow(), lives == 0 ? "1" : "0") << lives;
        EXPECT_EQ(pref("Lifes"), lives);
    }
}

TEST(TapToContinueDraw, NoQuipShowsNothingAndTheLastOneOnlyWhenTheDrawHitsIt) {
    // With nothing to choose from the answer is -1, which callers must not use as an index. The
    // call is made before an engine exists.
    EXPECT_EQ(shell::TapToContinue::drawQuip(0), -1);
    testing_support::TempDir dir;
    engine::EngineOptions options;
    options.dataDir = dir.path();
    // A fixed seed gives the same draws on every run, so the limits below cannot fail by chance.
    options.seed = 7;
    engine::Engine first(options);
    std::vector<int> draws;
    std::map<int, int> counts;
    for (int i = 0; i < 700; ++i) {
        EXPECT_EQ(shell::TapToContinue::drawQuip(1), 0);
        draws.push_back(shell::TapToContinue::drawQuip(7));
        ++counts[draws.back()];
    }
    // 700 draws spread over six indexes come to about 117 each, and 80 leaves room for scatter. An
    // even spread over seven would give the last index about 100, far above the limit of 5.
    for (int index = 0; index < 6; ++index) EXPECT_GT(counts[index], 80) << index;
    EXPECT_LT(counts[6], 5);  // the end of the range is all but never drawn
}

TEST_F(StartUpTest, TapToContinueShowsAQuipAndGoesOnToTheMap) {
    boot();
    engine::GameObject& object = engine::GameObject::create("Intro");
    auto& screen = object.addComponent<shell::TapToContinue>();
    // The quips and the text field must be attached before the step, when the screen picks one and
    // shows it.
    screen.texts = &object.addComponent<game::DataBase>();
    screen.textIntro = &engine::GameObject::create("textIntro", &object).addComponent<engine::Text>();
    step();
    const auto& quips = screen.texts->language.options();
    ASSERT_FALSE(quips.empty());
    // The pick is random, so the text only has to be one of the options.
    EXPECT_NE(std::find(quips.begin(), quips.end(), screen.textIntro->text()), quips.end());
    runFor(1.2);
    EXPECT_TRUE(loaded("Map"));
}

TEST_F(StartUpTest, TheIntroLogoGrowsToItsSizeWithAnOvershoot) {
    auto& logo = engine::GameObject::create("Logo");
    logo.addComponent<shell::IntroLogoAnimation>();
    step();
    float peak = 0.0f;
    for (int i = 0; i < 40; ++i) {
        step();
        // The peak is followed step by step because the logo has shrunk back by the end, where the
        // overshoot can no longer be seen.
        peak = std::max(peak, logo.transform().localScale().x);
    }
    EXPECT_GT(peak, 0.627f);
    EXPECT_FLOAT_EQ(logo.transform().localScale().x, 0.627f);
}

}  // namespace
}  // namespace shell_tests

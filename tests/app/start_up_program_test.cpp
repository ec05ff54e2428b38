/*
 * Feeds command scripts to the game program and compares what it prints with the expected text.
 * The `wait` commands place each `scene` query shortly before or after an expected change, so the
 * timings in a script belong to the lines expected from it. Runs within one test share a data
 * folder, which is how a second start is reached, and a test that needs a first start again
 * removes the stored data itself. The last two tests look at the picture: one checks widget
 * rectangles for overlap, the other samples pixels of a screenshot.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/wall_clock.h"
#include "game_program_fixture.h"
#include "save/time_codec.h"

// The start-up road through the program, headless on a fresh data folder: splash times s
// count from the splash's first frame, about 1 s after the start.
namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

// The lines of a run's output that start with `prefix`.
std::vector<std::string> lines(const std::string& out, const std::string& prefix) {
    std::vector<std::string> found;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        // A last line without a newline is still taken, and a final newline adds no empty line:
        // "a\nb" and "a\nb\n" both give a and b.
        const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return found;
}

class StartUpProgram : public GameProgram {
protected:
    // The options are joined directly to "--script", so a non-empty value has to end with a space,
    // as "--max-level 3 " does.
    ProgramRun headless(const std::string& text, const std::string& options = "") {
        return run("--headless " + options + "--script '" + script(text) + "'", false);
    }
    // To the consent screen: let in at s = 6.0.
    static constexpr const char* kToConsent = "wait 7.2\n";
    // The queries must stay in the order of the answers in keys(), because the outputs are
    // compared as one text.
    static std::string consentKeys() {
        return "pref allowDataCollection\npref allowAnalyticsCollection\npref allowTargetVideos\npref allowAnyVideo\n"
               "pref PolicyShown\n";
    }
    // The answers to consentKeys() after a finished consent: c is 1 for accepted and 0 for
    // declined. The last two keys read 1 in both cases, so they do not tell the choices apart.
    static std::string keys(int c) {
        const std::string v = std::to_string(c);
        return "pref allowDataCollection = " + v + "\npref allowAnalyticsCollection = " + v + "\npref allowTargetVideos = " +
               v + "\npref allowAnyVideo = 1\npref PolicyShown = 1\n";
    }
};

TEST_F(StartUpProgram, AFirstRunGoesFromTheSplashThroughTheConsentToLevelOne) {
    // The first waits add up to 4.9, 6.9 and 7.1 s after the start, the last two on either side of
    // the consent's arrival. After the play choice the samples fall at 0.9, 1.1, 4.0 and 4.3 s, on
    // either side of IntroGame's arrival and of the change to Conquer1.
    const ProgramRun r = headless(std::string("wait 4.9\nscene\nwait 2.0\nscene\nwait 0.2\nscene\n") +
                                  "text titleInfoTxt\ntext labelAgeQuestion\ntext AceptPolitc\ntext ageFifteen\ntext ageSixteen\n"
                                  "tap-object AceptPolitc\ntap-object ageSixteen\ntap-object AcceptButton\nwait 0.5\n"
                                  "tap-object PlayNowButton\n" +
                                  consentKeys() + "wait 0.9\nscene\nwait 0.2\nscene\nwait 2.9\nscene\nwait 0.3\nscene\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Searching backwards from position 0 can match only at the start, so this compares a prefix.
    // The output of `state` follows it and is checked by fragments below.
    EXPECT_EQ(r.out.rfind("scenes: Splash (active)\n"                // s = 3.9
                          "scenes: Splash (active)\n"                // s = 5.9: held
                          "scenes: Splash (active), Policy\n"        // s = 6.1: on top
                          "text titleInfoTxt = \"Ready to Play?\"\n"
                          "text labelAgeQuestion = \"How old are you?\"\n"
                          "text AceptPolitc = \"I accept privacy policy and terms and conditions\"\n"
                          "text ageFifteen = \"0 to 15 years\"\n"
                          "text ageSixteen = \"16 or more\"\n" +
                              keys(1) +
                              "scenes: Splash (active), Policy\n"
                              "scenes: Splash (active), Policy, IntroGame\n"  // 1 s after the play choice
                              "scenes: Splash (active), Policy, IntroGame\n"
                              "scenes: Conquer1 (active)\n",  // about 3.1 s later, alone
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("{\"level\":1,\"map\":\"main\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"status\":\"running\""), std::string::npos) << r.out;
}

TEST_F(StartUpProgram, DecliningStoresARefusalAndTheYoungerAgeCannotAccept) {
    const ProgramRun declined =
        headless(std::string(kToConsent) + "tap-object DeclineButton\nfind LetsPlayButton\ntap-object LetsPlayButton\n" + consentKeys());
    ASSERT_EQ(declined.exitCode, 0) << declined.err;
    EXPECT_EQ(declined.out, "find LetsPlayButton: active\n" + keys(0));

    // The declined run stored PolicyShown, and with that key the next start would skip the
    // consent, so the second half needs an empty data folder.
    std::filesystem::remove_all(dataDir());
    const ProgramRun young = headless(std::string(kToConsent) +
                                      "tap-object AceptPolitc\ntap-object ageFifteen\ntap-object AcceptButton\nwait 0.5\n"
                                      "find PlayNowButton\nfind AcceptButton\npref allowDataCollection\npref PolicyShown\n");
    ASSERT_EQ(young.exitCode, 0) << young.err;
    // With the younger age the accept tap changes no screen. PolicyShown is the key to watch:
    // allowDataCollection reads 0 after a refusal as well, while an absent PolicyShown means the
    // consent is still unanswered.
    EXPECT_EQ(young.out, "find PlayNowButton: inactive\nfind AcceptButton: active\npref allowDataCollection = 0\npref PolicyShown absent\n");
}

TEST_F(StartUpProgram, ASecondRunGoesFromTheSplashToIntroGameWithoutTheConsent) {
    // This run is made only for what it stores. It has to get past the consent, or the next start
    // would show Policy again.
    ASSERT_EQ(headless(std::string(kToConsent) + "tap-object DeclineButton\ntap-object LetsPlayButton\nwait 1.5\n").exitCode, 0);
    const ProgramRun again = headless("wait 4.9\nscene\nwait 2.0\nscene\nwait 0.2\nscene\nfind Policy\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out,
              "scenes: Splash (active)\nscenes: Splash (active)\nscenes: Splash (active), IntroGame\nfind Policy: absent\n");
}

TEST_F(StartUpProgram, QuittingFromTheConsentExitsZeroAndTheNextRunShowsItAgain) {
    const ProgramRun quit = headless(std::string(kToConsent) + "tap-object AceptPolitc\ntap-object ExitButton\npref NeverReached\n");
    EXPECT_EQ(quit.exitCode, 0) << quit.err;
    EXPECT_NE(quit.out.find("the game quit; script ended at line 3"), std::string::npos) << quit.out;
    EXPECT_EQ(quit.out.find("NeverReached"), std::string::npos) << quit.out;
    // The keys are read before the first wait, so they show what the quit run left behind: the
    // comic counts as played, the consent as not answered.
    const ProgramRun again = headless("pref PolicyShown\npref ComicPlayed\n" + std::string(kToConsent) + "scene\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, "pref PolicyShown absent\npref ComicPlayed = 1\nscenes: Splash (active), Policy\n");
}

TEST_F(StartUpProgram, AReturningPlayerEndsOnTheMapWhereTheLivesReadoutShowsTheStoredLives) {
    // Zero stored lives make an added life visible, since the readout would then be 1. The clock
    // is fixed before the pause time is stored, and both use the same moment, so no time has
    // passed between them.
    const ProgramRun r = headless(
        "set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\nset-pref FirstTime int 1\nset-pref Lifes int 0\n"
        // Paused just now, so the lives clock's start adds no life.
        "clock 2026-03-01T12:00:00\nset-pref segundospause text " +
            save::TimeCodec::secondsText(engine::DateTime{2026, 3, 1, 12, 0, 0}) + "\nset-pref segundosReloj int 1800\n"
        "wait 11\nscene\ntext lifes\ntext lifesFull\n",
        "--max-level 3 ");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "scenes: Map (active)\ntext lifes = \"0\"\ntext lifesFull = \"0\"\n");
}

TEST_F(StartUpProgram, MapWithoutALevelIsRefused) {
    const ProgramRun r = run("--headless --map se", false);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--map goes with --level or --autoplay"), std::string::npos) << r.err;
    const std::string help = run("--help", false).out;
    // The help has to describe a start without a mode in exactly one line, and must not promise
    // level 1 for it.
    EXPECT_EQ(help.find("default: level 1"), std::string::npos) << help;
    EXPECT_EQ(lines(help, "  (no mode)").size(), 1u) << help;
}

// A widget's rectangle in window pixels. x and y are the corner with the smaller coordinates, so x
// + w and y + h give the opposite one.
struct Rect {
    std::string name;
    double x, y, w, h;
    bool shown;
};

// "rect NAME = X Y W H shown|hidden" lines.
std::vector<Rect> rects(const std::string& out) {
    std::vector<Rect> found;
    for (const std::string& line : lines(out, "rect ")) {
        Rect r;
        char name[64], state[16];
        // The widths 63 and 15 leave room for the terminating zero in the buffers. A line that
        // does not yield all six fields is skipped, and the caller notices it by the number of
        // rectangles.
        if (std::sscanf(line.c_str(), "rect %63s = %lf %lf %lf %lf %15s", name, &r.x, &r.y, &r.w, &r.h, state) != 6) continue;
        r.name = name;
        r.shown = std::string(state) == "shown";
        found.push_back(r);
    }
    return found;
}

bool overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: with a
    // from 0 to 10 and b starting at 10, b.x < a.x + a.w is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(StartUpProgram, InTheWindowEveryToggleAndButtonOfTheConsentLiesInsideAndApart) {
    // The folder is made here because the file stream does not create folders and the program has
    // not run yet.
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / "ads.conf") << "privacyUrl=https://example.org/privacy\ntermsUrl=https://example.org/terms\n";
    const std::string widgets =
        "rect AceptPolitc\nrect ageFifteen\nrect ageSixteen\nrect PolicyButton\nrect TermsButton\nrect DeclineButton\n"
        "rect AcceptButton\nrect ExitButton\n";
    // Eight rectangles are asked for before the choice and two after it, which makes the ten
    // expected below. AcceptButton appears in both groups, at index 6 while shown and at index 9
    // once closed.
    const std::string text = "wait 8.2\n" + widgets +
                             "tap-object AceptPolitc\ntap-object ageSixteen\ntap-object AcceptButton\nwait 0.5\nrect PlayNowButton\n"
                             "rect AcceptButton\n";
    for (const auto& [size, w, h] : {std::tuple{"1280x720", 1280, 720}, std::tuple{"720x1280", 720, 1280}}) {
        // Clears what the run at the other size stored, so that each size begins with the consent.
        // Only this file goes, because ads.conf in the same folder must stay. On the first pass
        // there is no such file, and remove() accepts that.
        std::filesystem::remove(dataDir() / "prefs.sqlite");
        const ProgramRun r = run(std::string("--size ") + size + " --script '" + script(text) + "'", true);
        ASSERT_EQ(r.exitCode, 0) << size << r.err;
        const std::vector<Rect> all = rects(r.out);
        ASSERT_EQ(all.size(), 10u) << size << r.out;
        // Before the choice: the eight shown; after it "PLAY NOW!" in place of the choices.
        std::vector<Rect> before(all.begin(), all.begin() + 8);
        const Rect& playNow = all[8];
        EXPECT_TRUE(playNow.shown) << size;
        EXPECT_FALSE(all[9].shown) << size << ": the accept button closed";
        for (const Rect& a : before) {
            EXPECT_TRUE(a.shown) << size << " " << a.name;
            EXPECT_GE(a.x, 0) << size << " " << a.name;
            EXPECT_GE(a.y, 0) << size << " " << a.name;
            EXPECT_LE(a.x + a.w, w) << size << " " << a.name;
            EXPECT_LE(a.y + a.h, h) << size << " " << a.name;
            EXPECT_GT(a.w * a.h, 0) << size << " " << a.name;
            for (const Rect& b : before) {
                // Both loops walk the same vector, so comparing addresses skips a rectangle paired
                // with itself.
                if (&a != &b) {
                    EXPECT_FALSE(overlap(a, b)) << size << " " << a.name << " and " << b.name;
                }
            }
            // The play button may take up the place of these two buttons, but has to stay clear of
            // the other six widgets.
            if (a.name != "DeclineButton" && a.name != "AcceptButton") {
                EXPECT_FALSE(overlap(a, playNow)) << size << " " << a.name << " and PlayNowButton";
            }
        }
        EXPECT_LE(playNow.x + playNow.w, w) << size;
        EXPECT_LE(playNow.y + playNow.h, h) << size;
    }
}

TEST_F(StartUpProgram, TheStudioLogoShowsOnItsBackgroundFourAndAHalfSecondsIn) {
    app::RgbaImage image;
    // A fatal failure inside a helper leaves only the helper, so this macro is needed to stop the
    // test before it reads an empty image.
    ASSERT_NO_FATAL_FAILURE(screenshot("--after 4.5", dir_.path() / "studio.png", image));
    // pixel() counts on rows of 1280, so another width would make it read the wrong places.
    ASSERT_EQ(image.width, 1280);
    // Points at the red byte of a pixel. Rows follow one another with four bytes a pixel, so (10,
    // 10) starts at byte (10 * 1280 + 10) * 4 = 51240.
    auto pixel = [&](int x, int y) { return &image.pixels[(static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x)) * 4]; };
    // The studio background in a corner, the plum's purple left of the middle.
    EXPECT_NEAR(pixel(10, 10)[0], 250, 3);
    EXPECT_NEAR(pixel(10, 10)[2], 227, 3);
    // The grid takes every fourth pixel both ways, 120 x 50 = 6000 samples, and a little over 3
    // percent of them must be purple.
    int purple = 0;
    for (int x = 400; x < 880; x += 4) {
        for (int y = 260; y < 460; y += 4) {
            const std::uint8_t* p = pixel(x, y);
            // Purple means that green is clearly the weakest channel: (120, 60, 130) passes with
            // blue 70 and red 60 above green, while a grey fails.
            if (p[2] > p[1] + 40 && p[0] > p[1] + 20) ++purple;
        }
    }
    EXPECT_GT(purple, 200);
}

}  // namespace

// The game's sound heard through the program's `audio` command, headless: a move of level 1
// with its music and pops, the music switched off beforehand, and the map's sound switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_program_fixture.h"

namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

struct ClipStart {
    std::string clip;
    double at = 0.0;
};

// The "audio clip NAME at T" lines of a run.
std::vector<ClipStart> clipStarts(const std::string& out) {
    std::vector<ClipStart> starts;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string audio, clip, name, at;
        double t = 0.0;
        if (words >> audio >> clip >> name >> at >> t && audio == "audio" && clip == "clip" && at == "at") {
            starts.push_back({name, t});
        }
    }
    return starts;
}

// Level 1 (tests/app/data/sound) has 9 rows and a group of four of colour 1 in the bottom
// row (columns 0 to 3); the rest of the tower is filled at random.
class SoundProgram : public GameProgram {
protected:
    ProgramRun play(const std::string& args, const std::string& text) {
        return run("--headless " + args + " --seed 3 --script '" + script(text) + "'", false,
                   environmentWith("sound", "td1 - 1.csv"));
    }
};

TEST_F(SoundProgram, AMoveOfLevelOnePlaysItsMusicAndOnePopAGateWindow) {
    const ProgramRun r = play("--level 1", "wait 0.1\nturn-to 1\ntap-cell 0 1\nwait 2\naudio\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("audio listener paused=no volume=1\n"), std::string::npos) << r.out;
    const std::vector<ClipStart> starts = clipStarts(r.out);
    std::vector<double> pops;
    bool music = false;
    for (const ClipStart& s : starts) {
        music = music || s.clip == "baseMusic";
        if (s.clip.rfind("pop", 0) == 0) pops.push_back(s.at);
    }
    EXPECT_TRUE(music) << r.out;
    ASSERT_FALSE(pops.empty()) << r.out;
    std::sort(pops.begin(), pops.end());
    for (std::size_t i = 2; i < pops.size(); ++i) {
        EXPECT_GE(pops[i] - pops[i - 2], 0.1 - 1e-6) << "three pops within 0.1 s:\n" << r.out;
    }
}

TEST_F(SoundProgram, WithTheMusicSwitchedOffNoMusicStarts) {
    const ProgramRun r =
        play("--level 1", "set-pref MusicOff int 1\nwait 0.1\nturn-to 1\ntap-cell 0 1\nwait 2\naudio\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<ClipStart> starts = clipStarts(r.out);
    EXPECT_FALSE(starts.empty()) << r.out;
    for (const ClipStart& s : starts) {
        EXPECT_NE(s.clip, "baseMusic");
        EXPECT_NE(s.clip, "alternativeMusic");
    }
}

TEST_F(SoundProgram, TheMapsSoundSwitchPausesEverySound) {
    const ProgramRun r = play("--max-level 2",
                              "set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\nwait 15\nscene\naudio\n"
                              "tap-object MenuButton\nwait 1\ntap-object SettingsButton\nwait 1\naudio\n"
                              "tap-object SoundToggle\npref SoundOff\naudio\nfind nosound\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("scenes: Map (active)"), std::string::npos) << r.out;
    const auto tapped = r.out.find("pref SoundOff = 1\naudio listener paused=yes volume=1\n");
    EXPECT_NE(tapped, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("find nosound: active"), std::string::npos) << r.out;
}

}  // namespace

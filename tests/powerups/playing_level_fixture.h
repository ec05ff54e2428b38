#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "booster_helpers.h"
#include "game/level_fixture.h"
#include "shell/sound_control.h"

namespace booster_tests {

// A level in play (its goal not met, past its intro), with analytics consent so the
// reports of power-up uses are kept.
class PlayingLevelTest : public game_tests::LevelTest {
protected:
    void SetUp() override {
        engine::prefs().setInt("PolicyShown", 1);
        engine::prefs().setInt("allowAnalyticsCollection", 1);
        LevelSetUp s;
        s.goal = 99;
        gc_ = &startLevel(s);
        runFor(4.0);
        ASSERT_FALSE(gc_->stop);
    }
    game::GameControll& gc() { return *gc_; }
    std::vector<std::string> reported() const { return usesReported(*gc_); }
    int played(const std::string& clip) {
        const auto& clips = gc().soundControll->playedClips;
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    game::GameControll* gc_ = nullptr;
};

}  // namespace booster_tests

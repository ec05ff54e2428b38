#pragma once

#include <algorithm>
#include <string>
#include <vector>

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
    // The names of the power-up and booster uses reported so far.
    std::vector<std::string> reported() const {
        std::vector<std::string> names;
        for (const auto& r : gc_->powerUpsUsedReported) names.push_back(r.name);
        return names;
    }
    int played(const std::string& clip) {
        const auto& clips = gc().soundControll->playedClips;
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    game::GameControll* gc_ = nullptr;
};

}  // namespace booster_tests

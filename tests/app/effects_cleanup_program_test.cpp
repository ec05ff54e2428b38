// No effect outlives its life: the bot plays a whole level with many kinds of obstacles to
// its result, and a few seconds later no effect copy is left in the scene.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/autoplay_run.h"
#include "app/engine_host.h"
#include "effects/live_effect.h"
#include "engine/render/screen.h"
#include "game/level_entry.h"
#include "support/engine_fixture.h"

namespace {

// Of the shipped main levels, 187 places the most kinds of obstacles (ice, ironclad, the
// random boxes and three kinds from its grid), so its moves spawn the most kinds of effect.
constexpr int kMostObstacleKinds = 187;

class EffectsCleanup : public testing_support::EngineTest {};

TEST_F(EffectsCleanup, NoEffectCopyIsAliveThreeSecondsAfterTheResult) {
    engine::Screen::setSize(1280, 720);
    game::registerGameScenes();
    game::registerLevelEntryScene(kMostObstacleKinds, board::MapMode::Main);
    app::HeadlessHost host(engine(), game::LevelEntrySceneName);
    app::AutoplayOptions options;
    options.level = kMostObstacleKinds;
    app::AutoplayRun run(host, options);
    std::string error;
    ASSERT_TRUE(run.seedSave(error)) << error;
    const app::AutoplayReport report = run.play();
    ASSERT_EQ(report.exitCode, 0) << report.line << report.error;
    EXPECT_GT(report.taps, 5);
    runFor(3.0);
    EXPECT_EQ(effects::LiveEffect::alive(), 0) << report.line;
}

}  // namespace

// The back key in a level: before the game has started it asks whether to quit, and once
// the win sequence has begun it does nothing at all.
#include <gtest/gtest.h>

#include "engine/input/touch_input.h"
#include "result_fixture.h"
#include "shell/exit_script.h"
#include "shell/window_animation.h"

namespace {

class BackKeyInALevel : public hud_tests::ResultTest {
protected:
    // Without a handler the list is empty, the same answer as when no window is open.
    std::vector<std::string> openWindows() {
        const shell::ExitScript* exit = controller().ExitScript();
        return exit != nullptr ? exit->openWindowNames() : std::vector<std::string>{};
    }
    // Steps the level after the press so that the key has been handled before a test looks at the
    // result.
    void pressBack() {
        engine::TouchInput::source().pressBackKey();
        step(3);
    }
};

TEST_F(BackKeyInALevel, BeforeTheGameHasStartedItAsksToQuitInsteadOfPausing) {
    LevelSetUp s;
    s.gameStarted = false;
    start(s);
    ASSERT_FALSE(controller().gameStarted);
    pressBack();
    EXPECT_FALSE(huds().paused);
    EXPECT_FALSE(shown(huds().pauseWindow));
    EXPECT_EQ(openWindows(), std::vector<std::string>{"ExitScript"});
    // The prompt gets half a second to open before the second press, which is meant to close it.
    runFor(0.5);
    pressBack();
    runFor(0.5);
    EXPECT_TRUE(openWindows().empty()) << "the next release closes the prompt";
}

TEST_F(BackKeyInALevel, InTheWinSequenceTheKeyDoesNothing) {
    play({});
    winningTap();
    // The key is pressed only once the handler exists and is switched off; pressing right after
    // the winning tap could still reach it. The null check comes first because the controller may
    // have no handler.
    ASSERT_TRUE(runUntil([this] { return controller().ExitScript() != nullptr && !controller().ExitScript()->enabled(); }, 10.0))
        << "the win switches the handler off";
    pressBack();
    EXPECT_FALSE(huds().paused) << "no pause";
    EXPECT_TRUE(openWindows().empty()) << "and no quit prompt";
    ASSERT_TRUE(runUntil([this] { return shown(huds().pauseWindow); }, 20.0)) << "the victory window comes";
    pressBack();
    runFor(0.5);
    EXPECT_TRUE(shown(huds().pauseWindow)) << "the victory window stays";
    // Other windows may be listed by now, so only the quit prompt is ruled out, rather than asking
    // for an empty list.
    for (const std::string& name : openWindows()) EXPECT_NE(name, "ExitScript");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "game_program_fixture.h"

// The back key in a level through scenario scripts: its press pauses, its release closes
// the newest window, and before the game has started or with nothing to pause it asks
// whether to quit.
namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

class BackKeyProgram : public GameProgram {
protected:
    ProgramRun runScript(const std::string& text, const char* folder = nullptr, const char* file = nullptr) {
        const std::string args = "--headless --level 22 --max-level 22 --seed 7 --script '" + script(text) + "'";
        return folder != nullptr ? run(args, false, environmentWith(folder, file)) : run(args, false);
    }
    // The position of `what` in the output at or after `from`, failing the test without it.
    static std::size_t after(const ProgramRun& r, const std::string& what, std::size_t from = 0) {
        const std::size_t at = r.out.find(what, from);
        EXPECT_NE(at, std::string::npos) << "no \"" << what << "\" in:\n" << r.out;
        return at == std::string::npos ? r.out.size() : at;
    }
};

TEST_F(BackKeyProgram, ThePressPausesTheReleaseResumesAndTheNextPressPausesAgain) {
    const ProgramRun r = runScript(
        "wait 2.5\nback\nwait 0.5\nfind pauseWindow\nstate\n"
        "back\nwait 0.5\nfind pauseWindow\nstate\n"
        "back\nwait 0.5\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::size_t at = after(r, "find pauseWindow: active\n");
    at = after(r, "\"paused\":true,\"windows\":[\"pauseWindow\"]", at);
    at = after(r, "find pauseWindow: inactive\n", at);
    at = after(r, "\"paused\":false,\"windows\":[]", at);
    after(r, "\"paused\":true,\"windows\":[\"pauseWindow\"]", at);
}

TEST_F(BackKeyProgram, BeforeTheGameHasStartedTheKeyAsksToQuitAndTheConfirmEndsTheRun) {
    const ProgramRun r = runScript("wait 1\nback\nwait 0.5\nstate\ntap-object YesExitButton\nwait 1\nstate\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::size_t at = after(r, "\"paused\":false,\"windows\":[\"ExitScript\"]");
    after(r, "the game quit; script ended at line 5\n", at);
    EXPECT_EQ(r.out.find("\"status\"", r.out.find("\"status\"") + 1), std::string::npos) << "no later state:\n" << r.out;
}

// Level 22 made short (two moves, a goal no one reaches): the offer comes at once.
TEST_F(BackKeyProgram, OverTheContinueOfferTheKeyDeclinesAndInTheLoseSequenceDoesNothing) {
    const ProgramRun r = runScript(
        "wait 6\nturn-to 5\ntap-cell 0 5\nwait 1\ntap-cell 0 5\nwait 4\nfind moreMovesWindow\n"
        "back\nwait 1\nstate\nfind pauseWindow\nback\nwait 1\nfind pauseWindow\nstate\n",
        "continue", "td1 - 22.csv");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::size_t at = after(r, "find moreMovesWindow: active\n");
    at = after(r, "\"status\":\"lost\"", at);
    at = after(r, "find pauseWindow: active\n", at);
    at = after(r, "find pauseWindow: active\n", at + 1);
    EXPECT_EQ(r.out.find("ExitScript", at), std::string::npos) << "no quit prompt in the lose sequence:\n" << r.out;
}

}  // namespace

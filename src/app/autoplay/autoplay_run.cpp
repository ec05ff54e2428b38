/*
 * Plays one level from game start to stored result and sums the run up in a report with an exit
 * code. Seeding the save with earlier wins is a separate step that play does not call, so a caller
 * who wants those wins runs it first. Play wraps the host so that the outcome can watch the run,
 * waits for the level to start, then lets the bot move until the level is decided and answers the
 * closing windows until the result is saved. Exit code 0 means a confirmed stored result, 1 a
 * failed start or save, and 3 a run that got stuck.
 */
#include "app/autoplay/autoplay_run.h"

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/level_outcome.h"
#include "app/autoplay/observed_host.h"
#include "app/autoplay/stored_result.h"
#include "app/autoplay/won_levels_seed.h"
#include "app/level/tower_view.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "shell/window_animation.h"

namespace app {
namespace {

// Wording for the start error. Main leaves the switch, so a value outside the listed cases also
// reads as the main map.
const char* mapName(board::MapMode map) {
    switch (map) {
        case board::MapMode::SpecialEvent: return "special-event map";
        case board::MapMode::Bonus: return "bonus map";
        case board::MapMode::Main: break;
    }
    return "main map";
}

// The player's answers once the level is decided: no to the continue offer, tapped on its
// decline button as a player does once the offer is fully open, and a tap on the win show's
// skip button when asked for.
// A press at the middle of the widget, as a finger does: down, a frame, up.
void tapWidget(ScriptHost& host, const engine::GameObject& widget, const char* logLine) {
    const engine::Vec2 point = engine::rectTransformOf(const_cast<engine::GameObject&>(widget)).screenRect().center();
    engine::Log::info(logLine);
    host.pointer(ScriptHost::Pointer::Down, point);
    host.runFrame();
    // No frame runs after the release; play runs one as soon as the answers return.
    host.pointer(ScriptHost::Pointer::Up, point);
}

// Called again on each pass once the level is decided, so a window that is not ready yet is simply
// tried on a later pass.
void answerEndOfLevel(ScriptHost& host, bool skipEnding) {
    hud::GameHuds* huds = game::runningHuds();
    if (huds == nullptr) return;
    if (huds->extraMovesOfferOpen) {
        const engine::GameObject* offer = huds->moreMovesWindow.get();
        const auto* animation = offer != nullptr ? offer->getComponent<shell::WindowAnimation>() : nullptr;
        const engine::GameObject* decline = engine::GameObject::find("DeclineMovesButton");
        if (animation != nullptr && !animation->IsClosed() && decline != nullptr) {
            tapWidget(host, *decline, "Autoplay: continue offer declined");
        }
    }
    const engine::Button* skip = huds->skipButton.get();
    if (skipEnding && skip != nullptr && skip->gameObject().activeInHierarchy() && skip->interactable()) {
        tapWidget(host, skip->gameObject(), "Autoplay: tapping the skip button");
    }
}

}  // namespace

AutoplayRun::AutoplayRun(ScriptHost& host, AutoplayOptions options) : host_(host), options_(options) {}

// Counts upwards from level 1 and stops at the first file that does not load, so levels behind a
// gap are not counted: with files 1, 2, 3 and 5 the result is 3.
int AutoplayRun::shippedLevels(board::MapMode map) {
    // Bounded by the level numbers a map can have below the endless levels.
    int level = 0;
    while (level + 1 < board::LevelFileNames::EndlessLevelStart &&
           engine::Resources::loadText(board::LevelFileNames::levelFile(false, map, level + 1))) {
        ++level;
    }
    return level;
}

bool AutoplayRun::seedSave(std::string& r_error) {
    // An explicit winsBelow goes first, otherwise the level to be played sets the bound. An
    // endless level would give a bound far past the real files, so the main map's count is used: 3
    // shipped levels give 4, which puts all three below it.
    int below = options_.winsBelow > 0 ? options_.winsBelow : options_.level;
    if (options_.winsBelow <= 0 && options_.level >= board::LevelFileNames::EndlessLevelStart) {
        below = shippedLevels(board::MapMode::Main) + 1;
    }
    if (WonLevelsSeed::storeWinsBelow(options_.map, below) < 0) {
        r_error = "the save did not take the won levels below level " + std::to_string(below);
        return false;
    }
    return true;
}

AutoplayReport AutoplayRun::play() {
    AutoplayReport report;
    LevelOutcome outcome;
    // The bot gets this wrapper too, so the frames it runs inside a tap or turn are observed as
    // well. The callback holds a reference to outcome, which is therefore declared first.
    ObservedHost host(host_, [&outcome] { outcome.observe(); });
    const double step = host.fixedStep() > 0.0 ? host.fixedStep() : 1.0 / 60.0;
    const auto firstFrame = engine::Time::frameCount();
    // Game time, not wall time: 120 frames at a step of 1/60 count as 2 seconds however fast they
    // ran.
    auto elapsed = [&] { return static_cast<double>(engine::Time::frameCount() - firstFrame) * step; };
    // Returns a copy of the report, so line, error, taps and turns must be filled in before the
    // call.
    auto finish = [&](int code) {
        report.exitCode = code;
        report.frames = static_cast<long long>(engine::Time::frameCount() - firstFrame);
        report.gameSeconds = elapsed();
        report.levelFile = outcome.levelFile();
        return report;
    };

    host.startGame();
    while (!outcome.started()) {
        if (outcome.missingFile() || elapsed() >= options_.startSeconds) {
            report.error = "level " + std::to_string(options_.level) + " of the " + mapName(options_.map) +
                           " cannot start: " +
                           (outcome.missingFile() ? "its level file \"" + outcome.missingFileName() + "\" " +
                                                          (outcome.fileFault().empty() ? std::string("is missing")
                                                                                       : "is refused: " + outcome.fileFault())
                                                  : "its tower was not built within " +
                                                        std::to_string(static_cast<int>(options_.startSeconds)) +
                                                        " game seconds");
            engine::Log::error("Autoplay: " + report.error);
            return finish(1);
        }
        host.runFrame();
    }

    TowerView view;
    AutoplayBot bot(host, view);
    // Negative means no such stretch is running. A tap or a wait resets it, so only unbroken
    // NoMove steps add up: with a limit of 5, a first one at 12 seconds ends the run at 17.
    double noMoveSince = -1.0;
    auto stuck = [&](const char* reason) {
        report.line = stuckLine(outcome.level(), reason);
        report.taps = bot.taps();
        report.turns = bot.turns();
        // What the bot was waiting for, so a stuck level can be told from a stuck bot.
        std::string why = outcome.decided() ? "the level was decided but its result not saved" : "the tower is settled";
        // Called for the explanation it can write into why; the returned state is not needed.
        if (!outcome.decided()) view.settled(&why);
        engine::Log::warning(std::string("Autoplay: stuck (") + reason + "): " + why);
        return finish(3);
    };
    while (!outcome.saved()) {
        if (elapsed() >= options_.timeCap) return stuck("time-cap");
        if (outcome.decided()) {
            answerEndOfLevel(host, options_.skipEnding);
            host.runFrame();
            continue;
        }
        // Checked only while the level is undecided, so a level decided by the last allowed tap
        // still plays out its ending. The time cap above covers both phases.
        if (bot.taps() >= options_.moveCap) return stuck("move-cap");
        if (bot.step() == AutoplayBot::Step::NoMove) {
            if (noMoveSince < 0.0) noMoveSince = elapsed();
            if (elapsed() - noMoveSince >= options_.noMoveSeconds) return stuck("no-move");
        } else {
            noMoveSince = -1.0;
        }
    }
    report.taps = bot.taps();
    report.turns = bot.turns();
    std::string why;
    if (!confirmStoredResult(outcome, options_.map, host, why)) {
        report.error = "the result of level " + std::to_string(outcome.level()) + " could not be saved: " + why;
        report.line = "error: " + report.error;
        engine::Log::error("Autoplay: " + report.error);
        return finish(1);
    }
    report.line = outcome.resultLine();
    return finish(0);
}

}  // namespace app

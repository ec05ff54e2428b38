/*
 * Passes browser and quit requests on to whoever can serve them: an installed opener and the
 * running engine. The recorded addresses and the opener share one PlatformState, fetched through
 * engineState() on each call.
 */
#include "engine/core/platform.h"

#include "engine/core/engine.h"
#include "engine/core/engine_state.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct PlatformState {
    std::vector<std::string> opened;
    Platform::UrlOpener opener;
};

PlatformState& platform() { return engineState<PlatformState>(); }

}  // namespace

void Platform::openUrl(const std::string& url) {
    PlatformState& state = platform();
    // Recorded before the opener runs, so an address it refuses is still listed.
    state.opened.push_back(url);
    Log::info("opening " + url + " in the browser");
    if (state.opener && !state.opener(url)) Log::warning("the browser did not take " + url);
}

// This is the live list, not a copy; a later openUrl() can invalidate iterators into it.
const std::vector<std::string>& Platform::openedUrls() { return platform().opened; }

void Platform::setUrlOpener(UrlOpener opener) { platform().opener = std::move(opener); }

void Platform::quit() {
    Engine* engine = Engine::instance();
    if (engine == nullptr) {
        Log::warning("quit asked for with no engine running; ignored");
        return;
    }
    Log::info("quitting the game");
    engine->quit();
}

bool Platform::quitRequested() {
    const Engine* engine = Engine::instance();
    // With no engine the answer is false, so a loop waiting on this alone would not end.
    return engine != nullptr && engine->quitRequested();
}

}  // namespace engine

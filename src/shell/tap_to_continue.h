#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"

namespace engine {
class AsyncOperation;
}
namespace game {
class DataBase;
}

namespace shell {

// A screen with rotating short texts that goes on to the map: a quip at start, the map's
// background load after 1 s, and another quip each second until the load is done.
class TapToContinue : public engine::Component {
public:
    engine::Handle<engine::Text> textIntro;
    engine::Handle<game::DataBase> texts;
    std::shared_ptr<engine::AsyncOperation> load;

    void start() override;
    bool wantsUpdate() const override { return false; }
    void startGame() {}

    // The index of the quip to show among `count`: a real draw between 0 and count - 1
    // (both included), truncated, so the last one shows only when the draw hits it
    // exactly; -1 (nothing shown) for an empty list.
    static int drawQuip(int count);

private:
    void showQuip();
    engine::Routine loadRoutine();
};

// Grows its object to 0.627 over 0.5 s (out-back, the usual overshoot) when it starts.
class IntroLogoAnimation : public engine::Component {
public:
    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell

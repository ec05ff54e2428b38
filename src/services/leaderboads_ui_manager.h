#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace services {

// The level leaderboard panels of a map scene. Until the leaderboards are built it keeps
// only how often their panels were hidden, so the level window's hide can be followed.
class LeaderboadsUIManager : public engine::Component {
public:
    // The scene's current manager; absent in scenes without one.
    static LeaderboadsUIManager* instance() {
        LeaderboadsUIManager* held = instance_.get();
        return held != nullptr && held->isPresent() ? held : nullptr;
    }
    void awake() override { instance_ = this; }

    void HideLeaderboards() { ++hideCalls; }
    int hideCalls = 0;

    bool wantsUpdate() const override { return false; }

private:
    static inline engine::Handle<LeaderboadsUIManager> instance_;
};

}  // namespace services

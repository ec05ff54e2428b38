#pragma once

#include "save/singleton.h"

namespace services {

// The map's back-end login manager. This build has no live back end: it only holds the
// login state of the run (logged out until a login succeeds) and, when it starts, lets
// the map's pop-up queue run.
class PlayFabManager final : public save::Singleton<PlayFabManager> {
public:
    // Both the social-network login and the back-end client login are live. Kept for the
    // whole run, so every map scene reads the same answer.
    static bool isLoggedIn();
    static void setLoggedIn(bool loggedIn);

    void singletonAwake() override {}
    // Sets GameControll.allowStackManager: nothing here has to set up a social login first.
    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace services

#pragma once

namespace services {

// The game back end's client: whether a player's login to the back end has succeeded in
// this run. There is no live back end in this build, so nobody logs in until the back-end
// login sets it; it is cleared when the process ends.
class BackEndClient final {
public:
    static bool isLoggedIn();
    static void setLoggedIn(bool loggedIn);
};

}  // namespace services

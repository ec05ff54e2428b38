#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace shell::menus {

// The settings panel's entries whose features live elsewhere (notifications, the feedback
// form, redeem codes, logging in and out). Until those are built each entry only records
// that it was asked for, in order, with a log line.
class SettingsEntries final : public engine::Component {
public:
    void toggleNotifications() { record("notifications"); }
    void openFeedback() { record("feedback"); }
    void openRedeemCode() { record("redeem code"); }
    void logIn() { record("log in"); }
    void logOut() { record("log out"); }

    std::vector<std::string> asked;

    bool wantsUpdate() const override { return false; }

private:
    void record(const char* entry);
};

}  // namespace shell::menus

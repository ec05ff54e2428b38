#pragma once

#include "shell/least_form_window.h"

namespace rewards {

// The reward link's coins window. Its choice between the coins, the expired-coupon and no
// window comes with the link's reward. For now it stands in for them: each call is logged and
// kept, and the window it sits on opens.
class ClaimCoins final : public shell::LeastFormWindow {
public:
    void ShowWindow();
};

}  // namespace rewards

#pragma once

#include "shell/least_form_window.h"

namespace rewards {

// The daily reward window. Its sound and loyalty progress come with the daily reward. For now
// it stands in for them: each call is logged and kept, and the window it sits on opens.
class DailyRewardController final : public shell::LeastFormWindow {
public:
    void ShowDailyWindow();
};

}  // namespace rewards

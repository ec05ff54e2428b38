#pragma once

#include "shell/least_form_window.h"

namespace map {

// The special event's announcement and reminder. Their date rules and the tab bar's place
// behind them come with the special event. For now it stands in for them: each call is logged
// and kept, and the window it sits on opens.
class ShowEvent final : public shell::LeastFormWindow {
public:
    void ShowSpecialEventWindow();
    void ShowSpecialEventWindow2();
};

}  // namespace map

#pragma once

#include "shell/least_form_window.h"

namespace store {

// The after-win offer window. For now it stands in for them: each call is logged and kept, and
// the window it sits on opens.
class ShowWinOffer final : public shell::LeastFormWindow {
public:
    void showWindow();
};

}  // namespace store

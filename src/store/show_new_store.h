#pragma once

#include "shell/least_form_window.h"

namespace store {

// The store window. Its connection check, timers and no-connection window come with the store.
// For now it stands in for them: each call is logged and kept, and the window it sits on opens.
class ShowNewStore final : public shell::LeastFormWindow {
public:
    void ShowWindow();
};

}  // namespace store

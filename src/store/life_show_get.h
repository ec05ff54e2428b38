#pragma once

#include "shell/least_form_window.h"

namespace store {

// The lives window. Its buy and video buttons come with the lives store. For now it stands in
// for them: each call is logged and kept, and the window it sits on opens.
class LifeShowGet final : public shell::LeastFormWindow {
public:
    void ShowWindow();
};

}  // namespace store

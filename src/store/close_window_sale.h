#pragma once

#include "shell/least_form_window.h"

namespace store {

// The season-sale window. Its own clock, which decides whether it opens, comes with the sale.
// For now it stands in for them: each call is logged and kept, and the window it sits on opens.
class CloseWindowSale final : public shell::LeastFormWindow {
public:
    void ShowWindow();
};

}  // namespace store

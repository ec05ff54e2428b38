#pragma once

#include "shell/least_form_window.h"

namespace store {

// The store's pack promotions. The promotion area and each pack's countdown come with the
// store; for now each call is logged and kept.
class SetPromos final : public shell::LeastFormWindow {
public:
    void setPromos();
    void saveTimePromo(int prom);
};

}  // namespace store

#pragma once

#include "shell/least_form_window.h"

namespace rewards {

// The map gift. Its world rule comes with the gifts. For now it stands in for them: each call
// is logged and kept, and the window it sits on opens.
class MapGifts final : public shell::LeastFormWindow {
public:
    void ShowPresentWindow();
};

}  // namespace rewards

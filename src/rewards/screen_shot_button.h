#pragma once

#include "shell/button_controller.h"

namespace rewards {

// The map's screenshot button: a lockable button opened from a level on. It is locked
// before that level ("start" lock) and again after use while the player looks at a world
// beyond the one reached.
class ScreenShotButton : public shell::ButtonController {
public:
    bool lockedAfterUse = false;

    void StartLockButton();
    void LockButton();
    void UnlockButton();
};

}  // namespace rewards

/*
 * Both lock methods enter the same Locked state, so lockedAfterUse is what tells a lock after use
 * from the starting one.
 */
#include "rewards/screen_shot_button.h"

namespace rewards {

void ScreenShotButton::StartLockButton() {
    lockedAfterUse = false;
    ButtonState(ButtonStates::Locked);
}

void ScreenShotButton::LockButton() {
    lockedAfterUse = true;
    ButtonState(ButtonStates::Locked);
}

void ScreenShotButton::UnlockButton() {
    lockedAfterUse = false;
    ButtonState(ButtonStates::Spin);
}

}  // namespace rewards

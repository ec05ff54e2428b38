#pragma once

#include "engine/core/component.h"

namespace rewards {

// The level's screenshot component: takes a picture of the next frame and shares it.
class ScreenShoot : public engine::Component {
public:
    void TakeScreenshot() { ++screenshotsTaken; }
    void ShareScreenshot() { ++screenshotsShared; }
    int screenshotsTaken = 0;
    int screenshotsShared = 0;
    bool wantsUpdate() const override { return false; }
};

}  // namespace rewards

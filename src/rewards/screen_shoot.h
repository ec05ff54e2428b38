#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"

namespace rewards {

// The level's screenshot component. On the desktop there is no share sheet: the picture
// of the next frame drawn is written into the data folder's cache folder and a short
// notice names the file. Headless runs draw no frame, so they only log.
class ScreenShoot : public engine::Component {
public:
    static constexpr const char* kFileName = "shared img.png";
    static constexpr float kNoticeSeconds = 3.0f;

    engine::Handle<engine::Text> notice;  // the short notice, hidden until a share

    // The shutter sound, and a picture of the next frame drawn.
    void TakeScreenshot();
    // Clears the game's cache and writes the picture there; a missing picture or a failed
    // write is one log line, and nothing else changes.
    void ShareScreenshot();

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine hideNoticeRoutine();
};

}  // namespace rewards

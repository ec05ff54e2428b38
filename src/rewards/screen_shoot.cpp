/*
 * Plays the shutter sound and asks for a frame capture in one call, then saves that capture to the
 * cache folder in another. The two calls share no state here but meet in FrameCapture, so a share
 * needs a frame to have been captured first. A saved picture shows the notice, and a routine hides
 * it again after kNoticeSeconds.
 */
#include "rewards/screen_shoot.h"

#include <filesystem>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/frame_capture.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "shell/sound_control.h"

namespace rewards {

void ScreenShoot::TakeScreenshot() {
    if (game::GameControll* gc = game::runningController()) {
        if (shell::SoundControl* sounds = gc->soundControll.get()) sounds->playClip(sounds->cameraShuter);
    }
    engine::FrameCapture::requestNextFrame();
}

void ScreenShoot::ShareScreenshot() {
    namespace fs = std::filesystem;
    const fs::path file = engine::Paths::cacheDir() / kFileName;
    const std::string named = "\"" + file.string() + "\"";
    // Checked before the cache is cleared, so a share with no picture leaves the cache untouched;
    // the write is still called because it fills in the reason for the log.
    if (!engine::FrameCapture::hasFrame()) {
        std::string reason;
        engine::FrameCapture::writeLastFrame(file, reason);
        engine::Log::warning("Share: " + named + " not written: " + reason);
        return;
    }
    // Clearing comes before the folder is made and the file written; in the other order it could
    // take the new picture with it.
    if (game::GameControll* gc = game::runningController()) gc->ClearCache();
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::string reason;
    if (ec) {
        reason = ec.message();
    } else if (engine::FrameCapture::writeLastFrame(file, reason)) {
        engine::Log::info("Share: screenshot written to " + named);
        if (engine::Text* label = notice.get()) {
            label->setText(std::string("Screenshot saved: ") + kFileName);
            label->gameObject().setActive(true);
            startRoutine(hideNoticeRoutine());
        }
        return;
    }
    engine::Log::warning("Share: " + named + " not written: " + reason);
}

engine::Routine ScreenShoot::hideNoticeRoutine() {
    co_await engine::waitSeconds(kNoticeSeconds);
    // The handle is read again after the wait, since the label may have been destroyed meanwhile.
    if (engine::Text* label = notice.get()) label->gameObject().setActive(false);
}

}  // namespace rewards

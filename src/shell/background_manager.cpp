/*
 * Fades the pictures behind a scene's windows and keeps one stored value per level that tells
 * whether the level is open. OpenBackground() and CloseBackground() call each other with
 * isStacking true for the levels below; such fades redraw a picture but leave its stored value
 * alone. Both work through fade(), whose callback stores, draws and, at the end of a close, hides.
 */
#include "shell/background_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace shell {

void BackgroundManager::awake() {
    if (backgroundsAlpha.size() < backgrounds.size()) backgroundsAlpha.resize(backgrounds.size(), 0.0f);
}

bool BackgroundManager::validLevel(int level) {
    if (level >= 0 && level < static_cast<int>(backgrounds.size())) {
        // Grown here too, so a call before awake(), or after pictures were added, still finds a
        // stored value for its level; new entries start at 0, closed.
        if (backgroundsAlpha.size() < backgrounds.size()) backgroundsAlpha.resize(backgrounds.size(), 0.0f);
        return true;
    }
    if (!loggedBadLevel_) {
        loggedBadLevel_ = true;
        engine::Log::warning("BackgroundManager on \"" + gameObject().name() + "\": window level " + std::to_string(level) +
                             " has no background picture (" + std::to_string(backgrounds.size()) +
                             " pictures); that window shows none");
    }
    return false;
}

float BackgroundManager::storedValue(int level) const {
    if (level < 0 || level >= static_cast<int>(backgroundsAlpha.size())) return 0.0f;
    return backgroundsAlpha[static_cast<std::size_t>(level)];
}

void BackgroundManager::store(int level, float value) {
    if (level >= 0 && level < static_cast<int>(backgroundsAlpha.size())) backgroundsAlpha[static_cast<std::size_t>(level)] = value;
}

// Indexes without a check: callers must have passed validLevel() first.
void BackgroundManager::show(int level, float value) {
    engine::Image* picture = backgrounds[static_cast<std::size_t>(level)].get();
    if (picture == nullptr) return;
    engine::Color c = picture->color();
    // With alphaMax 0.75, a fade value of 0.5 gives alpha 0.375, but 0.5 on the gradient level.
    // The stored value stays unscaled, so 1 means open on both.
    c.a = value * factor(level);
    picture->setColor(c);
}

void BackgroundManager::hide(int level) {
    if (engine::Image* picture = backgrounds[static_cast<std::size_t>(level)].get()) picture->gameObject().setActive(false);
}

void BackgroundManager::OpenBackground(int level, float duration, bool isStacking) {
    if (!validLevel(level)) return;
    for (int k = 0; k < level; ++k) {
        if (storedValue(k) == 1.0f) CloseBackground(k, duration, true);
    }
    fade(storedValue(level), 1.0f, duration, [this, level, isStacking](float value, bool) {
        if (engine::Image* picture = backgrounds[static_cast<std::size_t>(level)].get()) picture->gameObject().setActive(true);
        // A stacked fade skips the store, so a covered level keeps its 1 and can be found again
        // when the window above closes.
        if (!isStacking) store(level, value);
        show(level, value);
    });
}

void BackgroundManager::CloseBackground(int level, float duration, bool isStacking) {
    if (!validLevel(level)) return;
    for (int k = isStacking ? level : level - 1; k >= 0; --k) {
        if (storedValue(k) == 1.0f) {
            OpenBackground(k, duration, true);
            break;
        }
    }
    fade(storedValue(level), 0.0f, duration, [this, level, isStacking](float value, bool finished) {
        if (!isStacking) store(level, value);
        const float shown = isStacking && level == gradientLevel ? 1.0f : value;
        show(level, shown);
        if (finished && shown == 0.0f) hide(level);
    });
}

// A fade of no length completes within the call.
void BackgroundManager::fade(float from, float to, float duration, std::function<void(float, bool)> apply) {
    // Written as a negated test so that NaN also counts as no length.
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        apply(to, true);
        return;
    }
    startRoutine(LerpValueOverDuration(from, to, duration, std::move(apply)));
}

engine::Routine BackgroundManager::LerpValueOverDuration(float current, float target, float duration,
                                                         std::function<void(float value, bool finished)> result) {
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        result(target, true);
        co_return;
    }
    float t = 0.0f;
    while (true) {
        // Advances before the first call: with duration 1 and frames of 0.25 s the fraction runs
        // 0.25, 0.5, 0.75, 1, and the finishing call comes one frame later.
        t += engine::Time::deltaTime() / duration;
        result(current + (target - current) * std::min(t, 1.0f), false);
        co_await engine::nextFrame();
        if (t >= 1.0f) break;
    }
    // Passes the target itself, free of rounding, which the exact comparisons with 1 and 0 above
    // depend on.
    result(target, true);
}

}  // namespace shell

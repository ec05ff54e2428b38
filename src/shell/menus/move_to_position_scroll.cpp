/*
 * Opens the window at once and leaves the scroll bar to a routine that waits, then moves the bar a
 * little each frame until its time is up.
 */
#include "shell/menus/move_to_position_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "shell/window_animation.h"

namespace shell::menus {

void MoveToPositionScroll::MoveScroll() {
    if (WindowAnimation* window = WindowToOpen.get()) window->ShowWindow();
    // A second call during a run stops the first, otherwise two routines would write the same bar.
    if (run_.valid()) stopRoutine(run_);
    run_ = startRoutine(scrollRun());
}

engine::Routine MoveToPositionScroll::scrollRun() {
    co_await engine::waitSeconds(kStartDelay);
    // A duration that is no positive number finishes the run on its first frame.
    const bool timed = std::isfinite(TimeToMove) && TimeToMove > 0.0f;
    if (!timed) engine::Log::warning("scroll run: TimeToMove is not a positive number; the bar jumps to its end");
    float t = 0.0f;
    while (true) {
        co_await engine::nextFrame();
        // t is the elapsed share of the duration: with TimeToMove 0.6, a frame of 0.03 s adds
        // 0.05. The last step may pass 1, and the clamp below keeps the bar between its two ends.
        t = timed ? t + engine::Time::deltaTime() / TimeToMove : 1.0f;
        const float c = std::clamp(TimeCurve.evaluate(t), 0.0f, 1.0f);
        if (engine::Scrollbar* bar = ScrollToMove.get()) bar->setValue(startValue + (EndValue - startValue) * c);
        if (t >= 1.0f) break;
    }
}

}  // namespace shell::menus

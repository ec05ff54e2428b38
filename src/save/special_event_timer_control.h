#pragma once

namespace save {

// What the developer reset tool drives on the special-event clock of the object tagged
// "TimerDirector"; the clock component implements it.
class SpecialEventTimerControl {
public:
    virtual ~SpecialEventTimerControl() = default;
    virtual void showTimer() = 0;
    virtual void hideTimer() = 0;
    virtual void setTime(int seconds) = 0;
    virtual void stopTIMER() = 0;
    virtual void startTime() = 0;
};

}  // namespace save

#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Identifies a started routine; stays valid (and reads as not running) after it ends.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool isRunning() const;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Condition, Routine };
    Kind kind = Kind::None;
    double seconds = 0.0;            // Seconds: scaled seconds left; RealSeconds: length
    std::function<bool()> condition;  // Condition
    bool resumeWhen = true;           // Condition: resume when condition() == resumeWhen
    std::uint64_t routine = 0;        // Routine: id of the routine waited for
};

// A timed routine: a C++20 coroutine owned by a component and resumed by the engine's
// scheduler. It does nothing until started with Component::startRoutine.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool empty() const { return !handle_; }
    Handle release() { return std::exchange(handle_, {}); }

    // `co_await otherRoutine()` starts it on the same owner and waits until it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready();
    void await_suspend(Handle h);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Awaitable waits. A wait never ends in the frame it began, so any wait lasts at least
// one frame.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Scaled game seconds (follows the time scale).
WaitAwaiter waitSeconds(double seconds);
// Real seconds, whatever the time scale.
WaitAwaiter waitRealSeconds(double seconds);
// Until the next frame's routine step.
WaitAwaiter nextFrame();
// Until the end of this frame, after every update and late update.
WaitAwaiter endOfFrame();
// Checked once a frame from the next frame on.
WaitAwaiter waitUntil(std::function<bool()> condition);
WaitAwaiter waitWhile(std::function<bool()> condition);
// Until an already started routine ends (at once if it has ended).
WaitAwaiter waitRoutine(RoutineHandle handle);

}  // namespace engine

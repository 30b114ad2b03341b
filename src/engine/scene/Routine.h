#pragma once
// Routines are coroutines owned by a component. They wait for game seconds, real seconds, frames, the
// end of the frame or a condition, and end when cancelled or when their owner is disabled or
// destroyed. A routine may cancel itself. Timed callbacks, repeating calls and tweens are routines too.
//
//   Routine Bell::Toll() {
//       for (int stroke = 0; stroke < strokes; ++stroke) { sound->Play(); co_await Seconds(1.5f); }
//   }
//   tolling = Start(Toll());   // a Task: reassigning or destroying it cancels the routine
//
// Never make a capturing lambda a coroutine: its captures die before the routine does. Use a member
// function or a free function that takes its state by value.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

enum class WaitKind { None, GameSeconds, RealSeconds, Frames, EndOfFrame, Condition };

/// The scheduler's record of one running routine.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    int framesLeft = 0;
    std::function<bool()> condition;
    bool cancelled = false;
    bool running = false;
    bool finished = false;
};

/// Owns a routine: destroying or reassigning the task cancels it.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    Task(Task&& other) noexcept = default;
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Cancel();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Cancel(); }

    /// Stops the routine at its current wait; it never resumes. Safe from inside the routine itself.
    void Cancel();
    /// True while the routine has neither finished nor been cancelled.
    bool Running() const;

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
template <WaitKind K>
struct TimedWait {
    double amount;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits the given seconds of game time; 0 resumes at the next routine phase, never at once.
inline detail::TimedWait<WaitKind::GameSeconds> Seconds(double seconds) {
    return {seconds};
}
/// Waits the given seconds of unscaled time.
inline detail::TimedWait<WaitKind::RealSeconds> RealSeconds(double seconds) {
    return {seconds};
}
/// Waits for the given number of frames (1: the next frame's routine phase).
inline detail::TimedWait<WaitKind::Frames> Frames(int frames) {
    return {static_cast<double>(frames)};
}
inline detail::TimedWait<WaitKind::Frames> NextFrame() {
    return {1};
}
/// Waits until the end of the current frame, after drawing.
inline detail::TimedWait<WaitKind::EndOfFrame> EndOfFrame() {
    return {0};
}

/// Waits until the condition holds; tested once per frame in the routine phase.
struct Until {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Runs `callback` after `seconds` of game time.
Routine DelayedCall(double seconds, std::function<void()> callback);
/// Runs `callback` after `delay`, then every `interval` seconds of game time.
Routine RepeatingCall(double delay, double interval, std::function<void()> callback);

}  // namespace engine

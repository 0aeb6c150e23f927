#pragma once
// Routines: work spread over frames, written as C++20 coroutines and run by a MonoBehaviour.
//
//   Routine Blink() {
//       for (;;) {
//           light->SetActive(!light->ActiveSelf());
//           co_yield WaitForSeconds{0.5f};
//       }
//   }
//   StartCoroutine(Blink());
//
// What a routine may yield, and when it resumes:
//   nullptr / NextFrame{}        next frame, after the Updates
//   WaitForSeconds{s}            after the Updates of the first later frame whose scaled time
//                                (Time::time) is at least s past the yield (never with timeScale 0)
//   WaitForSecondsRealtime{s}    the same in real time (Time::RealtimeSinceStartup)
//   WaitForEndOfFrame{}          in the end-of-frame phase of this frame (next frame's when yielded
//                                during that phase or between frames)
//   WaitUntil{pred}/WaitWhile{pred}
//                                the predicate is tested at once (no wait when already satisfied),
//                                then after the Updates of each later frame
//   another Routine              runs it nested: its first step runs at once, and the outer
//                                routine continues as soon as it finishes
//   a Coroutine handle           waits until that started routine has finished
// A routine is stopped by StopCoroutine/StopAllCoroutines, when its behaviour is destroyed or
// when its game object is deactivated (not when the behaviour is only disabled). An exception
// escaping a step is logged with the behaviour as context and ends the routine (and the routines
// nesting it). Stopped routines' frames are destroyed, running the destructors of their locals.
//
// A routine's parameters are copied into its frame, but a lambda's captures are not: write
// routines as member functions or free functions taking their inputs by value.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace airport::engine {

class MonoBehaviour;

namespace detail {
struct RoutineTask;
class Routines;
}  // namespace detail

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// The handle StartCoroutine gives back: identifies the started routine for StopCoroutine and
// for other routines to wait on. An empty handle (routine not started) is never running.
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;
    explicit operator bool() const { return !task_.expired(); }

private:
    friend class detail::Routines;
    explicit Coroutine(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
    std::weak_ptr<detail::RoutineTask> task_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Nested {
        Handle handle;
    };
    using Instruction = std::variant<std::monostate, NextFrame, WaitForEndOfFrame, WaitForSeconds,
                                     WaitForSecondsRealtime, WaitUntil, WaitWhile, Coroutine, Nested>;

    struct promise_type {
        Instruction instruction;
        std::exception_ptr exception;

        ~promise_type();
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) { return Set(NextFrame{}); }
        std::suspend_always yield_value(NextFrame v) { return Set(v); }
        std::suspend_always yield_value(WaitForEndOfFrame v) { return Set(v); }
        std::suspend_always yield_value(WaitForSeconds v) { return Set(v); }
        std::suspend_always yield_value(WaitForSecondsRealtime v) { return Set(v); }
        std::suspend_always yield_value(WaitUntil v) { return Set(std::move(v)); }
        std::suspend_always yield_value(WaitWhile v) { return Set(std::move(v)); }
        std::suspend_always yield_value(Coroutine v) { return Set(std::move(v)); }
        std::suspend_always yield_value(Routine&& nested) { return Set(Nested{nested.Release()}); }

    private:
        std::suspend_always Set(Instruction value) {
            instruction = std::move(value);
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-constructed or moved-from routine.
    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame.
    Handle Release() noexcept { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace airport::engine

#pragma once
// Whole-request deadlines for blocking network calls: a socket library's time-outs cover the
// connect and each read, so an answer dripped a byte at a time never ends. One thread watches every
// deadline of its watch and, once one has passed, calls its expiry (on that thread), again every
// kRepeat until the caller forgets it: an expiry that stops a connection a moment before the call
// had opened it gets another go. An expiry must therefore be cheap and safe to repeat, and must
// not call back into the watch. The thread starts with the first deadline.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace airport::engine {

class DeadlineWatch {
public:
    using Clock = std::chrono::steady_clock;
    using Id = uint64_t;
    static constexpr std::chrono::milliseconds kRepeat{100};

    DeadlineWatch();
    ~DeadlineWatch();  // stops the thread; expiries not yet called are not called
    DeadlineWatch(const DeadlineWatch&) = delete;
    DeadlineWatch& operator=(const DeadlineWatch&) = delete;

    // Any thread. `expire` runs from `when` on until the id is forgotten.
    Id Watch(Clock::time_point when, std::function<void()> expire);
    // Any thread. Once it returns, that expiry is not running and runs no more.
    void Forget(Id id);
    // Deadlines watched and not forgotten (tests).
    size_t Watched() const;

    // The process's watch, for the web requests.
    static DeadlineWatch& Process();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace airport::engine

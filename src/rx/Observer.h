#pragma once
// The receiving end of a stream: any number of OnNext, then at most one OnError or OnCompleted.
#include <exception>
#include <memory>

namespace airport::rx {

template <class T>
class Observer {
public:
    virtual ~Observer() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <class T>
using ObserverPtr = std::shared_ptr<Observer<T>>;

namespace detail {

template <class T, class Next, class Error, class Completed>
class LambdaObserver final : public Observer<T> {
public:
    LambdaObserver(Next next, Error error, Completed completed)
        : next_(std::move(next)), error_(std::move(error)), completed_(std::move(completed)) {}
    void OnNext(const T& value) override { next_(value); }
    void OnError(std::exception_ptr error) override { error_(error); }
    void OnCompleted() override { completed_(); }

private:
    Next next_;
    Error error_;
    Completed completed_;
};

}  // namespace detail

// An observer from three callables (no grammar checks: for code that keeps the grammar itself).
template <class T, class Next, class Error, class Completed>
ObserverPtr<T> MakeObserver(Next next, Error error, Completed completed) {
    return std::make_shared<detail::LambdaObserver<T, Next, Error, Completed>>(std::move(next), std::move(error),
                                                                                std::move(completed));
}

}  // namespace airport::rx

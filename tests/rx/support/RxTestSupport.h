#pragma once
// Helpers for the reactive-library tests: a recorder of notifications and a frame stepper.
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/TimeSpan.h"
#include "rx/Clock.h"
#include "rx/FrameLoop.h"
#include "rx/Observable.h"

namespace airport::rx::testing {

inline std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "?";
    }
}

// Records what a stream delivers. Must outlive its subscriptions.
template <class T>
struct Recorder {
    std::vector<T> values;
    std::vector<std::string> errors;
    int completed = 0;

    ObserverPtr<T> Observer() {
        return MakeObserver<T>([this](const T& v) { values.push_back(v); },
                               [this](std::exception_ptr e) { errors.push_back(MessageOf(e)); },
                               [this] { ++completed; });
    }
    Disposable SubscribeTo(const Observable<T>& source) { return source.Subscribe(Observer()); }
    bool Terminated() const { return completed > 0 || !errors.empty(); }
};

// Steps whole frames: BeginFrame, Update, LateUpdate, EndOfFrame, with the manual clock advanced
// by each frame's unscaled duration.
class Frames {
public:
    Frames() { Clock::UseManual(); }

    void Step(int count = 1, double dt = 0.1, double timeScale = 1.0) {
        for (int i = 0; i < count; ++i) {
            Clock::Advance(TimeSpan::FromSeconds(dt));
            info_.frameCount += 1;
            info_.deltaTime = dt * timeScale;
            info_.unscaledDeltaTime = dt;
            info_.time += dt * timeScale;
            info_.unscaledTime += dt;
            info_.realtimeSinceStartup = Clock::Now().TotalSeconds();
            FrameLoop::BeginFrame(info_);
            FrameLoop::Update();
            FrameLoop::LateUpdate();
            FrameLoop::EndOfFrame();
        }
    }
    // Only the first half of a frame, so a test can act "during the components' Update".
    void Begin(double dt = 0.1) {
        Clock::Advance(TimeSpan::FromSeconds(dt));
        info_.frameCount += 1;
        info_.deltaTime = info_.unscaledDeltaTime = dt;
        info_.time += dt;
        info_.unscaledTime += dt;
        FrameLoop::BeginFrame(info_);
    }
    void Finish() {
        FrameLoop::Update();
        FrameLoop::LateUpdate();
        FrameLoop::EndOfFrame();
    }
    const FrameInfo& Info() const { return info_; }

private:
    FrameInfo info_;
};

}  // namespace airport::rx::testing

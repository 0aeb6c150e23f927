#pragma once
// Runs the frame loop in real time without a window: frames at a target rate until a stop is
// requested, the application quits, or a duration has passed. Uses rx::Clock for time and
// sleeping, so with a manual rx clock it runs instantly and deterministically.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace airport::engine {

class HeadlessRunner {
public:
    explicit HeadlessRunner(double targetFrameRate = 60.0);  // > 0 (std::invalid_argument)

    // Runs frames until RequestStop(), Application::Quit() or `maxSeconds` of real time (when
    // given). Application::IsPlaying() is true while it runs. Returns the number of frames run.
    // The first frame's delta is one target interval; later ones are the measured time since the
    // previous frame began.
    int64_t Run(std::optional<double> maxSeconds = std::nullopt);
    // Runs frames of one target interval each, back to back without waiting, until `done` answers
    // true after a frame, RequestStop(), Application::Quit() or `maxSeconds` of real time. Returns
    // the number of frames run. The frames' deltas never depend on the machine's speed.
    int64_t RunUnthrottled(const std::function<bool()>& done, std::optional<double> maxSeconds = std::nullopt);

    // Safe from any thread and from a signal handler: the running loop stops after the current
    // frame. A request made before Run starts stops it after its first frame.
    static void RequestStop();
    static bool StopRequested();

    double TargetFrameRate() const { return targetFrameRate_; }
    // Runs after every frame of both loops, before the stop checks (the window draws there).
    void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }

private:
    double targetFrameRate_;
    std::function<void()> afterFrame_;
};

}  // namespace airport::engine

#include "engine/FixedUpdate.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "rx/Disposable.h"

namespace airport::engine {
namespace {

struct State {
    double accumulated = 0.0;
    int64_t steps = 0;
    int64_t nextId = 0;
    std::map<int64_t, std::shared_ptr<std::function<void()>>> listeners;  // in subscription order
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("engine.FixedUpdate", [] { S() = State{}; });

// A frame's scaled time is capped (Time::MaximumDeltaTime), so a frame runs a bounded number of
// steps; the cap here only guards a corrupt delta.
constexpr int kMaxStepsPerFrame = 100;

}  // namespace

rx::Observable<int64_t> FixedUpdate::EveryFixedUpdate() {
    return rx::Observable<int64_t>::Create([](const rx::ObserverPtr<int64_t>& down) {
        State& s = S();
        const int64_t id = s.nextId++;
        s.listeners.emplace(id, std::make_shared<std::function<void()>>([down, count = int64_t{0}]() mutable { down->OnNext(count++); }));
        return rx::Disposable::Create([id] { S().listeners.erase(id); });
    });
}

int64_t FixedUpdate::StepCount() { return S().steps; }

void FixedUpdate::RunDueSteps(float scaledDelta) {
    State& s = S();
    if (scaledDelta > 0.0f) s.accumulated += scaledDelta;
    int ran = 0;
    // A small tolerance so that 0.02 s of float frame time counts as one whole step.
    while (s.accumulated + 1e-6 >= kFixedDeltaTime && ran < kMaxStepsPerFrame) {
        s.accumulated = std::max(0.0, s.accumulated - kFixedDeltaTime);
        ++s.steps;
        ++ran;
        // Listeners may subscribe or dispose while notified: walk a snapshot of the ids.
        std::vector<int64_t> ids;
        ids.reserve(s.listeners.size());
        for (const auto& [id, fn] : s.listeners) ids.push_back(id);
        for (const int64_t id : ids) {
            auto it = s.listeners.find(id);
            if (it == s.listeners.end()) continue;
            const auto fn = it->second;  // kept alive: the listener may dispose itself
            (*fn)();
        }
    }
    if (ran == kMaxStepsPerFrame) s.accumulated = 0.0;
}

}  // namespace airport::engine

/*
 * Runs coroutines for behaviours, with one static list of tasks as shared state. Start wraps a
 * routine in a task and takes its first step at once; Step resumes the innermost frame until Arm
 * records a wait that is not yet met. The after-update and end-of-frame passes walk the list and
 * step the tasks whose wait is over. A task ends in two stages: Finish marks it, and Sweep takes
 * marked tasks off the list once no pass is walking it.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Time.h"
#include "engine/detail/Lifecycle.h"

namespace airport::engine {

// ---- Routine -----------------------------------------------------------------------------------

Routine::promise_type::~promise_type() {
    // A nested routine yielded but never taken over by the scheduler.
    if (auto* nested = std::get_if<Nested>(&instruction); nested && nested->handle) nested->handle.destroy();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Coroutine::IsRunning() const { return detail::Routines::IsRunning(task_); }

namespace detail {
namespace {

// See Lifecycle.cpp: a little slack on due times against rounding in summed frame times.
constexpr double kDueSlack = 1e-6;

// finished counts tasks that are marked but still listed, so Sweep can return without a scan.
// passDepth is above zero while a pass indexes tasks, and then nothing may be erased.
struct State {
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    std::size_t finished = 0;
    int passDepth = 0;
};
State& S() {
    static State state;
    return state;
}

}  // namespace

// Works from the innermost frame outwards, since a nested frame may refer to locals of the one
// that yielded it. Each handle leaves the stack before destroy runs, so a destructor that leads
// back here does not meet it again.
void RoutineTask::DestroyFrames() {
    while (!stack.empty()) {
        Routine::Handle h = stack.back();
        stack.pop_back();
        h.destroy();
    }
}

Coroutine Routines::Start(MonoBehaviour* owner, Routine routine) {
    if (!routine) {
        Debug::LogError("StartCoroutine was given an empty routine.", owner);
        return {};
    }
    if (!owner) return {};
    if (!IsAlive(owner) || !owner->gameObject()->IsAlive() || !owner->gameObject()->ActiveInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner->Name() + "' is inactive!",
                        owner);
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->stack.push_back(routine.Release());
    ++owner->routineCount_;
    S().tasks.push_back(task);
    Coroutine handle{std::weak_ptr<RoutineTask>(task)};
    Step(*task);
    Sweep();
    return handle;
}

void Routines::Stop(MonoBehaviour* owner, const Coroutine& routine) {
    auto task = routine.task_.lock();
    if (task && task->owner == owner) Finish(*task);
}

void Routines::StopAll(MonoBehaviour* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    // Copy: finishing a routine destroys its frame, whose locals may start or stop others.
    std::vector<std::shared_ptr<RoutineTask>> mine;
    for (const auto& task : S().tasks)
        if (task->owner == owner && !task->finished) mine.push_back(task);
    for (const auto& task : mine) Finish(*task);
    Sweep();
}

bool Routines::IsRunning(const std::weak_ptr<RoutineTask>& task) {
    auto t = task.lock();
    return t && !t->finished;
}

// Repeated calls do nothing, which keeps both counters right. The frames of a running task are
// still executing, for example when a routine stops itself, so Step destroys them after the resume
// returns.
void Routines::Finish(RoutineTask& task) {
    if (task.finished) return;
    task.finished = true;
    ++S().finished;
    if (task.owner) --task.owner->routineCount_;
    if (!task.running) task.DestroyFrames();
}

// Runs the task until it has to wait or ends. If outer yields inner, the stack is outer, inner;
// once inner is done it is popped and outer resumes in the same call.
void Routines::Step(RoutineTask& task) {
    task.running = true;
    {
        Lifecycle::DispatchScope scope;
        while (!task.finished && !task.stack.empty()) {
            Routine::Handle h = task.stack.back();
            h.resume();
            if (task.finished) break;
            auto& promise = h.promise();
            if (promise.exception) {
                std::exception_ptr error = std::exchange(promise.exception, nullptr);
                Lifecycle::LogEscaped(error, task.owner);
                Finish(task);
                break;
            }
            // final_suspend suspends, so a completed frame still exists and has to be destroyed by
            // hand.
            if (h.done()) {
                task.stack.pop_back();
                h.destroy();
                if (task.stack.empty()) {
                    Finish(task);
                    break;
                }
                continue;  // the outer routine goes on at once
            }
            // Emptying the promise also takes over a nested handle, which the promise's destructor
            // would otherwise destroy a second time.
            Routine::Instruction instruction = std::exchange(promise.instruction, std::monostate{});
            if (auto* nested = std::get_if<Routine::Nested>(&instruction)) {
                if (nested->handle) task.stack.push_back(std::exchange(nested->handle, nullptr));
                continue;  // its first step runs now
            }
            bool ready = false;
            try {
                // True means the wait is already met, and the loop resumes the same frame at once.
                // A predicate that throws here ends the routine.
                ready = Arm(task, std::move(instruction));
            } catch (...) {
                Lifecycle::LogEscaped(std::current_exception(), task.owner);
                Finish(task);
                break;
            }
            if (!ready) break;
        }
    }
    task.running = false;
    if (task.finished) task.DestroyFrames();
}

bool Routines::Arm(RoutineTask& task, Routine::Instruction instruction) {
    using Wait = RoutineTask::Wait;
    const int64_t frame = Time::FrameCount();
    // Holds the resume back to a later frame by default: NextFrame yielded in frame 10 gives 11,
    // so a pass in frame 10 skips it.
    task.readyFrame = frame + 1;
    task.predicate = nullptr;
    task.other.reset();
    return std::visit(
        [&](auto& value) -> bool {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, NextFrame>) {
                task.wait = Wait::Frame;
                return false;
            } else if constexpr (std::is_same_v<T, WaitForEndOfFrame>) {
                task.wait = Wait::EndOfFrame;
                const bool beforeEnd = EngineLoop::InFrame() && EngineLoop::Phase() != FramePhase::EndOfFrame;
                // Yielded during the Updates of frame 10, the wait is due at the end of frame 10;
                // yielded in the end-of-frame phase it gets 11, so the running pass cannot pick it
                // up again.
                task.readyFrame = beforeEnd ? frame : frame + 1;
                return false;
            } else if constexpr (std::is_same_v<T, WaitForSeconds>) {
                task.wait = Wait::Seconds;
                // At time 2.0 a wait of 0.5 is due at 2.5. A wait of 0 seconds still lasts until
                // the next frame because of readyFrame.
                task.due = Time::TimeAsDouble() + value.seconds;
                return false;
            } else if constexpr (std::is_same_v<T, WaitForSecondsRealtime>) {
                task.wait = Wait::Realtime;
                task.due = Time::RealtimeSinceStartupAsDouble() + value.seconds;
                return false;
            } else if constexpr (std::is_same_v<T, WaitUntil>) {
                if (!value.predicate) throw std::invalid_argument("WaitUntil needs a predicate");
                if (value.predicate()) return true;
                task.wait = Wait::Until;
                task.predicate = std::move(value.predicate);
                return false;
            } else if constexpr (std::is_same_v<T, WaitWhile>) {
                if (!value.predicate) throw std::invalid_argument("WaitWhile needs a predicate");
                if (!value.predicate()) return true;
                task.wait = Wait::While;
                task.predicate = std::move(value.predicate);
                return false;
            } else if constexpr (std::is_same_v<T, Coroutine>) {
                auto other = value.task_.lock();
                if (!other || other->finished) return true;
                if (other.get() == &task) throw std::logic_error("A routine cannot wait for itself");
                task.wait = Wait::Other;
                task.other = other;
                // The current frame is allowed here: if the other routine stands earlier in the
                // list and finishes in this pass, the waiter resumes in the same pass.
                task.readyFrame = frame;
                return false;
            } else {
                return true;  // nested routines are handled by Step
            }
        },
        instruction);
}

void Routines::RunAfterUpdate() {
    using Wait = RoutineTask::Wait;
    State& s = S();
    ++s.passDepth;
    const int64_t frame = Time::FrameCount();
    // Tasks started during the pass are appended beyond n. They had their first step in Start and
    // wait for a later pass.
    const std::size_t n = s.tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a step may start routines, and the growing vector would move
        // its elements.
        std::shared_ptr<RoutineTask> task = s.tasks[i];
        if (task->finished || task->running || task->wait == Wait::EndOfFrame || task->readyFrame > frame) continue;
        // The wait is left as it is. due is an absolute time, so it can pass while the owner is
        // frozen.
        if (task->owner->frozen_) continue;
        bool go = false;
        try {
            switch (task->wait) {
                case Wait::Frame: go = true; break;
                // With due 0.5 and a summed time of 0.4999999, the slack gives 0.5000009 and the
                // wait ends now instead of a frame later.
                case Wait::Seconds: go = Time::TimeAsDouble() + kDueSlack >= task->due; break;
                case Wait::Realtime: go = Time::RealtimeSinceStartupAsDouble() + kDueSlack >= task->due; break;
                case Wait::Until: go = task->predicate(); break;
                case Wait::While: go = !task->predicate(); break;
                case Wait::Other: {
                    auto other = task->other.lock();
                    // An expired pointer also counts as finished, because swept tasks are freed.
                    go = !other || other->finished;
                    break;
                }
                case Wait::EndOfFrame: break;
            }
        } catch (...) {
            Lifecycle::LogEscaped(std::current_exception(), task->owner);
            Finish(*task);
            continue;
        }
        // The predicate may have stopped its own routine, hence the second look at finished.
        if (go && !task->finished) Step(*task);
    }
    --s.passDepth;
    Sweep();
}

// Timed, predicate and routine waits do not count here, only those that end with the coming of a
// frame.
bool Routines::AnyDueNextFrame() {
    using Wait = RoutineTask::Wait;
    for (const std::shared_ptr<RoutineTask>& task : S().tasks)
        if (!task->finished && !task->owner->frozen_ && (task->wait == Wait::Frame || task->wait == Wait::EndOfFrame)) return true;
    return false;
}

void Routines::RunEndOfFrame() {
    State& s = S();
    ++s.passDepth;
    const int64_t frame = Time::FrameCount();
    const std::size_t n = s.tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineTask> task = s.tasks[i];
        if (task->finished || task->running || task->wait != RoutineTask::Wait::EndOfFrame || task->readyFrame > frame)
            continue;
        if (task->owner->frozen_) continue;
        Step(*task);
    }
    --s.passDepth;
    Sweep();
}

void Routines::Sweep() {
    State& s = S();
    if (s.passDepth > 0 || s.finished == 0) return;
    // Safe while a step runs: whoever runs a step holds its task.
    std::erase_if(s.tasks, [](const std::shared_ptr<RoutineTask>& task) { return task->finished; });
    s.finished = 0;
}

void Routines::Reset() {
    State& s = S();
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    tasks.swap(s.tasks);
    s = State{};
    // All tasks are marked before a frame is destroyed, because destructors of locals may ask
    // about or stop other routines; Finish then returns before it touches an owner. Running tasks
    // are left for Step to clean up.
    for (const auto& task : tasks) {
        task->finished = true;
        task->owner = nullptr;
    }
    for (const auto& task : tasks)
        if (!task->running) task->DestroyFrames();
}

}  // namespace detail
}  // namespace airport::engine

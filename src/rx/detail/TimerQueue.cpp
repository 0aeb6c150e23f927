/*
 * Keeps timers in a map sorted by due time and runs those that are due when the owner calls RunDue
 * or RunNext; it has no thread or clock of its own. The map and each entry's action are guarded by
 * one mutex, which is released before an action runs, so actions may add or cancel timers. Handles
 * given out by Add refer to the shared Impl weakly and can outlive the queue.
 */
#include "rx/detail/TimerQueue.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace airport::rx::detail {

using Key = std::pair<double, uint64_t>;
using Action = std::shared_ptr<std::function<void()>>;

namespace {

struct Entry final : IDisposable {
    std::weak_ptr<TimerQueue::Impl> owner;
    Action action;  // guarded by the owner's mutex; shared so a running action survives Dispose
    bool periodic = false;
    double period = 0;
    // True while the entry is in the map under key. It lets Remove be called repeatedly without
    // harm.
    bool queued = false;
    Key key{};
    std::atomic<bool> disposed{false};

    void Dispose() override;
    bool IsDisposed() const override { return disposed.load(); }
};

}  // namespace

// Insert, Remove and Take expect the caller to hold mutex.
class TimerQueue::Impl {
public:
    std::mutex mutex;
    std::map<Key, std::shared_ptr<Entry>> timers;
    uint64_t nextSeq = 0;

    void Insert(const std::shared_ptr<Entry>& entry, double due) {
        // The sequence number keeps keys unique and makes timers with equal due times run in
        // insertion order.
        entry->key = {due, nextSeq++};
        entry->queued = true;
        timers.emplace(entry->key, entry);
    }
    void Remove(Entry& entry) {
        if (!entry.queued) return;
        timers.erase(entry.key);
        entry.queued = false;
    }
    // Takes the timer out (or re-queues it when periodic) and gives its action.
    Action Take(const std::shared_ptr<Entry>& entry, double now) {
        Remove(*entry);
        Action action = entry->action;
        if (entry->periodic) {
            // The next due time follows the schedule, not the moment of running, so small delays
            // do not add up. With due 100 and period 10, running at 103 gives 110. Running at 125
            // would give 110, already past, so missed turns are skipped and the next is 135.
            double next = entry->key.first + entry->period;
            if (next <= now + kEpsilon) next = now + entry->period;
            Insert(entry, next);
        } else {
            // Drops the entry's share of the action, so a handle kept by the caller does not keep
            // a finished one-shot's captures alive.
            entry->action.reset();
        }
        return action;
    }
};

// Cancels future runs but does not wait for one in progress. A periodic timer may dispose itself
// from its own action: Take has already queued the next turn, and Remove takes it out.
void Entry::Dispose() {
    if (disposed.exchange(true)) return;
    Action released;
    if (auto impl = owner.lock()) {
        std::lock_guard lock(impl->mutex);
        impl->Remove(*this);
        released = std::move(action);
    } else {
        released = std::move(action);
    }
    // `released` goes out of scope outside the lock: destroying an action may cancel other timers.
}

namespace {

// Without an onError handler the exception goes through to the caller of RunDue or RunNext.
void Run(const Action& action, const std::function<void(std::exception_ptr)>& onError) {
    if (!action || !*action) return;
    if (!onError) {
        (*action)();
        return;
    }
    try {
        (*action)();
    } catch (...) {
        onError(std::current_exception());
    }
}

}  // namespace

TimerQueue::TimerQueue() : impl_(std::make_shared<Impl>()) {}
TimerQueue::~TimerQueue() { Clear(); }

Disposable TimerQueue::Add(double due, std::function<void()> action, bool periodic, double period) {
    auto entry = std::make_shared<Entry>();
    entry->owner = impl_;
    entry->action = std::make_shared<std::function<void()>>(std::move(action));
    entry->periodic = periodic;
    entry->period = period < 0 ? 0 : period;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->Insert(entry, due);
    }
    return Disposable(entry);
}

// Runs each timer due by now at most once per call. Timers inserted during the call, including
// re-queued periodic ones, get a sequence number at or above limit and wait: if nextSeq is 5 at
// the start, only numbers 0 to 4 run.
void TimerQueue::RunDue(double now, const std::function<void(std::exception_ptr)>& onError) {
    uint64_t limit;
    {
        std::lock_guard lock(impl_->mutex);
        limit = impl_->nextSeq;
    }
    for (;;) {
        Action action;
        {
            std::lock_guard lock(impl_->mutex);
            // The search restarts from the beginning on each pass, since the action just run may
            // have changed the map.
            auto it = impl_->timers.begin();
            while (it != impl_->timers.end() && it->first.first <= now + kEpsilon && it->first.second >= limit) ++it;
            if (it == impl_->timers.end() || it->first.first > now + kEpsilon) return;
            auto entry = it->second;
            action = impl_->Take(entry, now);
        }
        Run(action, onError);
    }
}

// Runs just one timer, with the clock first moved to its due time, so the action sees the time it
// was scheduled for. Calling it until it returns false steps through timers in due order.
bool TimerQueue::RunNext(double until, const std::function<void(double)>& setNow,
                         const std::function<void(std::exception_ptr)>& onError) {
    Action action;
    double due;
    {
        std::lock_guard lock(impl_->mutex);
        auto it = impl_->timers.begin();
        if (it == impl_->timers.end() || it->first.first > until + kEpsilon) return false;
        due = it->first.first;
        auto entry = it->second;
        action = impl_->Take(entry, due);
    }
    setNow(due);
    Run(action, onError);
    return true;
}

std::optional<double> TimerQueue::EarliestDue() const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->timers.empty()) return std::nullopt;
    return impl_->timers.begin()->first.first;
}

std::size_t TimerQueue::Count() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->timers.size();
}

void TimerQueue::Clear() {
    // Actions are destroyed after the lock is released: a destructor may cancel other timers.
    std::map<Key, std::shared_ptr<Entry>> dropped;
    std::vector<Action> actions;
    {
        std::lock_guard lock(impl_->mutex);
        dropped.swap(impl_->timers);
        for (auto& [key, entry] : dropped) {
            // A handle disposed later then finds nothing to erase. Moving the action out releases
            // its captures even while handles keep the entry alive.
            entry->queued = false;
            actions.push_back(std::move(entry->action));
        }
    }
}

}  // namespace airport::rx::detail

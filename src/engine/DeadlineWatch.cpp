#include "engine/DeadlineWatch.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace airport::engine {

struct DeadlineWatch::State {
    struct Entry {
        Clock::time_point when;
        std::function<void()> expire;
    };
    mutable std::mutex mutex;
    std::condition_variable wake;  // a deadline added or forgotten, an expiry ended, or stopping
    std::map<Id, Entry> entries;   // guarded by mutex
    Id nextId = 0;                 // guarded by mutex
    Id running = 0;                // the id whose expiry runs now, 0 for none; guarded by mutex
    bool stopping = false;         // guarded by mutex
    std::thread thread;            // started by the first Watch, under mutex

    void Run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (entries.empty()) {
                wake.wait(lock);
                continue;
            }
            auto earliest = entries.begin();
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (it->second.when < earliest->second.when) earliest = it;
            const Clock::time_point now = Clock::now();
            if (earliest->second.when > now) {
                const Clock::time_point until = earliest->second.when;  // the entry may go while waiting
                wake.wait_until(lock, until);
                continue;
            }
            // Called outside the lock (it takes its caller's locks); Forget waits for it to end.
            running = earliest->first;
            earliest->second.when = now + kRepeat;
            {
                const std::function<void()> expire = earliest->second.expire;
                lock.unlock();
                expire();
            }
            lock.lock();
            running = 0;
            wake.notify_all();
        }
    }
};

DeadlineWatch::DeadlineWatch() : state_(std::make_shared<State>()) {}

DeadlineWatch::~DeadlineWatch() {
    std::thread thread;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        state_->entries.clear();
        thread = std::move(state_->thread);
    }
    state_->wake.notify_all();
    if (thread.joinable()) thread.join();
}

DeadlineWatch::Id DeadlineWatch::Watch(Clock::time_point when, std::function<void()> expire) {
    std::lock_guard lock(state_->mutex);
    const Id id = ++state_->nextId;
    state_->entries.emplace(id, State::Entry{when, std::move(expire)});
    if (!state_->thread.joinable() && !state_->stopping) state_->thread = std::thread([state = state_.get()] { state->Run(); });
    state_->wake.notify_all();
    return id;
}

void DeadlineWatch::Forget(Id id) {
    std::unique_lock lock(state_->mutex);
    state_->entries.erase(id);
    if (std::this_thread::get_id() != state_->thread.get_id()) state_->wake.wait(lock, [&] { return state_->running != id; });
    state_->wake.notify_all();
}

size_t DeadlineWatch::Watched() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries.size();
}

DeadlineWatch& DeadlineWatch::Process() {
    static DeadlineWatch watch;
    return watch;
}

}  // namespace airport::engine

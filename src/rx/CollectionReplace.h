#pragma once
// Replacing the items of a ReactiveCollection by a new list as the smallest set of change events
// (removals, moves, insertions and replacements), so that its observers (a recycled list) animate
// and re-bind only what changed.
//
// The difference is a longest common subsequence of the two lists (Myers' algorithm: time grows
// with the lists' length times the number of differences, not with the product of the lengths).
// Two items are the same item by `AreItemsTheSame` and unchanged by `AreContentsTheSame`
// (operator== for both when no callbacks are given). With move detection, an item removed at
// one place and inserted at another is one move.
//
// ReplaceImmediate computes and applies at once. OrderedReplace::Replace computes on the thread
// pool and applies on the main thread, the requests of one collection in the order they were
// made: a request starts only once the one before it was applied, from the collection as it then
// is. The callbacks run on a pool thread and must only read their two arguments. When the
// collection was changed by other code while a difference was being computed, the difference
// is computed again, at once, on the main thread.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "rx/ReactiveCollection.h"
#include "rx/Scheduler.h"

namespace airport::rx {

template <class T>
struct DiffCallbacks {
    std::function<bool(const T& oldItem, const T& newItem)> AreItemsTheSame;
    std::function<bool(const T& oldItem, const T& newItem)> AreContentsTheSame;
};
template <class T>
using DiffCallbacksFactory = std::function<DiffCallbacks<T>(const std::vector<T>& oldList, const std::vector<T>& newList)>;

namespace detail {

template <class T>
DiffCallbacks<T> CallbacksOrDefault(DiffCallbacks<T> callbacks) {
    if (!callbacks.AreItemsTheSame) callbacks.AreItemsTheSame = [](const T& a, const T& b) { return a == b; };
    if (!callbacks.AreContentsTheSame) callbacks.AreContentsTheSame = [](const T& a, const T& b) { return a == b; };
    return callbacks;
}

// For each new index, the old index it keeps (or -1 for an insertion), from Myers' shortest edit.
template <class T>
std::vector<int> CommonSubsequence(const std::vector<T>& a, const std::vector<T>& b, const DiffCallbacks<T>& cb) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    std::vector<int> keep(static_cast<size_t>(m), -1);
    const int max = n + m, offset = max + 1;
    std::vector<int> v(static_cast<size_t>(2 * max + 3), 0);
    std::vector<std::vector<int>> trace;
    int found = -1;
    for (int d = 0; d <= max && found < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1] : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && cb.AreItemsTheSame(a[x], b[y])) ++x, ++y;
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
        trace.push_back(v);
    }
    // Walks the edit back from the end, recording the diagonal (kept) steps.
    int x = n, y = m;
    for (int d = found; d > 0; --d) {
        const std::vector<int>& prev = trace[static_cast<size_t>(d - 1)];
        const int k = x - y;
        const int prevK = (k == -d || (k != d && prev[offset + k - 1] < prev[offset + k + 1])) ? k + 1 : k - 1;
        const int prevX = prev[offset + prevK], prevY = prevX - prevK;
        while (x > prevX && y > prevY) keep[static_cast<size_t>(--y)] = --x;
        x = prevX;
        y = prevY;
    }
    while (x > 0 && y > 0) keep[static_cast<size_t>(--y)] = --x;
    return keep;
}

}  // namespace detail

// The difference between two lists, as the old index each new item comes from (-1: inserted) and
// whether its content changed.
struct ListDiff {
    std::vector<int> source;      // per new index: the old index it is, or -1
    std::vector<bool> changed;    // per new index: kept or moved, but with other content
    std::vector<bool> moved;      // per new index: an item of the old list outside the common part
    int oldCount = 0;
};

template <class T>
ListDiff ComputeListDiff(const std::vector<T>& oldList, const std::vector<T>& newList, bool detectMoves,
                         DiffCallbacks<T> callbacks) {
    const DiffCallbacks<T> cb = detail::CallbacksOrDefault(std::move(callbacks));
    ListDiff diff;
    diff.oldCount = static_cast<int>(oldList.size());
    diff.source = detail::CommonSubsequence(oldList, newList, cb);
    diff.moved.assign(newList.size(), false);
    if (detectMoves) {
        std::vector<bool> used(oldList.size(), false);
        for (int s : diff.source)
            if (s >= 0) used[static_cast<size_t>(s)] = true;
        for (size_t j = 0; j < newList.size(); ++j) {
            if (diff.source[j] >= 0) continue;
            for (size_t i = 0; i < oldList.size(); ++i) {
                if (used[i] || !cb.AreItemsTheSame(oldList[i], newList[j])) continue;
                used[i] = true;
                diff.source[j] = static_cast<int>(i);
                diff.moved[j] = true;
                break;
            }
        }
    }
    diff.changed.assign(newList.size(), false);
    for (size_t j = 0; j < newList.size(); ++j)
        if (const int s = diff.source[j]; s >= 0) diff.changed[j] = !cb.AreContentsTheSame(oldList[static_cast<size_t>(s)], newList[j]);
    return diff;
}

// Applies the difference to the collection, which must hold the old list: removals from the last,
// then, position by position, insertions, moves into place and replacements of changed items. A
// moved item found in the way of a kept one is moved on to where it belongs, so the kept items
// never move.
template <class T>
void ApplyListDiff(ReactiveCollection<T>& collection, const ListDiff& diff, const std::vector<T>& newList) {
    const int n = static_cast<int>(newList.size());
    std::vector<bool> kept(static_cast<size_t>(diff.oldCount), false), moved(static_cast<size_t>(diff.oldCount), false);
    std::vector<int> newIndexOf(static_cast<size_t>(diff.oldCount), -1);
    std::vector<int> insertedBefore(static_cast<size_t>(n) + 1, 0);  // insertions at new indices below x
    for (int j = 0; j < n; ++j) {
        const int s = diff.source[static_cast<size_t>(j)];
        insertedBefore[static_cast<size_t>(j) + 1] = insertedBefore[static_cast<size_t>(j)] + (s < 0 ? 1 : 0);
        if (s < 0) continue;
        kept[static_cast<size_t>(s)] = true;
        newIndexOf[static_cast<size_t>(s)] = j;
        moved[static_cast<size_t>(s)] = diff.moved[static_cast<size_t>(j)];
    }
    for (int i = diff.oldCount - 1; i >= 0; --i)
        if (!kept[static_cast<size_t>(i)]) collection.RemoveAt(i);
    std::vector<int> work;  // the old index of each item now in the collection (-1: inserted)
    for (int i = 0; i < diff.oldCount; ++i)
        if (kept[static_cast<size_t>(i)]) work.push_back(i);
    auto moveInWork = [&](int from, int to) {
        collection.Move(from, to);
        const int value = work[static_cast<size_t>(from)];
        work.erase(work.begin() + from);
        work.insert(work.begin() + to, value);
    };
    for (int j = 0; j < n; ++j) {
        const int s = diff.source[static_cast<size_t>(j)];
        if (s < 0) {
            collection.Insert(j, newList[static_cast<size_t>(j)]);
            work.insert(work.begin() + j, -1);
            continue;
        }
        int detours = 0;
        while (work[static_cast<size_t>(j)] != s) {
            const int inTheWay = work[static_cast<size_t>(j)];
            const int last = static_cast<int>(work.size()) - 1;
            if (inTheWay >= 0 && moved[static_cast<size_t>(inTheWay)] && detours++ < static_cast<int>(work.size()) && j < last) {
                // Where it will be once the insertions between here and there are made.
                const int t = newIndexOf[static_cast<size_t>(inTheWay)];
                const int target = t - (insertedBefore[static_cast<size_t>(t)] - insertedBefore[static_cast<size_t>(j) + 1]);
                moveInWork(j, std::clamp(target, j + 1, last));
            } else {
                const int at = static_cast<int>(std::find(work.begin() + j, work.end(), s) - work.begin());
                moveInWork(at, j);
            }
        }
        if (diff.changed[static_cast<size_t>(j)]) collection.Set(j, newList[static_cast<size_t>(j)]);
    }
}

template <class T>
void ReplaceImmediate(ReactiveCollection<T>& collection, const std::vector<T>& newValues, bool detectMoves,
                      const DiffCallbacksFactory<T>& callbackCreator = nullptr) {
    const std::vector<T> old = collection.Items();
    DiffCallbacks<T> callbacks = callbackCreator ? callbackCreator(old, newValues) : DiffCallbacks<T>{};
    ApplyListDiff(collection, ComputeListDiff(old, newValues, detectMoves, std::move(callbacks)), newValues);
}

// The off-frame form, one queue per collection (see the top of this file). Destroying it drops
// what is still queued; a difference being computed is then never applied.
template <class T>
class OrderedReplace {
public:
    explicit OrderedReplace(ReactiveCollection<T> collection) : state_(std::make_shared<State>(std::move(collection))) {}
    ~OrderedReplace() { state_->alive = false; }
    OrderedReplace(const OrderedReplace&) = delete;
    OrderedReplace& operator=(const OrderedReplace&) = delete;

    void Replace(std::vector<T> newValues, bool detectMoves, DiffCallbacksFactory<T> callbackCreator = nullptr) {
        state_->queue.push_back(Request{std::move(newValues), detectMoves, std::move(callbackCreator)});
        if (!state_->busy) StartNext(state_);
    }
    // Requests still queued or being computed.
    int Pending() const { return static_cast<int>(state_->queue.size()) + (state_->busy ? 1 : 0); }

private:
    struct Request {
        std::vector<T> values;
        bool detectMoves = false;
        DiffCallbacksFactory<T> callbackCreator;
    };
    struct State {
        explicit State(ReactiveCollection<T> c) : collection(std::move(c)) {}
        ReactiveCollection<T> collection;
        std::deque<Request> queue;
        bool busy = false;
        bool alive = true;
    };
    // What one computation reads and writes: owned by the pool job until handed back.
    struct Job {
        std::vector<T> old;
        Request request;
        DiffCallbacks<T> callbacks;
        ListDiff diff;
        bool computed = false;
    };

    static void StartNext(const std::shared_ptr<State>& state) {
        if (!state->alive || state->queue.empty()) {
            state->busy = false;
            return;
        }
        state->busy = true;
        auto job = std::make_shared<Job>();
        job->request = std::move(state->queue.front());
        state->queue.pop_front();
        job->old = state->collection.Items();
        try {
            if (job->request.callbackCreator) job->callbacks = job->request.callbackCreator(job->old, job->request.values);
        } catch (...) {
            // Reported by the main-thread action, which runs the creator again.
            Scheduler::MainThread().Schedule([state, job] { Finish(state, job); });
            return;
        }
        Scheduler::ThreadPool().Schedule([state, job] {
            try {
                job->diff = ComputeListDiff(job->old, job->request.values, job->request.detectMoves, job->callbacks);
                job->computed = true;
            } catch (...) {
                // A throwing callback: the main thread computes again and reports it there.
            }
            Scheduler::MainThread().Schedule([state, job] { Finish(state, job); });
        });
    }

    static void Finish(const std::shared_ptr<State>& state, const std::shared_ptr<Job>& job) {
        if (!state->alive) return;
        // The next request starts even when an observer of this one throws.
        struct Next {
            const std::shared_ptr<State>& state;
            ~Next() { StartNext(state); }
        } next{state};
        if (job->computed && state->collection.Items() == job->old) {
            ApplyListDiff(state->collection, job->diff, job->request.values);
        } else {
            // Changed meanwhile: the difference no longer fits.
            ReplaceImmediate(state->collection, job->request.values, job->request.detectMoves, job->request.callbackCreator);
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace airport::rx

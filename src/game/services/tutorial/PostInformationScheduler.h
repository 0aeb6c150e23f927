#pragma once
// The queue of things that take over the screen after loading and whenever the player is back on
// the home screen (pending store transactions, the offline popup, daily rewards, funnels): entries
// by priority, run one at a time. The running loop (SubscribeToTriggers) pops the next ready entry
// once the trigger holds and nothing runs, after 5 quiet frames; the entry's stream says while it
// runs. Of equal priorities the one registered last runs first; an entry not ready is skipped and
// an expired one dropped as the walk meets them. One process-wide instance. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rx/Disposable.h"
#include "rx/SerialDisposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

struct PostInformationPriority {
    static constexpr int32_t WordOfTheDay = 10;
    static constexpr int32_t ReconnectionPopup = 100;
    static constexpr int32_t DailyReward = 1000;
    static constexpr int32_t ClassicFunnel = 1995;
    static constexpr int32_t CheckpointFunnel = 2000;
    static constexpr int32_t MandatoryFunnel = 2000;
    static constexpr int32_t PendingTransaction = 10000;
};

enum class PostInformationStatus : int32_t { Ready = 0, NotReady = 1, Expired = 2 };

// Readiness made of several conditions, asked in the order added: the first Expired ends it,
// any NotReady makes it NotReady; none is Ready.
class PostInformationState {
public:
    PostInformationState& Add(std::function<PostInformationStatus()> stateGetter) {
        _stateGetterList.push_back(std::move(stateGetter));
        return *this;
    }
    PostInformationStatus GetState() const;

private:
    std::vector<std::function<PostInformationStatus()>> _stateGetterList;
};

class PostInformationEntry {
public:
    using Running = std::function<rx::Observable<bool>()>;
    // Always ready.
    PostInformationEntry(Running isRunningObservable, int32_t priority, std::string method = {});
    PostInformationEntry(Running isRunningObservable, int32_t priority, PostInformationState state, std::string method = {});
    PostInformationEntry(Running isRunningObservable, int32_t priority, std::function<PostInformationStatus()> getState, std::string method = {});

    // Starts the item; true while it runs, false once over. Called only when the entry runs.
    Running IsRunningObservable;
    int32_t Priority = 0;
    // Asked anew at each look for the next entry.
    std::function<PostInformationStatus()> GetState;
    std::string method;  // "Owner.Function", for the log
    // "EventNotification[Priority=P| Method=Owner.Function]"
    std::string Text() const;
};

class PostInformationQueue {
public:
    void Enqueue(PostInformationEntry entry);
    // The entry to run: the last registered ready one of the highest priority that has one;
    // expired entries met before it are dropped. None when nothing is ready.
    std::optional<PostInformationEntry> Pop();
    // (priority index from the lowest, entry index) of that entry, or (-1, -1).
    std::pair<int, int> FindLastIndexReady();
    rx::Observable<rx::Unit> AddObservable() const { return _addSubject; }
    int DistinctPriorityCount() const { return static_cast<int>(_sortedList.size()); }
    size_t Count() const;
    int32_t HighestPriority() const { return _sortedList.empty() ? 0 : _sortedList.rbegin()->first; }

private:
    std::map<int32_t, std::vector<PostInformationEntry>> _sortedList;
    rx::Subject<rx::Unit> _addSubject;
};

class PostInformationScheduler {
public:
    static constexpr int FrameInterval = 5;

    static PostInformationScheduler& Instance();
    PostInformationScheduler() = default;
    PostInformationScheduler(const PostInformationScheduler&) = delete;
    PostInformationScheduler& operator=(const PostInformationScheduler&) = delete;
    ~PostInformationScheduler();
    void Register(PostInformationEntry entry);
    void Register(PostInformationEntry::Running running, int32_t priority, std::string method = {});

    rx::Observable<bool> IsBusy() const { return _isBusy; }
    bool Busy() const { return _isBusy.Value(); }
    // False first, then true each time a look for an entry found none to run.
    rx::Observable<bool> EmptyListObservable() const;
    // The running loop over the trigger (true: the moment is right); disposing it stops the loop.
    rx::Disposable SubscribeToTriggers(rx::Observable<bool> trigger);
    // One value: the popped entry, or none (also when entries remain but none is ready).
    rx::Observable<std::optional<PostInformationEntry>> GetNextPostInformation();
    // Runs the next entry when subscribed: busy while its stream runs, one value when it ends
    // (its first false); nothing when no entry is ready. A failing item is logged and ends.
    rx::Observable<rx::Unit> RunNextPostInformation();
    void SetBusy(bool isBusy);

    size_t Count() const { return _queue.Count(); }
    int32_t NextPriority() const { return _queue.HighestPriority(); }  // 0 when empty
    static void Log(const std::string& text);

private:
    rx::ReactiveProperty<bool> _isBusy{false};
    rx::Subject<rx::Unit> _onEmptyList;
    PostInformationQueue _queue;
    // The entry running now: its stream usually watches a property of its owner that the stream
    // itself holds, so it is ended here, not left to keep both alive.
    rx::SerialDisposable _running;
};

}  // namespace airport

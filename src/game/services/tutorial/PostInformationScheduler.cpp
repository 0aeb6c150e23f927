/*
 * Keeps waiting entries in lists by priority and runs them one at a time. Registering adds to the
 * queue and signals it; the trigger loop combines that signal with the busy flag and the caller's
 * trigger, then subscribes to a run, which pops an entry, raises busy, follows the entry's stream
 * to its first false and lowers busy again. Lowering busy feeds back into the loop, and that is
 * what starts the next entry. Callbacks that may outlive the scheduler first compare it with the
 * current instance.
 */
#include "game/services/tutorial/PostInformationScheduler.h"

#include <exception>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

PostInformationScheduler*& Current() {
    static PostInformationScheduler* instance = nullptr;
    return instance;
}
const RuntimeReset kReset("tutorial.PostInformationScheduler", [] {
    delete Current();
    Current() = nullptr;
});

std::function<PostInformationStatus()> AlwaysReady() {
    return [] { return PostInformationStatus::Ready; };
}

}  // namespace

// Ends the running entry while the other members are still alive, because its ending calls
// SetBusy(false). When the reset deletes the instance, Current() still names it at this point, so
// that call goes through.
PostInformationScheduler::~PostInformationScheduler() { _running.Dispose(); }

// NotReady does not stop the walk, since a later condition may still say Expired: NotReady, Ready,
// Expired gives Expired. An empty getter counts as Ready.
PostInformationStatus PostInformationState::GetState() const {
    PostInformationStatus result = PostInformationStatus::Ready;
    for (const auto& getter : _stateGetterList) {
        const PostInformationStatus state = getter ? getter() : PostInformationStatus::Ready;
        if (state == PostInformationStatus::Expired) return state;
        if (state == PostInformationStatus::NotReady) result = state;
    }
    return result;
}

PostInformationEntry::PostInformationEntry(Running isRunningObservable, int32_t priority, std::string method)
    : IsRunningObservable(std::move(isRunningObservable)), Priority(priority), GetState(AlwaysReady()), method(std::move(method)) {}

// The lambda holds its own copy of the state, so conditions added to the caller's object
// afterwards do not reach this entry.
PostInformationEntry::PostInformationEntry(Running isRunningObservable, int32_t priority, PostInformationState state, std::string method)
    : IsRunningObservable(std::move(isRunningObservable)), Priority(priority), GetState([state] { return state.GetState(); }), method(std::move(method)) {}

// An empty getState is replaced because the queue calls GetState without testing it.
PostInformationEntry::PostInformationEntry(Running isRunningObservable, int32_t priority, std::function<PostInformationStatus()> getState,
                                           std::string method)
    : IsRunningObservable(std::move(isRunningObservable)), Priority(priority), GetState(getState ? std::move(getState) : AlwaysReady()),
      method(std::move(method)) {}

std::string PostInformationEntry::Text() const {
    // Splits at the last dot: "A.B.Run" gives owner "A.B" and function "Run". Without a dot the
    // owner is empty, so "Run" prints as "Method=.Run".
    const size_t dot = method.rfind('.');
    const std::string owner = dot == std::string::npos ? std::string() : method.substr(0, dot);
    const std::string function = dot == std::string::npos ? method : method.substr(dot + 1);
    return "EventNotification[Priority=" + std::to_string(Priority) + "| Method=" + owner + "." + function + "]";
}

// ---- queue ----

void PostInformationQueue::Enqueue(PostInformationEntry entry) {
    _sortedList[entry.Priority].push_back(std::move(entry));
    // Signalled after the insert, so a listener that looks at once already finds the entry.
    _addSubject.OnNext();
}

std::pair<int, int> PostInformationQueue::FindLastIndexReady() {
    // The keys are copied because the walk erases lists from the map, which would invalidate an
    // iterator standing on them.
    std::vector<int32_t> keys;
    for (const auto& [priority, entries] : _sortedList) keys.push_back(priority);
    // Keys dropped on the way lie above the one looked at, so its index stays its position.
    for (int i = static_cast<int>(keys.size()) - 1; i >= 0; --i) {
        std::vector<PostInformationEntry>& list = _sortedList[keys[static_cast<size_t>(i)]];
        // Walking backwards gives the latest registration first and lets an erase at j shift only
        // entries already looked at. With A, B, C where C is expired and B not ready, C is
        // removed, B stays and A is returned as index 0.
        for (int j = static_cast<int>(list.size()) - 1; j >= 0; --j) {
            const PostInformationEntry& entry = list[static_cast<size_t>(j)];
            switch (entry.GetState()) {
                case PostInformationStatus::Expired:
                    // The text is built before the erase, which leaves the entry reference
                    // dangling.
                    PostInformationScheduler::Log("EventNotification Expired, removed : " + entry.Text());
                    list.erase(list.begin() + j);
                    break;
                case PostInformationStatus::Ready: return {i, j};
                case PostInformationStatus::NotReady: PostInformationScheduler::Log("EventNotification NotReady, skipped : " + entry.Text()); break;
            }
        }
        // No empty list may stay, or HighestPriority would report a priority without entries. With
        // keys 10, 1000 and 2000, dropping 2000 leaves 1000 at index 1.
        if (list.empty()) _sortedList.erase(keys[static_cast<size_t>(i)]);
    }
    return {-1, -1};
}

std::optional<PostInformationEntry> PostInformationQueue::Pop() {
    const auto [i, j] = FindLastIndexReady();
    if (i < 0) return std::nullopt;
    // The index counts from the lowest key of the map as it stands after the walk, so nothing may
    // change the queue between the two steps.
    auto key = std::next(_sortedList.begin(), i);
    std::vector<PostInformationEntry>& list = key->second;
    PostInformationEntry entry = std::move(list[static_cast<size_t>(j)]);
    list.erase(list.begin() + j);
    if (list.empty()) _sortedList.erase(key);
    return entry;
}

size_t PostInformationQueue::Count() const {
    size_t count = 0;
    for (const auto& [priority, entries] : _sortedList) count += entries.size();
    return count;
}

// ---- scheduler ----

PostInformationScheduler& PostInformationScheduler::Instance() {
    if (!Current()) Current() = new PostInformationScheduler();
    return *Current();
}

void PostInformationScheduler::Register(PostInformationEntry entry) {
    Log("Enqueue Notification : " + entry.Text());
    _queue.Enqueue(std::move(entry));
}

void PostInformationScheduler::Register(PostInformationEntry::Running running, int32_t priority, std::string method) {
    Register(PostInformationEntry(std::move(running), priority, std::move(method)));
}

rx::Observable<bool> PostInformationScheduler::EmptyListObservable() const {
    const rx::Observable<bool> found = _onEmptyList.Select([](const rx::Unit&) { return true; });
    // Each subscriber gets its false before it is connected to the subject; empty looks from
    // before the subscription are not replayed.
    return rx::Observable<bool>([found](const rx::ObserverPtr<bool>& down) {
        down->OnNext(false);
        return found.Subscribe(down);
    });
}

rx::Observable<std::optional<PostInformationEntry>> PostInformationScheduler::GetNextPostInformation() {
    // The pop happens at the call, not when the result is subscribed to, so a caller that ignores
    // the result loses the entry.
    std::optional<PostInformationEntry> entry = _queue.Pop();
    if (entry) {
        Log("Get Next Notification : " + entry->Text());
    } else {
        Log("No Next Notification : empty list");
        _onEmptyList.OnNext();
    }
    return rx::Return(std::move(entry));
}

rx::Observable<rx::Unit> PostInformationScheduler::RunNextPostInformation() {
    PostInformationScheduler* self = this;
    // Deferred so that the pop waits for the subscription; each subscription takes an entry of its
    // own.
    return rx::Defer([self]() -> rx::Observable<rx::Unit> {
        std::optional<PostInformationEntry> next;
        // Return delivers during Subscribe, so next is filled before the following line. The
        // capture of a local by reference relies on that.
        self->GetNextPostInformation().Subscribe([&next](const std::optional<PostInformationEntry>& entry) { next = entry; });
        // Busy is not touched on this path. An entry with an empty runner has already left the
        // queue and is dropped here.
        if (!next || !next->IsRunningObservable) return rx::Empty<rx::Unit>();
        // Busy from the subscription to the item's end (its first false, a failure or a drop);
        // a scheduler reset meanwhile (tests) leaves the new one alone.
        const auto setBusy = [self](bool busy) {
            if (Current() == self) self->SetBusy(busy);
        };
        const std::string text = next->Text();
        // A stream of true, true, false yields one Unit at the false, and Take then drops the
        // source. A stream that completes without a false yields nothing. Finally stands after
        // Catch, so busy is lowered after a failure too, and also when the subscription is
        // disposed.
        return next->IsRunningObservable()
            .Where([](const bool& running) { return !running; })
            .Take(1)
            .Select([](const bool&) { return rx::Unit{}; })
            .Catch([text](std::exception_ptr error) {
                // Rethrown only to get at the message; the empty stream returned below keeps the
                // error from reaching the loop's subscriber.
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    engine::Debug::LogError("[EventLauncher] " + text + " failed: " + e.what());
                } catch (...) {
                    engine::Debug::LogError("[EventLauncher] " + text + " failed");
                }
                return rx::Empty<rx::Unit>();
            })
            .DoOnSubscribe([setBusy] { setBusy(true); })
            .Finally([setBusy] { setBusy(false); });
    });
}

rx::Disposable PostInformationScheduler::SubscribeToTriggers(rx::Observable<bool> trigger) {
    PostInformationScheduler* self = this;
    // StartWith gives the third input a first value; without it nothing would come out until an
    // entry was registered. The throttle passes the last value after five frames without a newer
    // one, so a burst of registrations causes one look. The filter comes after it so that a late
    // false cancels a waiting true. Entries that are not ready are not polled: the next look needs
    // a change of busy, a trigger value or a new entry.
    return rx::CombineLatest(_isBusy.AsObservable(), std::move(trigger), _queue.AddObservable().StartWith(rx::Unit{}),
                             [](bool busy, bool now, rx::Unit) { return now && !busy; })
        .ThrottleFrame(FrameInterval)
        .Where([](const bool& go) { return go; })
        .Subscribe([self](const bool&) {
            // The comparison reads only the pointer, so it holds up after a reset has deleted the
            // instance. The run is kept in _running, apart from the loop's own subscription, so
            // disposing the loop does not end an entry already under way.
            if (Current() == self) self->_running.Set(self->RunNextPostInformation().Subscribe([](const rx::Unit&) {}));
        });
}

void PostInformationScheduler::SetBusy(bool isBusy) {
    Log(std::string("Set busy : ") + (isBusy ? "True" : "False"));
    _isBusy.SetValue(isBusy);
}

void PostInformationScheduler::Log(const std::string& text) { engine::Debug::Log("[EventLauncher] " + text); }

}  // namespace airport

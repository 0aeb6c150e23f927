#pragma once
// The stream helpers the whole game calls: boolean filters, subscription shorthands, change
// streams of reactive collections and dictionaries, and a due-time timer. The enabled-period
// binding is in ObservableDisableTrigger.h, the stream queue in ReactiveObservableQueue.h.
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "rx/CompositeDisposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"
#include "rx/SerialDisposable.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace Tinkerholt {

enum class CollectionOperation { Add = 0, Remove = 1, Update = 2, Clear = 3 };

template <class K, class V>
struct DictionaryOperation {
    CollectionOperation Operation;
    K Key;
    V Value;
    bool operator==(const DictionaryOperation&) const = default;
};

template <class V>
struct ValueOperation {
    CollectionOperation Operation;
    V Value;
    bool operator==(const ValueOperation&) const = default;
};

namespace ReactiveExtensions {

using airport::rx::Observable;
using airport::rx::Unit;

// ---- boolean and value filters ----------------------------------------------------------------

inline Observable<bool> WhereTrue(const Observable<bool>& source) {
    return source.Where([](bool v) { return v; });
}
inline Observable<bool> WhereFalse(const Observable<bool>& source) {
    return source.Where([](bool v) { return !v; });
}
inline Observable<bool> Not(const Observable<bool>& source) {
    return source.Select([](bool v) { return !v; });
}
template <class T>
Observable<T> NotNull(const Observable<T>& source) {
    return source.Where([](const T& v) { return v != nullptr; });
}

// True while the latest value of every element's stream is true, emitted each time the combined
// answer is recomputed. An empty list gives the default alone, then completes.
template <class E, class F>
Observable<bool> ToBoolean(const std::vector<E>& list, F elementStream, bool defaultValue) {
    if (list.empty()) return airport::rx::Return(defaultValue);
    std::vector<Observable<bool>> streams;
    streams.reserve(list.size());
    for (const auto& element : list) streams.push_back(elementStream(element));
    return airport::rx::CombineLatest(std::move(streams)).Select([](const std::vector<bool>& values) {
        for (bool v : values)
            if (!v) return false;
        return true;
    });
}

// Relays `other` while the latest boolean is true (each true value restarts it), nothing while false.
template <class T>
Observable<T> SwitchWhenTrue(const Observable<bool>& source, const Observable<T>& other) {
    return source.Select([other](bool v) { return v ? other : airport::rx::Never<T>(); }).Switch();
}
template <class T>
Observable<T> SwitchWhenFalse(const Observable<bool>& source, const Observable<T>& other) {
    return source.Select([other](bool v) { return v ? airport::rx::Never<T>() : other; }).Switch();
}

// ---- subscription shorthands -----------------------------------------------------------------

template <class T>
airport::rx::Disposable Subscribe(const Observable<T>& source, std::function<void()> action) {
    return source.Subscribe([action](const T&) { action(); });
}
template <class T>
airport::rx::Disposable Subscribe(const Observable<T>& source, std::function<void()> action,
                                  std::function<void(std::exception_ptr)> onError) {
    return source.Subscribe([action](const T&) { action(); }, std::move(onError));
}
template <class T>
airport::rx::Disposable SubscribeWithCompletion(const Observable<T>& source, std::function<void()> action,
                                                std::function<void()> onCompleted) {
    return source.Subscribe([action](const T&) { action(); }, std::move(onCompleted));
}
// Splits each tuple into the action's arguments.
template <class... Ts, class F>
airport::rx::Disposable SubscribeTuple(const Observable<std::tuple<Ts...>>& source, F action) {
    return source.Subscribe([action](const std::tuple<Ts...>& t) mutable { std::apply(action, t); });
}
// The first action on each true value, the second on each false value; an absent action is skipped.
inline airport::rx::Disposable SubscribeWithTwoActions(const Observable<bool>& source, std::function<void()> onTrue,
                                                       std::function<void()> onFalse) {
    return source.Subscribe([onTrue, onFalse](const bool& v) {
        if (v && onTrue) onTrue();
        if (!v && onFalse) onFalse();
    });
}
// The action runs when the stream completes or fails, or when the subscriber leaves before that.
template <class T>
Observable<T> DoOnUnsubscribe(const Observable<T>& source, std::function<void()> action) {
    return source.Finally(std::move(action));
}
inline void Trigger(airport::rx::Subject<Unit>& subject) { subject.OnNext(Unit{}); }
inline void Clear(airport::rx::SerialDisposable& holder) { holder.Clear(); }

// ---- collections and dictionaries ------------------------------------------------------------

// Every item already in the collection, in order, at once on subscription; then each item added.
template <class T>
Observable<T> ObserveAddStartingWithCurrentItems(const airport::rx::ReactiveCollection<T>& collection) {
    return airport::rx::Defer([collection] {
        return collection.ObserveAdd().Select([](const auto& e) { return e.Value; }).StartWithList(collection.Items());
    });
}
template <class K, class V, class H>
Observable<airport::rx::DictionaryAddEvent<K, V>> ObserveAddStartingWithCurrentItems(
    const airport::rx::ReactiveDictionary<K, V, H>& dictionary) {
    return airport::rx::Defer([dictionary] {
        std::vector<airport::rx::DictionaryAddEvent<K, V>> current;
        for (const auto& [key, value] : dictionary) current.push_back({key, value});
        return dictionary.ObserveAdd().StartWithList(std::move(current));
    });
}

// The collection itself, each time its count changes and each time an item is replaced (moves emit nothing).
// The subscription holds the collection until it is disposed: bind it to a lifetime.
template <class T>
Observable<airport::rx::ReactiveCollection<T>> ObserveCollectionChanges(const airport::rx::ReactiveCollection<T>& collection) {
    return airport::rx::Merge(collection.ObserveCountChanged().AsUnitObservable(), collection.ObserveReplace().AsUnitObservable())
        .Select([collection](const Unit&) { return collection; });
}
template <class K, class V, class H>
Observable<airport::rx::ReactiveDictionary<K, V, H>> ObserveCollectionChanges(
    const airport::rx::ReactiveDictionary<K, V, H>& dictionary) {
    return airport::rx::Merge(dictionary.ObserveCountChanged().AsUnitObservable(), dictionary.ObserveReplace().AsUnitObservable())
        .Select([dictionary](const Unit&) { return dictionary; });
}

// (Add, entry) for every entry already there, then one operation per change; a reset gives
// (Clear, an empty entry).
template <class K, class V, class H>
Observable<DictionaryOperation<K, V>> ObserveCollectionOperations(const airport::rx::ReactiveDictionary<K, V, H>& dictionary) {
    using Op = DictionaryOperation<K, V>;
    return airport::rx::Defer([dictionary] {
        std::vector<Op> current;
        for (const auto& [key, value] : dictionary) current.push_back({CollectionOperation::Add, key, value});
        auto changes = airport::rx::Merge(
            dictionary.ObserveAdd().Select([](const auto& e) { return Op{CollectionOperation::Add, e.Key, e.Value}; }),
            dictionary.ObserveRemove().Select([](const auto& e) { return Op{CollectionOperation::Remove, e.Key, e.Value}; }),
            dictionary.ObserveReplace().Select(
                [](const auto& e) { return Op{CollectionOperation::Update, e.Key, e.NewValue}; }),
            dictionary.ObserveReset().Select([](const Unit&) { return Op{CollectionOperation::Clear, K{}, V{}}; }));
        return changes.StartWithList(std::move(current));
    });
}

// (operation, value) for one key: (Add, current value) first when present; then Add, Update and
// Remove as the key changes; a reset of the dictionary gives (Remove, the key's last value) when
// the key was present.
template <class K, class V, class H>
Observable<ValueOperation<V>> ObserveValueChangeForKey(const airport::rx::ReactiveDictionary<K, V, H>& dictionary, K key) {
    using Op = ValueOperation<V>;
    return Observable<Op>::Create([dictionary, key](const airport::rx::ObserverPtr<Op>& down) {
        auto last = std::make_shared<std::optional<V>>();
        airport::rx::CompositeDisposable subscriptions;
        V value{};
        if (dictionary.TryGetValue(key, value)) *last = value;
        auto forward = [down](const Op& op) { down->OnNext(op); };
        dictionary.ObserveAdd()
            .Subscribe([=](const auto& e) {
                if (!(e.Key == key)) return;
                *last = e.Value;
                forward({CollectionOperation::Add, e.Value});
            })
            .AddTo(subscriptions);
        dictionary.ObserveReplace()
            .Subscribe([=](const auto& e) {
                if (!(e.Key == key)) return;
                *last = e.NewValue;
                forward({CollectionOperation::Update, e.NewValue});
            })
            .AddTo(subscriptions);
        dictionary.ObserveRemove()
            .Subscribe([=](const auto& e) {
                if (!(e.Key == key)) return;
                last->reset();
                forward({CollectionOperation::Remove, e.Value});
            })
            .AddTo(subscriptions);
        dictionary.ObserveReset()
            .Subscribe([=](const Unit&) {
                if (!last->has_value()) return;
                V removed = **last;
                last->reset();
                forward({CollectionOperation::Remove, removed});
            })
            .AddTo(subscriptions);
        if (last->has_value()) down->OnNext({CollectionOperation::Add, **last});
        return subscriptions.AsDisposable();
    });
}

// One subscription: the first action with each added item, the second with each removed item.
template <class T>
airport::rx::Disposable SubscribeToModifications(const airport::rx::ReactiveCollection<T>& collection,
                                                 std::function<void(const T&)> onAdd,
                                                 std::function<void(const T&)> onRemove) {
    airport::rx::CompositeDisposable both;
    collection.ObserveAdd().Subscribe([onAdd](const auto& e) { onAdd(e.Value); }).AddTo(both);
    collection.ObserveRemove().Subscribe([onRemove](const auto& e) { onRemove(e.Value); }).AddTo(both);
    return both.AsDisposable();
}

// ---- time --------------------------------------------------------------------------------------

// The longest span a due-time timer is started for: 46 whole days or more never emits.
inline constexpr int64_t kDueTimeLimitDays = 46;

// One signal on the main thread when dueTime is reached, then completion. now is nowTime when given,
// else the device's local time. A past due time fires at once unless skipIfPast (then never); a due
// time 46 days or more ahead never fires. The timer runs on the thread pool.
Observable<Unit> DueTimeObservable(const airport::DateTime& dueTime, std::optional<airport::DateTime> nowTime = std::nullopt,
                                   bool skipIfPast = false);

}  // namespace ReactiveExtensions
}  // namespace Tinkerholt

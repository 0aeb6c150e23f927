#pragma once
// Loading placeholders inside a reactive list: while a list of items loads, placeholder items
// stand where the items will go; when the items arrive they take the placeholders' places, extra
// items are added after them and leftover placeholders removed. Subscribing to the returned
// stream puts the placeholders in and starts the load; each loaded list is passed on.
#include <functional>
#include <memory>
#include <vector>

#include "rx/Observable.h"
#include "rx/ReactiveCollection.h"

namespace airport::Orvelle::SkeletonExtensions {

// Placeholder items, given how many items the collection already holds.
template <class T>
using SkeletonBuilder = std::function<std::vector<T>(int existingCount)>;
// Puts the placeholders into the collection; gives the index of the first one.
template <class T>
using SkeletonPlacement = std::function<int(rx::ReactiveCollection<T>& collection, const std::vector<T>& placeholders)>;

template <class T>
rx::Observable<std::vector<T>> AlterWithSkeleton(rx::ReactiveCollection<T> collection, rx::Observable<std::vector<T>> items,
                                                 SkeletonBuilder<T> builder, SkeletonPlacement<T> placement) {
    return rx::Observable<std::vector<T>>::Create([=](const rx::ObserverPtr<std::vector<T>>& down) mutable {
        struct Pending {
            int first = 0;
            int count = 0;
            bool open = true;
        };
        auto pending = std::make_shared<Pending>();
        const std::vector<T> placeholders = builder(collection.Count());
        pending->first = placement(collection, placeholders);
        pending->count = static_cast<int>(placeholders.size());
        // The placeholders go once: at the first list, or when the load fails or ends without one
        // (no grey shapes left standing for a load that will not come).
        auto settle = [collection, pending](const std::vector<T>* loaded) mutable {
            if (!pending->open) return;
            pending->open = false;
            const int arrived = loaded ? static_cast<int>(loaded->size()) : 0;
            const int shared = arrived < pending->count ? arrived : pending->count;
            for (int i = 0; i < shared; ++i) collection.Set(pending->first + i, (*loaded)[static_cast<size_t>(i)]);
            for (int i = shared; i < arrived; ++i) collection.Insert(pending->first + i, (*loaded)[static_cast<size_t>(i)]);
            for (int i = shared; i < pending->count; ++i) collection.RemoveAt(pending->first + shared);
        };
        return items.Subscribe(rx::MakeObserver<std::vector<T>>(
            [down, settle](const std::vector<T>& loaded) mutable {
                settle(&loaded);
                down->OnNext(loaded);
            },
            [down, settle](std::exception_ptr error) mutable {
                settle(nullptr);
                down->OnError(error);
            },
            [down, settle]() mutable {
                settle(nullptr);
                down->OnCompleted();
            }));
    });
}

template <class T>
rx::Observable<std::vector<T>> PrependWithSkeleton(rx::ReactiveCollection<T> collection, rx::Observable<std::vector<T>> items,
                                                   SkeletonBuilder<T> builder) {
    return AlterWithSkeleton<T>(collection, items, builder, [](rx::ReactiveCollection<T>& c, const std::vector<T>& placeholders) {
        for (size_t i = 0; i < placeholders.size(); ++i) c.Insert(static_cast<int>(i), placeholders[i]);
        return 0;
    });
}

template <class T>
rx::Observable<std::vector<T>> AppendWithSkeleton(rx::ReactiveCollection<T> collection, rx::Observable<std::vector<T>> items,
                                                  SkeletonBuilder<T> builder) {
    return AlterWithSkeleton<T>(collection, items, builder, [](rx::ReactiveCollection<T>& c, const std::vector<T>& placeholders) {
        const int first = c.Count();
        for (const T& placeholder : placeholders) c.Add(placeholder);
        return first;
    });
}

// The existing items go too: the placeholders stand for the whole list.
template <class T>
rx::Observable<std::vector<T>> ReplaceWithSkeleton(rx::ReactiveCollection<T> collection, rx::Observable<std::vector<T>> items,
                                                   SkeletonBuilder<T> builder) {
    return AlterWithSkeleton<T>(collection, items, builder, [](rx::ReactiveCollection<T>& c, const std::vector<T>& placeholders) {
        c.Clear();
        for (const T& placeholder : placeholders) c.Add(placeholder);
        return 0;
    });
}

}  // namespace airport::Orvelle::SkeletonExtensions

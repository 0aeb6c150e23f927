#pragma once
// Runs streams with at most maxConcurrent subscribed at once, in arrival order. Each stream holds
// its place until it completes or fails. Enqueue gives a stream that, on subscription, hands the
// stream to the queue and then delivers the first value it gave (or its error), then completes.
// A stream that completes without a value completes its enqueue stream without a value too.
// Entries reach the queue through the main thread's update loop. Dispose stops the queue: running
// streams are unsubscribed and nothing further is taken up.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "rx/ConnectableObservable.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Subject.h"
#include "rx/TimeOperators.h"

namespace Tinkerholt {

template <class T>
class ReactiveObservableQueue {
public:
    struct ResolvedObservable {
        uint64_t Id = 0;                 // identifies the enqueued stream
        std::optional<T> Result;         // a value it gave
        std::exception_ptr Exception;    // its error, if it failed
        bool CompletedEmpty = false;     // it completed without a value
    };

    explicit ReactiveObservableQueue(int maxConcurrent) {
        using airport::rx::Observable;
        auto resolved =
            observables_.ObserveOnMainThread()
                .Select([](const Entry& entry) {
                    const uint64_t id = entry.id;
                    auto gotValue = std::make_shared<bool>(false);
                    return entry.stream
                        .Select([id, gotValue](const T& value) {
                            *gotValue = true;
                            return ResolvedObservable{id, value, nullptr, false};
                        })
                        .Concat(airport::rx::Defer([id, gotValue] {
                            return *gotValue ? airport::rx::Empty<ResolvedObservable>()
                                             : airport::rx::Return(ResolvedObservable{id, std::nullopt, nullptr, true});
                        }))
                        .Catch([id](std::exception_ptr error) {
                            return airport::rx::Return(ResolvedObservable{id, std::nullopt, error, false});
                        });
                })
                .Merge(maxConcurrent < 1 ? 1 : maxConcurrent);
        published_ = std::make_unique<airport::rx::ConnectableObservable<ResolvedObservable>>(resolved.Publish());
        connection_ = published_->Connect();
    }
    ~ReactiveObservableQueue() { Dispose(); }
    ReactiveObservableQueue(const ReactiveObservableQueue&) = delete;
    ReactiveObservableQueue& operator=(const ReactiveObservableQueue&) = delete;

    airport::rx::Observable<T> Enqueue(const airport::rx::Observable<T>& stream) {
        auto published = published_->AsObservable();
        auto entries = observables_;
        auto nextId = nextId_;
        return airport::rx::Defer([published, entries, nextId, stream]() mutable {
            const uint64_t id = ++*nextId;
            return airport::rx::Observable<T>::Create([published, entries, id, stream](const airport::rx::ObserverPtr<T>& down) mutable {
                auto subscription =
                    published.Where([id](const ResolvedObservable& r) { return r.Id == id; })
                        .Take(1)
                        .Subscribe(
                            [down](const ResolvedObservable& r) {
                                if (r.Exception) {
                                    down->OnError(r.Exception);
                                    return;
                                }
                                if (r.Result) down->OnNext(*r.Result);
                                down->OnCompleted();
                            },
                            [down](std::exception_ptr error) { down->OnError(error); }, [] {});
                entries.OnNext(Entry{id, stream});
                return subscription;
            });
        });
    }

    void Dispose() { connection_.Dispose(); }

private:
    struct Entry {
        uint64_t id;
        airport::rx::Observable<T> stream;
    };
    airport::rx::Subject<Entry> observables_;
    std::unique_ptr<airport::rx::ConnectableObservable<ResolvedObservable>> published_;
    airport::rx::Disposable connection_;
    std::shared_ptr<uint64_t> nextId_ = std::make_shared<uint64_t>(0);
};

namespace ReactiveExtensions {
// The stream run through the queue.
template <class T>
airport::rx::Observable<T> WaitInQueue(const airport::rx::Observable<T>& stream, ReactiveObservableQueue<T>& queue) {
    return queue.Enqueue(stream);
}
}  // namespace ReactiveExtensions

}  // namespace Tinkerholt

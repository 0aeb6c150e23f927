/*
 * Joins a source to a subject through a shared State that records whether a connection exists and
 * which one it is. Subscribers attach to the subject only; Connect attaches the subject's observer
 * to the source. RefCount drives Connect and Disconnect from a subscriber count, and the Publish,
 * Replay and Share operators differ in the subject they supply or in adding RefCount.
 */
#pragma once
// A published stream: subscribers listen to an inner subject, and Connect subscribes that subject
// to the source once for all of them. A handle (copies share the publication).
#include <cstdint>
#include <memory>

#include "rx/BehaviorSubject.h"
#include "rx/Observable.h"
#include "rx/ReplaySubject.h"
#include "rx/Subject.h"

namespace airport::rx {

template <class T>
class ConnectableObservable : public Observable<T> {
public:
    ConnectableObservable(Observable<T> source, Observable<T> subject, ObserverPtr<T> subjectObserver)
        : ConnectableObservable(std::make_shared<State>(std::move(source), std::move(subjectObserver)),
                                std::move(subject)) {}

    // Subscribes the subject to the source, unless already connected; disposing the returned
    // handle (any handle of the current connection) disconnects. A later Connect connects again.
    Disposable Connect() const { return State::Connect(state_); }
    bool IsConnected() const { return state_->connected; }

    // Connects with the first subscriber and disconnects when the last one leaves.
    Observable<T> RefCount() const {
        auto state = state_;
        auto subject = subject_;
        return Observable<T>([state, subject](const ObserverPtr<T>& down) {
            // Subscribing to the subject comes before connecting, so values the source emits
            // during Connect reach this first subscriber.
            auto subscription = subject.Subscribe(down);
            ++state->refCount;
            Disposable connection;
            // With two subscribers the count goes 1, 2 and only the first connects; as they leave
            // it goes 1, 0 and only the last disconnects. The connection handle can be dropped
            // here, since letting go of it does not dispose it.
            if (!state->connected) connection = State::Connect(state);
            return Disposable::Create([state, subscription] {
                subscription.Dispose();
                // The generation is read when the last subscriber leaves, so this ends whichever
                // connection is current then, even one made by a direct Connect.
                if (--state->refCount == 0) State::Disconnect(state, state->generation);
            });
        });
    }

private:
    struct State {
        State(Observable<T> s, ObserverPtr<T> o) : source(std::move(s)), observer(std::move(o)) {}
        Observable<T> source;
        ObserverPtr<T> observer;
        Disposable connection;
        bool connected = false;
        // Numbers the connections so that an old handle cannot end a newer one: after connecting
        // (1), disconnecting and connecting again (2), disposing the first handle finds 1 != 2 and
        // does nothing.
        uint64_t generation = 0;
        int refCount = 0;

        static Disposable Connect(const std::shared_ptr<State>& self) {
            if (!self->connected) {
                // Set before subscribing, so a Connect made from within the source's Subscribe
                // does not subscribe a second time.
                self->connected = true;
                const uint64_t generation = ++self->generation;
                try {
                    auto connection = self->source.Subscribe(self->observer);
                    // A source may emit during Subscribe, and an observer may then disconnect
                    // while the connection is not yet stored. The new subscription is stored only
                    // if this attempt is still the current one.
                    if (self->connected && self->generation == generation) {
                        self->connection = connection;
                    } else {
                        connection.Dispose();  // disconnected while connecting
                    }
                } catch (...) {
                    // A failed subscribe leaves the state unconnected, so a later Connect can try
                    // again.
                    self->connected = false;
                    throw;
                }
            }
            const uint64_t generation = self->generation;
            return Disposable::Create([self, generation] { Disconnect(self, generation); });
        }
        static void Disconnect(const std::shared_ptr<State>& self, uint64_t generation) {
            if (!self->connected || self->generation != generation) return;
            self->connected = false;
            // The state is cleared before the disposal runs, so a Disconnect made from inside it
            // returns at once.
            auto connection = std::move(self->connection);
            self->connection = Disposable();
            connection.Dispose();
        }
    };

    // The base's lambda copies the subject before subject_ takes it by move, as bases are
    // initialised first.
    ConnectableObservable(std::shared_ptr<State> state, Observable<T> subject)
        : Observable<T>([subject](const ObserverPtr<T>& observer) { return subject.Subscribe(observer); }),
          state_(std::move(state)),
          subject_(std::move(subject)) {}

    std::shared_ptr<State> state_;
    Observable<T> subject_;
};

template <class T>
ConnectableObservable<T> Observable<T>::Publish() const {
    Subject<T> subject;
    return ConnectableObservable<T>(*this, subject.AsObservable(), subject.AsObserver());
}
// Until a source value arrives, subscribers get initialValue, even before Connect.
template <class T>
ConnectableObservable<T> Observable<T>::Publish(T initialValue) const {
    BehaviorSubject<T> subject(std::move(initialValue));
    return ConnectableObservable<T>(*this, subject.AsObservable(), subject.AsObserver());
}
template <class T>
ConnectableObservable<T> Observable<T>::Replay(std::size_t bufferSize) const {
    ReplaySubject<T> subject(bufferSize);
    return ConnectableObservable<T>(*this, subject.AsObservable(), subject.AsObserver());
}
// Each call makes its own subject and count, so subscribers share one source subscription only if
// they use the same returned stream.
template <class T>
Observable<T> Observable<T>::Share() const {
    return Publish().RefCount();
}

}  // namespace airport::rx

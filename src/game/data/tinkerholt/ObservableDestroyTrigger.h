#pragma once
// Ties subscriptions to the lifetime of a scene object: they are disposed when the object is
// destroyed (or freed without ever having been activated). One per object, added on demand.
#include "engine/MonoBehaviour.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"

namespace airport::engine {
class GameObject;
class Component;
}  // namespace airport::engine

namespace Tinkerholt {

class ObservableDestroyTrigger : public airport::engine::MonoBehaviour {
public:
    ~ObservableDestroyTrigger() override;

    // Disposed with the object; disposed at once when the object is already destroyed.
    void AddDisposableOnDestroy(const airport::rx::Disposable& subscription);
    bool IsDestroyed() const { return destroyed_; }

    // The trigger of the object, added when missing; null for a null or destroyed object.
    static ObservableDestroyTrigger* GetOrAdd(airport::engine::GameObject* gameObject);

protected:
    void OnDestroy() override;

private:
    airport::rx::CompositeDisposable disposables_;
    bool destroyed_ = false;
};

// `AddTo(subscription, gameObject)`: the subscription lives until the object is destroyed. A null
// or destroyed object disposes it at once. Gives the subscription back.
const airport::rx::Disposable& AddTo(const airport::rx::Disposable& subscription,
                                     airport::engine::GameObject* gameObject);
const airport::rx::Disposable& AddTo(const airport::rx::Disposable& subscription,
                                     const airport::engine::Component* component);

}  // namespace Tinkerholt

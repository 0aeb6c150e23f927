/*
 * Ties subscriptions to the life of a game object. AddTo finds or adds the object's trigger and
 * hands it the subscription, which is disposed when the trigger is destroyed; if there is no live
 * object to tie it to, it is disposed at once.
 */
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"

#include "engine/GameObject.h"

namespace Tinkerholt {

using airport::engine::GameObject;

ObservableDestroyTrigger::~ObservableDestroyTrigger() { disposables_.Dispose(); }

void ObservableDestroyTrigger::AddDisposableOnDestroy(const airport::rx::Disposable& subscription) {
    // After destruction nothing would come to dispose a stored subscription, so a late one ends
    // here.
    if (destroyed_ || !IsAlive()) {
        subscription.Dispose();
        return;
    }
    disposables_.Add(subscription);
}

void ObservableDestroyTrigger::OnDestroy() {
    // Set before disposing, so that a subscription added while the others are being disposed is
    // ended at once.
    destroyed_ = true;
    disposables_.Dispose();
}

ObservableDestroyTrigger* ObservableDestroyTrigger::GetOrAdd(GameObject* gameObject) {
    if (!airport::engine::IsAlive(gameObject)) return nullptr;
    if (auto* trigger = gameObject->GetComponent<ObservableDestroyTrigger>()) return trigger;
    return gameObject->AddComponent<ObservableDestroyTrigger>();
}

const airport::rx::Disposable& AddTo(const airport::rx::Disposable& subscription, GameObject* gameObject) {
    if (auto* trigger = ObservableDestroyTrigger::GetOrAdd(gameObject))
        trigger->AddDisposableOnDestroy(subscription);
    else
        subscription.Dispose();
    return subscription;
}

const airport::rx::Disposable& AddTo(const airport::rx::Disposable& subscription,
                                     const airport::engine::Component* component) {
    if (!airport::engine::IsAlive(component)) {
        subscription.Dispose();
        return subscription;
    }
    return AddTo(subscription, component->gameObject());
}

}  // namespace Tinkerholt

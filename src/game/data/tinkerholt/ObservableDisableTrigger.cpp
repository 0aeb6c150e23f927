/*
 * Holds the bound subscriptions in one composite that is emptied when the object is disabled, and
 * polls a second list once per frame to end behaviour bindings sooner. The AddToOnDisable
 * overloads check the target, fetch or add its trigger and hand the subscription over, or dispose
 * it on the spot when a check fails. A behaviour binding sits in both the composite and the polled
 * list, so whichever event comes first ends it.
 */
#include "game/data/tinkerholt/ObservableDisableTrigger.h"

#include "engine/GameObject.h"
#include "rx/FrameStreams.h"

namespace Tinkerholt {

using airport::engine::Behaviour;
using airport::engine::GameObject;

// Covers a trigger freed without OnDestroy; after OnDestroy these calls find everything already
// disposed.
ObservableDisableTrigger::~ObservableDisableTrigger() {
    behaviourCheckDisposable_.Dispose();
    disposablesOnDisable_.Dispose();
}

airport::rx::Observable<airport::rx::Unit> ObservableDisableTrigger::OnDisableAsObservable() {
    // Created on the first request and shared by later ones until the next disable.
    if (!onDisable_) onDisable_.emplace();
    return onDisable_->AsObservable();
}

void ObservableDisableTrigger::Awake() {
    // The callback holds a Ref instead of a raw this, and the Get() test skips a tick that finds
    // the trigger gone.
    airport::engine::Ref<ObservableDisableTrigger> self(this);
    behaviourCheckDisposable_ = airport::rx::EveryUpdate().Subscribe([self](const int64_t&) {
        if (auto* trigger = self.Get()) trigger->CheckBehaviours();
    });
}

void ObservableDisableTrigger::CheckBehaviours() {
    // Removal actions may bind again; walk a snapshot and keep what was added meanwhile.
    auto pending = std::move(behaviourDisposables_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before removal
    // actions can append to it.
    behaviourDisposables_.clear();
    std::vector<std::pair<std::function<void()>, airport::engine::Ref<Behaviour>>> kept;
    for (auto& entry : pending) {
        Behaviour* behaviour = entry.second.Get();
        if (!behaviour || !behaviour->Enabled())
            entry.first();
        else
            kept.push_back(std::move(entry));
    }
    // Bindings made during the walk follow the survivors: with A disabled, B enabled and C bound
    // while A is removed, the list ends as B, C.
    for (auto& added : behaviourDisposables_) kept.push_back(std::move(added));
    behaviourDisposables_ = std::move(kept);
}

void ObservableDisableTrigger::AddDisposableOnDisable(const airport::rx::Disposable& subscription) {
    disposablesOnDisable_.Add(subscription);
}

void ObservableDisableTrigger::AddBehaviourDisposable(const airport::rx::Disposable& subscription, Behaviour* behaviour) {
    disposablesOnDisable_.Add(subscription);
    auto composite = disposablesOnDisable_;
    behaviourDisposables_.emplace_back([composite, subscription] { composite.Remove(subscription); },
                                       airport::engine::Ref<Behaviour>(behaviour));
}

void ObservableDisableTrigger::OnDisable() {
    if (onDisable_) {
        // The local keeps the subject usable after the reset. Resetting before OnNext means a
        // request made inside a callback is not completed by the OnCompleted below.
        auto subject = *onDisable_;
        onDisable_.reset();  // a later request gets a new subject
        subject.OnNext(airport::rx::Unit{});
        subject.OnCompleted();
    }
    behaviourDisposables_.clear();
    // Clear, unlike the Dispose in OnDestroy, leaves the composite able to take subscriptions for
    // the next enabled period.
    disposablesOnDisable_.Clear();
}

void ObservableDisableTrigger::OnDestroy() {
    behaviourCheckDisposable_.Dispose();
    disposablesOnDisable_.Dispose();
}

ObservableDisableTrigger* ObservableDisableTrigger::GetOrAdd(GameObject* gameObject) {
    if (!airport::engine::IsAlive(gameObject)) return nullptr;
    if (auto* trigger = gameObject->GetComponent<ObservableDisableTrigger>()) return trigger;
    return gameObject->AddComponent<ObservableDisableTrigger>();
}

namespace ReactiveExtensions {

const airport::rx::Disposable& AddToOnDisable(const airport::rx::Disposable& subscription, Behaviour* behaviour) {
    if (!airport::engine::IsAlive(behaviour)) {
        subscription.Dispose();
        return subscription;
    }
    GameObject* object = behaviour->gameObject();
    auto* trigger = ObservableDisableTrigger::GetOrAdd(object);
    if (!trigger || !object->ActiveInHierarchy() || !behaviour->Enabled()) {
        subscription.Dispose();
        return subscription;
    }
    trigger->AddBehaviourDisposable(subscription, behaviour);
    return subscription;
}

const airport::rx::Disposable& AddToOnDisable(const airport::rx::Disposable& subscription, GameObject* gameObject) {
    auto* trigger = ObservableDisableTrigger::GetOrAdd(gameObject);
    // A null gameObject gives a null trigger, so the short circuit keeps ActiveInHierarchy from
    // being called on it.
    if (!trigger || !gameObject->ActiveInHierarchy()) {
        subscription.Dispose();
        return subscription;
    }
    trigger->AddDisposableOnDisable(subscription);
    return subscription;
}

const airport::rx::Disposable& AddToOnDisable(const airport::rx::Disposable& subscription,
                                              const airport::engine::Component* component) {
    if (!airport::engine::IsAlive(component)) {
        subscription.Dispose();
        return subscription;
    }
    return AddToOnDisable(subscription, component->gameObject());
}

}  // namespace ReactiveExtensions
}  // namespace Tinkerholt

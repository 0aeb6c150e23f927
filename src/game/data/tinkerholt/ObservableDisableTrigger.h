#pragma once
// Binds subscriptions to an enabled period. A subscription bound while its object is active (and
// its behaviour enabled) lives until the object is first disabled, or, for a behaviour binding,
// until the per-frame check after the Updates finds the behaviour disabled or gone, whichever
// comes first. Re-enabling does not bring it back. Binding to an inactive object or a disabled
// behaviour disposes the subscription at once. One trigger per object, shared by every binding.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport::engine {
class GameObject;
class Component;
}  // namespace airport::engine

namespace Tinkerholt {

class ObservableDisableTrigger : public airport::engine::MonoBehaviour {
public:
    ~ObservableDisableTrigger() override;

    // One signal when the object is next disabled, then completion.
    airport::rx::Observable<airport::rx::Unit> OnDisableAsObservable();

    void AddDisposableOnDisable(const airport::rx::Disposable& subscription);
    void AddBehaviourDisposable(const airport::rx::Disposable& subscription, airport::engine::Behaviour* behaviour);

    static ObservableDisableTrigger* GetOrAdd(airport::engine::GameObject* gameObject);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckBehaviours();

    std::optional<airport::rx::Subject<airport::rx::Unit>> onDisable_;
    airport::rx::CompositeDisposable disposablesOnDisable_;
    std::vector<std::pair<std::function<void()>, airport::engine::Ref<airport::engine::Behaviour>>> behaviourDisposables_;
    airport::rx::Disposable behaviourCheckDisposable_;
};

namespace ReactiveExtensions {
// Binds the subscription to the behaviour's enabled period; a missing behaviour disposes it at once.
const airport::rx::Disposable& AddToOnDisable(const airport::rx::Disposable& subscription,
                                              airport::engine::Behaviour* behaviour);
// Binds it to the enabled period of the component's game object.
const airport::rx::Disposable& AddToOnDisable(const airport::rx::Disposable& subscription,
                                              const airport::engine::Component* component);
const airport::rx::Disposable& AddToOnDisable(const airport::rx::Disposable& subscription,
                                              airport::engine::GameObject* gameObject);
}  // namespace ReactiveExtensions

}  // namespace Tinkerholt

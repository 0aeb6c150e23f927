#pragma once
// A view's way to its model: the nearest ModelHolder on its object or the object's parents
// (inactive ones included, since views are often wired while their screen is hidden).
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/data/tinkerholt/ModelHolder.h"
#include "game/data/tinkerholt/ReactiveExtensions.h"
#include "rx/Observable.h"

namespace Tinkerholt::ModelHolderExtensions {

namespace detail {
// Throws airport::engine::NullReferenceException naming the object.
[[noreturn]] void ThrowNoHolderFound(const airport::engine::GameObject* gameObject);
const airport::engine::GameObject* GameObjectOf(const airport::engine::Component* component);
}  // namespace detail

// The nearest holder as ModelHolder<T>; an invalid view (IsValid() false) when there is none.
template <class T>
ModelHolder<T> GetModelHolder(const airport::engine::GameObject* gameObject) {
    if (!airport::engine::IsAlive(gameObject)) return {};
    auto* holder = gameObject->GetComponentInParent<ModelHolder<>>(true);
    return holder ? holder->Cast<T>() : ModelHolder<T>();
}
template <class T>
ModelHolder<T> GetModelHolder(const airport::engine::Component* component) {
    return GetModelHolder<T>(detail::GameObjectOf(component));
}

// The nearest holder's typed model stream. No holder throws airport::engine::NullReferenceException.
template <class T>
airport::rx::Observable<std::shared_ptr<T>> GetModelObservable(const airport::engine::GameObject* gameObject) {
    ModelHolder<T> holder = GetModelHolder<T>(gameObject);
    if (!holder.IsValid()) detail::ThrowNoHolderFound(gameObject);
    return holder.ModelObservable();
}
template <class T>
airport::rx::Observable<std::shared_ptr<T>> GetModelObservable(const airport::engine::Component* component) {
    return GetModelObservable<T>(detail::GameObjectOf(component));
}

// The same without null models.
template <class T>
airport::rx::Observable<std::shared_ptr<T>> GetModelObservableNotNull(const airport::engine::GameObject* gameObject) {
    return ReactiveExtensions::NotNull(GetModelObservable<T>(gameObject));
}
template <class T>
airport::rx::Observable<std::shared_ptr<T>> GetModelObservableNotNull(const airport::engine::Component* component) {
    return GetModelObservableNotNull<T>(detail::GameObjectOf(component));
}

}  // namespace Tinkerholt::ModelHolderExtensions

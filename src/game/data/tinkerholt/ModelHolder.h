#pragma once
// The model a view shows, held on the root of the view (or list item) so that every view below it
// reads the same one. ModelHolder<> is the scene component, holding an untyped model; Cast<T>()
// gives ModelHolder<T>, a typed view over the same property and force flag.
//
// Setting the model notifies the subscribers only when it is a different object, unless the
// holder forces notification, in which case every assignment notifies (also of the same object).
// Models are compared by identity, as references are.
//
//   auto* holder = item->AddComponent<Tinkerholt::ModelHolder<>>();
//   holder->SetModel(std::make_shared<AirlineRow>(airline));
//   holder->Cast<IAirlineRow>().ModelObservable().Subscribe(...);   // or ModelHolderExtensions
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/MonoBehaviour.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

namespace Tinkerholt {

// A model cast to a type it is not.
class InvalidCastException : public std::bad_cast {
public:
    explicit InvalidCastException(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A reference to a model of any type: shared ownership (or none, for objects that live longer
// than every view, see Unowned), its identity, and what it can be cast to. Cast<T> succeeds when
// T is the type it was stored as or a public base of that type (an interface the model
// implements); the model's static type when stored is what counts, so store the concrete model.
class UntypedModel {
public:
    UntypedModel() = default;
    UntypedModel(std::nullptr_t) {}
    template <class U>
    UntypedModel(std::shared_ptr<U> model) {
        if (!model) return;
        using Plain = std::remove_cv_t<U>;
        ptr_ = std::const_pointer_cast<Plain>(std::move(model));
        type_ = &typeid(Plain);
        throwAs_ = &ThrowAs<Plain>;
        identity_ = IdentityOf(static_cast<const Plain*>(ptr_.get()));
    }
    // A model this reference does not keep alive (an engine object, a loaded configuration).
    template <class U>
    static UntypedModel Unowned(U* model) {
        return UntypedModel(std::shared_ptr<U>(std::shared_ptr<void>(), model));
    }

    explicit operator bool() const { return ptr_ != nullptr; }
    // The address of the whole object: equal for every reference to the same model.
    const void* Identity() const { return identity_; }
    const std::type_info* StoredType() const { return type_; }

    // The model as T; null when empty or not a T.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!ptr_) return {};
        if (*type_ == typeid(T)) return std::static_pointer_cast<T>(ptr_);
        // The stored type is known only here, as a thrower: a handler for T* accepts the pointer
        // exactly when T is an unambiguous public base of it.
        try {
            throwAs_(ptr_.get());
        } catch (T* converted) {
            return std::shared_ptr<T>(ptr_, converted);
        } catch (...) {
        }
        return {};
    }
    // The model as T; null stays null, another type throws InvalidCastException.
    template <class T>
    std::shared_ptr<T> Cast() const {
        if (!ptr_) return {};
        if (auto converted = As<T>()) return converted;
        throw InvalidCastException(std::string("Cannot cast a model of type ") + type_->name() + " to " +
                                   typeid(T).name() + ".");
    }

    friend bool operator==(const UntypedModel& a, const UntypedModel& b) { return a.identity_ == b.identity_; }
    friend bool operator==(const UntypedModel& a, std::nullptr_t) { return a.ptr_ == nullptr; }

private:
    template <class U>
    [[noreturn]] static void ThrowAs(void* p) {
        throw static_cast<U*>(p);
    }
    template <class U>
    static const void* IdentityOf(const U* p) {
        if constexpr (std::is_polymorphic_v<U>)
            return dynamic_cast<const void*>(p);
        else
            return p;
    }

    std::shared_ptr<void> ptr_;
    const std::type_info* type_ = nullptr;
    void (*throwAs_)(void*) = nullptr;
    const void* identity_ = nullptr;
};

namespace detail {
// What a holder and its typed views share, so that a view stays valid after the holder is gone.
struct ModelHolderState {
    airport::rx::ReactiveProperty<UntypedModel> property;
    bool forceNotify = false;

    void Set(const UntypedModel& model) {
        if (forceNotify)
            property.SetValueAndForceNotify(model);
        else
            property.SetValue(model);
    }
};
}  // namespace detail

template <class T = void>
class ModelHolder;

// The component.
template <>
class ModelHolder<void> : public airport::engine::MonoBehaviour {
public:
    explicit ModelHolder(bool forceNotify = false);

    bool ForceNotify() const { return state_->forceNotify; }
    void SetForceNotify(bool forceNotify) { state_->forceNotify = forceNotify; }

    // The current model at once, then each notified one.
    virtual airport::rx::Observable<UntypedModel> ModelObservable() const { return state_->property; }
    virtual UntypedModel Model() const { return state_->property.Value(); }
    virtual void SetModel(const UntypedModel& model) { state_->Set(model); }

    template <class T>
    ModelHolder<T> Cast() const;

    std::string TypeName() const override { return "ModelHolder"; }

protected:
    // The holder's subscribers are told that no further model comes.
    void OnDestroy() override;

private:
    std::shared_ptr<detail::ModelHolderState> state_;
};

// A typed view over a holder. A default-constructed view holds nothing (IsValid is false; its
// members throw airport::engine::NullReferenceException).
template <class T>
class ModelHolder {
public:
    ModelHolder() = default;
    explicit ModelHolder(std::shared_ptr<detail::ModelHolderState> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool ForceNotify() const { return State().forceNotify; }

    // Each model cast to T; a model of another type fails the stream with InvalidCastException.
    airport::rx::Observable<std::shared_ptr<T>> ModelObservable() const {
        return State().property.AsObservable().Select(
            [](const UntypedModel& model) { return model.template Cast<T>(); });
    }
    std::shared_ptr<T> Model() const { return State().property.Value().template Cast<T>(); }
    void SetModel(std::shared_ptr<T> model) { State().Set(UntypedModel(std::move(model))); }

private:
    detail::ModelHolderState& State() const {
        if (!state_) ThrowNoHolder();
        return *state_;
    }
    [[noreturn]] static void ThrowNoHolder();

    std::shared_ptr<detail::ModelHolderState> state_;
    friend class ModelHolder<void>;
};

template <class T>
ModelHolder<T> ModelHolder<void>::Cast() const {
    return ModelHolder<T>(state_);
}

namespace detail {
[[noreturn]] void ThrowNoModelHolder();
}

template <class T>
void ModelHolder<T>::ThrowNoHolder() {
    detail::ThrowNoModelHolder();
}

}  // namespace Tinkerholt

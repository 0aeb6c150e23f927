#pragma once
// A designer data asset holding one reactive value that several scenes share (the active tab of a
// screen, the aircraft chosen in the hangar). Each time the asset is enabled (loaded or created)
// its property is made anew: from the initial value when useInitialValue is set, else from T's
// default. Subscriptions to the earlier property stay with it and hear nothing more.
// JSON: {"$type": "IntReactiveVariable", "useInitialValue": true, "initialValue": 3}
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ScriptableObject.h"
#include "rx/ReactiveProperty.h"

namespace Tinkerholt {

template <class T>
class ReactiveVariable : public airport::engine::ScriptableObject {
public:
    static constexpr const char* kUseInitialValueField = "useInitialValue";
    static constexpr const char* kInitialValueField = "initialValue";

    // The current property; a new one after each enable.
    airport::rx::ReactiveProperty<T>& Property() { return _property; }
    const airport::rx::ReactiveProperty<T>& Property() const { return _property; }
    const T& Value() const { return _property.Value(); }
    // Notifies only when the value changes, as a reactive property does.
    void SetValue(const T& value) { _property.SetValue(value); }

    bool UseInitialValue() const { return _useInitialValue; }
    void SetUseInitialValue(bool use) { _useInitialValue = use; }
    const T& InitialValue() const { return _initialValue; }
    // Takes effect at the next enable; the current value is left as it is.
    void SetInitialValue(const T& value) { _initialValue = value; }

    // Both fields are optional; a value of the wrong kind fails the load.
    void FromJson(const nlohmann::json& data) override;

protected:
    void OnEnable() override { _property = airport::rx::ReactiveProperty<T>(_useInitialValue ? _initialValue : T{}); }

private:
    bool _useInitialValue = true;
    T _initialValue{};
    airport::rx::ReactiveProperty<T> _property{T{}};
};

// Defined for these value types in ReactiveVariable.cpp; another T defines FromJson with
// ReactiveVariableJson.h.
extern template class ReactiveVariable<bool>;
extern template class ReactiveVariable<float>;
extern template class ReactiveVariable<int>;
extern template class ReactiveVariable<std::int64_t>;
extern template class ReactiveVariable<std::string>;

class BooleanReactiveVariable : public ReactiveVariable<bool> {
public:
    std::string TypeName() const override { return "BooleanReactiveVariable"; }
};
class FloatReactiveVariable : public ReactiveVariable<float> {
public:
    std::string TypeName() const override { return "FloatReactiveVariable"; }
};
class IntReactiveVariable : public ReactiveVariable<int> {
public:
    std::string TypeName() const override { return "IntReactiveVariable"; }
};
class LongReactiveVariable : public ReactiveVariable<std::int64_t> {
public:
    std::string TypeName() const override { return "LongReactiveVariable"; }
};
class StringReactiveVariable : public ReactiveVariable<std::string> {
public:
    std::string TypeName() const override { return "StringReactiveVariable"; }
};

}  // namespace Tinkerholt

#pragma once
// The maker's designer-set value assets: a value kept in a data asset so that several scene
// objects can share it (screens use text variables as the keys of their tabs and selections).
// Not the game's own listener-based variables (foundation's Variable<T>).
// JSON: {"$type": "StringVariable", "value": "Liveries"}
//
// Equality, as the designers' tools compare them: two variables are equal when they are of exactly
// the same class and hold equal values; a variable equals a bare T equal to its value. Its hash is
// the value's hash.
#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/ScriptableObject.h"

namespace Tinkerholt::Variables {

template <class T>
class Variable : public airport::engine::ScriptableObject {
public:
    // The designer's field, as the asset tools name it.
    static constexpr const char* ValueFieldName = "_value";
    // Its key in the asset's JSON (field names are written without the leading underscore).
    static constexpr const char* kJsonValueField = "value";

    const T& Value() const { return _value; }
    // For assets built in code; designers set the value in the asset.
    void SetValue(T value) { _value = std::move(value); }

    bool Equals(const airport::engine::Object* other) const {
        if (other == this) return true;
        if (!other || typeid(*other) != typeid(*this)) return false;
        return static_cast<const Variable*>(other)->_value == _value;
    }
    bool Equals(const T& value) const { return _value == value; }
    std::size_t GetHashCode() const { return std::hash<T>{}(_value); }

    friend bool operator==(const Variable& a, const Variable& b) { return a.Equals(&b); }
    friend bool operator==(const Variable& a, const T& value) { return a.Equals(value); }

    // "value" is optional (T's default); a value of the wrong kind fails the load.
    void FromJson(const nlohmann::json& data) override;

private:
    T _value{};
};

extern template class Variable<std::string>;
extern template class Variable<bool>;

class StringVariable : public Variable<std::string> {
public:
    std::string TypeName() const override { return "StringVariable"; }
};
class BoolVariable : public Variable<bool> {
public:
    std::string TypeName() const override { return "Tinkerholt.Variables.BoolVariable"; }
};

}  // namespace Tinkerholt::Variables

// Hashing by value, so variables can key hashed containers the way the game keys them.
template <class T>
struct std::hash<Tinkerholt::Variables::Variable<T>> {
    std::size_t operator()(const Tinkerholt::Variables::Variable<T>& variable) const { return variable.GetHashCode(); }
};

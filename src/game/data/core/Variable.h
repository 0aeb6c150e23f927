#pragma once
// A shared value kept in a data asset: several scene objects read it and listen to it instead of
// referring to each other. Not the maker's Tinkerholt::Variables::Variable<T> (a plain designer
// value) nor its ReactiveVariable<T> (a reactive one).
//
// Setting Value always notifies, changed or not. Listeners are called from the last registered to
// the first; a listener may unregister itself or any other during the call (the entry is emptied
// and skipped, and the list closes up afterwards). A listener registered twice is called twice and
// needs two removals. Enabling the asset (on load) sets Value to InitialValue, notifying the
// listeners registered then. The value is never saved.
//
// Content-pack form: {"initialValue": value} (optional: T's default).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ScriptableObject.h"

namespace airport {

template <class T>
class Variable : public engine::ScriptableObject {
public:
    // A listener is identified by its handle: unregistering takes the handle given at registration.
    using Listener = std::shared_ptr<const std::function<void(const T&)>>;

    static Listener MakeListener(std::function<void(const T&)> callback) {
        return std::make_shared<const std::function<void(const T&)>>(std::move(callback));
    }

    const T& InitialValue() const { return _initialValue; }
    // Does not change the current value.
    void SetInitialValue(T value) { _initialValue = std::move(value); }

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        Notify();
    }
    void SetValueAndForceNotify(T value) {
        SetValue(std::move(value));
        Notify();
    }

    void RegisterListener(Listener listener) {
        if (listener) _listeners.push_back(std::move(listener));
    }
    // Removes the first registration of the handle; nothing when it is not registered.
    void UnregisterListener(const Listener& listener) {
        for (auto& entry : _listeners) {
            if (entry && entry == listener) {
                entry.reset();
                break;
            }
        }
        if (_notifying == 0) CloseUp();
    }
    int ListenerCount() const {
        int count = 0;
        for (const auto& entry : _listeners) count += entry ? 1 : 0;
        return count;
    }

    // Calls every listener with the current value, the last registered first.
    void Notify() {
        ++_notifying;
        struct Done {
            Variable* self;
            ~Done() {
                if (--self->_notifying == 0) self->CloseUp();
            }
        } done{this};
        // A listener registered during the call is not called by it.
        for (size_t i = _listeners.size(); i-- > 0;) {
            if (i >= _listeners.size()) continue;
            const Listener listener = _listeners[i];  // kept alive through its own removal
            if (listener) (*listener)(_value);
        }
    }

    void FromJson(const nlohmann::json& data) override {
        if (data.is_object() && data.contains("initialValue")) _initialValue = data.at("initialValue").template get<T>();
    }

protected:
    void OnEnable() override { SetValue(_initialValue); }

private:
    void CloseUp() {
        std::erase_if(_listeners, [](const Listener& entry) { return !entry; });
    }

    std::vector<Listener> _listeners;
    T _initialValue{};
    T _value{};
    int _notifying = 0;
};

class BoolVariable : public Variable<bool> {};
class IntVariable : public Variable<int> {};
class FloatVariable : public Variable<float> {};

}  // namespace airport

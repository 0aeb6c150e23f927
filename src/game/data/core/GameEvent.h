#pragma once
// Designer-wired events: scene listener components and code actions register with an event asset;
// raising it calls every listener component (the last registered first), then every action (the
// last registered first). A listener or action registered twice is called twice; unregistering
// removes the first occurrence. What is registered or unregistered while an event is raised
// changes the next raise, not this one.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/ScriptableObject.h"

namespace airport {

class ScreenConfig;

namespace detail {

template <class Entry>
void RemoveFirst(std::vector<Entry>& list, const Entry& entry) {
    auto it = std::find(list.begin(), list.end(), entry);
    if (it != list.end()) list.erase(it);
}

}  // namespace detail

class GameEventListener;

class GameEvent : public engine::ScriptableObject {
public:
    // An action is identified by its handle.
    using Response = std::shared_ptr<const std::function<void()>>;
    static Response MakeResponse(std::function<void()> action) { return std::make_shared<const std::function<void()>>(std::move(action)); }

    void Raise();
    void RegisterListener(GameEventListener* listener) { _listeners.push_back(listener); }
    void RegisterListener(Response response) { _responses.push_back(std::move(response)); }
    void UnregisterListener(GameEventListener* listener) { detail::RemoveFirst(_listeners, listener); }
    void UnregisterListener(const Response& response) { detail::RemoveFirst(_responses, response); }

private:
    std::vector<GameEventListener*> _listeners;
    std::vector<Response> _responses;
};

// Registers with its event while enabled; its response is what the designer attached.
class GameEventListener : public engine::MonoBehaviour {
public:
    void SetEvent(GameEvent* gameEvent) { _event = gameEvent; }
    void SetResponse(std::function<void()> response) { _response = std::move(response); }
    void OnEventRaised() {
        if (_response) _response();
    }

protected:
    void OnEnable() override {
        if (_event) _event->RegisterListener(this);
    }
    void OnDisable() override {
        if (_event) _event->UnregisterListener(this);
    }

private:
    GameEvent* _event = nullptr;
    std::function<void()> _response;
};

template <class TEvent, class TEventParameter>
class TypedGameEventListener;

// An event with a payload; TEvent is the concrete event type.
template <class TEvent, class TEventParameter>
class TypedGameEvent : public engine::ScriptableObject {
public:
    using Listener = TypedGameEventListener<TEvent, TEventParameter>;
    using Response = std::shared_ptr<const std::function<void(const TEventParameter&)>>;
    static Response MakeResponse(std::function<void(const TEventParameter&)> action) {
        return std::make_shared<const std::function<void(const TEventParameter&)>>(std::move(action));
    }

    void Raise(const TEventParameter& parameter);
    void RegisterListener(Listener* listener) { _listeners.push_back(listener); }
    void RegisterListener(Response response) { _responses.push_back(std::move(response)); }
    void UnregisterListener(Listener* listener) { detail::RemoveFirst(_listeners, listener); }
    void UnregisterListener(const Response& response) { detail::RemoveFirst(_responses, response); }

private:
    std::vector<Listener*> _listeners;
    std::vector<Response> _responses;
};

template <class TEvent, class TEventParameter>
class TypedGameEventListener : public engine::MonoBehaviour {
public:
    void SetEvent(TEvent* gameEvent) { _event = gameEvent; }
    void SetResponse(std::function<void(const TEventParameter&)> response) { _response = std::move(response); }
    void OnEventRaised(const TEventParameter& parameter) {
        if (_response) _response(parameter);
    }

protected:
    void OnEnable() override {
        if (_event) _event->RegisterListener(this);
    }
    void OnDisable() override {
        if (_event) _event->UnregisterListener(this);
    }

private:
    TEvent* _event = nullptr;
    std::function<void(const TEventParameter&)> _response;
};

template <class TEvent, class TEventParameter>
void TypedGameEvent<TEvent, TEventParameter>::Raise(const TEventParameter& parameter) {
    const std::vector<Listener*> listeners = _listeners;
    const std::vector<Response> responses = _responses;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (*it)->OnEventRaised(parameter);
    for (auto it = responses.rbegin(); it != responses.rend(); ++it)
        if (*it && **it) (**it)(parameter);
}

// The event a window or popup raises with its screen configuration as payload.
class ScreenEvent : public TypedGameEvent<ScreenEvent, const ScreenConfig*> {};
using ScreenEventListener = TypedGameEventListener<ScreenEvent, const ScreenConfig*>;

// Editor asset helpers: in the game they make nothing and do nothing.
class DataAssetHelper {
public:
    template <class T>
    static T* CreateAsset(const std::string&, const std::string&) {
        return nullptr;
    }
    template <class T>
    static T* CreateSubAsset(engine::ScriptableObject*) {
        return nullptr;
    }
    template <class T>
    static T* CreateSubAsset(engine::ScriptableObject*, const std::string&) {
        return nullptr;
    }
    static void DestroySubAsset(engine::ScriptableObject*, engine::ScriptableObject*) {}
};

}  // namespace airport

#pragma once
// What the scene's mission kinds share: the behaviour registered for a definition class (its
// retroactive starting value and its run-time mission) and an event-bus listener whose removal is
// one of the mission's subscriptions.
#include <memory>
#include <typeinfo>
#include <utility>

#include "game/data/config/MissionData.h"
#include "platform/messenger/Messenger.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"

namespace airport::mission_kinds {

template <class Data, class Run>
class Kind final : public MissionKind {
public:
    using Retroactive = float (*)(const Data&);
    Kind(Retroactive retroactive, bool alwaysFromWorld) : _retroactive(retroactive), _alwaysFromWorld(alwaysFromWorld) {}
    float RetroactiveStartingValue(const MissionData& data) const override {
        return _retroactive ? _retroactive(static_cast<const Data&>(data)) : 0.0f;
    }
    std::shared_ptr<Mission> CreateRuntimeObject(const MissionData& data) const override {
        return std::make_shared<Run>(static_cast<const Data&>(data));
    }
    bool AlwaysStartsFromWorld() const override { return _alwaysFromWorld; }

private:
    Retroactive _retroactive;
    bool _alwaysFromWorld;
};

// The kind for exactly the class Data; no retroactive value counts 0.
template <class Data, class Run>
void Register(typename Kind<Data, Run>::Retroactive retroactive = nullptr, bool alwaysFromWorld = false) {
    static const Kind<Data, Run> kind(retroactive, alwaysFromWorld);
    MissionData::RegisterKind(typeid(Data), &kind);
}

template <class... Args, class Callable>
void Listen(const rx::CompositeDisposable& into, const char* message, Callable&& callable) {
    const platform::ListenerId id = platform::Messenger::AddListener<Args...>(message, std::forward<Callable>(callable));
    into.Add(rx::Disposable::Create([message, id] { platform::Messenger::RemoveListener(message, id); }));
}

// A subscription opened for a mission: kept with its others, or ended at once when its first
// reports completed the mission (which has stopped listening; nothing may reach it any more).
template <class M>
void Keep(const M& mission, const rx::CompositeDisposable& into, const rx::Disposable& subscription) {
    if (mission.IsCompleted().Value())
        subscription.Dispose();
    else
        into.Add(subscription);
}

}  // namespace airport::mission_kinds

/*
 * Measures airline objectives by what stands in the airport. Each objective counts once in its
 * constructor and then calls FollowWhenLoaded; RegisterListeners connects the events that set off
 * later counts. Every count starts from zero over the registry and replaces the progress, so a
 * lower number is reported as readily as a higher one. The install function registers, for each
 * definition class, the factory that builds its objective.
 */
#include "game/scene/buildables/registry/AirlinePlacedObjectives.h"

#include <memory>
#include <typeinfo>
#include <utility>

#include "game/data/config/AirlineObjectiveKinds.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace {

GameEngineBuildableManager* Registry() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// The ramp in the message is ignored because all ramps are counted again. The listener holds a
// plain pointer to the objective, so it must be removed before the objective goes away; the
// disposable added here does that removal.
void ListenRamps(rx::CompositeDisposable& into, const char* message, AircraftTypeCertified* objective) {
    const platform::ListenerId id = platform::Messenger::AddListener<Ramp*>(message, [objective](Ramp* const&) { objective->UpdateRamps(); });
    into.Add(rx::Disposable::Create([message, id] { platform::Messenger::RemoveListener(message, id); }));
}

}  // namespace

AircraftTypeCertified::AircraftTypeCertified(const AirlineObjectiveData* objective, const Airline* airline, HaulType haulTypeNeeded)
    : AirlineObjective(objective, airline, 0.0f), _haulTypeNeeded(haulTypeNeeded) {
    UpdateRamps();
    FollowWhenLoaded();
}

// Of three ramps, two fitting the haul and only one of those with a boarding desk, the count is 1.
// Without a registry the progress is set to 0 rather than left as it was.
void AircraftTypeCertified::UpdateRamps() {
    int32_t count = 0;
    if (GameEngineBuildableManager* registry = Registry()) {
        const auto& ramps = registry->Ramps();
        for (int i = 0; i < ramps.Count(); ++i) {
            const Ramp* ramp = ramps.Get(i);
            if (ramp && ramp->CanHoldFlight(_haulTypeNeeded) && !ramp->BoardingDesks().empty()) ++count;
        }
    }
    SetProgress(static_cast<float>(count));
}

// Both messages are needed: a placed desk can make a ramp count, and an unlinked one can stop it
// from counting.
void AircraftTypeCertified::RegisterListeners() {
    ListenRamps(_compositeDisposable, BroadcastEvents::BoardingDeskPlaced, this);
    ListenRamps(_compositeDisposable, BroadcastEvents::BoardingDeskUnlinked, this);
}

PlacedBuildable::PlacedBuildable(const AirlineObjectiveData* objective, const Airline* airline, std::vector<BuildableConfiguration*> buildables)
    : AirlineObjective(objective, airline, 0.0f), _buildables(std::move(buildables)) {
    // The list has already been moved into _buildables, which Count reads, so the count must use
    // the member and not the emptied parameter.
    SetProgress(Count());
    FollowWhenLoaded();
}

float PlacedBuildable::Count() const {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return 0.0f;
    int32_t count = 0;
    const auto& placed = registry->Buildables();
    for (int i = 0; i < placed.Count(); ++i) {
        const Buildable* buildable = placed.Get(i);
        const BuildableConfiguration* configuration = buildable ? buildable->Configuration() : nullptr;
        // Null entries and buildables without a configuration cannot match and are passed over.
        if (!configuration) continue;
        for (const BuildableConfiguration* listed : _buildables)
            if (listed && listed->Id() == configuration->Id()) {
                ++count;
                // Stops at the first match, so a configuration listed twice does not count a
                // buildable twice: two placed buildables of it give 2, not 4.
                break;
            }
    }
    return static_cast<float>(count);
}

void PlacedBuildable::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    // The reported number covers every buildable, listed or not, so it serves only as a signal to
    // count again.
    _compositeDisposable.Add(registry->Buildables().ObserveCountChanged().Subscribe([this](const int&) { SetProgress(Count()); }));
}

void InstallAirlinePlacedObjectiveKinds() {
    // The cast inside each factory relies on its being registered for exactly that definition
    // class.
    AirlineObjectiveData::RegisterKind(typeid(AircraftTypeCertifiedUnlockData),
                                       [](const AirlineObjectiveData& data, const Airline& airline) -> std::shared_ptr<AirlineObjective> {
                                           // Only the haul of the type matters to the objective; a
                                           // definition without a type is counted as short haul.
                                           const PAXAircraftType* type = static_cast<const AircraftTypeCertifiedUnlockData&>(data).AircraftTypeNeeded();
                                           return std::make_shared<AircraftTypeCertified>(&data, &airline,
                                                                                          type ? type->GetHaulType() : HaulType::ShortHaul);
                                       });
    AirlineObjectiveData::RegisterKind(typeid(PlacedBuildableUnlockData),
                                       [](const AirlineObjectiveData& data, const Airline& airline) -> std::shared_ptr<AirlineObjective> {
                                           return std::make_shared<PlacedBuildable>(&data, &airline,
                                                                                    static_cast<const PlacedBuildableUnlockData&>(data).Buildables());
                                       });
}

}  // namespace airport

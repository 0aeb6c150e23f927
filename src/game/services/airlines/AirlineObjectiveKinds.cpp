/*
 * Feeds two kinds of unlock objective from the player's airline data and registers the factories
 * that build them. Satisfaction arrives through an observable, a relationship through a broadcast
 * message, and both end in SetProgress. Each subscription goes into the base class's composite,
 * which is how completion or destruction stops it.
 */
#include "game/services/airlines/AirlineObjectiveKinds.h"

#include <memory>
#include <typeinfo>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlineObjectiveKinds.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "platform/messenger/Messenger.h"

namespace airport {

GlobalSatisfaction::GlobalSatisfaction(const AirlineObjectiveData* objective, const Airline* airline)
    : AirlineObjective(objective, airline, PlayerAirlinesData::GlobalSatisfaction().Value()) {
    // With the save already loaded, this may reach RegisterListeners while the constructor is
    // still running. The call then resolves to this class's override; from the base constructor it
    // could not, and an override in a further derived class would not be used.
    FollowWhenLoaded();
}

void GlobalSatisfaction::RegisterListeners() {
    _compositeDisposable.Add(PlayerAirlinesData::GlobalSatisfaction().Subscribe([this](const float& value) { SetProgress(value); }));
}

std::string GlobalSatisfaction::ProgressToString() const {
    // By the half-to-even rule, 2.5 shows as 2 and 3.5 as 4.
    return NumberFormat::Format(Rounding::Round(static_cast<double>(Progress().Value())));
}

RelationshipWithOtherAirline::RelationshipWithOtherAirline(const AirlineObjectiveData* objective, const Airline* airline,
                                                           const Airline* targetAirline)
    : AirlineObjective(objective, airline, 0.0f), _targetAirline(targetAirline) {
    FollowWhenLoaded();
}

void RelationshipWithOtherAirline::RegisterListeners() {
    const platform::ListenerId id =
        platform::Messenger::AddListener<PlayerAirlineRow*>(BroadcastEvents::AirlineRelationshipChanged, [this](PlayerAirlineRow* const& record) {
            // The broadcast carries whichever record changed, so other airlines are filtered out
            // by id.
            if (record && _targetAirline && record->AirlineId() == _targetAirline->Id())
                SetProgress(static_cast<float>(PlayerAirlinesData::GetAirlineRelationship(_targetAirline)));
        });
    // Wrapping the removal in a disposable lets the composite end this listener like any other
    // subscription. Without it, the messenger would keep a callback holding a dangling this.
    _compositeDisposable.Add(rx::Disposable::Create(
        [id] { platform::Messenger::RemoveListener(BroadcastEvents::AirlineRelationshipChanged, id); }));
}

std::string RelationshipWithOtherAirline::ProgressToString() const {
    return NumberFormat::Format(Rounding::Round(static_cast<double>(Progress().Value()), 2), {}, CultureInfo::CurrentCulture());
}

void RelationshipWithOtherAirline::Restore(const AirlineObjectiveRow& row) {
    BindToAirline(row);
    // The target is read after binding, because binding replaces the definition that Data()
    // returns. The base restore then repeats the same lookup.
    _targetAirline = dynamic_cast<const RelationshipWithOtherAirlineUnlockData&>(*Data()).TargetAirline();
    AirlineObjective::Restore(row);
}

namespace {

std::shared_ptr<AirlineObjective> MakeGlobalSatisfaction(const AirlineObjectiveData& data, const Airline& airline) {
    return std::make_shared<GlobalSatisfaction>(&data, &airline);
}
std::shared_ptr<AirlineObjective> MakeRelationship(const AirlineObjectiveData& data, const Airline& airline) {
    // The cast is unchecked and relies on this factory being registered under the relationship
    // definition's own type.
    return std::make_shared<RelationshipWithOtherAirline>(&data, &airline,
                                                          static_cast<const RelationshipWithOtherAirlineUnlockData&>(data).TargetAirline());
}

}  // namespace

void InstallAirlineObjectiveKinds() {
    AirlineObjectiveData::RegisterKind(typeid(GlobalSatisfactionUnlockData), MakeGlobalSatisfaction);
    AirlineObjectiveData::RegisterKind(typeid(RelationshipWithOtherAirlineUnlockData), MakeRelationship);
}

}  // namespace airport

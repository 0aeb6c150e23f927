/*
 * Ties an unlock condition to its airline, and its progress to the saved game. A new objective
 * waits for the save to load, then registers its listeners and watches for completion, which
 * clears them. Restoring a row looks up the airline and condition again before the progress is
 * taken.
 */
#include "game/services/airlines/AirlineObjective.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/config/Airline.h"
#include "game/data/core/GameData.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/services/airlines/AirlineRecording.h"

namespace airport {

AirlineObjective::AirlineObjective(const AirlineObjectiveData* objective, const Airline* airline, float progress)
    : Objective(objective, progress), _airline(airline) {}

// Pairs with the extern template declaration in the header: the base class's members are
// instantiated here once for the units that include it.
template class Objective<AirlineObjectiveData, AirlineObjectiveRow>;

AirlineObjectiveRow AirlineObjective::Save() const {
    return AirlineObjectiveRow(ObjectiveId(), Progress().Value(), IsCompleted().Value(), AirlineId());
}

void AirlineObjective::BindToAirline(const AirlineObjectiveRow& row) {
    const Airline* airline = GameData::GetAirline(row.AirlineId());
    if (!airline) throw std::invalid_argument("The airline " + row.AirlineId() + " of an unlock objective is not configured");
    const std::string id = ObjectiveId();
    const auto& conditions = airline->UnlockConditions();
    const auto found = std::find_if(conditions.begin(), conditions.end(), [&id](const AirlineObjectiveData* c) { return c && c->Id() == id; });
    if (found == conditions.end()) throw std::invalid_argument("The airline " + row.AirlineId() + " has no unlock condition " + id);
    // Both fields change only after both lookups succeed, so a row that throws leaves the previous
    // airline and definition in place.
    _airline = airline;
    SetData(*found);
}

void AirlineObjective::Restore(const AirlineObjectiveRow& row) {
    BindToAirline(row);
    Objective::Restore(row);
}

void AirlineObjective::FollowWhenLoaded() {
    _followUp = ObservableExtensions::WhereTrueOnceSubscribe(GameInitializationStatus::SaveFileLoaded(), [this] {
        if (IsCompleted().Value()) return;
        RegisterListeners();
        // Skip(1) drops the first value delivered, so the watch reacts to later changes of the
        // flag.
        _completionWatch = IsCompleted().Skip(1).Subscribe([this](const bool& completed) {
            if (completed) UnregisterListeners();
        });
    });
}

AirlineObjective::~AirlineObjective() {
    // The subscribed callbacks capture this, so the subscriptions must end before the object's
    // fields go.
    _followUp.Dispose();
    _completionWatch.Dispose();
    _compositeDisposable.Dispose();
}

const std::string& AirlineObjective::AirlineId() const {
    // A static empty string lets the method return a reference even without an airline.
    static const std::string kNone;
    return _airline ? _airline->Id() : kNone;
}

const std::string& AirlineObjective::ObjectiveId() const {
    static const std::string kNone;
    return Data() ? Data()->Id() : kNone;
}

std::shared_ptr<AirlineObjective> AirlineObjective::Create(const AirlineObjectiveData& data, const Airline& airline) {
    std::shared_ptr<AirlineObjective> objective = data.CreateRuntimeObject(airline);
    return objective ? objective : std::make_shared<UnmeasuredAirlineObjective>(&data, &airline);
}

void AirlineObjective::SaveProgressChange() { AirlineRecording::WriteObjective(*this); }

}  // namespace airport

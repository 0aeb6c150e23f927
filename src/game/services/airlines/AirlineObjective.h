#pragma once
// The run-time objective that gates an airline's unlock: its definition (one of the airline's
// unlock conditions), the airline it unlocks and its row in "airline_unlock_objective". The
// player's airline record owns one per condition; the record is unlockable once all are completed.
//
// From the first time the saved game is loaded (at once when it already is) it follows the game
// (RegisterListeners) unless already completed, and stops (UnregisterListeners) the moment it
// completes: a completed objective keeps its progress. A progress change after the load is written
// at once, or queued in the offline replay's result in place of a queued row of the same airline
// and objective (AirlineRecording's objective hook, set by the save).
//
// Save and Restore read the save's row and are defined with the airline tables
// (save/usersave/AirlineTables.cpp); only that tier and above call them.
#include <memory>
#include <string>

#include "game/data/config/AirlineObjectiveData.h"
#include "game/services/airlines/objectives/Objective.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class Airline;
class AirlineObjectiveRow;

extern template class Objective<AirlineObjectiveData, AirlineObjectiveRow>;

class AirlineObjective : public Objective<AirlineObjectiveData, AirlineObjectiveRow> {
public:
    AirlineObjective(const AirlineObjectiveData* objective, const Airline* airline, float progress);
    ~AirlineObjective() override;

    const Airline* GetAirline() const { return _airline; }
    // The airline's id ("" without one) and the definition's.
    const std::string& AirlineId() const;
    const std::string& ObjectiveId() const;

    AirlineObjectiveRow Save() const override;
    // Binds to the configured airline of the row and to its unlock condition of this objective's
    // id (std::invalid_argument when it has none), then takes the row's progress.
    void Restore(const AirlineObjectiveRow& row) override;
    // Disposes the subscriptions the kind added to the composite.
    void UnregisterListeners() override { _compositeDisposable.Clear(); }

    // The run-time objective of the definition for the airline: its kind's, or the stand-in.
    static std::shared_ptr<AirlineObjective> Create(const AirlineObjectiveData& data, const Airline& airline);

protected:
    void SaveProgressChange() override;
    bool NeedToListen() const override { return !IsCompleted().Value(); }
    // Listening starts with the loaded save (at once when it is) unless completed, and ends at the
    // completion (later completions only). Each kind calls it last in its constructor, once its
    // target and starting progress are set.
    void FollowWhenLoaded();
    // Looks the definition up again among the airline's conditions (Restore's step).
    void BindToAirline(const AirlineObjectiveRow& row);

    const Airline* _airline = nullptr;
    rx::CompositeDisposable _compositeDisposable;

private:
    rx::Disposable _followUp;
    rx::Disposable _completionWatch;
};

// The run-time objective of a condition whose kind has no factory (the definition of no kind):
// it follows nothing and keeps the progress it was created or restored with, so its airline
// stays locked until the kind is built.
class UnmeasuredAirlineObjective : public AirlineObjective {
public:
    UnmeasuredAirlineObjective(const AirlineObjectiveData* objective, const Airline* airline) : AirlineObjective(objective, airline, 0.0f) {
        FollowWhenLoaded();
    }
    void RegisterListeners() override {}
};

}  // namespace airport

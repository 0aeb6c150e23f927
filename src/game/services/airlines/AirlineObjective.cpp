#include "game/services/airlines/AirlineObjective.h"

#include "game/data/config/Airline.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/services/airlines/AirlineRecording.h"

namespace airport {

AirlineObjective::AirlineObjective(const AirlineObjectiveData* objective, const Airline* airline, float progress)
    : Objective(objective, progress), _airline(airline) {}

void AirlineObjective::FollowWhenLoaded() {
    _followUp = ObservableExtensions::WhereTrueOnceSubscribe(GameInitializationStatus::SaveFileLoaded(), [this] {
        if (IsCompleted().Value()) return;
        RegisterListeners();
        _completionWatch = IsCompleted().Skip(1).Subscribe([this](const bool& completed) {
            if (completed) UnregisterListeners();
        });
    });
}

AirlineObjective::~AirlineObjective() {
    _followUp.Dispose();
    _completionWatch.Dispose();
    _compositeDisposable.Dispose();
}

const std::string& AirlineObjective::AirlineId() const {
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

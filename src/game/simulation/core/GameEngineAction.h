#pragma once
// One scheduled action of the live simulation: a flight's passenger arrival or its landing, due
// at a game time. Its callback gives (done, newTime): done removes it, otherwise it is due again
// at newTime (the largest value: only the wait it armed brings it back).
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "rx/CompositeDisposable.h"

namespace airport {

enum class ActionType { TriggerPassengerArrival = 0, TriggerPaxAircraftLanding = 1, TriggerGeneralAviationAircraftLanding = 2 };

class GameEngineAction {
public:
    using Result = std::pair<bool, int64_t>;
    using Callback = std::function<Result(GameEngineAction&)>;
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

    std::string Id;
    int64_t TimeToExecute = 0;
    ActionType Type = ActionType::TriggerPassengerArrival;
    std::string ActionTypeId;  // the flight's id
    Callback ActionToExecute;
    std::string CallbackName;  // the part of Id that names the work

    // ActionTypeId_TimeToExecute_CallbackName (informative only).
    void GenerateId();
    bool IsLanding() const { return Type != ActionType::TriggerPassengerArrival; }
    // With a control tower, a passenger landing goes before a general-aviation one due at the
    // same second; otherwise by time (equal times compare equal).
    int CompareTo(const GameEngineAction& other, bool controlTowerPlaced) const;

    // The waits a held landing armed; disposed when the action leaves the list.
    rx::CompositeDisposable Waits;
};

}  // namespace airport

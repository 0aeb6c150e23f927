#pragma once
// A vehicle service that failed for an aircraft: the service id of the vehicle kind ("catering",
// "fuel" or "inspection") and the localization key of the reason shown in the aircraft popup.
#include <string>
#include <utility>

namespace airport {

struct EngineVehicleFailure {
    EngineVehicleFailure(std::string truckType, std::string failureReason)
        : TruckType(std::move(truckType)), FailureReason(std::move(failureReason)) {}

    std::string TruckType;
    std::string FailureReason;
};

}  // namespace airport

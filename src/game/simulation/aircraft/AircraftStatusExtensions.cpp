#include "game/simulation/aircraft/AircraftStatusExtensions.h"

#include "engine/Debug.h"
#include "game/data/lingwell/LocalizedString.h"

namespace airport {

std::string AircraftStatusExtensions::StatusToString(AircraftStatus status) {
    switch (status) {
        case AircraftStatus::WaitingForDisembarkation:
        case AircraftStatus::WaitingForBoarding:
            return Lingwell::LocalizedString::FromKey(kWaitingForStairTruckKey).ToString();
        case AircraftStatus::Approaching:
        case AircraftStatus::FinalApproaching:
        case AircraftStatus::Landing:
        case AircraftStatus::LandingOnRunway:
        case AircraftStatus::TaxiwayIn:
        case AircraftStatus::Parking:
        case AircraftStatus::Disembarking:
        case AircraftStatus::BeingInspected:
        case AircraftStatus::Waiting:
        case AircraftStatus::Boarding:
        case AircraftStatus::WaitingForPushback:
        case AircraftStatus::Pushback:
        case AircraftStatus::TaxiwayOut:
        case AircraftStatus::TakingOffOnRunway:
        case AircraftStatus::TakingOff:
        case AircraftStatus::Climbing:
        case AircraftStatus::Gone:
            return Lingwell::LocalizedString::FromKey(kKeyPrefix + Tinkerholt::Extensions::EnumNames<AircraftStatus>::Name(status))
                .ToString();
        case AircraftStatus::None:
            break;
    }
    engine::Debug::LogError(kStatusNotFoundError);
    return std::string();
}

}  // namespace airport

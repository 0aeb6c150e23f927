/*
 * Marks a fixed list of broadcast events as permanent on the platform messenger when the component
 * awakes. It is a single pass over the names, and the class keeps no state of its own. This code
 * marks just the names in the list, so another event whose listeners have to survive the clean-up
 * needs an entry here.
 */
#include "game/data/core/PermanentMessengers.h"

#include "game/data/core/BroadcastEvents.h"
#include "platform/messenger/Messenger.h"

namespace airport {

// The loop deduces its list type from the entries, so they must all share one type that converts
// to a C string pointer.
void PermanentMessengers::Awake() {
    for (const char* name : {
             BroadcastEvents::PAXBoarded,
             BroadcastEvents::PAXCheckedIn,
             BroadcastEvents::FlightTookOff,
             BroadcastEvents::CheckInSpeedUpdated,
             BroadcastEvents::AirlineRelationshipChanged,
             BroadcastEvents::ContractCompleted,
             BroadcastEvents::GlobalSatisfactionChanged,
             BroadcastEvents::ContractWearChanged,
             BroadcastEvents::TakeOffDelayUpdated,
             BroadcastEvents::LandingDelayUpdated,
             BroadcastEvents::DisembarkationDurationUpdated,
             BroadcastEvents::SaturationMarkerClicked,
             BroadcastEvents::BuildableConstructed,
             BroadcastEvents::BuildableActivated,
             BroadcastEvents::EquipmentUpgraded,
             BroadcastEvents::FlightLanded,
             BroadcastEvents::PAXChangedStage,
             BroadcastEvents::FuelCapacityChanged,
             BroadcastEvents::MealsCapacityChanged,
             BroadcastEvents::DutyFreeRentEarned,
             BroadcastEvents::TaxiwayExpanded,
             BroadcastEvents::EquipmentRepaired,
             BroadcastEvents::TruckAssigned,
             BroadcastEvents::TruckUnassigned,
             BroadcastEvents::BoardingDeskPlaced,
             BroadcastEvents::ContractBreak,
         })
        platform::Messenger::MarkAsPermanent(name);
}

}  // namespace airport

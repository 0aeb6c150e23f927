/*
 * Sorts a buildable into a ledger category by testing its runtime type against groups of kinds,
 * one group after another. The first group that matches decides, and a buildable that matches none
 * is logged and booked under Default. A new kind that derives from none of the listed ones has to
 * be added to a group here.
 */
#include "game/scene/buildables/core/BuildableFinancialCategory.h"

#include "game/scene/buildables/airfield/ATC.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/PlaneHangar.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/management/AdministrativeBuilding.h"
#include "game/scene/buildables/management/Worksite.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/Decoration.h"
#include "game/scene/buildables/terminal/PAXService.h"
#include "game/scene/buildables/terminal/PoliceControl.h"
#include "game/scene/buildables/terminal/SeatPackage.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "engine/Debug.h"

namespace airport {
namespace {

// True if the object is one of the listed kinds or derives from one. The fold stops at the first
// cast that succeeds, and a null pointer fails them all because dynamic_cast of null gives null.
template <class... Kinds>
bool IsAny(const Buildable* buildable) {
    return ((dynamic_cast<const Kinds*>(buildable) != nullptr) || ...);
}

}  // namespace

FinancialOperationCategory BuildableFinancialCategory(const Buildable* buildable) {
    using C = FinancialOperationCategory;
    // For a Shop this group and the next two fail and the fourth returns TerminalShops. If a kind
    // in one group derived from a kind in another, the order of these lines would decide its
    // category.
    if (IsAny<ATC, GeneralAviationRamp, Ramp, Runway, Taxiway>(buildable)) return C::AirportApron;
    if (IsAny<AdministrativeBuilding, PlaneHangar>(buildable)) return C::Management;
    if (IsAny<BoardingDesk, CheckInDesk, PoliceControl, SecurityGate, Worksite>(buildable)) return C::TerminalEquipments;
    if (IsAny<Decoration, PAXService, SeatPackage, Shop>(buildable)) return C::TerminalShops;
    if (IsAny<VehicleDepot>(buildable)) return C::VehicleDepot;
    if (IsAny<FuelDepot, FuelStation>(buildable)) return C::FuelService;
    if (IsAny<CateringBuilding>(buildable)) return C::CateringService;
    if (IsAny<InspectionBuilding>(buildable)) return C::InspectionService;
    // Null also ends up here, hence the test before ToString.
    engine::Debug::LogError("Unknown buildable financial category: buildable " + (buildable ? buildable->ToString() : std::string()));
    return C::Default;
}

}  // namespace airport

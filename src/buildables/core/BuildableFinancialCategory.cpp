// FinancialOperationUtils::BuildableFinancialCategory, defined with the placed kinds it tests.
#include "buildables/airfield/ATC.h"
#include "buildables/airfield/GeneralAviationRamp.h"
#include "buildables/airfield/PlaneHangar.h"
#include "buildables/airfield/Ramp.h"
#include "buildables/airfield/Runway.h"
#include "buildables/airfield/Taxiway.h"
#include "buildables/core/Buildable.h"
#include "buildables/management/AdministrativeBuilding.h"
#include "buildables/management/Worksite.h"
#include "buildables/services/CateringBuilding.h"
#include "buildables/services/FuelDepot.h"
#include "buildables/services/FuelStation.h"
#include "buildables/services/InspectionBuilding.h"
#include "buildables/services/VehicleDepot.h"
#include "buildables/terminal/BoardingDesk.h"
#include "buildables/terminal/CheckInDesk.h"
#include "buildables/terminal/Decoration.h"
#include "buildables/terminal/PAXService.h"
#include "buildables/terminal/PoliceControl.h"
#include "buildables/terminal/SeatPackage.h"
#include "buildables/terminal/SecurityGate.h"
#include "buildables/terminal/Shop.h"
#include "engine/Debug.h"
#include "progression/FinancialOperationUtils.h"

namespace airport {
namespace {

// True when the buildable is at least one of the listed kinds. The fold stops at the first cast
// that succeeds, a class derived from a listed kind matches too, and a null pointer matches none.
template <class... Kinds>
bool IsAny(const Buildable* buildable) {
    return ((dynamic_cast<const Kinds*>(buildable) != nullptr) || ...);
}

}  // namespace

// Tests the groups from top to bottom and returns the first match, so a class that fitted two
// groups would take the upper one. A FuelStation, for example, fails the first five tests and gets
// FuelService from the sixth. A new placed kind has to be added to one of these lists, or it ends
// in the error log with the Default category.
FinancialOperationCategory FinancialOperationUtils::BuildableFinancialCategory(const Buildable* buildable) {
    using C = FinancialOperationCategory;
    if (IsAny<ATC, GeneralAviationRamp, Ramp, Runway, Taxiway>(buildable)) return C::AirportApron;
    if (IsAny<AdministrativeBuilding, PlaneHangar>(buildable)) return C::Management;
    if (IsAny<BoardingDesk, CheckInDesk, PoliceControl, SecurityGate, Worksite>(buildable)) return C::TerminalEquipments;
    if (IsAny<Decoration, PAXService, SeatPackage, Shop>(buildable)) return C::TerminalShops;
    if (IsAny<VehicleDepot>(buildable)) return C::VehicleDepot;
    if (IsAny<FuelDepot, FuelStation>(buildable)) return C::FuelService;
    if (IsAny<CateringBuilding>(buildable)) return C::CateringService;
    if (IsAny<InspectionBuilding>(buildable)) return C::InspectionService;
    // Null also arrives here, as every cast on it fails; the check keeps ToString from being
    // called on it.
    engine::Debug::LogError("Unknown buildable financial category: buildable " + (buildable ? buildable->ToString() : std::string()));
    return C::Default;
}

}  // namespace airport

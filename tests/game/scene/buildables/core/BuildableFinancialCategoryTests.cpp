// The finance category of a placed buildable, by its kind: each kind of the table and a kind
// derived from one count as it; any other buildable, or none, is logged and gives Default.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/scene/buildables/core/BuildableFinancialCategory.h"
#include "game/scene/buildables/airfield/ATC.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/PlaneHangar.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/DebugBuildable.h"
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
#include "engine/GameObject.h"

namespace airport::buildable_financial_category_tests {

using C = FinancialOperationCategory;

// Takes no arguments and returns the base pointer, so an instantiation for any kind fits the same
// function type in the table. All the objects share the name Kind, which is what the logged
// message shows.
template <class Kind>
Buildable* Spawn() {
    return engine::GameObject::Create("Kind")->AddComponent<Kind>();
}

// A kind the game could derive from a shop.
class KioskShop : public Shop {};

// The exact kinds come first, and a class derived from Shop shows that the lookup accepts
// subclasses and does not compare exact types.
TEST(BuildableFinancialCategory, EachKindGivesItsCategory) {
    struct Case {
        // Printed when a row fails, since the spawned objects themselves all carry one name.
        const char* kind;
        // A function rather than an object, so nothing is spawned while the table is built. Each
        // buildable comes to life inside the loop, when the log is already being captured.
        std::function<Buildable*()> spawn;
        C category;
    };
    // The category does not follow the folder a kind lives in: PlaneHangar sits with the airfield
    // but counts as Management, and Worksite sits with management but counts as
    // TerminalEquipments. A new kind needs its own row here.
    const Case cases[] = {
        {"ATC", Spawn<ATC>, C::AirportApron},
        {"GeneralAviationRamp", Spawn<GeneralAviationRamp>, C::AirportApron},
        {"Ramp", Spawn<Ramp>, C::AirportApron},
        {"Runway", Spawn<Runway>, C::AirportApron},
        {"Taxiway", Spawn<Taxiway>, C::AirportApron},
        {"AdministrativeBuilding", Spawn<AdministrativeBuilding>, C::Management},
        {"PlaneHangar", Spawn<PlaneHangar>, C::Management},
        {"BoardingDesk", Spawn<BoardingDesk>, C::TerminalEquipments},
        {"CheckInDesk", Spawn<CheckInDesk>, C::TerminalEquipments},
        {"PoliceControl", Spawn<PoliceControl>, C::TerminalEquipments},
        {"SecurityGate", Spawn<SecurityGate>, C::TerminalEquipments},
        {"Worksite", Spawn<Worksite>, C::TerminalEquipments},
        {"Decoration", Spawn<Decoration>, C::TerminalShops},
        {"PAXService", Spawn<PAXService>, C::TerminalShops},
        {"SeatPackage", Spawn<SeatPackage>, C::TerminalShops},
        {"Shop", Spawn<Shop>, C::TerminalShops},
        {"a shop's subclass", Spawn<KioskShop>, C::TerminalShops},
        {"VehicleDepot", Spawn<VehicleDepot>, C::VehicleDepot},
        {"FuelDepot", Spawn<FuelDepot>, C::FuelService},
        {"FuelStation", Spawn<FuelStation>, C::FuelService},
        {"CateringBuilding", Spawn<CateringBuilding>, C::CateringService},
        {"InspectionBuilding", Spawn<InspectionBuilding>, C::InspectionService},
    };
    engine::LogCapture capture;
    // EXPECT lets the loop go on after a mismatch, so one run names each kind that is wrong.
    for (const Case& c : cases) EXPECT_EQ(BuildableFinancialCategory(c.spawn()), c.category) << c.kind;
    // A kind that fell through to the fallback would log an error, so silence shows that each row
    // was really matched.
    EXPECT_TRUE(capture.Messages(engine::LogType::Error).empty());
}

TEST(BuildableFinancialCategory, AnyOtherBuildableOrNoneIsLoggedAndGivesDefault) {
    engine::LogCapture capture;
    // A real buildable whose kind has no entry takes the same fallback as a null pointer, so
    // callers get a usable category in both cases.
    EXPECT_EQ(BuildableFinancialCategory(Spawn<DebugBuildable>()), C::Default);
    EXPECT_EQ(BuildableFinancialCategory(nullptr), C::Default);
    const auto errors = capture.Messages(engine::LogType::Error);
    // Stops the test if a message is missing, because the next lines index the list.
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 can only match at the very start, so this is a prefix check. What
    // follows the object's name in the message is left open.
    EXPECT_EQ(errors[0].rfind("Unknown buildable financial category: buildable Kind", 0), 0u) << errors[0];
    // Without a buildable there is no name to add, so the message ends right after the space and
    // can be compared whole.
    EXPECT_EQ(errors[1], "Unknown buildable financial category: buildable ");
}

}  // namespace airport::buildable_financial_category_tests

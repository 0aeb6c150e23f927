// Seat packages: seats made from their scene points stand on the floor with the package's
// settings, and the reset frees every seat.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ScriptableObject.h"
#include "game/data/config/EngineSeatPackageInfo.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineSeatPackage.h"

namespace airport {
namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(SeatPackage, SeatsStandOnTheFloorWithThePackagesSettings) {
    auto info = engine::ScriptableObject::CreateInstance<EngineSeatPackageInfo>();
    info->SetId("bench");
    // The numbers come back below as the seconds to wait (240), the attractiveness (3) and the
    // usages per passenger (2). The list of scene points is empty because the test adds its seat
    // by hand.
    info->SetSeats({}, 240, 3, 2);
    EngineSeatPackage package;
    package.SetInfo(info.get());
    const Quaternion turned = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EnginePassengerWaitingPoint& seat = package.AddSeat(Vector3(1.0f, 2.5f, -3.0f), turned);
    // The height of 2.5 is dropped to 0, while x, z and the rotation are kept as given.
    EXPECT_EQ(seat.Position(), Vector3(1.0f, 0.0f, -3.0f));
    EXPECT_EQ(seat.Rotation(), turned);
    EXPECT_EQ(seat.SeatPackageId(), "bench");
    EXPECT_EQ(seat.Attractiveness(), 3);
    EXPECT_EQ(seat.SecondsToWait(), 240);
    EXPECT_FALSE(seat.Occupied.Value());
    // The package reports the same 240 seconds that its seat received.
    EXPECT_EQ(package.SecondsToSit(), 240);
    EXPECT_EQ(package.MaxUsagesPerPax(), 2);
    SimulationEngine::AddNewEngineBuildable(&package);
    EXPECT_EQ(SimulationEngine::EngineSeatPackages(), std::vector<EngineSeatPackage*>{&package});
}

TEST(SeatPackage, ResetFreesEverySeat) {
    EngineSeatPackage package;
    EnginePassengerWaitingPoint& first = package.AddSeat(Vector3(), Quaternion());
    EnginePassengerWaitingPoint& second = package.AddSeat(Vector3(1.0f, 0.0f, 0.0f), Quaternion());
    // The first seat has both the flag and a time, the second only a time. The reset therefore has
    // to clear the time of every seat, not just of those marked as occupied.
    first.Occupied.SetValue(true);
    first.SetOccupiedUntil(9000);
    second.SetOccupiedUntil(50);
    package.Reset();
    for (const auto& seat : package.EngineWaitingPoints()) {
        EXPECT_FALSE(seat->Occupied.Value());
        EXPECT_EQ(seat->OccupiedUntil(), 0);
    }
    // The reference was taken before the second seat was added. It stays valid because the package
    // holds its seats through pointers, so a growing list doesn't move them.
    EXPECT_EQ(&first, package.EngineWaitingPoints()[0].get()) << "seats keep their addresses";
}

TEST(SeatPackage, WithoutConfigurationSeatsHaveNeutralSettings) {
    EngineSeatPackage package;
    EnginePassengerWaitingPoint& seat = package.AddSeat(Vector3(), Quaternion());
    // A package without configuration can still make seats; they get an empty id and no waiting
    // time instead of failing.
    EXPECT_EQ(seat.SeatPackageId(), "");
    EXPECT_EQ(seat.SecondsToWait(), 0);
    EXPECT_TRUE(package.PaxServices().empty());
}

}  // namespace
}  // namespace airport

// The placed seat package: its seats made from its markers at the first registration, moved and
// freed when it is registered again or dragged.
#include "game/scene/buildables/terminal/SeatPackage.h"

#include <gtest/gtest.h>

#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/terminal/WaitingPoint.h"
#include "engine/Transform.h"

namespace airport {
namespace placed_seat_package_tests {

using PlacedSeatPackage = airport::testing::StartingAirfield;

// The seats already exist when the test starts, because the starting airfield has registered the
// package by then.
TEST_F(PlacedSeatPackage, ItsFourMarkersGiveFourSeatsOnTheGroundInMarkerOrderOnce) {
    ASSERT_EQ(Registry().SeatPackages().Count(), 1);
    SeatPackage& package = *Registry().SeatPackages()[0];
    ASSERT_EQ(package.Seats().size(), 4u);
    const auto& seats = package.Twin().EngineWaitingPoints();
    ASSERT_EQ(seats.size(), 4u);
    for (size_t i = 0; i < seats.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Vector3 marker = package.Seats()[i]->transform()->Position();
        // Pointers are compared, so a marker holding another seat at the same place would fail.
        EXPECT_EQ(package.Seats()[i]->GetEngineWaitingPoint(), seats[i].get()) << "each marker holds its seat";
        // A seat takes x and z from its marker and always 0 for the height: a marker at (4, 0.5,
        // 7) gives a seat at (4, 0, 7).
        EXPECT_EQ(seats[i]->Position(), engine::Vector3(marker.x, 0.0f, marker.z));
    }
    EXPECT_LT(seats[0]->Position().x, seats[3]->Position().x) << "the authored order, left to right";
    // A second registration makes no more seats.
    package.InitializeWaitingPoints();
    // A repeat that added seats again would give 8.
    EXPECT_EQ(package.Twin().EngineWaitingPoints().size(), 4u);
}

TEST_F(PlacedSeatPackage, MovingItMovesAndFreesItsSeats) {
    SeatPackage& package = *Registry().SeatPackages()[0];
    // This reference is used again after the move, so the update has to change the existing seats
    // in place, not replace them.
    EnginePassengerWaitingPoint& taken = *package.Twin().EngineWaitingPoints()[1];
    // Occupation is held in two values, the flag and the end time, and the move must reset both.
    taken.Occupied.SetValue(true);
    taken.SetOccupiedUntil(GameEngine::GetTime() + 600);
    package.transform()->SetPosition(package.transform()->Position() + engine::Vector3(10, 3, 0));
    package.UpdateEngineSeatsPositions();
    EXPECT_FALSE(taken.Occupied.Value());
    EXPECT_EQ(taken.OccupiedUntil(), 0);
    // The marker is read after the move. The package went up by 3 as well as 10 along x, and the
    // seat must follow only the x part.
    const engine::Vector3 marker = package.Seats()[1]->transform()->Position();
    EXPECT_EQ(taken.Position(), engine::Vector3(marker.x, 0.0f, marker.z)) << "on the ground where its marker went";
    EXPECT_EQ(package.Twin().EngineWaitingPoints().size(), 4u);
}

}  // namespace placed_seat_package_tests
}  // namespace airport

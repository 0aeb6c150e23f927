// The passenger's destination change: a cached path only between exact points, shared through
// the store, and no change for the same destination.
#include <gtest/gtest.h>

#include "simulation/passengers/PathHolder.h"
#include "simulation/support/FixtureTerminal.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::FixtureTerminal;

TEST(DestinationQuery, ExactWalksShareTheStoredPathAndInexactOnesComputeTheirOwn) {
    FixtureTerminal terminal;  // straight-line navigation
    PAXFlight& flight = terminal.NewFlight("F");
    EnginePassenger& a = terminal.Spawn(flight, 0, false);
    EnginePassenger& b = terminal.Spawn(flight, 1, false);
    const size_t before = PathHolder::Instance().Count();
    for (EnginePassenger* p : {&a, &b}) {
        p->SetState(PassengerState::Idle);
        p->SetLastExactDestination(Vector3(14, 0, -3));  // standing at a desk's waiting point
        p->ChangeDestination({19, 0, -3}, true);
        EXPECT_TRUE(p->IsWalking());
        EXPECT_TRUE(p->DestinationQuery().DestinationChanged());
        ASSERT_TRUE(p->DestinationQuery().UsePath());
        EXPECT_EQ(p->LastExactDestination(), Vector3(19, 0, -3));
    }
    EXPECT_EQ(a.DestinationQuery().NextPath(), b.DestinationQuery().NextPath());
    EXPECT_EQ(PathHolder::Instance().Count(), before + 1);

    // The same destination (within 1e-5) changes nothing.
    const auto path = a.DestinationQuery().NextPath();
    a.ChangeDestination({19, 0, -3.000001f}, true);
    EXPECT_EQ(a.DestinationQuery().NextPath(), path);
    EXPECT_EQ(a.DestinationQuery().Destination(), Vector3(19, 0, -3));

    // An inexact walk has no cached path and clears the exact origin, so the next exact walk
    // computes its own path too.
    a.ChangeDestination({25, 0, 7}, false);
    EXPECT_FALSE(a.DestinationQuery().UsePath());
    EXPECT_FALSE(a.LastExactDestination().has_value());
    a.ChangeDestination({30, 0, 0}, true);
    EXPECT_FALSE(a.DestinationQuery().UsePath());
    EXPECT_EQ(a.LastExactDestination(), Vector3(30, 0, 0));
}

}  // namespace
}  // namespace airport

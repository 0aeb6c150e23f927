// The passenger's destination change: a cached path only between exact points, shared through
// the store, and no change for the same destination; its hand-over to the navigation agent.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/NavMeshAgent.h"
#include "engine/Transform.h"
#include "game/simulation/passengers/PathHolder.h"
#include "game/simulation/support/FixtureTerminal.h"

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

engine::NavMeshAgent* AgentAt(Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create("Agent");
    object->transform()->SetPosition(position);
    return object->AddComponent<engine::NavMeshAgent>();
}

// A cached path is given at once where it starts, after a straight slide elsewhere; without one
// the agent's path is computed on the spot; an unchanged destination gives nothing new.
TEST(DestinationQuery, RefreshAgentHandsTheRouteToTheAgent) {
    FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F");
    EnginePassenger& passenger = terminal.Spawn(flight, 0, false);
    DestinationQuery& query = passenger.DestinationQuery();

    passenger.SetLastExactDestination(Vector3(14, 0, -3));
    passenger.ChangeDestination({19, 0, -3}, true);
    ASSERT_TRUE(query.UsePath());
    engine::NavMeshAgent* atStart = AgentAt({14, 0, -3});
    EXPECT_TRUE(query.RefreshAgent(*atStart, passenger.UniqueId()));
    EXPECT_FALSE(query.CurrentlyMovingTowards);
    EXPECT_TRUE(atStart->HasPath());
    EXPECT_FALSE(query.DestinationChanged());
    EXPECT_FALSE(query.RefreshAgent(*atStart, passenger.UniqueId())) << "nothing new";

    // Elsewhere: the agent goes off and the scene object slides to the path's first corner.
    passenger.ChangeDestination({24, 0, -3}, true);
    ASSERT_TRUE(query.UsePath());
    const Vector3 first = query.NextPath()->Corners().front();
    engine::NavMeshAgent* away = AgentAt({10, 0, 0});
    EXPECT_TRUE(query.RefreshAgent(*away, passenger.UniqueId()));
    EXPECT_TRUE(query.CurrentlyMovingTowards);
    EXPECT_FALSE(away->Enabled());
    ASSERT_TRUE(query.MovingTowardsDestination.has_value());
    EXPECT_EQ(query.MovingTowardsDestination->x, first.x);
    EXPECT_EQ(query.MovingTowardsDestination->y, first.z);
    away->transform()->SetPosition(first);
    away->SetEnabled(true);
    query.AfterMoveTowards(*away, passenger.UniqueId());
    EXPECT_FALSE(query.CurrentlyMovingTowards);
    EXPECT_FALSE(query.MovingTowardsDestination.has_value());
    EXPECT_TRUE(away->HasPath());

    // No cached path: computed from where the agent stands.
    passenger.ChangeDestination({30, 0, 5}, false);
    EXPECT_TRUE(query.RefreshAgent(*away, passenger.UniqueId()));
    EXPECT_TRUE(away->HasPath());
    ASSERT_FALSE(query.ManualCorners.empty());
    EXPECT_EQ(query.ManualCorners.back(), Vector3(30, 0, 5));
}

}  // namespace
}  // namespace airport

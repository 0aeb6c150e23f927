// The placed passenger ramp of the starting airport: its name, the refusals to sell, close or
// move it (the last open ramp, a planned flight taking off now or later), the stash of its desks
// (closed, last first, one popup and one message), its mirrored flux path and its upgrade rows.
#include "buildables/airfield/Ramp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "buildables/airfield/support/StartingAirfield.h"
#include "buildables/terminal/BoardingDesk.h"
#include "buildables/airfield/RampReactiveText.h"
#include "builder/BuilderArea.h"
#include "engine/EngineLoop.h"
#include "views/PlayerCamera.h"
#include "foundation/BroadcastEvents.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "scene/UIManager.h"
#include "simulation/DefaultContract.h"
#include "simulation/PAXFlight.h"

namespace airport {
namespace placed_ramp_tests {

using airport::testing::kStart;
using airport::testing::Rows;
using PlacedRamp = airport::testing::StartingAirfield;

// The listener is a plain function and can't capture a local, so its tally stands at namespace
// scope. It keeps its value between tests, so a test sets it to zero before it subscribes.
int unlinkedMessages = 0;
void CountUnlinked(Ramp*) { ++unlinkedMessages; }

// The popup's text is read only while the popup is visible. A closed one gives an empty text, so a
// comparison with a translated message fails instead of matching one left from before.
std::string Shown() { return UIManager::GenericFeedbackPopupIsVisible() ? UIManager::CurrentGenericFeedbackPopup().text : std::string(); }

TEST(RampName, IsAAndTheIndexOnAtLeastTwoDigits) {
    // Two digits are a minimum and not a cut: 3 is padded to "A03", while 100 keeps its three
    // digits.
    for (const auto& [index, name] : std::vector<std::pair<int32_t, std::string>>{{3, "A03"}, {7, "A07"}, {12, "A12"}, {100, "A100"}})
        EXPECT_EQ(Ramp::FormattedName(index), name);
}

TEST_F(PlacedRamp, TheLastOpenRampOrOneWithAnActiveFlightIsNeitherClosedNorSoldNorMoved) {
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    EXPECT_EQ(ramp.RampName().Value(), Ramp::FormattedName(ramp.Index()));
    EXPECT_TRUE(ramp.IsOperative());
    EXPECT_TRUE(ramp.CanHoldFlight(HaulType::ShortHaul));
    EXPECT_FALSE(ramp.CanHoldFlight(HaulType::MediumHaul));

    // The refusal shows in three places: the returned false, the popup and the twin's closed flag,
    // which stays as it was.
    EXPECT_FALSE(ramp.ToggleClose(true, kStart));
    EXPECT_EQ(Shown(), platform::Localization::Translate(Ramp::LastRampErrorKey));
    EXPECT_FALSE(ramp.Twin().Closed().Value());
    // TrySell is expected to show the same text as the refused closing, so the first popup has to
    // go or the next check would pass on it.
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(ramp.TrySell());
    EXPECT_EQ(Shown(), platform::Localization::Translate(Ramp::LastRampErrorKey));

    // A flight whose take-off ends exactly now is still active.
    ContractInfo* contract = DefaultContract::Create(*ContentPack::Current(), 1);
    ASSERT_NE(contract, nullptr);
    // One start time goes in, 3600 after kStart, and the count of planned flights comes back as 1.
    ASSERT_EQ(DefaultContract::PlanFlights(*contract, ramp.Twin(), {kStart + 3600}), 1);
    // The end is read from the planned flight rather than worked out here, so the test hits the
    // exact boundary whatever durations the contract gives.
    const int64_t end = ramp.Twin().RampPlanning.Flights().back()->TheoreticalTakeOffEndTime();
    // HasActiveFlights takes no time, so the game date is set to the boundary. ToggleClose gets
    // the same moment as an argument, and the two must agree.
    GameEngine::InitGameDate(end);
    EXPECT_TRUE(ramp.HasActiveFlights());
    EXPECT_EQ(ramp.GetFlightsCount(), 1);
    UIManager::CloseGenericFeedbackPopup();
    // The ramp is still the last open one here as well, but the message about the active flight is
    // the one shown.
    EXPECT_FALSE(ramp.ToggleClose(true, end));
    EXPECT_EQ(Shown(), platform::Localization::Translate(Ramp::RampHasActiveFlightsErrorKey));
    // Closed first, as a move asks, it still keeps its flight.
    ramp.Twin().Closed().SetValue(true);
    UIManager::CloseGenericFeedbackPopup();
    // IsMovable is more than a query: when it refuses, it also raises the popup checked next.
    EXPECT_FALSE(ramp.IsMovable());
    EXPECT_EQ(Shown(), platform::Localization::Translate(Ramp::MoveRampActiveFlightsErrorKey));
    // The end of take-off is inclusive. At end the flight still counts as active, and at end + 1
    // it no longer does.
    GameEngine::InitGameDate(end + 1);
    EXPECT_FALSE(ramp.HasActiveFlights());

    // An already closed ramp closes again, and opening is never refused.
    EXPECT_TRUE(ramp.ToggleClose(true, end + 1));
    EXPECT_TRUE(ramp.ToggleClose(false, end + 2));
    EXPECT_FALSE(ramp.Twin().Closed().Value());
}

TEST_F(PlacedRamp, StashingItsDesksClosesAndStashesThemWithOnePopupAndOneMessage) {
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    ASSERT_EQ(ramp.BoardingDesks().size(), 1u);
    // The ramp drops the desk from its list below, so the pointer is taken first. The desk object
    // itself outlives the stash and is read afterwards.
    BoardingDesk* desk = ramp.BoardingDesks().front();
    unlinkedMessages = 0;
    // The listener stays registered until it is removed with the same event, type and function, as
    // the last line of this test does.
    platform::Messenger::AddListener<Ramp*>(BroadcastEvents::BoardingDeskUnlinked, &CountUnlinked);
    UIManager::CloseGenericFeedbackPopup();

    // The desk leaves both the ramp's own list and its twin's list. Without a desk the ramp stops
    // being operative, although nothing here closed the ramp itself.
    ramp.StashAllBoardingDesks();
    EXPECT_TRUE(ramp.BoardingDesks().empty());
    EXPECT_TRUE(ramp.Twin().BoardingDesks.empty());
    EXPECT_FALSE(ramp.IsOperative());
    EXPECT_TRUE(desk->Twin().Closed().Value());
    EXPECT_TRUE(desk->IsStashed());
    EXPECT_EQ(Shown(), platform::Localization::Translate(Ramp::MoveRampBoardingDesksStashedKey));
    EXPECT_EQ(unlinkedMessages, 1);
    // The flag is read back from the database, so closing the desk must also have been written
    // there, where it is kept as the text "True".
    EXPECT_EQ(Query("SELECT closed FROM boarding_desk WHERE buildable_uid = '" + desk->UID() + "';"), (Rows{{"True"}}));

    // Nothing left: no popup, no message.
    UIManager::CloseGenericFeedbackPopup();
    ramp.StashAllBoardingDesks();
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible());
    EXPECT_EQ(unlinkedMessages, 1);
    platform::Messenger::RemoveListener<Ramp*>(BroadcastEvents::BoardingDeskUnlinked, &CountUnlinked);
}

TEST_F(PlacedRamp, TheFluxPathMirroredTwiceIsThePathItWasAndItsUpgradeRowsCarryItsUid) {
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    // The points are copied because the mirroring below changes the curve, and the comparison at
    // the end needs the old positions.
    const std::vector<engine::Vector3> before(ramp.Twin().AircraftPathCurve().ControlPoints().begin(),
                                              ramp.Twin().AircraftPathCurve().ControlPoints().end());
    const engine::Vector3 entry = ramp.Twin().EntryPoint()->Position();
    ramp.AdaptAircraftPathForAircraftFluxExpansion();
    // The mirror runs across the ramp's own x axis, so world positions are brought into the ramp's
    // local space first. There x changes sign and z stays, however the ramp is placed or turned.
    const engine::Vector3 local = ramp.transform()->InverseTransformPoint(ramp.Twin().EntryPoint()->Position());
    const engine::Vector3 localBefore = ramp.transform()->InverseTransformPoint(entry);
    EXPECT_NEAR(local.x, -localBefore.x, 1e-3f);
    EXPECT_NEAR(local.z, localBefore.z, 1e-3f);
    ramp.AdaptAircraftPathForAircraftFluxExpansion();
    const auto after = ramp.Twin().AircraftPathCurve().ControlPoints();
    ASSERT_EQ(after.size(), before.size());
    // Negating x twice gives x back, but the trip through local space rounds, so each point may be
    // off by less than a thousandth.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_LT(engine::Vector3::Distance(after[i], before[i]), 1e-3f) << i;

    const std::vector<EquipmentUpgradeRow> rows = ramp.SaveUpgrades();
    for (const EquipmentUpgradeRow& row : rows) EXPECT_EQ(row.BuildableUid(), ramp.UID());
    // The number of saved rows must match the table. With no upgrades the loop above checks
    // nothing and this expects a count of 0.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid = '" + ramp.UID() + "';"),
              (Rows{{std::to_string(rows.size())}}));
}

TEST_F(PlacedRamp, ItsDeskZoneStandsInTheGateAreaWhileActiveItsNameTextsFollowItAndTheCameraFliesToTheZone) {
    // Picks the gate area's zones whose object is one of the ramp's own, comparing by identity.
    // The result points into the gate area's list, so it is asked for again after the ramp changes
    // its zones. Without a gate area it is empty.
    auto zonesOf = [this](const Ramp& ramp) {
        std::vector<const BuildableZone*> zones;
        BuilderArea* gate = Registry().GateArea();
        if (!gate) return zones;
        const std::vector<engine::GameObject*> own = ramp.BoardingDeskBuildableZones();
        for (const BuildableZone& zone : gate->BuildableZones())
            if (std::find(own.begin(), own.end(), zone.BuildableZoneObject.Get()) != own.end()) zones.push_back(&zone);
        return zones;
    };
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    ASSERT_NE(Registry().GateArea(), nullptr);
    // A short-haul ramp: one zone, taking the simple desk's template, a placed object of no game.
    std::vector<const BuildableZone*> zones = zonesOf(ramp);
    ASSERT_EQ(zones.size(), 1u);
    ASSERT_EQ(zones[0]->AllowedBuildables.size(), 1u);
    const auto* desk = dynamic_cast<const BoardingDesk*>(zones[0]->AllowedBuildables[0]);
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->BuildableId(), Ramp::BoardingDeskSimpleId);
    EXPECT_FALSE(Registry().IsOwnedByPlayer(desk));
    // Moved, it stands again once; the camera is taken to it.
    ramp.UpdateBuildableZoneAfterRampMoved();
    // Still one: the zone is put back in place of the old one and not added beside it.
    ASSERT_EQ(zonesOf(ramp).size(), 1u);
    ramp.MoveCameraToRampBuildableZone();
    ASSERT_TRUE(PlayerCamera::Target().has_value());
    EXPECT_EQ(*PlayerCamera::Target(), ramp.BoardingDeskBuildableZones().front()->transform()->Position());

    // Its first frame binds its texts to its name.
    engine::EngineLoop::Step();
    ASSERT_NE(ramp.RampInteriorReactiveText(), nullptr);
    EXPECT_EQ(ramp.RampInteriorReactiveText()->Text(), ramp.RampName().Value());
    EXPECT_EQ(ramp.RampExteriorReactiveText()->Text(), ramp.RampName().Value());
    EXPECT_FALSE(ramp.RampName().Value().empty());

    // Restored active, its zone stands again; removed from the engine, it goes.
    Restart();
    // The ramp is fetched anew after the restart. The earlier reference and zone pointers belong
    // to the objects from before it and must not be used from here on.
    Ramp& restored = *std::as_const(Registry().Ramps())[0];
    EXPECT_EQ(zonesOf(restored).size(), 1u);
    restored.RemoveFromGameEngine();
    EXPECT_TRUE(zonesOf(restored).empty());
}

}  // namespace placed_ramp_tests
}  // namespace airport

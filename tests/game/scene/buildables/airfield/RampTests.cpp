// The placed passenger ramp of the starting airport: its name, the refusals to sell, close or
// move it (the last open ramp, a planned flight taking off now or later), the stash of its desks
// (closed, last first, one popup and one message), its mirrored flux path and its upgrade rows,
// its planning restored from the save (the window from the previous week's Monday) and its
// boarding-gate text over the aircraft parked at it.
#include "game/scene/buildables/airfield/Ramp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/airfield/BoardingGateReactiveText.h"
#include "game/scene/buildables/airfield/RampReactiveText.h"
#include "engine/Random.h"
#include "game/data/config/AircraftModel.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/scene/views/aircraft/Aircraft.h"
#include "game/scene/builder/BuilderArea.h"
#include "engine/EngineLoop.h"
#include "engine/Camera.h"
#include "engine/ScriptableObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/PlayerCameraInfo.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/views/camera/PlayerCamera.h"
#include "game/data/core/BroadcastEvents.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/save/rows/ContractInfoRow.h"
#include "game/simulation/core/DefaultContract.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"

namespace airport {
namespace placed_ramp_tests {

using airport::testing::kStart;
using airport::testing::Rows;
using PlacedRamp = airport::testing::StartingAirfield;

// The counter lives at namespace scope because the listener is a plain function and can capture
// nothing. It keeps its value between tests, so a test has to reset it before counting.
int unlinkedMessages = 0;
void CountUnlinked(Ramp*) { ++unlinkedMessages; }

// Gives an empty text when no popup is up, so the text of a popup already closed cannot match an
// expected refusal.
std::string Shown() { return UIManager::GenericFeedbackPopupIsVisible() ? UIManager::CurrentGenericFeedbackPopup().text : std::string(); }

// Padding sets a minimum width and cuts nothing: 3 becomes A03, 12 stays A12 and 100 grows to
// A100.
TEST(RampName, IsAAndTheIndexOnAtLeastTwoDigits) {
    for (const auto& [index, name] : std::vector<std::pair<int32_t, std::string>>{{3, "A03"}, {7, "A07"}, {12, "A12"}, {100, "A100"}})
        EXPECT_EQ(Ramp::FormattedName(index), name);
}

// The starting airport has a single ramp, so the last-ramp rule applies from the start. The test
// then adds a flight, moves the clock to the second its take-off ends and one second past it, and
// watches which refusal wins at each point.
TEST_F(PlacedRamp, TheLastOpenRampOrOneWithAnActiveFlightIsNeitherClosedNorSoldNorMoved) {
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    EXPECT_EQ(ramp.RampName().Value(), Ramp::FormattedName(ramp.Index()));
    EXPECT_TRUE(ramp.IsOperative());
    EXPECT_TRUE(ramp.CanHoldFlight(HaulType::ShortHaul));
    EXPECT_FALSE(ramp.CanHoldFlight(HaulType::MediumHaul));

    EXPECT_FALSE(ramp.ToggleClose(true, kStart));
    EXPECT_EQ(Shown(), platform::Localization::Translate(Ramp::LastRampErrorKey));
    // A refusal has to leave the state alone as well as return false.
    EXPECT_FALSE(ramp.Twin().Closed().Value());
    // The sale below is refused with the same text, so the popup has to be closed first or the old
    // one would pass for the new.
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(ramp.TrySell());
    EXPECT_EQ(Shown(), platform::Localization::Translate(Ramp::LastRampErrorKey));

    // A flight whose take-off ends exactly now is still active.
    ContractInfo* contract = DefaultContract::Create(*ContentPack::Current(), 1);
    ASSERT_NE(contract, nullptr);
    ASSERT_EQ(DefaultContract::PlanFlights(*contract, ramp.Twin(), {kStart + 3600}), 1);
    // The end is read from the planned flight rather than worked out here, so the boundary below
    // stays exact whatever turnaround the contract gives.
    const int64_t end = ramp.Twin().RampPlanning.Flights().back()->TheoreticalTakeOffEndTime();
    GameEngine::InitGameDate(end);
    EXPECT_TRUE(ramp.HasActiveFlights());
    EXPECT_EQ(ramp.GetFlightsCount(), 1);
    UIManager::CloseGenericFeedbackPopup();
    // This is still the only open ramp, yet the popup names the flight: the active-flight check
    // comes before the last-ramp check. Swapping the two would change what the player reads.
    EXPECT_FALSE(ramp.ToggleClose(true, end));
    EXPECT_EQ(Shown(), platform::Localization::Translate(Ramp::RampHasActiveFlightsErrorKey));
    // Closed first, as a move asks, it still keeps its flight.
    ramp.Twin().Closed().SetValue(true);
    UIManager::CloseGenericFeedbackPopup();
    // The closed value was set directly because ToggleClose has just refused. Being closed does
    // not lift the refusal to move, and the move has its own text, different from the one for
    // closing.
    EXPECT_FALSE(ramp.IsMovable());
    EXPECT_EQ(Shown(), platform::Localization::Translate(Ramp::MoveRampActiveFlightsErrorKey));
    // The end second itself still counts as active, so the ramp is free at end + 1 and not before.
    GameEngine::InitGameDate(end + 1);
    EXPECT_FALSE(ramp.HasActiveFlights());

    // An already closed ramp closes again, and opening is never refused.
    EXPECT_TRUE(ramp.ToggleClose(true, end + 1));
    EXPECT_TRUE(ramp.ToggleClose(false, end + 2));
    EXPECT_FALSE(ramp.Twin().Closed().Value());
}

// Three desks are linked, the middle one already closed. The test follows the order in which the
// others close, then checks the twin, the saved rows, the popup and the message count, and finally
// that a second stash is silent.
TEST_F(PlacedRamp, StashingItsThreeDesksClosesAndStashesThemLastFirstWithOnePopupAndOneMessage) {
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    ASSERT_EQ(ramp.BoardingDesks().size(), 1u);
    BoardingDesk* first = ramp.BoardingDesks().front();
    const engine::Vector3 at = first->BuildableTransform().Position();
    std::vector<BoardingDesk*> desks{first};
    for (float offset : {20.0f, 40.0f}) {
        BoardingDesk& desk = Place<BoardingDesk>(Ramp::BoardingDeskSimpleId, at + engine::Vector3{offset, 0.0f, 0.0f});
        desk.LinkToNewRamp(&ramp);
        desks.push_back(&desk);
    }
    // The stash order is judged against this list, so the linking must have appended the desks in
    // the order they were placed.
    ASSERT_EQ(ramp.BoardingDesks(), desks);
    desks[1]->Twin().Closed().SetValue(true);  // a closed one is stashed as it is
    // Each desk is closed just before it is stashed: the closing order is the stash order.
    std::vector<BoardingDesk*> closedInOrder;
    std::vector<rx::Disposable> watches;
    // Skip(1) drops the value delivered on subscribing, so only later changes are recorded.
    // Without it the middle desk, closed already, would enter the list before the stash begins.
    for (BoardingDesk* desk : desks)
        watches.push_back(desk->Twin().Closed().Skip(1).Subscribe([desk, &closedInOrder](const bool& closed) {
            if (closed) closedInOrder.push_back(desk);
        }));
    // Reset before listening, since the counter is shared by the whole test program.
    unlinkedMessages = 0;
    platform::Messenger::AddListener<Ramp*>(BroadcastEvents::BoardingDeskUnlinked, &CountUnlinked);
    UIManager::CloseGenericFeedbackPopup();

    ramp.StashAllBoardingDesks();
    // The last desk closes first and the first desk last. The middle one is absent because its
    // closed value did not change.
    EXPECT_EQ(closedInOrder, (std::vector<BoardingDesk*>{desks[2], desks[0]}));
    EXPECT_TRUE(ramp.BoardingDesks().empty());
    // The scene ramp and its twin hold separate desk lists, and both must be emptied. Without a
    // desk the ramp is no longer operative, although it is still open.
    EXPECT_TRUE(ramp.Twin().BoardingDesks.empty());
    EXPECT_FALSE(ramp.IsOperative());
    for (BoardingDesk* desk : desks) {
        EXPECT_TRUE(desk->Twin().Closed().Value());
        EXPECT_TRUE(desk->IsStashed());
        const Rows closed = Query("SELECT LOWER(closed) FROM boarding_desk WHERE buildable_uid = '" + desk->UID() + "';");
        // The middle desk was closed on its twin only, so its row still says false even though the
        // desk reads as closed in memory. The stash writes the state just for desks it closes
        // itself.
        EXPECT_EQ(closed, (Rows{{desk == desks[1] ? "false" : "true"}})) << "the closed state written for the desks it closed";
    }
    EXPECT_EQ(Shown(), platform::Localization::Translate(Ramp::MoveRampBoardingDesksStashedKey));
    // One message for the whole stash, not one per desk, so a listener must not count messages to
    // learn how many desks went.
    EXPECT_EQ(unlinkedMessages, 1);

    // Nothing left: no popup, no message.
    UIManager::CloseGenericFeedbackPopup();
    ramp.StashAllBoardingDesks();
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible());
    EXPECT_EQ(unlinkedMessages, 1);
    // The listener is a free function and would go on counting after this test. The watches below
    // write into a local vector, so they are disposed of before it goes.
    platform::Messenger::RemoveListener<Ramp*>(BroadcastEvents::BoardingDeskUnlinked, &CountUnlinked);
    for (rx::Disposable& watch : watches) watch.Dispose();
}

TEST_F(PlacedRamp, TheFluxPathMirroredTwiceIsThePathItWasAndItsUpgradeRowsCarryItsUid) {
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    // The points are copied out, so the mirroring below cannot alter the values used for the
    // comparison.
    const std::vector<engine::Vector3> before(ramp.Twin().AircraftPathCurve().ControlPoints().begin(),
                                              ramp.Twin().AircraftPathCurve().ControlPoints().end());
    const engine::Vector3 entry = ramp.Twin().EntryPoint()->Position();
    ramp.AdaptAircraftPathForAircraftFluxExpansion();
    const engine::Vector3 local = ramp.transform()->InverseTransformPoint(ramp.Twin().EntryPoint()->Position());
    const engine::Vector3 localBefore = ramp.transform()->InverseTransformPoint(entry);
    // The flip is across the ramp's own long axis: local x changes sign and local z stays,
    // whatever way the ramp is turned in the world.
    EXPECT_NEAR(local.x, -localBefore.x, 1e-3f);
    EXPECT_NEAR(local.z, localBefore.z, 1e-3f);
    // A second call undoes the first, so the method is a toggle and not idempotent. Calling it
    // twice for one purchase would leave the path unbent.
    ramp.AdaptAircraftPathForAircraftFluxExpansion();
    const auto after = ramp.Twin().AircraftPathCurve().ControlPoints();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_LT(engine::Vector3::Distance(after[i], before[i]), 1e-3f) << i;

    const std::vector<EquipmentUpgradeRow> rows = ramp.SaveUpgrades();
    for (const EquipmentUpgradeRow& row : rows) EXPECT_EQ(row.BuildableUid(), ramp.UID());
    // The rows returned must be the rows stored. Comparing the counts catches a row written twice
    // or left out, and also holds at zero for a ramp without upgrades.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid = '" + ramp.UID() + "';"),
              (Rows{{std::to_string(rows.size())}}));
}

TEST_F(PlacedRamp, ItsDeskZoneStandsInTheGateAreaWhileActiveItsNameTextsFollowItAndTheCameraFliesToTheZone) {
    // Picks out the gate area's zones whose object belongs to this ramp, which is how a zone left
    // behind or added twice shows up. The pointers refer to the gate area's own entries, so the
    // lambda is called again after a step that may change them.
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
    // The allowed buildable is a template to copy from, not a desk in play, which is why the
    // player must not own it.
    const auto* desk = dynamic_cast<const BoardingDesk*>(zones[0]->AllowedBuildables[0]);
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->BuildableId(), Ramp::BoardingDeskSimpleId);
    EXPECT_FALSE(Registry().IsOwnedByPlayer(desk));
    // Moved, it stands again once; the camera is taken to it.
    ramp.UpdateBuildableZoneAfterRampMoved();
    // Exactly one again: the update has to take away the old entry before adding the new one, or a
    // moved ramp would offer two zones for one desk.
    ASSERT_EQ(zonesOf(ramp).size(), 1u);
    // A camera rig looking at the airfield: the zone's point, away from the screen centre, is
    // aimed at (the holder's target puts it at the centre).
    auto cameraInfo = engine::ScriptableObject::CreateInstance<PlayerCameraInfo>();
    const engine::Vector3 zone = ramp.BoardingDeskBuildableZones().front()->transform()->Position();
    // Pitched 45 degrees down from 400 above and 400 behind, the view meets the zone's height
    // level with it in z but 300 to the side. The zone therefore starts off centre, and the check
    // below cannot pass without a camera move.
    cameraInfo->startingCameraPosition = cameraInfo->exteriorCameraPosition = zone + engine::Vector3{300, 400, -400};
    cameraInfo->startingCameraRotation = cameraInfo->exteriorCameraRotation = {45, 0, 0};
    cameraInfo->cameraFieldOfViewExterior = 40;
    cameraInfo->cameraClippingPlaneNearExterior = 1;
    cameraInfo->cameraClippingPlaneFarExterior = 5000;
    engine::ui::Screen::SetResolution(1280, 720);
    PlayerCamera* camera = PlayerCamera::CreateRig(cameraInfo.get(), engine::Bounds({0, -0.5f, 0}, {4000, 1, 4000}),
                                                   engine::Bounds({0, -0.5f, 1500}, {100, 1, 100}), {0, 0, 1500});
    GameInitializationStatus::TagGameAsReady();
    engine::EngineLoop::Step(100, 0.02);
    ramp.MoveCameraToRampBuildableZone();
    ASSERT_TRUE(camera->InTransition());
    // The transition is not played out: the holder is put straight at its target, so the check is
    // about where the camera will end and not about its timing.
    camera->_cameraHolder->SetPosition(camera->CamTarget());
    // Viewport coordinates run from 0 to 1, so 0.5 on both axes is the screen centre. The point is
    // taken at height 0, on the ground below the zone's position.
    const engine::Vector3 seen = camera->MainCamera()->WorldToViewportPoint({zone.x, 0, zone.z});
    EXPECT_NEAR(seen.x, 0.5f, 1e-3f);
    EXPECT_NEAR(seen.y, 0.5f, 1e-3f);

    // Its first frame binds its texts to its name.
    engine::EngineLoop::Step();
    ASSERT_NE(ramp.RampInteriorReactiveText(), nullptr);
    // Both texts are compared with the ramp's own name value rather than a literal, and the name
    // is then checked not to be empty, since two empty texts would agree as well.
    EXPECT_EQ(ramp.RampInteriorReactiveText()->Text(), ramp.RampName().Value());
    EXPECT_EQ(ramp.RampExteriorReactiveText()->Text(), ramp.RampName().Value());
    EXPECT_FALSE(ramp.RampName().Value().empty());

    // Restored active, its zone stands again; removed from the engine, it goes.
    Restart();
    // The restart builds a new ramp, so the zones are looked up through the restored one and the
    // earlier reference is left alone.
    Ramp& restored = *std::as_const(Registry().Ramps())[0];
    EXPECT_EQ(zonesOf(restored).size(), 1u);
    restored.RemoveFromGameEngine();
    EXPECT_TRUE(zonesOf(restored).empty());
}

// Weeks begin on Monday, so a Sunday belongs to the week that started six days before it. That
// makes the window jump by seven days between Sunday and Monday.
TEST(RampRestoreWindow, StartsAtMondayMidnightOfThePreviousWeek) {
    // Monday 2025-06-16 and Sunday 2025-06-15, each at 10:00, and a Wednesday at midnight.
    constexpr int64_t kMonday16 = 1'750'032'000;
    constexpr int64_t kDay = 86'400;
    // On Monday 16 June at 10:00 the window opens on Monday 9 June, 7 days before. On Sunday 15
    // June the current week began on 9 June, so it opens on 2 June, 14 days before the 16th.
    // Wednesday 18 June at midnight gives 9 June again.
    for (const auto& [now, expected] : std::vector<std::pair<int64_t, int64_t>>{{kMonday16 + 36'000, kMonday16 - 7 * kDay},
                                                                                 {kMonday16 - kDay + 36'000, kMonday16 - 14 * kDay},
                                                                                 {kMonday16 + 2 * kDay, kMonday16 - 7 * kDay}})
        EXPECT_EQ(Ramp::RestoredFlightsMinimumDate(now), expected) << now;
}

// The contracts of the save registered again before the buildables, as the loader does.
std::vector<std::unique_ptr<ContractInfo>>& RestoredContracts() {
    // Register receives a plain pointer, so the owner has to outlast the fixture. A function
    // static keeps the contracts alive to the end of the program, including those of the first
    // restart while the second one runs.
    static std::vector<std::unique_ptr<ContractInfo>> contracts;
    return contracts;
}

// Five flights are placed on and around the two window starts, then one is cancelled and one
// marked as flown in the save. The same save is restored at two dates, and the test compares the
// planning, the world's flights and the scheduled landings.
TEST_F(PlacedRamp, RestoredItRebuildsItsPlanningFromThePreviousMondayOnAndSchedulesOnlyWhatIsStillToLand) {
    constexpr int64_t kMonday16 = 1'750'032'000;  // 2025-06-16 00:00, a Monday
    constexpr int64_t kDay = 86'400;
    constexpr int64_t kHour = 3'600;
    const int64_t beforeBoth = kMonday16 - 14 * kDay - kHour;  // Sunday 06-01 23:00
    const int64_t sundayEdge = kMonday16 - 14 * kDay;           // Monday 06-02 00:00
    const int64_t lastWeek = kMonday16 - 8 * kDay + 12 * kHour; // Sunday 06-08 12:00, cancelled
    const int64_t mondayEdge = kMonday16 - 7 * kDay;            // Monday 06-09 00:00, flown
    const int64_t ahead = kMonday16 + 12 * kHour;               // Monday 06-16 12:00, still to land
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    const std::string uid = ramp.UID();
    ContractInfo* contract = DefaultContract::Create(*ContentPack::Current(), 5);
    ASSERT_NE(contract, nullptr);
    ASSERT_EQ(DefaultContract::PlanFlights(*contract, ramp.Twin(), {beforeBoth, sundayEdge, lastWeek, mondayEdge, ahead}), 5);
    // Finds a flight's id by its landing time, which works because the five landings differ. If
    // not exactly one row matches, the id comes back empty.
    auto idLandingAt = [this](int64_t landing) {
        const Rows rows = Query("SELECT flight_id FROM flight WHERE start_datetime = " + std::to_string(landing) + ";");
        return rows.size() == 1 ? rows[0][0] : std::string();
    };
    // The expected count of 1 makes sure the edit reached a single row, so a mistyped condition
    // cannot leave the test running on unedited data. A failed ASSERT leaves only this lambda.
    auto write = [](const std::string& sql) { ASSERT_EQ(UserSaveManager::UserSave()->Database().ExecuteWrite(sql), 1) << sql; };
    write("UPDATE flight SET cancelled = 'true' WHERE flight_id = '" + idLandingAt(lastWeek) + "';");
    // Real start and end times are what mark this flight as flown, two hours on the ground in all.
    write("UPDATE flight SET real_start_time = " + std::to_string(mondayEdge) + ", real_end_time = " + std::to_string(mondayEdge + 2 * kHour) +
          " WHERE flight_id = '" + idLandingAt(mondayEdge) + "';");
    // The contracts have to be registered before the ramp is restored, because its flights are
    // rebuilt from contracts. The hook stays set for both restarts.
    beforeBuildablesLoad_ = [] {
        for (const ContractInfoRow& row : UserSaveManager::UserSave()->RequestContractInfoFromSave(true)) {
            RestoredContracts().push_back(ContractInfo::LoadFromSerializer(row));
            ContractManager::Register(RestoredContracts().back().get());
        }
    };

    struct Case {
        int64_t restoredAt;
        std::vector<int64_t> planned;
    };
    // Restored on Monday 16 June, the window opens on 9 June and keeps two flights. Restored on
    // Sunday 15 June, it opens on 2 June and keeps four, the one exactly at midnight and the
    // cancelled one included. The shorter window runs first, so the second case also shows that a
    // restore leaves the older rows in the save.
    for (const Case& c : std::vector<Case>{{kMonday16 + 10 * kHour, {mondayEdge, ahead}},
                                           {kMonday16 - kDay + 10 * kHour, {sundayEdge, lastWeek, mondayEdge, ahead}}}) {
        // The date has to be set before the restart, since the window is worked out while the ramp
        // is being restored.
        startDate_ = c.restoredAt;
        Restart();
        Ramp& restored = *std::as_const(Registry().Ramps())[0];
        ASSERT_EQ(restored.UID(), uid);
        std::vector<int64_t> planned;
        for (const PAXFlight* flight : restored.Twin().RampPlanning.Flights()) planned.push_back(flight->TheoreticalLandingStartTime());
        EXPECT_EQ(planned, c.planned) << c.restoredAt;
        EXPECT_EQ(restored.GetFlightsCount(), static_cast<int32_t>(c.planned.size()));
        // The saved rows held by the twin are used up once the planning is rebuilt, so a second
        // rebuild could not add the same flights twice.
        EXPECT_TRUE(restored.Twin().FlightSaves.empty());
        // Each flight is in the world once; only the one still to land has its landing scheduled.
        for (const PAXFlight* flight : restored.Twin().RampPlanning.Flights()) {
            const auto& world = SimulationEngine::Flights();
            EXPECT_EQ(std::count(world.begin(), world.end(), static_cast<const IFlight*>(flight)), 1) << flight->FlightId();
            int landings = 0;
            // An action is matched by both type and flight id, because the list also holds actions
            // of other kinds and for other flights.
            for (const auto& action : GameEngineActionsManager::Current()->Actions())
                if (action->Type == ActionType::TriggerPaxAircraftLanding && action->ActionTypeId == flight->FlightId()) ++landings;
            // Both restarts fall before Monday 16 June at 12:00, so that flight alone is still to
            // land. The flown, cancelled and older flights are kept in the planning without a
            // landing.
            EXPECT_EQ(landings, flight->TheoreticalLandingStartTime() == ahead ? 1 : 0) << flight->FlightId();
        }
        // The flight still to come is enough to make the ramp active, so a restored ramp refuses
        // to close just as it did before the save.
        EXPECT_TRUE(restored.HasActiveFlights());
    }
}

// Follows one text through the stages of a boarding: empty, boarding time, passenger count, a rare
// message, completed, then empty again once the aircraft's object is disabled.
TEST_F(PlacedRamp, ItsBoardingGateTextFollowsTheBoardingOfTheAircraftParkedAtItUntilTheAircraftGoes) {
    // The pack's own texts.
    platform::Localization::LoadFromJson(
        "English", engine::testing::TempFolder::Read(airport::testing::DefaultContentRoot() / "localization" / "English.json"));
    platform::Localization::SetLanguage("English");
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    ContractInfo* contract = DefaultContract::Create(*ContentPack::Current(), 1);
    ASSERT_NE(contract, nullptr);
    ASSERT_EQ(DefaultContract::PlanFlights(*contract, ramp.Twin(), {kStart + 6 * 3600}), 1);
    PAXFlight& flight = *ramp.Twin().RampPlanning.Flights().back();
    ASSERT_NE(flight.AircraftModel(), nullptr);
    const int32_t seats = flight.AircraftModel()->Pax();
    // At least three seats are needed: one passenger for the plain count, one for the rare
    // message, and one more so that completion is a separate step.
    ASSERT_GT(seats, 2);
    BoardingGateReactiveText* text = ramp.BoardingGateText();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->Text().empty());

    // Given its ramp, the aircraft binds the text: the boarding time first, on the 12-hour clock.
    engine::GameObject* object = engine::GameObject::Create("Aircraft");
    // The object stays inactive until Init has given the aircraft its twin, so it is first enabled
    // with its flight already known.
    object->SetActive(false);
    auto* aircraft = object->AddComponent<Aircraft>();
    // Taken before the aircraft is generated, so the comparison further down covers that step as
    // well as the text's own draws.
    const engine::RandomGenerator::State shared = engine::Random::state();
    // Init gets a plain pointer, so this variable must stay alive as long as the aircraft. The
    // aircraft's object is destroyed at the end of the test, before the twin goes out of scope.
    const std::unique_ptr<IEngineAircraft> twin = AircraftGenerator::CreateEngineAircraft(flight);
    aircraft->Init(twin.get());
    object->SetActive(true);
    EXPECT_EQ(text->Flight(), &flight);
    const int64_t secondOfDay = flight.TheoreticalBoardingTime() % 86'400;
    char time[8];
    // Adding 11, taking the remainder by 12 and adding 1 maps hours to 1 to 12 with no zero: 0
    // gives 12, 12 gives 12 and 13 gives 1. So 13:05 reads 01:05.
    std::snprintf(time, sizeof time, "%02d:%02d", static_cast<int>((secondOfDay / 3600 + 11) % 12 + 1), static_cast<int>(secondOfDay % 3600 / 60));
    EXPECT_EQ(text->Text(), "Boarding at " + std::string(time));

    // A fixed seed makes the next draw repeatable, so the ordinary count appears here on every run
    // and not, once in a while, a rare message.
    text->SeedMessages(1);
    flight.IncreaseBoardedPassengerCount();
    EXPECT_EQ(text->Text(), "Boarding 1 / " + std::to_string(seats));
    // Once in ten thousand updates, one of the two messages instead: a generator whose next draw is 1.
    int32_t rare = 0;
    while (engine::RandomGenerator(rare).Range(0, 10'000) != 1) ++rare;
    // The search above settles on the smallest seed whose first draw from 0 to 9999 is 1. Seeding
    // right before the update matters, since one draw in between would use up that value.
    text->SeedMessages(rare);
    flight.IncreaseBoardedPassengerCount();
    // Which of the messages is shown is a further choice by the text, so the check accepts
    // whichever one is in the list.
    EXPECT_NE(std::find(text->ImportantMessages().begin(), text->ImportantMessages().end(), text->Text()), text->ImportantMessages().end())
        << text->Text();
    while (flight.BoardedPassengersCount().Value() < seats) flight.IncreaseBoardedPassengerCount();
    EXPECT_EQ(text->Text(), "Boarding completed");
    // Its draws are its own: the simulation's shared sequence is untouched.
    EXPECT_TRUE(engine::Random::state() == shared);

    // The aircraft's object disabled, the text is empty and follows nothing.
    aircraft->gameObject()->SetActive(false);
    EXPECT_TRUE(text->Text().empty());
    // Dropping the flight matters as much as clearing the text. The extra passenger below would
    // otherwise write a count for an aircraft no longer at the gate.
    EXPECT_EQ(text->Flight(), nullptr);
    flight.IncreaseBoardedPassengerCount();
    EXPECT_TRUE(text->Text().empty());
    engine::Object::DestroyImmediate(aircraft->gameObject());
}

// The default pack with a medium-haul ramp and a double boarding desk beside its own kinds.
class MediumHaulRamp : public airport::testing::StartingAirfield {
protected:
    // The pack is changed on disk before the fixture starts, because the new kinds have to be
    // there when the content is read. The base SetUp is not called; Start is called here instead,
    // once the content root points at this pack.
    void SetUp() override {
        // Reads a file of the pack, edits it in memory and writes it under a new name, so the
        // original kind stays available beside the copy.
        auto copy = [this](const std::string& from, const std::string& to, const std::function<void(nlohmann::json&)>& edit) {
            nlohmann::json value = pack_.Read(from);
            edit(value);
            pack_.Write(to, value);
        };
        // The second zone is a clone of the first, set to x = 10 and given the double desk. The
        // position of a zone in this array later decides its index on the ramp.
        copy("buildables/ramp_short_haul.json", "buildables/ramp_medium_haul.json", [](nlohmann::json& ramp) {
            ramp["id"] = "ramp_medium_haul";
            ramp["template"]["viewInfo"] = "ramp_medium_haul_view";
            ramp["template"]["equipmentInfo"] = "ramp_medium_haul_info";
            nlohmann::json zones = ramp["template"]["boardingDeskBuildableZones"];
            nlohmann::json second = zones[0];
            second["position"][0] = 10;
            second["boardingDesk"] = Ramp::BoardingDeskDoubleId;
            zones.push_back(second);
            ramp["template"]["boardingDeskBuildableZones"] = zones;
        });
        // The link runs both ways: the ramp's template names this view's id, and the view names
        // the ramp's id as its template. Changing one side alone would break the pair.
        copy("buildables/views/ramp_short_haul_view.json", "buildables/views/ramp_medium_haul_view.json", [](nlohmann::json& view) {
            view["id"] = "ramp_medium_haul_view";
            view["templateId"] = "ramp_medium_haul";
        });
        // The haul type is the one value here that changes behaviour; it decides which flights the
        // ramp may hold.
        copy("equipment/ramp_short_haul_info.json", "equipment/ramp_medium_haul_info.json", [](nlohmann::json& info) {
            info["id"] = "ramp_medium_haul_info";
            info["haulType"] = "MediumHaul";
        });
        // Apart from its id and its view, the double desk is the simple one unchanged, so the test
        // tells the two apart by id alone.
        copy("buildables/boarding_desk_simple.json", "buildables/boarding_desk_double.json", [](nlohmann::json& desk) {
            desk["id"] = Ramp::BoardingDeskDoubleId;
            desk["template"]["viewInfo"] = "boarding_desk_double_view";
        });
        copy("buildables/views/boarding_desk_simple_view.json", "buildables/views/boarding_desk_double_view.json", [](nlohmann::json& view) {
            view["id"] = "boarding_desk_double_view";
            view["templateId"] = Ramp::BoardingDeskDoubleId;
        });
        contentRoot_ = pack_.Root();
        Start();
    }
    // Held by the fixture so that the files written in SetUp stay in place for as long as the test
    // uses them.
    airport::testing::TestPack pack_;
};

// A medium-haul ramp is placed next to the starting one, and the test checks which haul types it
// holds and which desk each of its two zones accepts.
TEST_F(MediumHaulRamp, TakesTheSimpleDeskInItsFirstZoneAndTheDoubleDeskInItsSecond) {
    const engine::Vector3 beside = std::as_const(Registry().Ramps())[0]->BuildableTransform().Position() + engine::Vector3{50.0f, 0.0f, 0.0f};
    Ramp& ramp = Place<Ramp>("ramp_medium_haul", beside);
    ASSERT_EQ(ramp.RampHaul(), HaulType::MediumHaul);
    // A ramp takes its own haul type and the shorter one, but not a longer one.
    EXPECT_TRUE(ramp.CanHoldFlight(HaulType::ShortHaul));
    EXPECT_TRUE(ramp.CanHoldFlight(HaulType::MediumHaul));
    EXPECT_FALSE(ramp.CanHoldFlight(HaulType::LongHaul));
    const std::vector<engine::GameObject*> own = ramp.BoardingDeskBuildableZones();
    ASSERT_EQ(own.size(), 2u);
    std::vector<std::string> accepted;
    // The gate area also lists the starting ramp's zone. Matching on the zone object leaves it
    // out, and the index i ties an entry back to the ramp's own zone order.
    for (const BuildableZone& zone : Registry().GateArea()->BuildableZones())
        for (size_t i = 0; i < own.size(); ++i)
            if (zone.BuildableZoneObject.Get() == own[i]) {
                ASSERT_EQ(zone.AllowedBuildables.size(), 1u) << i;
                accepted.push_back(std::to_string(i) + " " + zone.AllowedBuildables[0]->BuildableId());
            }
    // The index is part of the text, so swapping the desks gives \"0\" with the double desk and
    // fails, as does a missing or repeated zone.
    EXPECT_EQ(accepted, (std::vector<std::string>{"0 " + std::string(Ramp::BoardingDeskSimpleId), "1 " + std::string(Ramp::BoardingDeskDoubleId)}));
}

}  // namespace placed_ramp_tests
}  // namespace airport

// The placed general-aviation ramp: its snap to the taxiway's snap points, its refusals while
// it is in use, its flight chain, its restore and the bending of its paths.
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "engine/Transform.h"
#include "game/scene/ui/UIManager.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {
namespace placed_general_aviation_ramp_tests {

using PlacedGeneralAviationRamp = airport::testing::StartingAirfield;
using airport::testing::kStart;

// Offsets run along y, so height counts towards the snap distance as well. The limit is inclusive:
// 13 units snaps in either direction, while 13.01 does not.
TEST_F(PlacedGeneralAviationRamp, ItSnapsWithinThirteenUnitsOfASnapPointAndNoFurther) {
    GeneralAviationRamp& ramp = *Registry().GeneralAviationRamps().front();
    ASSERT_FALSE(taxiway_->GetGeneralAviationSnapPoints().empty());
    const Taxiway::SnapPoint& snap = taxiway_->GetGeneralAviationSnapPoints().front();
    const engine::Vector3 point = snap.first.first;
    struct Case {
        float offset;
        bool snaps;
    };
    for (const Case& c : {Case{0.0f, true}, Case{13.0f, true}, Case{13.01f, false}, Case{-13.0f, true}, Case{40.0f, false}}) {
        SCOPED_TRACE(c.offset);
        ramp.Twin().SetSnappedToTaxilane(true);  // a stale flag is cleared by every test
        EXPECT_EQ(ramp.NextToTaxiway(point + engine::Vector3(0, c.offset, 0)), c.snaps);
        // A miss must also wipe the remembered snap point back to the zero vector. All the cases
        // run on one ramp, so a point kept from the 13.0 case would show up in the 13.01 case.
        EXPECT_EQ(ramp.GetCurrentTaxiwaySnapPoint(), c.snaps ? point : engine::Vector3());
        // The taxilane flag is not implied by a snap. It takes the second member of the matched
        // snap point, so a snap to a point without that flag leaves the ramp off the taxilane.
        EXPECT_EQ(ramp.Twin().IsOnTaxilane(), c.snaps && snap.second);
        if (!c.snaps) {
            // With no current point, SnapToTaxiway answers with the zero vector, so a caller has
            // to tell a miss from a position by that value.
            EXPECT_EQ(ramp.SnapToTaxiway(), engine::Vector3());
        }
    }
    // The rotation is put back to zero so that one left by the earlier cases cannot satisfy the
    // check below. The probe then stands 9 units away along x, well inside the limit.
    ramp.transform()->SetEulerAngles(engine::Vector3(0, 0, 0));
    ASSERT_TRUE(ramp.NextToTaxiway(point + engine::Vector3(9, 0, 0)));
    EXPECT_LT(engine::Vector3::Distance(ramp.transform()->EulerAngles(), snap.first.second), 1e-3f) << "it takes the point's rotation";
}

// HasFlights alone is enough for both refusals. The popup is closed before each call, so a visible
// one can only come from the call just made, and the registry count shows that the refused sale
// removed nothing.
TEST_F(PlacedGeneralAviationRamp, ItRefusesToBeMovedOrSoldWhileItsFlightsRun) {
    GeneralAviationRamp& ramp = *Registry().GeneralAviationRamps().front();
    ramp.Twin().HasFlights = true;
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(ramp.IsMovable());
    ASSERT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "FloatingText/Equipment/RampIsUsedError");
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(ramp.TrySell());
    EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    EXPECT_EQ(Registry().GeneralAviationRamps().size(), 1u);

    // Closed with its last aircraft gone (no flights, not in use), it may be moved.
    ramp.Twin().HasFlights = false;
    ramp.Twin().SetIsCurrentlyUsed(false);
    UIManager::CloseGenericFeedbackPopup();
    // The returned value is left unchecked: the claim is only that the in-use refusal is no longer
    // the popup on screen. A popup with another text would still pass.
    ramp.IsMovable();
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible() &&
                 UIManager::CurrentGenericFeedbackPopup().text == GeneralAviationRamp::RampIsUsedErrorKey);
}

// Membership is by address, not by flight id. The cast to IFlight gives both sides the type held
// in the list, so a copy of the flight with the same id would not count.
bool Listed(const GeneralAviationFlight* flight) {
    const auto& flights = SimulationEngine::Flights();
    return std::find(flights.begin(), flights.end(), static_cast<const IFlight*>(flight)) != flights.end();
}

// The ramp's state is carried from step to step, so the order matters: activation makes flight
// one, three reopenings or closings must add nothing, and only the last reopening, with the flight
// gone and the ramp unused, makes flight two.
TEST_F(PlacedGeneralAviationRamp, ActivationAndReopeningAnIdleRampStartTheFlightChainAtOnce) {
    GeneralAviationRamp& ramp = *Registry().GeneralAviationRamps().front();
    ASSERT_EQ(ramp.GetFlightsCount(), 0) << "the starting ramp was never activated";
    ramp.Activate();
    ASSERT_EQ(ramp.GetFlightsCount(), 1);
    GeneralAviationFlight* first = ramp.Twin().Flights[0];
    EXPECT_TRUE(ramp.Twin().HasFlights);
    EXPECT_TRUE(Listed(first)) << "every flight made joins the simulation's flights";
    ASSERT_NE(GameEngineActionsManager::Current(), nullptr);
    EXPECT_NE(GameEngineActionsManager::Current()->FindLandingAction(first->FlightId()), nullptr) << "and is scheduled to land";

    // Closed, then reopened while its flight has not taken off: no second flight.
    ramp.SetClosed(true, GameEngine::GetTime());
    // The first flight has no real take-off end yet, which is what holds back a second one here.
    ramp.SetClosed(false, GameEngine::GetTime());
    EXPECT_EQ(ramp.GetFlightsCount(), 1);
    // Landed and gone, the ramp idle: reopening makes the next flight at once.
    first->ChangeTheoreticalLandingStartTime(GameEngine::GetTime() - 3600);
    // The planned landing moves an hour into the past and the real take-off ends now, so the
    // flight counts as gone from this point on. What remains to block the next flight is the
    // ramp's own used flag.
    first->SetRealTakeOffEndTime(GameEngine::GetTime());
    ramp.SetClosed(true, GameEngine::GetTime());
    EXPECT_EQ(ramp.GetFlightsCount(), 1) << "closing makes none";
    // The flight is over but the used flag is up, so this reopening isolates the second condition:
    // both a departed flight and an unused ramp are needed.
    ramp.Twin().SetIsCurrentlyUsed(true);
    ramp.SetClosed(false, GameEngine::GetTime());
    EXPECT_EQ(ramp.GetFlightsCount(), 1) << "an aircraft still uses the ramp";
    ramp.Twin().SetIsCurrentlyUsed(false);
    // The ramp was left open by the previous step, so it has to be closed again before it can be
    // reopened. Clearing the used flag is not itself expected to make a flight.
    ramp.SetClosed(true, GameEngine::GetTime());
    ramp.SetClosed(false, GameEngine::GetTime());
    ASSERT_EQ(ramp.GetFlightsCount(), 2);
    EXPECT_TRUE(Listed(ramp.Twin().Flights[1]));
}

TEST_F(PlacedGeneralAviationRamp, AClosedRampMakesNoFlightWhenActivated) {
    GeneralAviationRamp& ramp = *Registry().GeneralAviationRamps().front();
    // The closed value is set straight on the twin before activation, so no closing step of the
    // ramp runs and Activate has only that value to go by.
    ramp.Twin().Closed().SetValue(true);
    ramp.Activate();
    EXPECT_EQ(ramp.GetFlightsCount(), 0);
}

// Five saved rows each test one rule, and two survive. The oldest is one second before the bound,
// the next is exactly on it, the third has flown and been charged, the fourth is still to land,
// and the last belongs to another ramp's uid.
TEST_F(PlacedGeneralAviationRamp, ItRestoresTheFlightsOfTheLastTwoWeeksNotYetFlown) {
    GeneralAviationRamp& ramp = *Registry().GeneralAviationRamps().front();
    const std::string uid = ramp.UID();
    GeneralAviationAircraftModel* model = AircraftConfigData::GetRandomGeneralAviationAircraftModel();
    const int64_t bound = kStart - GeneralAviationRamp::RestoredFlightsSpan;
    std::vector<std::unique_ptr<GeneralAviationFlight>> flights;
    flights.push_back(std::make_unique<GeneralAviationFlight>("ga_too_old", uid, 0, model, bound - 1, 0, 0));
    flights.push_back(std::make_unique<GeneralAviationFlight>("ga_oldest_kept", uid, 1, model, bound, 0, 0));
    flights.push_back(std::make_unique<GeneralAviationFlight>("ga_flown", uid, 2, model, kStart - 3600, kStart - 3600, kStart - 600));
    flights.back()->SetTakeOffCharged(true);  // flown and paid
    flights.push_back(std::make_unique<GeneralAviationFlight>("ga_to_come", uid, 3, model, kStart + 600, 0, 0));
    flights.push_back(std::make_unique<GeneralAviationFlight>("other_ramp", "other_ramp_uid", 0, model, kStart + 600, 0, 0));
    // AddFlights takes plain pointers, so this list only borrows the flights; the unique pointers
    // above keep them alive during the call.
    std::vector<GeneralAviationFlight*> rows;
    for (const auto& flight : flights) rows.push_back(flight.get());
    ASSERT_TRUE(UserSaveManager::UserSave()->AddFlights(rows));

    // The old ramp reference must not be used after the restart. The ramp is looked up again, and
    // the uid copied beforehand proves it is the one the rows were saved for.
    Restart();
    GeneralAviationRamp& restored = *Registry().GeneralAviationRamps().front();
    ASSERT_EQ(restored.UID(), uid);
    std::vector<std::string> ids;
    for (const GeneralAviationFlight* flight : restored.Twin().Flights) ids.push_back(flight->FlightId());
    // The order is checked too: the flights come back with the earlier landing first.
    EXPECT_EQ(ids, (std::vector<std::string>{"ga_oldest_kept", "ga_to_come"}));
    EXPECT_TRUE(restored.Twin().HasFlights);
    for (const GeneralAviationFlight* flight : restored.Twin().Flights) EXPECT_TRUE(Listed(flight));
    EXPECT_NE(GameEngineActionsManager::Current()->FindLandingAction("ga_to_come"), nullptr);
}

// The ramp's twin given an entry point and curves with a visible x, standing at z with a yaw.
class BentGeneralAviationRamp : public PlacedGeneralAviationRamp {
protected:
    // Local x of the entry point and of one inner control point per curve. A mirrored element
    // shows as a change of sign.
    struct Bent {
        float entryX;
        float pathX;
        float pushbackX;
    };
    // Puts the ramp back in one known state, undoing whatever an earlier bending step did. The
    // move comes first because the points are given in the ramp's local space and turned into
    // world points by its current transform. The x values 4, 2 and 3 differ, so a wrong result
    // tells which element moved. A failed ASSERT leaves only this helper, not the calling test.
    void Stand(GeneralAviationRamp& ramp, float yaw, float z) {
        ramp.transform()->SetPosition(engine::Vector3(-250, 0, z));
        ramp.transform()->SetEulerAngles(engine::Vector3(0, yaw, 0));
        ramp.SetEngineEquipmentPositionAndRotation();
        const engine::Transform& at = ramp.BuildableTransform();
        auto world = [&at](float x, float zz) { return at.TransformPoint(engine::Vector3(x, 0, zz)); };
        ASSERT_NE(ramp.Twin().EntryPoint(), nullptr);
        ramp.Twin().EntryPoint()->SetPosition(world(4, -40));
        ramp.Twin().SetGeometry(engine::BezierCurve(world(2, -40), world(2, -20), world(2, 0)),
                                engine::BezierCurve(world(3, 0), world(3, -10), world(3, -20), world(3, -30)), world(0, 0));
    }
    Bent Read(const GeneralAviationRamp& ramp) const {
        const engine::Transform& at = ramp.BuildableTransform();
        // Going to world space and back through a rotation leaves small float errors. Rounding to
        // thousandths turns a value such as 3.00002 into 3, which the strict float comparison
        // accepts.
        auto localX = [&at](engine::Vector3 point) { return std::round(at.InverseTransformPoint(point).x * 1000.0f) / 1000.0f; };
        return {localX(ramp.Twin().EntryPoint()->Position()), localX(ramp.Twin().AircraftPathCurve().ControlPoints()[1]),
                localX(ramp.Twin().PushbackCurve().ControlPoints()[1])};
    }
};

TEST_F(BentGeneralAviationRamp, ThePathsBendByTheSideOfTheTaxiwayTheRampStandsOn) {
    GeneralAviationRamp& ramp = *Registry().GeneralAviationRamps().front();
    struct Case {
        const char* name;
        float yaw;
        float z;
        Bent afterDefault;
        Bent afterFlux;  // from the authored state, not after the default step
    };
    // The numbers are the 4, 2 and 3 set by Stand, and a minus sign means mirrored. In the first
    // row the default step gives {4, -2, 3}: only the path has changed side. The flux step gives
    // {-4, -2, 3}: the entry and the path have.
    const Case cases[] = {
        // Near side, facing the taxiway: the entry keeps its side (x > 0), so the path is mirrored.
        {"near, yaw 0", 0, 320, {4, -2, 3}, {-4, -2, 3}},
        // Past 90 degrees the entry changes side; an inverted ramp's pushback is mirrored by default.
        {"near, inverted", 180, 320, {-4, 2, -3}, {-4, -2, 3}},
        // Perpendicular: the pushback is mirrored by default; the flux step leaves it untouched.
        {"perpendicular", 90, 320, {4, -2, -3}, {4, 2, 3}},
        {"perpendicular 270", 270, 400, {4, -2, -3}, {4, 2, 3}},
        // Beyond z = 350 the default step keeps everything; the flux step bends it by the yaw rule.
        {"far, yaw 0", 0, 400, {4, 2, 3}, {4, -2, -3}},
        {"far, inverted", 180, 400, {4, 2, 3}, {-4, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stand(ramp, c.yaw, c.z);
        ramp.AdaptAircraftPathForDefault();
        const Bent byDefault = Read(ramp);
        EXPECT_FLOAT_EQ(byDefault.entryX, c.afterDefault.entryX);
        EXPECT_FLOAT_EQ(byDefault.pathX, c.afterDefault.pathX);
        EXPECT_FLOAT_EQ(byDefault.pushbackX, c.afterDefault.pushbackX);
        // The default step has already changed signs, so the ramp is set up afresh. Otherwise, in
        // the first case, the flux step would start from a path at -2 instead of 2.
        Stand(ramp, c.yaw, c.z);
        ramp.AdaptAircraftPathForAircraftFluxExpansion();
        const Bent byFlux = Read(ramp);
        EXPECT_FLOAT_EQ(byFlux.entryX, c.afterFlux.entryX);
        EXPECT_FLOAT_EQ(byFlux.pathX, c.afterFlux.pathX);
        EXPECT_FLOAT_EQ(byFlux.pushbackX, c.afterFlux.pushbackX);
    }
}

// Same stance as the first row of the table, yaw 0 at z = 320, where the flux step takes the entry
// from 4 to -4. The ramp's method is not called here, so the change of sign proves that the link
// update reaches it.
TEST_F(BentGeneralAviationRamp, BuyingTheAircraftFluxExpansionBendsTheRampThroughTheTaxiway) {
    GeneralAviationRamp& ramp = *Registry().GeneralAviationRamps().front();
    Stand(ramp, 0, 320);
    taxiway_->Twin().UpdateTaxiwayLinks({}, TaxiwayExpansionType::AircraftFlux);
    EXPECT_FLOAT_EQ(Read(ramp).entryX, -4) << "the taxiway's twin calls the ramp's flux step";
}

}  // namespace placed_general_aviation_ramp_tests
}  // namespace airport

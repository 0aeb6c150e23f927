// A general-aviation aircraft in play, frame by frame from its parking: the parked stay, the wait
// for the player's tap on the device clock (which game time does not shorten and which runs out
// when nobody taps), the tap that collects the parking fee, the pushback without a truck, the
// control-tower rule, the parking fee booked once, the ramp's next flight and the take-off end;
// offline, the stay without a wait or a fee and the next flight joining the replay.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/BezierCurve.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/TaxiwayExpansionType.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/support/AirfieldTestSupport.h"
#include "game/simulation/equipment/EngineATC.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"

namespace airport {
namespace {

using engine::BezierCurve;
using engine::Vector3;
using testing::L;

// One frame of 0.1 s at game speed 10: one game second.
void GaFrame() { engine::EngineLoop::Step(1, 0.1); }

struct BookedOperation {
    FinancialOperationId id;
    int64_t value;
    int64_t date;
    bool notify;
    bool operator==(const BookedOperation&) const = default;
};

class GeneralAviationPlayTest : public ::testing::Test {
protected:
    GeneralAviationPlayTest() {
        GameEngine::InitGameDate(L);
        GameEngine::SetSpeed(10);
        engine::Clock::SetManual(DateTime(2026, 3, 4, 5, 0, 0, 0, DateTimeKind::Utc));
        dollar->Set("dollar", CurrencyType::Dollar, 0);
        currencies->Set({dollar.get()}, {});
        CurrencyManager::Initialize(currencies.get());
        CurrencyManager::SetOnOperationRecorded([this](const FinancialOperation& operation) {
            booked.push_back({operation.Id(), operation.Value(), operation.Date(), operation.Notify()});
        });
        // The way out: one link behind the ramp, then the runway's start.
        TaxiwayLink& out = field.graph.Add("O", {680, 0, 40}, TaxiwayLinkType::Out);
        behindRamp = &out;
        field.taxiway.SetTaxiwayLinks({field.graph.links[1].get(), field.holding, &out});
        ramp.SetUID("GA1");
        ramp.SetPosition({680, 0, 80});
        ramp.SetGeometry(kParkingCurve, kPushbackCurve, {690, 0, 80});
        ramp.SetEntryPoint(&field.rampEntry, field.entryLink);
        ramp.InitTaxiwayLink(nullptr);
        SimulationEngine::AddNewEngineBuildable(&ramp);
        // The airport's own pushback truck, which a general-aviation aircraft never calls.
        parkingSpot = engine::GameObject::Create("GaPushbackParking");
        parkingSpot->transform()->SetPosition({680, 0, 0});
        truck.SetIsDefaultPushback(true);
        truck.Init(parkingSpot->transform(), L);
        truck.UpdateVehicleInfo(dynamic_cast<PushBackTruckInfo*>(field.pack.pack->Find("pushback_truck_1")));
        SimulationEngine::SetDefaultPushbackTruck(&truck);
        flight = std::make_unique<GeneralAviationFlight>("", "GA1", 0, field.pack.GaModel(), L - 600, 0, 0);
        aircraft = std::make_unique<testing::TestGeneralAviationAircraft>(*flight, AircraftConfigData::GetAircraftSpeedInfo(),
                                                                           Vector3(640, 0, 80));
    }
    ~GeneralAviationPlayTest() override {
        aircraft.reset();
        CurrencyManager::SetOnOperationRecorded(nullptr);
        if (SimulationEngine::DefaultPushbackTruck() == &truck) SimulationEngine::SetDefaultPushbackTruck(nullptr);
        engine::Clock::UseSystem();
    }

    // Parks the aircraft from `L` and plays frames until its parked time is over and the wait for
    // the tap has begun; gives the game time of that frame.
    int64_t ParkAndStartTheWait() {
        aircraft->StartParking(L);
        int64_t date = L;
        for (; date <= L + 270; ++date) {
            GaFrame();
            aircraft->InGameSimulation(date);
        }
        EXPECT_TRUE(aircraft->IsBeingInspected());
        EXPECT_EQ(aircraft->InspectionStartTime(), L + 270);
        const int64_t over = L + 270 + flight->ParkingDuration();
        for (; date <= over; ++date) {
            GaFrame();
            aircraft->InGameSimulation(date);
            EXPECT_FALSE(aircraft->ReadyToCollect.Value()) << "not before the parked time is over";
        }
        GaFrame();
        aircraft->InGameSimulation(date);
        return date;
    }
    // Frames of one game second from `date` while the aircraft pushes back; gives the date after.
    int64_t PushBack(int64_t date) {
        for (int frame = 0; frame < 400 && aircraft->IsPushback(); ++frame) {
            GaFrame();
            aircraft->InGameSimulation(++date);
        }
        return date;
    }
    std::vector<BookedOperation> Booked(FinancialOperationId id) const {
        std::vector<BookedOperation> found;
        for (const BookedOperation& operation : booked)
            if (operation.id == id) found.push_back(operation);
        return found;
    }
    static double WaitMinutes() { return AircraftConfigData::GetGeneralAviationInfo()->WaitingTimeBeforeParkingOutInMinutes(); }

    inline static const BezierCurve kParkingCurve{{640, 0, 80}, {660, 0, 80}, {680, 0, 90}, {680, 0, 100}};
    inline static const BezierCurve kPushbackCurve{{680, 0, 100}, {680, 0, 80}, {680, 0, 60}, {680, 0, 40}};

    testing::EngineRig rig;
    testing::Airfield field;
    EngineGeneralAviationRamp ramp;
    TaxiwayLink* behindRamp = nullptr;
    engine::GameObject* parkingSpot = nullptr;
    EnginePushbackTruck truck;
    std::unique_ptr<CurrencyInfo> dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> currencies = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    std::vector<BookedOperation> booked;
    std::unique_ptr<GeneralAviationFlight> flight;
    std::unique_ptr<testing::TestGeneralAviationAircraft> aircraft;
};

// A model that parks for no time at all (the pack allows 0 minutes): its parked stay is over as
// soon as it starts, a percentage of 1 rather than a division by 0.
TEST_F(GeneralAviationPlayTest, AModelParkedForNoTimeHasItsStayDoneAtOnce) {
    std::ifstream file(testing::DefaultContentRoot() / "config/aircraft_models/general_aviation/aircraft_model_ga_single_prop.json");
    nlohmann::json fields = nlohmann::json::parse(file);
    fields["id"] = "aircraft_model_ga_no_stay";
    fields["parkingMinDuration"] = 0;
    fields["parkingMaxDuration"] = 0;
    auto model = engine::ScriptableObject::CreateInstance<GeneralAviationAircraftModel>();
    std::vector<PendingReference> references;
    ConfigReader reader(fields, "test", &references);
    model->Read(reader);
    for (const PendingReference& reference : references) ASSERT_TRUE(reference.assign(field.pack.pack->Find(reference.id))) << reference.id;
    aircraft.reset();
    flight = std::make_unique<GeneralAviationFlight>("", "GA1", 0, model.get(), L - 600, 0, 0);
    aircraft = std::make_unique<testing::TestGeneralAviationAircraft>(*flight, AircraftConfigData::GetAircraftSpeedInfo(), Vector3(640, 0, 80));
    ASSERT_EQ(flight->ParkingDuration(), 0);

    ParkAndStartTheWait();
    EXPECT_EQ(aircraft->ParkingServicePercentage(), 1.0f);
    aircraft.reset();
}

TEST_F(GeneralAviationPlayTest, UntappedItWaitsOnTheDeviceClockThenPushesBackWithoutATruckPaysItsFeeOnceAndAsksForTheNextFlight) {
    ASSERT_GT(WaitMinutes(), 1.0);
    ASSERT_EQ(aircraft->EngineRamp(), &ramp);
    int64_t date = ParkAndStartTheWait();
    EXPECT_TRUE(aircraft->ReadyToCollect.Value());
    EXPECT_TRUE(aircraft->CooldownTimerIsRunning());
    EXPECT_GT(aircraft->ParkingServicePercentage(), 1.0f) << "the parked stay is over while it waits";

    // Game time alone, however far, does not end the wait.
    for (int frame = 0; frame < 50; ++frame) {
        GaFrame();
        date += 3600;
        aircraft->InGameSimulation(date);
    }
    ASSERT_TRUE(aircraft->IsBeingInspected());
    engine::Clock::Advance(TimeSpan::FromMinutes(WaitMinutes() - 0.5));
    aircraft->InGameSimulation(++date);
    ASSERT_TRUE(aircraft->IsBeingInspected());
    EXPECT_TRUE(aircraft->ReadyToCollect.Value());

    // The wait runs out: the aircraft leaves by itself, no truck called.
    engine::Clock::Advance(TimeSpan::FromMinutes(1));
    aircraft->InGameSimulation(++date);
    EXPECT_FALSE(aircraft->ReadyToCollect.Value());
    EXPECT_FALSE(aircraft->ParkingPaymentProcessed.Value());
    ASSERT_TRUE(aircraft->IsPushback());
    EXPECT_EQ(aircraft->PushbackStartTime(), date);
    EXPECT_EQ(aircraft->PushbackTruck(), nullptr);
    EXPECT_EQ(truck.Status().Value(), VehicleStatus::Available);
    EXPECT_TRUE(booked.empty()) << "nothing is paid before it leaves the ramp";
    aircraft->ForceGoToRunway();
    EXPECT_TRUE(booked.empty()) << "a tap after the wait does nothing";

    const int64_t pushback = date;
    date = PushBack(date);
    ASSERT_EQ(aircraft->Status().Value(), AircraftStatus::TaxiwayOut);
    EXPECT_EQ(aircraft->PushbackEndTime(), pushback + 271) << "270 s, then the first frame strictly after";
    EXPECT_EQ(aircraft->TaxiwayOutStartTime(), date);
    EXPECT_FALSE(ramp.IsCurrentlyUsed().Value());
    EXPECT_EQ(Booked(FinancialOperationId::GeneralAviationParking),
              (std::vector<BookedOperation>{{FinancialOperationId::GeneralAviationParking, flight->GetGeneralAviationParkingPayment(), date, false}}));
    ASSERT_EQ(ramp.Flights.Count(), 1);
    const GeneralAviationFlight* next = *ramp.Flights.begin();
    EXPECT_GE(next->TheoreticalLandingStartTime(), date + AircraftConfigData::GetGeneralAviationInfo()->MinDelta()) << "a random delay";

    aircraft->InGameTakeOffEndOperations(date + 500, false);
    EXPECT_EQ(Booked(FinancialOperationId::GeneralAviation),
              (std::vector<BookedOperation>{{FinancialOperationId::GeneralAviation, flight->GetTakeOffPayment(), date + 500, false}}));
    EXPECT_EQ(Booked(FinancialOperationId::GeneralAviationParking).size(), 1u) << "the fee once";
}

TEST_F(GeneralAviationPlayTest, ATapCollectsTheFeeOnceAtTheGameTimeWithANoticeAndTheNextFlightLandsWithoutDelay) {
    aircraft->ForceGoToRunway();
    EXPECT_TRUE(booked.empty()) << "a tap before the wait has begun does nothing";
    int64_t date = ParkAndStartTheWait();
    date += 100;
    GameEngine::InitGameDate(date);
    aircraft->ForceGoToRunway();
    aircraft->ForceGoToRunway();
    const std::vector<BookedOperation> fee{{FinancialOperationId::GeneralAviationParking, flight->GetGeneralAviationParkingPayment(), date, true}};
    EXPECT_EQ(Booked(FinancialOperationId::GeneralAviationParking), fee);
    EXPECT_TRUE(aircraft->ParkingPaymentProcessed.Value());
    EXPECT_FALSE(aircraft->ReadyToCollect.Value());
    EXPECT_FALSE(aircraft->CooldownTimerIsRunning());

    GaFrame();
    aircraft->InGameSimulation(++date);
    ASSERT_TRUE(aircraft->IsPushback()) << "it leaves at the next frame, the device clock unmoved";
    EXPECT_FALSE(aircraft->ReadyToCollect.Value());
    date = PushBack(date);
    ASSERT_EQ(aircraft->Status().Value(), AircraftStatus::TaxiwayOut);
    EXPECT_EQ(Booked(FinancialOperationId::GeneralAviationParking), fee) << "leaving books nothing more";
    ASSERT_EQ(ramp.Flights.Count(), 1);
    EXPECT_EQ((*ramp.Flights.begin())->TheoreticalLandingStartTime(), date) << "the collected fee makes the next flight instant";
}

// With a control tower, a passenger aircraft taxiing within the awareness range holds the tapped
// aircraft on its ramp; without a tower, or out of range, or not taxiing, it does not.
TEST_F(GeneralAviationPlayTest, AControlTowerHoldsItWhileAPassengerAircraftTaxiesWithinTheAwarenessRange) {
    struct Case {
        const char* name;
        bool tower;
        float distance;
        AircraftStatus paxStatus;
        bool held;
    };
    const float range = AircraftConfigData::GetAircraftFlowInfo()->GeneralAviationAircraftAwarenessRange();
    ASSERT_GT(range, 1.0f);
    const Case cases[] = {
        {"tower, close, taxiing in", true, range - 1, AircraftStatus::TaxiwayIn, true},
        {"tower, close, taxiing out", true, range - 1, AircraftStatus::TaxiwayOut, true},
        {"tower, out of range", true, range + 1, AircraftStatus::TaxiwayIn, false},
        {"tower, close, parked", true, range - 1, AircraftStatus::Boarding, false},
        {"no tower, close, taxiing", false, range - 1, AircraftStatus::TaxiwayIn, false},
    };
    int64_t date = ParkAndStartTheWait();
    EngineATC tower;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tower) SimulationEngine::AddNewEngineBuildable(&tower);
        auto pax = field.Aircraft(field.Flight(std::string("P") + c.name), aircraft->Position() + Vector3(c.distance, 0, 0));
        pax->Status().SetValue(c.paxStatus);
        SimulationEngine::AddAircraft(pax.get());
        const bool before = aircraft->ShouldStartPushback(date);
        SimulationEngine::RemoveAircraft(pax.get());
        if (c.tower) SimulationEngine::RemoveEquipment(&tower);
        EXPECT_EQ(before, !c.held);
    }

    // Held in play: tapped, it stays on its ramp until the passenger aircraft has gone by.
    SimulationEngine::AddNewEngineBuildable(&tower);
    auto pax = field.Aircraft(field.Flight("PH"), aircraft->Position() + Vector3(range - 1, 0, 0));
    pax->Status().SetValue(AircraftStatus::TaxiwayIn);
    SimulationEngine::AddAircraft(pax.get());
    aircraft->ForceGoToRunway();
    for (int frame = 0; frame < 5; ++frame) {
        GaFrame();
        aircraft->InGameSimulation(++date);
    }
    EXPECT_TRUE(aircraft->IsBeingInspected());
    pax->Status().SetValue(AircraftStatus::Parking);
    GaFrame();
    aircraft->InGameSimulation(++date);
    EXPECT_TRUE(aircraft->IsPushback());
    SimulationEngine::RemoveAircraft(pax.get());
    SimulationEngine::RemoveEquipment(&tower);
}

TEST_F(GeneralAviationPlayTest, ItWaitsForAnAircraftMovingInOnTheTaxilaneUnlessTheSecondFlowIsOpenAndSkipsTheHoldingWaitWithItsOwnHolding) {
    int64_t date = ParkAndStartTheWait();
    aircraft->ForceGoToRunway();
    auto inbound = field.Aircraft(field.Flight("IN"));
    field.taxiway.MovingOnTaxilaneInAircraftList() = {inbound.get()};
    EXPECT_FALSE(aircraft->ShouldStartPushback(date + 1));
    testing::Expansions expansions;
    expansions.Unlocked(TaxiwayExpansionType::AircraftFlux, L - 10);
    field.taxiway.InitExpansions(expansions.All());
    EXPECT_TRUE(aircraft->ShouldStartPushback(date + 1)) << "the second traffic flow frees the taxilane";
    field.taxiway.MovingOnTaxilaneInAircraftList().clear();

    // Leaving: the take-off authorisation lies ahead, so the base rule waits at the holding
    // position; the general-aviation holding with the second flow does not.
    aircraft->SetTakeOffAuthorizedTime(date + 1000);
    EXPECT_TRUE(aircraft->ShouldWaitAtHoldingOutPosition(date));
    expansions.Unlocked(TaxiwayExpansionType::HoldingPositionGeneralAviation, L - 10);
    field.taxiway.InitExpansions(expansions.All());
    EXPECT_FALSE(aircraft->ShouldWaitAtHoldingOutPosition(date));
    field.taxiway.InitExpansions({});
}

// Offline there is no wait, no tower check and no fee: the aircraft pushes back as its parked time
// ends and pays its take-off; its ramp's next flight, landing before `now`, joins the run, unless
// the ramp already holds a later flight.
TEST_F(GeneralAviationPlayTest, OfflineItLeavesAsItsParkedTimeEndsAndItsNextFlightLandingBeforeNowJoinsTheRun) {
    GeneralAviationFlight offlineFlight("", "GA1", 0, field.pack.GaModel(), L, 0, 0);
    GeneralAviationEngineAircraft replayed(offlineFlight, AircraftConfigData::GetAircraftSpeedInfo(), Vector3(-6000, 0, 0));
    ASSERT_EQ(replayed.EngineRamp(), &ramp);
    const int64_t now = L + 2 * 86400;
    ASSERT_FALSE(replayed.RunLightSimulation(L - 100, now));
    ASSERT_EQ(replayed.Status().Value(), AircraftStatus::Gone);
    EXPECT_EQ(replayed.InspectionStartTime(), replayed.EndOfParking().Value());
    EXPECT_EQ(replayed.InspectionEndTime(), replayed.InspectionStartTime() + offlineFlight.ParkingDuration());
    EXPECT_EQ(replayed.PushbackStartTime(), replayed.InspectionEndTime()) << "no wait for a tap";
    EXPECT_EQ(replayed.PushbackTruck(), nullptr);
    EXPECT_TRUE(Booked(FinancialOperationId::GeneralAviationParking).empty()) << "no parking fee offline";
    EXPECT_EQ(Booked(FinancialOperationId::GeneralAviation),
              (std::vector<BookedOperation>{{FinancialOperationId::GeneralAviation, offlineFlight.GetTakeOffPayment(), replayed.EndOfTakeOff(), false}}));

    ASSERT_EQ(ramp.Flights.Count(), 1);
    const GeneralAviationFlight* next = *ramp.Flights.begin();
    EXPECT_GE(next->TheoreticalLandingStartTime(), replayed.TaxiwayOutStartTime());
    ASSERT_LE(next->TheoreticalLandingStartTime(), now);
    ASSERT_EQ(LightSimulation::GeneralAviationAircraftToSimulateList().size(), 1u) << "the next flight joins the run";
    EXPECT_EQ(LightSimulation::GeneralAviationAircraftToSimulateList().front()->GetFlight(), next);

    // Another aircraft of the ramp landing before that next flight finds it: nothing is added.
    GeneralAviationFlight another("", "GA1", 1, field.pack.GaModel(), L + 60, 0, 0);
    GeneralAviationEngineAircraft second(another, AircraftConfigData::GetAircraftSpeedInfo(), Vector3(-6000, 0, 0));
    ASSERT_FALSE(second.RunLightSimulation(L - 100, now));
    ASSERT_EQ(second.Status().Value(), AircraftStatus::Gone);
    EXPECT_EQ(ramp.Flights.Count(), 1);
    EXPECT_EQ(LightSimulation::GeneralAviationAircraftToSimulateList().size(), 1u);
    LightSimulation::ResetSimulationData();
}

}  // namespace
}  // namespace airport

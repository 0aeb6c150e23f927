// The replay's estimate of late general-aviation traffic: one flight's earning, the daily earning
// from the open ramps, the earnings booked day by day (the last day the rest), the landings
// counted and announced, the remaining aircraft moved to the estimate's end; nothing without an
// open ramp, with a daily earning not above 0, or when the end lies before the first landing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/IAircraftModel.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "game/data/config/support/TestPack.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/LightSimulationGeneralAviation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace {

using namespace light_simulation_general_aviation;
using json = nlohmann::json;

// Day boundaries of the estimate are counted from this landing and not from midnight: the second
// day's earning is dated 24 hours after it, at 08:00.
constexpr int64_t kEstimateFirst = 1'748'851'200;  // 2025-06-02 08:00 UTC
constexpr int64_t kEstimateDay = 86400;

// One row holds the coefficients, the time span and all the expected results. The estimate's end
// is the first landing + span - endDelta, so a delta larger than the span puts the end before the
// landing.
struct GaEstimateCase {
    const char* name;
    float c1, c2, c3;
    int64_t endDelta;
    int64_t span;        // now - first landing
    int openRamps;       // of two ramps
    std::vector<std::pair<int64_t, int64_t>> earnings;  // value, date
    int32_t landings;
    bool moved;          // the remaining aircraft land at the estimate's end
    // The default lets the other rows leave this field out.
    bool noModelEntry = false;  // the pack lists no general-aviation model
};

class GeneralAviationEstimateTest : public ::testing::TestWithParam<GaEstimateCase> {
protected:
    // One flight earns 100: a take-off payment of 100 and no parking fee.
    GeneralAviationEstimateTest() {
        // The pack's file is edited before CurrentPack is built from its folder. With a fee of 0
        // the length of the stay drops out, so the expected sums depend on the take-off payment
        // alone.
        pack.Edit("aircraft_models/settings/general_aviation_info.json", [](json& j) {
            j["paymentPerTakeOff"] = 100;
            j["parkingFee"] = 0;
            if (GetParam().noModelEntry) j["generalAviationAircraftModels"] = json::array();
        });
        current = std::make_unique<testing::CurrentPack>(pack.Root());
        // The estimate books its money as dollars, so a dollar currency has to exist before
        // CurrencyManager is initialized.
        dollar->Set("dollar", CurrencyType::Dollar, 0);
        currencies->Set({dollar.get()}, {});
        CurrencyManager::Initialize(currencies.get());
        // The callback keeps just the general-aviation operations, each as value and date in the
        // order booked, the same form as the expected list in the case.
        CurrencyManager::SetOnOperationRecorded([this](const FinancialOperation& operation) {
            if (operation.Id() == FinancialOperationId::GeneralAviation) earned.emplace_back(operation.Value(), operation.Date());
        });
        listener = platform::Messenger::AddListener<IAircraftModel*>(BroadcastEvents::FlightLanded, [this](IAircraftModel* const&) { ++announced; });
        // A new result for every case, so the landing count compared later starts from nothing.
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    }
    // The listener and the callback both capture this fixture, and LightSimulation was given its
    // config by raw pointer. All of them are taken back here, before the members they refer to are
    // destroyed.
    ~GeneralAviationEstimateTest() override {
        platform::Messenger::RemoveListener(BroadcastEvents::FlightLanded, listener);
        CurrencyManager::SetOnOperationRecorded(nullptr);
        LightSimulation::ClearSimulationResult();
        LightSimulation::Init(rig.simulationInfo.get());
    }
    // Starts from the usual test fields and replaces the four that shape the estimate. The new
    // object is kept in config, because LightSimulation::Init receives just a pointer to it.
    void UseCoefficients(float c1, float c2, float c3, int64_t endDelta) {
        json fields = testing::SimulationFields({3600});
        fields["lightGASimulationCoefficient1"] = c1;
        fields["lightGASimulationCoefficient2"] = c2;
        fields["lightGASimulationCoefficient3"] = c3;
        fields["lightGASimulationEndTimeDelta"] = endDelta;
        config = testing::MakeConfig<SimulationEngineInfo>(fields);
        LightSimulation::Init(config.get());
    }

    testing::EngineRig rig;
    testing::TestPack pack;
    std::unique_ptr<testing::CurrentPack> current;
    std::unique_ptr<SimulationEngineInfo> config;
    std::unique_ptr<CurrencyInfo> dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> currencies = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    std::vector<std::pair<int64_t, int64_t>> earned;
    int announced = 0;
    platform::ListenerId listener{};
};

TEST(GeneralAviationEarnings, OneFlightEarnsItsTakeOffAndTheFeeOfTheAverageStay) {
    testing::CurrentPack pack;
    const GeneralAviationInfo& info = *AircraftConfigData::GetGeneralAviationInfo();
    // A single model is required for the next lines to hold: with more of them, the average stay
    // would not follow from the first model alone.
    ASSERT_EQ(info.GeneralAviationAircraftModels().size(), 1u);
    const auto* model = info.GeneralAviationAircraftModels().front().Model();
    // Both durations are whole seconds, so the half is cut off when their sum is odd.
    const int64_t average = (model->ParkingMinDuration() + model->ParkingMaxDuration()) / 2;
    EXPECT_EQ(GeneralAviationAverageParkingDurationInSeconds(info), average);
    EXPECT_FLOAT_EQ(GeneralAviationAverageParkingDurationInHours(info), static_cast<float>(average) / 3600.0f);
    // The sum is made in float and cut to a whole number at the end. For instance, a payment of
    // 100, a stay of 5400 s and a fee of 25 an hour give 100 + 1.5 x 25 = 137.5, so 137.
    EXPECT_EQ(GeneralAviationFlightTotalEarnings(),
              static_cast<int32_t>(static_cast<float>(info.PaymentPerTakeOff()) +
                                   static_cast<float>(average) / 3600.0f * static_cast<float>(info.ParkingFee())));
}

TEST_P(GeneralAviationEstimateTest, BooksTheDailyEarningsCountsTheLandingsAndMovesTheRemainingAircraft) {
    const GaEstimateCase& c = GetParam();
    UseCoefficients(c.c1, c.c2, c.c3, c.endDelta);
    EngineGeneralAviationRamp first, second;
    first.SetUID("GA1");
    second.SetUID("GA2");
    // Turns the count into closed flags: 0 closes both ramps, 1 leaves the first open (1 < 1 is
    // false, 1 < 2 is true) and 2 leaves both open.
    first.Closed().SetValue(c.openRamps < 1);
    second.Closed().SetValue(c.openRamps < 2);
    SimulationEngine::AddNewEngineBuildable(&first);
    SimulationEngine::AddNewEngineBuildable(&second);
    // The one remaining aircraft is planned at the first landing, so any move of its flight shows
    // as a changed landing time.
    GeneralAviationFlight flight("", "GA1", 0, current->GaModel(), kEstimateFirst, 0, 0);
    GeneralAviationEngineAircraft aircraft(flight, AircraftConfigData::GetAircraftSpeedInfo(), {0, 0, 0});
    engine::LogCapture log;

    // Traced for the first case: 250 a day over a day and a half is 375 in all. The first day
    // books 250 and the last day the remaining 125. At 100 a flight, 375 is worth 3.75 flights,
    // counted as 3 landings.
    LightSimulateGeneralAviationEarnings(kEstimateFirst, kEstimateFirst + c.span, {&aircraft});

    // Compares values, dates and order together. In the case with c2 = -0.5 and one open ramp, 100
    // x (1 - e^-0.5) is 39.3, booked as 39 on both days; the total is worth less than one flight,
    // so no landing is counted.
    EXPECT_EQ(earned, c.earnings);
    EXPECT_EQ(LightSimulation::GetSimulationResult()->GAFlightFlightsLandingCount, c.landings);
    // One message is sent per counted landing, so listeners hear of the same number that the
    // result holds.
    EXPECT_EQ(announced, c.landings);
    // A delta of half a day on a span of two days moves the flight to a day and a half after the
    // first landing. With a span of 1800 and a delta of 3600 the end would lie 1800 s before it,
    // so the flight keeps its time.
    EXPECT_EQ(flight.TheoreticalLandingStartTime(), c.moved ? kEstimateFirst + c.span - c.endDelta : kEstimateFirst);
    // The days' bookings have to add up to the total, with the last day taking the rest; this
    // error must stay absent in the cases that book nothing as well.
    EXPECT_FALSE(log.Contains(engine::LogType::Error, kRemainingEarningsError));
    // The ramps are locals registered by address, so they are taken out of the engine before they
    // go out of scope.
    SimulationEngine::RemoveEquipment(&first);
    SimulationEngine::RemoveEquipment(&second);
}

// c2 = -50 makes 1 - e^(c2 R^c3) exactly 1 in double precision: the daily earning is c1 x 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralAviationEstimateTest,
    ::testing::Values(
        GaEstimateCase{"a_day_and_a_half_of_250_a_day", 2.5f, -50.0f, 1.0f, 0, kEstimateDay + kEstimateDay / 2, 1, {{250, kEstimateFirst}, {125, kEstimateFirst + kEstimateDay}}, 3, true},
        GaEstimateCase{"the_end_delta_shortens_the_span", 2.5f, -50.0f, 1.0f, kEstimateDay / 2, 2 * kEstimateDay, 1, {{250, kEstimateFirst}, {125, kEstimateFirst + kEstimateDay}}, 3, true},
        GaEstimateCase{"two_ramps_share_the_landings", 4.0f, -50.0f, 1.0f, 0, kEstimateDay, 2, {{400, kEstimateFirst}}, 4, true},
        GaEstimateCase{"fewer_ramps_earn_less", 1.0f, -0.5f, 1.0f, 0, 2 * kEstimateDay, 1, {{39, kEstimateFirst}, {39, kEstimateFirst + kEstimateDay}}, 0, true},
        GaEstimateCase{"the_end_before_the_first_landing", 2.5f, -50.0f, 1.0f, 3600, 1800, 1, {}, 0, false},
        GaEstimateCase{"no_open_ramp", 2.5f, -50.0f, 1.0f, 0, 2 * kEstimateDay, 0, {}, 0, false},
        GaEstimateCase{"a_positive_exponent_would_lose_money", 1.0f, 0.05f, 0.9f, 0, 2 * kEstimateDay, 1, {}, 0, false},
        GaEstimateCase{"no_model_entry", 2.5f, -50.0f, 1.0f, 0, 2 * kEstimateDay, 1, {}, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport

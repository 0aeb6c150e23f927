/*
 * Checks the passenger forecast of one day: flights are written to a save in a temporary folder, a
 * generator reads those of the day, and its maps are compared with the flow computer's own numbers
 * for the same flight. Flow maps count arrivals over an hour or half hour, volume maps count those
 * present at a moment. The last test needs no save; it registers desks and gates with the
 * simulation engine and checks the hourly capacity drawn from their speeds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "engine/Application.h"
#include "game/data/core/Utils.h"
#include "game/data/config/AircraftModel.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/support/TempFolder.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/PaxDensityMapGenerator.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/equipment/support/QueuedEquipmentTestSupport.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace {

using testing::Utc;

// A save holding passenger flights around 2025-06-02 (UTC) of one contract of the default pack (a
// long-haul model: its passengers arrive over about 40 minutes, from 15 minutes before landing).
class DensityForecastTest : public ::testing::Test {
protected:
    // The data path has to point at the temporary folder before the save is opened, since the save
    // is opened without a path of its own.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        UserSaveManager::OpenUserSave();
        contract_ = std::make_unique<ContractInfo>("C1", pack_.Model("aircraft_model_widebody_300"), "Blue", 500, 2.0, 1000);
        ContractManager::Register(contract_.get());
    }
    // The manager was given a bare pointer, so the contract is taken out here, before the
    // fixture's members are destroyed.
    void TearDown() override { ContractManager::Unregister("C1"); }

    // Writes the flight's row and keeps the flight itself. The reference stays good when more
    // flights are saved, because the vector moves the owning pointers and not the flights.
    PAXFlight& Save(const std::string& id, int64_t landing) {
        flights_.push_back(std::make_unique<PAXFlight>(id, "R1", contract_.get(), landing, 0, 0));
        EXPECT_TRUE(UserSaveManager::UserSave()->AddFlights({flights_.back().get()}));
        return *flights_.back();
    }
    static DateTime Day() { return DateTime(2025, 6, 2, 0, 0, 0, DateTimeKind::Utc); }

    // The order matters on destruction, which runs backwards: the flights go before the contract
    // they point to, and the folder goes last.
    testing::TempFolder folder_;
    testing::CurrentPack pack_;
    std::unique_ptr<ContractInfo> contract_;
    std::vector<std::unique_ptr<PAXFlight>> flights_;
};

TEST_F(DensityForecastTest, ReadsTheDaysPassengerFlightsBothEndsIncluded) {
    Save("before", Utc(2025, 6, 1, 23, 59, 59));
    Save("first", Utc(2025, 6, 2));
    // Lands well inside the day and differs from the others in its id; it must be left out of the
    // passenger flights.
    Save("general_1", Utc(2025, 6, 2, 9));
    Save("last", Utc(2025, 6, 3));
    Save("after", Utc(2025, 6, 3, 0, 0, 1));
    const PaxDensityMapGenerator generator(Day());
    EXPECT_EQ(generator.StartTimestamp(), Utc(2025, 6, 2));
    // The next midnight, 86400 s on. A landing at that very second belongs to the day, one second
    // later does not.
    EXPECT_EQ(generator.EndTimestamp(), Utc(2025, 6, 3));
    std::vector<std::string> ids;
    for (const auto& flight : generator.Flights()) ids.push_back(flight->FlightId());
    EXPECT_EQ(ids, (std::vector<std::string>{"first", "last"}));
}

TEST_F(DensityForecastTest, FlowSlotsCountTheArrivalsOfTheHourEndingAtTheSlotAndVolumeThosePresent) {
    const PAXFlight& morning = Save("F1", Utc(2025, 6, 2, 8, 50));
    Save("F2", Utc(2025, 6, 2, 14));
    const PaxDensityMapGenerator generator(Day());
    // Each granularity is asked for twice, with the types in opposite order: 3600 ends as a volume
    // map and 1800 as a flow map.
    const PaxDensityData data = generator.GetPaxDensityData(
        {{MapType::Flow, 3600}, {MapType::Volume, 1800}, {MapType::Volume, 3600}, {MapType::Flow, 1800}});

    // One map per granularity, the later configuration's.
    ASSERT_EQ(data.maps.size(), 2u);
    const PaxDensityMap& volumeHours = data.maps.at(3600);
    const PaxDensityMap& flowHalves = data.maps.at(1800);
    // 86400 / 3600 is 24 slots and 86400 / 1800 is 48.
    ASSERT_EQ(volumeHours.TotalPassengersByStartTimestamp.size(), 24u);
    ASSERT_EQ(flowHalves.TotalPassengersByStartTimestamp.size(), 48u);

    const Pellumbra::PassengerFlowComputerOnDeparture computer = SimulationUtils::GetPassengerFlowComputerOnDeparture(morning);
    const HaulType haul = morning.GetHaulType();
    // The 09:00 slot of a flow map counts 08:00 to 09:00, which differs from 09:00 to 10:00.
    const int64_t nine = Utc(2025, 6, 2, 9);
    // GetPassengersArrived is a running total, so the arrivals of an hour are the difference
    // between its two ends.
    const int32_t hourEnding = computer.GetPassengersArrived(nine) - computer.GetPassengersArrived(nine - 3600);
    const int32_t hourStarting = computer.GetPassengersArrived(nine + 3600) - computer.GetPassengersArrived(nine);
    // If the two hours had equal counts, a map that counted the wrong one would pass unnoticed.
    ASSERT_NE(hourEnding, hourStarting);
    // Asked for alone, because in the result above the hourly flow map was replaced by the volume
    // map.
    const PaxDensityData flowOnly = generator.GetPaxDensityData({{MapType::Flow, 3600}});
    EXPECT_EQ(flowOnly.maps.at(3600).PassengersByStartTimestampAndHaulType.at(nine).at(haul), hourEnding);
    EXPECT_EQ(flowOnly.maps.at(3600).TotalPassengersByDateTime.at(Utils::ToDateTime(nine, DateTimeKind::Utc)), hourEnding);

    // Volume: the passengers present at the slot's start; the afternoon flight is not there yet.
    ASSERT_GT(computer.GetPassengersInAirportOrPlane(nine), 0);
    EXPECT_EQ(volumeHours.TotalPassengersByStartTimestamp.at(nine), computer.GetPassengersInAirportOrPlane(nine));
    EXPECT_EQ(volumeHours.PassengersByDateTimeAndHaulType.at(Utils::ToDateTime(nine, DateTimeKind::Utc)).at(haul),
              computer.GetPassengersInAirportOrPlane(nine));
    // A slot with nobody present still has its entry: at() throws on a missing key.
    EXPECT_EQ(volumeHours.TotalPassengersByStartTimestamp.at(Utc(2025, 6, 2, 3)), 0);

    // The day's passengers per haul sum the first configuration's slots (the hour flow), and the
    // flights per haul count the day's flights.
    int32_t firstConfigurationSum = 0;
    for (const auto& [ts, total] : flowOnly.maps.at(3600).TotalPassengersByStartTimestamp) firstConfigurationSum += total;
    ASSERT_GT(firstConfigurationSum, 0);
    // The sum follows the first configuration even though its map is no longer in the result. Both
    // flights share one contract and so one haul type, which is why the total over all hauls can
    // stand for this one.
    EXPECT_EQ(data.paxPerHaulType.at(haul), firstConfigurationSum);
    EXPECT_EQ(data.flightsPerHaulType.at(haul), 2);
    // Haul types without flights must be present with 0, not absent.
    for (const HaulType other : {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul})
        if (other != haul) {
            EXPECT_EQ(data.paxPerHaulType.at(other), 0);
            EXPECT_EQ(data.flightsPerHaulType.at(other), 0);
        }
    EXPECT_EQ(data.paxCapacity, 0);  // no desks
}

TEST_F(DensityForecastTest, AConfigurationWithoutSlotsIsReportedAndSkipped) {
    Save("F1", Utc(2025, 6, 2, 8));
    const size_t before = platform::CrashReporter::Reports().size();
    // A granularity of 0 cannot divide the day into slots. It costs one report and its own map,
    // while the configuration after it is still worked out.
    const PaxDensityData data = PaxDensityMapGenerator(Day()).GetPaxDensityData({{MapType::Flow, 0}, {MapType::Volume, 3600}});
    EXPECT_EQ(platform::CrashReporter::Reports().size(), before + 1);
    ASSERT_EQ(data.maps.size(), 1u);
    EXPECT_EQ(data.maps.count(3600), 1u);
}

TEST(DensityCapacityTest, IsTheSmallerOfTheCheckInAndSecuritySpeedsPerHour) {
    struct Case {
        std::vector<float> checkIns;
        std::vector<float> gates;
        int32_t expected;
    };
    // Speeds add up per kind, the smaller sum counts, and 60 minutes make the hour: desks 0.5 +
    // 1.5 = 2 against gates 1 + 2 = 3 gives 2 * 60 = 120, and 4 against 1.25 gives 75. A kind with
    // no equipment sums to 0 and brings the whole capacity to 0.
    const Case cases[] = {
        {{0.5f, 1.5f}, {1.0f, 2.0f}, 120},
        {{4.0f}, {1.25f}, 75},
        {{}, {3.0f}, 0},
        {{3.0f}, {}, 0},
    };
    for (const Case& c : cases) {
        // Declared before the desks and gates so that it is destroyed after them: they are handed
        // bare pointers to the infos held here.
        std::vector<std::unique_ptr<testing::DeskSpeed>> speeds;
        std::vector<std::unique_ptr<EngineCheckInDesk>> desks;
        std::vector<std::unique_ptr<EngineSecurityGate>> gates;
        for (float s : c.checkIns) {
            speeds.push_back(std::make_unique<testing::DeskSpeed>(s));
            desks.push_back(std::make_unique<EngineCheckInDesk>());
            desks.back()->SetInfo(speeds.back()->info.get());
            desks.back()->InitializeUpgrades([](int32_t) {});
            // The engine gets a bare pointer and the capacity is read from what is registered
            // there, not from the local vectors.
            SimulationEngine::AddNewEngineBuildable(desks.back().get());
        }
        for (float s : c.gates) {
            speeds.push_back(std::make_unique<testing::DeskSpeed>(s));
            gates.push_back(std::make_unique<EngineSecurityGate>());
            gates.back()->SetInfo(speeds.back()->info.get());
            gates.back()->InitializeUpgrades([](int32_t) {});
            SimulationEngine::AddNewEngineBuildable(gates.back().get());
        }
        EXPECT_EQ(PaxDensityMapGenerator::GetPaxSaturation(), c.expected);
        // Taken out before the vectors free them; otherwise the engine would keep dead pointers
        // and the next case would add these speeds to its own.
        for (auto& d : desks) SimulationEngine::RemoveEquipment(d.get());
        for (auto& g : gates) SimulationEngine::RemoveEquipment(g.get());
    }
}

}  // namespace
}  // namespace airport

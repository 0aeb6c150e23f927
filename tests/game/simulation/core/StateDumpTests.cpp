// The state dump's flight lines split into words: a general-aviation flight's id, which holds its
// model's name, keeps its spaces escaped, so that each key stays followed by its value.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/StateDump.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace {

std::vector<std::string> DumpWordsOf(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(start, 0) != 0) continue;
        std::istringstream words(line);
        std::vector<std::string> all;
        for (std::string word; words >> word;) all.push_back(word);
        return all;
    }
    return {};
}

TEST(StateDumpText, AFlightIdWithSpacesStaysOneWordAndEveryKeyKeepsItsValue) {
    testing::CurrentPack pack;
    GeneralAviationFlight flight("ga ramp_Single Prop%4_1000", "ga ramp", 0, pack.GaModel(), 1000, 0, 0);
    SimulationEngine::FlightList().push_back(&flight);
    GeneralAviationEngineAircraft aircraft(flight, AircraftConfigData::GetAircraftSpeedInfo(), {1, 2, 3});
    SimulationEngine::AddAircraft(&aircraft);
    const std::vector<std::string> words = DumpWordsOf(StateDump::Text(), "flight ");
    SimulationEngine::RemoveAircraft(&aircraft);
    std::erase(SimulationEngine::FlightList(), static_cast<IFlight*>(&flight));

    ASSERT_GE(words.size(), 4u);
    EXPECT_EQ(words[1], "ga%20ramp_Single%20Prop%254_1000");
    // After the id: keys and values in pairs, the position's three numbers counted as one value.
    std::vector<std::string> keys;
    for (size_t i = 2; i < words.size(); i += 2) {
        keys.push_back(words[i]);
        if (words[i] == "position") i += 2;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"landing", "take_off_end", "cancelled", "status", "landing_end", "taxi_in_end", "parking_end",
                                              "inspection_end", "pushback", "taxi_out_start", "taxi_out_end", "take_off_end", "ramp", "step",
                                              "position"}));
}

}  // namespace
}  // namespace airport

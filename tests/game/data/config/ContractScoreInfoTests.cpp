// The score configuration: the default pack's assets and their maxima, the partial comfort maximum
// (halves to even), and the refusal of negative scores, zero divisors and wrong references.
#include <gtest/gtest.h>

#include "engine/ScriptableObject.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractScoreInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {

// Writes the field directly, past the check made when JSON is read, so that a divisor of 0 can
// reach PartialMaxScore. It sits in the airport namespace, outside the test namespace opened
// below.
struct ScoreConfigTestAccess {
    static void SetEquipmentTypes(ComfortComputerInfo& info, int32_t types) { info._equipmentTypes = types; }
};

namespace contract_score_info_tests {

using airport::testing::RefusedEntry;
using airport::testing::TestPack;
using nlohmann::json;

// Checks that the scoring assets agree with each other: the maxima reported by the flight penalty
// asset must equal those of the separate computer assets, and the contract scale must equal the
// flight scale. Changing a score in one JSON file without its counterpart shows up here.
TEST(ContractScoreInfo, TheDefaultPackHoldsTheScoreConfigurationWithConsistentMaxima) {
    auto pack = ContentPack::Load(airport::testing::DefaultContentRoot().string());
    const FlightPenaltyInfo* penalty = pack->Get<FlightPenaltyInfo>();
    const MasterContractScoreInfo* master = pack->Get<MasterContractScoreInfo>();
    ASSERT_NE(penalty, nullptr);
    ASSERT_NE(master, nullptr);
    // Only the presence of this asset is checked; none of its values are read.
    ASSERT_NE(pack->Get<FlightScoreInfo>(), nullptr);
    EXPECT_EQ(penalty->ObjectiveCompletionScore(), pack->Get<ObjectiveComputerInfo>()->MaxScore());
    EXPECT_EQ(penalty->ServiceCompletionScore(), pack->Get<ServiceComputerInfo>()->MaxScore());
    EXPECT_EQ(penalty->ComfortScore(), pack->Get<ComfortComputerInfo>()->MaxScore());
    // Compares pointers, so the reference must lead to the very object the pack holds, not to
    // another with equal values. The service computer below is checked the same way.
    EXPECT_EQ(penalty->TimelinessComputerInfo(), pack->Get<TimelinessComputerInfo>());
    // A fixed figure, unlike the comparisons around it: retuning the timeliness scores in the pack
    // means changing it too.
    EXPECT_EQ(penalty->TimelinessScore(), 500);
    // A contract is graded on the same scale as its flights.
    EXPECT_EQ(master->MaxScore(), penalty->MaxScore());
    // The totals have to agree in this mode as well; equal full maxima alone would not show that
    // both sides treat services alike.
    EXPECT_EQ(master->MaxScoreWithServices(false), penalty->MaxScoreWithServices(false));
    EXPECT_EQ(master->ServiceComputer(), pack->Get<ServiceComputerInfo>());
    EXPECT_GT(penalty->RelationshipEffect(), 0);
}

// The comfort score is divided by the number of equipment types. 500 / 4 is exactly 125 and 100 /
// 3 = 33.3 gives 33; the two halves, 62.5 and 67.5, go down and up to their even neighbours.
TEST(ContractScoreInfo, PartialComfortMaximumRoundsHalvesToEven) {
    struct Case {
        int32_t comfort, types, expected;
    };
    // 67.5 goes to the even 68, 62.5 to 62; 0 types (refused by the pack) gives 0.
    for (const Case& c : std::vector<Case>{{500, 4, 125}, {250, 4, 62}, {270, 4, 68}, {100, 3, 33}, {500, 0, 0}}) {
        // Adds the inputs of the row to a failure message, since all rows share the same check.
        SCOPED_TRACE(::testing::Message() << c.comfort << " / " << c.types);
        auto info = engine::ScriptableObject::CreateInstance<ComfortComputerInfo>();
        // Reads a valid 1 for equipmentTypes first, because the value 0 of the last row would be
        // refused here.
        info->FromJson({{"id", "comfort"}, {"relationshipEffect", 1}, {"comfortCompletionScore", c.comfort}, {"equipmentTypes", 1}});
        // Has to follow FromJson, which would otherwise overwrite the row's divisor with 1.
        ScoreConfigTestAccess::SetEquipmentTypes(*info, c.types);
        EXPECT_EQ(info->PartialMaxScore(), c.expected);
    }
}

class ContractScoreInfoRefusal : public ::testing::TestWithParam<RefusedEntry> {};

// The pack is built anew for each entry and edited before the check, so every refusal comes from a
// single changed value.
TEST_P(ContractScoreInfoRefusal, NamesTheFileTheFieldAndTheReason) {
    const RefusedEntry& c = GetParam();
    TestPack pack;
    pack.Edit(c.file, c.edit);
    pack.ExpectRefused(c.field, c.reason, c.file);
}

// Divisors and the relationship effect must be above 0, while a score may be 0 but not negative.
// The two reference cases differ: service_computer_info exists but is of another type, whereas
// 'nowhere' matches no asset at all, and each has its own message. In the misspelt case the
// correct key stays in the file, so the refusal comes from the extra key and not from a missing
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContractScoreInfoRefusal,
    ::testing::Values(
        RefusedEntry{"ZeroRelationshipEffect", "scoring/objective_computer_info.json", [](json& j) { j["relationshipEffect"] = 0; },
                     "relationshipEffect", "must be above 0"},
        RefusedEntry{"NegativeObjectiveScore", "scoring/objective_computer_info.json",
                     [](json& j) { j["objectiveCompletionScore"] = -1; }, "objectiveCompletionScore", "must not be negative"},
        RefusedEntry{"ZeroEquipmentTypes", "scoring/comfort_computer_info.json", [](json& j) { j["equipmentTypes"] = 0; },
                     "equipmentTypes", "must be above 0"},
        RefusedEntry{"ZeroMaximumLandingTime", "scoring/timeliness_computer_info.json", [](json& j) { j["maxLandingTime"] = 0; },
                     "maxLandingTime", "must be above 0"},
        RefusedEntry{"MissingBoardingScore", "scoring/timeliness_computer_info.json", [](json& j) { j.erase("boardingScore"); },
                     "boardingScore", "missing"},
        RefusedEntry{"ThresholdNotANumber", "scoring/flight_penalty_info.json", [](json& j) { j["dangerValue"] = "low"; },
                     "dangerValue", ""},
        RefusedEntry{"CategoryOfAnotherKind", "scoring/flight_penalty_info.json",
                     [](json& j) { j["comfortComputerInfo"] = "service_computer_info"; }, "comfortComputerInfo",
                     "is not a ComfortComputerInfo"},
        RefusedEntry{"UnknownServiceComputer", "scoring/master_contract_score_info.json",
                     [](json& j) { j["serviceComputer"] = "nowhere"; }, "serviceComputer", "unknown reference 'nowhere'"},
        RefusedEntry{"MisspeltField", "scoring/master_contract_score_info.json",
                     [](json& j) { j["contractCompletionScor"] = 10; }, "contractCompletionScor", ""}),
    [](const ::testing::TestParamInfo<RefusedEntry>& info) { return std::string(info.param.name); });

}  // namespace contract_score_info_tests
}  // namespace airport

// The contract-generation settings as the content pack gives them: every value read, the
// lookups by contract type, slot and haul type, and the values refused.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using nlohmann::json;
using testing::RefusedEntry;

// Loads the shipped content pack and holds its one contract-generation asset against itself: each
// lookup must hand back the stored field its argument selects, and the timer and the counts must
// be above zero. No balance figure is written here, so the values in the JSON can be retuned
// without touching this test.
TEST(ContractGenerationSettings, TheDefaultPackGivesCountsTimerFactorsAndChances) {
    const auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    const auto* config = pack->Get<ContractGenerationConfig>();
    // Stops the test when the pack holds no such asset; the checks below would otherwise go
    // through a null pointer.
    ASSERT_NE(config, nullptr);
    EXPECT_GT(config->ContractsGenerationTimerInMinutes(), 0.0f);
    EXPECT_GT(config->ContractsToGenerateOnGameStart(), 0);
    EXPECT_GT(config->ContractsToGenerate(), 0);
    // The benefit is derived from two other settings, so it moves with either price: selling at 5
    // what was bought at 3 would give 2.
    EXPECT_EQ(config->CateringBenefitsPerMeal(), config->MealSellPrice() - config->MealBuyPrice());
    // The flag picks the regular factor when true and the charter factor when false, for takeoff
    // and passengers here and for the signing reward below.
    EXPECT_EQ(config->GetContractTypeFactorOnTakeoffAndPax(true), config->_regularFactorOnTakeoffAndPax);
    EXPECT_EQ(config->GetContractTypeFactorOnTakeoffAndPax(false), config->_charterFactorOnTakeoffAndPax);
    EXPECT_EQ(config->GetContractTypeFactorOnSigningReward(true), config->_regularFactorOnSigningReward);
    EXPECT_EQ(config->GetContractTypeFactorOnSigningReward(false), config->_charterFactorOnSigningReward);
    EXPECT_EQ(config->GetSlotTimeFactorOnTakeoffAndPax(SlotTime::EAM), config->_eamFactorOnTakeoffAndPax);
    EXPECT_EQ(config->GetSlotTimeFactorOnTakeoffAndPax(SlotTime::ALL), config->_allFactorOnTakeoffAndPax);
    // The value 9 matches no slot the lookup handles. The lookup then answers 0.0 instead of
    // throwing, so a caller that multiplies by it gets 0.
    EXPECT_EQ(config->GetSlotTimeFactorOnTakeoffAndPax(static_cast<SlotTime>(9)), 0.0);  // logs "Could not find slottime!"
    EXPECT_EQ(config->GetMinimumRefuelFactorForHaulType(HaulType::MediumHaul), config->_mediumHaulMinimumRefuelFactor);
    EXPECT_EQ(config->GetMaximumRefuelFactorForHaulType(HaulType::LongHaul), config->_longHaulMaximumRefuelFactor);
    // GeneralAviation is a named haul type, yet the lookup has no maximum for it and ends in the
    // same 0.0 fallback as an unknown slot.
    EXPECT_EQ(config->GetMaximumRefuelFactorForHaulType(HaulType::GeneralAviation), 0.0);  // logs "Could not find haultype!"
}

class ContractGenerationRefusal : public ::testing::TestWithParam<RefusedEntry> {};

TEST_P(ContractGenerationRefusal, NamesTheFieldAndTheReason) {
    const RefusedEntry& c = GetParam();
    // Each case works on a pack of its own, so one edit cannot leak into the next case. The edit
    // must come before ExpectRefused, which checks the changed pack for a refusal tied to this
    // field and file.
    testing::TestPack pack;
    pack.Edit(c.file, c.edit);
    pack.ExpectRefused(c.field, c.reason, c.file);
}

constexpr const char* kGenerationFile = "ContractGenerationConfig.json";

// The limits differ by kind: a timer of 0 is already refused, a count or factor only below 0, and
// a chance also above 1. The misspelt case adds a key and leaves contractsToGenerate in place, so
// the unknown name alone causes the refusal. The first string of an entry becomes part of the test
// name, so it must be unique here and hold only characters GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContractGenerationRefusal,
    ::testing::Values(
        RefusedEntry{"TimerOfZero", kGenerationFile, [](json& j) { j["contractGenerationTimerInMinutes"] = 0; }, "contractGenerationTimerInMinutes",
                     "must be above 0"},
        RefusedEntry{"TimerMissing", kGenerationFile, [](json& j) { j.erase("contractGenerationTimerInMinutes"); }, "contractGenerationTimerInMinutes",
                     "missing"},
        RefusedEntry{"NegativeCount", kGenerationFile, [](json& j) { j["contractsToGenerate"] = -1; }, "contractsToGenerate", "must not be negative"},
        RefusedEntry{"FractionalCount", kGenerationFile, [](json& j) { j["contractsToGenerateOnGameStart"] = 2.5; }, "contractsToGenerateOnGameStart", ""},
        RefusedEntry{"NegativeSlotFactor", kGenerationFile, [](json& j) { j["pmFactorOnTakeoffAndPax"] = -0.5; }, "pmFactorOnTakeoffAndPax",
                     "must not be negative"},
        RefusedEntry{"ChanceAboveOne", kGenerationFile, [](json& j) { j["baseServiceChance"] = 1.5; }, "baseServiceChance", "must be between 0 and 1"},
        RefusedEntry{"NegativeChanceIncrease", kGenerationFile, [](json& j) { j["serviceChanceIncreasePerRelationship"] = -0.1; },
                     "serviceChanceIncreasePerRelationship", "must not be negative"},
        RefusedEntry{"MisspeltField", kGenerationFile, [](json& j) { j["contractsToGenrate"] = 3; }, "contractsToGenrate", ""}),
    [](const ::testing::TestParamInfo<RefusedEntry>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport

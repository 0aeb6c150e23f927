// Objective definitions: the completion of a progress (the base reads its goal as a percentage, a
// contract objective as the value itself; a goal of 0 completes anything), the texts with the goal
// in place of "#VARIABLE", and the contract's copy keeping the designer's values.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/ObjectiveData.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace objective_data_tests {

class PlainObjectiveData : public ObjectiveData {};

TEST(ObjectiveData, CompletionOfAProgressAgainstTheGoal) {
    struct Case {
        float goal;
        float progress;
        float base;      // progress × 100 / goal, at most 1
        float contract;  // progress / goal, at most 1
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases{
        {50.0f, 0.25f, 0.5f, 0.005f},
        {4.0f, 2.0f, 1.0f, 0.5f},
        {4.0f, 9.0f, 1.0f, 1.0f},
        {4.0f, -2.0f, -50.0f, -0.5f},
        {0.0f, 0.0f, 1.0f, 1.0f},  // a goal of 0 completes whatever the progress
        {0.0f, -3.0f, 1.0f, 1.0f},
        {4.0f, nan, 1.0f, 1.0f},  // not below 1
    };
    PlainObjectiveData base;
    ContractObjectiveData contract;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goal) + " " + std::to_string(c.progress));
        base.SetVariable(c.goal);
        contract.SetVariable(c.goal);
        EXPECT_EQ(base.GetCompletion(c.progress), c.base);
        EXPECT_EQ(contract.GetCompletion(c.progress), c.contract);
    }
}

TEST(ObjectiveData, TextsShowTheGoalRoundedHalfToEvenAndNothingWithoutATranslation) {
    platform::Localization::LoadFromJson("English", R"({"Objectives": {"Title": "Land within #VARIABLE min", "Description": "#VARIABLE or #VARIABLE"}})");
    PlainObjectiveData definition;
    definition.FromJson({{"id", "delay"}, {"titleKey", "Objectives/Title"}, {"descriptionKey", "Objectives/Description"}, {"variable", 2.5}});
    EXPECT_EQ(definition.Title(), std::optional<std::string>("Land within 2 min"));
    definition.SetVariable(3.5f);
    EXPECT_EQ(definition.Description("ignored"), std::optional<std::string>("4 or 4"));

    PlainObjectiveData untranslated;
    untranslated.FromJson({{"id", "other"}, {"titleKey", "Objectives/Missing"}});
    EXPECT_EQ(untranslated.Title(), std::nullopt);
    EXPECT_EQ(untranslated.Description(""), std::nullopt);
}

TEST(ObjectiveData, AContractsCopyKeepsTheDesignersValuesWithoutTheGoal) {
    ContractObjectiveData definition;
    definition.FromJson({{"id", "boarded"}, {"titleKey", "T"}, {"descriptionKey", "D"}, {"variable", 0.8}, {"variableIsPercentageOfPax", true}});
    const std::unique_ptr<ContractObjectiveData> copy = definition.Clone();
    EXPECT_EQ(copy->Id(), "boarded");
    EXPECT_EQ(copy->TitleKey(), "T");
    EXPECT_EQ(copy->DescriptionKey(), "D");
    EXPECT_TRUE(copy->VariableIsPercentageOfPax());
    EXPECT_EQ(copy->Variable(), 0.0f);
}

}  // namespace objective_data_tests
}  // namespace airport

// The pack's objective kinds: every contract objective kind and airline-unlock kind of the default
// pack loads with its fields, the locked airlines list conditions of three kinds, and the reader
// refuses a speed average without equipment times (Gate) or an area outside the enumeration.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "game/data/config/Airline.h"
#include "game/data/config/AirlineObjectiveKinds.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractObjectiveKinds.h"
#include "game/data/config/GameContractObjectives.h"
#include "game/data/config/support/TestPack.h"

namespace airport::objective_kinds_pack_tests {

TEST(ObjectiveKindsPack, TheDefaultPackDefinesEveryKindAndGivesEveryAirlineObjectives) {
    testing::TestPack pack;
    const auto loaded = ContentPack::Load(pack.Root());
    std::set<std::string> kinds;
    for (const ContractObjectiveData* definition : loaded->All<ContractObjectiveData>()) kinds.insert(typeid(*definition).name());
    EXPECT_EQ(kinds.size(), 15u);
    const auto* speed = dynamic_cast<const SpeedAveragePerAreaObjectiveData*>(loaded->Find("objective_security_speed"));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->GetArea(), Area::Security);
    const auto* service = dynamic_cast<const PaxCountPerServiceObjectiveData*>(loaded->Find("objective_pax_food_service"));
    ASSERT_NE(service, nullptr);
    ASSERT_NE(service->PaxService(), nullptr);
    EXPECT_TRUE(service->VariableIsPercentageOfPax());
    for (const Airline* airline : loaded->All<Airline>()) {
        SCOPED_TRACE(airline->Id());
        EXPECT_GE(airline->MinContractObjectives(), 1);
        EXPECT_LE(airline->MaxContractObjectives(), 3);
        EXPECT_GE(airline->AirlineContractObjectiveParameters().size(), 3u);
        if (airline->UnlockPrice() == 0) continue;  // the starting airline
        std::set<std::string> conditionKinds;
        for (const AirlineObjectiveData* condition : airline->UnlockConditions()) conditionKinds.insert(typeid(*condition).name());
        EXPECT_GE(conditionKinds.size(), 3u);
    }
}

TEST(ObjectiveKindsPack, ASpeedAverageNeedsAnAreaWithEquipmentTimes) {
    testing::TestPack pack;
    pack.Edit("contract_objectives/objective_security_speed.json", [](nlohmann::json& value) { value["area"] = "Gate"; });
    pack.ExpectRefused("area", "no times for the area Gate", "objective_security_speed");
    pack.Edit("contract_objectives/objective_security_speed.json", [](nlohmann::json& value) { value["area"] = 7; });
    pack.ExpectRefused("area", "unknown value '7'", "objective_security_speed");
}

}  // namespace airport::objective_kinds_pack_tests

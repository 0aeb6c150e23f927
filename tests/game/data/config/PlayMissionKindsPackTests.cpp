// The pack's mission kinds of the running airport: each new definition of the default pack loads
// as its kind with its fields, the descriptions fill their placeholders, and the reader refuses
// bad names and a missing required airline, naming the file.
#include <gtest/gtest.h>

#include <string>

#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GenericAircraftType.h"
#include "game/data/config/PlayMissionKinds.h"
#include "game/data/config/support/TestPack.h"

namespace airport::play_mission_kinds_pack_tests {

// Loads content packs through ContentPack::Load and checks mission records, which are looked up by
// id and cast to the kind their "$type" should have produced. One test reads the default pack as
// it stands, and the other two write extra mission files into a TestPack first, because the load
// has to see them. Good records are checked through their accessors, while bad ones go through
// ExpectRefused, which takes the expected field path and reason.
TEST(PlayMissionKindsPack, TheDefaultPackReadsEachKindWithItsFields) {
    testing::TestPack pack;
    const auto loaded = ContentPack::Load(pack.Root());
    const auto* landings = dynamic_cast<const GetFlightThroughAirportMissionData*>(loaded->Find("daily_land_short_haul"));
    ASSERT_NE(landings, nullptr);
    // ASSERT stops the test here, since indexing [0] of an empty list on the next line would be
    // undefined behaviour.
    ASSERT_EQ(landings->AircraftTypes().size(), 1u);
    EXPECT_EQ(landings->AircraftTypes()[0]->Id(), "aircraft_type_short_haul");
    const auto* arrivals = dynamic_cast<const GetPaxThroughAirportMissionData*>(loaded->Find("daily_pax_arrivals"));
    ASSERT_NE(arrivals, nullptr);
    // Comparing whole vectors fails on an extra stage as well as on a missing or wrong one.
    EXPECT_EQ(arrivals->AcceptedPaxStages(), std::vector<PaxStage>{PaxStage::Disembarking});
    EXPECT_NE(dynamic_cast<const DutyFreeRentMissionData*>(loaded->Find("daily_shop_rent")), nullptr);
    const auto* reach = dynamic_cast<const RelationshipWithAirlineMissionData*>(loaded->Find("main_relationship_reach"));
    ASSERT_NE(reach, nullptr);
    EXPECT_EQ(reach->MissionRelationshipType(), RelationshipWithAirlineMissionData::RelationshipMissionType::Reach);
    // The mission names its airline by id; the pointer must be resolved before its Id() can be
    // read.
    ASSERT_NE(reach->GetAirline(), nullptr);
    EXPECT_EQ(reach->GetAirline()->Id(), "airline_horizon");
    const auto* signing = dynamic_cast<const SignContractsMissionData*>(loaded->Find("main_sign_short_haul"));
    ASSERT_NE(signing, nullptr);
    EXPECT_EQ(signing->ContractType(), HaulType::ShortHaul);
    EXPECT_TRUE(signing->IsRetroactive());
    EXPECT_EQ(signing->MinLevel(), 2);
    const auto* mood = dynamic_cast<const FlightsAverageMoodMissionData*>(loaded->Find("main_happy_flights"));
    ASSERT_NE(mood, nullptr);
    EXPECT_FLOAT_EQ(mood->MinimumMood(), 0.6f);
}

TEST(PlayMissionKindsPack, AbsentListsAndOptionalFieldsReadAsTheirDefaults) {
    testing::TestPack pack;
    pack.Write("missions/m_any_equipment.json", {{"$type", "PAXPerHourMissionData"}, {"id", "m_any_equipment"}, {"type", "Main"}});
    pack.Write("missions/m_no_equipment.json",
               {{"$type", "PAXPerHourMissionData"}, {"id", "m_no_equipment"}, {"type", "Main"}, {"acceptedBuildables", nlohmann::json::array()}});
    pack.Write("missions/m_contracts.json",
               {{"$type", "CompleteContractsMissionData"}, {"id", "m_contracts"}, {"type", "Main"}, {"contractType", "Regular"}});
    const auto loaded = ContentPack::Load(pack.Root());
    const auto* any = dynamic_cast<const PAXPerHourMissionData*>(loaded->Find("m_any_equipment"));
    const auto* none = dynamic_cast<const PAXPerHourMissionData*>(loaded->Find("m_no_equipment"));
    ASSERT_TRUE(any && none);
    // An absent list and an empty one must stay distinct: m_any_equipment leaves
    // acceptedBuildables out and reads as no value, while m_no_equipment gives [] and reads as a
    // present list with no entries.
    EXPECT_FALSE(any->AcceptedBuildables().has_value());
    ASSERT_TRUE(none->AcceptedBuildables().has_value());
    EXPECT_TRUE(none->AcceptedBuildables()->empty());
    const auto* contracts = dynamic_cast<const CompleteContractsMissionData*>(loaded->Find("m_contracts"));
    ASSERT_NE(contracts, nullptr);
    // For this kind the airline may be left out, and HasAirline() reports that.
    // AirlineFlightsCompletedMissionData in the next test is refused as "missing" for the same
    // omission.
    EXPECT_FALSE(contracts->HasAirline());
    EXPECT_TRUE(contracts->HasContractType());
    EXPECT_EQ(contracts->GetContractType(), ContractType::Regular);
}

TEST(PlayMissionKindsPack, BadNamesAndAMissingRequiredAirlineAreRefused) {
    struct Case {
        const char* type;
        nlohmann::json fields;
        const char* field;
        const char* reason;
    };
    // The json library turns a braced list of name and value pairs into an object and a list of
    // plain strings into an array, so {"Lounge"} becomes ["Lounge"]. Indexes in the expected path
    // count from 0: "FuelTruck" is accepted at [0], and "Hovercraft" is reported at
    // acceptedTrucks[1].
    const Case cases[] = {
        {"AssignedTruckCountMissionData", {{"acceptedTrucks", {"FuelTruck", "Hovercraft"}}}, "acceptedTrucks[1]", "unknown value 'Hovercraft'"},
        {"GetPaxThroughAirportMissionData", {{"acceptedPaxStages", {"Lounge"}}}, "acceptedPaxStages[0]", "unknown value 'Lounge'"},
        {"RelationshipWithAirlineMissionData", {{"missionRelationshipType", "Lose"}}, "missionRelationshipType", "unknown value 'Lose'"},
        {"PlaceContractMissionData", {{"slotTime", "Noon"}}, "slotTime", "unknown value 'Noon'"},
        {"AirlineFlightsCompletedMissionData", nlohmann::json::object(), "airline", "missing"},
        {"GetFlightThroughAirportMissionData", {{"aircraftTypes", {"no_such_type"}}}, "aircraftTypes[0]", "unknown reference 'no_such_type'"},
    };
    for (const Case& c : cases) {
        // All cases share one test, so the trace tells which mission kind a failure belongs to.
        SCOPED_TRACE(c.type);
        testing::TestPack pack;
        nlohmann::json mission = {{"$type", c.type}, {"id", "m_bad"}, {"type", "Main"}};
        // update() adds the case's fields to the common ones and would overwrite equal keys; no
        // case repeats "$type", "id" or "type". The empty object adds nothing, which is what
        // leaves "airline" missing.
        mission.update(c.fields);
        pack.Write("missions/m_bad.json", mission);
        pack.ExpectRefused(c.field, c.reason, "m_bad");
    }
}

}  // namespace airport::play_mission_kinds_pack_tests

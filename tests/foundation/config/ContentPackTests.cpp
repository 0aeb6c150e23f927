// Loading the content pack: the default pack gives a playable configuration; a tampered pack is
// refused as a whole with the file, the field and the reason.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "foundation/GameData.h"
#include "foundation/GameInitializationStatus.h"
#include "foundation/config/CateringService.h"
#include "foundation/config/ConfigReader.h"
#include "foundation/config/ContentPack.h"
#include "foundation/config/CronConfig.h"
#include "foundation/config/DateInfo.h"
#include "foundation/config/GameEngineInfo.h"
#include "foundation/config/Service.h"
#include "foundation/config/SimulationEngineInfo.h"
#include "foundation/config/SunConfig.h"
#include "foundation/config/VehicleInfo.h"
#include "foundation/config/support/TestPack.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

// Loads the default pack, and copies of it with something broken, by two ways: ContentPack::Load,
// which throws a ContentPackError, and LoadContentPackIntoGameData, which returns a result and
// updates state shared by the whole process. That state is ContentPack::Current, the GameData
// lists and the GameInitializationStatus flags. Several tests expect it to be empty at their
// start, which holds only if no pack loaded earlier in the same process is still in place. The
// broken packs are described as data: a row changes its own TestPack and states the file, field
// and reason that the error must carry.
TEST(ConfigContentPack, DefaultPackFillsGameDataAndRaisesConfigurationLoaded) {
    const ContentPackLoadResult result = LoadContentPackIntoGameData(testing::DefaultContentRoot().string());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(GameInitializationStatus::ConfigurationLoaded().Value());
    EXPECT_FALSE(GameInitializationStatus::Error().Value());

    // Dereferencing Current() relies on the ASSERT_TRUE above, which ends the test when the load
    // fails.
    const ContentPack& pack = *ContentPack::Current();
    ASSERT_NE(pack.Get<GameEngineInfo>(), nullptr);
    EXPECT_GT(pack.Get<GameEngineInfo>()->GameSpeed(), 0);
    // A start after 2001 keeps game times at ten digits.
    const DateInfo& date = *pack.Get<DateInfo>();
    // In Unix seconds, ten digits begin at 1,000,000,000, which was reached in September 2001; the
    // first full year beyond that is 2002.
    EXPECT_GT(date.StartYear(), 2001);
    EXPECT_GE(DateTime(date.StartYear(), date.StartMonth(), date.StartDay(), DateTimeKind::Utc).Year(), 2002);
    // The limits hold one entry per player level, so this asks the default pack to cover at least
    // 30 levels.
    EXPECT_GE(pack.Get<SimulationEngineInfo>()->SimulationLimits().size(), 30u);
    EXPECT_GT(pack.Get<CronConfig>()->CateringMealsSaveIntervalInGameSeconds(), 0);
    EXPECT_GT(pack.Get<SunConfig>()->Sunset(), pack.Get<SunConfig>()->Sunrise());

    // Both the count and the order are fixed. The UnknownReference row below leans on the count
    // too: a fourth entry appended to the list is reported as services[3].
    ASSERT_EQ(GameData::AllServices().size(), 3u);
    EXPECT_EQ(GameData::AllServices()[0]->Id(), "fuel");
    EXPECT_EQ(GameData::AllServices()[1]->Id(), "catering");
    EXPECT_EQ(GameData::AllServices()[2]->Id(), "inspection");
    Service* catering = Service::GetServiceById("catering");
    ASSERT_NE(catering, nullptr);
    EXPECT_EQ(catering->Type(), ServiceType::Catering);
    EXPECT_EQ(catering->IconAtlasKey(), 8);
    // StartingMeals is reached through the derived class, so the generic Service pointer is cast
    // down first.
    EXPECT_GT(dynamic_cast<CateringService*>(catering)->StartingMeals(), 0);
    EXPECT_EQ(Service::GetServiceById("fuel")->IconAtlasKey(), 3);
    EXPECT_EQ(Service::GetServiceById("inspection")->Type(), ServiceType::Inspection);
    EXPECT_EQ(Service::GetServiceById("Fuel"), nullptr);  // ordinal, case-sensitive

    // Every vehicle kind has at least one level.
    for (VehicleType type : {VehicleType::FuelTruck, VehicleType::CateringTruck, VehicleType::InspectionCar,
                             VehicleType::PushBackTruck, VehicleType::StairTruck}) {
        // One matching level is enough for a kind. The flag is reset for each kind, so a level of
        // one kind cannot stand in for another.
        bool found = false;
        for (VehicleInfo* info : pack.All<VehicleInfo>()) found = found || info->GetVehicleType() == type;
        EXPECT_TRUE(found) << static_cast<int>(type);
    }
    ASSERT_NE(GameData::AllDestinationTablesByHaulType(), nullptr);
    EXPECT_EQ(GameData::AllDestinationTablesByHaulType()->size(), 4u);
    EXPECT_FALSE(GameData::AllFeatureIds().empty());
}

// Absence shows in two ways: the lists come back empty, while the destination tables and the
// funnel ids come back as null pointers that a caller has to test before use. The expectations
// hold only while nothing in this process has loaded a pack.
TEST(ConfigContentPack, BeforeLoadingTheListsAreEmptyAndTheTablesAbsent) {
    EXPECT_TRUE(GameData::AllServices().empty());
    EXPECT_TRUE(GameData::AllAirlines().empty());
    EXPECT_EQ(GameData::AllDestinationTablesByHaulType(), nullptr);
    EXPECT_EQ(GameData::AllFunnelIds(), nullptr);
    EXPECT_EQ(ContentPack::Current(), nullptr);
}

// The tamper function addresses files relative to the config folder, while the expected file is
// written with the config/ prefix that the error carries.
struct TamperCase {
    const char* name;
    std::function<void(const TestPack&)> tamper;
    std::string file;
    std::string field;
    std::string reason;  // a part of the reason
};

class ConfigTamperedPack : public ::testing::TestWithParam<TamperCase> {};

// The same broken pack is loaded twice. The direct load shows the separate parts of the exception;
// the second load shows what a refusal leaves behind in the shared state.
TEST_P(ConfigTamperedPack, IsRefusedWithFileFieldAndReasonAndNothingIsUsed) {
    const TamperCase& c = GetParam();
    // Each case gets its own copy of the default pack, so changes cannot leak into other cases or
    // into the source tree.
    TestPack pack;
    c.tamper(pack);

    try {
        ContentPack::Load(pack.Root());
        // FAIL returns from the test, so the checks on the shared state do not run for a pack that
        // was accepted.
        FAIL() << "the tampered pack loaded";
    } catch (const ContentPackError& e) {
        EXPECT_EQ(e.File(), c.file);
        EXPECT_EQ(e.Field(), c.field);
        // Only a part of the reason is searched for, so the wording around it can change without
        // breaking the row.
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos);
    }

    const ContentPackLoadResult result = LoadContentPackIntoGameData(pack.Root());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(c.file), std::string::npos) << result.error;
    EXPECT_TRUE(GameInitializationStatus::Error().Value());
    EXPECT_FALSE(GameInitializationStatus::ConfigurationLoaded().Value());
    // No pack is in place because none was loaded before; AFailedReloadKeepsThePackInUse covers a
    // refusal that follows a good load.
    EXPECT_EQ(ContentPack::Current(), nullptr);
    EXPECT_TRUE(GameData::AllServices().empty());
}

// Each row starts from a valid pack, so the error can only stem from its own change. Expected
// fields are written as paths, with dots for nested objects and brackets for list indices, as in
// sunColor.colorKeys[1].color[0]. InvalidDate sets 30 February: the month is fine by itself, so
// the day is blamed. DuplicateId expects the error on the copy, not on the file copied. The lambda
// at the end names each test after its row; GoogleTest takes only letters, digits and underscores
// there, so row names have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigTamperedPack,
    ::testing::Values(
        TamperCase{"MissingFile", [](const TestPack& p) { p.Remove("GameEngineInfo.json"); },
                   "config/GameEngineInfo.json", "", "missing file"},
        TamperCase{"NotJson", [](const TestPack& p) { p.WriteText("CronConfig.json", "{\"id\": \"cron\", "); },
                   "config/CronConfig.json", "", "not valid JSON"},
        TamperCase{"TextForInteger", [](const TestPack& p) { p.Edit("GameEngineInfo.json", [](json& j) { j["gameSpeed"] = "fast"; }); },
                   "config/GameEngineInfo.json", "gameSpeed", "expected an integer"},
        TamperCase{"ZeroSpeed", [](const TestPack& p) { p.Edit("GameEngineInfo.json", [](json& j) { j["gameSpeed"] = 0; }); },
                   "config/GameEngineInfo.json", "gameSpeed", "above 0"},
        TamperCase{"MissingField", [](const TestPack& p) { p.Edit("SimulationEngineInfo.json", [](json& j) { j.erase("catchUpSpeedMultiplier"); }); },
                   "config/SimulationEngineInfo.json", "catchUpSpeedMultiplier", "missing"},
        TamperCase{"BadListEntry", [](const TestPack& p) { p.Edit("SimulationEngineInfo.json", [](json& j) { j["simulationLimits"][2] = "x"; }); },
                   "config/SimulationEngineInfo.json", "simulationLimits[2]", "expected an integer"},
        TamperCase{"NoLimits", [](const TestPack& p) { p.Edit("SimulationEngineInfo.json", [](json& j) { j["simulationLimits"] = json::array(); }); },
                   "config/SimulationEngineInfo.json", "simulationLimits", "one entry per player level"},
        TamperCase{"MisspeltField", [](const TestPack& p) { p.Edit("CronConfig.json", [](json& j) { j["saveCateringMealOnPause"] = true; }); },
                   "config/CronConfig.json", "saveCateringMealOnPause", "unknown field"},
        TamperCase{"InvalidDate", [](const TestPack& p) { p.Edit("DateInfo.json", [](json& j) { j["startMonth"] = 2; j["startDay"] = 30; }); },
                   "config/DateInfo.json", "startDay", "not a day of that month"},
        TamperCase{"NestedColour", [](const TestPack& p) { p.Edit("SunConfig.json", [](json& j) { j["sunColor"]["colorKeys"][1]["color"] = json::array({2, 0, 0}); }); },
                   "config/SunConfig.json", "sunColor.colorKeys[1].color[0]", "channel in 0..1"},
        TamperCase{"RankingWithoutSpeedLevel", [](const TestPack& p) { p.Edit("SpeedByWear.json", [](json& j) { j["rankingsByWear"][0]["ranking"] = "F"; }); },
                   "config/SpeedByWear.json", "rankingsByWear[0].ranking", "no speed level"},
        TamperCase{"UnknownEnumName", [](const TestPack& p) { p.Edit("vehicles/fuel_truck_1.json", [](json& j) { j["financialOperationCategory"] = "Fuel"; }); },
                   "config/vehicles/fuel_truck_1.json", "financialOperationCategory", "unknown value 'Fuel'"},
        TamperCase{"UnknownReference", [](const TestPack& p) { p.Edit("GameServices.json", [](json& j) { j["services"].push_back("wifi"); }); },
                   "config/GameServices.json", "services[3]", "unknown reference 'wifi'"},
        TamperCase{"ReferenceOfWrongClass", [](const TestPack& p) { p.Edit("GameServices.json", [](json& j) { j["services"][0] = "fuel_truck_1"; }); },
                   "config/GameServices.json", "services[0]", "is not a Service"},
        TamperCase{"UnknownClass", [](const TestPack& p) { p.Edit("services/fuel.json", [](json& j) { j["$type"] = "WifiService"; }); },
                   "config/services/fuel.json", "$type", "unknown configuration class WifiService"},
        TamperCase{"WrongClassInFixedFile", [](const TestPack& p) { p.Edit("DateInfo.json", [](json& j) { j["$type"] = "GridInfo"; }); },
                   "config/DateInfo.json", "$type", "expected DateInfo"},
        TamperCase{"DuplicateId", [](const TestPack& p) { p.Write("vehicles/zz_copy.json", p.Read("vehicles/fuel_truck_1.json")); },
                   "config/vehicles/zz_copy.json", "id", "duplicate id 'fuel_truck_1'"},
        TamperCase{"AbstractClass", [](const TestPack& p) { p.Edit("services/fuel.json", [](json& j) { j["$type"] = "Service"; }); },
                   "config/services/fuel.json", "$type", "unknown configuration class Service"}),
    [](const ::testing::TestParamInfo<TamperCase>& info) { return std::string(info.param.name); });

TEST(ConfigContentPack, AFailedReloadKeepsThePackInUse) {
    ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
    // The pointer is kept to compare identity: the refused reload must leave the very same pack
    // object in place, not an equal one.
    ContentPack* inUse = ContentPack::Current();
    TestPack broken;
    broken.Remove("DateInfo.json");
    EXPECT_FALSE(LoadContentPackIntoGameData(broken.Root()).ok);
    EXPECT_EQ(ContentPack::Current(), inUse);
    // The lists filled by the first load must survive too, so a refused pack may not clear them on
    // its way to failing.
    EXPECT_EQ(GameData::AllServices().size(), 3u);
}

TEST(ConfigContentPack, AMissingConfigFolderIsReported) {
    // The temp folder exists but has no config folder inside, so the error names the folder itself
    // instead of one of its files.
    engine::testing::TempFolder empty;
    try {
        ContentPack::Load(empty.Path().string());
        FAIL();
    } catch (const ContentPackError& e) {
        EXPECT_EQ(e.File(), "config");
        EXPECT_NE(e.Reason().find("missing"), std::string::npos);
    }
}

TEST(ConfigContentPack, DateInfoKeepsItsDefaultsForAbsentFields) {
    TestPack pack;
    // The whole file is replaced, leaving only the class and the id. These fields may be left out,
    // unlike catchUpSpeedMultiplier, whose absence is refused in the MissingField row.
    pack.Write("DateInfo.json", json{{"$type", "DateInfo"}, {"id", "date_info"}});
    // The DateInfo reference below points into this pack, so the pack has to stay in scope while
    // it is read.
    auto loaded = ContentPack::Load(pack.Root());
    const DateInfo& date = *loaded->Get<DateInfo>();
    EXPECT_EQ(date.StartYear(), 1970);
    EXPECT_EQ(date.StartMonth(), 1);
    EXPECT_EQ(date.StartDay(), 1);
    EXPECT_EQ(date.StartHour(), 6);
    EXPECT_EQ(date.StartMinutes(), 0);
}

}  // namespace
}  // namespace airport

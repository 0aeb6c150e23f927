// Loading the content pack: the default pack gives a playable configuration; a tampered pack is
// refused as a whole with the file, the field and the reason.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ResourcesFolderLoader.h"
#include "game/data/config/CateringService.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CronConfig.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/DateInfo.h"
#include "game/data/config/GameEngineInfo.h"
#include "game/data/config/PlayerExperienceAnimationConfig.h"
#include "game/data/config/Service.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "game/data/config/SunConfig.h"
#include "game/data/config/VehicleInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/kilnor/LogsSettings.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

// The load goes through the function that fills GameData, so the checks below cover both the pack
// and the lists the rest of the game reads. They ask for relations and lower limits where the
// content may be tuned, and for exact values where ids, icons and order are fixed.
TEST(ConfigContentPack, DefaultPackFillsGameDataAndRaisesConfigurationLoaded) {
    const ContentPackLoadResult result = LoadContentPackIntoGameData(testing::DefaultContentRoot().string());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(GameInitializationStatus::ConfigurationLoaded().Value());
    EXPECT_FALSE(GameInitializationStatus::Error().Value());

    const ContentPack& pack = *ContentPack::Current();
    // The assertion stops the test before the next line would follow a null pointer.
    ASSERT_NE(pack.Get<GameEngineInfo>(), nullptr);
    EXPECT_GT(pack.Get<GameEngineInfo>()->GameSpeed(), 0);
    // A start after 2001 keeps game times at ten digits.
    const DateInfo& date = *pack.Get<DateInfo>();
    EXPECT_GT(date.StartYear(), 2001);
    // Unix time passes 1,000,000,000 seconds in September 2001, so a start in 2002 or later has
    // ten digits whatever its month and day.
    EXPECT_GE(DateTime(date.StartYear(), date.StartMonth(), date.StartDay(), DateTimeKind::Utc).Year(), 2002);
    EXPECT_GE(pack.Get<SimulationEngineInfo>()->SimulationLimits().size(), 30u);
    EXPECT_GT(pack.Get<CronConfig>()->CateringMealsSaveIntervalInGameSeconds(), 0);
    EXPECT_GT(pack.Get<SunConfig>()->Sunset(), pack.Get<SunConfig>()->Sunrise());

    // The size is asserted first because the next lines index the list. They also fix its order:
    // fuel, catering, inspection.
    ASSERT_EQ(GameData::AllServices().size(), 3u);
    EXPECT_EQ(GameData::AllServices()[0]->Id(), "fuel");
    EXPECT_EQ(GameData::AllServices()[1]->Id(), "catering");
    EXPECT_EQ(GameData::AllServices()[2]->Id(), "inspection");
    Service* catering = Service::GetServiceById("catering");
    ASSERT_NE(catering, nullptr);
    EXPECT_EQ(catering->Type(), ServiceType::Catering);
    EXPECT_EQ(catering->IconAtlasKey(), 8);
    EXPECT_GT(dynamic_cast<CateringService*>(catering)->StartingMeals(), 0);
    EXPECT_EQ(Service::GetServiceById("fuel")->IconAtlasKey(), 3);
    EXPECT_EQ(Service::GetServiceById("inspection")->Type(), ServiceType::Inspection);
    // The service has the id "fuel", so a lookup that ignored case would find it here and fail the
    // check.
    EXPECT_EQ(Service::GetServiceById("Fuel"), nullptr);  // ordinal, case-sensitive

    // Every vehicle kind has at least one level.
    for (VehicleType type : {VehicleType::FuelTruck, VehicleType::CateringTruck, VehicleType::InspectionCar,
                             VehicleType::PushBackTruck, VehicleType::StairTruck}) {
        // The search runs over the vehicles of the pack for each kind, and a kind without a
        // vehicle is reported by its number.
        bool found = false;
        for (VehicleInfo* info : pack.All<VehicleInfo>()) found = found || info->GetVehicleType() == type;
        EXPECT_TRUE(found) << static_cast<int>(type);
    }
    ASSERT_NE(GameData::AllDestinationTablesByHaulType(), nullptr);
    EXPECT_EQ(GameData::AllDestinationTablesByHaulType()->size(), 4u);
    EXPECT_FALSE(GameData::AllFeatureIds().empty());
}

// Every file of the default pack's folder is read by the game: by the pack (the fixed files and
// the asset folders) or, by name, as a built-in resource (the sprites, the log settings, the
// debug panel's list, the queuing simulator's assets, the ambient trucks). A file none of them reads is listed:
// the game would run on defaults in code where it stands.
TEST(ConfigContentPack, EveryFileOfTheDefaultPackIsReadByTheGame) {
    const auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    // The paths are relative to the pack's root and start with the config folder, which is why the
    // loop below puts that folder in front before it looks a file up.
    const std::set<std::string> read(pack->Files().begin(), pack->Files().end());
    const std::filesystem::path config = testing::DefaultContentRoot() / ContentPack::kConfigFolder;
    // Unread files are gathered instead of failing at the first one, so a single run names them
    // all.
    std::string ignored;
    // The iterator does not follow links to folders by default, so a linked folder is not
    // descended into.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(config)) {
        if (!entry.is_regular_file()) continue;
        // The generic form has forward slashes on each platform, as the names and prefixes
        // compared below do.
        const std::string inConfig = entry.path().lexically_relative(config).generic_string();
        if (read.count(std::string(ContentPack::kConfigFolder) + "/" + inConfig) != 0) continue;
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // test for a prefix. A new asset read by name outside the pack needs its own exception in
        // this list.
        if (inConfig.rfind(ResourcesFolderLoader::SpritesPath, 0) == 0) continue;
        if (inConfig == std::string(Kilnor::LogsSettings::kAssetName) + ".json") continue;
        if (inConfig == "debug/DebugPanel.json") continue;  // the development build's debug panel reads it by name
        if (inConfig.rfind("queuing_simulator/", 0) == 0) continue;  // the queuing simulator's own four assets
        if (inConfig == "ambience/AmbientTrucks.json") continue;  // the ambient trucks' placement, read by name
        ignored += "  " + inConfig + "\n";
    }
    EXPECT_EQ(ignored, "") << "files of data/config that the game never reads";
    EXPECT_NE(pack->Get<PlayerExperienceAnimationConfig>(), nullptr);
}

// The expectations hold only while no earlier successful load is in effect, because GameData and
// ContentPack::Current are reached through static calls and share one state. Code that runs before
// loading can loop over the services and airlines without a check, but has to test the tables and
// the funnel ids for null.
TEST(ConfigContentPack, BeforeLoadingTheListsAreEmptyAndTheTablesAbsent) {
    EXPECT_TRUE(GameData::AllServices().empty());
    EXPECT_TRUE(GameData::AllAirlines().empty());
    EXPECT_EQ(GameData::AllDestinationTablesByHaulType(), nullptr);
    EXPECT_EQ(GameData::AllFunnelIds(), nullptr);
    EXPECT_EQ(ContentPack::Current(), nullptr);
}

// A case changes a fresh pack and names the one fault it should cause. The paths given to the pack
// start inside the config folder, while the expected file starts at the pack's root: removing
// "GridInfo.json" would be reported as "config/GridInfo.json". The pack is passed as const because
// a change goes to the files on disk, not to the object. An empty field means the fault lies in
// the file as a whole.
struct TamperCase {
    const char* name;
    std::function<void(const TestPack&)> tamper;
    std::string file;
    std::string field;
    std::string reason;  // a part of the reason
};

void PrintTo(const TamperCase& c, std::ostream* out) { *out << c.name; }

class ConfigTamperedPack : public ::testing::TestWithParam<TamperCase> {};

// The same tampered pack is loaded twice. The direct load shows the exception with its parts; the
// second goes through the function the game uses, which must turn that exception into a result and
// an error state.
TEST_P(ConfigTamperedPack, IsRefusedWithFileFieldAndReasonAndNothingIsUsed) {
    const TamperCase& c = GetParam();
    TestPack pack;
    c.tamper(pack);

    try {
        ContentPack::Load(pack.Root());
        FAIL() << "the tampered pack loaded";
    } catch (const ContentPackError& e) {
        EXPECT_EQ(e.File(), c.file);
        EXPECT_EQ(e.Field(), c.field);
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        // The full message must name the file as well, since it is the text a reader of the log
        // gets.
        EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos);
    }

    const ContentPackLoadResult result = LoadContentPackIntoGameData(pack.Root());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(c.file), std::string::npos) << result.error;
    EXPECT_TRUE(GameInitializationStatus::Error().Value());
    EXPECT_FALSE(GameInitializationStatus::ConfigurationLoaded().Value());
    // Nothing may be published from a refused pack. This check and the next need a state without
    // an earlier successful load, because a failed load leaves a pack already in use where it is.
    EXPECT_EQ(ContentPack::Current(), nullptr);
    EXPECT_TRUE(GameData::AllServices().empty());
}

// These cases follow the stages of loading: the file's presence, its syntax, its fields and types,
// then references between assets. Some depend on numbers: "wifi" is appended to three services and
// so is reported at services[3], and 30 February exists in no year. The copy of fuel_truck_1 is
// named "zz_copy" to sort behind the first, so the duplicate is reported at the copy. An id may
// exist and still be refused, as when a vehicle stands where a Service is expected.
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
                   "config/SimulationEngineInfo.json", "simulationLimits", "must not be empty"},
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

// Values the field's type holds but its meaning rules out: negative durations, costs and speeds,
// sizes of 0, empty lists that every lookup needs.
INSTANTIATE_TEST_SUITE_P(
    ValueOutsideItsRange, ConfigTamperedPack,
    ::testing::Values(
        TamperCase{"NegativeSkipPrice", [](const TestPack& p) { p.Edit("GameEngineInfo.json", [](json& j) { j["skipTimeInitialPrice"] = -10; }); },
                   "config/GameEngineInfo.json", "skipTimeInitialPrice", "must not be negative"},
        TamperCase{"NegativeSkipDuration", [](const TestPack& p) { p.Edit("GameEngineInfo.json", [](json& j) { j["skipTimeDurationInSeconds"] = -1; }); },
                   "config/GameEngineInfo.json", "skipTimeDurationInSeconds", "must not be negative"},
        TamperCase{"NegativeSaturationCoefficient", [](const TestPack& p) { p.Edit("SimulationEngineInfo.json", [](json& j) { j["saturationCoefficient2"] = -3.5; }); },
                   "config/SimulationEngineInfo.json", "saturationCoefficient2", "must not be negative"},
        TamperCase{"ZeroGridUnit", [](const TestPack& p) { p.Edit("GridInfo.json", [](json& j) { j["unitSize"] = 0; }); },
                   "config/GridInfo.json", "unitSize", "must be above 0"},
        TamperCase{"NegativeLittleGridUnit", [](const TestPack& p) { p.Edit("GridInfo.json", [](json& j) { j["littleUnitSize"] = -0.5; }); },
                   "config/GridInfo.json", "littleUnitSize", "must be above 0"},
        TamperCase{"EmptySpeedList", [](const TestPack& p) { p.Edit("GameEngineSpeedValues.json", [](json& j) { j["speedValues"] = json::array(); }); },
                   "config/GameEngineSpeedValues.json", "speedValues", "must not be empty"},
        TamperCase{"NegativeGameSpeed", [](const TestPack& p) { p.Edit("GameEngineSpeedValues.json", [](json& j) { j["speedValues"][1] = -1; }); },
                   "config/GameEngineSpeedValues.json", "speedValues[1]", "must not be negative"},
        TamperCase{"NegativeFuelPrice", [](const TestPack& p) { p.Edit("FuelServiceGlobalInfo.json", [](json& j) { j["refuelPricePerFuelUnit"] = -2; }); },
                   "config/FuelServiceGlobalInfo.json", "refuelPricePerFuelUnit", "must not be negative"},
        TamperCase{"NegativeOrderDuration", [](const TestPack& p) { p.Edit("FuelServiceGlobalInfo.json", [](json& j) { j["orderDurationInSeconds"] = -1; }); },
                   "config/FuelServiceGlobalInfo.json", "orderDurationInSeconds", "must not be negative"},
        TamperCase{"ZeroMealSaveInterval", [](const TestPack& p) { p.Edit("CronConfig.json", [](json& j) { j["cateringMealsSaveIntervalInGameSeconds"] = 0; }); },
                   "config/CronConfig.json", "cateringMealsSaveIntervalInGameSeconds", "must be above 0"},
        TamperCase{"NegativeSimulationLimit", [](const TestPack& p) { p.Edit("SimulationEngineInfo.json", [](json& j) { j["simulationLimits"][3] = -1; }); },
                   "config/SimulationEngineInfo.json", "simulationLimits[3]", "must not be negative"},
        TamperCase{"NegativeGeneralAviationDelay", [](const TestPack& p) { p.Edit("SimulationEngineInfo.json", [](json& j) { j["generalAviationFlightDefaultDelay"] = -60; }); },
                   "config/SimulationEngineInfo.json", "generalAviationFlightDefaultDelay", "must not be negative"},
        TamperCase{"NegativeNotificationLead", [](const TestPack& p) { p.Edit("SimulationEngineInfo.json", [](json& j) { j["notificationXSecondsBeforeSimulationLimit"] = -1; }); },
                   "config/SimulationEngineInfo.json", "notificationXSecondsBeforeSimulationLimit", "must not be negative"},
        TamperCase{"NoSpeedLevels", [](const TestPack& p) { p.Edit("SpeedByWear.json", [](json& j) { j["speedLevels"] = json::array(); }); },
                   "config/SpeedByWear.json", "speedLevels", "must not be empty"},
        TamperCase{"NoWearIntervals", [](const TestPack& p) { p.Edit("SpeedByWear.json", [](json& j) { j["rankingsByWear"] = json::array(); }); },
                   "config/SpeedByWear.json", "rankingsByWear", "must not be empty"},
        TamperCase{"StoppingSpeedLevel", [](const TestPack& p) { p.Edit("SpeedByWear.json", [](json& j) { j["speedLevels"][2]["defaultSpeed"] = 0; }); },
                   "config/SpeedByWear.json", "speedLevels[2].defaultSpeed", "must be above 0"},
        TamperCase{"AlphaAboveOne", [](const TestPack& p) { p.Edit("SunConfig.json", [](json& j) { j["sunColor"]["alphaKeys"][0]["alpha"] = 2; }); },
                   "config/SunConfig.json", "sunColor.alphaKeys[0].alpha", "must be between 0 and 1"},
        TamperCase{"GradientTimeBeforeMidnight", [](const TestPack& p) { p.Edit("SunConfig.json", [](json& j) { j["equatorColor"]["colorKeys"][0]["time"] = -0.1; }); },
                   "config/SunConfig.json", "equatorColor.colorKeys[0].time", "must be between 0 and 1"},
        TamperCase{"SunsetAfterTheDay", [](const TestPack& p) { p.Edit("SunConfig.json", [](json& j) { j["sunriseAndSunset"][1] = 1.2; }); },
                   "config/SunConfig.json", "sunriseAndSunset[1]", "must be between 0 and 1"},
        TamperCase{"NegativeLineSpeed", [](const TestPack& p) { p.Edit("TruckLineRendererInfo.json", [](json& j) { j["speed"] = -1.5; }); },
                   "config/TruckLineRendererInfo.json", "speed", "must not be negative"},
        TamperCase{"NegativeRepairCost", [](const TestPack& p) { p.Edit("vehicles/fuel_truck_1.json", [](json& j) { j["dailyRepairCost"] = -50; }); },
                   "config/vehicles/fuel_truck_1.json", "dailyRepairCost", "must not be negative"},
        TamperCase{"NegativeRefillAbortLead", [](const TestPack& p) { p.Edit("vehicles/fuel_truck_1.json", [](json& j) { j["abortRefillXSecondsBeforeTaxiwayOut"] = -1; }); },
                   "config/vehicles/fuel_truck_1.json", "abortRefillXSecondsBeforeTaxiwayOut", "must not be negative"},
        TamperCase{"ZeroVehicleSpeed", [](const TestPack& p) { p.Edit("vehicles/stair_truck_1.json", [](json& j) { j["speed"] = 0; }); },
                   "config/vehicles/stair_truck_1.json", "speed", "must be above 0"},
        TamperCase{"NegativeStorageCost", [](const TestPack& p) { p.Edit("services/catering.json", [](json& j) { j["storageCostMultiplier"] = -0.05; }); },
                   "config/services/catering.json", "storageCostMultiplier", "must not be negative"},
        TamperCase{"InspectionBuildingWithoutInspectionService",
                   [](const TestPack& p) { p.Edit("equipment/inspection_building_info.json", [](json& j) { j["service"] = "catering"; }); },
                   "config/buildables/inspection_building.json", "template.equipmentInfo", "has no InspectionService"},
        TamperCase{"InspectionServiceWithoutALongHaulType",
                   [](const TestPack& p) {
                       // With the long-haul type left out, each file is still valid by itself. The
                       // fault shows when the building is checked through its chain of references:
                       // building, equipment info, service, aircraft types. It is therefore
                       // reported at the building's template.equipmentInfo and not in the
                       // service's file changed here.
                       p.Edit("services/inspection.json", [](json& j) { j["aircraftTypes"] = json::array({"aircraft_type_short_haul", "aircraft_type_medium_haul"}); });
                   },
                   "config/buildables/inspection_building.json", "template.equipmentInfo", "lists no aircraft type of haul type LongHaul"}),
    [](const ::testing::TestParamInfo<TamperCase>& info) { return std::string(info.param.name); });

// What the file system holds in place of a file: refused cleanly, never thrown past the loader,
// and a FIFO or a device is never opened (a FIFO would block the open).
INSTANTIATE_TEST_SUITE_P(
    FileSystem, ConfigTamperedPack,
    ::testing::Values(
        TamperCase{"LinkLoopInAnAssetFolder", [](const TestPack& p) { std::filesystem::create_symlink("loop.json", p.File("services/loop.json")); },
                   "config/services/loop.json", "", "cannot be read: Too many levels of symbolic links"},
        TamperCase{"LinkToNothing", [](const TestPack& p) { std::filesystem::create_symlink("gone.json", p.File("vehicles/z.json")); },
                   "config/vehicles/z.json", "", "a link to nothing"},
        TamperCase{"FifoInAnAssetFolder", [](const TestPack& p) { ASSERT_EQ(::mkfifo(p.File("wear_types/pipe.json").c_str(), 0600), 0); },
                   "config/wear_types/pipe.json", "", "not a regular file"},
        TamperCase{"FifoInASubfolder", [](const TestPack& p) {
                       // The FIFO lies one folder deeper than in the case above, so the search of
                       // asset folders has to apply the same check to subfolders.
                       std::filesystem::create_directories(p.File("services/more"));
                       // The assertion needs a function returning void, and on failure it leaves
                       // just this lambda. The test then goes on, and fails for want of the
                       // expected refusal.
                       ASSERT_EQ(::mkfifo(p.File("services/more/pipe.json").c_str(), 0600), 0);
                   },
                   "config/services/more/pipe.json", "", "not a regular file"},
        TamperCase{"FifoAsARequiredFile", [](const TestPack& p) {
                       // The regular file has to go first, since mkfifo fails when the name is
                       // already taken.
                       p.Remove("CronConfig.json");
                       ASSERT_EQ(::mkfifo(p.File("CronConfig.json").c_str(), 0600), 0);
                   },
                   "config/CronConfig.json", "", "not a regular file"},
        TamperCase{"DeviceAsARequiredFile", [](const TestPack& p) {
                       p.Remove("GridInfo.json");
                       // The link itself is sound and leads to a character device that yields
                       // zeros without end, so the check has to look at what the link points to
                       // before reading.
                       std::filesystem::create_symlink("/dev/zero", p.File("GridInfo.json"));
                   },
                   "config/GridInfo.json", "", "not a regular file"},
        TamperCase{"LinkLoopAsARequiredFile", [](const TestPack& p) {
                       p.Remove("SunConfig.json");
                       // A relative target is resolved from the link's own folder, so this link
                       // leads to itself and following it ends in the system's error for too many
                       // links.
                       std::filesystem::create_symlink("SunConfig.json", p.File("SunConfig.json"));
                   },
                   "config/SunConfig.json", "", "cannot be read"},
        TamperCase{"AssetFolderLinkLoop", [](const TestPack& p) {
                       std::filesystem::remove_all(p.File("services"));
                       // Here the folder itself is the looping link. The fault is reported for
                       // "config/services", as there is no file inside to name.
                       std::filesystem::create_symlink("services", p.File("services"));
                   },
                   "config/services", "", "cannot be read"},
        TamperCase{"AssetFolderIsAFile",
                   [](const TestPack& p) {
                       std::filesystem::remove_all(p.File("airlines"));
                       // The content is valid JSON, so the refusal can come just from a file
                       // standing where a folder is expected.
                       p.WriteText("airlines", "{}");
                   },
                   "config/airlines", "", "not a folder"}),
    [](const ::testing::TestParamInfo<TamperCase>& info) { return std::string(info.param.name); });

// The files are read side by side, ahead of their assets: with several faults the one reported is
// still the first in the reading order (required files, then the folders in order), whichever
// file's reading failed first.
TEST(ConfigContentPack, WithSeveralFaultsTheFirstInReadingOrderIsReported) {
    // Two of the cases below share this change, once behind and once ahead of a broken file. They
    // capture it by reference, which holds because it lives until the end of the test.
    const auto airlinesIsAFile = [](const TestPack& p) {
        std::filesystem::remove_all(p.File("airlines"));
        p.WriteText("airlines", "{}");
    };
    const struct {
        const char* name;
        std::function<void(const TestPack&)> tamper;
        const char* file;
        const char* reason;
    } cases[] = {
        {"TwoRequiredFiles",
         [](const TestPack& p) {
             // Both files are broken in the same way, so their order alone decides:
             // CronConfig.json comes before GameAirlines.json.
             p.WriteText("CronConfig.json", "{");
             p.WriteText("GameAirlines.json", "{");
         },
         "config/CronConfig.json", "not valid JSON"},
        {"AFileBeforeAFolderThatIsNone",
         [&](const TestPack& p) {
             // Services are read before airlines, so the broken file inside the earlier folder
             // wins over the later folder that is none.
             p.WriteText("services/zz_broken.json", "{");
             airlinesIsAFile(p);
         },
         "config/services/zz_broken.json", "not valid JSON"},
        {"AFolderThatIsNoneBeforeAFile",
         [&](const TestPack& p) {
             // This is the reverse of the case above: airlines come before missions, so the
             // folder's fault wins over the broken file. Together the two rule out a fixed
             // preference for one sort of fault.
             airlinesIsAFile(p);
             p.WriteText("missions/zz_broken.json", "{");
         },
         "config/airlines", "not a folder"},
        {"AnAssetFaultBeforeAParseFault",
         [](const TestPack& p) {
             // A speed of 0 is valid JSON and is refused when the asset is built from it, whereas
             // the other file already fails at parsing. If parse errors were thrown as soon as
             // they turn up, the wrong file would be named.
             p.Edit("GameEngineInfo.json", [](json& j) { j["gameSpeed"] = 0; });
             p.WriteText("services/zz_broken.json", "{");
         },
         "config/GameEngineInfo.json", "above 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh pack, so the faults of one do not carry over into the
        // next.
        TestPack pack;
        c.tamper(pack);
        try {
            ContentPack::Load(pack.Root());
            // A plain failure is recorded here, not a fatal one, so the remaining cases still run.
            ADD_FAILURE() << "the pack loaded";
        } catch (const ContentPackError& e) {
            EXPECT_EQ(e.File(), c.file);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(ConfigContentPack, LinksToFoldersAreNotWalkedSoALoopOfThemLoads) {
    TestPack pack;
    // From inside services, ".." is the config folder, which contains services and the link again.
    // Following it would go round without end or meet the same ids twice.
    std::filesystem::create_symlink("..", pack.File("services/up"));
    // The link has a .json name but leads to a folder, so the name alone must not make it count as
    // an asset file.
    std::filesystem::create_symlink(pack.File("vehicles"), pack.File("vehicles/again.json"));
    auto loaded = ContentPack::Load(pack.Root());
    // Three is the number of services in the default pack, so none was lost and none was read a
    // second time through the links.
    EXPECT_EQ(loaded->All<Service>().size(), 3u);
}

TEST(ConfigContentPack, ALinkToAFileInsideThePackIsReadUnderItsOwnName) {
    TestPack pack;
    // The target ends in .txt so that just the link has the name of an asset. If both were loaded,
    // the id "wear_extra" would occur twice and the pack would be refused as a duplicate.
    pack.Write("wear_types/elsewhere/wear_extra.txt", json{{"$type", "WearType"}, {"id", "wear_extra"}});
    // The target is relative to the folder of the link, wear_types, and not to the working
    // directory.
    std::filesystem::create_symlink("elsewhere/wear_extra.txt", pack.File("wear_types/wear_extra.json"));
    auto loaded = ContentPack::Load(pack.Root());
    ASSERT_NE(loaded->Find("wear_extra"), nullptr);
    // The path is the link's name, so an error in such an asset would point to the place in the
    // pack where it was found.
    EXPECT_EQ(loaded->Find("wear_extra")->Path(), "config/wear_types/wear_extra.json");
}

TEST(ConfigContentPack, AnUnreadableSubfolderIsRefused) {
    // Root may list a folder whatever its permissions, so the refusal could not be provoked there.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not apply to root";
    TestPack pack;
    std::filesystem::create_directories(pack.File("services/locked"));
    std::filesystem::permissions(pack.File("services/locked"), std::filesystem::perms::none);
    try {
        ContentPack::Load(pack.Root());
        // A fatal failure would return at once and skip the last line of the test, which has to
        // run on either outcome.
        ADD_FAILURE() << "the pack loaded";
    } catch (const ContentPackError& e) {
        // The folder reported is the asset folder whose listing failed, not the locked one inside
        // it.
        EXPECT_EQ(e.File(), "config/services");
        EXPECT_NE(e.Reason().find("cannot be listed"), std::string::npos) << e.what();
    }
    // The permissions are given back so that the temporary pack can be deleted afterwards.
    std::filesystem::permissions(pack.File("services/locked"), std::filesystem::perms::owner_all);
}

TEST(ConfigContentPack, ANumberBeyondADoubleAndDeepNestingAreRefusedAtTheirField) {
    TestPack pack;
    // The file is changed as text because 1e400 does not fit a double, so a JSON value in memory
    // could not carry it as Edit would need.
    std::string text = engine::testing::TempFolder::Read(pack.File("vehicles/fuel_truck_1.json"));
    // The replacement depends on the default file spelling the speed exactly as "8.0" after one
    // space. With another spelling find gives npos and replace throws std::out_of_range, so a
    // change to that value in the default pack has to be repeated here.
    text.replace(text.find("\"speed\": 8.0"), std::string("\"speed\": 8.0").size(), "\"speed\": 1e400");
    pack.WriteText("vehicles/fuel_truck_1.json", text);
    try {
        ContentPack::Load(pack.Root());
        FAIL();
    } catch (const ContentPackError& e) {
        EXPECT_EQ(e.File(), "config/vehicles/fuel_truck_1.json");
        EXPECT_EQ(e.Field(), "speed");
        EXPECT_NE(e.Reason().find("out of range"), std::string::npos);
    }

    // A second pack keeps the broken vehicle file out of this half, which could otherwise be the
    // fault reported.
    TestPack deep;
    // The brackets balance and the object is closed, so the depth is what gets refused. The
    // 200,000 levels would endanger the stack of a parser that calls itself for each one.
    deep.WriteText("GridInfo.json", "{\"$type\": \"GridInfo\", \"id\": \"grid_info\", \"unitSize\": " +
                                        std::string(200000, '[') + std::string(200000, ']') + "}");
    const ContentPackLoadResult result = LoadContentPackIntoGameData(deep.Root());
    EXPECT_FALSE(result.ok);
    // This also checks how the message joins file and field. The search text stops after the first
    // index, without a closing quote, because the reported path goes on with more indexes up to
    // the limit.
    EXPECT_NE(result.error.find("config/GridInfo.json: field 'unitSize[0]"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("nested deeper than"), std::string::npos);
}

TEST(ConfigContentPack, AFailedReloadKeepsThePackInUse) {
    ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
    // The address is kept to compare later: the very same pack object must stay in use, since
    // pointers to its assets may be held elsewhere.
    ContentPack* inUse = ContentPack::Current();
    TestPack broken;
    broken.Remove("DateInfo.json");
    // The broken pack lacks a required file, so this load fails after a good one has succeeded.
    // The tampered packs above cover the other situation, a failure with nothing loaded before.
    EXPECT_FALSE(LoadContentPackIntoGameData(broken.Root()).ok);
    EXPECT_EQ(ContentPack::Current(), inUse);
    // GameData is checked apart from the pack, as a failed load could leave the pack alone and
    // still empty the lists.
    EXPECT_EQ(GameData::AllServices().size(), 3u);
}

TEST(ConfigContentPack, AskedAgainATypeGivesItsFirstAssetAndAddedAssetsAreFound) {
    TestPack pack;
    // Without this file the pack still loads and has no DailyRewardsInfo, which gives the test an
    // absent type to ask for before the asset is added.
    pack.Remove("liveops/daily_rewards_info.json");
    std::unique_ptr<ContentPack> loaded = ContentPack::Load(pack.Root());
    // A base type and its subclasses are kept apart; each gives the first asset in load order.
    for (int round = 0; round < 2; ++round) {
        // The second round asks the same questions again, so an answer remembered from the first
        // must agree with a fresh search.
        EXPECT_EQ(loaded->Get<Service>(), loaded->All<Service>().front());
        // CateringService derives from Service, and the first service is the fuel one, so an
        // answer stored for the base type and handed out for the subclass would be the wrong
        // asset.
        EXPECT_EQ(loaded->Get<CateringService>(), loaded->All<CateringService>().front());
        EXPECT_EQ(loaded->Get<ServerUpdatableConfig>(), loaded->All<ServerUpdatableConfig>().front());
        // The absence is asked for twice as well. If it is remembered, adding an asset has to
        // clear it, or the lookup after AddAssets would still give null.
        EXPECT_EQ(loaded->Get<DailyRewardsInfo>(), nullptr);
    }
    // The text comes from the default content because the file was removed from this pack.
    const std::string rewards = engine::testing::TempFolder::Read(testing::DefaultContentRoot() / "config" / "liveops" / "daily_rewards_info.json");
    // An entry pairs a file name with its text, so assets can join a loaded pack without being on
    // disk in its folder.
    const std::vector<ServerUpdatableConfig*> added = loaded->AddAssets({{"daily_rewards_info.json", rewards}});
    ASSERT_EQ(added.size(), 1u);
    // The pointer returned by AddAssets and the one found by type must be the same object, held by
    // the pack.
    EXPECT_EQ(loaded->Get<DailyRewardsInfo>(), added.front());
    // Adding assets must leave the earlier answers as they were: the first service is still the
    // first in load order.
    EXPECT_EQ(loaded->Get<Service>(), loaded->All<Service>().front());
}

TEST(ConfigContentPack, AMissingConfigFolderIsReported) {
    // The folder exists and is empty, so the load fails at the config folder, before it comes to a
    // single required file.
    engine::testing::TempFolder empty;
    try {
        ContentPack::Load(empty.Path().string());
        FAIL();
    } catch (const ContentPackError& e) {
        // The folder itself is named in place of a file, which tells a wrong root path apart from
        // a pack that lacks one file.
        EXPECT_EQ(e.File(), "config");
        EXPECT_NE(e.Reason().find("missing"), std::string::npos);
    }
}

// The year is required (without it a new game would start decades back); the rest of the date
// keeps its defaults.
TEST(ConfigContentPack, DateInfoKeepsItsDefaultsForAbsentFieldsButTheYear) {
    TestPack pack;
    // Write replaces the whole file, so nothing but the class and the id is left and the missing
    // year is the reason for the refusal.
    pack.Write("DateInfo.json", json{{"$type", "DateInfo"}, {"id", "date_info"}});
    EXPECT_THROW(ContentPack::Load(pack.Root()), ContentPackError);
    // With the year as the one addition the same file loads, which shows that the other fields
    // were not what the first load lacked.
    pack.Write("DateInfo.json", json{{"$type", "DateInfo"}, {"id", "date_info"}, {"startYear", 2025}});
    auto loaded = ContentPack::Load(pack.Root());
    const DateInfo& date = *loaded->Get<DateInfo>();
    EXPECT_EQ(date.StartYear(), 2025);
    // The defaults put the start at 06:00 on 1 January of the given year. Changing them moves the
    // start of new games for a pack that leaves these fields out.
    EXPECT_EQ(date.StartMonth(), 1);
    EXPECT_EQ(date.StartDay(), 1);
    EXPECT_EQ(date.StartHour(), 6);
    EXPECT_EQ(date.StartMinutes(), 0);
}

}  // namespace
}  // namespace airport

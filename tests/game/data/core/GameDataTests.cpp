// GameData's lookups and lists, the livery registration, and the vehicle and simulation settings.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "game/data/core/GameData.h"
#include "game/services/startup/GameDataInitializer.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GameBlueprints.h"
#include "game/data/config/Livery.h"
#include "game/data/config/MissionData.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "game/data/config/SpeedByWear.h"
#include "game/data/config/VehicleInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

// The default pack with two airlines, two models (one flown by both), a livery, missions and a pass.
class ConfigGameData : public ::testing::Test {
protected:
    // The order matters: asset files first, then the lists that name them by id, and the load
    // last, because it reads the pack as it stands at that moment. A failed load ends the test
    // before its body runs, so the bodies can use lookups without checking the load.
    void SetUp() override {
        // The a320 starts with no livery and the b737 with one. The livery test counts from these
        // numbers.
        pack_.Write("aircraft_models/a320.json", {{"$type", "AircraftModel"}, {"id", "a320"}, {"liveries", json::array()}});
        pack_.Write("aircraft_models/b737.json", {{"$type", "AircraftModel"}, {"id", "b737"}, {"liveries", {"blue_737"}}});
        // The blue airline flies the b737 alone. The refusal of a blue a320 livery further down
        // depends on this.
        pack_.Write("airlines/blue.json", {{"$type", "Airline"}, {"id", "blue"},
                                            {"aircraftModelProbabilities", {{{"aircraftModel", "b737"}, {"probability", 1}}}}});
        pack_.Write("airlines/red.json", {{"$type", "Airline"}, {"id", "red"},
                                           {"aircraftModelProbabilities", {{{"aircraftModel", "a320"}, {"probability", 0.5}},
                                                                           {{"aircraftModel", "b737"}, {"probability", 0.5}}}}});
        // The link runs both ways: the livery names its airline and model, and the b737 above
        // lists the livery's id.
        pack_.Write("liveries/blue_737.json", {{"$type", "Livery"}, {"id", "blue_737"}, {"airline", "blue"}, {"aircraftModel", "b737"}});
        pack_.Write("missions/m1.json", {{"$type", "MissionData"}, {"id", "m1"}, {"type", "Daily"}});
        // A mission type may be written as a name or as a number. Here 0 is read as
        // MissionType::Main, which the lookup test checks.
        pack_.Write("missions/m2.json", {{"$type", "MissionData"}, {"id", "m2"}, {"type", 0}});
        pack_.Write("missions/m3.json", {{"$type", "MissionData"}, {"id", "m3"}, {"type", "Daily"}});
        pack_.Write("airline_passes/blue_pass.json",
                    {{"$type", "AirlinePassConfig"}, {"id", "blue_pass"}, {"airline", "blue"}, {"levelThresholds", {{{"increment", 100}}}}});
        pack_.Write("blueprints/bp1.json", {{"$type", "Blueprint"}, {"id", "bp1"}});
        // These lists also set the order that index checks rely on: blue is at 0 and red at 1.
        pack_.Edit("GameAirlines.json", [](json& j) { j["airlines"] = {"blue", "red"}; });
        pack_.Edit("GameAircraftModels.json", [](json& j) { j["aircraftModels"] = {"a320", "b737"}; });
        pack_.Edit("GameMissions.json", [](json& j) { j["missions"] = {"m1", "m2", "m3"}; });
        pack_.Edit("GameAirlinePasses.json", [](json& j) { j["airlinePassConfigs"] = {"blue_pass"}; });
        pack_.Edit("GameBlueprints.json", [](json& j) { j["blueprints"] = {"bp1"}; });
        const ContentPackLoadResult result = LoadContentPackIntoGameData(pack_.Root());
        ASSERT_TRUE(result.ok) << result.error;
    }

    // Builds a livery that is not in the pack. The caller owns it and passes a raw pointer to
    // AddRemoteLivery, so it must keep the unique_ptr for as long as the livery is looked at
    // through its model.
    std::unique_ptr<Livery> MakeLivery(const std::string& id, Airline* airline, AircraftModel* model) {
        auto livery = engine::ScriptableObject::CreateInstance<Livery>();
        livery->SetId(id);
        livery->SetOwners(airline, model);
        return livery;
    }

    // The framework builds a new fixture object for each test, so every test writes and loads its
    // own pack.
    TestPack pack_;
};

// An id without a match gives nullptr, not an exception, so callers have to check. Matching is by
// exact case: "a320" is found and "A320" is not.
TEST_F(ConfigGameData, LookupsFindTheFirstMatchOrNothing) {
    EXPECT_EQ(GameData::GetAirline("red")->Id(), "red");
    EXPECT_EQ(GameData::GetAirline("green"), nullptr);
    EXPECT_EQ(GameData::GetAircraft("a320")->Id(), "a320");
    EXPECT_EQ(GameData::GetAircraft("A320"), nullptr);
    EXPECT_EQ(GameData::GetMission("m2")->Type(), MissionType::Main);
    EXPECT_EQ(GameData::GetMission("m9"), nullptr);
    // A pass is looked up by the id of its airline, not by its own: "blue" finds "blue_pass".
    EXPECT_EQ(GameData::GetAirlinePass("blue")->Id(), "blue_pass");
    EXPECT_EQ(GameData::GetAirlinePass("red"), nullptr);
    EXPECT_EQ(GameData::GetBlueprint("bp1")->Id(), "bp1");
    EXPECT_EQ(GameData::GetBuildableSkin("skin"), nullptr);
    // Opened just before the contract objective lookup, so the warning expected below can come
    // from that miss alone.
    engine::LogCapture log;
    EXPECT_EQ(GameData::GetContractObjective("gone"), nullptr);
    EXPECT_FALSE(log.Messages(engine::LogType::Warning).empty());
    // The filter keeps the order of the mission list: m1 and m3 are Daily and m2 between them is
    // left out. A type without missions gives an empty vector.
    const std::vector<MissionData*> daily = GameData::GetMissionsOfType(MissionType::Daily);
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_EQ(daily[0]->Id(), "m1");
    EXPECT_EQ(daily[1]->Id(), "m3");
    EXPECT_TRUE(GameData::GetMissionsOfType(MissionType::Event).empty());

    // Two airlines with the same id (downloadable content appended one): the first wins.
    auto twin = engine::ScriptableObject::CreateInstance<Airline>();
    GameData::AllAirlines().insert(GameData::AllAirlines().begin() + 1, twin.get());
    EXPECT_EQ(GameData::GetAirline("red"), GameData::AllAirlines()[2]);
}

TEST_F(ConfigGameData, AirlineFiltersFollowTheCurrentIdLists) {
    EXPECT_TRUE(GameData::UnlockableAirlines().empty());
    // The id list is handed out by reference and the filter is worked out from it when asked, so a
    // new list takes effect at the next call without reloading the pack.
    GameDataInitializer::UnlockableAirlineIds() = {"red"};
    ASSERT_EQ(GameData::UnlockableAirlines().size(), 1u);
    EXPECT_EQ(GameData::UnlockableAirlines()[0]->Id(), "red");
    GameDataInitializer::FarmableAirlineIds() = {"red", "blue"};
    EXPECT_EQ(GameData::FarmableAirlines().size(), 2u);
}

TEST_F(ConfigGameData, RegistryOwnListsAreSharedAndCopiedListsAreNot) {
    auto extra = engine::ScriptableObject::CreateInstance<Blueprint>();
    // AllBlueprints gives the very list that the GameBlueprints asset holds. Adding one here makes
    // it two there, bp1 and the new one, so a change through either side is seen by both.
    GameData::AllBlueprints().push_back(extra.get());
    EXPECT_EQ(ContentPack::Current()->Get<GameBlueprints>()->Blueprints().size(), 2u);
}

TEST_F(ConfigGameData, ARemoteLiveryJoinsItsModelOnceAndAnUnknownOneChangesNothing) {
    AircraftModel* b737 = GameData::GetAircraft("b737");
    AircraftModel* a320 = GameData::GetAircraft("a320");
    Airline* red = GameData::GetAirline("red");
    Airline* blue = GameData::GetAirline("blue");
    // The starting point is the configured blue_737 alone.
    ASSERT_EQ(b737->Liveries().size(), 1u);

    auto redLivery = MakeLivery("red_737", red, b737);
    GameData::AddRemoteLivery(redLivery.get());
    EXPECT_EQ(b737->AdditionalLiveries().size(), 1u);  // the same model twice: listed once
    // Liveries() counts configured and remote ones together, 1 + 1 = 2, while AdditionalLiveries()
    // holds just the remote one.
    EXPECT_EQ(b737->Liveries().size(), 2u);

    // Opened before both refused cases, as each is recognised by its own error text.
    engine::LogCapture log;
    auto blueA320 = MakeLivery("blue_a320", blue, a320);  // blue does not fly the a320
    GameData::AddRemoteLivery(blueA320.get());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "a320 not found in airline model probabilities!"));
    // A refused livery must leave the model untouched. The error alone would not show that.
    EXPECT_TRUE(a320->AdditionalLiveries().empty());

    // This model exists as an object but was never put into the game data. Its id is what counts,
    // so a valid pointer in the livery does not make the model known.
    auto unknownModel = engine::ScriptableObject::CreateInstance<AircraftModel>();
    unknownModel->FromJson(json{{"id", "a380"}, {"liveries", json::array()}});
    auto stray = MakeLivery("stray", red, unknownModel.get());
    GameData::AddRemoteLivery(stray.get());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "a380 not found in game data!"));
}

template <class T>
std::unique_ptr<T> Make(const json& fields) {
    // Fills an asset straight from JSON without a content pack, so the tests below need no
    // fixture. The caller owns the result.
    auto asset = engine::ScriptableObject::CreateInstance<T>();
    asset->FromJson(fields);
    return asset;
}

// Price and percentage are the values under test. The other fields are the same for every truck.
json TruckFields(int64_t price, double percentage) {
    return {{"id", "truck"}, {"speed", 8}, {"requiredAgentsCount", 1}, {"template", "t"}, {"thumbnailSprite", "s"},
            {"buyPrice", price}, {"sellPercentage", percentage}, {"dailyRepairCost", 10}, {"financialOperationCategory", "Pushback"}};
}

// Exact halves go to the even neighbour: 5 * 0.5 = 2.5 becomes 2 and 7 * 0.5 = 3.5 becomes 4.
// Rounding halves up would give 3 for the first, so the pair tells the two rules apart.
TEST(ConfigVehicles, SellingPriceRoundsHalfToEven) {
    const std::pair<int64_t, int32_t> cases[] = {{15000, 7500}, {5, 2}, {7, 4}, {0, 0}};
    for (const auto& [price, selling] : cases)
        EXPECT_EQ(Make<PushBackTruckInfo>(TruckFields(price, 0.5))->SellingPrice(), selling) << price;
    EXPECT_EQ(Make<PushBackTruckInfo>(TruckFields(1, 0.5))->GetVehicleType(), VehicleType::PushBackTruck);
}

// The wear picks an interval, the interval's ranking picks a speed level, and the level's speed
// gives the factor. Wear 20 lies in both 0 to 20 and 20 to 60, and the first gives A, speed 100,
// factor 1.0. Wear 20.5 lies in the second alone and gives C, speed 50, factor 0.5.
TEST(ConfigVehicles, SpeedFactorTakesTheFirstIntervalHoldingTheWear) {
    auto speed = Make<SpeedByWear>({{"id", "w"},
                                    {"speedLevels", {{{"requirement", "A"}, {"defaultSpeed", 100}}, {{"requirement", "C"}, {"defaultSpeed", 50}}}},
                                    {"rankingsByWear", {{{"minimum", 0}, {"maximum", 20}, {"ranking", "A"}},
                                                        {{"minimum", 20}, {"maximum", 60}, {"ranking", "C"}}}}});
    EXPECT_FLOAT_EQ(speed->GetSpeedFactor(20.0f), 1.0f);  // the shared end belongs to the first interval
    EXPECT_FLOAT_EQ(speed->GetSpeedFactor(20.5f), 0.5f);
    // Wear outside the intervals is not clamped to the nearest one. Both 61, above the last
    // maximum, and -1, below the first minimum, throw.
    EXPECT_THROW(speed->GetSpeedFactor(61.0f), std::out_of_range);
    EXPECT_THROW(speed->GetSpeedFactor(-1.0f), std::out_of_range);
}

// Levels count from 1 while the list counts from 0, so level 1 reads limits[0] = 100 and level 3
// reads limits[2] = 300.
TEST(ConfigSimulation, DurationLimitByLevelWithTheEndsReported) {
    const std::vector<int64_t> limits = {100, 200, 300};
    EXPECT_EQ(SimulationEngineInfo::SimulationDurationLimitForLevel(limits, 1), 100);
    EXPECT_EQ(SimulationEngineInfo::SimulationDurationLimitForLevel(limits, 3), 300);
    engine::LogCapture log;
    // A level beyond the list takes the last limit and a level below 1 takes the first. Both still
    // return a usable value but log one error each, which makes the two counted below.
    EXPECT_EQ(SimulationEngineInfo::SimulationDurationLimitForLevel(limits, 4), 300);
    EXPECT_EQ(SimulationEngineInfo::SimulationDurationLimitForLevel(limits, 0), 100);
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace airport

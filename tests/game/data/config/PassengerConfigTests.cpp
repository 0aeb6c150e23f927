// The passenger configuration: movement, looks, the player's starting satisfaction, the passenger
// services and each airline's satisfaction expectations, loaded from the default content pack and
// refused, with file, field and reason, from tampered copies.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/ScriptableObject.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PassengerInfo.h"
#include "game/data/config/PassengerVisualInfo.h"
#include "game/data/config/PaxDensityInfo.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/config/PlayerInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

TEST(ConfigPassenger, DefaultPackHasMovementLooksServicesAndAnAirlineWithEveryDeskExpectation) {
    // Must succeed before the next line: a refused load leaves ContentPack::Current() null, and
    // that pointer is dereferenced there. The same call fills the GameData lists that are read
    // further down.
    ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
    const ContentPack& pack = *ContentPack::Current();

    const PassengerInfo* passenger = pack.Get<PassengerInfo>();
    ASSERT_NE(passenger, nullptr);
    EXPECT_GT(passenger->MinimumSpeed(), 0.0f);
    // Equal speeds are allowed here, while the minimum itself has to be above 0.
    EXPECT_LE(passenger->MinimumSpeed(), passenger->MaximumSpeed());
    EXPECT_GT(passenger->Acceleration(), 0.0f);
    ASSERT_NE(pack.Get<PlayerInfo>(), nullptr);
    EXPECT_FLOAT_EQ(pack.Get<PlayerInfo>()->DefaultGlobalSatisfaction(), 0.5f);

    bool hasHygiene = false;
    for (PaxServiceConfig* service : GameData::AllPaxServices()) {
        ASSERT_NE(service, nullptr);
        // DiminishingReturnFor falls back to the last entry of this list, so a service needs at
        // least one.
        EXPECT_FALSE(service->DiminishingReturnsPerSameBuildableUsed().empty()) << service->Id();
        // Gathers over the whole loop, because the hygiene service may stand at any position in
        // the list.
        hasHygiene = hasHygiene || service->Id() == PaxServiceConfig::kHygieneServiceId;
    }
    EXPECT_TRUE(hasHygiene);

    // Guards the [0] on the next line.
    ASSERT_FALSE(GameData::AllAirlines().empty());
    const Airline* airline = GameData::AllAirlines()[0];
    ASSERT_NE(airline->PassengerVisual(), nullptr);
    EXPECT_FALSE(airline->PassengerVisual()->FemaleTextureAtlases().empty());
    const AirlinePaxSatisfaction* satisfaction = airline->PaxSatisfaction();
    ASSERT_NE(satisfaction, nullptr);
    // These four areas have a speed expectation in the default pack. Gate, checked after the loop,
    // has none, and the lookup answers null for it, so a caller has to test the result before
    // using it.
    for (Area area : {Area::CheckIn, Area::Security, Area::Boarding, Area::PoliceControl})
        EXPECT_NE(satisfaction->GetSpeedExpectation(area), nullptr) << static_cast<int>(area);
    EXPECT_EQ(satisfaction->GetSpeedExpectation(Area::Gate), nullptr);
    for (const auto& expectation : satisfaction->Expectations()) {
        ASSERT_NE(expectation.PaxService(), nullptr);
        // Hygiene is never drawn: it must want no roll.
        if (expectation.PaxService()->Id() == PaxServiceConfig::kHygieneServiceId) {
            EXPECT_EQ(expectation.MaximumRolls(), 0);
        }
    }
    // The check-in expectation is 10 to 30 minutes: the first one of its area.
    EXPECT_EQ(satisfaction->GetSpeedExpectation(Area::CheckIn)->Best(), 10);
    // Worst is larger than best here because fewer minutes are better; other expectations may run
    // the other way, as the case from 20 down to 5 in the density test shows.
    EXPECT_EQ(satisfaction->GetSpeedExpectation(Area::CheckIn)->Worst(), 30);
}

// The indicator is twice the ratio, plus ratio / rolls once there are at least two rolls. For a
// ratio of 0.3, two rolls give 0.6 + 0.15 = 0.75 and three give 0.6 + 0.1 = 0.7.
TEST(ConfigPassenger, DisplayIndicatorAddsTheRatioOverTheRollsFromTwoRollsOn) {
    struct Case {
        float ratio;
        int32_t rolls;
        float expected;
    };
    // With 0 or 1 roll nothing is added and 0.3 gives 0.6, so there is no division by zero and a
    // single roll does not reach 0.9. A ratio of 0 stays 0 whatever the rolls.
    for (const Case& c : {Case{0.3f, 1, 0.6f}, Case{0.3f, 3, 0.7f}, Case{0.3f, 2, 0.75f}, Case{0.3f, 0, 0.6f},
                          Case{0.0f, 5, 0.0f}}) {
        AirlinePaxSatisfactionServiceExpectation expectation;
        // The fields are set directly, without FromJson, so none of the checks made at load apply
        // to these values.
        expectation._ratio = c.ratio;
        expectation._maximumRolls = c.rolls;
        EXPECT_FLOAT_EQ(expectation.GetDisplayIndicatorPercentage(), c.expected) << c.ratio << " " << c.rolls;
    }
}

// The value is best + (worst - best) × (1 - completion), floored. With several entries, best and
// worst are averaged first, and the floor is taken only at the end.
TEST(ConfigPassenger, LooselyExpectedValueIsTheFloorOfTheWayFromBestToWorstAndAbsentForNoArea) {
    TestPack pack;
    // Each pair becomes one entry of the density list. The expected value is optional because "no
    // expectation" has to be distinguishable from an expected density of 0.
    struct Case {
        std::vector<std::pair<int, int>> bestWorst;
        float completion;
        std::optional<int32_t> expected;
    };
    const std::vector<Case> cases = {
        {{{2, 10}}, 0.75f, 4},          // 2 + 8 × 0.25
        {{{2, 10}}, 1.0f, 2},           // fully complete: the best
        {{{2, 10}}, 0.0f, 10},          // not at all: the worst
        {{{20, 5}}, 0.5f, 12},          // higher is better: 20 - 15 × 0.5 = 12.5, floored
        {{{1, 3}, {4, 10}}, 0.5f, 4},   // averages B 2.5, W 6.5: 2.5 + 4 × 0.5
        {{}, 0.5f, std::nullopt},       // no expectation, no average
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // All cases edit the same pack copy, so what one case writes is still there for the next.
        // Both fields are therefore set on every pass.
        pack.Edit("airlines/pax_satisfaction/pax_satisfaction_default.json", [&](json& j) {
            j["pointsCompletionPercentage"] = cases[i].completion;
            // Emptied before the pushes; otherwise the entries of earlier cases would stay in the
            // list and shift the averages, and the last case would not be empty.
            j["terminalRequestedDensityPerArea"] = json::array();
            for (auto [best, worst] : cases[i].bestWorst)
                j["terminalRequestedDensityPerArea"].push_back({{"area", "Gate"}, {"best", best}, {"worst", worst}});
        });
        // A new load for each case, since the edit changes the file and not a pack that is already
        // loaded.
        auto loaded = ContentPack::Load(pack.Root());
        const auto* satisfaction = loaded->Get<AirlinePaxSatisfaction>();
        ASSERT_NE(satisfaction, nullptr);
        EXPECT_EQ(satisfaction->GetLooselyExpectedDensity(), cases[i].expected) << "case " << i;
    }
}

// The argument counts the earlier uses and serves as an index into the list. With 1, 0.5, 0.25 the
// first use (0 earlier) counts fully and the third a quarter; from 3 earlier uses on the index is
// past the end and the last entry, 0.25, keeps applying.
TEST(ConfigPassenger, RepeatedUsesOfABuildableTakeTheirEntryThenTheLast) {
    // The service is built alone and read straight from JSON, which needs no content pack on disk.
    auto service = engine::ScriptableObject::CreateInstance<PaxServiceConfig>();
    service->FromJson({{"id", "food"}, {"thoughtTargetType", "Food"}, {"diminishingReturnsPerSameBuildableUsed", {1, 0.5, 0.25}}});
    EXPECT_EQ(service->ThoughtTargetType(), PaxThoughtTarget::Food);
    const std::vector<std::pair<size_t, float>> uses = {{0, 1.0f}, {1, 0.5f}, {2, 0.25f}, {3, 0.25f}, {100, 0.25f}};
    for (auto [earlier, factor] : uses) EXPECT_FLOAT_EQ(service->DiminishingReturnFor(earlier), factor) << earlier;
}

// FromJson is not called, so these are the values that the constructor sets. Changing one of them
// in the class breaks this test even if the content pack stays the same.
TEST(ConfigPassenger, DensityInfoConstructedWithoutDesignerValuesHasItsDefaults) {
    auto info = engine::ScriptableObject::CreateInstance<PaxDensityInfo>();
    EXPECT_EQ(info->StartToArriveBeforeLandingInSec(), 300);
    EXPECT_FLOAT_EQ(info->SpawnDurationRelativeToFlightParkingTime(), 0.5f);
    EXPECT_FLOAT_EQ(info->EarlyPassengersPrc(), 0.2f);
    EXPECT_FLOAT_EQ(info->LatePassengersPrc(), 0.1f);
    EXPECT_FLOAT_EQ(info->EarlyPeriodPrc(), 0.2f);
    EXPECT_FLOAT_EQ(info->LatePeriodPrc(), 0.2f);
}

// One tampered copy of the default pack: the file to change, the change itself, and what the error
// must say about it.
struct Refusal {
    const char* name;
    std::string file;  // relative to the config folder
    // Receives the parsed content of the file and changes it in place.
    std::function<void(json&)> tamper;
    std::string field;
    std::string reason;  // a part of the reason
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

class ConfigPassengerRefusal : public ::testing::TestWithParam<Refusal> {};

// Loads the same broken pack by both routes: ContentPack::Load reports the refusal by throwing,
// and LoadContentPackIntoGameData by a result whose ok is false.
TEST_P(ConfigPassengerRefusal, NamesFileFieldAndReasonAndLoadsNothing) {
    const Refusal& c = GetParam();
    TestPack pack;
    pack.Edit(c.file, c.tamper);
    // A try block instead of EXPECT_THROW, because the file, field and reason carried by the
    // exception are checked too. FAIL returns from the test if nothing is thrown.
    try {
        ContentPack::Load(pack.Root());
        FAIL() << "the tampered pack loaded";
    } catch (const ContentPackError& e) {
        // The error gives the path with its "config/" prefix, while Edit takes it relative to that
        // folder.
        EXPECT_EQ(e.File(), "config/" + c.file);
        EXPECT_EQ(e.Field(), c.field);
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
    EXPECT_FALSE(LoadContentPackIntoGameData(pack.Root()).ok);
    // A refusal is all or nothing: no current pack and no airlines are left, even when the broken
    // file has nothing to do with airlines.
    EXPECT_EQ(ContentPack::Current(), nullptr);
    EXPECT_TRUE(GameData::AllAirlines().empty());
}

const std::string kSatisfaction = "airlines/pax_satisfaction/pax_satisfaction_default.json";

// Where a rule joins several fields, the error names one of them, not always the one changed:
// raising minimumSpeed to 3 is reported on maximumSpeed. Limits are tested one step beyond, such
// as 1001 rolls against at most 1000 and 100001 against 100000. SatisfactionOfAnotherType names an
// id that exists but belongs to a different type, which is refused like any other bad reference.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigPassengerRefusal,
    ::testing::Values(
        Refusal{"ZeroMinimumSpeed", "PassengerInfo.json", [](json& j) { j["minimumSpeed"] = 0; }, "minimumSpeed", "above 0"},
        Refusal{"MinimumAboveMaximum", "PassengerInfo.json", [](json& j) { j["minimumSpeed"] = 3; }, "maximumSpeed",
                "below minimumSpeed"},
        Refusal{"ZeroAcceleration", "PassengerInfo.json", [](json& j) { j["acceleration"] = 0; }, "acceleration", "above 0"},
        Refusal{"SpeedMissing", "PassengerInfo.json", [](json& j) { j.erase("maximumSpeed"); }, "maximumSpeed", "missing"},
        Refusal{"SatisfactionAboveOne", "PlayerInfo.json", [](json& j) { j["defaultGlobalSatisfaction"] = 1.5; },
                "defaultGlobalSatisfaction", "between 0 and 1"},
        Refusal{"NoFemaleLooks", "airlines/passenger_visuals/passenger_visual_default.json",
                [](json& j) { j["femaleTextureAtlases"] = json::array(); }, "femaleTextureAtlases", "must not be empty"},
        Refusal{"NoDiminishingReturns", "pax_services/food_pax_service.json",
                [](json& j) { j["diminishingReturnsPerSameBuildableUsed"] = json::array(); },
                "diminishingReturnsPerSameBuildableUsed", "must not be empty"},
        Refusal{"NegativeDiminishingReturn", "pax_services/food_pax_service.json",
                [](json& j) { j["diminishingReturnsPerSameBuildableUsed"] = {1, -0.5}; },
                "diminishingReturnsPerSameBuildableUsed[1]", "must not be negative"},
        Refusal{"UnknownThoughtTarget", "pax_services/food_pax_service.json", [](json& j) { j["thoughtTargetType"] = "Snacks"; },
                "thoughtTargetType", "unknown value"},
        Refusal{"ServiceRatiosAllZero", kSatisfaction,
                [](json& j) {
                    // The rule concerns the ratios together, so every entry is set to 0 and the
                    // error names the list instead of an entry.
                    for (json& e : j["expectations"]) e["ratio"] = 0;
                },
                "expectations", "must not all be 0"},
        Refusal{"NegativeServiceRatio", kSatisfaction, [](json& j) { j["expectations"][1]["ratio"] = -0.1; },
                "expectations[1].ratio", "must not be negative"},
        Refusal{"TooManyRolls", kSatisfaction, [](json& j) { j["expectations"][1]["maximumRolls"] = 1001; },
                "expectations[1].maximumRolls", "at most 1000"},
        Refusal{"NegativeRolls", kSatisfaction, [](json& j) { j["expectations"][2]["maximumRolls"] = -1; },
                "expectations[2].maximumRolls", "must not be negative"},
        Refusal{"TerminalRatiosAllZero", kSatisfaction,
                [](json& j) {
                    // All three have to be 0 to break the rule; the error is reported on
                    // terminalDensityRatio.
                    j["terminalPathfindingRatio"] = 0;
                    j["terminalSpeedRatio"] = 0;
                    j["terminalDensityRatio"] = 0;
                },
                "terminalDensityRatio", "must not all be 0"},
        Refusal{"TerminalRatiosSumBeyondAReal", kSatisfaction,
                [](json& j) {
                    // Each value still fits a 32-bit float, but their sum, about 6.8e38, is beyond
                    // the largest one of about 3.4e38. The check is therefore on the sum and not
                    // on each ratio alone.
                    j["terminalPathfindingRatio"] = std::numeric_limits<float>::max();
                    j["terminalSpeedRatio"] = std::numeric_limits<float>::max();
                },
                "terminalDensityRatio", "32-bit real"},
        Refusal{"NegativeVariance", kSatisfaction, [](json& j) { j["expectationsVariance"] = -0.5; }, "expectationsVariance",
                "must not be negative"},
        Refusal{"CompletionAboveOne", kSatisfaction, [](json& j) { j["pointsCompletionPercentage"] = 1.25; },
                "pointsCompletionPercentage", "between 0 and 1"},
        Refusal{"NegativePoints", kSatisfaction, [](json& j) { j["pointsTerminal"] = -1; }, "pointsTerminal",
                "must not be negative"},
        Refusal{"UnknownArea", kSatisfaction, [](json& j) { j["terminalRequestedSpeedPerArea"][0]["area"] = "Lounge"; },
                "terminalRequestedSpeedPerArea[0].area", "unknown value"},
        Refusal{"WorstBeyondLimit", kSatisfaction, [](json& j) { j["terminalRequestedSpeedPerArea"][1]["worst"] = 100001; },
                "terminalRequestedSpeedPerArea[1].worst", "at most 100000"},
        Refusal{"NegativeBest", kSatisfaction, [](json& j) { j["terminalRequestedDensityPerArea"][0]["best"] = -2; },
                "terminalRequestedDensityPerArea[0].best", "must not be negative"},
        Refusal{"MisspeltExpectationField", kSatisfaction, [](json& j) { j["terminalRequestedSpeedPerArea"][0]["wrost"] = 3; },
                "terminalRequestedSpeedPerArea[0].wrost", ""},
        Refusal{"NegativeSecondsBetweenActions", kSatisfaction, [](json& j) { j["secondsBetweenActions"] = -60; },
                "secondsBetweenActions", "must not be negative"},
        Refusal{"TooManyBoardingWaves", "aircraft_models/types/aircraft_type_short_haul.json",
                [](json& j) { j["boardingWavesCount"] = 1001; }, "boardingWavesCount", "at most 1000"},
        Refusal{"SatisfactionOfAnotherType", "airlines/airline_horizon.json",
                [](json& j) { j["paxSatisfaction"] = "passenger_visual_default"; }, "paxSatisfaction", "AirlinePaxSatisfaction"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The passenger settings are a required file: a pack without it is refused, and the error still
// names the path that was expected.
TEST(ConfigPassenger, MissingPassengerFileIsRefused) {
    TestPack pack;
    pack.Remove("PassengerInfo.json");
    try {
        ContentPack::Load(pack.Root());
        FAIL() << "loaded without passenger settings";
    } catch (const ContentPackError& e) {
        EXPECT_EQ(e.File(), "config/PassengerInfo.json");
        EXPECT_NE(e.Reason().find("missing file"), std::string::npos);
    }
}

// Both references are optional, so code that uses an airline must allow for null from either
// getter. Leaving the reference out is accepted, whereas pointing it at an asset of the wrong type
// is refused.
TEST(ConfigPassenger, AnAirlineWithoutSatisfactionSettingsLoadsWithNone) {
    TestPack pack;
    pack.Edit("airlines/airline_horizon.json", [](json& j) {
        j.erase("paxSatisfaction");
        j.erase("passengerVisual");
    });
    auto loaded = ContentPack::Load(pack.Root());
    auto* airline = dynamic_cast<Airline*>(loaded->Find("airline_horizon"));
    ASSERT_NE(airline, nullptr);
    EXPECT_EQ(airline->PaxSatisfaction(), nullptr);
    EXPECT_EQ(airline->PassengerVisual(), nullptr);
}

}  // namespace
}  // namespace airport

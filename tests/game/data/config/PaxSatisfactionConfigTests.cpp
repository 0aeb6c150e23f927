// The passenger satisfaction display and thought configuration: constructed defaults, the range
// lookups of smileys, colours and thought icons, the thoughts-per-wave curve, the target icons,
// and the refusal of values that the lookups divide by or convert.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>

#include "engine/ScriptableObject.h"
#include "game/data/core/PaxThoughtTarget.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

// The smallest valid asset, with the lookups' lists given by the caller.
json Minimal(json extra = json::object()) {
    // The curve runs from (0, 0) to (1, 1) with every tangent 1, which makes it a straight line,
    // so results can be worked out by hand. The display lists are absent, and each test passes
    // those it needs.
    json j = {{"id", "sat"},
              {"speedSimulationDelta", 1.5},
              {"secondsToDensityCheck", 30},
              {"densityCheckRadius", 3},
              {"densitySimulationDelta", 1},
              {"minimumHygiene", 0},
              {"maximumHygiene", 100},
              {"simulationAverageSecondsToMoveToShop", 60},
              {"simulationAverageSecondsToMoveToSeat", 45},
              {"simulationExtraSecondsPerService", 30},
              {"simulationShopProcessDelta", 1},
              {"simulationMinimumSecondsToShop", 600},
              {"maxThoughtCountCurve", {{"curve", {{{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
                                                   {{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}}}}},
              {"flightsCountToCalculateAverageSatisfaction", 10}};
    // update replaces whole top-level values and does not merge nested objects. A caller that
    // passes maxThoughtCountCurve to change only a range must therefore repeat the curve keys too,
    // or they are lost.
    j.update(extra);
    return j;
}

// Reads the asset without a content pack. A ContentPackError from FromJson passes through to the
// caller, which the refusal cases below rely on.
std::unique_ptr<PaxSatisfactionConfig> Read(const json& j) {
    auto config = engine::ScriptableObject::CreateInstance<PaxSatisfactionConfig>();
    config->FromJson(j);
    return config;
}

// Compares channel by channel with EXPECT, so one failure still shows the others. A failure is
// reported at these lines, which is why the loops that call this add a SCOPED_TRACE.
void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// Nothing is read from JSON here, so these are the constructors' own values. The curve tests below
// depend on the two ranges, because Minimal() does not set them.
TEST(ConfigPaxSatisfaction, ConstructedDefaults) {
    auto config = engine::ScriptableObject::CreateInstance<PaxSatisfactionConfig>();
    ExpectColor(config->FadedWhiteColor(), {1, 1, 1, 0.3f});
    EXPECT_FLOAT_EQ(config->DelaySatisfactionWarningThreshold(), 0.5f);
    EXPECT_EQ(config->ThoughtDisplayDuration(), 2);
    for (const auto& range : {config->ThoughtMinMaxDelay(), config->ThoughtMinMaxWaveDuration(), config->ThoughtMinMaxWaveCooldown()}) {
        EXPECT_FLOAT_EQ(range.first, 0.1f);
        EXPECT_FLOAT_EQ(range.second, 0.7f);
    }
    EXPECT_EQ(config->MaxThoughtCountCurve().ThoughtValueRange(), std::make_pair(0, 100));
    EXPECT_EQ(config->MaxThoughtCountCurve().PaxAffluenceRange(), std::make_pair(0, 10000));
    EXPECT_TRUE(config->StateThoughtTypeList().empty());
    EXPECT_TRUE(config->SatisfactionSmileys().empty());
    // The default maxima, 2.0 for an icon and 1.1 for a colour, lie above 1, so an entry written
    // without maxValue holds every value up to and including 1.
    const WeightedIconPerValue icon;
    EXPECT_EQ(icon.MaxCountPerWave, 1);
    EXPECT_FLOAT_EQ(icon.MaxValue, 2.0f);
    EXPECT_FALSE(icon.ForceDisplay);
    const ThoughtColor color;
    EXPECT_FLOAT_EQ(color.MaxValue, 1.1f);
    ExpectColor(color.Color, {1, 1, 1, 1});
}

TEST(ConfigPaxSatisfaction, DefaultPackAssetLoads) {
    auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    const auto* config = pack->Get<PaxSatisfactionConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_FLOAT_EQ(config->DelaySatisfactionWarningThreshold(), 0.5f);
    // Checked first because a state without rules is never forced, which would make a failure of
    // the next line harder to read.
    EXPECT_NE(config->GetElement(PaxThoughtState::Delay), nullptr);
    EXPECT_TRUE(config->EventInfoIsForceDisplay(PaxThoughtState::Delay, 0.0f));
}

// A lookup takes the first entry whose maxValue is not below the value, so the maximum belongs to
// its own range: 0.5 is still "sad" and 0.51 is "happy". Above the last maximum there is no
// smiley, and the colour is the configured faded white.
TEST(ConfigPaxSatisfaction, RangesHoldValuesUpToTheirMaximumAndFallBackAboveAll) {
    // The faded white is set to a grey that differs from the constructed one, so the fallback
    // below proves that the configured colour is used.
    auto config = Read(Minimal(
        {{"fadedWhiteColor", {0.5, 0.5, 0.5, 0.2}},
         {"satisfactionSmileys", {{{"satisfactionSprite", "sad"}, {"spriteColor", {1, 0, 0, 1}}, {"maxValue", 0.5}},
                                  {{"satisfactionSprite", "happy"}, {"spriteColor", {0, 1, 0, 1}}, {"maxValue", 1.0}}}},
         {"globalSatisfactionSmileys", {{{"satisfactionSprite", "global"}, {"maxValue", 0.8}}}},
         {"thoughtColorList", {{{"color", {0, 0, 1, 1}}, {"maxValue", 0.3}}}}}));
    struct Case {
        float value;
        std::string smiley;
        engine::Color color;
    };
    // Each side of both maxima is tried: 0.5 and 0.51 around the first, 1.0 and 1.01 around the
    // second.
    for (const Case& c : {Case{0.2f, "sad", {1, 0, 0, 1}}, Case{0.5f, "sad", {1, 0, 0, 1}}, Case{0.51f, "happy", {0, 1, 0, 1}},
                          Case{1.0f, "happy", {0, 1, 0, 1}}, Case{1.01f, "", {0.5f, 0.5f, 0.5f, 0.2f}}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(config->GetSatisfactionSmiley(c.value), c.smiley);
        ExpectColor(config->GetSatisfactionColor(c.value), c.color);
    }
    // The global smileys are a list of their own: 0.9 would be "happy" in the other list, but here
    // it lies above the only maximum, 0.8.
    EXPECT_EQ(config->GetGlobalSatisfactionSmiley(0.8f), "global");
    EXPECT_EQ(config->GetGlobalSatisfactionSmiley(0.9f), "");
    ExpectColor(config->GetGlobalSatisfactionColor(0.9f), {0.5f, 0.5f, 0.5f, 0.2f});
    ExpectColor(config->GetGenericIconStateColor(0.3f), {0, 0, 1, 1});
    ExpectColor(config->GetGenericIconStateColor(0.31f), {1, 1, 1, 1});  // opaque white, not the faded one
}

// Unlike the smileys, a value above every maximum does not fall through to nothing: the last entry
// applies. With maxima 0.4 and 0.9, a value of 5 still gives "high", its count of 5 and its forced
// display.
TEST(ConfigPaxSatisfaction, ThoughtStateRulesTakeTheFirstEntryHoldingTheValueElseTheLast) {
    // The Searching rules leave out isColored and maxValue, so they run on the defaults. Food is
    // listed twice with different sprites to show which one wins.
    auto config = Read(Minimal(
        {{"stateThoughtTypeList",
          {{{"type", "EmotionResult"},
            {"isColored", true},
            {"iconPerValues", {{{"icon", "low"}, {"maxCountPerWave", 3}, {"maxValue", 0.4}},
                               {{"icon", "high"}, {"maxCountPerWave", 5}, {"maxValue", 0.9}, {"forceDisplay", true}}}}},
           {{"type", "Searching"}, {"iconPerValues", {{{"icon", "search"}}}}}}},
         {"targetThoughtTypeList", {{{"type", "Food"}, {"sprite", "food1"}}, {{"type", "Food"}, {"sprite", "food2"}}}},
         {"thoughtColorList", {{{"color", {1, 0, 0, 1}}, {"maxValue", 0.5}}, {{"color", {0, 1, 0, 1}}, {"maxValue", 1.1}}}}}));
    struct Case {
        float value;
        std::string icon;
        float maxCount;
        bool force;
    };
    for (const Case& c : {Case{0.1f, "low", 3, false}, Case{0.4f, "low", 3, false}, Case{0.41f, "high", 5, true},
                          Case{5.0f, "high", 5, true}}) {
        SCOPED_TRACE(c.value);
        // Icon, count and force flag are asked for separately but must come from the same entry
        // for the same value, so all three are checked for each case.
        EXPECT_EQ(config->GetThoughtStateIcon(PaxThoughtState::EmotionResult, c.value), c.icon);
        EXPECT_FLOAT_EQ(config->GetPassengerMaxCountPerWave(PaxThoughtState::EmotionResult, c.value), c.maxCount);
        EXPECT_EQ(config->EventInfoIsForceDisplay(PaxThoughtState::EmotionResult, c.value), c.force);
    }
    // A state without rules: no icon, no count, never forced, opaque white.
    EXPECT_EQ(config->GetThoughtStateIcon(PaxThoughtState::Delay, 0.0f), "");
    EXPECT_FLOAT_EQ(config->GetPassengerMaxCountPerWave(PaxThoughtState::Delay, 0.0f), 0.0f);
    EXPECT_FALSE(config->EventInfoIsForceDisplay(PaxThoughtState::Delay, 0.0f));
    // Coloured rules take the colour range; uncoloured ones stay white.
    ExpectColor(config->GetThoughtIconStateColor(PaxThoughtState::EmotionResult, 0.2f), {1, 0, 0, 1});
    ExpectColor(config->GetThoughtIconStateColor(PaxThoughtState::Searching, 0.2f), {1, 1, 1, 1});
    // With two entries for one target the first wins, so the order of the list matters; a target
    // without an entry gives an empty name.
    EXPECT_EQ(config->GetThoughtTargetIcon(PaxThoughtTarget::Food), "food1");
    EXPECT_EQ(config->GetThoughtTargetIcon(PaxThoughtTarget::Luxury), "");
}

// The affluence is clamped to its range and scaled to 0..1, the curve is read there, and the
// result is scaled to the thought range and cut to a whole number. For 2500 of 10000 the curve
// gives 0.25, hence 25 thoughts.
TEST(ConfigPaxSatisfaction, ThoughtsPerWaveFollowTheCurveOverTheClampedAffluence) {
    // A straight curve from 0 to 1 over the constructed ranges 0..10000 and 0..100.
    auto straight = Read(Minimal());
    struct Case {
        int32_t affluence;
        int32_t thoughts;
    };
    // 9999 gives 99.99 and is cut to 99, not rounded to 100. Values outside the range, -50 and
    // 20000, give the same as its ends.
    for (const Case& c : {Case{2500, 25}, Case{0, 0}, Case{10000, 100}, Case{20000, 100}, Case{-50, 0}, Case{9999, 99}})
        EXPECT_EQ(straight->GetThoughtMaxDisplay(c.affluence), c.thoughts) << c.affluence;
    // Shifted ranges: below the minimum counts as the minimum, above the maximum as the maximum.
    auto shifted = Read(Minimal({{"maxThoughtCountCurve",
                                  {{"curve", {{{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
                                              {{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}}},
                                   {"thoughtValueRange", {10, 30}},
                                   {"paxAffluenceRange", {100, 300}}}}}));
    EXPECT_EQ(shifted->GetThoughtMaxDisplay(0), shifted->GetThoughtMaxDisplay(100));
    EXPECT_EQ(shifted->GetThoughtMaxDisplay(100), 10);
    // Both range minimums take part: (200 - 100) / (300 - 100) = 0.5, and 10 + 0.5 × (30 - 10) =
    // 20.
    EXPECT_EQ(shifted->GetThoughtMaxDisplay(200), 20);
    EXPECT_EQ(shifted->GetThoughtMaxDisplay(1000), 30);
    // The range comes back as floats although it is configured and stored in whole numbers.
    EXPECT_EQ(shifted->GetThoughtMaxDisplayRange(), std::make_pair(10.0f, 30.0f));
}

// Icons need not be unique: CheckIn and Security share the delay icon, while BoardingTimeOut has a
// warning icon of its own.
TEST(ConfigPaxSatisfaction, TargetIconsAndAnUnknownTarget) {
    struct Case {
        PaxThoughtTarget target;
        const char* icon;
    };
    for (const Case& c : {Case{PaxThoughtTarget::Density, "PaxSatIcons/SP_PaxSatIcon_Terminal_Density"},
                          Case{PaxThoughtTarget::Food, "PaxSatIcons/SP_PaxSatIcon_Service_Restauration"},
                          Case{PaxThoughtTarget::Hygiene, "PaxSatIcons/SP_PaxSatIcon_Service_Hygiene"},
                          Case{PaxThoughtTarget::CheckIn, "PaxSatIcons/SP_PaxSatIcon_Terminal_Delay"},
                          Case{PaxThoughtTarget::Security, "PaxSatIcons/SP_PaxSatIcon_Terminal_Delay"},
                          Case{PaxThoughtTarget::BoardingTimeOut, "PaxSatIcons/SP_PaxSatIcon_StateWarningDelay"}})
        EXPECT_EQ(PaxThoughtTargetMethods::GetIcon(c.target), c.icon);
    // A number without an icon has to throw instead of giving some other icon. If a target with
    // the value 14 is ever added, this line needs a new number.
    EXPECT_THROW(PaxThoughtTargetMethods::GetIcon(static_cast<PaxThoughtTarget>(14)), std::out_of_range);
}

// One refused asset, described as a difference from Minimal().
struct SatisfactionRefusal {
    const char* name;
    json extra;
    // For changes that extra cannot express, since merging can add or replace a key but not remove
    // one. Null when extra is enough.
    std::function<void(json&)> tamper;
    std::string field;
    std::string reason;
};

void PrintTo(const SatisfactionRefusal& c, std::ostream* out) { *out << c.name; }

class ConfigPaxSatisfactionRefusal : public ::testing::TestWithParam<SatisfactionRefusal> {};

TEST_P(ConfigPaxSatisfactionRefusal, NamesTheFieldAndTheReason) {
    const SatisfactionRefusal& c = GetParam();
    json j = Minimal(c.extra);
    // The fields are merged first and the tampering comes last, so it sees the finished asset. The
    // test for null is needed because calling an empty std::function throws
    // std::bad_function_call.
    if (c.tamper) c.tamper(j);
    try {
        Read(j);
        FAIL() << "refused nothing";
    } catch (const ContentPackError& e) {
        // Only field and reason are compared, as the JSON is read directly here and does not come
        // from a file of a pack.
        EXPECT_EQ(e.Field(), c.field);
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
}

// Goes with the cases that replace maxThoughtCountCurve: the keys of Minimal() are lost there, and
// without these the asset would lack its curve as well as having a bad range.
const json kCurveKeys = {{{"time", 0}, {"value", 0}}, {{"time", 1}, {"value", 1}}};

// The two curve ranges follow different rules. The affluence range is a divisor, so its minimum
// must be strictly below its maximum and {5, 5} is refused; the thought range is only refused when
// the minimum exceeds the maximum, as in {30, 10}. Errors in nested lists carry the full path with
// every index, down to "stateThoughtTypeList[0].iconPerValues[0].maxCountPerWave". An empty
// iconPerValues is refused because the lookup falls back to the last entry, which must exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigPaxSatisfactionRefusal,
    ::testing::Values(
        SatisfactionRefusal{"ThresholdAboveOne", {{"delaySatisfactionWarningThreshold", 1.5}}, nullptr, "delaySatisfactionWarningThreshold",
                "between 0 and 1"},
        SatisfactionRefusal{"SpeedDeltaTooLarge", {{"speedSimulationDelta", 1000}}, nullptr, "speedSimulationDelta", "at most 100"},
        SatisfactionRefusal{"NegativeDensityDelta", {{"densitySimulationDelta", -1}}, nullptr, "densitySimulationDelta", "must not be negative"},
        SatisfactionRefusal{"NegativeShopDelta", {{"simulationShopProcessDelta", -0.5}}, nullptr, "simulationShopProcessDelta",
                "must not be negative"},
        SatisfactionRefusal{"NegativeRadius", {{"densityCheckRadius", -3}}, nullptr, "densityCheckRadius", "must not be negative"},
        SatisfactionRefusal{"HygieneRangeInverted", {{"minimumHygiene", 50}, {"maximumHygiene", 10}}, nullptr, "maximumHygiene",
                "below minimumHygiene"},
        SatisfactionRefusal{"DelayRangeInverted", {{"thoughtMinMaxDelay", {0.7, 0.1}}}, nullptr, "thoughtMinMaxDelay", "must not exceed"},
        SatisfactionRefusal{"NegativeWaveCooldown", {{"thoughtMinMaxWaveCooldown", {-1, 2}}}, nullptr, "thoughtMinMaxWaveCooldown[0]",
                "must not be negative"},
        SatisfactionRefusal{"AffluenceRangeWithoutWidth", {{"maxThoughtCountCurve", {{"curve", kCurveKeys}, {"paxAffluenceRange", {5, 5}}}}},
                nullptr, "maxThoughtCountCurve.paxAffluenceRange", "below the maximum"},
        SatisfactionRefusal{"ThoughtRangeInverted", {{"maxThoughtCountCurve", {{"curve", kCurveKeys}, {"thoughtValueRange", {30, 10}}}}},
                nullptr, "maxThoughtCountCurve.thoughtValueRange", "must not exceed"},
        SatisfactionRefusal{"CurveWithoutKeys", {{"maxThoughtCountCurve", {{"curve", json::array()}}}}, nullptr,
                "maxThoughtCountCurve.curve", "must not be empty"},
        SatisfactionRefusal{"StateRulesWithoutEntry", {{"stateThoughtTypeList", {{{"type", "Found"}, {"iconPerValues", json::array()}}}}},
                nullptr, "stateThoughtTypeList[0].iconPerValues", "must not be empty"},
        SatisfactionRefusal{"UnknownState", {{"stateThoughtTypeList", {{{"type", "Bored"}, {"iconPerValues", {{{"icon", "x"}}}}}}}}, nullptr,
                "stateThoughtTypeList[0].type", "unknown value"},
        SatisfactionRefusal{"NegativeCountPerWave",
                {{"stateThoughtTypeList", {{{"type", "Found"}, {"iconPerValues", {{{"maxCountPerWave", -1}}}}}}}}, nullptr,
                "stateThoughtTypeList[0].iconPerValues[0].maxCountPerWave", "must not be negative"},
        SatisfactionRefusal{"ColourChannelAboveOne", {{"thoughtColorList", {{{"color", {2, 0, 0, 1}}}}}}, nullptr,
                "thoughtColorList[0].color[0]", ""},
        SatisfactionRefusal{"NoFlightsToAverage", {{"flightsCountToCalculateAverageSatisfaction", 0}}, nullptr,
                "flightsCountToCalculateAverageSatisfaction", "above 0"},
        SatisfactionRefusal{"DensityCheckMissing", json::object(), [](json& j) { j.erase("secondsToDensityCheck"); }, "secondsToDensityCheck",
                "missing"}),
    [](const ::testing::TestParamInfo<SatisfactionRefusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport

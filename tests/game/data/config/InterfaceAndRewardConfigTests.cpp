// The camera, planning, popup, daily-reward, ad and analytics settings of the content pack: one of
// each read from the default pack with the values the screens derive from them, the refusals
// that would break a screen, and the daily reward's reward by type and its collection.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/config/AdConfig.h"
#include "game/data/config/AdUnit.h"
#include "game/data/config/AttributionEventTokens.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace interface_reward_config_tests {

using airport::testing::RefusedEntry;
using airport::testing::TestPack;
using nlohmann::json;

// Reads one pack and follows each settings object through its getters. Pointers are asserted
// before use, so a missing object ends the test instead of crashing it.
TEST(InterfaceAndRewardConfigs, TheDefaultPackHoldsOneOfEach) {
    TestPack pack;
    const auto loaded = ContentPack::Load(pack.Root());
    const auto* hangar = loaded->Get<PlaneHangarCameraInfo>();
    ASSERT_NE(hangar, nullptr);
    EXPECT_FLOAT_EQ(hangar->MinXRotation(), -44.0f);
    // The zoom is looked up by haul type, not by position in the list; a haul without an entry
    // gives null, which callers have to handle.
    EXPECT_EQ(hangar->ZoomFor(HaulType::MediumHaul)->GetHaulType(), HaulType::MediumHaul);
    EXPECT_EQ(hangar->ZoomFor(HaulType::LongHaul)->name(), "LongHaul");
    EXPECT_EQ(hangar->ZoomFor(HaulType::GeneralAviation), nullptr);  // keeps the previous settings
    const auto* planning = loaded->Get<UIPlanningInfo>();
    ASSERT_NE(planning, nullptr);
    // 15 minutes come from four steps an hour, 60 / 4.
    EXPECT_EQ(planning->StepDurationInMinutes(), 15);
    EXPECT_EQ(planning->FlightManipulationDelayInMinutes(), 30);
    const auto* slots = loaded->Get<PlanningSlotsConfig>();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->TotalContractSlotsCount(), 6);
    ASSERT_NE(slots->Currency(), nullptr);
    EXPECT_EQ(slots->Currency()->Id(), "hard_currency");
    EXPECT_NE(loaded->Get<MicroMessageConfig>(), nullptr);
    EXPECT_NE(loaded->Get<UISelectInfo>(), nullptr);
    EXPECT_EQ(loaded->All<AircraftPopupTimerStyle>().size(), 10u);
    const auto* rewards = loaded->Get<DailyRewardsInfo>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(rewards->WelcomeRewards().empty());
    EXPECT_EQ(rewards->WelcomeRewards().size(), 7u);
    EXPECT_EQ(rewards->StreakRewards().size(), 7u);
    // Each month's track holds 31 rewards whatever the length of the month, February included.
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(rewards->MonthRewards(month).size(), 31u) << month;
    EXPECT_EQ(rewards->ChristmasCalendarSetups().size(), 2u);
    // A month outside 1 to 12 gives an empty list and does not throw.
    EXPECT_TRUE(rewards->MonthRewards(13).empty());
    EXPECT_FALSE(rewards->ChristmasCalendarSetups().empty());
    const auto* ads = loaded->Get<AdConfig>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->SpeedupFuelDeliveryValues().size(), 3u);
    // Every origin's rewarded unit, and the attribution tokens.
    ASSERT_EQ(ads->RewardedAdUnits().size(), 5u);
    // The size asserted above makes index 3 valid. The position is pinned too, so reordering the
    // units in the pack fails here.
    EXPECT_EQ(ads->RewardedAdUnits()[3].origin, AdOrigin::SkipTime);
    ASSERT_NE(ads->RewardedAdUnits()[3].adUnit, nullptr);
    EXPECT_EQ(ads->RewardedAdUnits()[3].adUnit->UnitId(), "rewarded_skiptime");
    const auto* tokens = loaded->Get<AttributionEventTokens>();
    ASSERT_NE(tokens, nullptr);
    EXPECT_EQ(tokens->LevelUpToken(), "t4xzre");
    EXPECT_EQ(tokens->ShopPurchaseToken(), "k8rzoy");
    ASSERT_NE(loaded->Get<AnalyticsInfo>(), nullptr);
    const auto* timeSpread = loaded->Get<AircraftTimeSpreadConfig>();
    ASSERT_NE(timeSpread, nullptr);
    EXPECT_EQ(timeSpread->SimulationTimeStep(), 10);
    EXPECT_EQ(timeSpread->SimulationRecordInterval(), 600);
    // The high threshold may not lie below the low one; the HighBelowLow case relies on this 3
    // when it sets the high one to 2.
    EXPECT_EQ(timeSpread->LowChargeThreshold(), 3);
    EXPECT_EQ(timeSpread->HighChargeThreshold(), 4);
    EXPECT_FALSE(timeSpread->EquipmentUsageEstimation());
    EXPECT_FALSE(timeSpread->FlightTimeEstimation());
}

// The division drops the remainder: seven steps give 60 / 7 = 8 minutes, not 8.57. Sixty steps
// give 1 minute, the shortest step there can be; 61 would give 0, which is why the loader stops at
// 60.
TEST(InterfaceAndRewardConfigs, APlanningStepLastsSixtyOverTheStepsInWholeMinutes) {
    struct Case {
        int steps;
        int minutes;
    };
    for (const Case c : {Case{4, 15}, Case{7, 8}, Case{1, 60}, Case{60, 1}}) {
        UIPlanningInfo info;
        // Set directly on the object, so the loader's range check plays no part and only the
        // arithmetic is tested.
        info._additionalStepsPerHour = c.steps;
        EXPECT_EQ(info.StepDurationInMinutes(), c.minutes) << c.steps;
    }
    // A config that no file has filled adds nothing to its starting slots, so the total equals
    // them.
    PlanningSlotsConfig none;
    EXPECT_EQ(none.TotalContractSlotsCount(), none.StartingPlanningSlotsCount());
}

class InterfaceAndRewardRefusal : public ::testing::TestWithParam<RefusedEntry> {};

// Each case edits one file of an otherwise valid pack, then expects the load to name that file,
// the field and the reason. An edit must therefore break a single rule, or another refusal could
// come first.
TEST_P(InterfaceAndRewardRefusal, NamesTheFileTheFieldAndTheReason) {
    const RefusedEntry& c = GetParam();
    TestPack pack;
    pack.Edit(c.file, c.edit);
    pack.ExpectRefused(c.field, c.reason, c.file);
}

// Many cases depend on what the pack holds. The December track has 31 rewards, so calendar boxes
// may point at 0 to 30, and 31 is the first index beyond it. Erasing zoom entry 2 leaves two of
// the three required. In the ad speed-ups 600 is valid, so the path must name entry 1. The token
// cases split the rule: t4xz is lower-case but too short, while W8LNFZ has the right length and
// the wrong case. Zero steps are refused because the step length divides by them.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterfaceAndRewardRefusal,
    ::testing::Values(
        RefusedEntry{"NoPlanningStep", "ui/planning_window_info.json", [](json& j) { j["additionalStepsPerHour"] = 0; }, "additionalStepsPerHour",
                     "must be above 0"},
        RefusedEntry{"NoForecastStep", "ui/aircraft_time_spread_config.json", [](json& j) { j["simulationTimeStep"] = 0; },
                     "simulationTimeStep", "must be above 0"},
        RefusedEntry{"NoForecastInterval", "ui/aircraft_time_spread_config.json", [](json& j) { j["simulationRecordInterval"] = -600; },
                     "simulationRecordInterval", "must be above 0"},
        RefusedEntry{"HighBelowLow", "ui/aircraft_time_spread_config.json", [](json& j) { j["highChargeThreshold"] = 2; },
                     "highChargeThreshold", "lies below lowChargeThreshold"},
        RefusedEntry{"NoTaxiSpeed", "aircraft_models/settings/aircraft_speed_info.json", [](json& j) { j["taxiwaySpeed"] = 0; },
                     "taxiwaySpeed", "must be above 0"},
        RefusedEntry{"StepsOfNoMinute", "ui/planning_window_info.json", [](json& j) { j["additionalStepsPerHour"] = 61; },
                     "additionalStepsPerHour", "at most 60"},
        RefusedEntry{"TwoHangarZooms", "ui/plane_hangar_camera_info.json", [](json& j) { j["planeHangarCameraZoomInfo"].erase(2); },
                     "planeHangarCameraZoomInfo", "needs three entries"},
        RefusedEntry{"UnknownHaul", "ui/plane_hangar_camera_info.json", [](json& j) { j["planeHangarCameraZoomInfo"][0]["haulType"] = "Cargo"; },
                     "planeHangarCameraZoomInfo[0].haulType", "unknown value"},
        RefusedEntry{"CalendarBoxTwice", "liveops/daily_rewards_info.json", [](json& j) { j["christmasCalendarSetups"][0]["rewards"] = {0, 0}; },
                     "christmasCalendarSetups[0].rewards", "holds two rewards"},
        RefusedEntry{"CalendarBoxBeyondDecember", "liveops/daily_rewards_info.json",
                     [](json& j) { j["christmasCalendarSetups"][1]["rewards"] = {0, 31}; }, "christmasCalendarSetups[1].rewards",
                     "beyond the December track"},
        RefusedEntry{"UnknownRewardType", "liveops/daily_rewards_info.json", [](json& j) { j["welcomeRewards"][0]["rewardType"] = "Gift"; },
                     "welcomeRewards[0].rewardType", "unknown value"},
        RefusedEntry{"UnknownTimerType", "ui/aircraft_popup_timer_styles/fuel.json", [](json& j) { j["type"] = "Deicing"; }, "type",
                     "unknown value"},
        RefusedEntry{"NegativeAdSpeedUp", "ads/AdConfig.json", [](json& j) { j["speedupBuildableValues"] = {600, -1}; },
                     "speedupBuildableValues[1]", "must be above 0"},
        RefusedEntry{"AdUnitNotRewarded", "ads/AdConfig.json", [](json& j) { j["rewardedAdUnits"][0]["adUnit"] = "quenby_ads_config"; },
                     "rewardedAdUnits[0].adUnit", "is not a RewardedAdUnit"},
        RefusedEntry{"AdUnitOriginTwice", "ads/AdConfig.json", [](json& j) { j["rewardedAdUnits"][1]["origin"] = "FuelSpeedUp"; },
                     "rewardedAdUnits[1].origin", "already gives a unit"},
        RefusedEntry{"AdUnitUnknownOrigin", "ads/AdConfig.json", [](json& j) { j["rewardedAdUnits"][0]["origin"] = "Banner"; },
                     "rewardedAdUnits[0].origin", "unknown value"},
        RefusedEntry{"AdUnitWithoutId", "ads/RewardedAdUnit_skiptime.json", [](json& j) { j["androidId"] = ""; }, "androidId", "must not be empty"},
        RefusedEntry{"ShortAttributionToken", "startup/attribution_event_tokens.json", [](json& j) { j["levelUpToken"] = "t4xz"; }, "levelUpToken",
                     "six lower-case letters or digits"},
        RefusedEntry{"UpperCaseAttributionToken", "startup/attribution_event_tokens.json", [](json& j) { j["iapToken"] = "W8LNFZ"; }, "iapToken",
                     "six lower-case letters or digits"}),
    [](const ::testing::TestParamInfo<RefusedEntry>& info) { return std::string(info.param.name); });

// An entry has a separate slot for each kind of reward, and rewardType decides which slot counts.
// The test fills the slots and switches the type on a single entry to show that the choice is made
// at each call.
TEST(DailyReward, GivesTheRewardOfItsTypeAndCollectsItAsACalendarReward) {
    DailyRewardsReward entry;
    entry.rewardType = RewardType::Currency;
    EXPECT_EQ(entry.GetReward(), nullptr);  // the designer left it empty
    entry.Collect();                         // nothing to collect

    // The entry owns its rewards through unique_ptr, and the getters hand out plain pointers that
    // are valid only while the entry keeps them. Both slots are filled here so that the type alone
    // can explain which one is returned.
    entry.currencyReward = std::make_unique<CurrencyReward>();
    entry.experienceReward = std::make_unique<ExperienceReward>(30);
    // The type is still Currency, so asking for an ExperienceReward gives null even though that
    // slot is filled.
    EXPECT_EQ(entry.GetReward<ExperienceReward>(), nullptr);  // asked as the wrong kind
    EXPECT_EQ(entry.CurrentReward(), entry.currencyReward.get());
    EXPECT_EQ(entry.GetReward<CurrencyReward>(), entry.currencyReward.get());

    // Nothing else changes, yet from here the experience reward is the current one.
    entry.rewardType = RewardType::Experience;
    int64_t granted = 0;
    // Collecting reaches the game through this hook, so it must be in place before Collect.
    // Summing instead of assigning means a second grant would show as 60, not 30.
    RewardGrants::Hooks().grantExperience = [&granted](int64_t experience) { granted += experience; };
    entry.Collect();
    EXPECT_EQ(granted, 30);
    EXPECT_TRUE(entry.experienceReward->IsCollected().Value());
    EXPECT_TRUE(entry.IsExperienceReward());

    entry.rewardType = RewardType::Buildable;  // left empty: none
    EXPECT_EQ(entry.GetReward(), nullptr);
    // A type that has no slot throws, unlike a known type whose slot is empty, which gives null.
    // Callers can thus tell a reward left out from an invalid type.
    entry.rewardType = static_cast<RewardType>(8);
    EXPECT_THROW(entry.GetReward(), std::out_of_range);
}

}  // namespace interface_reward_config_tests
}  // namespace airport

// Upgrade configurations in the content pack: levels with their prices in a configured currency,
// live-event levels, values that divide or count checked at load, and the display of each level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/CultureInfo.h"
#include "game/data/config/AoEInfo.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractRefreshInfo.h"
#include "game/data/config/ContractsToGenerateInfo.h"
#include "game/data/config/ContractsToSignLimitInfo.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/data/config/HaulTypeCompatibilityInfo.h"
#include "game/data/config/ItemProductionInfo.h"
#include "game/data/config/MaintenanceAgentCountInfo.h"
#include "game/data/config/MaintenanceAgentLevelInfo.h"
#include "game/data/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "game/data/config/RoadMarkingsInfo.h"
#include "game/data/config/SpeedInfo.h"
#include "game/data/config/SupplyLimitInfo.h"
#include "game/data/config/TimerUpgradeInfo.h"
#include "game/data/config/TruckCountUpgradeInfo.h"
#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "game/data/config/WearReductionInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/config/LiveEventData.h"
#include "platform/localization/Localization.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/simulation/equipment/IUpgrade.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

// Completes a level's own values with a price in the "dollar" currency, which comes from the
// default pack that TestPack copies. The key is assigned, so a purchasePrice already among the
// values is replaced: a case that needs another currency has to write its level by hand, as
// UnknownCurrency does below.
json Level(json values, int64_t price = 100) {
    values["purchasePrice"] = {{"currency", "dollar"}, {"value", price}};
    return values;
}

// Wraps levels in the id and text keys that an upgrade asset carries. The levels must form a JSON
// array: {Level(...)} gives an array of one, because a braced list becomes an object only when
// each element is a pair starting with a string. Fields of a single kind, such as the type of a
// flow upgrade, are set on the result afterwards.
json UpgradeAsset(const std::string& type, const std::string& id, json levels) {
    return {{"$type", type},
            {"id", id},
            {"titleKey", "T"},
            {"descriptionKey", "D"},
            {"upgradeDescriptionKey", "U"},
            {"upgradeLevels", std::move(levels)}};
}

// Reads the source tree's own pack, not a copy, so an edit of the shipped data can fail this test
// with no change of code. It relies on three ids and on the number and order of the haul type
// levels.
TEST(UpgradeConfig, TheDefaultPackHasRunwayUpgradesPricedInItsCurrencies) {
    auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    auto* hauls = dynamic_cast<HaulTypeCompatibilityInfo*>(pack->Find("runway_haul_type_compatibility"));
    ASSERT_NE(hauls, nullptr);
    // Stops the test when the count differs, so that the index 1 below stays within the levels.
    ASSERT_EQ(hauls->UpgradeLevels().size(), 3u);
    const HaulTypeCompatibilityUpgradeLevel& medium = hauls->UpgradeLevels()[1];
    ASSERT_NE(medium.PurchasePrice().Currency(), nullptr);
    EXPECT_EQ(medium.PurchasePrice().Currency()->Type(), CurrencyType::Dollar);
    EXPECT_GT(medium.PurchasePrice().Value(), 0);
    // A level lists its full set of haul types, not just what it adds: the second one repeats
    // ShortHaul before MediumHaul. Vectors compare element by element, so the order in the JSON
    // counts too.
    EXPECT_EQ(medium.CompatibleHaulTypes(), (std::vector<HaulType>{HaulType::ShortHaul, HaulType::MediumHaul}));
    EXPECT_NE(dynamic_cast<AsphaltInfo*>(pack->Find("runway_asphalt")), nullptr);
    EXPECT_NE(dynamic_cast<CurrencyInfo*>(pack->Find("hard_currency")), nullptr);
}

// Walks whatever upgrades the pack holds, so one added to the data is covered here without being
// named. A class that the factory catalogue cannot build shows up as an exception or a null.
TEST(UpgradeConfig, EveryUpgradeOfTheDefaultPackIsMadeIntoItsUpgrade) {
    auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    const std::vector<UpgradeInfo*> infos = pack->All<UpgradeInfo>();
    // An empty list would skip the loop and let the test pass without checking a single upgrade.
    ASSERT_FALSE(infos.empty());
    for (UpgradeInfo* info : infos) {
        if (dynamic_cast<TruckLevelUpgradeInfo*>(info)) continue;  // the airport-wide levels, made by their own factories
        // An exception becomes a failure that carries the id, and the loop goes on, so one run
        // reports each upgrade that cannot be made.
        EXPECT_NO_THROW(EXPECT_NE(UpgradeFactoryCatalogue::CreateEquipmentUpgrade(info, rx::ReactiveCollection<int64_t>{0}, info->Id()),
                                  nullptr))
            << info->Id();
    }
}

// The kinds the default pack does not use yet load as well, each with its own values.
TEST(UpgradeConfig, EveryKindLoadsFromThePackAndIsMadeIntoItsUpgrade) {
    // The assets join a private copy of the default pack, whose currency they refer to. They must
    // all be written before Load, which reads the folder.
    TestPack pack;
    pack.Write("upgrades/t_refresh.json", UpgradeAsset("ContractRefreshInfo", "t_refresh", {Level({{"contractRefreshTimerInMinutes", 90.0}})}));
    pack.Write("upgrades/t_generate.json", UpgradeAsset("ContractsToGenerateInfo", "t_generate", {Level({{"additionalContracts", 2}})}));
    pack.Write("upgrades/t_sign.json", UpgradeAsset("ContractsToSignLimitInfo", "t_sign", {Level({{"contractsToSignLimit", 3}})}));
    pack.Write("upgrades/t_supply.json", UpgradeAsset("SupplyLimitInfo", "t_supply", {Level({{"supplyLimit", 40}})}));
    pack.Write("upgrades/t_trucks.json", UpgradeAsset("TruckCountUpgradeInfo", "t_trucks", {Level({{"truckCount", 2}})}));
    pack.Write("upgrades/t_hangar.json", UpgradeAsset("PlaneHangarHaulTypeUpgradeInfo", "t_hangar", {Level({{"haulType", "LongHaul"}})}));
    // The flow type belongs to the asset and not to a level, so it is set beside upgradeLevels
    // once the common fields are built.
    json flow = UpgradeAsset("FlowUpgradeInfo", "t_flow", {Level({{"flow", 2.0}})});
    flow["type"] = "FixedTimeInSeconds";
    pack.Write("upgrades/t_flow.json", flow);
    auto loaded = ContentPack::Load(pack.Root());

    const auto* refresh = dynamic_cast<ContractRefreshInfo*>(loaded->Find("t_refresh"));
    ASSERT_NE(refresh, nullptr);
    // The timer stays in minutes, as configured: 90.0 in the JSON is read back as 90, with no
    // conversion to seconds or hours.
    EXPECT_FLOAT_EQ(refresh->UpgradeLevels()[0].ContractRefreshTimer(), 90.0f);
    EXPECT_EQ(dynamic_cast<ContractsToGenerateInfo*>(loaded->Find("t_generate"))->UpgradeLevels()[0].GetFormattedValue(), "2");
    EXPECT_EQ(dynamic_cast<ContractsToSignLimitInfo*>(loaded->Find("t_sign"))->UpgradeLevels()[0].GetFormattedValue(), "3");
    EXPECT_EQ(dynamic_cast<SupplyLimitInfo*>(loaded->Find("t_supply"))->UpgradeLevels()[0].SupplyLimit(), 40);
    EXPECT_EQ(dynamic_cast<TruckCountUpgradeInfo*>(loaded->Find("t_trucks"))->UpgradeLevels()[0].TruckCount(), 2);
    // The JSON holds the enum value by name, and loading turns "LongHaul" into HaulType::LongHaul.
    // The flow type below is read in the same way.
    EXPECT_EQ(dynamic_cast<PlaneHangarHaulTypeUpgradeInfo*>(loaded->Find("t_hangar"))->UpgradeLevels()[0].HaulType(), HaulType::LongHaul);
    const auto* loadedFlow = dynamic_cast<FlowUpgradeInfo*>(loaded->Find("t_flow"));
    ASSERT_NE(loadedFlow, nullptr);
    EXPECT_EQ(loadedFlow->FlowType(), FlowType::FixedTimeInSeconds);
    // Asks for each asset again through the common base UpgradeInfo, which is what the factory
    // takes. The id goes into the message, as the failing line alone would not tell which of the
    // kinds broke.
    for (const char* id : {"t_refresh", "t_generate", "t_sign", "t_supply", "t_trucks", "t_hangar", "t_flow"}) {
        auto* info = dynamic_cast<UpgradeInfo*>(loaded->Find(id));
        ASSERT_NE(info, nullptr) << id;
        EXPECT_NE(UpgradeFactoryCatalogue::CreateEquipmentUpgrade(info, rx::ReactiveCollection<int64_t>{0}, "equipment_1"), nullptr) << id;
    }
}

// An upgrade can carry two lists of levels, the normal ones and those of its live event. The test
// reads both lists directly, then checks which one UpgradeLevels() picks while the event is not
// running.
TEST(UpgradeConfig, AnUpgradeBelongsToALiveEventWithItsOwnLevels) {
    TestPack pack;
    pack.Write("live_events/summer.json", {{"$type", "LiveEventData"}, {"id", "summer"}});
    // Just the second level sets actionPoints, so the first one shows the value taken when the
    // field is left out.
    json upgrade = UpgradeAsset("SpeedInfo", "desk_speed", {Level({{"speedInMin", 2.0}}), Level({{"speedInMin", 3.0}, {"actionPoints", 2}})});
    // The event is given by id. Loading resolves it to the LiveEventData asset written above,
    // which is why a pointer can be checked below.
    upgrade["liveEventData"] = "summer";
    upgrade["eventUpgradeLevels"] = {Level({{"speedInMin", 4.0}}), Level({{"speedInMin", 6.0}})};
    pack.Write("upgrades/desk_speed.json", upgrade);

    auto loaded = ContentPack::Load(pack.Root());
    auto* speed = dynamic_cast<SpeedInfo*>(loaded->Find("desk_speed"));
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(speed->GetLiveEventData(), nullptr);
    EXPECT_EQ(speed->GetLiveEventData()->Id(), "summer");
    // The speeds differ between the lists, 2 and 3 against 4 and 6, so a mix-up of the two could
    // not go unnoticed.
    EXPECT_FLOAT_EQ(speed->EventUpgradeLevels()[1].Speed(), 6.0f);
    EXPECT_EQ(speed->NormalUpgradeLevels()[1].ActionPoints(), 2);
    EXPECT_EQ(speed->NormalUpgradeLevels()[0].ActionPoints(), 1);  // the default
    // No main event runs: the normal levels.
    EXPECT_FLOAT_EQ(speed->UpgradeLevels()[0].Speed(), 2.0f);
}

// One broken upgrade and the error it must cause. The field is compared whole, with its level
// index, as in upgradeLevels[0].flow, while the reason needs to be just a part of the message. The
// name becomes the test's name, so it must be unique in the table and made of letters, digits or
// underscores.
struct RefusedUpgrade {
    const char* name;
    json upgrade;
    std::string field;
    std::string reason;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const RefusedUpgrade& c, std::ostream* out) { *out << c.name; }

class UpgradeConfigRefusal : public ::testing::TestWithParam<RefusedUpgrade> {};

// Each case writes its asset into a fresh copy of the default pack, so the broken file is the one
// difference from a pack that loads, and no case sees the file of another.
TEST_P(UpgradeConfigRefusal, NamesTheFileTheEntryAndTheReason) {
    const RefusedUpgrade& c = GetParam();
    TestPack pack;
    pack.Write("upgrades/broken.json", c.upgrade);
    pack.ExpectRefused(c.field, c.reason, "config/upgrades/broken.json");
}

// Most cases spoil one value of an otherwise complete asset, so that the expected error is the
// first one met. NoLevels spells out json::array(), since empty braces would give a JSON null
// instead of an empty list. The value 1e39 is a valid double but lies above the largest float,
// about 3.4e38. In UnknownCurrency nothing has the id "gold", while in PriceInSomethingElse "fuel"
// exists but is of another class. The index in compatibleHaulTypes[1] points at "Rocket", the
// second name, as "ShortHaul" before it is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeConfigRefusal,
    ::testing::Values(
        RefusedUpgrade{"NoLevels", UpgradeAsset("AsphaltInfo", "a", json::array()), "upgradeLevels", "must not be empty"},
        RefusedUpgrade{"LevelsMissing",
                       json{{"$type", "AoEInfo"}, {"id", "a"}, {"titleKey", "T"}, {"descriptionKey", "D"}, {"upgradeDescriptionKey", "U"}},
                       "upgradeLevels", "missing"},
        RefusedUpgrade{"ZeroSpeed", UpgradeAsset("SpeedInfo", "a", {Level({{"speedInMin", 0}})}), "upgradeLevels[0].speedInMin",
                       "must be above 0"},
        RefusedUpgrade{"NoActionPoint", UpgradeAsset("SpeedInfo", "a", {Level({{"speedInMin", 1}, {"actionPoints", 0}})}),
                       "upgradeLevels[0].actionPoints", "must be above 0"},
        RefusedUpgrade{"ZeroFlow", UpgradeAsset("FlowUpgradeInfo", "a", {Level({{"flow", 0.0}})}), "upgradeLevels[0].flow", "must be above 0"},
        RefusedUpgrade{"ZeroCapacity", UpgradeAsset("CapacityInfo", "a", {Level({{"capacity", 0}, {"capacityCostCoefficient", 1}})}),
                       "upgradeLevels[0].capacity", "must be above 0"},
        RefusedUpgrade{"ZeroRefreshTimer", UpgradeAsset("ContractRefreshInfo", "a", {Level({{"contractRefreshTimerInMinutes", 0}})}),
                       "upgradeLevels[0].contractRefreshTimerInMinutes", "must be above 0"},
        RefusedUpgrade{"ProductionBeyondAFloat",
                       UpgradeAsset("ItemProductionInfo", "a", {Level({{"productionSpeed", 1e39}, {"productionCostCoefficient", 1}})}),
                       "upgradeLevels[0].productionSpeed", "out of range"},
        RefusedUpgrade{"ReductionAboveTheWhole", UpgradeAsset("WearReductionInfo", "a", {Level({{"reductionPercentage", 1.5}})}),
                       "upgradeLevels[0].reductionPercentage", "between 0 and 1"},
        RefusedUpgrade{"NegativeTruckCount", UpgradeAsset("TruckCountUpgradeInfo", "a", {Level({{"truckCount", -1}})}),
                       "upgradeLevels[0].truckCount", "must not be negative"},
        RefusedUpgrade{"NegativePrice", UpgradeAsset("AoEInfo", "a", {Level({{"aoeRadius", 5}}, -10)}), "upgradeLevels[0].purchasePrice.value",
                       "must not be negative"},
        RefusedUpgrade{"NegativeDailyCost", UpgradeAsset("AoEInfo", "a", {Level({{"aoeRadius", 5}, {"additionalDailyCost", -1}})}),
                       "upgradeLevels[0].additionalDailyCost", "must not be negative"},
        RefusedUpgrade{"UnknownCurrency",
                       UpgradeAsset("AoEInfo", "a", {json{{"aoeRadius", 5}, {"purchasePrice", {{"currency", "gold"}, {"value", 1}}}}}),
                       "upgradeLevels[0].purchasePrice.currency", "unknown reference 'gold'"},
        RefusedUpgrade{"PriceInSomethingElse",
                       UpgradeAsset("AoEInfo", "a", {json{{"aoeRadius", 5}, {"purchasePrice", {{"currency", "fuel"}, {"value", 1}}}}}),
                       "upgradeLevels[0].purchasePrice.currency", "is not a CurrencyInfo"},
        RefusedUpgrade{"UnknownHaulType",
                       UpgradeAsset("HaulTypeCompatibilityInfo", "a", {Level({{"compatibleHaulTypes", {"ShortHaul", "Rocket"}}})}),
                       "upgradeLevels[0].compatibleHaulTypes[1]", "unknown value 'Rocket'"},
        // No equipment can set up an upgrade of this class: refused with the pack, naming the asset.
        RefusedUpgrade{"NoUpgradeIsMadeOfTheClass", UpgradeAsset("TimerUpgradeInfo", "worksite_timer", {Level({{"timerInMinutes", 30}})}),
                       "$type", "'worksite_timer'"},
        RefusedUpgrade{"MisspeltField", UpgradeAsset("AoEInfo", "a", {Level({{"aoeRadius", 5}, {"aoeRaduis", 6}})}),
                       "upgradeLevels[0].aoeRaduis", "unknown field"}),
    [](const ::testing::TestParamInfo<RefusedUpgrade>& info) { return std::string(info.param.name); });

// Levels are built directly from values here, without a pack, so the load checks do not apply and
// even values they would refuse can be shown.
TEST(UpgradeLevelDisplay, ShowsEachKindsValueAsDesigned) {
    // Culture and texts are set through static calls and outlive a test, so each display test sets
    // both itself and does not depend on what ran before.
    CultureInfo::SetCurrentCulture("en-US");
    platform::Localization::LoadFromJson("English", R"({"Config": {"AircraftTypes": {"SH": "SH", "MH": "MH"}}})");
    EXPECT_EQ(ContractRefreshUpgradeLevel(45.0f).GetFormattedValue(), "45 min");
    EXPECT_EQ(ContractRefreshUpgradeLevel(90.0f).GetFormattedValue(), "1h 30 min");
    // The speed is per second and the display per day: 0.5 times 86,400 seconds is 43,200.
    EXPECT_EQ(ItemProductionUpgradeLevel(0.5f, 1).GetFormattedValue(), "43,200");
    EXPECT_EQ(FlowUpgradeLevel(1.5f).GetFormattedValue(), "90.0");
    // Speed and action points are multiplied, then scaled from minutes to an hour: 0.5 times 3
    // times 60 is 90.
    EXPECT_EQ(SpeedUpgradeLevel(0.5f, 3).GetFormattedValue(), "90");
    EXPECT_EQ(HaulTypeCompatibilityUpgradeLevel(std::vector<HaulType>{}).GetFormattedValue(), "");
    // Values no level of the pack can hold still show without reaching an integer as NaN or infinity.
    EXPECT_EQ(SpeedUpgradeLevel(3e38f, 1000).GetFormattedValue(), "2147483647");
    // The product exceeds a signed 64-bit integer, so the largest one is shown. The passenger
    // display above stops at the 32-bit maximum in the same way.
    EXPECT_EQ(ItemProductionUpgradeLevel(3e38f, 1).GetFormattedValue(), "9,223,372,036,854,775,807");
    // The time is held at its upper limit too: 2h 48 min is what remains, after whole days are
    // dropped, of the largest signed 64-bit count of 100-nanosecond ticks.
    EXPECT_EQ(ContractRefreshUpgradeLevel(3e38f).GetFormattedValue(), "2h 48 min");
}

// One row of the display table. The text is a function and not a finished string because the rows
// are built before any test body runs, when the culture and the haul type texts are not set yet.
// Calling it inside the test formats the value under the right settings.
struct LevelText {
    const char* name;
    std::function<std::string()> text;
    std::string expected;
};
void PrintTo(const LevelText& c, std::ostream* out) { *out << c.name; }

class UpgradeLevelText : public ::testing::TestWithParam<LevelText> {};

// In the English culture the display tables are written for.
TEST_P(UpgradeLevelText, IsTheDesignedDisplayOfTheValue) {
    CultureInfo::SetCurrentCulture("en-US");
    // The haul type display looks its short names up in the localization, so the rows with hauls
    // need these entries.
    platform::Localization::LoadFromJson("English", R"({"Config": {"AircraftTypes": {"SH": "SH", "MH": "MH", "LH": "LH"}}})");
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

std::vector<LevelText> LevelTexts() {
    return {
        {"AoERadius", [] { return AoEUpgradeLevel(12).GetFormattedValue(); }, "12"},
        {"AsphaltShowsTheResistance", [] { return AsphaltUpgradeLevel(0.5f, 7).GetFormattedValue(); }, "7"},
        {"CapacityWithSeparators", [] { return CapacityUpgradeLevel(12000, 1).GetFormattedValue(); }, "12,000"},
        {"RefreshUnderAnHour", [] { return ContractRefreshUpgradeLevel(45.0f).GetFormattedValue(); }, "45 min"},
        {"RefreshJustUnderAnHour", [] { return ContractRefreshUpgradeLevel(59.5f).GetFormattedValue(); }, "59 min"},
        {"RefreshOfAnHour", [] { return ContractRefreshUpgradeLevel(60.0f).GetFormattedValue(); }, "1h 0 min"},
        {"RefreshOverAnHour", [] { return ContractRefreshUpgradeLevel(90.0f).GetFormattedValue(); }, "1h 30 min"},
        {"RefreshOverADayShowsTheHoursPart", [] { return ContractRefreshUpgradeLevel(1530.0f).GetFormattedValue(); }, "1h 30 min"},
        {"ContractsToGenerate", [] { return ContractsToGenerateUpgradeLevel(3).GetFormattedValue(); }, "3"},
        {"ContractsToSign", [] { return ContractsToSignLimitUpgradeLevel(4).GetFormattedValue(); }, "4"},
        {"FlowPerMinuteOneDecimal", [] { return FlowUpgradeLevel(0.01f).GetFormattedValue(); }, "0.6"},
        {"FlowPerMinute", [] { return FlowUpgradeLevel(1.5f).GetFormattedValue(); }, "90.0"},
        {"Hauls", [] { return HaulTypeCompatibilityUpgradeLevel(std::vector<HaulType>{HaulType::ShortHaul, HaulType::MediumHaul}).GetFormattedValue(); },
         "SH, MH"},
        {"NoHauls", [] { return HaulTypeCompatibilityUpgradeLevel(std::vector<HaulType>{}).GetFormattedValue(); }, ""},
        {"ItemsPerDay", [] { return ItemProductionUpgradeLevel(0.5f, 1).GetFormattedValue(); }, "43,200"},
        {"ItemsPerDayHalfToEvenDown", [] { return ItemProductionUpgradeLevel(2.5f / 86400.0f, 1).GetFormattedValue(); }, "2"},
        {"ItemsPerDayHalfToEvenUp", [] { return ItemProductionUpgradeLevel(1.5f / 86400.0f, 1).GetFormattedValue(); }, "2"},
        {"RoadMarkings", [] { return RoadMarkingsUpgradeLevel(0.25f).GetFormattedValue(); }, "0.25"},
        {"PassengersPerHour", [] { return SpeedUpgradeLevel(0.5f, 3).GetFormattedValue(); }, "90"},
        {"PassengersPerHourHalfAwayFromZero", [] { return SpeedUpgradeLevel(2.5f / 60.0f, 1).GetFormattedValue(); }, "3"},
        {"SupplyLimit", [] { return SupplyLimitUpgradeLevel(500).GetFormattedValue(); }, "500"},
        {"Timer", [] { return TimerUpgradeLevel(30).GetFormattedValue(); }, "30"},
        {"TruckCount", [] { return TruckCountUpgradeLevel(2).GetFormattedValue(); }, "2"},
        {"TruckLevel", [] { return TruckLevelUpgradeLevel(nullptr, 3).GetFormattedValue(); }, "3"},
        {"WearReductionPercentage", [] { return WearReductionUpgradeLevel(0.25f).GetFormattedValue(); }, "25 %"},
        {"MaintenanceAgentFactor", [] { return MaintenanceAgentUpgradeLevel(0.1f).GetFormattedValue(); }, "10 %"},
        {"MaintenanceAgentCount", [] { return MaintenanceAgentCount(5).GetFormattedValue(); }, "5"},
    };
}

// Names each test after its row instead of its index, so inserting a row does not rename the ones
// after it.
INSTANTIATE_TEST_SUITE_P(Table, UpgradeLevelText, ::testing::ValuesIn(LevelTexts()),
                         [](const ::testing::TestParamInfo<LevelText>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport

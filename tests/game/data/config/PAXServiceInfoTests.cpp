// The configurations of the terminal's queued equipment and gate-area services in the content
// pack: passenger services, shops, seat packages and queue settings read with their references,
// and every value that counts, divides or multiplies checked at load.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/EngineSeatPackageInfo.h"
#include "game/data/config/PAXServiceInfo.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/config/QueueInfo.h"
#include "game/data/config/ShopInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/config/CurrencyInfo.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using airport::testing::With;
using airport::testing::Without;
using nlohmann::json;

// A complete, valid shop: the refusal cases below change one or two of its fields with With or
// Without, so everything else in the asset stays acceptable. It leaves out maxUsagesPerPax, which
// lets the read test see the default of 1. The service "shopping" comes from WriteServices, while
// the currency "dollar" is written nowhere here and must already be in the pack that TestPack
// provides.
json Shop() {
    return {{"$type", "ShopInfo"},
            {"id", "duty_free"},
            {"baseDailyCost", 50},
            {"paxLimit", 4},
            {"paxServices", {"shopping"}},
            {"attractiveness", 0.4},
            {"incomeByPax", {{"id", "ShopSales"}, {"currency", "dollar"}, {"value", 25}}},
            {"tilesCount", 4},
            {"staffCount", 2},
            {"costByStaff", 30}};
}

// An attractiveness of 3 loads here although a shop is refused at 1.5, so the two types do not
// share a range for the field of that name.
json Seats() {
    return {{"$type", "EngineSeatPackageInfo"}, {"id", "bench"}, {"paxServices", {"rest"}}, {"ingameSecondsToSit", 240}, {"attractiveness", 3}};
}

// Refers to no other asset, so unlike the shop and the seats it does not depend on WriteServices.
json Queue() { return {{"$type", "QueueInfo"}, {"id", "desk_queue"}, {"queueCapacity", 12}, {"distanceMaxToWaitingPointForPassengerToStop", 2.5}}; }

// Writes the targets of the references in Shop() and Seats(), and has to run before the load. The
// ids must match those two helpers, otherwise a refusal case could stop at an unresolved reference
// instead of the field it is about.
void WriteServices(const TestPack& pack) {
    pack.Write("pax_services/shopping.json", {{"$type", "PaxServiceConfig"}, {"id", "shopping"}, {"diminishingReturnsPerSameBuildableUsed", {1.0}}});
    pack.Write("pax_services/rest.json", {{"$type", "PaxServiceConfig"}, {"id", "rest"}, {"diminishingReturnsPerSameBuildableUsed", {1.0}}});
}

TEST(TerminalEquipmentConfig, ShopsSeatsServicesAndQueuesAreReadWithTheirReferences) {
    TestPack pack;
    WriteServices(pack);
    pack.Write("equipment/duty_free.json", Shop());
    pack.Write("equipment/bench.json", Seats());
    pack.Write("equipment/toilets.json", {{"$type", "PAXServiceInfo"}, {"id", "toilets"}, {"paxLimit", 6}, {"maxUsagesPerPax", 2}});
    pack.Write("equipment/desk_queue.json", Queue());
    // Loading comes after the last Write because the files are read at this point; an asset
    // written later would not be in the result.
    auto loaded = ContentPack::Load(pack.Root());

    // The cast checks two things at once: the id exists, and "$type" produced a ShopInfo. Either
    // failure gives null, so the ASSERT has to come before the first use.
    auto* shop = dynamic_cast<ShopInfo*>(loaded->Find("duty_free"));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->PaxLimit(), 4);
    // Asserted rather than expected, because the next line indexes the list.
    ASSERT_EQ(shop->PaxServices().size(), 1u);
    EXPECT_EQ(shop->PaxServices()[0]->Id(), "shopping");
    EXPECT_EQ(shop->MaxUsagesPerPax(), 1) << "the default";
    EXPECT_FLOAT_EQ(shop->Attractiveness(), 0.4f);
    EXPECT_EQ(shop->IncomeByPax().Id(), FinancialOperationId::ShopSales);
    ASSERT_NE(shop->IncomeByPax().Currency(), nullptr);
    EXPECT_EQ(shop->IncomeByPax().Currency()->Id(), "dollar");
    EXPECT_EQ(shop->IncomeByPax().Value(), 25);
    EXPECT_EQ(shop->TilesCount(), 4);
    // The charge is derived, not read: staffCount 2 × costByStaff 30 = 60.
    EXPECT_EQ(shop->StaffCharge(), 60);
    EXPECT_EQ(shop->BaseDailyCost(), 50);

    auto* toilets = dynamic_cast<PAXServiceInfo*>(loaded->Find("toilets"));
    ASSERT_NE(toilets, nullptr);
    EXPECT_EQ(toilets->PaxLimit(), 6);
    EXPECT_EQ(toilets->MaxUsagesPerPax(), 2);
    // Passenger services are optional for this type: the asset has no paxServices and loads with
    // an empty list.
    EXPECT_TRUE(toilets->PaxServices().empty());

    auto* bench = dynamic_cast<EngineSeatPackageInfo*>(loaded->Find("bench"));
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->IngameSecondsToSit(), 240);
    EXPECT_EQ(bench->Attractiveness(), 3);
    EXPECT_EQ(bench->MaxUsagesPerPax(), 1);
    ASSERT_EQ(bench->PaxServices().size(), 1u);
    EXPECT_EQ(bench->PaxServices()[0]->Id(), "rest");

    auto* queue = dynamic_cast<QueueInfo*>(loaded->Find("desk_queue"));
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->QueueCapacity(), 12);
    EXPECT_FLOAT_EQ(queue->DistanceMaxToWaitingPointForPassengerToStop(), 2.5f);
}

// One refused asset: the whole JSON to write, then the path of the field that the error must name.
// Paths use dots for nested objects and an index for list entries, as in "incomeByPax.value" and
// "paxServices[0]".
struct RefusedConfig {
    const char* name;
    json config;
    std::string field;
    std::string reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedConfig. Without it a failing case would be printed as raw bytes.
void PrintTo(const RefusedConfig& c, std::ostream* out) { *out << c.name; }

class TerminalEquipmentConfigRefusal : public ::testing::TestWithParam<RefusedConfig> {};

TEST_P(TerminalEquipmentConfigRefusal, NamesTheFieldAndTheReason) {
    const RefusedConfig& c = GetParam();
    TestPack pack;
    // Written for every case, including those on queues, so the tampered asset is the only reason
    // for a refusal.
    WriteServices(pack);
    pack.Write("equipment/broken.json", c.config);
    pack.ExpectRefused(c.field, c.reason);
}

// Products are checked as well as single values: 100,000 staff × 100,000 each is 10,000,000,000,
// beyond the 2,147,483,647 of a signed 32-bit integer, although both factors fit. The error then
// names costByStaff, one of the factors. The case names become test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalEquipmentConfigRefusal,
    ::testing::Values(
        RefusedConfig{"NoPaxLimit", Without(Shop(), "paxLimit"), "paxLimit", "missing"},
        RefusedConfig{"NegativePaxLimit", With(Shop(), "paxLimit", -1), "paxLimit", "must not be negative"},
        RefusedConfig{"NegativeUsages", With(Shop(), "maxUsagesPerPax", -2), "maxUsagesPerPax", "must not be negative"},
        RefusedConfig{"UnknownService", With(Shop(), "paxServices", {"nothing"}), "paxServices[0]", "nothing"},
        RefusedConfig{"AttractivenessAboveOne", With(Shop(), "attractiveness", 1.5), "attractiveness", ""},
        RefusedConfig{"NegativeIncome", With(Shop(), "incomeByPax", {{"id", "ShopSales"}, {"currency", "dollar"}, {"value", -5}}),
                      "incomeByPax.value", "must not be negative"},
        RefusedConfig{"UnknownLedgerId", With(Shop(), "incomeByPax", {{"id", "Nowhere"}, {"currency", "dollar"}, {"value", 5}}),
                      "incomeByPax.id", "unknown value 'Nowhere'"},
        RefusedConfig{"IncomeWithoutCurrency", With(Shop(), "incomeByPax", {{"id", "ShopSales"}, {"value", 5}}), "incomeByPax.currency",
                      "missing"},
        RefusedConfig{"NegativeTiles", With(Shop(), "tilesCount", -4), "tilesCount", "must not be negative"},
        RefusedConfig{"RentBeyond32Bits", With(Shop(), "tilesCount", 30'000'000), "tilesCount", "32 bits"},
        RefusedConfig{"StaffChargeBeyond32Bits", With(With(Shop(), "staffCount", 100'000), "costByStaff", 100'000), "costByStaff",
                      "32 bits"},
        RefusedConfig{"NegativeSeconds", With(Seats(), "ingameSecondsToSit", -1), "ingameSecondsToSit", "must not be negative"},
        RefusedConfig{"SeatsWithoutSeconds", Without(Seats(), "ingameSecondsToSit"), "ingameSecondsToSit", "missing"},
        RefusedConfig{"NegativeCapacity", With(Queue(), "queueCapacity", -1), "queueCapacity", "must not be negative"},
        RefusedConfig{"NegativeStopDistance", With(Queue(), "distanceMaxToWaitingPointForPassengerToStop", -0.5),
                      "distanceMaxToWaitingPointForPassengerToStop", "must not be negative"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport

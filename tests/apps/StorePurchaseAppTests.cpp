// A real-money purchase left open with the store ("Store.json") when the game starts: granted
// headless with its first-purchase bonus through the pack's backend title, booked as
// HardCurrencyShopPurchase, recorded in "store_history", confirmed (gone from the file); a second
// start grants nothing more. The state dump lists the shop's bundles by section.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(AirportStorePurchase, APendingHardCurrencyPurchaseIsGrantedOnceWithItsBonusAndConfirmed) {
    engine::testing::TempFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "Store.json") << R"({"prices": {"hc_small": "1.99 EUR"}, "pending": [{"productId": "hc_small", "transactionId": "T-100"}]})";
    const std::string events = (folder.Path() / "events.txt").string();
    const std::string dump = (folder.Path() / "dump.txt").string();
    const auto run = RunAirport({"--data-dir", data.string(), "--fast-for", "7200", "--seed", "1", "--event-log", events, "--state-dump", dump}, 180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    // 100 gems, and as many again for the first purchase of a hard-currency bundle.
    EXPECT_EQ(Count(Read(events), "earned 100 hard_currency HardCurrencyShopPurchase"), 2) << Read(data / "airport.log").substr(0, 6000);
    EXPECT_EQ(ReadSql((data / "UserSave.db").string(), "SELECT item_id || ' ' || event_type FROM store_history;"), "hc_small 0");
    const nlohmann::json store = nlohmann::json::parse(Read(data / "Store.json"));
    EXPECT_EQ(store["pending"], nlohmann::json::array());
    EXPECT_EQ(store["prices"]["hc_small"], "1.99 EUR");
    const std::string log = run.out + run.err + Read(data / "airport.log");
    EXPECT_NE(log.find("shop_transaction  - (purchased_product, hc_small)"), std::string::npos);
    EXPECT_EQ(log.find("LocalStore"), std::string::npos) << "a receipt in the log";
    const std::string bundles = Read(dump);
    EXPECT_NE(bundles.find("bundle HardCurrency hc_small RealMoney"), std::string::npos) << bundles.substr(0, 2000);
    EXPECT_NE(bundles.find("bundle SpecialPack starter_pack RealMoney"), std::string::npos);
    EXPECT_NE(bundles.find("bundle SoftCurrency sc_small IngameCurrency"), std::string::npos);

    const std::string again = (folder.Path() / "events2.txt").string();
    const auto second = RunAirport({"--data-dir", data.string(), "--fast-for", "600", "--seed", "1", "--event-log", again}, 180.0);
    ASSERT_EQ(second.exitCode, 0) << second.err.substr(0, 4000);
    EXPECT_EQ(Count(Read(again), "HardCurrencyShopPurchase"), 0);
    EXPECT_EQ(ReadSql((data / "UserSave.db").string(), "SELECT COUNT(*) FROM store_history;"), "1");
}

}  // namespace
}  // namespace airport::testing

// The shop as a player reaches it, through --input-script: the dollar bar's shortcut opens the
// shop on the dollar section, the first cell's buy button buys the dollar pack for hard currency
// (its price and its dollars booked as SoftCurrencyShopPurchase, the purchase in "store_history",
// "sc_offer_clicked" logged, the shop marked used); the start has no warning about the title's
// currencies. In the window (SDL's dummy driver) --open-screen shop shows the cells.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace shop_app_tests {

using engine::testing::TempFolder;

std::string Write(const TempFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = folder / name;
    std::ofstream(path) << text;
    return path;
}

std::string Read(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One headless run at the shop: `fastFor` game seconds in folder/data, the clicks of `script`
// played and the economy's events written to folder/events.txt; the run and all it logged (its
// output and the data folder's log file).
struct ShopRun {
    AirportRun run;
    std::string events;  // the event log's path
    std::string log;
};
ShopRun PlayShop(const TempFolder& folder, const std::string& fastFor, const std::string& script) {
    const std::string data = folder / "data";
    ShopRun shop;
    shop.events = folder / "events.txt";
    const std::string scriptPath = Write(folder, "script.txt", script);
    shop.run =
        RunAirport({"--fast-for", fastFor, "--seed", "1", "--data-dir", data, "--event-log", shop.events, "--input-script", scriptPath}, 240.0);
    shop.log = shop.run.out + shop.run.err + Read(data + "/airport.log");
    return shop;
}

TEST(ShopApp, TheDollarShortcutThenTheFirstBuyButtonBuyADollarPackForHardCurrency) {
    TempFolder folder;
    const std::string data = folder / "data";
    const ShopRun shop = PlayShop(folder, "3600",
                                  "# the dollar bar's shortcut, then the first cell's buy button\n"
                                  "100 click ui:GoToShopButtonSC\n"
                                  "140 click ui:UIBuyButton\n");
    const AirportRun& run = shop.run;
    const std::string& events = shop.events;
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    const std::string& log = shop.log;
    EXPECT_EQ(log.find("Currency not found"), std::string::npos) << "the title's bundles all use the pack's currencies";
    EXPECT_NE(log.find("iap_shop_opened  - (currency_button, sc)"), std::string::npos) << run.err.substr(0, 6000);
    const std::string save = data + "/UserSave.db";
    EXPECT_NE(log.find("sc_offer_clicked  - (pack_id, sc_small)"), std::string::npos) << run.err.substr(0, 6000);
    EXPECT_EQ(ReadSql(save, "SELECT GROUP_CONCAT(currency_id || ' ' || value, ', ') FROM (SELECT currency_id, value FROM financial_operation "
                            "WHERE operation_id = 'SoftCurrencyShopPurchase' ORDER BY rowid);"),
              "hard_currency -20, dollar 50000");
    const std::string booked = Read(events);
    EXPECT_LT(booked.find("paid 20 hard_currency SoftCurrencyShopPurchase"), booked.find("earned 50000 dollar SoftCurrencyShopPurchase"))
        << "the price is taken before the dollars are granted";
    EXPECT_EQ(ReadSql(save, "SELECT COUNT(*) FROM store_history WHERE item_id = 'sc_small' AND event_type = 0;"), "1");
    EXPECT_EQ(ReadSql(save, "SELECT has_been_used FROM used_feature WHERE feature_id = 'shop_window';"), "True");
    EXPECT_EQ(ReadSql(save, "SELECT COUNT(*) FROM store_history WHERE item_id = 'sc_small' AND event_type = 1;"), "1");
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A real-money cell buys through the store (the stand-in over "Store.json"): the gem shortcut,
// then the first cell's buy button. Answered, the gems are granted once with the first-purchase
// bonus and the purchase is confirmed; cancelled, nothing is granted and the failure is reported.
TEST(ShopApp, ARealMoneyCellBuysThroughTheStoreAndACancelledPurchaseGrantsNothing) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "answered");
        TempFolder folder;
        const std::string data = folder / "data";
        std::filesystem::create_directories(data);
        Write(folder, "data/Store.json",
              std::string(R"({"prices": {"hc_small": "1.99 EUR"}, "answer": ")") + (cancelled ? "Cancelled" : "Pending") + R"("})");
        const ShopRun shop = PlayShop(folder, "3600",
                                      "100 click ui:GoToShopButtonHC\n"
                                      "140 click ui:UIBuyButton\n");
        const AirportRun& run = shop.run;
        const std::string& events = shop.events;
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
        const std::string& log = shop.log;
        EXPECT_NE(log.find("iap_shop_opened  - (currency_button, hc)"), std::string::npos) << run.err.substr(0, 6000);
        const std::string save = data + "/UserSave.db";
        if (!cancelled) {
            // 100 gems, and as many again for the first purchase of a hard-currency bundle.
            EXPECT_EQ(Occurrences(Read(events), "earned 100 hard_currency HardCurrencyShopPurchase"), 2) << log.substr(0, 6000);
            EXPECT_EQ(ReadSql(save, "SELECT COUNT(*) FROM store_history WHERE item_id = 'hc_small' AND event_type = 0;"), "1");
            EXPECT_NE(log.find("shop_transaction  - (purchased_product, hc_small)"), std::string::npos);
            EXPECT_EQ(nlohmann::json::parse(Read(data + "/Store.json"))["pending"], nlohmann::json::array()) << "confirmed with the store";
        } else {
            EXPECT_EQ(Occurrences(Read(events), "HardCurrencyShopPurchase"), 0);
            EXPECT_EQ(ReadSql(save, "SELECT COUNT(*) FROM store_history WHERE item_id = 'hc_small' AND event_type = 0;"), "0");
            EXPECT_NE(log.find("IAP purchase failed: "), std::string::npos) << log.substr(0, 6000);
        }
    }
}

// An ad-priced cell ("Free gems") sells through its ad button: the gem shortcut, then the cell's
// ad button plays a rewarded ad (the stand-in's), and its reward grants the bundle once, with the
// purchase recorded. The ad failing for want of network grants and records nothing.
TEST(ShopApp, AnAdPricedCellGrantsItsBundleAfterTheAdAndNothingWhenTheAdFails) {
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "no network" : "ad watched");
        TempFolder folder;
        const std::string data = folder / "data";
        std::filesystem::create_directories(data);
        if (offline) Write(folder, "data/Ads.json", R"({"loadErrorCode": -1009})");
        const ShopRun shop = PlayShop(folder, "14400",
                                      "100 click ui:GoToShopButtonHC\n"
                                      "160 click ui:UIPurchaseWithAdButton\n");
        const AirportRun& run = shop.run;
        const std::string& events = shop.events;
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
        const std::string& log = shop.log;
        EXPECT_NE(log.find("ad_button_clicked"), std::string::npos) << log.substr(0, 6000);
        const std::string save = data + "/UserSave.db";
        const std::string purchases = "SELECT COUNT(*) FROM store_history WHERE item_id = 'hc_ad' AND event_type = 0;";
        if (!offline) {
            EXPECT_NE(log.find("ad_watched  - (ad_origin, ShopPurchase) | (reward_granted, True)"), std::string::npos) << log.substr(0, 6000);
            EXPECT_EQ(ReadSql(save, purchases), "1");
            EXPECT_EQ(Occurrences(Read(events), "earned 5 hard_currency"), 1) << Read(events).substr(0, 4000);
        } else {
            EXPECT_EQ(log.find("ad_watched"), std::string::npos);
            EXPECT_EQ(ReadSql(save, purchases), "0");
            EXPECT_EQ(Occurrences(Read(events), "earned 5 hard_currency"), 0);
        }
    }
}

int Count(const PngImage& image, int r, int g, int b, int tolerance) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const PngImage::Pixel p = image.At(x, y);
            n += std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance ? 1 : 0;
        }
    return n;
}

TEST(ShopWindow, TheShopShowsItsCells) {
    DummyVideoDriver driver;
    TempFolder folder;
    const auto shot = [&folder](const std::string& name, std::vector<std::string> extra) {
        const std::string path = folder / (name + ".png");
        std::vector<std::string> args{"--window", "--screenshot", path, "--screenshot-frame", "120", "--fast-for", "3600", "--seed", "1",
                                      "--data-dir", folder / name};
        args.insert(args.end(), extra.begin(), extra.end());
        // The shop's look, not the tutorial: its mandatory first-session funnels hold the first taps.
        SwitchTutorialOff(folder / name);
        const AirportRun run = RunAirport(args, 240.0);
        EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
        std::string error;
        PngImage image = ReadPng(path, error);
        EXPECT_EQ(error, "");
        return image;
    };
    const PngImage closed = shot("closed", {});
    const PngImage open = shot("open", {"--open-screen", "shop"});
    ASSERT_GT(open.width, 0);
    // The cells' background (0.15, 0.18, 0.25) and their buy buttons' green (0.17, 0.62, 0.2).
    EXPECT_GE(Count(open, 38, 46, 64, 3), 250 * 100) << "at least one cell";
    EXPECT_GE(Count(open, 43, 158, 51, 3), 140 * 30) << "a buy button";
    EXPECT_LT(Count(closed, 38, 46, 64, 3), 2000);
    // The HUD's shop button in its green at the bottom right, clear of the buttons beside it.
    EXPECT_GT(CountNear(closed, {43, 158, 51}, 1130, 594, 134, 44, 3), 134 * 44 / 2) << "the HUD's shop button";
    // The starter pack's cell (at 80, 310 in the packs section) lists its rewards a line each, with
    // their icons: the gems' and the skin's violet (0.7, 0.45, 0.95), the workers' orange (0.98, 0.55, 0.2).
    EXPECT_GE(CountNear(open, {179, 115, 242}, 80, 340, 60, 90, 20), 40) << "the gem and skin lines' icons";
    EXPECT_GE(CountNear(open, {250, 140, 51}, 80, 340, 60, 90, 20), 20) << "the workers line's icon";
    EXPECT_LT(CountNear(closed, {179, 115, 242}, 80, 340, 60, 90, 20), 10);
    // The header's icon of the shop, right of its X (1280 by 720: the icon's box at 1224, 46): the
    // shop's glyph in its green (0.35, 0.78, 0.4), not the image's bare yellow square (0.9, 0.75, 0.2).
    constexpr int kIconLeft = 1280 - 16 - 40, kHeaderTop = 46;
    EXPECT_LT(CountNear(open, {230, 191, 51}, kIconLeft, kHeaderTop, 40, 40, 12), 100) << "no bare square";
    EXPECT_GT(CountNear(open, {89, 199, 102}, kIconLeft, kHeaderTop, 40, 40, 20), 60) << "the shop's glyph";
    // The gems section as the gem shortcut opens it: its ad-priced cell shows the ad button's
    // violet (0.45, 0.3, 0.8) where the buy button would be.
    const PngImage gems = shot("gems", {"--input-script", Write(folder, "gems.txt", "60 click ui:GoToShopButtonHC\n")});
    EXPECT_GE(Count(gems, 115, 77, 204, 3), 140 * 30) << "the ad button";
    EXPECT_LT(Count(open, 115, 77, 204, 3), 500) << "no ad-priced pack";
    EXPECT_LT(CountNear(gems, {250, 140, 51}, 80, 340, 60, 90, 20), 5) << "no pack in the gems section";
    // The highlighted offer's button leads from the gems to the packs, where its pack's cell shows.
    const PngImage redirected =
        shot("redirected", {"--input-script", Write(folder, "redirect.txt", "60 click ui:GoToShopButtonHC\n90 click ui:HighlightedPackButton\n")});
    EXPECT_GE(CountNear(redirected, {250, 140, 51}, 80, 340, 60, 90, 20), 20) << "the starter pack's cell";
    EXPECT_LT(Count(redirected, 115, 77, 204, 3), 500) << "the gems section left";
}

}  // namespace shop_app_tests
}  // namespace airport::testing

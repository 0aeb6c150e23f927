// The backend inventory applied by the store: coupons consumed whole and granted (two uses of the
// 100-gem coupon give 200 gems with one feedback), an item the game cannot grant left on the
// backend and reported, and a real-money purchase's content placed by the backend's check of the
// receipt before the inventory is applied.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "game/services/startup/PlayFabStore.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "platform/billing/Billing.h"

namespace airport {
namespace {

// Buying "gems" for 199 places 200 hard currency and one "Mystery" item, which the game has no
// grant for. The price and the application identifier match the values that the test passes below.
const char* kTitle = R"({"applicationIdentifier": "app", "catalogue": [
  {"itemId": "gems", "tags": ["HC"], "virtualCurrencyPrices": [{"currency": "RM", "amount": 199}],
   "bundle": {"currencies": [{"currency": "HC", "amount": 200}], "items": ["Mystery"]}}]})";

TEST(PlayFabStoreInventory, ACheckedPurchaseIsPlacedThenConsumedAndAnUnknownItemStaysOnTheBackend) {
    // The currency and its settings are handed on as raw pointers, so these owners stay alive
    // until the end of the test.
    auto gem = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    gem->Set("hard_currency", CurrencyType::HardCurrency, 0);
    auto settings = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    settings->Set({gem.get()}, {});
    CurrencyManager::Initialize(settings.get());
    PlayFabStore::InstallShopHooks();
    PlayFabStore::SetApplicationIdentifier("app");
    std::vector<std::string> feedback;
    // Saved after InstallShopHooks, so the hook put back at the end is the one that was in place
    // after the installation.
    const auto saved = ShopHooks::Hooks().openGenericFeedbackPopup;
    // The replacement refers to a local vector, so it must not outlive this test. The last line
    // restores the saved hook for that reason.
    ShopHooks::Hooks().openGenericFeedbackPopup = [&feedback](const std::string& text) { feedback.push_back(text); };

    auto server = std::make_shared<platform::BackendServer>(":memory:", kTitle);
    platform::BackendClient::SetTransport(std::make_shared<platform::InProcessTransport>(server));
    // The receipt check and the inventory both belong to a logged-in player, so the login gets its
    // frames before the purchase starts.
    platform::BackendClient::LoginWithDevice("device", true, [](const platform::BackendLoginResult&) {}, nullptr);
    engine::EngineLoop::Step(2);

    platform::StoreProduct product;
    product.definition.id = "gems";
    product.hasReceipt = true;
    product.transactionId = "T-1";
    // The receipt carries the same product and transaction ids as the product itself, which lets
    // the backend's check match them.
    product.receipt = platform::Billing::LocalReceipt("gems", "T-1");
    const QuenbyIAP::Transaction transaction(product, QuenbyIAP::ReadPurchaseRecord(product));
    const PurchasableBundle bundle("gems", BundleType::HardCurrency, "Gems", CurrencyType::Euro, 199, "", {}, "");
    engine::LogCapture log;
    PlayFabStore::GrantRealMoneyPurchase(bundle, &transaction);
    // The frames cover a chain of requests: checking the receipt, reading the inventory and
    // consuming what was granted.
    engine::EngineLoop::Step(10);

    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 200);
    EXPECT_EQ(feedback.size(), 1u);  // one coupon item of two uses: one feedback
    bool reported = false;
    // The report may be logged as either type, so both are searched, and the text may stand
    // anywhere in the line.
    for (const auto type : {engine::LogType::Log, engine::LogType::Error})
        for (const std::string& line : log.Messages(type)) reported |= line.find("Ignoring unknown coupon ID: Mystery (left on the backend)") != std::string::npos;
    EXPECT_TRUE(reported);
    // Nothing is left waiting: the coupon has been consumed, and the unknown item was never queued
    // for it.
    EXPECT_EQ(PlayFabStore::ItemsToConsume().Count(), 0);
    std::vector<std::string> left;
    // Asks the backend itself, because the game's own state cannot show what was left there. The
    // answer is written to "left" during the frames stepped below.
    platform::BackendClient::GetUserInventory(
        [&left](const std::vector<platform::BackendItemInstance>& items) {
            for (const auto& item : items) left.push_back(item.itemId);
        },
        nullptr);
    engine::EngineLoop::Step(2);
    EXPECT_EQ(left, std::vector<std::string>{"Mystery"});

    // The same transaction again places nothing more.
    PlayFabStore::GrantRealMoneyPurchase(bundle, &transaction);
    engine::EngineLoop::Step(10);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 200);
    ShopHooks::Hooks().openGenericFeedbackPopup = saved;
}

}  // namespace
}  // namespace airport

// The backend's grant of a store purchase: the receipt checked, the bundle's content placed as
// coupons once per transaction (whoever claims it again), the first-purchase bonus once per player
// and bundle and only with a checked purchase, forged receipts refused with nothing placed, and a
// title whose real-money content no coupons make up refused when the server starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/EngineLoop.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendSqliteStore.h"
#include "platform/backend/BackendTransport.h"
#include "platform/billing/Billing.h"

namespace airport::platform {
namespace {

using json = nlohmann::json;

// "gems" and "pack" are priced in RM and so are sold for money, while "dollars" is priced in HC
// and is not. The amounts are chosen to split into coupons: 160 is 100 + 50 + 10, and 1,110,000 is
// 1,000,000 + 100,000 + 10,000. A changed amount changes the inventories expected below.
const char* kTitle = R"({"applicationIdentifier": "app",
  "catalogue": [
    {"itemId": "gems", "tags": ["HC"], "virtualCurrencyPrices": [{"currency": "RM", "amount": 199}],
     "bundle": {"currencies": [{"currency": "HC", "amount": 160}, {"currency": "WO", "amount": 2}], "items": ["Skin:gold"]}},
    {"itemId": "pack", "tags": ["SP"], "virtualCurrencyPrices": [{"currency": "RM", "amount": 499}],
     "bundle": {"currencies": [{"currency": "SC", "amount": 1110000}]}},
    {"itemId": "dollars", "tags": ["SC"], "virtualCurrencyPrices": [{"currency": "HC", "amount": 5}],
     "bundle": {"currencies": [{"currency": "SC", "amount": 10000}]}}
  ]})";

// Turns a client call with two callbacks into a returned pair: first holds the value, second the
// error. It steps the engine loop until one of them is set, ten times at most. If neither callback
// came, both are empty, so a test must check the side it needs before reading it.
template <class T, class Invoke>
std::pair<std::optional<T>, std::optional<BackendError>> Call(Invoke call) {
    // The callbacks share ownership of the result, so one that runs after this function has
    // returned still writes to live memory.
    auto result = std::make_shared<std::pair<std::optional<T>, std::optional<BackendError>>>();
    call([result](const T& value) { result->first = value; }, [result](const BackendError& error) { result->second = error; });
    for (int i = 0; i < 10 && !result->first && !result->second; ++i) engine::EngineLoop::Step();
    return *result;
}

// Fixture that plays the whole path within the process: the client's static calls go through the
// transport to a server with its own in-memory store.
class StorePurchaseGrant : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_shared<BackendServer>(":memory:", kTitle);
        // The transport is set for the whole client, so each test puts its own server there before
        // it logs in. Without this a test would talk to the server of the test before it.
        BackendClient::SetTransport(std::make_shared<InProcessTransport>(server));
        Login("device-a");
    }
    // Later client calls act for the player who logged in last: after Login("device-b"), Inventory
    // reads that player's items.
    void Login(const std::string& device) {
        Call<BackendLoginResult>([&](auto done, auto fail) { BackendClient::LoginWithDevice(device, true, done, fail); });
    }
    std::pair<std::optional<std::string>, std::optional<BackendError>> Grant(const std::string& product, const std::string& transaction,
                                                                             const std::string& receipt) {
        // The receipt travels as a string inside the JSON arguments, so a test can send text that
        // is not a receipt at all.
        const std::string args = json{{"transactionId", transaction}, {"productId", product}, {"receipt", receipt}}.dump();
        return Call<std::string>([&](auto done, auto fail) { BackendClient::ExecuteFunction("GrantStorePurchase", args, done, fail); });
    }
    std::map<std::string, int32_t> Inventory() {
        std::map<std::string, int32_t> uses;
        const auto items = Call<std::vector<BackendItemInstance>>([](auto done, auto fail) { BackendClient::GetUserInventory(done, fail); });
        if (items.first)
            for (const auto& item : *items.first) uses[item.itemId] += item.remainingUses.value_or(0);
        // Uses are summed by item id, so several instances of one coupon count together. An item
        // without a use count adds 0.
        return uses;
    }
    std::shared_ptr<BackendServer> server;
};

TEST_F(StorePurchaseGrant, AReceiptOfTheTransactionPlacesTheBundleAsCouponsOnce) {
    const auto first = Grant("pack", "T-1", Billing::LocalReceipt("pack", "T-1"));
    ASSERT_TRUE(first.first) << (first.second ? first.second->GenerateErrorReport() : "");
    EXPECT_EQ(json::parse(*first.first)["granted"], true);
    // 1,110,000 SC becomes one coupon each of 1,000,000, 100,000 and 10,000. The "app" in front is
    // the title's applicationIdentifier.
    EXPECT_EQ(Inventory(), (std::map<std::string, int32_t>{{"app.couponsc1000000", 1}, {"app.couponsc100000", 1}, {"app.couponsc10000", 1}}));
    // The same transaction again, by this player or another: nothing more.
    EXPECT_EQ(json::parse(*Grant("pack", "T-1", Billing::LocalReceipt("pack", "T-1")).first)["granted"], false);
    Login("device-b");
    EXPECT_EQ(json::parse(*Grant("pack", "T-1", Billing::LocalReceipt("pack", "T-1")).first)["granted"], false);
    // The transaction is spent for the whole server and not for one player: the second player,
    // with the same valid receipt, gets nothing.
    EXPECT_TRUE(Inventory().empty());
}

TEST_F(StorePurchaseGrant, AForgedReceiptOrAProductNotSoldForMoneyIsRefusedAndPlacesNothing) {
    struct Case {
        const char* product;
        std::string receipt;
        const char* reason;
    };
    // Every case claims transaction T-9, so the first two receipts, though well made, fail on the
    // product and on the transaction. The last two match their claim exactly and fail on the
    // catalogue: "dollars" has no RM price and "ghost" is not listed.
    const Case cases[] = {
        {"gems", Billing::LocalReceipt("pack", "T-9"), "ReceiptNotValid"},  // a cheaper product's receipt
        {"gems", Billing::LocalReceipt("gems", "T-8"), "ReceiptNotValid"},  // another transaction's
        {"gems", json{{"Store", "GooglePlay"}, {"TransactionID", "T-9"}, {"ProductID", "gems"}}.dump(), "ReceiptNotValid"},
        {"gems", "not json", "ReceiptNotValid"},
        {"dollars", Billing::LocalReceipt("dollars", "T-9"), "UnknownProduct"},
        {"ghost", Billing::LocalReceipt("ghost", "T-9"), "UnknownProduct"},
    };
    for (const Case& c : cases) {
        const auto answer = Grant(c.product, "T-9", c.receipt);
        ASSERT_TRUE(answer.second) << c.product;
        EXPECT_EQ(answer.second->errorCode, BackendServer::kFunctionExecutionError);
        // The whole message is compared, so its fixed opening and the reason words are part of
        // what callers see.
        EXPECT_EQ(answer.second->errorMessage, std::string("The purchase was refused: ") + c.reason);
    }
    EXPECT_TRUE(Inventory().empty());
}

TEST_F(StorePurchaseGrant, TheBonusIsPlacedOncePerPlayerAndBundleAndOnlyWithACheckedPurchase) {
    const auto bonus = [] {
        return Call<std::string>([](auto done, auto fail) { BackendClient::ExecuteFunction("PurchaseBonus", R"({"bundleId": "gems"})", done, fail); });
    };
    ASSERT_TRUE(bonus().first);
    EXPECT_TRUE(Inventory().empty());  // a claim alone places nothing
    ASSERT_TRUE(Grant("gems", "T-1", Billing::LocalReceipt("gems", "T-1")).first);
    // The purchase gives 100 + 50 + 10 HC and two workers. The bonus claimed before it doubles
    // these currencies to 2, 2, 2 and 4 coupons, while the item Skin:gold stays at 1.
    EXPECT_EQ(Inventory(), (std::map<std::string, int32_t>{{"app.couponhc100", 2}, {"app.couponhc50", 2}, {"app.couponhc10", 2}, {"app.couponworker1", 4}, {"Skin:gold", 1}}));
    // Claiming again is not an error, but it earns nothing more: the second purchase reports no
    // bonus.
    ASSERT_TRUE(bonus().first);
    const auto second = Grant("gems", "T-2", Billing::LocalReceipt("gems", "T-2"));
    ASSERT_TRUE(second.first);
    EXPECT_EQ(json::parse(*second.first)["bonus"], false);
    // Two from the first purchase with its bonus and one from the second without: 3. A second
    // bonus would have made it 4.
    EXPECT_EQ(Inventory()["app.couponhc100"], 3);
}

TEST(StorePurchaseTitle, RealMoneyContentThatNoCouponsMakeUpIsRefusedAtStart) {
    const char* title = R"({"applicationIdentifier": "app", "catalogue": [{"itemId": "odd", "virtualCurrencyPrices": [{"currency": "RM", "amount": 1}],
                            "bundle": {"currencies": [{"currency": "SC", "amount": 12345}]}}]})";
    // The catalogue is checked in the constructor, so a bad bundle stops the server before a
    // player can buy it.
    EXPECT_THROW(BackendServer(":memory:", title), BackendServerError);
    // This title has no applicationIdentifier, the part that coupon ids such as app.couponhc10
    // begin with.
    const char* noApplication = R"({"catalogue": [{"itemId": "g", "virtualCurrencyPrices": [{"currency": "RM", "amount": 1}],
                                    "bundle": {"currencies": [{"currency": "HC", "amount": 1}]}}]})";
    EXPECT_THROW(BackendServer(":memory:", noApplication), BackendServerError);
    // Store receipts are refused when the server takes no local store.
    BackendServerOptions options;
    // The receipt and the title are the same for both servers below, so this option alone decides
    // between refusal and acceptance.
    options.localStore = false;
    BackendServer strict(std::make_unique<BackendSqliteStore>(":memory:"), kTitle, options);
    EXPECT_FALSE(strict.VerifyStoreReceipt("gems", "T-1", Billing::LocalReceipt("gems", "T-1")));
    BackendServer open(":memory:", kTitle);
    EXPECT_TRUE(open.VerifyStoreReceipt("gems", "T-1", Billing::LocalReceipt("gems", "T-1")));
}

}  // namespace
}  // namespace airport::platform

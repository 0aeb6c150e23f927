// The purchase package over the local store: its log threshold, the initialisation's attempts and
// time-outs, the purchase flow (intents by identity, one open purchase a product, pending
// transactions replayed to late subscribers, deferred Android payments), price texts by culture,
// and the store stand-in's file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "game/services/shop/IAPInitializer.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "platform/billing/Billing.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using namespace QuenbyIAP;
using platform::Billing;

// Runs the purchase package against the local store, whose answers are queued or set before the
// call they are meant for. A test arranges the store, initialises the package, starts purchases
// and steps the engine loop, since the answers arrive during those steps; it then looks at what
// the subscribers received, the log or the store's pending list. Billing, IAPManager and its
// configuration are static, so the order of these calls matters. Errors reach subscribers as
// exception pointers and have to be rethrown to read their reason, as done here, where another
// kind of exception gives no reason.
std::optional<InitializationFailureReason> ReasonOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const PluginInitializationFailedException& e) {
        return e.Reason;
    } catch (...) {
    }
    return std::nullopt;
}

// What a subscriber received. The values are counted, not flagged, so a second delivery would
// show, and a null error means that none arrived.
struct Outcome {
    int values = 0;
    bool initializedAtValue = false;
    std::exception_ptr error;
};

class PurchasePackage : public ::testing::Test {
protected:
    // Starts the package with the products and steps until it answered.
    void Init(std::vector<std::string> ids, std::shared_ptr<PurchaseHandler> handler = std::make_shared<CustomPurchaseHandler>()) {
        std::vector<platform::ProductDefinition> products;
        for (const auto& id : ids) products.push_back({id});
        init_ = std::make_shared<Outcome>();
        // The callbacks hold their own reference to this outcome and not the fixture's member, so
        // a second Init, which replaces init_, cannot redirect the callbacks of the first.
        auto outcome = init_;
        subscription_ = IAPManager::Init(products, std::move(handler))
                            .Subscribe([outcome](const rx::Unit&) { ++outcome->values; }, [outcome](std::exception_ptr e) { outcome->error = e; });
        // Two steps are enough for a store that answers at the first attempt; tests that wait for
        // more step the loop further themselves.
        engine::EngineLoop::Step(2);
    }
    std::shared_ptr<Outcome> init_;
    rx::Disposable subscription_;
};

// A message is written when it is at least as severe as the threshold: WARN lets FATAL through,
// ERROR holds WARN back, and OFF holds back even FATAL.
TEST(PurchasePackageLog, TheThresholdTableAndThePrefix) {
    struct Case {
        LoggingLevel threshold;
        LoggingLevel message;
        bool written;
    };
    const Case cases[] = {{LoggingLevel::ERROR, LoggingLevel::ERROR, true},  {LoggingLevel::ERROR, LoggingLevel::WARN, false},
                          {LoggingLevel::OFF, LoggingLevel::FATAL, false},   {LoggingLevel::VERBOSE, LoggingLevel::VERBOSE, true},
                          {LoggingLevel::INFO, LoggingLevel::VERBOSE, false}, {LoggingLevel::WARN, LoggingLevel::FATAL, true}};
    // The engine has a minimum level of its own. It is opened fully so that the package's
    // threshold alone decides what is written.
    engine::Debug::SetMinimumLevel(engine::LogType::Verbose);
    for (const Case& c : cases) {
        // A new capture for each row, because the text is the same in all of them and an earlier
        // one would satisfy the search.
        engine::LogCapture log;
        IAPManager::Configuration().LoggingLevel = c.threshold;
        IAPManager::Log("hello", c.message);
        // The package's levels are finer than the engine's, so they are grouped by number: below
        // 11 is an error, up to 15 a warning, up to 20 a plain log, and above that verbose.
        const engine::LogType type = static_cast<int>(c.message) < 11   ? engine::LogType::Error
                                     : static_cast<int>(c.message) <= 15 ? engine::LogType::Warning
                                     : static_cast<int>(c.message) <= 20 ? engine::LogType::Log
                                                                         : engine::LogType::Verbose;
        EXPECT_EQ(log.Contains(type, "IAP: hello"), c.written) << static_cast<int>(c.threshold) << " " << static_cast<int>(c.message);
    }
    engine::LogCapture log;
    IAPManager::Configuration().LoggingLevel = LoggingLevel::ERROR;
    // With this option the colour tag encloses the prefix as well as the message.
    IAPManager::Configuration().DifferentiateHandledErrorLog = true;
    IAPManager::Log("bad", LoggingLevel::ERROR);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "<color=#FF7AEDFF>IAP: bad</color>"));
}

// Two failures are queued for different reasons and neither ends the initialisation. The third
// attempt finds the queue empty and gets the store's usual answer.
TEST_F(PurchasePackage, InitSucceedsAtTheThirdAttemptAndReadsInitializedWithItsValue) {
    Billing::QueueInitializationAnswer(Billing::InitAnswer::Fail);
    Billing::QueueInitializationAnswer(Billing::InitAnswer::Fail, platform::StoreInitializationFailureReason::AppNotKnown);
    auto outcome = std::make_shared<Outcome>();
    auto d = IAPManager::Init({{"gems"}}, nullptr).Subscribe(
        [outcome](const rx::Unit&) {
            ++outcome->values;
            // Read inside the callback, not after the steps: a subscriber that reacts to the value
            // at once must already find the package initialised.
            outcome->initializedAtValue = IAPManager::IsInitialized().Value();
        },
        [outcome](std::exception_ptr e) { outcome->error = e; });
    engine::EngineLoop::Step(6);
    EXPECT_EQ(outcome->values, 1);
    EXPECT_TRUE(outcome->initializedAtValue);
    EXPECT_FALSE(outcome->error);
    ASSERT_TRUE(IAPManager::GetProduct("gems"));
    // The test sets no price for the product, so this is the store's default currency.
    EXPECT_EQ(IAPManager::GetProduct("gems")->metadata.isoCurrencyCode, "EUR");
}

// Three attempts of 18 seconds make 54. At 53 seconds the third, begun at 36, is still running;
// the two further steps reach 55, past its end, and only then does the error arrive.
TEST_F(PurchasePackage, AStoreThatNeverAnswersFailsAfterThreeAttemptsOfEighteenSeconds) {
    for (int i = 0; i < 3; ++i) Billing::QueueInitializationAnswer(Billing::InitAnswer::Never);
    auto outcome = std::make_shared<Outcome>();
    auto d = IAPManager::Init({{"gems"}}, nullptr).Subscribe([outcome](const rx::Unit&) { ++outcome->values; },
                                                             [outcome](std::exception_ptr e) { outcome->error = e; });
    engine::EngineLoop::Step(53, 1.0);  // 53 s: the third attempt still runs
    EXPECT_FALSE(outcome->error);
    engine::EngineLoop::Step(2, 1.0);
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(ReasonOf(outcome->error), InitializationFailureReason::Timeout);
    EXPECT_EQ(outcome->values, 0);
    EXPECT_FALSE(IAPManager::IsInitialized().Value());
}

// A missing account is not something another attempt would cure, so unlike the failures above it
// ends the initialisation at once.
TEST_F(PurchasePackage, NoStoreAccountFailsOnceWithoutAnotherAttempt) {
    engine::Debug::SetMinimumLevel(engine::LogType::Verbose);
    engine::LogCapture log;
    // The line counted below is logged as verbose, so both the package's threshold and the
    // engine's level have to let it through.
    IAPManager::Configuration().LoggingLevel = LoggingLevel::VERBOSE;
    Billing::QueueInitializationAnswer(Billing::InitAnswer::AndroidDisconnected);
    Init({"gems"});
    // These extra steps give a second attempt time to start, so that the count of starts would
    // reveal it.
    engine::EngineLoop::Step(4);
    ASSERT_TRUE(init_->error);
    EXPECT_EQ(ReasonOf(init_->error), InitializationFailureReason::NoGooglePlayAccount);
    int starts = 0;
    // rfind with position 0 tests whether the line begins with the text; the result adds 0 or 1.
    for (const std::string& line : log.Messages(engine::LogType::Verbose)) starts += line.rfind("IAP: Store plugin initialization starts", 0) == 0;
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(IAPManager::IsInitialized().Value());
}

TEST_F(PurchasePackage, ASecondInitDropsTheStoreFirst) {
    Init({"gems"});
    ASSERT_TRUE(IAPManager::IsInitialized().Value());
    std::vector<bool> seen;
    auto d = rx::Observable<bool>(IAPManager::IsInitialized()).Subscribe([&seen](const bool& v) { seen.push_back(v); });
    Init({"gems"});
    // The first true is the current value, handed over on subscribing. The false in between shows
    // that the old store was given up before the new one was ready.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

// The checks run in the order initialised, known product, no open purchase, and each refusal here
// comes from the first one that fails. The last is made per product, so coins can start while gems
// is open.
TEST_F(PurchasePackage, StartingAPurchaseChecksInOrderAndKeepsOneOpenAProduct) {
    // Returns the reason straight after subscribing, with no engine step in between, so it sees
    // only refusals delivered during Subscribe. A purchase that really starts gives no reason.
    const auto reasonOf = [](const rx::Observable<Purchase>& stream) {
        std::optional<StartingPurchaseFailure> reason;
        stream.Subscribe([](const Purchase&) {}, [&reason](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const StartingPurchaseFailureException& failure) {
                reason = failure.PurchaseFailureReason;
            } catch (...) {
            }
        });
        return reason;
    };
    EXPECT_EQ(reasonOf(IAPManager::StartPurchase("gems")), StartingPurchaseFailure::PluginNotInit);
    Init({"gems", "coins"});
    EXPECT_EQ(reasonOf(IAPManager::StartPurchase("nothing")), StartingPurchaseFailure::UnknownProductId);
    std::vector<Purchase> delivered;
    auto first = IAPManager::StartPurchase("gems").Subscribe([&delivered](const Purchase& p) { delivered.push_back(p); });
    EXPECT_EQ(reasonOf(IAPManager::StartPurchase("gems")), StartingPurchaseFailure::PurchaseAlreadyInProgress);
    auto other = IAPManager::StartPurchase("coins").Subscribe([&delivered](const Purchase& p) { delivered.push_back(p); });
    engine::EngineLoop::Step(2);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].Transaction->ProductId(), "gems");
    EXPECT_EQ(delivered[1].Transaction->ProductId(), "coins");
    // The intent tells one purchase from another, so two running at the same time must not share
    // one.
    EXPECT_NE(delivered[0].Intent, delivered[1].Intent);
    // The game's handler leaves both open with the store until confirmed.
    EXPECT_EQ(Billing::Pending().size(), 2u);
    // Confirming closes only the transaction passed in; the one for coins stays open with the
    // store.
    IAPManager::ConfirmPendingPurchase(*delivered[0].Transaction);
    ASSERT_EQ(Billing::Pending().size(), 1u);
    EXPECT_EQ(Billing::Pending()[0].productId, "coins");
}

// Both ways into the pending list are covered: a transaction the store still held at start, and a
// purchase whose subscriber left before it was delivered.
TEST_F(PurchasePackage, AnAbandonedPurchaseAndARestoredOneLandInThePendingListLateSubscribersSee) {
    // It has to be added before Init to count as left over from an earlier run.
    Billing::AddPending({"gems", "T-OLD"});  // left open by an earlier run
    Init({"gems", "coins"});
    auto abandoned = IAPManager::StartPurchase("coins").Subscribe([](const Purchase&) { ADD_FAILURE() << "delivered after disposal"; });
    // Disposed before the loop steps, so the store's answer finds no subscriber. The purchase
    // itself still goes through and must not be lost.
    abandoned.Dispose();
    engine::EngineLoop::Step(2);
    std::vector<std::string> pending;
    // Subscribes after both transactions arrived, so what it collects at once is a replay, in the
    // order of arrival.
    auto d = IAPManager::PendingTransactions().Subscribe([&pending](const TransactionPtr& t) { pending.push_back(t->ProductId() + " " + t->StoreTransactionId()); });
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0], "gems T-OLD");
    // The store makes up the rest of the id, so only its beginning is compared.
    EXPECT_EQ(pending[1].rfind("coins LOCAL-", 0), 0u);
}

// A null handler selects the default one, which completes a purchase on delivery, whereas the
// fixture's usual handler leaves it open until it is confirmed.
TEST_F(PurchasePackage, TheDefaultHandlerCompletesADeliveredPurchaseAndACancelledOneFails) {
    Init({"gems"}, nullptr);
    int delivered = 0;
    auto d = IAPManager::StartPurchase("gems").Subscribe([&delivered](const Purchase&) { ++delivered; });
    engine::EngineLoop::Step(2);
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(Billing::Pending().empty());  // answered complete: closed by the store

    // The answer is set only after the first purchase has gone through, so it applies to the
    // second.
    Billing::SetPurchaseAnswer("Cancelled");
    std::optional<platform::StorePurchaseFailureReason> reason;
    std::string message;
    auto f = IAPManager::StartPurchase("gems").Subscribe([](const Purchase&) {}, [&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const StorePurchaseFailureException& failure) {
            reason = failure.PurchaseFailureReason;
            message = failure.what();
        }
    });
    engine::EngineLoop::Step(2);
    EXPECT_EQ(reason, platform::StorePurchaseFailureReason::UserCancelled);
    // The whole text is compared, including the blank before each line break, so any change to its
    // layout shows here.
    EXPECT_EQ(message,
              "PurchaseFailureException : Purchase\n- Product: gems \n- Error: UserCancelled \n- Specific Error Code: PaymentCancelled \n- Failure "
              "Description : The player cancelled the purchase");
    EXPECT_FALSE(PurchaseManager::Instance().FindPurchaseIntent("gems"));  // a new purchase may start
}

// Builds the three layers of a Google Play receipt: the purchase is a JSON string inside the
// payload, which is itself a JSON string inside the receipt. A reader has to parse each layer
// separately, so the inner ones are dumped to text and not nested as objects.
std::string GoogleReceipt(int state) {
    const std::string purchase = nlohmann::json{{"orderId", "GPA.1"}, {"purchaseToken", "tok"}, {"purchaseState", state}}.dump();
    const std::string payload = nlohmann::json{{"json", purchase}, {"signature", "sig"}}.dump();
    return nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", "tok"}, {"Payload", payload}}.dump();
}

TEST(PurchaseReceipts, AnAndroidPaymentIsDeferredFromStateTwoAndAReceiptThatIsNotJsonIsNot) {
    struct Case {
        std::string receipt;
        int32_t state;
        bool deferred;
    };
    // State 1 is a finished payment, while 2 and 4 both count as deferred. Text that is not JSON
    // throws nothing and leaves the state at 0, which is not deferred.
    const Case cases[] = {{GoogleReceipt(1), 1, false}, {GoogleReceipt(2), 2, true}, {GoogleReceipt(4), 4, true}, {"not json", 0, false}};
    for (const Case& c : cases) {
        const GooglePurchaseData data(c.receipt);
        EXPECT_EQ(data.json.purchaseState, c.state) << c.receipt;
        EXPECT_EQ(data.IsDeferred(), c.deferred) << c.receipt;
    }
    EXPECT_EQ(GooglePurchaseData(GoogleReceipt(4)).json.State(), PurchaseState::Pending);
    // The transaction id of an Android purchase is its order id (by default) or its token.
    platform::StoreProduct product;
    product.definition.id = "gems";
    product.receipt = GoogleReceipt(1);
    product.hasReceipt = true;
    EXPECT_EQ(Transaction(product, ReadPurchaseRecord(product)).TransactionId, "GPA.1");
    // The receipt stays the same; only the setting changes which of its two ids is taken, from
    // "GPA.1" to "tok".
    IAPManager::Configuration().UseOrderIdInsteadOfPurchaseTokenAsTransactionId = false;
    EXPECT_EQ(Transaction(product, ReadPurchaseRecord(product)).TransactionId, "tok");
}

TEST(PurchaseSubscriptions, ANeverBoughtSubscriptionCostsMinusOneAndIsNotSubscribed) {
    engine::LogCapture log;
    // The message looked for is a warning, so the threshold must not be stricter than WARN.
    IAPManager::Configuration().LoggingLevel = LoggingLevel::WARN;
    platform::StoreProduct product;
    product.definition = {"vip", "", platform::ProductType::Subscription};
    product.metadata.localizedTitle = "VIP";
    product.metadata.localizedPrice = 9.99;
    // Minus one marks that there is no purchased price, which keeps it apart from a price of zero.
    EXPECT_EQ(SubscriptionHandler::Instance().GetPurchasedPriceForSubscription(product), -1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "IAP: Tried to retrieve a purchased price for an non purchased item VIP"));
    // The receipt flag is the only thing changed, so it alone decides between -1 and the product's
    // localized price.
    product.hasReceipt = true;
    EXPECT_DOUBLE_EQ(SubscriptionHandler::Instance().GetPurchasedPriceForSubscription(product), 9.99);
    EXPECT_FALSE(IAPManager::IsSubscribed("vip"));  // no store product of that id
}

// en-IE uses the euro itself and keeps its own format. en-US does not, so the euro takes the
// format of the first culture that has it, with the sign in front and a decimal comma.
TEST(PurchasePrices, TheCurrentCultureWhenItUsesTheCurrencyElseTheFirstOneOfIt) {
    struct Case {
        const char* culture;
        double price;
        const char* code;
        const char* text;
    };
    // Yen are written without decimals, a code that no culture uses follows the plain number, and
    // 1234567.891 is rounded to two decimals and grouped.
    const Case cases[] = {
        {"fr-FR", 4.99, "EUR", "4,99\u00a0€"},  {"en-US", 4.99, "EUR", "€\u00a04,99"},   {"en-US", 1234.5, "USD", "$1,234.50"},
        {"en-IE", 4.99, "EUR", "€4.99"},         {"en-US", 480, "JPY", "￥480"},           {"en-US", 4.99, "XYZ", "4.99 XYZ"},
        {"de-DE", 1234567.891, "EUR", "1.234.567,89\u00a0€"},
    };
    for (const Case& c : cases) {
        // The culture is static, so each row sets it before formatting.
        CurrencyCodeMapper::SetCurrentCulture(c.culture);
        EXPECT_EQ(IAPManager::FormatPriceWithCurrency(c.price, c.code), c.text) << c.culture << " " << c.code;
    }
}

// Goes through the store's file twice, first readable and then broken, to show that confirming
// rewrites only the pending list and that a file which cannot be parsed is not overwritten.
TEST(StoreStandIn, PricesPendingPurchasesAndAnUnreadableFileFromTheDataFolder) {
    engine::testing::TempFolder folder;
    // The path has to point at the temporary folder before Reload, which reads Store.json from
    // there.
    engine::Application::SetPersistentDataPath(folder.Path().string());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next Reload.
    const auto write = [&folder](const std::string& text) { std::ofstream(folder.Path() / "Store.json") << text; };
    const auto read = [&folder] {
        std::ifstream in(folder.Path() / "Store.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    write(R"({"prices": {"gems": "1.99 USD", "bad": "cheap"}, "pending": [{"productId": "gems", "transactionId": "T-1"}]})");
    Billing::Reload();
    ASSERT_EQ(Billing::Pending().size(), 1u);
    // The listener is an empty weak pointer because this test looks only at the store and its
    // file, not at the answer.
    Billing::Initialize({{"gems"}, {"bad"}, {"other"}}, std::weak_ptr<platform::IStoreListener>());
    // The capture begins before the second Reload, whose error is checked below.
    engine::LogCapture log;
    // A purchase made and confirmed: written, then removed.
    Billing::ConfirmPendingPurchase("gems", "T-1");
    EXPECT_TRUE(Billing::Pending().empty());
    // The list is written as an empty array; the key itself is kept.
    EXPECT_EQ(nlohmann::json::parse(read())["pending"], nlohmann::json::array());
    EXPECT_EQ(nlohmann::json::parse(read())["prices"]["gems"], "1.99 USD");  // the rest stays

    write("{ not json");
    Billing::Reload();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Store] Store.json could not be read (not a JSON object): every product costs 4.99 EUR, "
                                                     "purchases answer Pending, and the file is left as it is"));
    Billing::AddPending({"gems", "T-2"});
    // The new transaction would normally be written to the file. Here the broken text must stay
    // exactly as it was, so that a hand-edited file with a typing error is not lost.
    EXPECT_EQ(read(), "{ not json");
    // The path is static and must not go on pointing at this test's folder.
    engine::Application::SetPersistentDataPath("");
}

}  // namespace
}  // namespace airport

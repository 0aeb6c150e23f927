// The currency manager's debit and credit paths, conversions, lookups, restore and the offline
// queue, with the ledger entries, notices and analytics events each one produces.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/FinancialOperationConfig.h"
#include "platform/analytics/AnalyticsService.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "game/services/progression/MicroInfo.h"
#include "rx/Disposable.h"
#include "game/services/progression/ProgressRecording.h"
#include "game/services/shop/ShopOpenner.h"

namespace airport {
namespace {

using Id = FinancialOperationId;
using Category = FinancialOperationCategory;

// Dollars, gems and an event token (3 dollars a token); what the manager records, shows and sends.
class CurrencyManagerTest : public ::testing::Test {
protected:
    // The currencies are filled in before Initialize gets the settings that list them. Gems get a
    // lower limit of 0 and no upper one; dollars get no limits, so their balance can go negative
    // in the tests below.
    void SetUp() override {
        dollar_->Set("dollar", CurrencyType::Dollar, 1000);
        gem_->Set("gem", CurrencyType::HardCurrency, 50);
        gem_->SetLimits(true, 0, false, 0);
        token_->Set("token", CurrencyType::Event, 0);
        settings_->Set({dollar_.get(), gem_.get(), token_.get()}, {CurrencyOperationInfo(token_.get(), 3)});
        CurrencyManager::Initialize(settings_.get());
        // Only the value of each booking is kept, with its sign: a payment of 300 shows up as
        // -300.
        CurrencyManager::SetOnOperationRecorded([this](const FinancialOperation& operation) { recorded_.push_back(operation.Value()); });
        notices_ = MicroInfoManager::OnFinancialOperation().Subscribe([this](const CurrencyMicroInfo& info) { notices_seen_.push_back(info.GetText()); });
        popups_ = ShopOpenner::FeedbackPopupRequests().Subscribe([this](const ShopOpenner::FeedbackPopupRequest& request) {
            popupTypes_.push_back(request.currencyType);
        });
        GameInitializationStatus::FirebaseInitialized().Raise();
    }
    // The recorder and both subscriptions capture this fixture, while the manager and the notice
    // sources are static and outlive it. Left in place, they would write into destroyed vectors
    // during a later test.
    void TearDown() override {
        CurrencyManager::SetOnOperationRecorded(nullptr);
        notices_.Dispose();
        popups_.Dispose();
    }

    // Names in the order the events were sent, so tests can check the sequence as well as the set.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : platform::AnalyticsService::Events()) names.push_back(event.name);
        return names;
    }
    // The default kind, Repairs, is what the analytics expectations below see as "reparation";
    // changing it here would break them.
    FinancialOperation Operation(CurrencyInfo* currency, int64_t value, Id id = Id::Repairs) {
        return FinancialOperation(id, currency, value, Category::Default, 100, true);
    }

    // The fixture owns the configuration objects, and settings and operations get raw pointers to
    // them. Being declared last of the four, the settings are destroyed before the currencies they
    // point to.
    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencyInfo> gem_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencyInfo> token_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    std::vector<int64_t> recorded_;
    std::vector<std::string> notices_seen_;
    std::vector<CurrencyType> popupTypes_;
    rx::Disposable notices_;
    rx::Disposable popups_;
};

// Each row starts from 1000 dollars and runs one method, then checks four things: the balance, the
// ledger, the return value and what became of the caller's operation.
TEST_F(CurrencyManagerTest, EachDebitAndCreditPathChangesTheBalanceAndRecordsAsItShould) {
    struct Case {
        const char* name;
        int64_t value;
        // Takes the operation by reference, so that a method which negates it in place (Pay) can
        // be told from one that works on a copy (Remove). A plain function pointer, so the lambdas
        // capture nothing.
        int64_t (*run)(FinancialOperation&);
        int64_t balance;               // dollars after
        std::vector<int64_t> recorded; // ledger values
        // Pay's bool widened to 1 or 0; for the other methods, the amount they return.
        int64_t result;
        int64_t operationAfter;        // the caller's operation value after the call
    };
    // The amount returned is the difference between the absolute balances before and after, not
    // the amount asked for. Removing 1500 from 1000 leaves -500, and |1000| - |-500| gives 500,
    // although the ledger holds the full -1500. Where the balance stays positive the two agree, as
    // in 1000 to 960 giving 40.
    const Case cases[] = {
        {"Pay changes the caller's operation", 300, [](FinancialOperation& o) { return int64_t{CurrencyManager::Pay(o, "no", true)}; }, 700,
         {-300}, 1, -300},
        {"a refused Pay changes nothing", 5000, [](FinancialOperation& o) { return int64_t{CurrencyManager::Pay(o, "no", true)}; }, 1000, {},
         0, 5000},
        {"Pay without the check goes below 0", 5000, [](FinancialOperation& o) { return int64_t{CurrencyManager::Pay(o, "no", false)}; },
         -4000, {-5000}, 1, -5000},
        {"Remove records a negated copy", 1500, [](FinancialOperation& o) { return CurrencyManager::Remove(o); }, -500, {-1500}, 500, 1500},
        {"Remove refuses a negative value", -10, [](FinancialOperation& o) { return CurrencyManager::Remove(o); }, 1000, {}, 0, -10},
        {"RemoveAmount debits |value|", -40, [](FinancialOperation& o) { return CurrencyManager::RemoveAmount(o); }, 960, {-40}, 40, -40},
        {"AddAmount of a negative value removes it", -40, [](FinancialOperation& o) { return CurrencyManager::AddAmount(o); }, 960, {-40},
         40, -40},
        {"AddAmount gives the change", 250, [](FinancialOperation& o) { return CurrencyManager::AddAmount(o); }, 1250, {250}, 250, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrencyManager::SetAmount(CurrencyType::Dollar, 1000);
        // Emptied after the balance is reset, so that the ledger holds just what this row's method
        // books.
        recorded_.clear();
        // Built anew for each row, since Pay leaves a negated value behind in the operation it is
        // given.
        FinancialOperation operation = Operation(dollar_.get(), c.value);
        EXPECT_EQ(c.run(operation), c.result);
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), c.balance);
        EXPECT_EQ(recorded_, c.recorded);
        EXPECT_EQ(operation.Value(), c.operationAfter);
    }
}

TEST_F(CurrencyManagerTest, ChangesAndLimits) {
    Currency* dollars = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    CurrencyManager::SetAmount(dollars, -30);
    EXPECT_EQ(CurrencyManager::SetAmount(dollars, 20), 10);  // | |-30| - |20| |, not 50

    // With a ceiling of 150, adding 100 to 100 stops at 150 and returns 50, the part that was
    // really added.
    gem_->SetLimits(true, 0, true, 150);
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 100);
    EXPECT_EQ(CurrencyManager::AddAmount(CurrencyType::HardCurrency, 100), 50);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 150);

    // An earning in another currency credits dollars and is recorded under its own currency.
    CurrencyManager::SetAmount(dollars, 0);
    // The 70 is credited one for one, although gems have no conversion rate: Earn takes the value
    // as dollars whatever the operation's currency, and the gem balance stays at 150.
    CurrencyManager::Earn(Operation(gem_.get(), 70, Id::ShopSales), "none");
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 70);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 150);
}

// Each booking path's ledger row holds what the balance took: at the gems' floor of 0 and their
// ceiling of 150 (and a dollar ceiling for the earnings) the clamped amount is booked, so that the
// balance stays its start plus its ledger.
TEST_F(CurrencyManagerTest, ABookingThatALimitClampsBooksTheClampedAmount) {
    // Replaces the limits from SetUp. Dollars get a ceiling of 1200 but no floor, gems get both
    // ends.
    gem_->SetLimits(true, 0, true, 150);
    dollar_->SetLimits(false, 0, true, 1200);
    struct Case {
        const char* name;
        CurrencyType type;
        int64_t start;
        // Returns void because gtest's ASSERT macros can only be used in void functions. A failed
        // ASSERT leaves the lambda alone, and the checks in the loop still run. The currencies
        // come in as arguments since a function pointer can't capture the fixture.
        void (*run)(CurrencyInfo* gem, CurrencyInfo* dollar);
        int64_t balance;
    };
    const Case cases[] = {
        {"Pay without the check, past the floor", CurrencyType::HardCurrency, 40,
         [](CurrencyInfo* gem, CurrencyInfo*) {
             // The price is 100 with 40 in hand and the check off: the balance stops at 0, so 40
             // is paid and the operation is rewritten to -40 rather than -100.
             FinancialOperation operation(Id::SpeedUp, gem, 100, Category::Default, 100, true);
             ASSERT_TRUE(CurrencyManager::Pay(operation, "no", false));
             EXPECT_EQ(operation.Value(), -40) << "the caller's operation holds what was paid";
         },
         0},
        {"RemoveAmount of an operation, past the floor", CurrencyType::HardCurrency, 40,
         [](CurrencyInfo* gem, CurrencyInfo*) { CurrencyManager::RemoveAmount(FinancialOperation(Id::SpeedUp, gem, 90, Category::Default, 100, true)); },
         0},
        {"Remove, past the floor", CurrencyType::HardCurrency, 40,
         [](CurrencyInfo* gem, CurrencyInfo*) { CurrencyManager::Remove(FinancialOperation(Id::SpeedUp, gem, 70, Category::Default, 100, true)); },
         0},
        {"AddAmount of an operation, past the ceiling", CurrencyType::HardCurrency, 100,
         [](CurrencyInfo* gem, CurrencyInfo*) { CurrencyManager::AddAmount(FinancialOperation(Id::MissionReward, gem, 80, Category::Default, 100, true)); },
         150},
        {"AddHardCurrency, past the ceiling", CurrencyType::HardCurrency, 100,
         [](CurrencyInfo*, CurrencyInfo*) { CurrencyManager::AddHardCurrency(Id::MissionReward, 500, "pack"); }, 150},
        {"AddAmount of an amount, past the ceiling", CurrencyType::HardCurrency, 100,
         [](CurrencyInfo*, CurrencyInfo*) { CurrencyManager::AddAmount(Id::MissionReward, CurrencyType::HardCurrency, 60, Category::Default); }, 150},
        {"Earn, past the dollar ceiling", CurrencyType::Dollar, 1000,
         [](CurrencyInfo*, CurrencyInfo* dollar) { CurrencyManager::Earn(FinancialOperation(Id::ShopSales, dollar, 700, Category::Default, 100, true), "none"); },
         1200},
        {"Pay within the limits: the whole amount", CurrencyType::HardCurrency, 40,
         [](CurrencyInfo* gem, CurrencyInfo*) {
             // The control row: 30 of 40 touches no limit, so the full -30 is booked and 10
             // remain.
             FinancialOperation operation(Id::SpeedUp, gem, 30, Category::Default, 100, true);
             ASSERT_TRUE(CurrencyManager::Pay(operation, "no", true));
         },
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrencyManager::SetAmount(c.type, c.start);
        recorded_.clear();
        c.run(gem_.get(), dollar_.get());
        EXPECT_EQ(CurrencyManager::GetAmount(c.type), c.balance);
        // Fatal, because the next line reads the first entry. It also catches a path that books
        // the same change twice.
        ASSERT_EQ(recorded_.size(), 1u);
        // For instance, earning 700 on 1000 dollars stops at 1200 and must book 200; adding 500
        // gems to 100 stops at 150 and must book 50. Booking the requested amount would fail here.
        EXPECT_EQ(c.start + recorded_[0], c.balance) << "the balance is its start plus its ledger";
    }
}

TEST_F(CurrencyManagerTest, AffordabilityAndTheRefusalFeedback) {
    // With a balance below zero, a price of 0 or less still counts as affordable, so the check
    // can't be a plain comparison of balance and price: -5 is less than both 0 and -3.
    CurrencyManager::SetAmount(CurrencyType::Dollar, -5);
    EXPECT_TRUE(CurrencyManager::CanAfford(CurrencyType::Dollar, 0));
    EXPECT_TRUE(CurrencyManager::CanAfford(CurrencyType::Dollar, -3));
    // The last argument turns the feedback off: the answer is the same, but no popup is requested
    // and no event is sent.
    EXPECT_FALSE(CurrencyManager::CanAfford(CurrencyManager::GetCurrency(CurrencyType::Dollar), 1, false));
    EXPECT_TRUE(popupTypes_.empty());  // without notify nothing is shown or sent
    EXPECT_TRUE(EventNames().empty());

    FinancialOperation price = Operation(dollar_.get(), 10);
    // The balance is still -5, so the price of 10 is refused. The refusal asks for one popup,
    // sends one event and leaves the operation at +10, not negated, so the caller can offer it
    // again.
    EXPECT_FALSE(CurrencyManager::Pay(price, "not enough", true));
    EXPECT_EQ(popupTypes_, std::vector<CurrencyType>{CurrencyType::Dollar});
    EXPECT_EQ(EventNames(), std::vector<std::string>{"not_enough_currency"});
    EXPECT_EQ(price.Value(), 10);

    // A negative price is affordable, but Remove refuses it: nothing is charged, so it is no success.
    const engine::LogCapture log;
    CurrencyManager::SetAmount(CurrencyType::Dollar, 100);
    // The operation is passed on to Remove after the affordability check, and its refusal must
    // come back as false. The final balance covers both calls: 100 - 30 is 70, so the -20 neither
    // charged nor credited anything.
    EXPECT_FALSE(FinancialOperationUtils::TryExecute(Operation(dollar_.get(), -20)));
    EXPECT_TRUE(FinancialOperationUtils::TryExecute(FinancialOperationConfig(Id::ContractShopRefresh, dollar_.get(), 30)));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 70);
}

TEST_F(CurrencyManagerTest, CustomBehaviours) {
    // A dollar purchase through RemoveDollarBehaviour pays with the check: beyond the balance it
    // reports the overflow, shows the feedback and changes nothing.
    dollar_->SetBehaviours({}, {CurrencyBehaviourKind::RemoveDollarBehaviour, "Feedback/NotEnoughDollars"});
    // 100 dollars against a purchase of 300, so the behaviour's checked payment has to refuse.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 100);
    FinancialOperation purchase = Operation(dollar_.get(), 300, Id::BuildablePurchase);
    EXPECT_EQ(CurrencyManager::Remove(purchase), 300);  // the behaviour's value, not negated: refused
    EXPECT_EQ(purchase.Value(), 300);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 100);
    // The purchase event goes out first and even though the payment is then refused, so
    // "funnel_expense" alone doesn't prove that money was spent.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"funnel_expense", "not_enough_currency"}));
    EXPECT_TRUE(recorded_.empty());
    // Paid, the caller's own operation is the one booked: negated in place, recorded once.
    FinancialOperation paid = Operation(dollar_.get(), 60, Id::BuildablePurchase);
    // Differs from Remove without a behaviour, which books a copy and returns a positive change.
    // Here the return value is the operation's own value after payment: 100 - 60 leaves 40 and the
    // caller's operation reads -60.
    EXPECT_EQ(CurrencyManager::Remove(paid), -60);
    EXPECT_EQ(paid.Value(), -60);
    EXPECT_EQ(recorded_, std::vector<int64_t>{-60});
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 40);
    FinancialOperation price = Operation(dollar_.get(), 15, Id::ContractSlotUnlock);
    // TryExecute reaches the same behaviour, so the caller's price is negated in place as well: 40
    // - 15 leaves 25.
    EXPECT_TRUE(FinancialOperationUtils::TryExecute(price));
    EXPECT_EQ(price.Value(), -15);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 25);

    // Event tokens credited outside a main live event: nothing happens.
    token_->SetBehaviours({CurrencyBehaviourKind::AddEventTokenBehaviour, ""}, {});
    // The ledger still holds the bookings of the two paid purchases above; without this the final
    // check for an empty one would fail.
    recorded_.clear();
    // The add behaviour takes over the credit completely: it returns 0, and the 5 tokens reach
    // neither the balance nor the ledger.
    EXPECT_EQ(CurrencyManager::AddAmount(Operation(token_.get(), 5, Id::MissionReward)), 0);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Event), 0);
    EXPECT_TRUE(recorded_.empty());
}

TEST_F(CurrencyManagerTest, ConversionToDollars) {
    // The rows cover an ordinary product, one that single precision can't hold, and overflow at
    // either end. 16,777,217 is 2^24 + 1, which a float rounds to 16,777,216. 1000 times 5,000,000
    // is 5,000,000,000, beyond 2,147,483,647, so the result stops there. In the last row the
    // product exceeds even 64 bits; wrapped it would be -2, but the maximum is expected.
    struct Case {
        int64_t rate;
        int64_t amount;
        int64_t dollars;
    };
    // In 64 bits, then through single precision, truncated into the 32-bit range.
    for (const Case c : {Case{3, 1000, 3000}, Case{1, 16'777'217, 16'777'216}, Case{1000, 5'000'000, std::numeric_limits<int32_t>::max()},
                         Case{-1000, 5'000'000, std::numeric_limits<int32_t>::min()},
                         Case{std::numeric_limits<int64_t>::max(), 2, std::numeric_limits<int32_t>::max()}}) {
        SCOPED_TRACE(c.rate);
        // Swapping the rate in the settings is enough: the manager uses it without another
        // Initialize.
        settings_->Set({dollar_.get(), gem_.get(), token_.get()}, {CurrencyOperationInfo(token_.get(), c.rate)});
        EXPECT_EQ(CurrencyManager::ConvertToDollar(token_.get(), c.amount), c.dollars);
    }
    EXPECT_EQ(CurrencyManager::ConvertToDollar(gem_.get(), 10), 0);  // no rate

    // Puts back the rate of 3, since the loop leaves its last, extreme rate in the settings.
    settings_->Set({dollar_.get(), gem_.get(), token_.get()}, {CurrencyOperationInfo(token_.get(), 3)});
    CurrencyManager::SetAmount(CurrencyType::Event, 1000);
    // Converts the whole balance: 1000 tokens at 3 give 3000 dollars on top of the starting 1000,
    // and the tokens drop to 0.
    CurrencyManager::Convert(CurrencyType::Event);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 4000);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Event), 0);
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 9);
    CurrencyManager::Convert(CurrencyType::HardCurrency);  // no rate: emptied, no dollars
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 4000);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 0);
    // Neither conversion books an operation, so a ledger total does not account for dollars gained
    // this way.
    EXPECT_TRUE(recorded_.empty());
}

TEST_F(CurrencyManagerTest, LookupsRestoreAndRemoteCurrencies) {
    // Euro and Ad have no currency of their own and resolve to the gems' object. GetInfo does not
    // follow that mapping and gives null for Euro, so the two lookups can't be swapped for each
    // other.
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Euro), CurrencyManager::GetCurrency(CurrencyType::HardCurrency));
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Ad), CurrencyManager::GetCurrency(CurrencyType::HardCurrency));
    EXPECT_EQ(CurrencyManager::GetInfo(CurrencyType::Euro), nullptr);
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::AirlineToken), nullptr);  // not configured: reported
    EXPECT_EQ(CurrencyManager::GetInfo("gem"), gem_.get());

    // Saved balances are matched by id and pass through the limits, so -20 gems become 0. Ids that
    // are not configured, "experience" and "gone", are skipped without creating a currency, and
    // the restored balances are not booked.
    CurrencyManager::Restore({{"experience", 77}, {"gem", -20}, {"dollar", 12}, {"gone", 5}});
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 0);  // clamped to its lower limit
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 12);
    EXPECT_EQ(CurrencyManager::GetCurrency("gone"), nullptr);
    EXPECT_EQ(CurrencyManager::GetCurrency("experience"), nullptr);
    EXPECT_TRUE(recorded_.empty());

    auto downloaded = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    // Has the same id as the configured dollar, which is how it finds the currency to replace. Its
    // 999 must not touch the restored balance of 12.
    downloaded->Set("dollar", CurrencyType::Dollar, 999);
    CurrencyManager::SetRemoteCurrency(downloaded.get());
    // The manager points at the downloaded object itself rather than a copy, so that object has to
    // outlive its use.
    EXPECT_EQ(CurrencyManager::GetCurrency("dollar")->Info(), downloaded.get());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 12);  // the balance stays
}

TEST_F(CurrencyManagerTest, OfflineTheMoneyIsQueuedAndCountedAsIncomeAndLossOnly) {
    // The hooks are shared static state, so a copy is kept and put back before this test's local
    // counters, captured by reference, go out of scope.
    ProgressRecording saved = ProgressRecording::Hooks();
    int64_t income = 0;
    int64_t loss = 0;
    std::vector<int64_t> queued;
    // Makes the manager take its offline path; the hooks after it give that path its two counters
    // and its queue.
    ProgressRecording::Hooks().offlineRunning = [] { return true; };
    ProgressRecording::Hooks().offlineIncome = [&income] { return &income; };
    ProgressRecording::Hooks().offlineLoss = [&loss] { return &loss; };
    ProgressRecording::Hooks().addOfflineFinancialOperation = [&queued](const FinancialOperation& o) { queued.push_back(o.Value()); };

    CurrencyManager::Earn(Operation(dollar_.get(), 500, Id::PaxCharges), "none");
    FinancialOperation cost = Operation(dollar_.get(), 200);
    // Counts towards the loss, unlike the Remove and RemoveAmount that follow: those change the
    // balance and join the queue, but the loss stays at 200 rather than 250.
    CurrencyManager::Pay(cost, "", false);
    CurrencyManager::Remove(Operation(dollar_.get(), 30));
    CurrencyManager::RemoveAmount(Operation(dollar_.get(), 20));
    // Put back before the checks, with no fatal assertion in between that could leave the test
    // early and skip it.
    ProgressRecording::Hooks() = saved;

    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 1000 + 500 - 200 - 30 - 20);
    EXPECT_EQ(income, 500);
    EXPECT_EQ(loss, 200);
    // One entry per call in call order, signed like a ledger entry: 500 earned, then the three
    // debits as negative values. Nothing reaches the ledger, the notices or analytics at this
    // point.
    EXPECT_EQ(queued, (std::vector<int64_t>{500, -200, -30, -20}));
    EXPECT_TRUE(recorded_.empty());
    EXPECT_TRUE(notices_seen_.empty());
    EXPECT_TRUE(EventNames().empty());
}

// Of the five operations saved here three give a notice, as the two with an amount of 0 send an
// event but show nothing.
TEST_F(CurrencyManagerTest, EachOperationSendsItsEventAndNotice) {
    struct Case {
        CurrencyInfo* currency;
        int64_t value;
        std::string event;
        std::vector<std::pair<std::string, std::string>> parameters;  // before the facade's own
    };
    // The sign picks the event: above 0 is earned, 0 or less is spent, and the amount is sent
    // without its sign, so -250 becomes "250". The pack name goes along with earned dollars and
    // spent gems but not with spent dollars, and tokens carry their currency id instead.
    const std::vector<Case> cases = {
        {dollar_.get(), 0, "sc_spent", {{"sc_amount_spent", "0"}, {"sc_spent_type", "reparation"}}},
        {dollar_.get(), -250, "sc_spent", {{"sc_amount_spent", "250"}, {"sc_spent_type", "reparation"}}},
        {dollar_.get(), 40, "sc_earned", {{"sc_amount_earned", "40"}, {"sc_earned_type", "reparation"}, {"sc_pack_name", "pack"}}},
        {gem_.get(), 0, "hc_spent", {{"hc_amount_spent", "0"}, {"hc_spent_type", "reparation"}, {"hc_pack_name", "pack"}}},
        {token_.get(), 7, "token_earned", {{"token_amount_earned", "7"}, {"token_earned_type", "reparation"}, {"token_id", "token"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event + " " + std::to_string(c.value));
        // Called directly rather than through a payment, so a row can have an amount of 0 or a
        // sign of its choice.
        CurrencyManager::SaveOperation(Operation(c.currency, c.value), "pack");
        const auto& event = platform::AnalyticsService::Events().back();
        EXPECT_EQ(event.name, c.event);
        // Fatal, because the next line builds a range of that length from the event's parameters
        // and would run past the end of a shorter list.
        ASSERT_GE(event.parameters.size(), c.parameters.size());
        EXPECT_EQ(std::vector(event.parameters.begin(), event.parameters.begin() + static_cast<long>(c.parameters.size())), c.parameters);
        EXPECT_EQ(event.parameters.size(), c.parameters.size() + 2);  // + "player_level", "game_version"
    }
    // Zero amounts show no notice.
    EXPECT_EQ(notices_seen_, (std::vector<std::string>{"<color=#FF0C0C>-250</color><sprite=0 tint=1>",
                                                       "<color=#FFFFFF>+40</color><sprite=0 tint=1>",
                                                       "<color=#FFFFFF>+7</color><sprite=0 tint=1>"}));
}

}  // namespace
}  // namespace airport

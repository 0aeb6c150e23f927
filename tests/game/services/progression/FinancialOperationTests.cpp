// Financial operations as data: their ledger rows read back, the kinds' names, interval filters and
// the micro-information texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/FinancialOperationMethods.h"
#include "game/services/progression/MicroInfo.h"
#include "game/save/rows/FinancialOperationRow.h"

namespace airport {
namespace {

// One currency is enough: ledger rows name it by id, and the notice texts need its sprite number.
class FinancialOperationTest : public ::testing::Test {
protected:
    void SetUp() override {
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        // Shows up in the texts as "sprite=11", so they can be seen to use the currency's own
        // number.
        dollar_->SetSpriteAtlasIndex(11);
        settings_->Set({dollar_.get()}, {});
        // Needed for reading rows back, which turn the stored "dollar" into the configured object
        // through the manager.
        CurrencyManager::Initialize(settings_.get());
    }
    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
};

TEST_F(FinancialOperationTest, ALedgerRowReadsBack) {
    FinancialOperation read;
    // The row stores date before value: 86,400 is the date and 50 the amount. An operation read
    // back has its notify flag off, so old entries are not announced again.
    FinancialOperationRow("ShopRent", "dollar", 86'400, 50, "").Restore(read);
    EXPECT_EQ(read.Id(), FinancialOperationId::ShopRent);
    EXPECT_EQ(read.Currency(), dollar_.get());
    EXPECT_EQ(read.Date(), 86'400);
    EXPECT_EQ(read.Value(), 50);
    EXPECT_EQ(read.Category(), FinancialOperationCategory::Default);  // blank category
    EXPECT_FALSE(read.Notify());

    // Restores into the operation already filled above, so the named category has to replace the
    // earlier Default.
    FinancialOperationRow("PaxCharges", "dollar", 5, -7, "LongHaul").Restore(read);
    EXPECT_EQ(read.Category(), FinancialOperationCategory::LongHaul);

    // Exactly a member's name: otherwise a warning, and the operation stays as it was.
    for (const char* text : {"NoSuchKind", "paxcharges", "3"}) {
        SCOPED_TRACE(text);
        // Created anew for each text, so a warning left by an earlier text can't satisfy the
        // check.
        const engine::LogCapture log;
        FinancialOperation untouched;
        // Currency, value and category are all valid here and only the kind is wrong. A value
        // still at 0 and a null currency show that an unknown kind stops the row before these are
        // written, leaving no half-filled operation. Different case ("paxcharges") and a number
        // ("3") count as unknown too.
        FinancialOperationRow(text, "dollar", 5, 9, "Default").Restore(untouched);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string("Unknown enum: ") + text));
        EXPECT_EQ(untouched.Value(), 0);
        EXPECT_EQ(untouched.Currency(), nullptr);
    }
}

TEST_F(FinancialOperationTest, KindsHaveTheirAnalyticsTypeAndTitle) {
    using Id = FinancialOperationId;
    // The first three rows have a type and title of their own; the other four share the fallback
    // pair, "operations" and its title, so their events can't be told apart by type.
    struct Case {
        Id id;
        const char* type;
        const char* title;
    };
    for (const Case c : {Case{Id::PaxCharges, "pax_charge", "FinancialOperations/PaxCharges"},
                         Case{Id::AircraftCharges, "take-off_charge", "BaseTranslation/AircraftCharges"},
                         Case{Id::PlaneHangarExpenses, "daily_costs", "Config/Buildables/PlaneHangar"},
                         Case{Id::Undefined, "operations", "FinancialOperations/Operations"},
                         Case{Id::CalendarDailyReward, "operations", "FinancialOperations/Operations"},
                         Case{Id::AirlinePassReward, "operations", "FinancialOperations/Operations"},
                         Case{Id::FunnelReward, "operations", "FinancialOperations/Operations"}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(FinancialOperationMethods::GetEventType(c.id), c.type);
        EXPECT_EQ(FinancialOperationMethods::IdToTitleKey(c.id), c.title);
    }
}

TEST_F(FinancialOperationTest, AnIntervalHoldsItsStartAndNotItsEnd) {
    std::vector<FinancialOperation> all;
    // The same number serves as date and value, with one entry on each side of both boundaries.
    for (const int64_t date : {99, 100, 150, 199, 200})
        all.emplace_back(FinancialOperationId::ShopSales, dollar_.get(), date, date);
    std::vector<int64_t> dates;
    // The last argument is a length, not an end: start 100 and length 100 cover 100 up to but not
    // including 200. So 99 and 200 drop out while 100 and 199 stay, and intervals laid end to end
    // count no operation twice.
    for (const FinancialOperation& operation : FinancialOperationMethods::DuringInterval(all, 100, 100)) dates.push_back(operation.Date());
    EXPECT_EQ(dates, (std::vector<int64_t>{100, 150, 199}));
}

TEST_F(FinancialOperationTest, MicroInformationTexts) {
    struct Case {
        int64_t amount;
        const char* text;
    };
    // Zero is treated as a gain, white with a plus sign; only amounts below zero turn red, where
    // the minus comes from the number itself. Thousands are separated by commas, so 12345 reads
    // 12,345.
    for (const Case c : {Case{12345, "<color=#FFFFFF>+12,345</color><sprite=11 tint=1>"}, Case{-500, "<color=#FF0C0C>-500</color><sprite=11 tint=1>"},
                         Case{0, "<color=#FFFFFF>+0</color><sprite=11 tint=1>"}}) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(CurrencyMicroInfo(dollar_.get(), c.amount, "SP_Icon_DailyCost").GetText(), c.text);
    }
    // Without an icon name given, the operation's kind chooses it: both operations here are worth
    // 5, yet Repairs gets the "no icon" sprite and ShopSales the income one.
    EXPECT_EQ(CurrencyMicroInfo(FinancialOperation(FinancialOperationId::Repairs, dollar_.get(), 5, 0)).IconName(), "SP_Icon_NoIcon");
    EXPECT_EQ(CurrencyMicroInfo(FinancialOperation(FinancialOperationId::ShopSales, dollar_.get(), 5, 0)).IconName(), "SP_Icon_IncomePAX");

    std::vector<int64_t> shown;
    rx::Disposable subscription = MicroInfoManager::OnFinancialOperation().Subscribe([&shown](const CurrencyMicroInfo& info) { shown.push_back(info.Amount()); });
    // The amount of 0 keeps this one from being shown, although its notify flag is on.
    MicroInfoManager::Notify(FinancialOperation(FinancialOperationId::ShopSales, dollar_.get(), 0, FinancialOperationCategory::Default, 0, true));
    // This overload takes currency, amount and icon without an operation, so there is no flag to
    // consult, and the 8 is the one amount seen.
    MicroInfoManager::Notify(dollar_.get(), 8, "SP_Icon_IncomeRent");
    // The handler writes to a local vector by reference while the notice source is static, so the
    // subscription has to end with the test.
    subscription.Dispose();
    EXPECT_EQ(shown, std::vector<int64_t>{8});
}

}  // namespace
}  // namespace airport

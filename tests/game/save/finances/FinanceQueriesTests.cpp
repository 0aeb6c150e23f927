// The finance screens' figures from a fixture ledger: periods anchored at the start day's
// midnight, dollar rows with a category only, the regrouped detail lines and their columns.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/CurrentGameTime.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/finances/FinanceModelFetcher.h"
#include "game/save/finances/FinancesDatabaseUtils.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/support/TempFolder.h"

namespace airport {
namespace {

using Totals = std::vector<std::optional<int64_t>>;
using Pairs = FinancesDatabaseUtils::PeriodTotals;

constexpr int64_t kDay = 86'400;
// A whole multiple of a day, so it falls exactly on midnight: 20 * 86,400 = 1,728,000 seconds.
constexpr int64_t kStartDay = 20 * kDay;  // the game started at 08:00 of this day

// Opens a save in a temporary folder with one dollar and one hard currency, and replaces the clock
// and the game start date so that the tests decide which day it is.
class FinanceQueries : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        gem_->Set("gem", CurrencyType::HardCurrency, 0);
        settings_->Set({dollar_.get(), gem_.get()}, {});
        CurrencyManager::Initialize(settings_.get());
        // Both process-wide functions are saved before they are replaced, so that TearDown can put
        // them back.
        savedTime_ = CurrentGameTime::Source();
        savedStart_ = SaveGameHooks::Hooks().gameStartDate;
        CurrentGameTime::Source() = [this] { return now_; };
        SaveGameHooks::Hooks().gameStartDate = [] { return kStartDay + 8 * 3600; };
        // Comes last because the save is opened under the data path set above, with the currencies
        // and the clock already in place.
        UserSaveManager::OpenUserSave();
    }
    void TearDown() override {
        // The replacement clock captures this fixture, so it must not stay installed once the
        // fixture is gone.
        CurrentGameTime::Source() = savedTime_;
        SaveGameHooks::Hooks().gameStartDate = savedStart_;
    }
    // Writes one ledger row straight into the save's database. The id names the kind of operation
    // and may repeat, the date is in seconds, and a null category is stored as SQL NULL, not as an
    // empty text.
    void Row(const std::string& id, const std::string& currency, int64_t date, int64_t value, const char* category) {
        std::string sql = "INSERT INTO financial_operation (operation_id, currency_id, date, value, category) VALUES ('" + id + "', '" +
                          currency + "', " + std::to_string(date) + ", " + std::to_string(value) + ", " +
                          (category ? "'" + std::string(category) + "'" : std::string("NULL")) + ");";
        UserSaveManager::UserSave()->Database().ExecuteWrite(sql);
    }

    testing::TempFolder folder_;
    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencyInfo> gem_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    std::function<int64_t()> savedTime_;
    std::function<int64_t()> savedStart_;
    // The clock reads this on each call, so a test moves time by assigning to it. It starts at
    // 10:00 on the first day, two hours after the game began.
    int64_t now_ = kStartDay + 10 * 3600;
};

// Places rows on both sides of each limit. Three day columns ending on the third day cover time
// indexes 0 to 2, so a row dated the day before the start falls outside them.
TEST_F(FinanceQueries, PeriodsStartAtTheStartDaysMidnightAndOnlyDollarRowsWithACategoryCount) {
    // The start date is 08:00, and the eight hours are cut off to reach midnight.
    EXPECT_EQ(FinancesDatabaseUtils::GetGameStartTime(), kStartDay);
    now_ = kStartDay + 2 * kDay + 100;  // the third day
    Row("ShopSales", "dollar", kStartDay + 2 * kDay, 500, "TerminalShops");         // exactly at the period's start
    Row("Repairs", "dollar", kStartDay + 2 * kDay + 50, -800, "Default");
    Row("ShopSales", "dollar", kStartDay + 2 * kDay - 1, 40, "TerminalShops");       // one second earlier: day 2
    Row("ShopSales", "gem", kStartDay + 2 * kDay + 10, 1000, "TerminalShops");        // another currency
    Row("ShopSales", "dollar", kStartDay + 2 * kDay + 10, 1000, nullptr);             // no category
    Row("ShopSales", "dollar", kStartDay - kDay, 7, "TerminalShops");                 // before the oldest column
    // Each pair is a sum and its time index. Day index 2 gives 500 - 800 = -300, and the row one
    // second before midnight gives 40 at index 1. Index 0 has no rows and so no pair.
    EXPECT_EQ(FinancesDatabaseUtils::SelectBenefitLoss(FinanceTimeInterval::Day, 3), (Pairs{{40, 1}, {-300, 2}}));
    // Cash flow leaves out the negative row, so index 2 shows 500 here and not -300.
    EXPECT_EQ(FinancesDatabaseUtils::SelectCashFlow(FinanceTimeInterval::Day, 3), (Pairs{{40, 1}, {500, 2}}));
    // The number 7 matches no known interval and must be refused, not treated as some default.
    EXPECT_THROW(FinancesDatabaseUtils::SelectCashFlow(static_cast<FinanceTimeInterval>(7), 3), std::out_of_range);
}

TEST_F(FinanceQueries, AYoungGameFillsOnlyTheCurrentColumn) {
    Row("PaxCharges", "dollar", kStartDay + 9 * 3600, 120, "Default");
    const auto pairs = FinancesDatabaseUtils::SelectBenefitLoss(FinanceTimeInterval::Day, 3);
    EXPECT_EQ(pairs, (Pairs{{120, 2}}));  // offset -2: today is time index 2, column 0
    FinanceModelFetcher fetcher;
    const auto models = fetcher.Refresh(FinanceTimeInterval::Day, 3, false);
    ASSERT_EQ(models.size(), 1u);
    // Columns run from the newest to the oldest, so time index 2 of 3 lands in column 3 - 1 - 2 =
    // 0. Periods without rows stay empty instead of showing zero.
    EXPECT_EQ(models[0].Totals(), (Totals{120, std::nullopt, std::nullopt}));
}

TEST_F(FinanceQueries, DetailLinesAreRegroupedAndSummedPerColumn) {
    // Day 30 lies in the week that began on day 28, so rows dated up to 50 seconds earlier all
    // belong to the current column.
    now_ = kStartDay + 30 * kDay;  // weeks and months count from the start day, not the calendar
    Row("SecurityGateCosts", "dollar", now_ - 10, -30, "BuildableDailyCost");
    Row("CheckInDeskCosts", "dollar", now_ - 20, -20, "BuildableDailyCost");
    Row("VehicleSale", "dollar", now_ - 30, 90, "StairTruck");
    Row("VehicleSale", "dollar", now_ - 40, 10, "Pushback");
    Row("NoSuchKind", "dollar", now_ - 50, 1, "Default");
    FinanceModelFetcher fetcher;
    const auto models = fetcher.Refresh(FinanceTimeInterval::Week, 2, true);
    std::vector<std::pair<FinancialOperationId, FinancialOperationCategory>> keys;
    for (const auto& model : models) keys.emplace_back(model.OperationId(), model.Category());
    using Id = FinancialOperationId;
    using Category = FinancialOperationCategory;
    // Five rows become three lines: the two daily costs merge, the two vehicle sales merge, and
    // the unknown id gets a line of its own.
    ASSERT_EQ(keys.size(), 3u);
    // Searches for each line instead of comparing lists, so the order of the models is left open.
    // It also proves that the lines whose totals are checked in the loop below exist.
    EXPECT_NE(std::find(keys.begin(), keys.end(), std::make_pair(Id::CheckInDeskCosts, Category::BuildableDailyCost)), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), std::make_pair(Id::VehicleSale, Category::Pushback)), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), std::make_pair(Id::BusinessAngelBank, Category::Default)), keys.end());  // unparsed id
    for (const auto& model : models) {
        if (model.OperationId() == Id::CheckInDeskCosts) {
            // The sum is -30 - 20 = -50. With details on, a third entry follows the two week
            // columns: the average, equal to the sum because only one week has a value.
            EXPECT_EQ(model.Totals(), (Totals{-50, std::nullopt, -50}));
        }
        if (model.OperationId() == Id::VehicleSale) {
            EXPECT_EQ(model.Totals(), (Totals{100, std::nullopt, 100}));
        }
    }
}

TEST(FinanceDetailData, ColumnsAndAverages) {
    struct Case {
        Totals totals;
        std::optional<int64_t> average;
    };
    // Only columns with a value count, and zero is a value: (0 + 9) / 2 gives 4. Fractions are cut
    // towards zero, so 151 / 2 gives 75 and -7 / 2 gives -3. No values at all give no average.
    for (const Case& c : {Case{{100, std::nullopt, 51}, 75}, Case{{std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
                          Case{{-3, -4, std::nullopt}, -3}, Case{{0, std::nullopt, 9}, 4}}) {
        EXPECT_EQ(AverageOfPresent(c.totals), c.average);
    }
    FinanceDetailData data(FinancialOperationId::ShopSales, FinancialOperationCategory::TerminalShops, 3);
    // The first argument is a time index, not a column. Index 2 is the newest of three and fills
    // column 0 with 5 + 6 = 11, while index 0 fills column 2 with 1.
    data.AddToTotal(2, 5);
    data.AddToTotal(2, 6);
    data.AddToTotal(0, 1);
    data.AddToTotal(3, 99);   // dated after the current period: no column
    data.AddToTotal(-1, 99);  // no column either
    // Appends a fourth entry, so it comes after the last total: (11 + 1) / 2 = 6, with the empty
    // middle column left out.
    data.AddAverage();
    EXPECT_EQ(data.Totals(), (Totals{11, std::nullopt, 1, 6}));
}

}  // namespace
}  // namespace airport

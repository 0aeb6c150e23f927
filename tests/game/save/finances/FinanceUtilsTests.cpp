// The current period's operations read back from the ledger: the period starts at the game time
// rounded down to its length, and an operation dated exactly at that start is not in it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/CurrentGameTime.h"
#include "game/save/finances/FinanceUtils.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/support/TempFolder.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/progression/CurrencyManager.h"

namespace airport::finance_utils_tests {

constexpr int64_t kDay = 86'400;

// Each test works on a save in its own temporary folder, with the dollar as the one currency and a
// game clock that reads now_.
class CurrentPeriodOperations : public ::testing::Test {
protected:
    void SetUp() override {
        // The data path comes before OpenUserSave, so that the save opens in the temporary folder.
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        settings_->Set({dollar_.get()}, {});
        CurrencyManager::Initialize(settings_.get());
        savedTime_ = CurrentGameTime::Source();
        // The lambda reads now_ at each call, so a test moves the time by assigning it.
        CurrentGameTime::Source() = [this] { return now_; };
        UserSaveManager::OpenUserSave();
    }
    // The clock is shared by the whole process and its lambda holds this fixture, so it must not
    // outlive the test.
    void TearDown() override { CurrentGameTime::Source() = savedTime_; }
    // Ledger rows valued by their date, so that they tell themselves apart.
    void Rows(const std::vector<int64_t>& dates) {
        for (const int64_t date : dates)
            UserSaveManager::UserSave()->Database().ExecuteWrite(
                "INSERT INTO financial_operation (operation_id, currency_id, date, value, category) VALUES ('ShopSales', 'dollar', " +
                std::to_string(date) + ", " + std::to_string(date) + ", 'Default');");
    }
    // Keeps the order of the operations, so the comparisons check the order as well as the
    // selection.
    static std::vector<int64_t> Dates(const std::vector<FinancialOperation>& operations) {
        std::vector<int64_t> dates;
        for (const FinancialOperation& operation : operations) dates.push_back(operation.Date());
        return dates;
    }

    testing::TempFolder folder_;
    // Declared before settings_, which is given its raw pointer, and so destroyed after it.
    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    std::function<int64_t()> savedTime_;
    int64_t now_ = 0;
};

TEST_F(CurrentPeriodOperations, StartAtTheGameTimeRoundedDownToTheDayWeekOrMonth) {
    // Day 20 is in the week of days 14..20 and the month of days 0..27.
    const int64_t dayStart = 20 * kDay;
    Rows({2 * kDay, 14 * kDay, 14 * kDay + 1, 19 * kDay, dayStart, dayStart + 50, dayStart + 100, dayStart + 200});
    now_ = dayStart + 100;
    // The row at dayStart + 200 is later than now_ and still expected: the current time is no
    // upper bound.
    EXPECT_EQ(Dates(FinanceUtils::GetDailyFinancialOperations()), (std::vector<int64_t>{dayStart + 50, dayStart + 100, dayStart + 200}));
    // 1,728,100 s holds two whole weeks of 604,800 s, so the week starts at 1,209,600, which is 14
    // * kDay; that row is left out.
    EXPECT_EQ(Dates(FinanceUtils::GetWeeklyFinancialOperations()),
              (std::vector<int64_t>{14 * kDay + 1, 19 * kDay, dayStart, dayStart + 50, dayStart + 100, dayStart + 200}));
    EXPECT_EQ(FinanceUtils::GetMonthlyFinancialOperations().size(), 8u);  // the month of days 0..27: every row
    const std::vector<FinancialOperation> daily = FinanceUtils::GetDailyFinancialOperations();
    ASSERT_FALSE(daily.empty());
    EXPECT_EQ(daily.front().Value(), dayStart + 50);
    // The same object, not an equal one: the row's 'dollar' text resolves to the currency
    // registered in SetUp.
    EXPECT_EQ(daily.front().Currency(), dollar_.get());
    EXPECT_EQ(daily.front().Id(), FinancialOperationId::ShopSales);
}

TEST_F(CurrentPeriodOperations, AnIntervalThatIsNotPositiveOrNoOpenSaveGivesNone) {
    Rows({kDay + 5});
    now_ = kDay + 10;
    // 86,410 rounded down to 3,600 is 86,400, and the row at 86,405 lies after it.
    EXPECT_EQ(FinanceUtils::GetFinancialOperations(3600).size(), 1u);
    EXPECT_TRUE(FinanceUtils::GetFinancialOperations(0).empty());
    EXPECT_TRUE(FinanceUtils::GetFinancialOperations(-kDay).empty());
    // Goes last, since Rows needs an open save. The row is inside the current day, so only the
    // closed save explains the empty result.
    UserSaveManager::SetUserSave(nullptr);
    EXPECT_TRUE(FinanceUtils::GetDailyFinancialOperations().empty());
}

}  // namespace airport::finance_utils_tests

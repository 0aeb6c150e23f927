// The finance table built from the ledger over several game days: the benefit/loss and cash-flow
// rows, the sources and categories with their lines, the average column and the expanded state
// that survives refreshes.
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
#include "game/data/config/FinanceArrayConfiguration.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/support/TempFolder.h"
#include "game/services/progression/ProgressRecording.h"
#include "game/screens/finances/FinanceReportModel.h"

namespace airport {
namespace {

using Totals = FinanceTotals;
using Id = FinancialOperationId;
using Category = FinancialOperationCategory;
// An empty cell, which the table keeps apart from 0: a column with no operation holds this and is
// left out of the average.
constexpr std::optional<int64_t> kNone = std::nullopt;
constexpr int64_t kDay = 86'400;
// A whole number of days, so adding kDay to a time moves it one table column and leaves the time
// of day alone.
constexpr int64_t kStart = 100 * kDay;

// Gives each test a fresh save folder, one currency, a clock it can move and a small table layout.
// Earn and Pay write to the ledger at the time in now_, and a FinanceRefresher then reads that
// ledger through configuration_.
class FinanceReportModel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        settings_->Set({dollar_.get()}, {});
        CurrencyManager::Initialize(settings_.get());
        // The clock and the start-date hook are shared by the whole process, so the old ones are
        // kept before being replaced and TearDown puts them back.
        savedTime_ = CurrentGameTime::Source();
        savedStart_ = SaveGameHooks::Hooks().gameStartDate;
        // Reads now_ at each call, so a test changes the date by adding to now_. The lambda holds
        // this fixture's address and must be taken out before the fixture is destroyed.
        CurrentGameTime::Source() = [this] { return now_; };
        SaveGameHooks::Hooks().gameStartDate = [] { return kStart + 6 * 3600; };
        UserSaveManager::OpenUserSave();

        FinanceSourceConfiguration& terminal = configuration_->MutableSources().emplace_back("Finances/Source/Terminal");
        terminal.MutableCategories().emplace_back(
            "Finances/Category/Shops",
            std::vector<FinanceCategoryConfiguration::Target>{{"Finances/Details/ShopSales", Id::ShopSales, Category::Default},
                                                              {"Finances/Details/ShopRent", Id::ShopRent, Category::Default}});
        // The line is keyed by an operation and a category together. The test below pays
        // SecurityGateCosts and still finds the amount here, so this line also gathers the gates'
        // daily cost.
        terminal.MutableCategories().emplace_back(
            "Finances/Category/Desks",
            std::vector<FinanceCategoryConfiguration::Target>{{"Finances/Details/Desks", Id::CheckInDeskCosts, Category::BuildableDailyCost}});
    }
    void TearDown() override {
        CurrentGameTime::Source() = savedTime_;
        SaveGameHooks::Hooks().gameStartDate = savedStart_;
    }
    // Books through the currency manager, as the game does, at the current game time.
    void Earn(Id id, int64_t value, Category category = Category::Default) {
        CurrencyManager::Earn(FinancialOperation(id, dollar_.get(), value, category, false), "none");
    }
    void Pay(Id id, int64_t value, Category category) {
        // The value is passed as a positive amount; paying 80 shows as -80 in the table.
        FinancialOperation operation(id, dollar_.get(), value, category, false);
        CurrencyManager::Pay(operation, "", false);
    }

    testing::TempFolder folder_;
    // Declared before settings_, which is given its raw pointer, so it is destroyed after
    // settings_.
    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    std::unique_ptr<FinanceArrayConfiguration> configuration_ = engine::ScriptableObject::CreateInstance<FinanceArrayConfiguration>();
    std::function<int64_t()> savedTime_;
    std::function<int64_t()> savedStart_;
    int64_t now_ = kStart + 8 * 3600;
};

TEST_F(FinanceReportModel, TheTableFollowsTheLedgerOverSeveralDays) {
    FinanceRefresher refresher(*configuration_, 3);
    // The table does not exist until the first Refresh.
    EXPECT_EQ(refresher.ArrayModel().Value(), nullptr);

    Earn(Id::ShopSales, 100);  // day 0
    now_ += kDay;
    Earn(Id::ShopSales, 50);  // day 1
    Earn(Id::ShopRent, 50);
    Pay(Id::SecurityGateCosts, 80, Category::BuildableDailyCost);  // shown with the desks
    Earn(Id::PaxCharges, 500);                                     // no category lists it: only in the two rows
    now_ += kDay;                                                  // day 2: nothing yet
    refresher.Refresh(FinanceTimeInterval::Day, true);

    const auto model = refresher.ArrayModel().Value();
    ASSERT_NE(model, nullptr);
    // Columns: today, yesterday, the day before; then the average of the columns with a value.
    EXPECT_EQ(model->BenefitLossTotals(), (Totals{kNone, 520, 100, 310}));
    // Yesterday is 50 + 50 + 500 = 600: the daily cost of 80 counts in the benefit row (520) but
    // not in this one. The averages divide by the two days with a value: 620 / 2 = 310 and 700 / 2
    // = 350.
    EXPECT_EQ(model->CashFlowTotals(), (Totals{kNone, 600, 100, 350}));
    ASSERT_EQ(model->Sources().size(), 1u);
    const IReadOnlyFinanceSource& terminal = *model->Sources()[0];
    // The average column adds up the lines' averages.
    EXPECT_EQ(terminal.TotalPerTimeIndex(), (Totals{kNone, 20, 100, 45}));
    const auto categories = terminal.Categories();
    ASSERT_EQ(categories.size(), 2u);
    // The last cell is 75 + 50 = 125, the sum of the two lines' averages, where averaging this
    // row's own cells would give 100.
    EXPECT_EQ(categories[0]->TotalPerTimeIndex(), (Totals{kNone, 100, 100, 125}));
    const auto lines = categories[0]->Details();
    EXPECT_EQ(lines[0]->Id(), "ShopSales_Default");
    EXPECT_EQ(lines[0]->Totals(), (Totals{kNone, 50, 100, 75}));
    // Rent came in on one day, so its average is 50 / 1 and not 50 / 2.
    EXPECT_EQ(lines[1]->Totals(), (Totals{kNone, 50, kNone, 50}));
    EXPECT_EQ(categories[1]->Details()[0]->Totals(), (Totals{kNone, -80, kNone, -80}));

    // The expanded state survives a refresh on another interval; without the average, three columns.
    categories[1]->ToggleExpanding();
    refresher.Refresh(FinanceTimeInterval::Week, false);
    const auto weekly = refresher.ArrayModel().Value();
    EXPECT_NE(weekly, model);
    // All the operations fall in the current week: 520 + 100 = 620.
    EXPECT_EQ(weekly->BenefitLossTotals(), (Totals{620, kNone, kNone}));
    EXPECT_TRUE(weekly->Sources()[0]->Categories()[1]->Expanded());
    EXPECT_EQ(weekly->Sources()[0]->Categories()[1]->TotalPerTimeIndex().size(), 3u);
}

TEST(FinanceSumUpList, ColumnsTakeTheirTimeIndex) {
    EXPECT_EQ(FinanceRefresher::FormatSumUpList(3, {{40, 2}}, false), (Totals{40, kNone, kNone}));
    // Each entry is a value and a time index counted from the oldest, so index 0 lands in the last
    // time column and index 2 of 3 in the first. The second entry for index 1 is ignored, 9 does
    // not replace 2, and the average (2 + 1) / 2 is cut to 1.
    EXPECT_EQ(FinanceRefresher::FormatSumUpList(3, {{1, 0}, {2, 1}, {9, 1}}, true), (Totals{kNone, 2, 1, 1}));
    // With no entries the average is empty too, so nothing is divided by zero.
    EXPECT_EQ(FinanceRefresher::FormatSumUpList(2, {}, true), (Totals{kNone, kNone, kNone}));
}

TEST(FinanceCategoryConfigurationTest, AKindListedTwiceInACategoryIsRefused) {
    // The two targets differ in label alone. The operation and category pair is what must be
    // unique, since it identifies the line.
    FinanceCategoryConfiguration twice("Finances/Category/Shops",
                                       {{"a", Id::ShopSales, Category::Default}, {"b", Id::ShopSales, Category::Default}});
    EXPECT_THROW(FinanceCategory category(twice), std::invalid_argument);
}

}  // namespace
}  // namespace airport

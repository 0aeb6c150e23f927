// Writes that belong together land together: a booking's balance and its ledger row, as one
// transaction of the save (a failure of either rolls both back, the game's balance read back from
// the save); the save's record of the last day whose costs are booked; and the start-up's check of
// each balance against its starting value plus its ledger.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ScriptableObject.h"
#include "game/data/history/HistoryRecord.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/save/support/OpenSave.h"
#include "game/save/usersave/LedgerCheck.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"

namespace airport::testing {
namespace {

constexpr int64_t kStart = 1000;

// A save whose dollars start at 1000 (the pack's initial value, which its currency row starts at).
class Bookings : public OpenSave {
protected:
    void SetUp() override {
        dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
        dollar->Set("dollar", CurrencyType::Dollar, kStart);
        settings.Set({dollar.get()}, {});
        CurrencyManager::Initialize(&settings);
        OpenSave::SetUp();
    }
    FinancialOperation Operation(FinancialOperationId id, int64_t value) const {
        return FinancialOperation(id, dollar.get(), value, FinancialOperationCategory::Default, 500, false);
    }
    int64_t Balance() { return CurrencyManager::GetAmount(CurrencyType::Dollar); }
    std::string SavedBalance() { return One("SELECT value FROM currency WHERE id = 'dollar';"); }
    std::string LedgerSum() { return One("SELECT IFNULL(SUM(value), 0) FROM financial_operation WHERE currency_id = 'dollar';"); }

    std::unique_ptr<CurrencyInfo> dollar;
    CurrencySettings settings;
};

TEST_F(Bookings, EachBookingWritesItsBalanceAndItsRowSoThatTheStartAndTheLedgerGiveTheBalance) {
    CurrencyManager::Earn(Operation(FinancialOperationId::AircraftCharges, 300), "none");
    FinancialOperation cost = Operation(FinancialOperationId::RunwayCosts, 120);
    EXPECT_TRUE(CurrencyManager::Pay(cost, "", false));
    CurrencyManager::Remove(Operation(FinancialOperationId::BuildablePurchase, 50));
    CurrencyManager::RemoveAmount(Operation(FinancialOperationId::SpeedUp, 5));
    CurrencyManager::AddAmount(Operation(FinancialOperationId::Dismantling, 7));
    EXPECT_EQ(Balance(), kStart + 300 - 120 - 50 - 5 + 7);
    EXPECT_EQ(SavedBalance(), std::to_string(Balance()));
    EXPECT_EQ(LedgerSum(), std::to_string(300 - 120 - 50 - 5 + 7));
    EXPECT_TRUE(LedgerCheck::ReportDifferences(*save).empty());
}

// A stop between the two writes left them apart for good; now a booking whose row cannot be written
// leaves neither, and the game's balance is the save's again.
TEST_F(Bookings, ABookingWhoseRowFailsLeavesNeitherTheBalanceNorTheRowAndIsReportedOnce) {
    CurrencyManager::Earn(Operation(FinancialOperationId::AircraftCharges, 300), "none");
    FailOn("financial_operation");
    const size_t reports = Reports();
    CurrencyManager::Earn(Operation(FinancialOperationId::AircraftCharges, 200), "none");
    FinancialOperation cost = Operation(FinancialOperationId::RunwayCosts, 120);
    CurrencyManager::Pay(cost, "", false);
    EXPECT_EQ(Reports(), reports + 2) << "each failed booking reported once";
    EXPECT_EQ(SavedBalance(), std::to_string(kStart + 300));
    EXPECT_EQ(LedgerSum(), "300");
    EXPECT_EQ(Balance(), kStart + 300) << "the balance read back from the save";
}

TEST_F(Bookings, ABookingWhoseBalanceFailsLeavesNoRow) {
    // The balance's row is written as an insert-or-replace.
    FailOn("currency", "INSERT");
    CurrencyManager::Earn(Operation(FinancialOperationId::AircraftCharges, 200), "none");
    EXPECT_EQ(SavedBalance(), std::to_string(kStart));
    EXPECT_EQ(LedgerSum(), "0");
    EXPECT_EQ(Balance(), kStart);
}

TEST_F(Bookings, NestedWritesAreOneTransactionThatAnInnerFailureRollsBackWhole) {
    FailOn("history");
    const bool landed = save->WriteTogether([this] {
        CurrencyManager::Earn(Operation(FinancialOperationId::AircraftCharges, 200), "none");
        EXPECT_FALSE(save->WriteTogether([this] { save->AddHistoryItem(HistoryRecord()); }));
        save->UpdateDailyProcessingDay(77);  // not run: the group has failed
    });
    EXPECT_FALSE(landed);
    EXPECT_EQ(SavedBalance(), std::to_string(kStart));
    EXPECT_EQ(LedgerSum(), "0");
    EXPECT_EQ(Balance(), kStart);
    EXPECT_NE(save->DailyProcessingDay(), std::optional<int64_t>(77));
}

TEST_F(Bookings, AnExceptionInsideRollsTheWritesBackAndGoesOnToTheCaller) {
    EXPECT_THROW(save->WriteTogether([this] {
        CurrencyManager::Earn(Operation(FinancialOperationId::AircraftCharges, 200), "none");
        throw std::runtime_error("the caller's own failure");
    }),
                 std::runtime_error);
    EXPECT_EQ(SavedBalance(), std::to_string(kStart));
    EXPECT_EQ(LedgerSum(), "0");
    EXPECT_EQ(Balance(), kStart);
    EXPECT_FALSE(save->WriteGroupOpen());
    // The next booking lands as usual.
    CurrencyManager::Earn(Operation(FinancialOperationId::AircraftCharges, 200), "none");
    EXPECT_EQ(SavedBalance(), std::to_string(kStart + 200));
}

TEST_F(Bookings, ANewSaveRecordsTheDayBeforeItsStartAsTheLastDayWhoseCostsAreBooked) {
    const int64_t start = std::stoll(One("SELECT game_date FROM date;"));
    EXPECT_EQ(save->DailyProcessingDay(), start / 86400 - 1);
    EXPECT_TRUE(save->UpdateDailyProcessingDay(start / 86400));
    EXPECT_EQ(save->DailyProcessingDay(), start / 86400);
}

TEST_F(Bookings, TheStartUpCheckReportsABalanceAtOddsWithItsLedgerOnceAndChangesNothing) {
    CurrencyManager::Earn(Operation(FinancialOperationId::AircraftCharges, 300), "none");
    // A save damaged by an older build: the row of a booking without its balance.
    Sql("INSERT INTO financial_operation (operation_id, currency_id, date, value, category) VALUES ('RunwayCosts', 'dollar', 600, -120, 'BuildableDailyCost');");
    const size_t reports = Reports();
    const auto differences = LedgerCheck::ReportDifferences(*save);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].currencyId, "dollar");
    EXPECT_EQ(differences[0].balance, kStart + 300);
    EXPECT_EQ(differences[0].startingValue, kStart);
    EXPECT_EQ(differences[0].ledgerSum, 180);
    EXPECT_EQ(Reports(), reports + 1);
    EXPECT_EQ(SavedBalance(), std::to_string(kStart + 300));
    EXPECT_EQ(LedgerSum(), "180");
    // The load's restore checks the balances it read.
    UserSaveManager::RestoreGameFromSave();
    EXPECT_EQ(Reports(), reports + 2);
    EXPECT_EQ(Balance(), kStart + 300);
}

}  // namespace
}  // namespace airport::testing

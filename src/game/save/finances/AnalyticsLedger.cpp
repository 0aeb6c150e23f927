/*
 * Supplies the analytics facade with the game time and with the ledger operations dated after a
 * given moment. Install only stores two callbacks; the save, the dollar currency and the database
 * are looked up each time the ledger callback runs, so it follows whichever save is current then.
 * Each row becomes one LedgerOperation, and a database error is logged instead of reaching the
 * caller.
 */
#include "game/save/finances/AnalyticsLedger.h"

#include "engine/Debug.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/CurrentGameTime.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/Value.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"

namespace airport {

void AnalyticsLedger::Install() {
    Analytics::DailySources().gameTime = [] { return CurrentGameTime::Now(); };
    // `after` is exclusive: an operation dated exactly then is left out.
    Analytics::DailySources().ledger = [](int64_t after) {
        std::vector<Analytics::LedgerOperation> operations;
        DatabaseUserSave* save = UserSaveManager::UserSave();
        // Without a usable save the result is an empty list, the same as for a ledger with no new
        // operations.
        if (!save || save->IsDisposed()) return operations;
        const Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
        const std::string dollarId = dollar && dollar->Info() ? dollar->Info()->Id() : std::string();
        // A failed read leaves the reports without the ledger: they go out with what was read.
        try {
            // The query has no ORDER BY, so callers can't rely on the order of the operations.
            save->Database().ExecuteBound(
            "SELECT operation_id, currency_id, value FROM financial_operation WHERE date > ?", {Ledgerwick::BoundValue::Integer(after)},
            [&operations, &dollarId](const Ledgerwick::DataReader& row) {
                Analytics::LedgerOperation operation;
                const std::string id(row.GetText(0));
                // The match is case-sensitive. An id that is no known member keeps its raw text in
                // unknownId, so the operation is still reported.
                if (const auto parsed = Tinkerholt::Extensions::EnumNames<FinancialOperationId>::Parse(id, false))
                    operation.operationId = static_cast<int32_t>(*parsed);
                else
                    operation.unknownId = id.empty() ? std::string("(none)") : id;
                // A null currency counts as not being in dollars.
                operation.inDollars = !row.IsNull(1) && row.GetText(1) == dollarId;
                operation.value = row.GetInt64(2);
                operations.push_back(std::move(operation));
            });
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("[Analytics] The ledger could not be read: ") + e.what());
        }
        // After an exception this still holds the rows added before it.
        return operations;
    };
}

}  // namespace airport

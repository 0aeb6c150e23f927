/*
 * Builds the dated record of a money movement and turns it into an analytics event. The
 * constructors here fill in the current game time and, where needed, look up the currency or read
 * a config, then delegate until they reach the header's constructor that sets the fields.
 * SendAnalytics only reads the finished record: currency and sign choose the event name, and the
 * id chooses the type text through FinancialOperationMethods.
 */
#include "game/services/progression/FinancialOperation.h"

#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencyOperationInfo.h"
#include "game/data/core/CurrentGameTime.h"
#include "game/data/config/FinancialOperationConfig.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperationMethods.h"
#include "game/services/analytics/Analytics.h"

namespace airport {

// Reads the game clock at construction, so an operation built early and booked later keeps the
// earlier date.
FinancialOperation::FinancialOperation(FinancialOperationId id, CurrencyInfo* currency, int64_t value, FinancialOperationCategory category,
                                       bool notify)
    : FinancialOperation(id, currency, value, category, CurrentGameTime::Now(), notify) {}

// GetInfo can give null for a type the game has not registered; the operation is then built with a
// null currency, which Currency() hands on to its callers.
FinancialOperation::FinancialOperation(FinancialOperationId id, CurrencyType currencyType, int64_t value, FinancialOperationCategory category,
                                       bool notify)
    : FinancialOperation(id, CurrencyManager::GetInfo(currencyType), value, category, notify) {}

FinancialOperation::FinancialOperation(const FinancialOperationConfig& config, FinancialOperationCategory category, bool notify)
    : FinancialOperation(config.Id(), config.Currency(), config.Value(), category, notify) {}

// A gain of 500 in the registered dollar logs "sc_earned" with sc_amount_earned 500,
// sc_earned_type and sc_pack_name. Spending 500 logs "sc_spent" with the amount and type only.
void FinancialOperation::SendAnalytics(const std::string& packName) const {
    enum class Kind { Dollar, HardCurrency, Token };
    // The registered dollar and hard currency (GetInfo: a game without one is no error here).
    const auto isCurrencyOf = [this](CurrencyType type) {
        // Currencies are matched by id, not by address. A null currency matches neither type and
        // is therefore reported as a token with an empty id.
        const CurrencyInfo* info = CurrencyManager::GetInfo(type);
        return _currency && info && info->Id() == _currency->Id();
    };
    const Kind kind = isCurrencyOf(CurrencyType::Dollar) ? Kind::Dollar : isCurrencyOf(CurrencyType::HardCurrency) ? Kind::HardCurrency : Kind::Token;
    const bool spent = _value <= 0;
    const std::string prefix = kind == Kind::Dollar ? "sc" : kind == Kind::HardCurrency ? "hc" : "token";
    const std::string direction = spent ? "spent" : "earned";
    // Negating in unsigned arithmetic keeps the lowest int64_t well defined, where a signed
    // negation would overflow; -250 becomes 250.
    const uint64_t magnitude = _value < 0 ? uint64_t{0} - static_cast<uint64_t>(_value) : static_cast<uint64_t>(_value);
    std::vector<AnalyticsParameter> parameters{
        {prefix + "_amount_" + direction, static_cast<float>(magnitude)},
        {prefix + "_" + direction + "_type", std::string(FinancialOperationMethods::GetEventType(_id))},
    };
    if (kind == Kind::Token)
        parameters.emplace_back("token_id", _currency ? _currency->Id() : std::string());
    else if (kind == Kind::HardCurrency || !spent)
        parameters.emplace_back(prefix + "_pack_name", packName);
    Analytics::LogEvent(prefix + "_" + direction, false, false, std::move(parameters));
}

FinancialOperation FinancialOperation::FromCurrencyOperation(const CurrencyOperationInfo& info, FinancialOperationId id,
                                                             FinancialOperationCategory category) {
    // The category and id come from the caller because only the currency and value are taken from
    // the info.
    return FinancialOperation(id, info.Currency(), info.Value(), category, true);
}

}  // namespace airport

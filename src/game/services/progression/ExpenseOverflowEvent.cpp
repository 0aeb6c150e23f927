#include "game/services/progression/ExpenseOverflowEvent.h"

#include "game/data/config/CurrencyInfo.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace airport {

std::string ExpenseOverflowEvent::EventName() const { return AnalyticsEventNames::FunnelExpense; }

std::vector<AnalyticsParameter> ExpenseOverflowEvent::FormatParameters() const {
    namespace P = AnalyticsParameterNames;
    const FinancialOperationId id = operation_.Id();
    // The tutorial's funnels carry no ids yet: one in progress is reported without its id.
    return {{P::FinancialOperationId, AnalyticsEnumValue{Tinkerholt::Extensions::EnumNames<FinancialOperationId>::Name(id), static_cast<int32_t>(id)}},
            {P::CurrencyId, operation_.Currency() ? operation_.Currency()->Id() : std::string()},
            {P::PurchaseCost, operation_.Value()},
            {P::FunnelId, std::string()}};
}

}  // namespace airport

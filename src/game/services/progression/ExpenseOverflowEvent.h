#pragma once
// "funnel_expense": a payment larger than the balance, with the tutorial funnel in progress.
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/services/progression/FinancialOperation.h"

namespace airport {

class ExpenseOverflowEvent : public AnalyticsEvent {
public:
    explicit ExpenseOverflowEvent(FinancialOperation operation) : operation_(std::move(operation)) {}
    std::string EventName() const override;
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    FinancialOperation operation_;
};

}  // namespace airport

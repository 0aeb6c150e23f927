/*
 * Starts a balance unclamped and clamps it in each later SetValue; without an info no limits
 * apply.
 */
#include "game/services/progression/Currency.h"

#include <algorithm>

#include "game/data/config/CurrencyInfo.h"

namespace airport {

Currency::Currency(CurrencyInfo* info) : Currency(info, info ? info->InitialValue() : 0) {}

Currency::Currency(CurrencyInfo* info, int64_t initialValue) : _currentValue(initialValue), info_(info) {}

void Currency::SetValue(int64_t value) {
    // std::clamp needs low <= high: limits 10 and 5 act as 10 and 10.
    if (info_) value = std::clamp(value, info_->MinValue(), std::max(info_->MinValue(), info_->MaxValue()));
    _currentValue.SetValue(value);
}

}  // namespace airport

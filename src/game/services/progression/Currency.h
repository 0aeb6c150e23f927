#pragma once
// One balance of one currency, as a reactive signed 64-bit value clamped to the currency's limits.
#include <cstdint>

#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class CurrencyInfo;

class Currency {
public:
    // The balance starts at the info's initial value (not clamped).
    explicit Currency(CurrencyInfo* info);
    Currency(CurrencyInfo* info, int64_t initialValue);

    const rx::IReadOnlyReactiveProperty<int64_t>& CurrentValue() const { return _currentValue; }
    int64_t Value() const { return _currentValue.Value(); }
    CurrencyInfo* Info() const { return info_; }
    void SetInfo(CurrencyInfo* info) { info_ = info; }

    // Clamps to [MinValue, MaxValue] of the info; observers hear only of a change.
    void SetValue(int64_t value);
    // Stores the value as it is and notifies even when unchanged.
    void SetValueAndForceNotify(int64_t value) { _currentValue.SetValueAndForceNotify(value); }

private:
    rx::ReactiveProperty<int64_t> _currentValue;
    CurrencyInfo* info_ = nullptr;
};

}  // namespace airport

#pragma once
// The configuration of one currency: its kind, the balance a new game starts with and the limits
// its balance is clamped to. Icons, texts shown in shops and custom credit and debit behaviours are
// read by the screens and behaviours that use them, which add their fields here.
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/config/ServerUpdatableConfig.h"
#include "foundation/CurrencyType.h"

namespace airport {

class CurrencyInfo : public ServerUpdatableConfig {
public:
    const std::string& Name() const { return _name; }
    CurrencyType Type() const { return _type; }
    int64_t InitialValue() const { return _initialValue; }
    // The lowest / highest balance: the configured limit when set, else the range of a 64-bit value.
    int64_t MinValue() const { return _hasLowerLimit ? _minValue : std::numeric_limits<int64_t>::min(); }
    int64_t MaxValue() const { return _hasUpperLimit ? _maxValue : std::numeric_limits<int64_t>::max(); }
    bool LogExpenseOverflow() const { return _logExpenseOverflow; }
    int32_t SpriteAtlasIndex() const { return _spriteAtlasIndex; }

    // For currencies built in code (tests, defaults).
    void Set(std::string id, CurrencyType type, int64_t initialValue) {
        _id = std::move(id);
        _type = type;
        _initialValue = initialValue;
    }
    void SetLimits(bool hasLowerLimit, int64_t minValue, bool hasUpperLimit, int64_t maxValue) {
        _hasLowerLimit = hasLowerLimit;
        _minValue = minValue;
        _hasUpperLimit = hasUpperLimit;
        _maxValue = maxValue;
    }

    // A limited currency's lower limit may not lie above its upper limit.
    void Read(ConfigReader& reader) override;

private:
    std::string _name;
    CurrencyType _type = CurrencyType::None;
    int64_t _initialValue = 0;
    bool _hasLowerLimit = false;
    bool _hasUpperLimit = false;
    int64_t _minValue = 0;
    int64_t _maxValue = 0;
    bool _logExpenseOverflow = true;
    int32_t _spriteAtlasIndex = 0;
};

}  // namespace airport

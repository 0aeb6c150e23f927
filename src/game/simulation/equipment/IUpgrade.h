#pragma once
// What screens, missions and equipment read of any upgrade, whatever its configuration and level
// types.
#include <cstdint>
#include <string>

#include "game/data/core/FinancialOperationCategory.h"
#include "rx/ReactiveCollection.h"

namespace airport {

class CurrencyOperationInfo;

class IUpgrade {
public:
    virtual ~IUpgrade() = default;

    // The configuration's id.
    virtual const std::string& Id() const = 0;
    // The number of purchase times (the first being the upgrade's creation).
    virtual int32_t Level() const = 0;
    // The purchase times, in purchase order; a handle on the same collection (subscribers follow
    // its count).
    virtual rx::ReactiveCollection<int64_t> UpgradeTimes() const = 0;
    virtual std::string Title() const = 0;
    // The configuration's description with the level's value; a level outside the list throws
    // std::out_of_range naming "level".
    virtual std::string GetDescription(int level) const = 0;
    // The next level's price; null at the last level.
    virtual const CurrencyOperationInfo* GetNextCost() const = 0;
    virtual bool IsLastUpgrade() const = 0;
    virtual int GetNextUpgradeIndex() const = 0;
    // Buys the next level against its price; false when there is none or it cannot be paid.
    virtual bool TryUpgrade(FinancialOperationCategory financialOperationCategory) = 0;
    virtual int64_t GetRefundValue() const = 0;
    virtual int GetCurrentUpgradeIndex() const = 0;
    virtual int GetTotalUpgradeCount() const = 0;
    virtual std::string GetCurrentUpgradeValue() const = 0;
    virtual std::string GetUpgradeGainDescription() const = 0;
    virtual std::string GetUpgradeDescription() const = 0;
    virtual std::string GetUpgradeAdditionalDailyCosts() const = 0;
    virtual std::string GetVehicleUpgradeDescription() const = 0;
};

}  // namespace airport

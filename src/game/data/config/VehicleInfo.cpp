/*
 * Loads vehicle levels and works out what a sold vehicle pays back. ServiceVehicleInfo::Read runs
 * VehicleInfo::Read, which runs the base config's, so the load fields come last.
 */
#include "game/data/config/VehicleInfo.h"

#include "base/Rounding.h"
#include "game/data/config/ConfigReader.h"

namespace airport {

int32_t VehicleInfo::SellingPrice() const {
    // The price is turned into a float before multiplying, so large prices lose their last digits:
    // 16777217 counts as 16777216.
    const float product = _sellPercentage * static_cast<float>(_buyPrice);
    // With a share of 0.5 and a price of 25 the product is 12.5, which rounds to 12, the even
    // neighbour.
    return Rounding::ConvertToInt32(static_cast<double>(product));
}

void VehicleInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _speed = reader.Float("speed", Bound::Positive);
    _requiredAgentsCount = reader.Int("requiredAgentsCount", Bound::NonNegative);
    _template = reader.String("template");
    _thumbnailSprite = reader.String("thumbnailSprite");
    _buyPrice = reader.Long("buyPrice", Bound::NonNegative);
    _sellPercentage = reader.Float("sellPercentage", Bound::Fraction);
    _dailyRepairCost = reader.Long("dailyRepairCost", Bound::NonNegative);
    _financialOperationCategory = reader.Enum<FinancialOperationCategory>("financialOperationCategory");
}

void ServiceVehicleInfo::Read(ConfigReader& reader) {
    VehicleInfo::Read(reader);
    _capacity = reader.Int("capacity", Bound::Positive);
    _flowSpeed = reader.Float("flowSpeed", Bound::Positive);
    _abortRefillXSecondsBeforeTaxiwayOut = reader.Long("abortRefillXSecondsBeforeTaxiwayOut", Bound::NonNegative);
}

}  // namespace airport

/*
 * Loads what a vehicle costs, needs and looks like, and derives its resale price.
 * ServiceVehicleInfo::Read runs VehicleInfo::Read first and then adds the capacity, flow speed and
 * refill cut-off of service vehicles.
 */
#include "foundation/config/VehicleInfo.h"

#include "base/Rounding.h"
#include "foundation/config/ConfigReader.h"

namespace airport {

int32_t VehicleInfo::SellingPrice() const {
    // The product is formed in float and widened only for rounding; multiplying in double could
    // round differently. A share of 0.5 on a price of 3000 gives 1500.
    const float product = _sellPercentage * static_cast<float>(_buyPrice);
    return Rounding::ConvertToInt32(static_cast<double>(product));
}

void VehicleInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _speed = reader.Float("speed");
    // Written as a negation so that NaN is reported along with zero and negative speeds.
    if (!(_speed > 0.0f)) reader.Fail("speed", "must be above 0");
    _requiredAgentsCount = reader.NonNegativeInt("requiredAgentsCount");
    _template = reader.String("template");
    _thumbnailSprite = reader.String("thumbnailSprite");
    _buyPrice = reader.NonNegativeLong("buyPrice");
    _sellPercentage = reader.Float("sellPercentage");
    // Both ends are allowed: 0 makes the vehicle worth nothing on resale, 1 returns the full
    // price.
    if (_sellPercentage < 0.0f || _sellPercentage > 1.0f) reader.Fail("sellPercentage", "must be between 0 and 1");
    _dailyRepairCost = reader.Long("dailyRepairCost");
    _financialOperationCategory = reader.Enum<FinancialOperationCategory>("financialOperationCategory");
}

void ServiceVehicleInfo::Read(ConfigReader& reader) {
    VehicleInfo::Read(reader);
    _capacity = reader.Int("capacity");
    if (_capacity <= 0) reader.Fail("capacity", "must be above 0");
    _flowSpeed = reader.Float("flowSpeed");
    if (!(_flowSpeed > 0.0f)) reader.Fail("flowSpeed", "must be above 0");
    _abortRefillXSecondsBeforeTaxiwayOut = reader.Long("abortRefillXSecondsBeforeTaxiwayOut");
}

}  // namespace airport

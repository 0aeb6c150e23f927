#include "save/rows/BuildableKindRows.h"

#include <stdexcept>

#include "save/IEquipment.h"
#include "foundation/tinkerholt/Strings.h"
#include "simulation/EngineShop.h"

namespace airport {

BoardingDeskRow::BoardingDeskRow(const IEquipment& desk, const IBuildable* linkedRamp) : EquipmentRow(desk) {
    if (linkedRamp) _ramp = linkedRamp->UID();
}

RampRow::RampRow(const IEquipment& ramp, HaulType rampHaul)
    : GenericRampRow(ramp), _rampType(Tinkerholt::Extensions::EnumNames<HaulType>::Name(rampHaul)) {}

HaulType RampRow::RampType() const { return Tinkerholt::Extensions::Strings::ToEnum<HaulType>(_rampType, true); }

ShopRow::ShopRow(const IEquipment& shop) : EquipmentRow(shop) {
    const auto* twin = dynamic_cast<const EngineShop*>(&shop.EngineEquipment());
    if (!twin) throw std::invalid_argument("shop: a shop row is read from the shop's EngineShop twin");
    _totalCashEarned = twin->TotalCashEarned.Value();
    _rentEarnings = twin->TotalRentEarned.Value();
    _dailyCustomers = twin->DailyCustomers.Value();
    _uncollectedEarnings = twin->UncollectedEarnings.Value();
}

}  // namespace airport

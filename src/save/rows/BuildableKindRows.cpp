/*
 * Builds save rows from live equipment, keeping the linked ramp as its UID and the haul type as
 * its enum name, which RampType turns back into the enum value.
 */
#include "save/rows/BuildableKindRows.h"

#include "save/IEquipment.h"
#include "foundation/tinkerholt/Strings.h"

namespace airport {

BoardingDeskRow::BoardingDeskRow(const IEquipment& desk, const IBuildable* linkedRamp) : EquipmentRow(desk) {
    // Without a linked ramp the field keeps its default.
    if (linkedRamp) _ramp = linkedRamp->UID();
}

RampRow::RampRow(const IEquipment& ramp, HaulType rampHaul)
    : GenericRampRow(ramp), _rampType(Tinkerholt::Extensions::EnumNames<HaulType>::Name(rampHaul)) {}

HaulType RampRow::RampType() const { return Tinkerholt::Extensions::Strings::ToEnum<HaulType>(_rampType, true); }

}  // namespace airport

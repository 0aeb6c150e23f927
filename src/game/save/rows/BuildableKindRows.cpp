/*
 * Holds the row members that need the full IEquipment type or the text form of HaulType.
 */
#include "game/save/rows/BuildableKindRows.h"

#include "game/save/usersave/IEquipment.h"
#include "game/data/tinkerholt/Strings.h"

namespace airport {

BoardingDeskRow::BoardingDeskRow(const IEquipment& desk, const IBuildable* linkedRamp) : EquipmentRow(desk) {
    if (linkedRamp) _ramp = linkedRamp->UID();
}

// Saved by member name, so reordering HaulType keeps old rows readable, but renaming a member does
// not.
RampRow::RampRow(const IEquipment& ramp, HaulType rampHaul)
    : GenericRampRow(ramp), _rampType(Tinkerholt::Extensions::EnumNames<HaulType>::Name(rampHaul)) {}

HaulType RampRow::RampType() const { return Tinkerholt::Extensions::Strings::ToEnum<HaulType>(_rampType, true); }

}  // namespace airport

/*
 * Reads a flow upgrade's levels and flow type, with units per second when no type is given, and
 * formats a level's flow for display.
 */
#include "game/data/config/FlowUpgradeInfo.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"

namespace airport {

// Shown per sixty units of time: 0.5 becomes 30.0.
std::string FlowUpgradeLevel::GetFormattedValue() const { return NumberFormat::Format(_flow * 60.0f, "F1", CultureInfo::CurrentCulture()); }

void FlowUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _flow = reader.Float("flow", Bound::Positive);
}

void FlowUpgradeInfo::Read(ConfigReader& reader) {
    UpgradeInfoT<FlowUpgradeLevel>::Read(reader);
    _type = reader.Has("type") ? reader.Enum<airport::FlowType>("type") : airport::FlowType::UnitPerSeconds;
}

}  // namespace airport

#pragma once
// The upgrade rows a placed building writes: one per purchase of the upgrade, under the
// building's own uid (its twin's upgrades may have been made before the building had one, under
// its configuration id, and a row of that uid would not find the building again at restore).
#include <string>
#include <vector>

#include "game/save/rows/EquipmentUpgradeRow.h"

namespace airport::service_upgrades {

template <class Upgrade>
void AppendRows(std::vector<EquipmentUpgradeRow>& rows, const Upgrade* upgrade, const std::string& uid) {
    if (!upgrade) return;
    for (EquipmentUpgradeRow row : upgrade->Save()) {
        row._buildableUid = uid;
        rows.push_back(std::move(row));
    }
}

}  // namespace airport::service_upgrades

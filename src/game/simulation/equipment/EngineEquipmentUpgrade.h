#pragma once
// An upgrade of one placed piece of equipment (buildableId, its UID). Each purchase is announced to
// the player data and saved as one row of "equipment_upgrade".
#include <string>
#include <vector>

#include "game/services/airlines/PlayerData.h"
#include "game/data/config/UpgradePurchaseInfo.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/equipment/Upgrade.h"

namespace airport {

template <class T, class U>
class EngineEquipmentUpgrade : public Upgrade<T, U> {
public:
    EngineEquipmentUpgrade(T* info, rx::ReactiveCollection<int64_t> upgradeTimes, std::string buildableId)
        : Upgrade<T, U>(info, std::move(upgradeTimes)), _buildableId(std::move(buildableId)) {}

    const std::string& BuildableId() const { return _buildableId; }
    // The owner's uid once it has one (an upgrade may be made before its buildable is numbered).
    void SetBuildableId(std::string buildableId) { _buildableId = std::move(buildableId); }

    // One row per purchase time, in order: (configuration id, buildable UID, index + 1, time).
    std::vector<EquipmentUpgradeRow> Save() const {
        std::vector<EquipmentUpgradeRow> rows;
        rows.reserve(static_cast<size_t>(this->_upgradeTimes.Count()));
        int32_t level = 1;
        for (int64_t time : this->_upgradeTimes) rows.emplace_back(this->Id(), _buildableId, level++, time);
        return rows;
    }

protected:
    // Announces the purchase, then saves only its row (the last of Save()). Without an open save the
    // purchase stays in memory.
    void OnUpgradePerformed() override {
        PlayerData::OnUpgrade(UpgradePurchaseInfo{_buildableId, this, this->_info, this->GetCurrentLevel(), this->Level()});
        DatabaseUserSave* save = UserSaveManager::UserSave();
        if (!save || save->IsDisposed()) return;
        std::vector<EquipmentUpgradeRow> rows = Save();
        if (!rows.empty()) save->AddEquipmentUpgrades({rows.back()});
    }

    std::string _buildableId;
};

}  // namespace airport

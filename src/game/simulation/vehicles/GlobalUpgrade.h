#pragma once
// An airport-wide upgrade (the level of a vehicle kind): the upgrade model without a buildable.
// Each purchase is saved as one row of "global_upgrade", and the global upgrades manager's list of
// purchase counts (GlobalUpgradesManager::GlobalUpgrades) follows every upgrade made and bought.
#include <string>
#include <vector>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/UpgradeRow.h"
#include "game/simulation/equipment/Upgrade.h"

namespace airport {

// Sets the one (id, count) pair of the global upgrades manager's list for that configuration id.
void SetGlobalUpgradeCount(const std::string& upgradeId, int32_t purchases);
// Appends (id, count) to that list, as a level object made on first use does.
void AddGlobalUpgradeCount(const std::string& upgradeId, int32_t purchases);

template <class T, class U>
class GlobalUpgrade : public Upgrade<T, U> {
public:
    GlobalUpgrade(T* info, rx::ReactiveCollection<int64_t> upgradeTimes) : Upgrade<T, U>(info, std::move(upgradeTimes)) {}

    std::string GetDescription(int level) const override {
        (void)level;
        return std::string();
    }

    static void OnGlobalInstanceMade(const GlobalUpgrade& upgrade) { AddGlobalUpgradeCount(upgrade.Id(), upgrade.Level()); }

    // One row per purchase, in order: (configuration id, index + 1, time).
    std::vector<UpgradeRow> Save() const {
        std::vector<UpgradeRow> rows;
        rows.reserve(static_cast<size_t>(this->_upgradeTimes.Count()));
        int32_t level = 1;
        for (int64_t time : this->_upgradeTimes) rows.emplace_back(this->Id(), level++, time);
        return rows;
    }

protected:
    // Refreshes the purchase count and saves only the level just bought. Without an open save the
    // purchase stays in memory.
    void OnUpgradePerformed() override {
        SetGlobalUpgradeCount(this->Id(), this->Level());
        DatabaseUserSave* save = UserSaveManager::UserSave();
        if (!save || save->IsDisposed()) return;
        std::vector<UpgradeRow> rows = Save();
        if (!rows.empty()) save->AddGlobalUpgrades({rows.back()});
    }
};

}  // namespace airport

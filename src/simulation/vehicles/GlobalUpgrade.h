#pragma once
// An airport-wide upgrade (the level of a vehicle kind): the upgrade model without a buildable.
// Each purchase is saved as one row of "global_upgrade". The global upgrades manager, which holds
// one such upgrade per vehicle kind and the list of their purchase counts, refreshes that list on
// each purchase once it is part of the game.
#include <string>
#include <vector>

#include "save/DatabaseUserSave.h"
#include "save/UserSaveManager.h"
#include "save/rows/UpgradeRow.h"
#include "simulation/equipment/Upgrade.h"

namespace airport {

template <class T, class U>
class GlobalUpgrade : public Upgrade<T, U> {
public:
    GlobalUpgrade(T* info, rx::ReactiveCollection<int64_t> upgradeTimes) : Upgrade<T, U>(info, std::move(upgradeTimes)) {}

    std::string GetDescription(int level) const override {
        (void)level;
        return std::string();
    }

    // One row per purchase, in order: (configuration id, index + 1, time).
    std::vector<UpgradeRow> Save() const {
        std::vector<UpgradeRow> rows;
        rows.reserve(static_cast<size_t>(this->_upgradeTimes.Count()));
        int32_t level = 1;
        for (int64_t time : this->_upgradeTimes) rows.emplace_back(this->Id(), level++, time);
        return rows;
    }

protected:
    // Saves only the level just bought. Without an open save the purchase stays in memory.
    void OnUpgradePerformed() override {
        DatabaseUserSave* save = UserSaveManager::UserSave();
        if (!save || save->IsDisposed()) return;
        std::vector<UpgradeRow> rows = Save();
        if (!rows.empty()) save->AddGlobalUpgrades({rows.back()});
    }
};

}  // namespace airport

#pragma once
// Makes the live upgrade object of one upgrade of an engine equipment from its configuration and
// the game times at which levels were reached. A new factory has no purchase times; Initialize
// gives it one, the current game time, unless times are already there (restored from the save),
// so Initialize and SetUpgradeTimes may come in either order. The factory owns the object it makes
// and hands it the same collection of times it holds.
//
// TUpgrade is the class asked for (an equipment upgrade); the object is made from the info's own
// class (UpgradeFactoryCatalogue), and a configuration of another class is a configuration fault:
// std::out_of_range naming "info". The airport-wide vehicle levels are made by the global upgrades
// manager's factories with GlobalUpgradeInstance, from the factory's own configuration class.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "rx/ReactiveCollection.h"

namespace airport {

class EngineCateringCapacity;
class IUpgrade;
class UpgradeInfo;

// Which capacity a CapacityInfo becomes: the kind of equipment asking decides, not its id.
enum class CapacityUpgradeKind { FuelDepot, Catering };

class UpgradeFactoryCatalogue {
public:
    // The equipment upgrade of the info's class: AsphaltInfo -> EngineEquipmentAsphalt, ...,
    // CapacityInfo -> EngineCateringCapacity for a catering building (capacityKind), else
    // EngineFuelDepotCapacity. Another class (TimerUpgradeInfo among them) throws std::out_of_range.
    static std::unique_ptr<IUpgrade> CreateEquipmentUpgrade(UpgradeInfo* info, const rx::ReactiveCollection<int64_t>& upgradeTimes,
                                                            const std::string& buildableId,
                                                            CapacityUpgradeKind capacityKind = CapacityUpgradeKind::FuelDepot);
    // Whether a factory makes an upgrade of the info's class: one of the equipment upgrades above,
    // or an airport-wide vehicle level (TruckLevelUpgradeInfo, through GlobalUpgradeInstance).
    static bool MakesUpgradeFor(const UpgradeInfo& info);
    // The current game time, the first purchase time of a new upgrade.
    static int64_t Now();
};

template <class TUpgrade, class TInfo, class TLevel>
class UpgradeFactory {
public:
    UpgradeFactory() = default;
    UpgradeFactory(const UpgradeFactory&) = delete;
    UpgradeFactory& operator=(const UpgradeFactory&) = delete;

    void Initialize(TInfo* info) {
        _info = info;
        if (_upgradeTimes.Count() == 0) _upgradeTimes = rx::ReactiveCollection<int64_t>{UpgradeFactoryCatalogue::Now()};
    }
    void Initialize(TInfo* info, const std::string& buildableUid) {
        Initialize(info);
        UpgradeInstance(buildableUid);
    }

    // Keeps the collection and hands the same one to the upgrade when it exists.
    void SetUpgradeTimes(rx::ReactiveCollection<int64_t> upgradeTimes) {
        _upgradeTimes = std::move(upgradeTimes);
        if (_upgrade) _upgrade->SetUpgradeTimes(_upgradeTimes);
    }
    void SetUpgradeTimes(const std::vector<int64_t>& times) { SetUpgradeTimes(rx::ReactiveCollection<int64_t>(times)); }

    // The upgrade, made on first request; null without a configuration (or a destroyed one).
    TUpgrade* UpgradeInstance(const std::string& buildableId) {
        if (!engine::IsAlive(_info)) return nullptr;
        if (_upgrade) {
            // The owner asks with its current uid: a purchase is saved under it, not under the id
            // the upgrade was made with before the buildable was numbered (lost at the next load).
            if constexpr (requires(TUpgrade& u) { u.SetBuildableId(buildableId); })
                if (!buildableId.empty() && _upgrade->BuildableId() != buildableId) _upgrade->SetBuildableId(buildableId);
            return _upgrade.get();
        }
        // The equipment's kind shows in the upgrade it asks for (a catering building's capacity).
        constexpr CapacityUpgradeKind capacityKind =
            std::is_same_v<TUpgrade, EngineCateringCapacity> ? CapacityUpgradeKind::Catering : CapacityUpgradeKind::FuelDepot;
        std::unique_ptr<IUpgrade> made = UpgradeFactoryCatalogue::CreateEquipmentUpgrade(_info, _upgradeTimes, buildableId, capacityKind);
        auto* typed = dynamic_cast<TUpgrade*>(made.get());
        if (!typed) throw std::out_of_range("info: the upgrade made for '" + _info->Id() + "' is not the kind this equipment asks for");
        made.release();
        _upgrade.reset(typed);
        return typed;
    }

    // The airport-wide upgrade, made on first request from the configuration and the purchase
    // times and counted in the list of global upgrades (TUpgrade::OnGlobalInstanceMade); null
    // without a configuration (or a destroyed one).
    TUpgrade* GlobalUpgradeInstance() {
        if (!engine::IsAlive(_info)) return nullptr;
        if (_upgrade) return _upgrade.get();
        _upgrade = std::make_unique<TUpgrade>(_info, _upgradeTimes);
        TUpgrade::OnGlobalInstanceMade(*_upgrade);
        return _upgrade.get();
    }

    TInfo* Info() const { return _info; }
    const rx::ReactiveCollection<int64_t>& UpgradeTimes() const { return _upgradeTimes; }

private:
    rx::ReactiveCollection<int64_t> _upgradeTimes;
    TInfo* _info = nullptr;
    std::unique_ptr<TUpgrade> _upgrade;
};

}  // namespace airport

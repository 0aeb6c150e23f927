#pragma once
// A placed piece of equipment in the simulation, as the world registry, the aircraft, passengers
// and screens hold it: configuration and points, daily costs, use, wear, waiting-time ranking and
// upgrades. EngineEquipment<T> (simulation/equipment/EngineEquipment.h) implements it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "game/data/core/Ranking.h"
#include "game/services/progression/FinancialOperation.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/core/IEngineBuildable.h"

namespace airport {

class EnginePoint;
class EquipmentInfo;

class IEngineEquipment : public virtual IEngineBuildable {
public:
    // Null until the placed buildable hands it over.
    virtual const airport::EquipmentInfo* EquipmentInfo() const = 0;
    virtual engine::Vector3 Position() const = 0;
    virtual engine::Quaternion Rotation() const = 0;
    virtual EnginePoint* EntryPoint() const = 0;
    virtual int32_t DailyCost() const = 0;
    virtual int32_t RepairDailyCost() const = 0;
    virtual std::vector<FinancialOperation> DailyCostFinancialOperations(int64_t time) const = 0;
    virtual int32_t TotalDailyCost() const = 0;
    virtual rx::IReadOnlyReactiveProperty<bool> IsCurrentlyUsed() const = 0;
    virtual void SetIsCurrentlyUsed(bool currentlyUsed) = 0;
    virtual void SetLastFreedTime(int64_t lastFreedTime) = 0;
    virtual int64_t GetLastFreedTime() const = 0;
    virtual bool CanWearOut() const = 0;
    virtual rx::IReadOnlyReactiveProperty<float> WearPercentage() const = 0;
    virtual void SetWearPercentage(float wearPercentage, bool save) = 0;
    virtual int32_t CurrentWearResistance() const = 0;
    virtual void SetWearResistance(int32_t wearResistance, bool save) = 0;
    virtual int32_t GetMaxWearResistance() const = 0;
    virtual void SaveCurrentWear() = 0;
    virtual void SaveCurrentWearResistance() = 0;
    virtual void ClearWaitingTimes() = 0;
    virtual void SetActivationDate(int64_t activationDate) = 0;
    virtual Ranking GetPerformance() const = 0;
    virtual void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) = 0;
    // The equipment's saved upgrade rows (its save row's upgrades).
    virtual void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) = 0;
    virtual int32_t UpgradeDailyCosts() const = 0;
};

}  // namespace airport

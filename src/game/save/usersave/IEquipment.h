#pragma once
// An operated piece of equipment as the screens, missions and the save reach it without knowing
// its kind: closing, its number among its kind, daily costs, wear and repair, expansions, the
// performance rating and its upgrade and expansion rows. Equipment<T> implements it; the interface
// lives with the save, the lowest tier that reads it.
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/usersave/IBuildable.h"
#include "game/data/core/Ranking.h"
#include "game/save/rows/EquipmentExpansionRow.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class EquipmentInfo;
class Service;

class IEquipment : public virtual IBuildable {
public:
    // Closes or reopens the equipment at that game time; false when the change was refused.
    virtual bool ToggleClose(bool closed, int64_t closedToggleDate) = 0;
    // The twin's configuration; null until the scene object hands it to its twin.
    virtual const EquipmentInfo* Info() const = 0;
    virtual bool IsRelatedToService() const = 0;
    virtual bool IsOperative() const = 0;
    // The twin's closed state (its changes drive the state display) and the game time of its last
    // change.
    virtual const rx::ReactiveProperty<bool>& ClosedState() const = 0;
    virtual int64_t ClosedToggleDate() const = 0;
    // The number that tells the equipment apart from the others of its kind (below 0: none yet).
    virtual int32_t Index() const = 0;
    // 1 or more is kept as is; a smaller value numbers the equipment when it has no number yet.
    virtual void SetIndex(int32_t index) = 0;
    virtual void InitIndex() = 0;
    // Dollars a day: the twin's daily cost and its repair daily cost.
    virtual int32_t DailyCost() const = 0;
    virtual int32_t RepairDailyCost() const = 0;
    virtual bool CanWearOut() const = 0;
    // The twin's wear resistance and wear fraction (0 new .. 1 worn out); only for equipment that
    // can wear out.
    virtual int32_t WearResistance() const = 0;
    virtual void SetWearResistance(int32_t resistance, bool save) = 0;
    virtual float WearPercentage() const = 0;
    virtual void SetWearPercentage(float wearPercentage, bool save) = 0;
    // Dollars a repair costs now, and the repair itself (false when refused).
    virtual int32_t RepairCost() const = 0;
    virtual bool RepairEquipment() = 0;
    virtual bool CanExpand() const = 0;
    // The saved expansion rows of the equipment, unlocked again at restore.
    virtual void SetUnlockedExpansions(const std::vector<EquipmentExpansionRow>& unlockedExpansions) = 0;
    virtual bool HasPerformanceRating() const = 0;
    // Only for equipment with a performance rating.
    virtual Ranking GetPerformanceRating() const = 0;
    virtual void SetPerformanceRating(Ranking ranking) = 0;
    // The aircraft service the equipment gives; null for none.
    virtual airport::Service* Service() const = 0;
    virtual std::string GetFormattedPerformanceDetail() const = 0;
    // In use (by passengers or vehicles): it cannot be closed, moved, stashed or sold meanwhile.
    virtual bool IsUsed() const = 0;
    // The rows of the twin's bought upgrade levels and of the unlocked expansions, for the save.
    virtual std::vector<EquipmentUpgradeRow> SaveUpgrades() const = 0;
    virtual std::vector<EquipmentExpansionRow> SaveExpansions() const = 0;
};

}  // namespace airport

#pragma once
// The columns every operated equipment adds to its buildable row, and the upgrade and expansion
// rows that the equipment reads attach to it (not columns).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/save/rows/BuildableRow.h"
#include "game/save/rows/EquipmentExpansionRow.h"
#include "game/save/rows/EquipmentUpgradeRow.h"

namespace airport {

class IEquipment;

class EquipmentRow : public BuildableRow {
public:
    float WearPercentage() const { return _wearPercentage; }
    int32_t WearResistance() const { return _wearResistance; }
    bool Closed() const { return _closed; }
    int64_t ClosedToggleDate() const { return _closedToggleDate; }
    // The stored Ranking member name; none for equipment without a performance rating.
    const std::optional<std::string>& PerformanceRating() const { return _performanceRating; }
    int32_t Index() const { return _index; }

    std::vector<EquipmentUpgradeRow> Upgrades;
    std::vector<EquipmentExpansionRow> Expansions;

    // The purchase times of the upgrade with this configuration id, in list order.
    std::vector<int64_t> GetUpgradeTimesOfType(const std::string& upgradeId) const;
    std::vector<int64_t> GetUpgradeTimesOfType(const UpgradeInfo& type) const { return GetUpgradeTimesOfType(type.Id()); }

    template <class R>
    static void DescribeColumns(Ledgerwick::RowMap<R>& map) {
        map.Field("_wearPercentage", &EquipmentRow::_wearPercentage).Rename("wear_percentage");
        map.Field("_wearResistance", &EquipmentRow::_wearResistance).Rename("wear_resistance");
        map.Field("_closed", &EquipmentRow::_closed).Rename("closed");
        map.Field("_closedToggleDate", &EquipmentRow::_closedToggleDate).Rename("closed_date");
        map.Field("_performanceRating", &EquipmentRow::_performanceRating).Rename("performance_ranking");
        map.Field("_index", &EquipmentRow::_index).Rename("equipment_index");
        BuildableRow::DescribeColumns(map);
    }

protected:
    EquipmentRow() = default;
    // Wear stays 0 for equipment that cannot wear out; the rating stays none without a rating.
    explicit EquipmentRow(const IEquipment& equipment);

private:
    float _wearPercentage = 0;
    int32_t _wearResistance = 0;
    bool _closed = false;
    int64_t _closedToggleDate = 0;
    std::optional<std::string> _performanceRating;
    int32_t _index = 0;
};

// Service buildings: the number of vehicles assigned to the twin.
class ServiceEquipmentRow : public EquipmentRow {
public:
    int32_t AssignedTruckCount() const { return _assignedTruckCount; }

    template <class R>
    static void DescribeColumns(Ledgerwick::RowMap<R>& map) {
        map.Field("_assignedTruckCount", &ServiceEquipmentRow::_assignedTruckCount).Rename("assigned_truck_count");
        EquipmentRow::DescribeColumns(map);
    }

protected:
    ServiceEquipmentRow() = default;
    // assignedTruckCount: the number of vehicles the building's twin lists.
    ServiceEquipmentRow(const IEquipment& equipment, int32_t assignedTruckCount)
        : EquipmentRow(equipment), _assignedTruckCount(assignedTruckCount) {}

private:
    int32_t _assignedTruckCount = 0;
};

// The common base of the commercial and general-aviation ramp rows.
class GenericRampRow : public EquipmentRow {
protected:
    GenericRampRow() = default;
    explicit GenericRampRow(const IEquipment& equipment) : EquipmentRow(equipment) {}
};

}  // namespace airport

/*
 * Gives each kind of placed buildable its own row class on a shared base: BuildableRow for plain
 * objects, EquipmentRow for equipment, ServiceEquipmentRow where a truck count is saved,
 * GenericRampRow for ramps. A row is filled once by its constructor and does not follow later
 * changes of the placed object. Each DescribeColumns maps the kind's own columns, if it has any,
 * then passes the same map to its direct base, so the column list grows from the most derived
 * class down to the root. Leaving out that base call would drop all inherited columns from the
 * mapping.
 */
#pragma once
// The row of each kind of placed buildable, one per table (DatabaseUserSave::BuildableTables).
// Each is built from the placed object of its kind; the kinds' own columns come from its twin.
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/core/HaulType.h"
#include "game/save/rows/EquipmentRow.h"

namespace airport {

// Declarations are enough here, since the inline constructors only pass the references on; code
// that calls into these types belongs in the .cpp.
class IBuildable;
class IEquipment;

// A kind without columns of its own.
#define AIRPORT_PLAIN_EQUIPMENT_ROW(Name, Base)                                      \
    class Name : public Base {                                                       \
    public:                                                                          \
        Name() = default;                                                            \
        explicit Name(const IEquipment& equipment) : Base(equipment) {}              \
        static void DescribeColumns(Ledgerwick::RowMap<Name>& map) { Base::DescribeColumns(map); } \
    };

// Each use defines a distinct class, so each kind can have its own RowMap type. A kind that gains
// a column, or a constructor argument beyond its equipment, has to leave this list and be written
// out like the classes below.
AIRPORT_PLAIN_EQUIPMENT_ROW(AdministrativeBuildingRow, EquipmentRow)
AIRPORT_PLAIN_EQUIPMENT_ROW(ATCRow, EquipmentRow)
AIRPORT_PLAIN_EQUIPMENT_ROW(CheckInDeskRow, EquipmentRow)
AIRPORT_PLAIN_EQUIPMENT_ROW(GeneralAviationRampRow, GenericRampRow)
AIRPORT_PLAIN_EQUIPMENT_ROW(PAXServiceRow, EquipmentRow)
AIRPORT_PLAIN_EQUIPMENT_ROW(PlaneHangarRow, EquipmentRow)
AIRPORT_PLAIN_EQUIPMENT_ROW(PoliceControlRow, EquipmentRow)
AIRPORT_PLAIN_EQUIPMENT_ROW(RunwayRow, EquipmentRow)
AIRPORT_PLAIN_EQUIPMENT_ROW(SecurityGateRow, EquipmentRow)
AIRPORT_PLAIN_EQUIPMENT_ROW(TaxiwayRow, EquipmentRow)
AIRPORT_PLAIN_EQUIPMENT_ROW(WorksiteRow, EquipmentRow)
#undef AIRPORT_PLAIN_EQUIPMENT_ROW

// Decorations and seat packages are plain buildables.
class DecorationRow : public BuildableRow {
public:
    DecorationRow() = default;
    // Takes an IBuildable, while the macro above takes an IEquipment, which is why this kind and
    // the seat package are written out.
    explicit DecorationRow(const IBuildable& decoration) : BuildableRow(decoration) {}
    // BuildableRow::DescribeColumns is a template that deduces the row type from the map, so the
    // inherited fields are mapped on DecorationRow itself.
    static void DescribeColumns(Ledgerwick::RowMap<DecorationRow>& map) { BuildableRow::DescribeColumns(map); }
};

class SeatPackageRow : public BuildableRow {
public:
    SeatPackageRow() = default;
    explicit SeatPackageRow(const IBuildable& seatPackage) : BuildableRow(seatPackage) {}
    static void DescribeColumns(Ledgerwick::RowMap<SeatPackageRow>& map) { BuildableRow::DescribeColumns(map); }
};

// Keeps the link as the ramp's uid, not as a pointer, so the row stays valid whatever happens to
// the ramp; whoever reads it back has to look the ramp up by that uid.
class BoardingDeskRow : public EquipmentRow {
public:
    BoardingDeskRow() = default;
    // linkedRamp: the ramp the desk is linked to, null when none (no ramp uid is then saved).
    BoardingDeskRow(const IEquipment& desk, const IBuildable* linkedRamp);
    const std::optional<std::string>& Ramp() const { return _ramp; }
    static void DescribeColumns(Ledgerwick::RowMap<BoardingDeskRow>& map) {
        map.Field("_ramp", &BoardingDeskRow::_ramp).Rename("ramp_uid");
        EquipmentRow::DescribeColumns(map);
    }

private:
    // No value means no linked ramp, so test it before use.
    std::optional<std::string> _ramp;
};

// The truck count is handed to ServiceEquipmentRow; only the meal stock is a column of this class.
class CateringBuildingRow : public ServiceEquipmentRow {
public:
    CateringBuildingRow() = default;
    // currentMeals: the twin's current meal stock.
    CateringBuildingRow(const IEquipment& building, int32_t assignedTruckCount, float currentMeals)
        : ServiceEquipmentRow(building, assignedTruckCount), _currentMeals(currentMeals) {}
    float CurrentMeals() const { return _currentMeals; }
    static void DescribeColumns(Ledgerwick::RowMap<CateringBuildingRow>& map) {
        // Spelled with three r in every save.
        map.Field("_currentMeals", &CateringBuildingRow::_currentMeals).Rename("currrent_meals");
        ServiceEquipmentRow::DescribeColumns(map);
    }

private:
    float _currentMeals = 0;
};

// Built on EquipmentRow, so unlike the fuel station below it carries no truck count.
class FuelDepotRow : public EquipmentRow {
public:
    FuelDepotRow() = default;
    // currentFuel: the twin's current fuel.
    FuelDepotRow(const IEquipment& depot, float currentFuel) : EquipmentRow(depot), _currentFuel(currentFuel) {}
    float CurrentFuel() const { return _currentFuel; }
    static void DescribeColumns(Ledgerwick::RowMap<FuelDepotRow>& map) {
        map.Field("_currentFuel", &FuelDepotRow::_currentFuel).Rename("current_fuel");
        EquipmentRow::DescribeColumns(map);
    }

private:
    float _currentFuel = 0;
};

// Adds no column, but its constructor needs the truck count, which the plain-row macro has no way
// to pass on.
class FuelStationRow : public ServiceEquipmentRow {
public:
    FuelStationRow() = default;
    FuelStationRow(const IEquipment& station, int32_t assignedTruckCount) : ServiceEquipmentRow(station, assignedTruckCount) {}
    static void DescribeColumns(Ledgerwick::RowMap<FuelStationRow>& map) { ServiceEquipmentRow::DescribeColumns(map); }
};

// Same shape as FuelStationRow, yet a separate type, because each kind is mapped to a table of its
// own.
class InspectionBuildingRow : public ServiceEquipmentRow {
public:
    InspectionBuildingRow() = default;
    InspectionBuildingRow(const IEquipment& building, int32_t assignedTruckCount) : ServiceEquipmentRow(building, assignedTruckCount) {}
    static void DescribeColumns(Ledgerwick::RowMap<InspectionBuildingRow>& map) { ServiceEquipmentRow::DescribeColumns(map); }
};

class RampRow : public GenericRampRow {
public:
    RampRow() = default;
    // rampHaul: the ramp's haul type.
    RampRow(const IEquipment& ramp, HaulType rampHaul);
    // The stored haul type parsed without regard to case; std::invalid_argument for a text that
    // names no member.
    HaulType RampType() const;
    void CheckStoredValues() const {
        // The base check runs first, then the haul type is parsed only for the exception it may
        // throw; the parsed value is dropped.
        GenericRampRow::CheckStoredValues();
        (void)RampType();
    }
    static void DescribeColumns(Ledgerwick::RowMap<RampRow>& map) {
        map.Field("_rampType", &RampRow::_rampType).Rename("ramp_type");
        GenericRampRow::DescribeColumns(map);
    }

private:
    // Not checked when it is filled from a save: a text that names no member stays here unnoticed
    // until RampType() or CheckStoredValues() runs.
    std::string _rampType;
};

// Read from the shop's twin (an EngineShop; another twin is refused with std::invalid_argument).
class ShopRow : public EquipmentRow {
public:
    ShopRow() = default;
    // The shop's equipment columns and its twin's earnings (EngineShop::SaveRow reads them).
    ShopRow(const IEquipment& shop, int64_t totalCashEarned, int64_t rentEarnings, int64_t dailyCustomers, int64_t uncollectedEarnings)
        : EquipmentRow(shop), _totalCashEarned(totalCashEarned), _rentEarnings(rentEarnings), _dailyCustomers(dailyCustomers),
          _uncollectedEarnings(uncollectedEarnings) {}
    int64_t TotalCashEarned() const { return _totalCashEarned; }
    int64_t RentEarnings() const { return _rentEarnings; }
    int64_t DailyCustomers() const { return _dailyCustomers; }
    int64_t UncollectedEarnings() const { return _uncollectedEarnings; }
    static void DescribeColumns(Ledgerwick::RowMap<ShopRow>& map) {
        // Two column names differ from their fields: the total goes to "cash_earned" and the
        // uncollected earnings to "uncollected_ingame_sales". Existing saves are matched by the
        // column name, so a field may be renamed freely but its column may not.
        map.Field("_totalCashEarned", &ShopRow::_totalCashEarned).Rename("cash_earned");
        map.Field("_rentEarnings", &ShopRow::_rentEarnings).Rename("rent_earnings");
        map.Field("_dailyCustomers", &ShopRow::_dailyCustomers).Rename("daily_customers");
        map.Field("_uncollectedEarnings", &ShopRow::_uncollectedEarnings).Rename("uncollected_ingame_sales");
        EquipmentRow::DescribeColumns(map);
    }

private:
    // The constructor takes these four in this order. They share one type, so two swapped
    // arguments would compile and land in each other's columns.
    int64_t _totalCashEarned = 0;
    int64_t _rentEarnings = 0;
    int64_t _dailyCustomers = 0;
    int64_t _uncollectedEarnings = 0;
};

// Both counts are kept as given, with no check against a limit.
class VehicleDepotRow : public EquipmentRow {
public:
    VehicleDepotRow() = default;
    // The twin's unlocked parking slots and assigned maintenance agents.
    VehicleDepotRow(const IEquipment& depot, int32_t parkingSlotsUnlocked, int32_t maintenanceAgentsAssigned)
        : EquipmentRow(depot), parkingSlotsUnlocked(parkingSlotsUnlocked), maintenanceAgentsAssigned(maintenanceAgentsAssigned) {}
    int32_t ParkingSlotsUnlocked() const { return parkingSlotsUnlocked; }
    int32_t MaintenanceAgentsAssigned() const { return maintenanceAgentsAssigned; }
    static void DescribeColumns(Ledgerwick::RowMap<VehicleDepotRow>& map) {
        map.Field("parkingSlotsUnlocked", &VehicleDepotRow::parkingSlotsUnlocked).Rename("parking_slots_unlocked");
        map.Field("maintenanceAgentsAssigned", &VehicleDepotRow::maintenanceAgentsAssigned).Rename("maintenance_agents_assigned");
        EquipmentRow::DescribeColumns(map);
    }

private:
    // In the constructor's initializers the name outside the parentheses is this member and the
    // one inside is the parameter of the same name. In a constructor body the bare name would mean
    // the parameter.
    int32_t parkingSlotsUnlocked = 0;
    int32_t maintenanceAgentsAssigned = 0;
};

}  // namespace airport

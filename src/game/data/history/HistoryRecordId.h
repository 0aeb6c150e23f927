/*
 * Defines the record kinds and, next to them, the table that pairs each kind with its name for
 * lookups through EnumNames. The enum and the table are separate lists, so a new kind has to be
 * added to both.
 */
#pragma once
// The kinds of history records, with their numbers as the save and the history window use them.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

// The numbers are explicit so that inserting or reordering lines does not change the meaning of
// saved records; a new kind takes an unused number.
enum class HistoryRecordId {
    // Also the RecordId of a default-constructed HistoryRecord.
    BuildableDelivered = 0,
    FlightLanded = 1,
    FlightTookOff = 2,
    FlightCancelled = 3,
    FuelDelivered = 4,
    CateringDelivered = 5,
    FinancialReportAvailable = 6,
    ContractBreak = 7,
    // Sits between the contract kinds 7, 9 and 10, so a range test cannot stand for "contract
    // records".
    WearAlert = 8,
    ContractDanger = 9,
    ContractBreakDanger = 10,
    OrderSent = 11,
    NoFuel = 12,
    NoDepot = 13,
    NoFuelInDepot = 14,
    FuelTrucksNotEnoughCapacity = 15,
    TooFewFuelTrucks = 16,
    CateringStocksFull = 17,
    CateringStocksEmpty = 18,
    TooFewCateringTrucks = 19,
    // This kind and InspectionDone have no history filter, so asking a record of either kind for
    // its filter throws.
    TooFewInspectionCars = 20,
    InspectionDone = 21,
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::HistoryRecordId> {
    using E = airport::HistoryRecordId;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"BuildableDelivered", E::BuildableDelivered},
        {"FlightLanded", E::FlightLanded},
        {"FlightTookOff", E::FlightTookOff},
        {"FlightCancelled", E::FlightCancelled},
        {"FuelDelivered", E::FuelDelivered},
        {"CateringDelivered", E::CateringDelivered},
        {"FinancialReportAvailable", E::FinancialReportAvailable},
        {"ContractBreak", E::ContractBreak},
        {"WearAlert", E::WearAlert},
        {"ContractDanger", E::ContractDanger},
        {"ContractBreakDanger", E::ContractBreakDanger},
        {"OrderSent", E::OrderSent},
        {"NoFuel", E::NoFuel},
        {"NoDepot", E::NoDepot},
        {"NoFuelInDepot", E::NoFuelInDepot},
        {"FuelTrucksNotEnoughCapacity", E::FuelTrucksNotEnoughCapacity},
        {"TooFewFuelTrucks", E::TooFewFuelTrucks},
        {"CateringStocksFull", E::CateringStocksFull},
        {"CateringStocksEmpty", E::CateringStocksEmpty},
        {"TooFewCateringTrucks", E::TooFewCateringTrucks},
        {"TooFewInspectionCars", E::TooFewInspectionCars},
        {"InspectionDone", E::InspectionDone},
    };
};

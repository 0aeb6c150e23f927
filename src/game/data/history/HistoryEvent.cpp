/*
 * Maps a record kind to what the history window needs, through stateless switches. The text key is
 * optional, while a filter is mandatory and its absence is an exception, so callers must treat the
 * two lookups differently.
 */
#include "game/data/history/HistoryEvent.h"

#include <stdexcept>

namespace airport {

using Filter = UIHistoryFilterButton::HistoryFilterType;

std::optional<std::string> HistoryEvent::RecordIdToLocalizationKey(HistoryRecordId historyRecordId) {
    switch (historyRecordId) {
        case HistoryRecordId::BuildableDelivered: return "HistoryEvent/BuildableDelivered";
        case HistoryRecordId::FlightLanded: return "HistoryEvent/FlightLanded";
        case HistoryRecordId::FlightTookOff: return "HistoryEvent/FlightTookOff";
        case HistoryRecordId::FlightCancelled: return "HistoryEvent/FlightCancelled";
        case HistoryRecordId::FuelDelivered: return "HistoryEvent/FuelDelivered";
        // Catering deliveries share the fuel delivery text.
        case HistoryRecordId::CateringDelivered: return "HistoryEvent/FuelDelivered";
        case HistoryRecordId::FinancialReportAvailable: return "HistoryEvent/FinancialReportAvailable";
        // Kinds from ContractBreak onwards end here, as does any undeclared number.
        default: return std::nullopt;
    }
}

// Several kinds share one filter. All, Warning, PAX and DutyFree are not returned for any kind, so
// code that offers those filters cannot rely on this mapping to select records.
Filter HistoryEvent::RecordIdToFilterType(HistoryRecordId historyRecordId) {
    switch (historyRecordId) {
        case HistoryRecordId::BuildableDelivered: return Filter::Terminal;
        case HistoryRecordId::FlightLanded:
        case HistoryRecordId::FlightTookOff:
        case HistoryRecordId::FlightCancelled: return Filter::Flights;
        case HistoryRecordId::FuelDelivered:
        case HistoryRecordId::CateringDelivered: return Filter::Services;
        case HistoryRecordId::FinancialReportAvailable: return Filter::Finance;
        case HistoryRecordId::ContractBreak:
        case HistoryRecordId::ContractDanger:
        case HistoryRecordId::ContractBreakDanger: return Filter::Airlines;
        case HistoryRecordId::WearAlert: return Filter::Infrastructure;
        case HistoryRecordId::OrderSent:
        case HistoryRecordId::NoFuel:
        case HistoryRecordId::NoDepot:
        case HistoryRecordId::NoFuelInDepot:
        case HistoryRecordId::FuelTrucksNotEnoughCapacity:
        case HistoryRecordId::TooFewFuelTrucks:
        case HistoryRecordId::CateringStocksFull:
        case HistoryRecordId::CateringStocksEmpty:
        case HistoryRecordId::TooFewCateringTrucks: return Filter::Services;
        // Because of this default, a newly added kind is not reported by compiler checks for
        // unhandled enumerators; without its own case it reaches the throw below at run time.
        default: break;
    }
    throw std::out_of_range("historyRecordId: " + Tinkerholt::Extensions::EnumNames<HistoryRecordId>::Name(historyRecordId));
}

// The parameter is unnamed because the result does not depend on it.
std::string HistoryEvent::RecordIdToSprite(HistoryRecordId) { return kNoIconSprite; }

}  // namespace airport

#pragma once
// One planned flight, table "flight": what a flight keeps across sessions. The other planned
// times are recomputed from the start time when the flight is rebuilt.
#include <cstdint>
#include <string>

#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

struct FlightRow {
    // Built by the flight itself (IFlight::CreateFlightSave) or read back from the table.
    std::string _flightId;
    std::string _rampId;
    std::string _contractId;
    int64_t _startTime = 0;      // theoretical landing start
    int64_t _realStartTime = 0;  // real landing start
    int64_t _realEndTime = 0;    // real take-off end
    bool _isCancelled = false;
    std::string _from;
    std::string _to;
    float _runwayWear = 0.0f;
    float _taxiwayWear = 0.0f;
    float _rampWear = 0.0f;
    // The take-off's charge is booked (in play, on restore or in the replay): never again.
    bool _takeOffCharged = false;
    // The passengers' charges of a passenger flight: kPaxChargesBooked once booked (in play when
    // its pushback starts, or in the replay), never again; kPaxChargesUnknown for a flight that a
    // save from before the mark held in progress (whether they were booked goes by the save time).
    static constexpr int32_t kPaxChargesUnknown = -1;
    static constexpr int32_t kPaxChargesNotBooked = 0;
    static constexpr int32_t kPaxChargesBooked = 1;
    int32_t _paxCharged = kPaxChargesNotBooked;

    const std::string& FlightId() const { return _flightId; }
    const std::string& RampId() const { return _rampId; }
    const std::string& ContractId() const { return _contractId; }
    int64_t StartTime() const { return _startTime; }
    int64_t RealStartTime() const { return _realStartTime; }
    int64_t RealEndTime() const { return _realEndTime; }
    bool IsCancelled() const { return _isCancelled; }
    const std::string& From() const { return _from; }
    const std::string& To() const { return _to; }
    float RunwayWear() const { return _runwayWear; }
    float TaxiwayWear() const { return _taxiwayWear; }
    float RampWear() const { return _rampWear; }
    bool TakeOffCharged() const { return _takeOffCharged; }
    int32_t PaxCharged() const { return _paxCharged; }

    static void DescribeColumns(Ledgerwick::RowMap<FlightRow>& map) {
        map.Field("_flightId", &FlightRow::_flightId).Rename("flight_id");
        map.Field("_rampId", &FlightRow::_rampId).Rename("ramp_uid");
        map.Field("_contractId", &FlightRow::_contractId).Rename("contract_id");
        map.Field("_startTime", &FlightRow::_startTime).Rename("start_datetime");
        map.Field("_realStartTime", &FlightRow::_realStartTime).Rename("real_start_time");
        map.Field("_realEndTime", &FlightRow::_realEndTime).Rename("real_end_time");
        map.Field("_isCancelled", &FlightRow::_isCancelled).Rename("cancelled");
        map.Field("_from", &FlightRow::_from).Rename("from");
        map.Field("_to", &FlightRow::_to).Rename("to");
        map.Field("_runwayWear", &FlightRow::_runwayWear).Rename("runway_wear");
        map.Field("_taxiwayWear", &FlightRow::_taxiwayWear).Rename("taxiway_wear");
        map.Field("_rampWear", &FlightRow::_rampWear).Rename("ramp_wear");
        map.Field("_takeOffCharged", &FlightRow::_takeOffCharged).Rename("take_off_charged");
        map.Field("_paxCharged", &FlightRow::_paxCharged).Rename("pax_charged");
    }
};

}  // namespace airport

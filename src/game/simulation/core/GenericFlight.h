#pragma once
// What both kinds of flight hold: ids, the planned ("theoretical") stage times derived from the
// aircraft type, the real times the aircraft simulation records, origin and destination, and the
// wear the aircraft met. TModel is the kind's aircraft-model configuration (AircraftModel or
// GeneralAviationAircraftModel); instantiated for both in GenericFlight.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "game/simulation/core/IFlight.h"

namespace airport {

template <class TModel>
class GenericFlight : public IFlight {
public:
    // IFlight
    const std::string& FlightId() const override { return _flightId; }
    const std::string& RampUID() const override { return _rampUID; }
    int64_t TheoreticalLandingStartTime() const override { return _theoreticalLandingStartTime; }
    void SetTheoreticalLandingStartTime(int64_t time) override { _theoreticalLandingStartTime = time; }
    int64_t RealLandingStartTime() const override { return _realLandingStartTime; }
    int64_t TheoreticalTaxiwayOutStartTime() const override { return _theoreticalTaxiwayOutStartTime; }
    int64_t RealTakeOffEndTime() const override { return _realTakeOffEndTime; }
    bool IsCancelled() const override { return _isCancelled; }
    const std::string& From() const override { return _from; }
    const std::string& To() const override { return _to; }
    float RunwayWear() const override { return _runwayWear; }
    float TaxiwayWear() const override { return _taxiwayWear; }
    float RampWear() const override { return _rampWear; }
    std::string GetTakeOffPaymentDescription() const override;
    FlightRow CreateFlightSave() const override;

    // The kind's own parts.
    virtual TModel* AircraftModel() const = 0;
    virtual std::string ContractorName() const = 0;
    virtual void UpdateTimes(int64_t startTime) = 0;

    // Planned and real stage times (the real ones and the wear are written by the aircraft
    // simulation, live or offline).
    int64_t TheoreticalTaxiwayInStartTime() const { return _theoreticalTaxiwayInStartTime; }
    int64_t RealTaxiwayInStartTime() const { return _realTaxiwayInStartTime; }
    int64_t TheoreticalInspectionStartTime() const { return _theoreticalInspectionStartTime; }
    int64_t RealInspectionStartTime() const { return _realInspectionStartTime; }
    int64_t TheoreticalTakeOffStartTime() const { return _theoreticalTakeOffStartTime; }
    int64_t TheoreticalTakeOffEndTime() const { return _theoreticalTakeOffEndTime; }
    void SetFlightId(std::string id) { _flightId = std::move(id); }
    void SetRealLandingStartTime(int64_t time) { _realLandingStartTime = time; }
    void SetRealTaxiwayInStartTime(int64_t time) { _realTaxiwayInStartTime = time; }
    void SetRealInspectionStartTime(int64_t time) { _realInspectionStartTime = time; }
    void SetRealTakeOffEndTime(int64_t time) { _realTakeOffEndTime = time; }
    void SetIsCancelled(bool cancelled) { _isCancelled = cancelled; }
    void SetFrom(std::string from) { _from = std::move(from); }
    void SetTo(std::string to) { _to = std::move(to); }
    void SetRunwayWear(float wear) { _runwayWear = wear; }
    void SetTaxiwayWear(float wear) { _taxiwayWear = wear; }
    void SetRampWear(float wear) { _rampWear = wear; }
    // Whether the take-off's charge is booked: set with the booking, saved with the flight, and
    // kept by the replay's resets, so that play, a restore and the replay book it once.
    bool TakeOffCharged() const { return _takeOffCharged; }
    void SetTakeOffCharged(bool charged) { _takeOffCharged = charged; }

    // An id that is neither empty nor blank is kept; otherwise ramp_contract_plannedStart.
    void InitFlightId(const std::string& existingFlightId);
    // From and To, two different names drawn from a copy of the table. A table of fewer than two
    // names leaves both empty and reports why (the configuration keeps at least two).
    void GenerateRandomFromAndTo(const std::vector<std::string>& possibleDestinations);
    // Moves the planned landing and its pending landing action (or schedules one).
    void ChangeTheoreticalLandingStartTime(int64_t newTime);
    void DelayFlightAction(int64_t newTime);

protected:
    GenericFlight(std::string flightId, std::string rampUID, int64_t theoreticalLandingStartTime, int64_t realLandingStartTime,
                  int64_t realTakeOffEndTime)
        : _flightId(std::move(flightId)), _rampUID(std::move(rampUID)), _theoreticalLandingStartTime(theoreticalLandingStartTime),
          _realLandingStartTime(realLandingStartTime), _realTakeOffEndTime(realTakeOffEndTime) {}
    // A saved flight as it was: its times, cancelled flag, origin, destination and wears.
    explicit GenericFlight(const FlightRow& row);

    std::string _flightId;
    std::string _rampUID;
    int64_t _theoreticalLandingStartTime = 0;
    int64_t _realLandingStartTime = 0;
    int64_t _theoreticalTaxiwayInStartTime = 0;
    int64_t _realTaxiwayInStartTime = 0;
    int64_t _theoreticalInspectionStartTime = 0;
    int64_t _realInspectionStartTime = 0;
    int64_t _theoreticalTaxiwayOutStartTime = 0;
    int64_t _theoreticalTakeOffStartTime = 0;
    int64_t _theoreticalTakeOffEndTime = 0;
    int64_t _realTakeOffEndTime = 0;
    bool _takeOffCharged = false;
    bool _isCancelled = false;
    std::string _from;
    std::string _to;
    float _runwayWear = 0.0f;
    float _taxiwayWear = 0.0f;
    float _rampWear = 0.0f;
};

class AircraftModel;
class GeneralAviationAircraftModel;
extern template class GenericFlight<AircraftModel>;
extern template class GenericFlight<GeneralAviationAircraftModel>;

}  // namespace airport

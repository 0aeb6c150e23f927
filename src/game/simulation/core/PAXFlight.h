#pragma once
// A passenger flight of a signed contract, placed on a ramp's timeline by the planning. Its
// schedule follows the contract aircraft's PAXAircraftType; its payments follow the contract.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/core/HaulType.h"
#include "rx/ReactiveProperty.h"
#include "game/save/rows/FlightRow.h"
#include "game/simulation/core/GenericFlight.h"

namespace airport {

class Airline;
class ContractInfo;
class EnginePassenger;
class PAXAircraftType;

class PAXFlight : public GenericFlight<AircraftModel> {
public:
    static constexpr const char* kAlreadyBoardingError = "Trying to add a boarding passenger that is already added!";

    // The planning's construction. A null contract leaves the flight without schedule or
    // payments (and reports it).
    PAXFlight(const std::string& flightId, std::string rampUID, ContractInfo* contract, int64_t theoreticalLandingStartTime,
              int64_t realLandingStartTime, int64_t realTakeOffEndTime);
    // Rebuilt from a saved row (the ramps' restore, the density maps) with its cancelled flag,
    // origin, destination and wears; the contract is looked up by id.
    explicit PAXFlight(const FlightRow& row);

    ContractInfo* GetContractInfo() const { return _contractInfo; }
    int64_t TheoreticalDisembarkationStartTime() const { return _theoreticalDisembarkationStartTime; }
    int64_t RealDisembarkationStartTime() const { return _realDisembarkationStartTime; }
    void SetRealDisembarkationStartTime(int64_t time) { _realDisembarkationStartTime = time; }
    int64_t TheoreticalWaitingStartTime() const { return _theoreticalWaitingStartTime; }
    int64_t TheoreticalBoardingTime() const { return _theoreticalBoardingTime; }
    int64_t RealBoardingTime() const { return _realBoardingTime; }
    void SetRealBoardingTime(int64_t time) { _realBoardingTime = time; }
    const std::vector<EnginePassenger*>& BoardingPassengers() const { return _boardingPassengers; }
    const rx::ReactiveProperty<int32_t>& BoardedPassengersCount() const { return _boardedPassengersCount; }

    airport::AircraftModel* AircraftModel() const override;
    PAXAircraftType* AircraftType() const;
    // ShortHaul when the flight has no aircraft type.
    HaulType GetHaulType() const;
    Airline* GetAirline() const;

    std::string GetContractId() const override;
    std::string ContractorName() const override;
    int32_t GetTakeOffPayment() const override;
    int32_t GetPaxChargesPayment() const;
    int32_t GetFlightPayment() const;
    std::string GetPaxChargesPaymentDescription() const;
    std::string GetFlightPaymentDescription() const;

    void AddBoardingPassenger(EnginePassenger* passenger);
    void IncreaseBoardedPassengerCount();
    void UpdateStartTime(int64_t startTime);
    void UpdateTimes(int64_t startTime) override;
    // Whether this is the contract's last flight: every flight of the contract is saved, the
    // contract is not cancelled, and no saved flight of it is planned later (ties by id).
    bool IsLastFlightInContract() const;
    // Position from 1 among the contract's saved flights by planned start; 0 when not saved.
    int32_t GetFlightNumberInContract() const;
    // Game seconds of delay after which a held landing is cancelled.
    int64_t MaxDelayBeforeFlightCancellation() const;
    void Reset() override;
    // The offline replay empties the boarding list once the flight is processed (the count stays);
    // the passengers' maker is told, as by Reset, so that it may free them.
    void ClearBoardingPassengers();
    // The boarded passengers the flight left with, recorded when its performance is processed
    // (play's take-off end clears the count afterwards); 0 until then.
    int32_t BoardedAtTakeOff() const { return _boardedAtTakeOff; }
    void SetBoardedAtTakeOff(int32_t count) { _boardedAtTakeOff = count; }
    // When the replayed aircraft left its ramp and took no more passengers (the end of its boarding,
    // or the start of its pushback when the truck came later); StillAtRamp when it had not left by
    // the replayed present, 0 when the replay has not run the aircraft.
    static constexpr int64_t StillAtRamp = INT64_MAX;
    int64_t ReplayRampLeaveTime() const { return _replayRampLeaveTime; }
    void SetReplayRampLeaveTime(int64_t time) { _replayRampLeaveTime = time; }
    // Whether the passengers' charges are booked (FlightRow::kPaxCharges...): set with the booking,
    // saved with the flight and kept by the replay's resets, so that play, a restart and the replay
    // book them once.
    int32_t PaxCharged() const { return _paxCharged; }
    void SetPaxCharged(int32_t mark) { _paxCharged = mark; }
    FlightRow CreateFlightSave() const override;

private:
    ContractInfo* _contractInfo = nullptr;
    int64_t _theoreticalDisembarkationStartTime = 0;
    int64_t _realDisembarkationStartTime = 0;
    int64_t _theoreticalWaitingStartTime = 0;
    int64_t _theoreticalBoardingTime = 0;
    int64_t _realBoardingTime = 0;
    std::vector<EnginePassenger*> _boardingPassengers;
    rx::ReactiveProperty<int32_t> _boardedPassengersCount{0};
    int32_t _boardedAtTakeOff = 0;
    int64_t _replayRampLeaveTime = 0;
    int32_t _paxCharged = FlightRow::kPaxChargesNotBooked;
};

}  // namespace airport

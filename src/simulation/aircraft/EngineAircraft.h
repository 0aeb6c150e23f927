#pragma once
// The simulation twin of the aircraft of a passenger flight. It has its record, its status texts,
// its popup lines and its delay (AircraftFlowDelay) now; its own steps after parking
// (disembarking, inspection, waiting, boarding, the pushback-truck request) come with the
// passenger aircraft's simulation. Its replay runs the offline landing, then, until its later
// offline steps exist, moves it from its landing straight to its planned take-off end
// (detail/PlannedStayReplay.h).
#include <cstdint>
#include <string>

#include "foundation/config/AircraftModel.h"
#include "foundation/config/PAXAircraftType.h"
#include "simulation/PAXFlight.h"
#include "simulation/aircraft/GenericEngineAircraft.h"

namespace airport {

extern template class GenericEngineAircraft<PAXFlight, airport::AircraftModel>;

class EngineAircraft : public GenericEngineAircraft<PAXFlight, airport::AircraftModel> {
public:
    EngineAircraft(PAXFlight& flight, const AircraftSpeedInfo* aircraftSpeedInfo, engine::Vector3 position);

    // The flight's model's type; null for a flight without a model.
    PAXAircraftType* AircraftType() const override;
    HaulType GetHaulType() const override { return _flight->GetHaulType(); }
    // The type's inspection duration (0 without a type).
    int64_t InspectionDuration() const override;
    int64_t GetCurrentDelay() const override;
    // (now - DisembarkationStartTime) / (flight TheoreticalBoardingTime - DisembarkationStartTime),
    // clamped to 0..1.
    float ParkingServicePercentage() const override;
    // (now - PushbackStartTime) / PushbackDuration, clamped to 0..1.
    float PushbackPercentage() const override;
    // The flight's TheoreticalTaxiwayOutStartTime.
    int64_t ServicesEndTime() const override { return _flight->TheoreticalTaxiwayOutStartTime(); }

    // A passenger flight may be cancelled by a late landing; it waits at most the type's
    // MaxDelayBeforeLandingCancellation; it is refuelled when its contract asks for "fuel".
    bool FlightCanBeCancelled() const override { return true; }
    int64_t LightSimulationLandingDelay() const override { return _flight->MaxDelayBeforeFlightCancellation(); }
    bool CanRefuel() const override;

    void InGameSimulation(int64_t currentDate) override;
    bool RunLightSimulation(int64_t saveTime, int64_t now) override;
    // The take-off payment (the contract's payment per take-off, an aircraft-charges operation in
    // the haul type's category) is booked here once the passenger aircraft earns its money
    // through the currency manager; until then the offline replay books it for the flights it
    // flies (LightSimulation) and a take-off in play books nothing.
    void EarnTakeOffMoney(int64_t, bool) override {}

    int64_t DisembarkationStartTime() const { return _disembarkationStartTime; }
    void SetDisembarkationStartTime(int64_t time) { _disembarkationStartTime = time; }
    int64_t WaitingStartTime() const { return _waitingStartTime; }
    void SetWaitingStartTime(int64_t time) { _waitingStartTime = time; }
    int64_t BoardingStartTime() const { return _boardingStartTime; }
    void SetBoardingStartTime(int64_t time) { _boardingStartTime = time; }
    int64_t EndOfBoarding() const { return _endOfBoarding; }
    void SetEndOfBoarding(int64_t time) { _endOfBoarding = time; }

    // Passengers aboard: the model's capacity when disembarking starts, less each one who leaves;
    // 0 when boarding starts, plus each one who boards.
    int32_t CurrentPaxInAircraft() const { return _currentPaxInAircraft; }
    void SetCurrentPaxInAircraft(int32_t count) { _currentPaxInAircraft = count; }
    // Where arriving passengers appear; the aircraft's scene object writes it from its door.
    engine::Vector3 DoorPosition() const { return _doorPosition; }
    void SetDoorPosition(engine::Vector3 position) { _doorPosition = position; }

    // The catering and inspection services, written by their vehicles.
    int64_t CateringProcessStartTime() const { return _cateringProcessStartTime; }
    void SetCateringProcessStartTime(int64_t time) { _cateringProcessStartTime = time; }
    int64_t CateringStartTime() const { return _cateringStartTime; }
    void SetCateringStartTime(int64_t time) { _cateringStartTime = time; }
    int64_t CateringEndTime() const { return _cateringEndTime; }
    void SetCateringEndTime(int64_t time) { _cateringEndTime = time; }
    rx::ReactiveProperty<float>& CateringPercentage() { return _cateringPercentage; }
    const rx::ReactiveProperty<float>& CateringPercentage() const { return _cateringPercentage; }
    bool Catered() const { return _cateringPercentage.Value() >= 1.0f; }
    int64_t InspectionServiceStartTime() const { return _inspectionServiceStartTime; }
    void SetInspectionServiceStartTime(int64_t time) { _inspectionServiceStartTime = time; }
    int64_t InspectionServiceEndTime() const { return _inspectionServiceEndTime; }
    void SetInspectionServiceEndTime(int64_t time) { _inspectionServiceEndTime = time; }
    rx::ReactiveProperty<float>& InspectionPercentage() { return _inspectionPercentage; }
    const rx::ReactiveProperty<float>& InspectionPercentage() const { return _inspectionPercentage; }
    bool Inspected() const { return _inspectionPercentage.Value() >= 1.0f; }
    // The contract-generation configuration's meal sell price (dollars a meal; 0 before it is published).
    int32_t GetCateringPrice() const;
    // Whether the flight's contract lists the service among its necessary ones.
    bool ServiceContains(const std::string& serviceId) const;
    bool CanGetCatering() const { return ServiceContains("catering"); }
    bool CanGetInspection() const { return ServiceContains("inspection"); }

private:
    int64_t _boardingStartTime = 0;
    int64_t _endOfBoarding = 0;
    int64_t _disembarkationStartTime = 0;
    int64_t _waitingStartTime = 0;
    int32_t _currentPaxInAircraft = 0;
    engine::Vector3 _doorPosition{};
    int64_t _cateringProcessStartTime = 0;
    int64_t _cateringStartTime = 0;
    int64_t _cateringEndTime = 0;
    rx::ReactiveProperty<float> _cateringPercentage{0.0f};
    int64_t _inspectionServiceStartTime = 0;
    int64_t _inspectionServiceEndTime = 0;
    rx::ReactiveProperty<float> _inspectionPercentage{0.0f};
};

}  // namespace airport

#pragma once
// The aircraft-flow forecast's own small model of the airfield, built anew for every run from the
// live registry (SimulationEngine) and dropped with it: one runway, taxiway and ramp of its own
// per live one, the taxiway's nodes (one per live link) and taxilane, the aircraft's taxiway
// trips, and the two generators of the day's aircraft. It never writes a live object.
//
// Copied once at construction: the ramps' uid, entry position and taxilane flag, the nodes'
// positions and link kinds. Read from the live objects while the rules run: the runway's uid and
// start and end positions, the taxiway's uid, shortest path and taxi speed, the flights' planned
// times and aircraft types.
//
// Only the first runway and the first taxiway take part in the flow rules; the others keep their
// sensors at 0. Without a runway or without a taxiway no rule runs at all (every element still
// gives its records). The one effect on shared state: every general-aviation flight a ramp
// generates reseeds the shared random generator (its constructor does).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "game/simulation/core/TemporalFlow.h"
#include "game/simulation/forecast/GenericAircraft.h"

namespace airport {

class AircraftSpeedInfo;
class EngineCateringBuilding;
class EngineFuelStation;
class EngineGeneralAviationRamp;
class EngineRamp;
class EngineRunway;
class EngineTaxiway;
class GeneralAviationFlight;
class GeneralAviationInfo;
class GeneralAviationAircraftModel;
class PAXFlight;
class TaxiwayLink;

namespace AircraftFlowSimulator {

using GenericAircraftFlow = Pellumbra::TemporalFlow<GenericAircraft*>;

class Airport;

// The per-run facts the model's parts share: who owns the aircraft, and the faults reported once.
class ForecastRunContext {
public:
    // Keeps the aircraft for the model's life; gives it back.
    template <class T>
    T* Keep(std::unique_ptr<T> aircraft) {
        T* kept = aircraft.get();
        _aircraft.push_back(std::move(aircraft));
        return kept;
    }
    // An id unique within the run (the log lines name aircraft by it).
    std::string NextAircraftUid();
    // A speed of 0 or less (or not a number) gives a duration of 0; reported once a run.
    void ReportBadSpeed(const char* which, double speed);

private:
    std::vector<std::unique_ptr<GenericAircraft>> _aircraft;
    int64_t _nextUid = 0;
    bool _badSpeedReported = false;
};

class IAircraftFlowProcessor {
public:
    virtual ~IAircraftFlowProcessor() = default;
    virtual GenericAircraftFlow ProcessFlowIn(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) = 0;
    virtual GenericAircraftFlow ProcessFlowOut(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) = 0;
};

class IElementWithSaturation {
public:
    virtual ~IElementWithSaturation() = default;
    virtual void ResetSensors() = 0;
    // The sensors as they stand; the interval is not used.
    virtual int32_t GetMaxAircraftNumber(int64_t t1, int64_t t2) const = 0;
    virtual int32_t GetAircraftDelayedNumber(int64_t t1, int64_t t2) const = 0;
    virtual int64_t GetAircraftTotalDelayInSec(int64_t t1, int64_t t2) const = 0;
};

class Runway final : public IAircraftFlowProcessor, public IElementWithSaturation {
public:
    Runway(const EngineRunway& engineRunway, ForecastRunContext& context);

    const EngineRunway& EngineRunwayRef() const { return _engineRunway; }
    const std::string& UID() const;
    bool IsBusy() const { return _currentAircraft != nullptr; }
    bool IsLanding() const { return _currentAircraft && _currentAircraft->IsInFlowIn(); }
    bool IsTakeOff() const { return _currentAircraft && !_currentAircraft->IsInFlowIn(); }
    GenericAircraft* CurrentAircraft() const { return _currentAircraft; }
    const std::deque<GenericAircraft*>& AircraftWaitingToLand() const { return _aircraftWaitingToLand; }
    const std::deque<GenericAircraft*>& AircraftWaitingToTakeOff() const { return _aircraftWaitingToTakeOff; }
    double RunwayDistance() const { return _runwayDistance; }

    GenericAircraftFlow ProcessFlowIn(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) override;
    GenericAircraftFlow ProcessFlowOut(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) override;

    // startTime + the runway distance ÷ the speed, truncated to whole seconds.
    int64_t GetProcessFinishTime(int64_t startTime, double aircraftSpeed);

    void ResetSensors() override;
    int32_t GetMaxAircraftNumber(int64_t, int64_t) const override { return _maxAircraftInRunway; }
    int32_t GetAircraftDelayedNumber(int64_t, int64_t) const override { return _maxAircraftDelayed; }
    int64_t GetAircraftTotalDelayInSec(int64_t, int64_t) const override { return _totalDelayOnAircraft; }

    // The instantaneous values the sensors follow.
    int32_t GetAircraftNumberInRunway() const;
    int32_t GetAircraftDelayedNumber(int64_t time) const;
    int32_t GetAircraftDelayedNumber(int64_t time, bool landing) const;
    int64_t GetAircraftTotalDelayInSec(int64_t time) const;
    // One queue's sum, held in 32 bits.
    int32_t GetAircraftTotalDelayInSec(int64_t time, bool landing) const;
    void RefreshStats(int64_t time);

private:
    const EngineRunway& _engineRunway;
    ForecastRunContext& _context;
    // Only computed when the runway is built holding an aircraft, which a new one never does: 0.
    double _runwayDistance = 0;
    std::deque<GenericAircraft*> _aircraftWaitingToLand;
    std::deque<GenericAircraft*> _aircraftWaitingToTakeOff;
    GenericAircraft* _currentAircraft = nullptr;
    int64_t _currentProcessFinishTime = 0;
    int32_t _maxAircraftInRunway = 0;
    int32_t _maxAircraftDelayed = 0;
    int64_t _totalDelayOnAircraft = 0;
};

class TaxiwayNode {
public:
    // A null link gives a node with both flags off at the origin.
    explicit TaxiwayNode(const TaxiwayLink* link);

    engine::Vector3 Position() const { return _position; }
    const TaxiwayLink* Link() const { return _link; }
    GenericAircraft* CurrentAircraft() const { return _currentAircraft; }
    void SetCurrentAircraft(GenericAircraft* aircraft) { _currentAircraft = aircraft; }
    bool IsNodeBeforeTaxilaneIn() const { return _isNodeBeforeTaxilaneIn; }
    bool IsEndOfTaxilaneOut() const { return _isEndOfTaxilaneOut; }
    bool IsOccupied() const { return _currentAircraft != nullptr; }

    static constexpr const char* kOccupiedError = "This node cannot accept an aircraft, already occupied. Something went wrong.";
    static constexpr const char* kNotMatchingError = "Cannot remove this aircraft from node. Aircraft are not matching.";
    // Takes the aircraft when free; else logs the error and keeps its holder.
    void AddAircraftOnNode(GenericAircraft* aircraft);
    // Frees the node when that aircraft holds it; else logs the error and keeps its holder.
    void RemoveAircraftFromNode(GenericAircraft* aircraft);

private:
    engine::Vector3 _position;
    const TaxiwayLink* _link;
    GenericAircraft* _currentAircraft = nullptr;
    bool _isNodeBeforeTaxilaneIn = false;
    bool _isEndOfTaxilaneOut = false;
};

// The taxiway's one-way section: the aircraft on it all go the same way.
class TaxiLane {
public:
    explicit TaxiLane(Taxiway* taxiway) : _taxiway(taxiway) {}

    void AddAircraft(GenericAircraft* aircraft) { _aircraftInTaxiLane.push_back(aircraft); }
    void RemoveAircraft(GenericAircraft* aircraft);
    bool IsOccupied() const { return !_aircraftInTaxiLane.empty(); }
    bool IsFlowIn() const;
    bool IsAllowedToEnter(const GenericAircraft& aircraft) const { return !IsOccupied() || IsFlowIn() == aircraft.IsInFlowIn(); }
    const std::vector<GenericAircraft*>& Aircraft() const { return _aircraftInTaxiLane; }
    Taxiway* OwningTaxiway() const { return _taxiway; }

private:
    Taxiway* _taxiway;
    std::vector<GenericAircraft*> _aircraftInTaxiLane;
};

// One aircraft's trip over the taxiway, node by node.
class AircraftInTaxiway {
public:
    AircraftInTaxiway(GenericAircraft* aircraft, engine::Vector3 target, const std::vector<TaxiwayNode*>& path, int64_t enterTime,
                      Taxiway& taxiway);

    GenericAircraft* Aircraft() const { return _aircraft; }
    TaxiwayNode* CurrentNode() const { return _currentNode; }
    TaxiwayNode* TargetNode() const { return _targetNode; }
    engine::Vector3 TargetPosition() const { return _targetPosition; }
    bool IsWaitingForTaxilane() const { return _isWaitingForTaxilane; }
    bool ReachedFinalTarget() const { return _reachedFinalTarget; }
    float Speed() const { return _speed_MPerSec; }
    GenericRamp* AircraftRamp() const { return _aircraftRamp; }
    size_t NodesLeft() const { return _path.size(); }
    bool IsOnWaitPointForTaxilaneIn() const;
    bool IsWaitingForTargetNodeToBeFree() const { return _targetNode && _targetNode != _currentNode; }

    // The arrival time, or -1 while the trip goes on.
    int64_t ComplexProcess(int64_t previousTime, int64_t currentTime);
    int64_t Process(int64_t previousTime, int64_t currentTime) { return ComplexProcess(previousTime, currentTime); }

private:
    void GetNextTarget();
    bool TargetNodeIsFree() const;
    void LeaveCurrentNode(int64_t time);
    void OccupyTargetNode(int64_t time);
    int64_t GoTowardTargetPosition(int64_t previousTime, int64_t currentTime);

    GenericAircraft* _aircraft;
    std::deque<TaxiwayNode*> _path;
    engine::Vector3 _finalTargetPosition;
    Taxiway& _taxiway;
    engine::Vector3 _targetPosition;
    TaxiwayNode* _currentNode = nullptr;
    TaxiwayNode* _targetNode = nullptr;
    bool _isWaitingForTaxilane = false;
    float _speed_MPerSec = 0;
    GenericRamp* _aircraftRamp = nullptr;
    bool _reachedFinalTarget = false;
};

class Taxiway final : public IAircraftFlowProcessor, public IElementWithSaturation {
public:
    // `ramps` is the airport's list itself; `runway` the model's first runway (null without one).
    Taxiway(const EngineTaxiway& engineTaxiway, std::vector<GenericRamp*>& ramps, Runway* runway, ForecastRunContext& context);

    const EngineTaxiway& EngineTaxiwayRef() const { return _engineTaxiway; }
    const std::string& UID() const;
    TaxiLane& Taxilane() { return _taxilane; }
    const TaxiLane& Taxilane() const { return _taxilane; }
    const std::vector<std::unique_ptr<TaxiwayNode>>& Nodes() const { return _nodes; }
    const std::vector<std::unique_ptr<AircraftInTaxiway>>& CurrentAircraftPathsIn() const { return _currentAircraftPathsIn; }
    const std::vector<std::unique_ptr<AircraftInTaxiway>>& CurrentAircraftPathsOut() const { return _currentAircraftPathsOut; }
    const std::vector<GenericRamp*>& Ramps() const { return _ramps; }
    Runway* FirstRunway() const { return _runway; }
    ForecastRunContext& Context() const { return _context; }

    GenericAircraftFlow ProcessFlowIn(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) override;
    GenericAircraftFlow ProcessFlowOut(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) override;

    // Starts the aircraft's trip; false (with one issue report) when it has no ramp of the model
    // to go to, and it is dropped.
    bool EnterTaxiway(int64_t enterTime, GenericAircraft* aircraft);
    GenericRamp* FindRamp(const GenericAircraft& aircraft) const;
    // The live shortest path mapped onto the nodes; a link without a node is left out (one issue
    // report for the path).
    std::vector<TaxiwayNode*> FindShortestPath(int64_t enterTime, const GenericAircraft& aircraft, engine::Vector3 target) const;

    void ResetSensors() override;
    int32_t GetMaxAircraftNumber(int64_t, int64_t) const override { return _maxAircraftInTaxiway; }
    int32_t GetAircraftDelayedNumber(int64_t, int64_t) const override { return _maxAircraftDelayed; }
    int64_t GetAircraftTotalDelayInSec(int64_t, int64_t) const override { return _totalDelayOnAircraft; }

    int32_t GetAircraftNumberInTaxiway() const {
        return static_cast<int32_t>(_currentAircraftPathsIn.size() + _currentAircraftPathsOut.size());
    }
    int32_t GetAircraftDelayedNumber(int64_t time) const { return GetAircraftDelayedNumber(time, true) + GetAircraftDelayedNumber(time, false); }
    int32_t GetAircraftDelayedNumber(int64_t time, bool flowIn) const;
    int64_t GetAircraftTotalDelayInSec(int64_t time) const { return GetAircraftTotalDelayInSec(time, true) + GetAircraftTotalDelayInSec(time, false); }
    int64_t GetAircraftTotalDelayInSec(int64_t time, bool flowIn) const;
    void RefreshStats(int64_t time);

private:
    GenericAircraftFlow ProcessAircraftInTaxiway(int64_t previousTime, int64_t currentTime,
                                                 std::vector<std::unique_ptr<AircraftInTaxiway>>& aircraftToProcess);

    const EngineTaxiway& _engineTaxiway;
    TaxiLane _taxilane;
    std::vector<GenericRamp*>& _ramps;
    std::vector<std::unique_ptr<AircraftInTaxiway>> _currentAircraftPathsIn;
    std::vector<std::unique_ptr<AircraftInTaxiway>> _currentAircraftPathsOut;
    std::vector<std::unique_ptr<TaxiwayNode>> _nodes;
    Runway* _runway;
    ForecastRunContext& _context;
    int32_t _maxAircraftInTaxiway = 0;
    int32_t _maxAircraftDelayed = 0;
    int64_t _totalDelayOnAircraft = 0;
};

class GenericRamp : public IAircraftFlowProcessor {
public:
    static constexpr int64_t ParkingAnimationDurationSec = 540;
    static constexpr const char* kOccupiedErrorStart = "Aircraft cannot access to already occupied ramp ";
    static constexpr const char* kOccupiedErrorEnd = ". Shouldnt happen !";

    GenericRamp(std::string uid, engine::Vector3 enterPosition, bool isOnTaxiLane);

    const std::string& UID() const { return _uid; }
    engine::Vector3 EnterPosition() const { return _enterPosition; }
    bool IsOnTaxiLane() const { return _isOnTaxiLane; }
    GenericAircraft* CurrentAircraft() const { return _currentAircraft; }
    bool IsBusy() const { return _currentAircraft != nullptr; }
    int64_t ParkingStartTime() const { return _parkingStartTime; }
    int64_t ParkingEndTime() const { return _parkingEndTime; }
    int64_t EstimatedParkingEndTime() const { return _estimatedParkingEndTime; }
    GenericAircraft* AircraftWaitingToGoOut() const { return _aircraftWaitingToGoOut; }

    GenericAircraftFlow ProcessFlowIn(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) override;
    GenericAircraftFlow ProcessFlowOut(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) override;
    virtual void EndParking(int64_t time);
    virtual int64_t GetParkingDurationSec(const GenericAircraft& aircraft) const = 0;
    virtual int64_t GetFlightEstimatedParkingEndTime(int64_t startTime, const GenericAircraft& aircraft) const = 0;

protected:
    void StartParking(int64_t time, GenericAircraft* aircraft);

private:
    std::string _uid;
    engine::Vector3 _enterPosition;
    bool _isOnTaxiLane;
    GenericAircraft* _currentAircraft = nullptr;
    int64_t _parkingStartTime = 0;
    int64_t _parkingEndTime = 0;
    int64_t _estimatedParkingEndTime = 0;
    GenericAircraft* _aircraftWaitingToGoOut = nullptr;
};

class Ramp final : public GenericRamp {
public:
    explicit Ramp(const EngineRamp& engineRamp);
    const EngineRamp& EngineRampRef() const { return _engineRamp; }
    // The type's ramp stay + 540.
    int64_t GetParkingDurationSec(const GenericAircraft& aircraft) const override;
    // The flight's planned taxi-out start, whatever the start.
    int64_t GetFlightEstimatedParkingEndTime(int64_t startTime, const GenericAircraft& aircraft) const override;

private:
    const EngineRamp& _engineRamp;
};

class GeneralAviationRamp final : public GenericRamp {
public:
    GeneralAviationRamp(const EngineGeneralAviationRamp& ramp, const GeneralAviationInfo* info, ForecastRunContext& context);
    const EngineGeneralAviationRamp& EngineRampRef() const { return _ramp; }

    // The aircraft's normal stay + 540.
    int64_t GetParkingDurationSec(const GenericAircraft& aircraft) const override;
    int64_t GetFlightEstimatedParkingEndTime(int64_t startTime, const GenericAircraft& aircraft) const override {
        return startTime + GetParkingDurationSec(aircraft);
    }
    void EndParking(int64_t time) override;

    // None while a flight is in progress, or before `delta` has passed since the last aircraft
    // left; else a new flight at currentTime.
    const GeneralAviationFlight* GenerateFlightIfPossible(int64_t previousTime, int64_t currentTime, int64_t deltaBetweenFlights);
    // With the first model of the settings' list (none when the list is empty).
    const GeneralAviationFlight* GenerateFlight(int64_t currentTime);

    bool IsOccupied() const { return _currentFlight != nullptr; }
    const GeneralAviationFlight* CurrentFlight() const { return _currentFlight; }
    int32_t FlightCount() const { return _flightCount; }
    bool FlightHasBeenGenerated() const { return _flightHasBeenGenerated; }

private:
    const EngineGeneralAviationRamp& _ramp;
    const GeneralAviationInfo* _info;
    ForecastRunContext& _context;
    // The flights generated in this run; the aircraft refer to them.
    std::vector<std::unique_ptr<GeneralAviationFlight>> _flights;
    const GeneralAviationFlight* _currentFlight = nullptr;
    int32_t _flightCount = 0;
    bool _flightHasBeenGenerated = false;
};

// Held only: no forecast rule reads them.
class FuelStation {
public:
    explicit FuelStation(const EngineFuelStation& fuelStation) : _fuelStation(fuelStation) {}

private:
    [[maybe_unused]] const EngineFuelStation& _fuelStation;
};
class Catering {
public:
    explicit Catering(const EngineCateringBuilding& cateringBuilding) : _cateringBuilding(cateringBuilding) {}

private:
    [[maybe_unused]] const EngineCateringBuilding& _cateringBuilding;
};

// One new aircraft per planned flight whose planned landing falls in the step's window.
class AircraftFlowGenerator {
public:
    AircraftFlowGenerator(const std::vector<PAXFlight*>& flightSchedule, const AircraftSpeedInfo* speedInfo, ForecastRunContext& context);
    GenericAircraftFlow GetAircraftFlow(int64_t previousTime, int64_t currentTime);

private:
    const std::vector<PAXFlight*>& _flightSchedule;
    const AircraftSpeedInfo* _speedInfo;
    ForecastRunContext& _context;
};

// Asks each general-aviation ramp, in turn, for its next flight.
class GeneralAviationAircraftFlowGenerator {
public:
    GeneralAviationAircraftFlowGenerator(const std::vector<GeneralAviationRamp*>& ramps, const GeneralAviationInfo* generalAviationInfo,
                                         const AircraftSpeedInfo* speedInfo, ForecastRunContext& context);
    GenericAircraftFlow GetAircraftFlow(int64_t previousTime, int64_t currentTime);
    int64_t DelayBetweenTwoFlights() const { return _delayBetweenTwoFlights; }

private:
    const std::vector<GeneralAviationRamp*>& _ramps;
    const AircraftSpeedInfo* _speedInfo;
    ForecastRunContext& _context;
    int64_t _delayBetweenTwoFlights = 0;
};

class Airport {
public:
    Airport(const std::vector<PAXFlight*>& flightSchedule, const AircraftSpeedInfo* speedInfo, const GeneralAviationInfo* generalAviationInfo);
    ~Airport();
    Airport(const Airport&) = delete;
    Airport& operator=(const Airport&) = delete;

    void InitFacilitiesFromSimuEngine();
    void InitAircraftFlowGenerator(const AircraftSpeedInfo* speedInfo);
    void InitGeneralAviationAircraftFlowGenerator(const GeneralAviationInfo* generalAviationInfo, const AircraftSpeedInfo* speedInfo);

    Runway* GetRunway(const std::string& uid) const;
    Taxiway* GetTaxiway(const std::string& uid) const;
    IElementWithSaturation* GetSaturationElement(const std::string& saveId) const;
    const std::vector<std::unique_ptr<Runway>>& GetRunways() const { return _runways; }
    const std::vector<std::unique_ptr<Taxiway>>& GetTaxiways() const { return _taxiways; }
    const std::vector<GenericRamp*>& GenericRamps() const { return _genericRamps; }
    const std::vector<std::unique_ptr<Ramp>>& GetRamps() const { return _ramps; }
    const std::vector<std::unique_ptr<GeneralAviationRamp>>& GetGeneralAviationRamps() const { return _generalAviationRamps; }
    int32_t GetNGARamps() const { return static_cast<int32_t>(_generalAviationRamps.size()); }
    size_t FuelStationCount() const { return _fuelStations.size(); }
    size_t CateringCount() const { return _caterings.size(); }
    // Whether the flow rules run: a first runway and a first taxiway exist.
    bool CanRunFlowRules() const { return !_runways.empty() && !_taxiways.empty(); }

    void ResetSensors();
    // The inbound half of a step: new aircraft, landing, taxi in, parking.
    void ProcessAircraftFlowIn(int64_t previousTime, int64_t currentTime);
    // The outbound half: end of parking, taxi out, take-off; the aircraft whose take-off ended.
    GenericAircraftFlow ProcessAircraftFlowOut(int64_t previousTime, int64_t currentTime);
    GenericAircraftFlow ProcessAircraftFlow(int64_t previousTime, int64_t currentTime);

private:
    ForecastRunContext _context;
    std::vector<std::unique_ptr<Runway>> _runways;
    std::vector<std::unique_ptr<Taxiway>> _taxiways;
    std::vector<std::unique_ptr<Ramp>> _ramps;
    std::vector<std::unique_ptr<GeneralAviationRamp>> _generalAviationRamps;
    std::vector<GeneralAviationRamp*> _generalAviationRampList;
    std::vector<std::unique_ptr<FuelStation>> _fuelStations;
    std::vector<std::unique_ptr<Catering>> _caterings;
    std::vector<GenericRamp*> _genericRamps;
    std::vector<PAXFlight*> _flightSchedule;
    const GeneralAviationInfo* _generalAviationInfo;
    std::unique_ptr<AircraftFlowGenerator> _aircraftFlowGenerator;
    std::unique_ptr<GeneralAviationAircraftFlowGenerator> _generalAviationAircraftFlowGenerator;
};

}  // namespace AircraftFlowSimulator
}  // namespace airport

#pragma once
// The queuing simulator's terminal: an airport of three areas (check-in, security, gates), each
// of waiting areas holding queuing systems, each a group of desks with one queue a desk, and the
// flight schedule whose flow computers bring the passengers. A design tool beside the game: it
// reads no scene and changes no game state (the shared generator the arrival flows reseed is put
// back as it was). Errors are QueuingError (or the map errors of OrderedMap) and abandon the run.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/simulation/core/PassengerFlow.h"
#include "game/simulation/core/PassengerFlowComputerOnArrival.h"
#include "game/simulation/core/PassengerFlowComputerOnDeparture.h"
#include "game/simulation/core/PellumbraFlight.h"
#include "game/simulation/core/PellumbraPassenger.h"
#include "game/simulation/queuing/OrderedMap.h"

namespace airport::Pellumbra {

// A passenger inside the terminal is the flow element that brought it: stages hand the element on
// (its time rewritten to when it left), so a day's steps move pointers, not passengers.
using PassengerElement = PassengerFlow::ElementPtr;

// The terminal's parts as the simulator groups them (not the game's own area kinds).
enum class AirportAreaType { None = 0, CheckIn = 1, Security = 2, Gates = 3 };

struct WaitingAreaTypeMethods {
    // CheckIn, Security and BoardingGate: the areas departing passengers go through.
    static bool IsDepartureArea(WaitingAreaType type);
};

struct Constants {
    // CheckIn: [CheckIn]; Security: [Security, PoliceControl]; Gates: [BoardingGate], in this order.
    static const std::vector<std::pair<AirportAreaType, std::vector<WaitingAreaType>>>& WaitingAreasTypesDict();
    static const std::vector<WaitingAreaType>& WaitingAreasOf(AirportAreaType type);
};

class QueuingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const char* AirportAreaTypeName(AirportAreaType type);
const char* WaitingAreaTypeName(WaitingAreaType type);

struct SimulationParameters {
    int64_t StartTime = 0;
    int64_t DurationSec = 900;
    int32_t DeltaTimeSec = 5;
    int64_t SaveResultsStepSec = 1800;
};

class ProcessDesk {
public:
    static constexpr const char* kNotAvailableError = "Cannot Start process (process desk not available)";

    struct Parameters {
        double ProcessTime = 60.0;
    };

    ProcessDesk(const Parameters& parameters, bool isOpen) : _parameters(parameters), _isOpened(isOpen) {}

    void Open();
    void Close();
    void Open(const std::string& flightId);
    void Close(const std::string& flightId);
    bool IsOpened() const { return _isOpened; }
    bool IsOpened(const std::string& flightId) const;
    bool IsAvailable() const { return !_passenger && _isOpened; }
    bool IsProcessing() const { return _passenger != nullptr; }
    double ProcessTime() const { return _parameters.ProcessTime; }
    const Passenger* GetPassenger() const { return _passenger ? &_passenger->Value : nullptr; }
    int64_t StartTime() const { return _startTime; }
    const std::vector<std::string>& OpenForFlights() const { return _openForFlights; }
    // Counts the changes of whom the desk serves, so a waiting area can tell that nothing opened or closed.
    uint64_t StateChanges() const { return _stateChanges; }

    // Throws QueuingError (kNotAvailableError) when busy or closed; the passenger is then kept by the caller.
    void StartProcess(PassengerElement passenger, int64_t currentTime);
    // The passenger once its process time has passed (checked as a double), else null.
    PassengerElement Refresh(int64_t currentTime);
    // Completes at once, whatever the time.
    PassengerElement FinishProcess(int64_t currentTime);

private:
    PassengerElement _passenger;
    int64_t _startTime = 0;
    Parameters _parameters;
    std::vector<std::string> _openForFlights;
    bool _isOpened = false;
    uint64_t _stateChanges = 0;
};

class QueuingLine {
public:
    explicit QueuingLine(ProcessDesk desk) : _desk(std::move(desk)) {}

    std::deque<PassengerElement> Passengers;
    int64_t RecordPassengerSum = 0;
    int32_t RefreshNumber = 0;

    ProcessDesk& Desk() { return _desk; }
    const ProcessDesk& Desk() const { return _desk; }
    void Open() { _desk.Open(); }
    void Close() { _desk.Close(); }
    void Open(const std::string& flightId) { _desk.Open(flightId); }
    void Close(const std::string& flightId) { _desk.Close(flightId); }
    bool IsOpened() const { return _desk.IsOpened(); }
    bool IsOpened(const std::string& flightId) const { return _desk.IsOpened(flightId); }

    int NPax() const { return static_cast<int>(Passengers.size()); }
    // The line's load: a busy or closed desk counts as one more passenger.
    int NPaxWithCheckIn() const { return NPax() + (_desk.IsProcessing() || !_desk.IsOpened() ? 1 : 0); }
    void AddPassenger(PassengerElement passenger) { Passengers.push_back(std::move(passenger)); }
    void AddPassengers(std::vector<PassengerElement> passengers);

    // The passengers leaving the line this step: the one the desk finished, then those found
    // missing their flight at the head of the queue; starts the next one at a free open desk and
    // samples the queue length (not for an empty queue at a closed desk).
    std::vector<PassengerElement> Refresh(int64_t currentTime);
    void ResetCounters() { RecordPassengerSum = 0; RefreshNumber = 0; }

    double AveragePaxInLine() const;
    double AverageWaitingTimeSec() const { return AveragePaxInLine() * _desk.ProcessTime(); }

private:
    ProcessDesk _desk;
};

class QueuingSystem {
public:
    struct Parameters {
        int32_t Id = 0;
        std::vector<ProcessDesk::Parameters> ProcessDeskParameters;
        int NServer() const { return static_cast<int>(ProcessDeskParameters.size()); }
    };

    explicit QueuingSystem(const Parameters& parameters);

    int32_t Id() const { return _parameters.Id; }
    const Parameters& GetParameters() const { return _parameters; }
    const std::vector<QueuingLine>& Lines() const { return _lines; }
    int NServer() const { return _nServer; }

    void Open();
    void Close();
    void Open(const std::string& flightId);
    void Close(const std::string& flightId);
    bool IsOpened() const;
    bool IsOpened(const std::string& flightId) const;
    // The desks' opening and closing changes, summed.
    uint64_t StateChanges() const;

    // Into the line of strictly smallest load (the first on ties). The system must have a desk.
    void AddPassenger(PassengerElement passenger, int64_t currentTime);
    // Null for an empty list.
    static QueuingLine* GetShortestPassengerLine(std::vector<QueuingLine>& lines);
    // Counts the open time since the last refresh (not before a first one), serves every line.
    PassengerFlow Refresh(int64_t currentTime);
    void ResetCounters();

    int64_t OpenTimeSec = 0;

    double GetAverageProcessTimeSec() const;
    double GetAveragePaxPerLine() const;
    double GetAverageWaitingTime() const;
    // The load factor of the desks (Utils::GetSaturationCoeff); not a number without desks.
    double GetSaturation() const;
    int32_t GetProcessedPassengers() const { return _processedPassengers; }
    int32_t GetPassengersEntered() const { return _passengersEntered; }
    int32_t GetTotalPassengersInWaitingLine() const { return _passengersInWaitingLineCount; }
    int32_t GetPassengersInProcessDesk() const;
    int64_t LastRefreshTime() const { return _lastRefreshTime; }

private:
    std::vector<QueuingLine> _lines;
    int _nServer = 0;
    Parameters _parameters;
    int32_t _passengersInWaitingLineCount = 0;
    int64_t _lastRefreshTime = 0;
    int32_t _processedPassengers = 0;
    int32_t _passengersEntered = 0;
};

class WaitingArea {
public:
    struct Parameters {
        WaitingAreaType Type = WaitingAreaType::None;
        std::vector<QueuingSystem::Parameters> QueuingSystemParameters;
    };

    // Throws std::invalid_argument for a repeated system id.
    explicit WaitingArea(const Parameters& parameters);

    WaitingAreaType Type() const { return _parameters.Type; }
    const Parameters& GetParameters() const { return _parameters; }

    // Throws QueuingError "There is no queuing system with the following id: N" for an unknown id.
    QueuingSystem& GetSystem(int32_t id);
    const QueuingSystem& GetSystem(int32_t id) const;
    void OpenSystem(int32_t id, const std::string& flightId) { GetSystem(id).Open(flightId); }
    void OpenSystem(int32_t id) { GetSystem(id).Open(); }
    void CloseSystem(int32_t id) { GetSystem(id).Close(); }
    void CloseSystem(int32_t id, const std::string& flightId) { GetSystem(id).Close(flightId); }
    bool IsOpened(int32_t id) const { return GetSystem(id).IsOpened(); }
    std::vector<int32_t> QueuingSystemIds() const;
    const OrderedMap<int32_t, QueuingSystem>& QueuingSystems() const { return _queuingSystems; }
    OrderedMap<int32_t, QueuingSystem>& QueuingSystemsInOrder() { return _queuingSystems; }
    const std::vector<PassengerElement>& WaitingPassengers() const { return _waitingPassengers; }
    int NSystems() const { return _nSystems; }

    PassengerFlow ProcessFlow(const PassengerFlow& flowIn, int64_t currentTime);
    // The open system with the fewest passengers inside, the first on ties; null when none is open.
    QueuingSystem* FindLessBusyAndAvailableSystem();
    void ResetCounters();

    int32_t GetPassengerArrived() const { return _passengersEntered; }
    int32_t GetPassengerProcessed() const;
    int32_t GetTotalPassengersInArea() const;
    int32_t GetTotalPassengersInProcessDesk() const;
    int32_t GetTotalPassengersQueuing() const;
    std::vector<double> GetSaturations() const;
    std::vector<double> GetAveragePaxPerLines() const;
    std::vector<double> GetAverageQueuingTimes() const;
    std::vector<int32_t> GetPassengersInSystems() const;
    std::vector<int64_t> GetSystemOpeningDuration() const;
    // Each weighted by the systems' open time; 0 when they sum to 0 (a not-a-number term of a
    // system without desks still makes the result not a number).
    double GetAverageSaturation() const;
    double GetAveragePaxPerLine() const;
    double GetAverageQueuingTime() const;
    double GetAverageProcessTime() const;

private:
    // Moves the waiting passengers from index from on into the systems that take them; those whose
    // boarding limit has passed leave into result. earliestLimit: the kept ones' before from.
    void Place(PassengerFlow& result, int64_t currentTime, size_t from, int64_t earliestLimit);

    template <class F>
    double Weighted(F value) const;

    Parameters _parameters;
    OrderedMap<int32_t, QueuingSystem> _queuingSystems;
    int _nSystems = 0;
    std::vector<PassengerElement> _waitingPassengers;
    int32_t _passengersEntered = 0;
    // What the last placement pass saw: the passengers it kept wait for a system to open or for
    // their boarding limit, so while neither happens and nobody arrives the pass can be skipped.
    bool _placementDone = false;
    uint64_t _placementStateChanges = 0;
    int64_t _placementEarliestLimit = 0;
};

class AirportArea {
public:
    struct Parameters {
        std::vector<WaitingArea::Parameters> WaitingAreaParameters;
    };

    AirportArea(const Parameters& parameters, AirportAreaType type);
    virtual ~AirportArea() = default;

    AirportAreaType Type() const { return _type; }
    int32_t DeparturePassengersEntered = 0;
    int32_t ArrivalPassengersEntered = 0;

    virtual PassengerFlow ProcessDepartureFlow(const PassengerFlow& flowIn, int64_t currentTime);
    virtual PassengerFlow ProcessArrivalFlow(const PassengerFlow& flowIn, int64_t currentTime);
    PassengerFlow ProcessFlow(const PassengerFlow& flowIn, bool isDeparture, int64_t currentTime);

    std::vector<WaitingArea*> GetWaitingAreas(bool isDeparture);
    WaitingArea* GetWaitingArea(WaitingAreaType type);
    const WaitingArea* GetWaitingArea(WaitingAreaType type) const;
    const std::vector<WaitingArea>& WaitingAreas() const { return _waitingAreas; }
    int32_t GetDeparturePassengers() const;
    int32_t GetArrivalPassengers() const;
    void ResetCounters();

protected:
    std::vector<WaitingArea> _waitingAreas;
    AirportAreaType _type;
};

class CheckInArea : public AirportArea {
public:
    using AirportArea::AirportArea;
    // Arrivals leave the airport through it.
    PassengerFlow ProcessArrivalFlow(const PassengerFlow& flowIn, int64_t currentTime) override;
};

class BoardingGateArea : public AirportArea {
public:
    using AirportArea::AirportArea;
    // The passengers its desks release board (those who missed the flight do not).
    PassengerFlow ProcessDepartureFlow(const PassengerFlow& flowIn, int64_t currentTime) override;
    // Opens each gate system for the flights boarding now that name it, closes the others; nothing
    // without a BoardingGate waiting area.
    void RefreshBoardingGatesStatus(int64_t currentTime, const std::vector<std::shared_ptr<Flight>>& flights);
};

class FlightSchedule {
public:
    struct Parameters {
        PassengerFlowComputerOnDeparture::Parameters PassengerFlowOnDepartureParameters;
        PassengerFlowComputerOnArrival::Parameters PassengerFlowOnArrivalParameters;
    };

    FlightSchedule(const Parameters& parameters, const std::vector<std::shared_ptr<Flight>>* flights);

    // Nothing for a flight object already listed (identity, not contents).
    void AddFlight(const std::shared_ptr<Flight>& flight);
    void RemoveFlight(const std::shared_ptr<Flight>& flight);
    void ClearFlights();
    bool Contains(const std::shared_ptr<Flight>& flight) const;
    const std::vector<std::shared_ptr<Flight>>& GetFlights() const { return _flights; }
    const Parameters& GetParameters() const { return _parameters; }
    size_t DepartureComputerCount() const { return _passengerDepartureFlowComputers.size(); }
    size_t ArrivalComputerCount() const { return _passengerArrivalFlowComputers.size(); }

    PassengerFlow GetPassengerDepartureFlow(int64_t t1, int64_t t2) const;
    PassengerFlow GetPassengerArrivalFlow(int64_t t1, int64_t t2) const;

private:
    std::vector<std::shared_ptr<Flight>> _flights;
    std::vector<PassengerFlowComputerOnDeparture> _passengerDepartureFlowComputers;
    std::vector<PassengerFlowComputerOnArrival> _passengerArrivalFlowComputers;
    // Per flight, the seconds in which its computers can bring anybody ([first, last], empty
    // when first > last): a day's step asks every flight, and most have nobody then.
    struct Window {
        int64_t first;
        int64_t last;
    };
    std::vector<Window> _departureWindows;
    std::vector<Window> _arrivalWindows;
    Parameters _parameters;
};

class Airport {
public:
    struct Parameters {
        AirportArea::Parameters CheckInParameters;
        AirportArea::Parameters SecurityParameters;
        AirportArea::Parameters GateAreaParameters;
        FlightSchedule::Parameters FlightScheduleParameters;
        // The standard layout: each area with one waiting area of each of its types, no systems.
        void Init();
        static AirportArea::Parameters GetInitAirportAreaParameter(AirportAreaType type);
    };

    Airport(const Parameters& parameters, const std::vector<std::shared_ptr<Flight>>& flights);
    // Each flight copied into a schedule of its own.
    static std::vector<std::shared_ptr<Flight>> Share(const std::vector<Flight>& flights);

    const std::vector<std::shared_ptr<Flight>>& Flights() const { return _flightSchedule->GetFlights(); }
    FlightSchedule& Schedule() { return *_flightSchedule; }
    const Parameters& GetParameters() const { return _parameters; }

    PassengerFlow ProcessPassengerDepartureFlow(int64_t previousTime, int64_t currentTime);
    PassengerFlow ProcessPassengerArrivalFlow(int64_t previousTime, int64_t currentTime);
    // First those who missed their flight, then the others; times and order kept.
    static std::pair<PassengerFlow, PassengerFlow> FilterMissedPlanePassengers(const PassengerFlow& flow);

    int32_t GetDeparturePassengers() const;
    int32_t GetArrivalPassengers() const;
    void ResetCounters();
    AirportArea& Area(AirportAreaType type);
    const AirportArea& Area(AirportAreaType type) const;

    std::unique_ptr<Pellumbra::CheckInArea> CheckInArea;
    std::unique_ptr<AirportArea> SecurityArea;
    std::unique_ptr<BoardingGateArea> GateArea;

private:
    void InitFlightSchedule(const std::vector<std::shared_ptr<Flight>>& flights);
    void InitAirportAreas();

    Parameters _parameters;
    std::unique_ptr<FlightSchedule> _flightSchedule;
};

}  // namespace airport::Pellumbra

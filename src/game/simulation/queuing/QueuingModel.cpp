/*
 * Moves passengers through check-in, security and the gates in discrete time steps and measures
 * queues and desk load on the way. In each step the airport takes the flow from the flight
 * schedule and hands it from area to area: departures go from check-in to the gates, arrivals the
 * opposite way. A waiting area first places passengers in the queues of open systems, then
 * refreshes each system, whose lines start and finish work at their desks. One element pointer
 * carries a passenger throughout, so timestamps and the missed-flight mark travel with it. Gate
 * status must be refreshed before the gates process departures.
 */
#include "game/simulation/queuing/QueuingModel.h"

#include <algorithm>
#include <limits>

#include "engine/Random.h"
#include "game/simulation/core/PellumbraUtils.h"

namespace airport::Pellumbra {

// PoliceControl belongs to the Security area but is not a departure area. That is how one
// AirportArea can hold waiting areas for both directions and AirportArea::ProcessFlow can pick the
// ones that match.
bool WaitingAreaTypeMethods::IsDepartureArea(WaitingAreaType type) {
    return type == WaitingAreaType::CheckIn || type == WaitingAreaType::Security || type == WaitingAreaType::BoardingGate;
}

// The order inside each list matters: the standard layout creates its waiting areas in this order,
// and AirportArea::ProcessFlow runs the matching ones in sequence.
const std::vector<std::pair<AirportAreaType, std::vector<WaitingAreaType>>>& Constants::WaitingAreasTypesDict() {
    static const std::vector<std::pair<AirportAreaType, std::vector<WaitingAreaType>>> dict = {
        {AirportAreaType::CheckIn, {WaitingAreaType::CheckIn}},
        {AirportAreaType::Security, {WaitingAreaType::Security, WaitingAreaType::PoliceControl}},
        {AirportAreaType::Gates, {WaitingAreaType::BoardingGate}},
    };
    return dict;
}

const std::vector<WaitingAreaType>& Constants::WaitingAreasOf(AirportAreaType type) {
    // Static, because the function returns a reference: a type without an entry, such as None,
    // gets this lasting empty list instead of a dangling one.
    static const std::vector<WaitingAreaType> none;
    for (const auto& [area, types] : WaitingAreasTypesDict())
        if (area == type) return types;
    return none;
}

const char* AirportAreaTypeName(AirportAreaType type) {
    // There is no default case, so compilers that check enum switches can warn when an enumerator
    // is added. None and values outside the enum both end at the final return.
    switch (type) {
        case AirportAreaType::CheckIn: return "CheckIn";
        case AirportAreaType::Security: return "Security";
        case AirportAreaType::Gates: return "Gates";
        case AirportAreaType::None: break;
    }
    return "None";
}

const char* WaitingAreaTypeName(WaitingAreaType type) {
    switch (type) {
        case WaitingAreaType::CheckIn: return "CheckIn";
        case WaitingAreaType::Security: return "Security";
        case WaitingAreaType::PoliceControl: return "PoliceControl";
        case WaitingAreaType::BoardingGate: return "BoardingGate";
        case WaitingAreaType::None: break;
    }
    return "None";
}

// ---- ProcessDesk

void ProcessDesk::Open() {
    // Counts a change only if the desk was closed or limited to certain flights. Reopening a desk
    // that already serves everybody leaves the count alone, and WaitingArea::ProcessFlow can then
    // still skip its placement pass.
    if (!_isOpened || !_openForFlights.empty()) ++_stateChanges;
    _isOpened = true;
    _openForFlights.clear();
}

void ProcessDesk::Close() {
    // Closing a closed desk with no listed flights is not a change, so the gates can be closed
    // again at each step without forcing a new placement.
    if (_isOpened || !_openForFlights.empty()) ++_stateChanges;
    _isOpened = false;
    _openForFlights.clear();
}

// Naming a flight on a desk that is open to everybody narrows it to that flight, since a non-empty
// list restricts service. A closed desk counts two changes here, one for the list and one for
// opening; readers compare the count for equality only, so the step size does not matter.
// Repeating the call with the same flight counts nothing.
void ProcessDesk::Open(const std::string& flightId) {
    if (std::find(_openForFlights.begin(), _openForFlights.end(), flightId) == _openForFlights.end()) {
        _openForFlights.push_back(flightId);
        ++_stateChanges;
    }
    if (!_isOpened) ++_stateChanges;
    _isOpened = true;
}

void ProcessDesk::Close(const std::string& flightId) {
    const auto it = std::find(_openForFlights.begin(), _openForFlights.end(), flightId);
    if (it != _openForFlights.end()) {
        _openForFlights.erase(it);
        ++_stateChanges;
    }
    // The desk must shut when its last flight goes: an open desk with an empty list would serve
    // every flight.
    if (_openForFlights.empty() && _isOpened) {
        _isOpened = false;
        ++_stateChanges;
    }
}

// An open desk with an empty list accepts any flight id; with a non-empty list, only the ids in
// it. A closed desk refuses all of them.
bool ProcessDesk::IsOpened(const std::string& flightId) const {
    return _isOpened &&
           (_openForFlights.empty() || std::find(_openForFlights.begin(), _openForFlights.end(), flightId) != _openForFlights.end());
}

void ProcessDesk::StartProcess(PassengerElement passenger, int64_t currentTime) {
    // The check comes before any assignment, so a refused start leaves the passenger already at
    // the desk and its start time unchanged.
    if (!IsAvailable()) throw QueuingError(kNotAvailableError);
    _passenger = std::move(passenger);
    _startTime = currentTime;
}

PassengerElement ProcessDesk::Refresh(int64_t currentTime) {
    // The finish time is inclusive: with a process time of 60 and a start at 100, the passenger is
    // still held at 159 and released at 160. With steps of 5 seconds a process time of 62 ends at
    // the first step that reaches it, at 165.
    if (!_passenger || !(_parameters.ProcessTime <= static_cast<double>(currentTime - _startTime))) return nullptr;
    return FinishProcess(currentTime);
}

// Frees the desk before handing the passenger back, so QueuingLine::Refresh can seat the next one
// in the same step. An idle desk returns null and records nothing.
PassengerElement ProcessDesk::FinishProcess(int64_t currentTime) {
    if (!_passenger) return nullptr;
    _startTime = 0;
    PassengerElement done = std::move(_passenger);
    _passenger = nullptr;
    done->Value.LeaveQueuingSystem(currentTime);
    return done;
}

// ---- QueuingLine

void QueuingLine::AddPassengers(std::vector<PassengerElement> passengers) {
    for (PassengerElement& passenger : passengers) Passengers.push_back(std::move(passenger));
}

// The desk is refreshed first because a passenger who finishes now makes room for the head of the
// queue at the same time. The returned order is therefore the finished passenger, then those who
// missed their flight.
std::vector<PassengerElement> QueuingLine::Refresh(int64_t currentTime) {
    std::vector<PassengerElement> out;
    if (PassengerElement done = _desk.Refresh(currentTime)) out.push_back(std::move(done));
    // An empty queue at a closed desk takes no sample, so closed periods do not pull the average
    // length down. A closed desk with people still queuing is sampled.
    if (Passengers.empty() && !_desk.IsOpened()) return out;
    while (!Passengers.empty()) {
        PassengerElement& head = Passengers.front();
        // Only the head is tested, so a late passenger further back stays until the ones in front
        // have gone. The limit itself is still in time: a limit of 500 is missed from 501 on.
        if (head->Value.FlightEmbarkLimitTime < currentTime) {
            head->Value.MissPlane(currentTime);
            out.push_back(std::move(head));
            Passengers.pop_front();
            continue;
        }
        if (_desk.IsAvailable()) {
            // Moving out of the head leaves an empty pointer in the queue, which the pop that
            // follows must remove before anything reads it.
            _desk.StartProcess(std::move(head), currentTime);
            Passengers.pop_front();
        }
        // One desk takes at most one passenger a step, so the loop ends at the first head still in
        // time, whether it was seated or has to wait.
        break;
    }
    // The sample is taken after departures and seating, so it counts the people still queuing and
    // not the one at the desk.
    RecordPassengerSum += static_cast<int64_t>(Passengers.size());
    RefreshNumber += 1;
    return out;
}

// The mean over refreshes, not over seconds: samples of 3, 2 and 1 give 6 / 3 = 2. It matches a
// time average only when the steps are equally long. Without a sample the result is 0.
double QueuingLine::AveragePaxInLine() const {
    if (RefreshNumber == 0) return 0.0;
    return static_cast<double>(RecordPassengerSum) / static_cast<double>(RefreshNumber);
}

// ---- QueuingSystem

QueuingSystem::QueuingSystem(const Parameters& parameters) : _nServer(parameters.NServer()), _parameters(parameters) {
    _lines.reserve(_parameters.ProcessDeskParameters.size());
    for (const ProcessDesk::Parameters& desk : _parameters.ProcessDeskParameters) _lines.emplace_back(ProcessDesk(desk, true));
    Open();
}

void QueuingSystem::Open() {
    for (QueuingLine& line : _lines) line.Open();
}
void QueuingSystem::Close() {
    for (QueuingLine& line : _lines) line.Close();
}
void QueuingSystem::Open(const std::string& flightId) {
    for (QueuingLine& line : _lines) line.Open(flightId);
}
void QueuingSystem::Close(const std::string& flightId) {
    for (QueuingLine& line : _lines) line.Close(flightId);
}
bool QueuingSystem::IsOpened() const {
    return std::any_of(_lines.begin(), _lines.end(), [](const QueuingLine& line) { return line.IsOpened(); });
}
// Each desk's count only grows, so an unchanged sum means that no desk changed; two opposite
// changes cannot cancel out.
uint64_t QueuingSystem::StateChanges() const {
    uint64_t sum = 0;
    for (const QueuingLine& line : _lines) sum += line.Desk().StateChanges();
    return sum;
}

bool QueuingSystem::IsOpened(const std::string& flightId) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const QueuingLine& line) { return line.IsOpened(flightId); });
}

// Compares loads that include a busy or closed desk as one passenger. With loads 2, 1, 1 the
// second line wins. The pointer refers into the given vector and is valid only while that vector
// is not resized.
QueuingLine* QueuingSystem::GetShortestPassengerLine(std::vector<QueuingLine>& lines) {
    if (lines.empty()) return nullptr;
    QueuingLine* best = &lines.front();
    int bestLoad = best->NPaxWithCheckIn();
    for (size_t i = 1; i < lines.size(); ++i) {
        const int load = lines[i].NPaxWithCheckIn();
        if (load < bestLoad) {
            best = &lines[i];
            bestLoad = load;
        }
    }
    return best;
}

void QueuingSystem::AddPassenger(PassengerElement passenger, int64_t currentTime) {
    QueuingLine* line = GetShortestPassengerLine(_lines);
    // Only an open system is given passengers, and a system without desks is never open.
    if (line == nullptr) throw QueuingError("Queuing system " + std::to_string(Id()) + " has no desk to take a passenger");
    // The entry is recorded while the pointer is still held here, because the next step moves it
    // into the line.
    passenger->Value.EnterQueuingSystem(currentTime);
    line->AddPassenger(std::move(passenger));
    _passengersEntered += 1;
    // This count covers both queue and desk. It rises here and falls in Refresh when the passenger
    // leaves the line, so the two places must stay in step.
    _passengersInWaitingLineCount += 1;
}

PassengerFlow QueuingSystem::Refresh(int64_t currentTime) {
    // A last refresh time of 0 stands for no earlier refresh, so the first call adds nothing.
    // After that the whole interval counts if the system is open now: a last refresh at 100 and a
    // call at 105 add 5 seconds, even if it opened in between.
    if (_lastRefreshTime > 0 && IsOpened()) OpenTimeSec += currentTime - _lastRefreshTime;
    PassengerFlow flow;
    for (QueuingLine& line : _lines) {
        for (PassengerElement& passenger : line.Refresh(currentTime)) {
            // Passengers who missed their flight leave the line too and lower the count of those
            // inside, but they are not counted as processed.
            if (!passenger->Value.MissedPlane()) _processedPassengers += 1;
            // The element's time becomes the moment of leaving, which the next waiting area
            // records as the time of entry.
            passenger->Time = currentTime;
            flow.Values().push_back(std::move(passenger));
            _passengersInWaitingLineCount -= 1;
        }
    }
    _lastRefreshTime = currentTime;
    return flow;
}

// Clears statistics only. The passengers inside, their count and the last refresh time are kept,
// so a run can go on after a reset and the next interval is still measured from the right moment.
void QueuingSystem::ResetCounters() {
    for (QueuingLine& line : _lines) line.ResetCounters();
    _processedPassengers = 0;
    _passengersEntered = 0;
    OpenTimeSec = 0;
}

double QueuingSystem::GetAverageProcessTimeSec() const {
    double sum = 0.0;
    for (const QueuingLine& line : _lines) sum += line.Desk().ProcessTime();
    return sum / static_cast<double>(_nServer);
}

double QueuingSystem::GetAveragePaxPerLine() const {
    double sum = 0.0;
    for (const QueuingLine& line : _lines) sum += line.AveragePaxInLine();
    return sum / static_cast<double>(_nServer);
}

// A line's waiting time is its average queue length times its desk's process time: 2 people at 60
// seconds each give 120 seconds. The lines then count equally, whatever number of passengers they
// served.
double QueuingSystem::GetAverageWaitingTime() const {
    double sum = 0.0;
    for (const QueuingLine& line : _lines) sum += line.AverageWaitingTimeSec();
    return sum / static_cast<double>(_nServer);
}

double QueuingSystem::GetSaturation() const {
    // The average process time of no desks is undefined, and so is their load.
    if (_nServer == 0) return std::numeric_limits<double>::quiet_NaN();
    return Utils::GetSaturationCoeff(_nServer, GetAverageProcessTimeSec(), _passengersEntered, OpenTimeSec);
}

int32_t QueuingSystem::GetPassengersInProcessDesk() const {
    return static_cast<int32_t>(
        std::count_if(_lines.begin(), _lines.end(), [](const QueuingLine& line) { return line.Desk().IsProcessing(); }));
}

// ---- WaitingArea

WaitingArea::WaitingArea(const Parameters& parameters) : _parameters(parameters) {
    for (const QueuingSystem::Parameters& system : _parameters.QueuingSystemParameters)
        _queuingSystems.Add(system.Id, QueuingSystem(system), std::to_string(system.Id));
    _nSystems = static_cast<int>(_queuingSystems.Size());
}

QueuingSystem& WaitingArea::GetSystem(int32_t id) {
    QueuingSystem* system = _queuingSystems.Find(id);
    if (system == nullptr) throw QueuingError("There is no queuing system with the following id: " + std::to_string(id));
    return *system;
}

const QueuingSystem& WaitingArea::GetSystem(int32_t id) const {
    const QueuingSystem* system = _queuingSystems.Find(id);
    if (system == nullptr) throw QueuingError("There is no queuing system with the following id: " + std::to_string(id));
    return *system;
}

// The ids come in the map's iteration order, which the per-system lists below share, so entry i of
// each list belongs to id i here.
std::vector<int32_t> WaitingArea::QueuingSystemIds() const {
    std::vector<int32_t> ids;
    for (const auto& entry : _queuingSystems) ids.push_back(entry.first);
    return ids;
}

// Counts the passengers at desks as well as those queuing. AddPassenger raises that count at once,
// so a group is spread: four passengers and two empty open systems A and B go A, B, A, B.
QueuingSystem* WaitingArea::FindLessBusyAndAvailableSystem() {
    QueuingSystem* best = nullptr;
    for (auto& entry : _queuingSystems) {
        QueuingSystem& system = entry.second;
        if (!system.IsOpened()) continue;
        if (best == nullptr || system.GetTotalPassengersInWaitingLine() < best->GetTotalPassengersInWaitingLine()) best = &system;
    }
    return best;
}

// Newcomers join the waiting list, placement moves whoever it can into a system, and then each
// system is refreshed. In that order a newcomer can reach a free desk in the same step. The result
// holds those who missed their flight while waiting first, then the output of each system in turn.
PassengerFlow WaitingArea::ProcessFlow(const PassengerFlow& flowIn, int64_t currentTime) {
    // Without systems the flow passes unchanged: nobody is counted as entered and element times
    // stay as they came.
    if (_queuingSystems.Empty()) return flowIn;
    // Marks where the newcomers start, so a step in which the earlier ones cannot move examines
    // only the entries from this index on.
    const size_t waitingBefore = _waitingPassengers.size();
    for (const PassengerElement& element : flowIn) {
        _passengersEntered += 1;
        element->Value.EnterWaitingArea(Type(), element->Time);
        _waitingPassengers.push_back(element);
    }
    PassengerFlow result;
    uint64_t stateChanges = 0;
    for (const auto& entry : _queuingSystems) stateChanges += entry.second.StateChanges();
    // The passengers the last pass kept stay where they are while no system opened or closed and no
    // boarding limit passed: only the newcomers need placing then.
    const bool keptStay = _placementDone && stateChanges == _placementStateChanges && currentTime <= _placementEarliestLimit;
    if (!keptStay) {
        // A full pass recomputes the earliest limit from nothing, hence the largest value as the
        // start. The partial pass below starts from the stored limit, because it does not look at
        // the older passengers again.
        Place(result, currentTime, 0, std::numeric_limits<int64_t>::max());
    } else if (_waitingPassengers.size() > waitingBefore) {
        Place(result, currentTime, waitingBefore, _placementEarliestLimit);
    }
    _placementDone = true;
    // The sum taken before placement is still right, since neither placing passengers nor
    // refreshing systems opens or closes a desk.
    _placementStateChanges = stateChanges;
    for (auto& entry : _queuingSystems) {
        PassengerFlow out = entry.second.Refresh(currentTime);
        for (const auto& element : out) element->Value.LeaveWaitingArea(currentTime);
        result.AddFlow(out);
    }
    return result;
}

// Compacts the list in place: i reads, kept writes, and kept does not pass i. If B leaves from A,
// B, C, then A stays, C moves to index 1 and the tail is erased, which preserves arrival order.
// Entries before from are not touched.
void WaitingArea::Place(PassengerFlow& result, int64_t currentTime, size_t from, int64_t earliestLimit) {
    // Placement, earlier arrivals first; the passengers that leave the list are compacted out.
    // Placing a passenger opens or closes nothing, so whether a named system takes a flight is
    // looked up once a pass (the gates' waiting lists hold a flight's passengers for an hour).
    struct NamedSystem {
        int32_t id;
        std::string flightId;  // a copy: the passenger that asked moves on
        QueuingSystem* open;
    };
    std::vector<NamedSystem> named;
    const auto namedSystem = [&](int32_t id, const std::string& flightId) -> QueuingSystem* {
        for (const NamedSystem& n : named)
            if (n.id == id && n.flightId == flightId) return n.open;
        // An id the area does not have throws here. A system that is closed for the flight is
        // stored as null, so that answer is reused for the rest of the pass as well.
        QueuingSystem& system = GetSystem(id);
        QueuingSystem* open = system.IsOpened(flightId) ? &system : nullptr;
        named.push_back({id, flightId, open});
        return open;
    };
    size_t kept = from;
    for (size_t i = from; i < _waitingPassengers.size(); ++i) {
        PassengerElement& element = _waitingPassengers[i];
        // This reference is to the passenger inside the element, not to the list slot, so it does
        // not depend on the slot keeping its pointer.
        Passenger& passenger = element->Value;
        bool leaves = false;
        if (passenger.FlightEmbarkLimitTime < currentTime) {
            passenger.MissPlane(currentTime);
            element->Time = currentTime;
            result.Values().push_back(std::move(element));
            leaves = true;
        } else {
            const int32_t id = passenger.GetWaitingSystemId(Type());
            QueuingSystem* system = nullptr;
            // A non-negative id ties the passenger to that system, who then waits until it opens
            // for the flight even if others are free. A negative id lets the passenger use the
            // least busy open system.
            if (id >= 0) {
                system = namedSystem(id, passenger.FlightId);
            } else {
                system = FindLessBusyAndAvailableSystem();
            }
            if (system != nullptr) {
                system->AddPassenger(std::move(element), currentTime);
                leaves = true;
            }
        }
        if (!leaves) {
            // The limit has to be read before the element is moved to its new slot. The minimum
            // over those kept tells ProcessFlow when the next full pass is due.
            earliestLimit = std::min(earliestLimit, passenger.FlightEmbarkLimitTime);
            // Skipped when both indices are equal, so that an element is not moved onto itself.
            if (kept != i) _waitingPassengers[kept] = std::move(_waitingPassengers[i]);
            ++kept;
        }
    }
    _waitingPassengers.erase(_waitingPassengers.begin() + static_cast<std::ptrdiff_t>(kept), _waitingPassengers.end());
    _placementEarliestLimit = earliestLimit;
}

void WaitingArea::ResetCounters() {
    for (auto& entry : _queuingSystems) entry.second.ResetCounters();
    _passengersEntered = 0;
}

int32_t WaitingArea::GetPassengerProcessed() const {
    int32_t sum = 0;
    for (const auto& entry : _queuingSystems) sum += entry.second.GetProcessedPassengers();
    return sum;
}

// The systems' counts already include the people at desks, so adding the waiting list gives
// everyone in the area once.
int32_t WaitingArea::GetTotalPassengersInArea() const {
    int32_t sum = static_cast<int32_t>(_waitingPassengers.size());
    for (const auto& entry : _queuingSystems) sum += entry.second.GetTotalPassengersInWaitingLine();
    return sum;
}

int32_t WaitingArea::GetTotalPassengersInProcessDesk() const {
    int32_t sum = 0;
    for (const auto& entry : _queuingSystems) sum += entry.second.GetPassengersInProcessDesk();
    return sum;
}

// The systems' counts include the people at desks, so those are taken off: 12 inside with 3 being
// served leaves 9 queuing. The unplaced waiting list is not part of this figure.
int32_t WaitingArea::GetTotalPassengersQueuing() const {
    int32_t sum = 0;
    for (const auto& entry : _queuingSystems) sum += entry.second.GetTotalPassengersInWaitingLine();
    return sum - GetTotalPassengersInProcessDesk();
}

std::vector<double> WaitingArea::GetSaturations() const {
    std::vector<double> values;
    for (const auto& entry : _queuingSystems) values.push_back(entry.second.GetSaturation());
    return values;
}

std::vector<double> WaitingArea::GetAveragePaxPerLines() const {
    std::vector<double> values;
    for (const auto& entry : _queuingSystems) values.push_back(entry.second.GetAveragePaxPerLine());
    return values;
}

std::vector<double> WaitingArea::GetAverageQueuingTimes() const {
    std::vector<double> values;
    for (const auto& entry : _queuingSystems) values.push_back(entry.second.GetAverageWaitingTime());
    return values;
}

std::vector<int32_t> WaitingArea::GetPassengersInSystems() const {
    std::vector<int32_t> values;
    for (const auto& entry : _queuingSystems) values.push_back(entry.second.GetTotalPassengersInWaitingLine());
    return values;
}

std::vector<int64_t> WaitingArea::GetSystemOpeningDuration() const {
    std::vector<int64_t> values;
    for (const auto& entry : _queuingSystems) values.push_back(entry.second.OpenTimeSec);
    return values;
}

template <class F>
double WaitingArea::Weighted(F value) const {
    double sum = 0.0;
    double weights = 0.0;
    for (const auto& entry : _queuingSystems) {
        const double weight = static_cast<double>(entry.second.OpenTimeSec);
        sum += value(entry.second) * weight;
        weights += weight;
    }
    return weights == 0.0 ? 0.0 : sum / weights;
}

double WaitingArea::GetAverageSaturation() const {
    return Weighted([](const QueuingSystem& system) { return system.GetSaturation(); });
}
double WaitingArea::GetAveragePaxPerLine() const {
    return Weighted([](const QueuingSystem& system) { return system.GetAveragePaxPerLine(); });
}
double WaitingArea::GetAverageQueuingTime() const {
    return Weighted([](const QueuingSystem& system) { return system.GetAverageWaitingTime(); });
}
// Unlike the three averages above, this one counts each system equally, whatever its open time.
// Without systems it is 0 / 0, which is not a number.
double WaitingArea::GetAverageProcessTime() const {
    double sum = 0.0;
    for (const auto& entry : _queuingSystems) sum += entry.second.GetAverageProcessTimeSec();
    return sum / static_cast<double>(_queuingSystems.Size());
}

// ---- AirportArea

AirportArea::AirportArea(const Parameters& parameters, AirportAreaType type) : _type(type) {
    _waitingAreas.reserve(parameters.WaitingAreaParameters.size());
    for (const WaitingArea::Parameters& area : parameters.WaitingAreaParameters) _waitingAreas.emplace_back(area);
}

// Counts everyone offered to the area, including those who pass straight through because no
// waiting area or system handles them.
PassengerFlow AirportArea::ProcessDepartureFlow(const PassengerFlow& flowIn, int64_t currentTime) {
    DeparturePassengersEntered += flowIn.N();
    return ProcessFlow(flowIn, true, currentTime);
}

PassengerFlow AirportArea::ProcessArrivalFlow(const PassengerFlow& flowIn, int64_t currentTime) {
    ArrivalPassengersEntered += flowIn.N();
    return ProcessFlow(flowIn, false, currentTime);
}

PassengerFlow AirportArea::ProcessFlow(const PassengerFlow& flowIn, bool isDeparture, int64_t currentTime) {
    // GetWaitingAreas (isDeparture) walked in place: this runs for each area at every step.
    std::optional<PassengerFlow> flow;
    for (WaitingArea& area : _waitingAreas) {
        if (WaitingAreaTypeMethods::IsDepartureArea(area.Type()) != isDeparture) continue;
        // The output of one waiting area is the input of the next. Until the first match the
        // optional is empty and the original flow is used, so an area with no match returns its
        // input.
        flow = area.ProcessFlow(flow ? *flow : flowIn, currentTime);
    }
    return flow ? std::move(*flow) : flowIn;
}

// The pointers refer into the area's own vector, so they are valid only as long as the area lives
// and its vector does not grow.
std::vector<WaitingArea*> AirportArea::GetWaitingAreas(bool isDeparture) {
    std::vector<WaitingArea*> areas;
    for (WaitingArea& area : _waitingAreas)
        if (WaitingAreaTypeMethods::IsDepartureArea(area.Type()) == isDeparture) areas.push_back(&area);
    return areas;
}

WaitingArea* AirportArea::GetWaitingArea(WaitingAreaType type) {
    for (WaitingArea& area : _waitingAreas)
        if (area.Type() == type) return &area;
    return nullptr;
}

const WaitingArea* AirportArea::GetWaitingArea(WaitingAreaType type) const {
    for (const WaitingArea& area : _waitingAreas)
        if (area.Type() == type) return &area;
    return nullptr;
}

int32_t AirportArea::GetDeparturePassengers() const {
    int32_t sum = 0;
    for (const WaitingArea& area : _waitingAreas)
        if (WaitingAreaTypeMethods::IsDepartureArea(area.Type())) sum += area.GetTotalPassengersInArea();
    return sum;
}

int32_t AirportArea::GetArrivalPassengers() const {
    int32_t sum = 0;
    for (const WaitingArea& area : _waitingAreas)
        if (!WaitingAreaTypeMethods::IsDepartureArea(area.Type())) sum += area.GetTotalPassengersInArea();
    return sum;
}

void AirportArea::ResetCounters() {
    DeparturePassengersEntered = 0;
    ArrivalPassengersEntered = 0;
    for (WaitingArea& area : _waitingAreas) area.ResetCounters();
}

// The base class call comes first, so only passengers released in this step leave the airport;
// those still held in a waiting area do not. In the standard layout check-in has no arrival area,
// so everybody passes at once.
PassengerFlow CheckInArea::ProcessArrivalFlow(const PassengerFlow& flowIn, int64_t currentTime) {
    PassengerFlow flow = AirportArea::ProcessArrivalFlow(flowIn, currentTime);
    for (const auto& element : flow) element->Value.LeaveAirport(currentTime);
    return flow;
}

PassengerFlow BoardingGateArea::ProcessDepartureFlow(const PassengerFlow& flowIn, int64_t currentTime) {
    PassengerFlow flow = AirportArea::ProcessDepartureFlow(flowIn, currentTime);
    for (const auto& element : flow)
        if (!element->Value.MissedPlane()) element->Value.EmbarkInPlane(element->Time);
    return flow;
}

void BoardingGateArea::RefreshBoardingGatesStatus(int64_t currentTime, const std::vector<std::shared_ptr<Flight>>& flights) {
    WaitingArea* gates = GetWaitingArea(WaitingAreaType::BoardingGate);
    if (gates == nullptr) return;
    // The flights boarding now, once for every gate, in schedule order.
    std::vector<const Flight*> boarding;
    // The window includes the start of boarding and excludes departure: boarding from 1000 with
    // departure at 1600 counts from 1000 to 1599.
    for (const std::shared_ptr<Flight>& flight : flights)
        if (flight->BoardingStartTime() <= currentTime && currentTime < flight->DepartureTime()) boarding.push_back(flight.get());
    for (auto& [id, system] : gates->QueuingSystemsInOrder()) {
        bool named = false;
        for (const Flight* flight : boarding) {
            if (flight->BoardingGateId != id) continue;
            // Repeated at each step while the flight boards. From the second time on the desks
            // count no change, so passengers already waiting are not placed again.
            system.Open(flight->Id());
            named = true;
        }
        // A new gate system is open to everybody, so this call is also what first shuts a gate at
        // which nothing is boarding.
        if (!named) system.Close();
    }
}

// ---- FlightSchedule

FlightSchedule::FlightSchedule(const Parameters& parameters, const std::vector<std::shared_ptr<Flight>>* flights)
    : _parameters(parameters) {
    if (flights == nullptr) return;
    for (const std::shared_ptr<Flight>& flight : *flights) AddFlight(flight);
}

// Each flight adds one entry to five parallel vectors: flights, both kinds of flow computer and
// both kinds of window. The same index must mean the same flight in all of them, because lookups
// and removal go by index. A null pointer is ignored.
void FlightSchedule::AddFlight(const std::shared_ptr<Flight>& flight) {
    if (!flight || Contains(flight)) return;
    const PassengerFlowComputerOnDeparture& departures =
        _passengerDepartureFlowComputers.emplace_back(_parameters.PassengerFlowOnDepartureParameters, *flight);
    // The departure computer adds passengers only from its window's start to one past its end.
    const int64_t spawnEnd = departures.SpawnEndTime();
    // The extra second is left out when the end is already the largest value, as adding 1 would
    // overflow.
    _departureWindows.push_back({departures.SpawnStartTime(), spawnEnd == std::numeric_limits<int64_t>::max() ? spawnEnd : spawnEnd + 1});
    {
        // The disembarkation draws reseed the game's shared generator; the simulator leaves it as it was.
        const engine::Random::State shared = engine::Random::state();
        _passengerArrivalFlowComputers.emplace_back(_parameters.PassengerFlowOnArrivalParameters, *flight, true);
        engine::Random::SetState(shared);
        const std::vector<int64_t>& times = *_passengerArrivalFlowComputers.back().FlowTimes();
        // A flight without arrival times gets the empty window {1, 0}. Otherwise the first and
        // last entries are the bounds, which relies on the times being in ascending order.
        _arrivalWindows.push_back(times.empty() ? Window{1, 0} : Window{times.front(), times.back()});
    }
    _flights.push_back(flight);
}

void FlightSchedule::RemoveFlight(const std::shared_ptr<Flight>& flight) {
    const auto it = std::find(_flights.begin(), _flights.end(), flight);
    if (it == _flights.end()) return;
    // The computers were added with their flight, at its index.
    const auto index = it - _flights.begin();
    _passengerDepartureFlowComputers.erase(_passengerDepartureFlowComputers.begin() + index);
    _passengerArrivalFlowComputers.erase(_passengerArrivalFlowComputers.begin() + index);
    _departureWindows.erase(_departureWindows.begin() + index);
    _arrivalWindows.erase(_arrivalWindows.begin() + index);
    _flights.erase(it);
}

void FlightSchedule::ClearFlights() {
    _flights.clear();
    _passengerDepartureFlowComputers.clear();
    _passengerArrivalFlowComputers.clear();
    _departureWindows.clear();
    _arrivalWindows.clear();
}

// Compares pointers, so a copy of a listed flight counts as a different one.
bool FlightSchedule::Contains(const std::shared_ptr<Flight>& flight) const {
    return std::find(_flights.begin(), _flights.end(), flight) != _flights.end();
}

PassengerFlow FlightSchedule::GetPassengerDepartureFlow(int64_t t1, int64_t t2) const {
    PassengerFlow flow;
    for (size_t i = 0; i < _passengerDepartureFlowComputers.size(); ++i) {
        // Seconds t1 < t <= t2 (the computer evaluates t1 too, for the count it starts from).
        const Window& w = _departureWindows[i];
        // Skips flights whose window does not meet [t1, t2]. For a window of 100 to 201, the step
        // 195 to 200 is computed, while 205 to 210 is skipped because 205 > 201.
        if (std::max(t1, w.first) > std::min(t2, w.last)) continue;
        flow.AddFlow(_passengerDepartureFlowComputers[i].GetPassengerDepartureFlow(t1, t2));
    }
    // The flows were appended flight by flight, so they have to be sorted to bring passengers of
    // different flights into one order.
    flow.Sort();
    return flow;
}

PassengerFlow FlightSchedule::GetPassengerArrivalFlow(int64_t t1, int64_t t2) const {
    PassengerFlow flow;
    for (size_t i = 0; i < _passengerArrivalFlowComputers.size(); ++i) {
        // Times t1 <= t < t2.
        const Window& w = _arrivalWindows[i];
        // With t2 excluded, consecutive steps do not bring anyone twice. For a window of 500 to
        // 560, the step 495 to 500 is skipped and 500 to 505 takes the first arrivals; 560 to 565
        // still takes the last.
        if (w.first > w.last || t2 <= w.first || t1 > w.last) continue;
        flow.AddFlow(_passengerArrivalFlowComputers[i].GetPassengerDisembarkationFlow(t1, t2));
    }
    flow.Sort();
    return flow;
}

// ---- Airport

void Airport::Parameters::Init() {
    CheckInParameters = GetInitAirportAreaParameter(AirportAreaType::CheckIn);
    SecurityParameters = GetInitAirportAreaParameter(AirportAreaType::Security);
    GateAreaParameters = GetInitAirportAreaParameter(AirportAreaType::Gates);
    FlightScheduleParameters = FlightSchedule::Parameters{};
}

// A type without waiting areas, such as None, gives an empty area, which passes its flow through.
AirportArea::Parameters Airport::Parameters::GetInitAirportAreaParameter(AirportAreaType type) {
    AirportArea::Parameters area;
    for (const WaitingAreaType waiting : Constants::WaitingAreasOf(type)) {
        WaitingArea::Parameters parameters;
        parameters.Type = waiting;
        area.WaitingAreaParameters.push_back(parameters);
    }
    return area;
}

Airport::Airport(const Parameters& parameters, const std::vector<std::shared_ptr<Flight>>& flights) : _parameters(parameters) {
    InitFlightSchedule(flights);
    InitAirportAreas();
}

std::vector<std::shared_ptr<Flight>> Airport::Share(const std::vector<Flight>& flights) {
    std::vector<std::shared_ptr<Flight>> shared;
    shared.reserve(flights.size());
    for (const Flight& flight : flights) shared.push_back(std::make_shared<Flight>(flight));
    return shared;
}

void Airport::InitFlightSchedule(const std::vector<std::shared_ptr<Flight>>& flights) {
    _flightSchedule = std::make_unique<FlightSchedule>(_parameters.FlightScheduleParameters, &flights);
}

void Airport::InitAirportAreas() {
    // The member has the same name as the class and hides it inside Airport, so the type needs its
    // namespace in front.
    CheckInArea = std::make_unique<Pellumbra::CheckInArea>(_parameters.CheckInParameters, AirportAreaType::CheckIn);
    SecurityArea = std::make_unique<AirportArea>(_parameters.SecurityParameters, AirportAreaType::Security);
    GateArea = std::make_unique<BoardingGateArea>(_parameters.GateAreaParameters, AirportAreaType::Gates);
}

std::pair<PassengerFlow, PassengerFlow> Airport::FilterMissedPlanePassengers(const PassengerFlow& flow) {
    std::pair<PassengerFlow, PassengerFlow> split;
    // The elements are shared with the input flow and not copied as passengers, so a later change
    // through either half shows in both flows.
    for (const auto& element : flow) (element->Value.MissedPlane() ? split.first : split.second).Values().push_back(element);
    return split;
}

// After check-in and security, those who missed their flight are set aside, so the next area
// neither counts nor queues them. The gates' output is not split, so the result holds boarded
// passengers together with everyone who missed a flight in this step. Passengers still inside an
// area are not in it.
PassengerFlow Airport::ProcessPassengerDepartureFlow(int64_t previousTime, int64_t currentTime) {
    const PassengerFlow flowIn = _flightSchedule->GetPassengerDepartureFlow(previousTime, currentTime);
    auto [missed1, rest1] = FilterMissedPlanePassengers(CheckInArea->ProcessDepartureFlow(flowIn, currentTime));
    auto [missed2, rest2] = FilterMissedPlanePassengers(SecurityArea->ProcessDepartureFlow(rest1, currentTime));
    // Has to come before the gates process their flow: placement asks which gates are open, and
    // would otherwise go by the previous step's boarding flights.
    GateArea->RefreshBoardingGatesStatus(currentTime, _flightSchedule->GetFlights());
    const PassengerFlow gateOut = GateArea->ProcessDepartureFlow(rest2, currentTime);
    PassengerFlow result;
    result.AddFlow(missed1);
    result.AddFlow(missed2);
    result.AddFlow(gateOut);
    return result;
}

// Arrivals take the areas in reverse, and check-in comes last because that is where they are
// marked as having left the airport.
PassengerFlow Airport::ProcessPassengerArrivalFlow(int64_t previousTime, int64_t currentTime) {
    PassengerFlow flow = _flightSchedule->GetPassengerArrivalFlow(previousTime, currentTime);
    flow = GateArea->ProcessArrivalFlow(flow, currentTime);
    flow = SecurityArea->ProcessArrivalFlow(flow, currentTime);
    flow = CheckInArea->ProcessArrivalFlow(flow, currentTime);
    return flow;
}

int32_t Airport::GetDeparturePassengers() const {
    return CheckInArea->GetDeparturePassengers() + SecurityArea->GetDeparturePassengers() + GateArea->GetDeparturePassengers();
}

int32_t Airport::GetArrivalPassengers() const {
    return CheckInArea->GetArrivalPassengers() + SecurityArea->GetArrivalPassengers() + GateArea->GetArrivalPassengers();
}

void Airport::ResetCounters() {
    CheckInArea->ResetCounters();
    SecurityArea->ResetCounters();
    GateArea->ResetCounters();
}

AirportArea& Airport::Area(AirportAreaType type) {
    // Reuses the const lookup. Removing const is valid here because this airport is not const and
    // the areas it points to were not created const.
    return const_cast<AirportArea&>(static_cast<const Airport*>(this)->Area(type));
}

const AirportArea& Airport::Area(AirportAreaType type) const {
    switch (type) {
        case AirportAreaType::Security: return *SecurityArea;
        case AirportAreaType::Gates: return *GateArea;
        // None shares the check-in result, so the function can return a reference for any value.
        case AirportAreaType::CheckIn:
        case AirportAreaType::None: break;
    }
    return *CheckInArea;
}

}  // namespace airport::Pellumbra

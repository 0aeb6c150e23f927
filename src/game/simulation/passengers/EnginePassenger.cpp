/*
 * Carries one passenger of a flight through the airport: it draws a walking speed, chooses desks,
 * records the times spent at them and turns waiting and crowding into satisfaction scores. In live
 * play InGameSimulation passes control to the process whose status is running, and the completion
 * callback of a desk starts the next stage. Times are written through GetCurrentDesk, so they must
 * be set while the desk's status is still in progress; the scores are computed from them. The
 * methods starting with Simulation score from the same time fields for offline flights. Once
 * _needsDestroy is set, the steps that send the passenger to a desk stop.
 */
#include "game/simulation/passengers/EnginePassenger.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "base/Rounding.h"
#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PassengerInfo.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/data/config/PaxServiceConfig.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/equipment/EnginePassengerActionPoint.h"
#include "game/simulation/equipment/EnginePoliceControl.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/equipment/IEngineEquipmentWithQueue.h"
#include "game/simulation/equipment/QueuedEquipmentMath.h"
#include "game/simulation/passengers/PassengerCustomException.h"
#include "game/simulation/passengers/PassengerProcessInEquipmentWithQueue.h"

namespace airport {
namespace {

void Report(const std::string& reason) {
    DebugUtils::ReportIssue(PassengerCustomException(DebugUtils::CreateDebugMessage(reason)));
}

// The airline settings, list and area whose missing expectation was already reported: a missing
// entry is a configuration fault, said once rather than for every passenger.
using MissingExpectation = std::tuple<const AirlinePaxSatisfaction*, int, Area>;
std::set<MissingExpectation>& ReportedMissingExpectations() {
    static std::set<MissingExpectation> reported;
    return reported;
}
// Registers a callback that empties the set, so that a gap in the settings can be reported again
// after a reset.
const RuntimeReset kReportedMissingExpectationsReset("EnginePassenger.ReportedMissingExpectations",
                                                     [] { ReportedMissingExpectations().clear(); });

// Returns the first entry for the area, or null when the settings or the list are missing or no
// entry matches. listKind is 0 for the speed list and 1 for the density list; it keeps the two
// apart in the set of reported gaps, so an area missing from both is reported once for each. The
// pointer refers into the settings' own list and is valid only as long as that list is unchanged.
const AirlinePaxSatisfactionTerminalExpectation* FindTerminalExpectation(
    const AirlinePaxSatisfaction* settings, const std::vector<AirlinePaxSatisfactionTerminalExpectation>* list, int listKind,
    Area area) {
    if (!settings || !list) return nullptr;
    for (const AirlinePaxSatisfactionTerminalExpectation& expectation : *list)
        if (expectation.Area() == area) return &expectation;
    if (ReportedMissingExpectations().insert({settings, listKind, area}).second)
        Report(std::string("Passenger satisfaction settings ") + settings->Id() + " have no " + (listKind == 0 ? "speed" : "density") +
               " expectation for area " + std::to_string(static_cast<int>(area)) + ": that area is not judged");
    return nullptr;
}

const PaxSatisfactionConfig* SatisfactionConfig() {
    const GamePaxSatisfaction* holder = GamePaxSatisfaction::Instance();
    return holder ? holder->Config() : nullptr;
}

}  // namespace

// The order of the steps matters. The flight and index must be set before SetSpeed, which builds
// the random seed from them, and the passenger must be on the boarding list before its wave is
// computed from its place there. InitCheckInProcess may already call DestroyPassenger when no desk
// is found, so a newly built passenger can have _needsDestroy set.
EnginePassenger::EnginePassenger(const PassengerInfo& passengerInfo, PAXFlight* flight, int64_t spawnTime, bool onDeparture,
                                 engine::Vector3 position, int32_t passengerIndex, int32_t uniqueId) {
    if (!flight) throw std::invalid_argument("EnginePassenger: a passenger needs its flight");
    _flight = flight;
    _spawnTime = spawnTime;
    _departing = onDeparture;
    SetPosition(position);
    // A start at the world origin is not kept as an exact point, so the first walk from there does
    // not ask for a cached path.
    if (position.SqrMagnitude() >= 1e-10f) _lastExactDestination = position;
    _passengerIndex = passengerIndex;
    _uniqueId = uniqueId;
    SetSpeed(passengerInfo);
    if (onDeparture) {
        _flight->AddBoardingPassenger(this);
        ComputeBoardingWave();
        InitCheckInProcess();
    }
    // The satisfaction record's draws follow the check-in desk's reseed (the desk choice draws
    // nothing); an arriving passenger's simplified record draws nothing from the shared sequence.
    const Airline* airline = _flight->GetAirline();
    // Without settings _satisfaction stays empty, and the scoring methods below test for that
    // before they use it.
    const AirlinePaxSatisfaction* expectations = airline ? airline->PaxSatisfaction() : nullptr;
    if (expectations) {
        _satisfaction.emplace(*expectations, uniqueId, spawnTime, GameEngine::GetTime(), onDeparture);
    } else {
        Report("Passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() +
               " has no satisfaction record: its airline has no passenger satisfaction settings");
    }
}

const rx::ReactiveProperty<bool>& EnginePassenger::OnDeparture() const {
    // Set once, at construction: made with that value whenever it is first asked for.
    if (!_onDeparture) _onDeparture.emplace(_departing);
    return *_onDeparture;
}

// The observable property is built on first request from the plain value, so a passenger nobody
// observes does not carry one.
const rx::ReactiveProperty<bool>& EnginePassenger::PassedBoardingDesk() const {
    if (!_passedBoardingDesk) _passedBoardingDesk.emplace(_passedBoardingDeskValue);
    return *_passedBoardingDesk;
}

rx::ReactiveProperty<bool>& EnginePassenger::PassedBoardingDesk() {
    if (!_passedBoardingDesk) _passedBoardingDesk.emplace(_passedBoardingDeskValue);
    return *_passedBoardingDesk;
}

// The plain value is set first so that a property created later starts as true; a property that
// already exists is updated too, so that its subscribers are told.
void EnginePassenger::MarkPassedBoardingDesk() {
    _passedBoardingDeskValue = true;
    if (_passedBoardingDesk) _passedBoardingDesk->SetValue(true);
}

rx::ReactiveDictionary<std::string, int32_t>& EnginePassenger::SpendingsByServiceTag() {
    if (!_spendingsByServiceTag) _spendingsByServiceTag.emplace();
    return *_spendingsByServiceTag;
}

// Maps a value to a score from 0 to 1, linear between worst and best, and works in both
// directions. With best 5 and worst 15, lower is better and 10 gives (15 - 10) / 10 = 0.5. With
// best 10 and worst 2, higher is better and 4 gives (4 - 2) / 8 = 0.25. When best equals worst,
// one of the two comparisons of the second half returns before the division, so there is no
// division by zero. NaN scores 0.
float EnginePassenger::GetExpectationSatisfaction(int32_t best, int32_t worst, float value) {
    if (std::isnan(value)) return 0.0f;
    const auto b = static_cast<float>(best);
    const auto w = static_cast<float>(worst);
    if (w < b) {
        if (value >= b) return 1.0f;
        if (value <= w) return 0.0f;
        return (value - w) / (b - w);
    }
    if (value <= b) return 1.0f;
    if (value >= w) return 0.0f;
    return (w - value) / (w - b);
}

// The subscriptions call back into this object, so they have to end with it.
EnginePassenger::~EnginePassenger() {
    ReleaseGateAreaHolds();
    _timeToDelayWarning.Dispose();
    _densityCheckDisposable.Dispose();
    _currentServiceDisposable.Dispose();
}

// Finds the boarding wave from the passenger's place in the flight's boarding list relative to the
// number of seats, then sets the delay and the theoretical start time. With 100 seats and 4 waves,
// index 30 gives position 0.3 and step 0.25: the sum 0.25 is passed, 0.5 is not, so the wave is 1.
// If a wave lasts 300, boarding starts 300 after the flight's theoretical time.
void EnginePassenger::ComputeBoardingWave() {
    const AircraftModel* model = _flight->AircraftModel();
    const PAXAircraftType* type = _flight->AircraftType();
    const int32_t seats = model ? model->Pax() : 0;
    const int32_t waves = type ? type->BoardingWavesCount() : 0;
    int64_t wave = 0;
    if (seats <= 0 || waves <= 0) {
        Report("Boarding wave of passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() +
               ": the aircraft has no seats or no boarding waves; the first wave is taken");
    } else {
        // The place is the order of joining the flight, so the passenger must have been added
        // before this search.
        const auto& boarding = _flight->BoardingPassengers();
        size_t index = 0;
        while (index < boarding.size() && boarding[index] != this) ++index;
        const float position = static_cast<float>(index) / static_cast<float>(seats);
        const float step = 1.0f / static_cast<float>(waves);
        // The running sum is accumulated in floats, as the waves are counted; the count is bounded
        // by the waves the position can reach and ends should the sum stop growing.
        const int64_t bound = static_cast<int64_t>(waves) * (static_cast<int64_t>(index) / seats + 1);
        // An index beyond the seats goes on into further waves: index 120 with 100 seats and 4
        // waves has position 1.2 and a bound of 8, and the loop stops at wave 4.
        float sum = step;
        while (sum <= position && wave < bound) {
            ++wave;
            const float next = sum + step;
            if (next == sum) break;
            sum = next;
        }
    }
    const int64_t waveDuration = type ? type->BoardingWaveDuration() : 0;
    _boardingWaveDelay = wave * waveDuration;
    _boardingTheoreticalStartTime = _flight->TheoreticalBoardingTime() + _boardingWaveDelay;
}

// One live update. The position is stored first because the distance tests of the processes depend
// on it. A shopping passenger is handled by the gate logic alone; otherwise the first matching
// stage runs, and at most one stage runs in a call.
void EnginePassenger::InGameSimulation(engine::Vector3 newPosition) {
    SetPosition(newPosition);
    if (_shopping) {
        ManageInGameGate();
        return;
    }
    if (_departing) {
        if (CheckInIsInprogress())
            CheckInProcess();
        else if (SecurityGateProcessIsInProgress())
            SecurityGateProcess();
        else if (BoardingProcessIsInProgress())
            BoardingProcess();
        else if (BoardingDeskProcessIsDone())
            ManageBoardingAfterBoardingDesk();
        return;
    }
    // An arriving passenger is first handled at police control. Until that is done it may be
    // warped inside, and afterwards it walks to the exit and is removed once it is closer than
    // ExitReachedDistance; it has not missed a flight, hence false.
    if (PoliceControlIsInProgress())
        PoliceControlProcess();
    else if (PoliceControlProcessIsNotDone())
        WarpInsideAirportIfNeeded();
    else if (RemainingDistance() < ExitReachedDistance)
        DestroyPassenger(false);
}

// The seed base must exist before UpdateRandomSeed is called, and the reseed must come directly
// before the draw, so that the speed depends on the flight id, the index and the key and not on
// earlier draws.
void EnginePassenger::SetSpeed(const PassengerInfo& passengerInfo) {
    InitRandomSeedBaseString();
    UpdateRandomSeed(SpeedSeedKey);
    _speed = engine::Random::Range(passengerInfo.MinimumSpeed(), passengerInfo.MaximumSpeed());
    _angularSpeed = passengerInfo.AngularSpeed();
    _acceleration = passengerInfo.Acceleration();
}

namespace {

// The hash state after "<flight id>_", kept for the last flight asked: a flight's twins come one
// after another, and the id is compared rather than trusted by address.
const SeedHashPrefix& FlightSeedPrefix(const std::string& flightId) {
    struct Last {
        std::string id;
        SeedHashPrefix prefix;
        bool made = false;
    };
    // Being thread_local, the slot needs no lock when passengers are built on several threads.
    static thread_local Last last;
    if (!last.made || last.id != flightId) {
        last.id = flightId;
        last.prefix = SimulationUtils::SeedPrefix(flightId);
        last.made = true;
    }
    return last.prefix;
}

// Writes the flight id, an underscore and the index: "AB12" and 7 give "AB12_7". The existing
// content of base is replaced.
void WriteSeedBase(std::string& base, const std::string& flightId, int32_t passengerIndex) {
    // Twelve characters hold the longest 32-bit value, "-2147483648" with its 11 characters;
    // to_chars adds no terminating zero, so the end is taken from digits.ptr.
    char index[12];
    const std::to_chars_result digits = std::to_chars(index, index + sizeof index, passengerIndex);
    base.clear();
    base.reserve(flightId.size() + 1 + static_cast<size_t>(digits.ptr - index));
    base.append(flightId).append(1, '_').append(index, digits.ptr);
}

}  // namespace

void EnginePassenger::InitRandomSeedBaseString() {
    // "<flight id>_<index>": its hash goes on from the flight's, and the text itself is kept only
    // for a base the hash cannot follow (every twin makes one, and most ids need a block of their own).
    char index[12];
    const std::to_chars_result digits = std::to_chars(index, index + sizeof index, _passengerIndex);
    const std::string& flightId = _flight->FlightId();
    _randomSeedHashPrefix = SimulationUtils::ExtendSeedPrefix(FlightSeedPrefix(flightId), std::string_view(index, digits.ptr));
    _randomSeedBaseString.clear();
    if (!_randomSeedHashPrefix.usable) WriteSeedBase(_randomSeedBaseString, flightId, _passengerIndex);
}

// When the hash prefix is usable the text was not stored, so it is put together again on each call
// from the flight id and index.
std::string EnginePassenger::RandomSeedBaseString() const {
    if (!_randomSeedHashPrefix.usable) return _randomSeedBaseString;
    std::string base;
    WriteSeedBase(base, _flight->FlightId(), _passengerIndex);
    return base;
}

// Both forms of the base are passed on, since the stored text is filled only when the prefix is
// not usable.
void EnginePassenger::UpdateRandomSeed(std::string_view seedAdditionalKey) const {
    SimulationUtils::UpdateRandomSeed(_randomSeedHashPrefix, _randomSeedBaseString, seedAdditionalKey);
}

void EnginePassenger::SetLastExactDestination(std::optional<engine::Vector3> destination) {
    _lastExactDestination = destination;
}

// Walking time is distance divided by speed, times the factor, rounded to a whole number: 30 units
// at speed 1.5 with factor 1.2 give 24. A missing speed or a result that cannot be rounded into
// range is reported and gives 0, which callers cannot tell from a walk of no length.
int64_t EnginePassenger::TimeToGoTo(float distance, float factor) const {
    // Written as a negated comparison so that a NaN speed is caught as well as zero and negative
    // ones.
    if (!(_speed > 0.0f)) {
        Report("Passenger " + std::to_string(_uniqueId) + " has no walking speed; its walk is not timed");
        return 0;
    }
    const float seconds = distance / _speed * factor;
    try {
        return Rounding::RoundToInt64(seconds);
    } catch (const std::overflow_error&) {
        Report("Passenger " + std::to_string(_uniqueId) + " walk time out of range; its walk is not timed");
        return 0;
    }
}

int64_t EnginePassenger::TimeToGoTo(engine::Vector3 startPoint, engine::Vector3 endPoint, float factor) const {
    return TimeToGoTo(queued_equipment::FlatDistance(startPoint, endPoint), factor);
}

int64_t EnginePassenger::TimeToGoTo(const engine::Transform& startPoint, const engine::Transform& endPoint, float factor) const {
    return TimeToGoTo(startPoint.Position(), endPoint.Position(), factor);
}

// Takes the passenger out of the simulation and leaves _needsDestroy set for callers to test. It
// also frees the action point the passenger held, so that others can use it.
void EnginePassenger::DestroyPassenger(bool flightMissed) {
    ReleaseGateAreaHolds();
    _needsDestroy = true;
    _flightMissed = flightMissed;
    // Members are still used after this call, so RemovePassenger must not delete the passenger
    // while it runs.
    SimulationEngine::RemovePassenger(this);
    _densityCheckDisposable.Dispose();
    _timeToDelayWarning.Dispose();
    if (_currentActionPoint) _currentActionPoint->SetIsOccupied(false);
}

// The flag is cleared after the first removal, so later calls skip the search;
// _currentEquipmentUsed itself still points to the desk.
void EnginePassenger::RemoveFromCurrentEquipment() {
    // One pass: the removal finds the passenger itself and leaves the list alone when it is not
    // there (a desk's list holds the replay's whole chunk of passengers).
    if (_currentEquipmentUsed && _mayBeInCurrentEquipment) _currentEquipmentUsed->RemoveCurrentPassenger(this);
    _mayBeInCurrentEquipment = false;
}

// A desk that has not been started and one that is finished both count as not in progress; every
// other status does.
bool EnginePassenger::ProcessIsInProgress(EquipmentProcessStatus status) {
    return status != EquipmentProcessStatus::None && status != EquipmentProcessStatus::Done;
}

float EnginePassenger::RemainingDistance() const { return queued_equipment::FlatDistance(Position(), _destinationQuery.Destination()); }

// The path cache is used only when both ends of the walk are exact points. After a precise walk to
// A, a precise walk to B takes the cached path from A to B. An imprecise destination clears the
// remembered point, so the next precise walk is computed from the current position, and the one
// after it can use the cache again.
void EnginePassenger::ChangeDestination(engine::Vector3 destination, bool destinationIsPrecisePoint) {
    if (destinationIsPrecisePoint && _lastExactDestination) {
        _destinationQuery.ChangeDestination(*_lastExactDestination, destination, true);
        _lastExactDestination = destination;
    } else {
        _destinationQuery.ChangeDestination(Position(), destination, false);
        _lastExactDestination = destinationIsPrecisePoint ? std::optional<engine::Vector3>(destination) : std::nullopt;
    }
    Walk();
}

// Chooses a desk, enters the passenger in its list and remembers it as the current equipment.
// Desks that are not closed, meet the condition and were activated before dateToCompare are
// preferred; a null result means that no desk is open under the condition, and then nothing has
// been registered.
template <class T>
T* EnginePassenger::AffectEquipmentWithQueue(const std::vector<T*>& allEquipments, int64_t dateToCompare, const std::string& randomSeed,
                                             const std::function<bool(const T&)>& additionalCondition) {
    // A null entry in the list is skipped, and an empty additionalCondition accepts every open
    // desk.
    auto eligible = [&](const T* desk) { return desk && !desk->Closed().Value() && (!additionalCondition || additionalCondition(*desk)); };
    // The first of the least busy (a later desk must have strictly fewer passengers), among the
    // usable desks with room, else among all usable ones: both kept in one walk, without lists
    // (every passenger chooses several desks).
    T* leastBusyUsable = nullptr;
    T* leastBusyWithRoom = nullptr;
    auto fewer = [](const T* desk, const T* than) { return !than || desk->CurrentPassengers().size() < than->CurrentPassengers().size(); };
    for (T* desk : allEquipments) {
        if (!eligible(desk) || !(desk->ActivationDate < dateToCompare)) continue;
        if (fewer(desk, leastBusyUsable)) leastBusyUsable = desk;
        // With 4, 2 and 2 passengers and room at all three, the second desk wins. If the second is
        // full the third wins, and if all three are full the second is taken again through
        // leastBusyUsable.
        if (!desk->QueueIsAlreadyFull() && fewer(desk, leastBusyWithRoom)) leastBusyWithRoom = desk;
    }
    // The reseed happens on every call, even when no desk is found, so the draws that follow start
    // from the same point either way.
    UpdateRandomSeed(randomSeed);
    T* chosen = leastBusyWithRoom ? leastBusyWithRoom : leastBusyUsable;
    // No suitable desk was activated early enough, so the first open one in list order is taken,
    // whatever its activation date or the length of its queue.
    if (!leastBusyUsable)
        for (T* desk : allEquipments)
            if (eligible(desk)) {
                chosen = desk;
                break;
            }
    if (!chosen) return nullptr;
    chosen->AddCurrentPassenger(this);
    _currentEquipmentUsed = chosen;
    // Set together with the registration, so that RemoveFromCurrentEquipment knows there is an
    // entry to look for.
    _mayBeInCurrentEquipment = true;
    return chosen;
}

// The template's body is in this source file, so a desk type used with it from another source file
// needs an explicit instantiation here; without one the program does not link.
template EngineCheckInDesk* EnginePassenger::AffectEquipmentWithQueue(const std::vector<airport::EngineCheckInDesk*>&, int64_t,
                                                                      const std::string&,
                                                                      const std::function<bool(const airport::EngineCheckInDesk&)>&);
template EngineSecurityGate* EnginePassenger::AffectEquipmentWithQueue(const std::vector<airport::EngineSecurityGate*>&, int64_t,
                                                                       const std::string&,
                                                                       const std::function<bool(const airport::EngineSecurityGate&)>&);
template EnginePoliceControl* EnginePassenger::AffectEquipmentWithQueue(const std::vector<airport::EnginePoliceControl*>&, int64_t,
                                                                        const std::string&,
                                                                        const std::function<bool(const airport::EnginePoliceControl&)>&);
template EngineBoardingDesk* EnginePassenger::AffectEquipmentWithQueue(const std::vector<airport::EngineBoardingDesk*>&, int64_t,
                                                                       const std::string&,
                                                                       const std::function<bool(const airport::EngineBoardingDesk&)>&);

namespace {

template <class T>
bool AcceptsHaul(const T& desk, HaulType haul) {
    const auto& hauls = desk.AuthorizedHauls();
    return std::find(hauls.begin(), hauls.end(), haul) != hauls.end();
}

template <class T>
std::vector<T*> AcceptingHaul(const std::vector<T*>& desks, HaulType haul) {
    std::vector<T*> accepted;
    for (T* desk : desks)
        if (desk && AcceptsHaul(*desk, haul)) accepted.push_back(desk);
    return accepted;
}

}  // namespace

// Only the haul is tested, so closed desks and those not yet activated are in the result too. The
// vector is built anew on each call.
std::vector<EngineCheckInDesk*> EnginePassenger::AuthorizedCheckInDesks() const {
    return AcceptingHaul(SimulationEngine::EngineCheckInDesks(), _flight->GetHaulType());
}

std::vector<EnginePoliceControl*> EnginePassenger::AuthorizedPoliceControls() const {
    return AcceptingHaul(SimulationEngine::EnginePoliceControls(), _flight->GetHaulType());
}

// Ends the journey when no desk could be assigned. The passenger is not counted as having missed
// its flight, and callers see the outcome through _needsDestroy.
void EnginePassenger::DestroyForMissingDesk(const std::string& deskKind) {
    Report("Passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() + " finds no open " + deskKind +
           ": it leaves the airport");
    DestroyPassenger(false);
}

// Prepares a departing passenger: it looks up the ramp, draws an entry and assigns a check-in
// desk. A missing entry is only reported, while a missing desk removes the passenger.
void EnginePassenger::InitCheckInProcess() {
    _engineRamp = SimulationEngine::FindEngineRamp(_flight->RampUID());
    UpdateRandomSeed(EntrySeedKey);
    const std::vector<airport::EngineEntry*>& entries = SimulationEngine::EngineEntries();
    if (entries.empty()) {
        Report("Passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() +
               " has no terminal entry to come through: the airport lists none");
    } else {
        const int32_t count = Rounding::SaturateToInt32(static_cast<int64_t>(entries.size()));
        // The index must stay below count, so this relies on the integer Range leaving out its
        // upper bound: 3 entries give 0, 1 or 2.
        _engineEntry = entries[static_cast<size_t>(engine::Random::Range(0, count))];
    }
    // The choice reseeds with its key and draws nothing, so the draws that follow it (the
    // satisfaction's) start from this reseed.
    // Chosen among the desks that accept the flight's haul as they stand in the world's list, without
    // a copy of the list per passenger.
    const HaulType haul = _flight->GetHaulType();
    // The spawn time is the date to compare, so desks activated before the passenger appeared are
    // preferred.
    _engineCheckInDesk = AffectEquipmentWithQueue<airport::EngineCheckInDesk>(
        SimulationEngine::CheckInDeskList(), _spawnTime, CheckinDeskSeedKey,
        [haul](const airport::EngineCheckInDesk& desk) { return AcceptsHaul(desk, haul); });
    if (!_engineCheckInDesk) DestroyForMissingDesk("check-in desk");
}

// Compares activation dates with the time of leaving check-in, so _checkinDeskExitTime must be
// written before this runs. Gates are not filtered by haul, unlike check-in desks and police
// controls.
void EnginePassenger::InitSecurityGateProcess() {
    _engineSecurityGate = AffectEquipmentWithQueue(SimulationEngine::SecurityGateList(), _checkinDeskExitTime, SecurityGateSeedKey);
    if (!_engineSecurityGate) DestroyForMissingDesk("security gate");
}

// The counterpart for arriving passengers: the date to compare is the time of leaving the ramp,
// which must be known by then.
void EnginePassenger::InitEnginePoliceControlProcess() {
    const HaulType haul = _flight->GetHaulType();
    _enginePoliceControl = AffectEquipmentWithQueue<airport::EnginePoliceControl>(
        SimulationEngine::PoliceControlList(), _rampExitTime, PoliceControlSeedKey,
        [haul](const airport::EnginePoliceControl& desk) { return AcceptsHaul(desk, haul); });
    if (!_enginePoliceControl) DestroyForMissingDesk("police control");
}

// Sets the caller's status through the reference and starts the walk. A desk with an entry point
// is approached there first; one without is approached at its waiting point directly. A null desk
// changes nothing.
void EnginePassenger::GoToEquipment(EngineEquipmentWithQueue<airport::EquipmentInfo>* engineEquipment,
                                    EquipmentProcessStatus& equipmentProcessStatus, bool useCache) {
    if (!engineEquipment) return;
    engine::Vector3 destination;
    if (const EnginePoint* entry = engineEquipment->EntryPoint()) {
        equipmentProcessStatus = EquipmentProcessStatus::GoingToEntryPoint;
        destination = entry->Position();
    } else {
        equipmentProcessStatus = EquipmentProcessStatus::GoingToWaitingPoint;
        destination = engineEquipment->WaitingPoint().Position();
    }
    // The cache flag is passed on as the precise-point flag, so a desk reached with the cache also
    // becomes the remembered start of the next cached walk.
    ChangeDestination(destination, useCache);
}

// The desk was chosen during construction, so unlike the two methods that follow this one only has
// to check that the choice succeeded.
void EnginePassenger::GoToCheckInDesk() {
    if (_needsDestroy || !_engineCheckInDesk) return;
    GoToEquipment(_engineCheckInDesk, _checkInProcessStatus, true);
}

// The gate is chosen at the moment of leaving check-in, so the queues are compared as they are
// then. The choice may destroy the passenger, which is why _needsDestroy is tested after it.
void EnginePassenger::GoToSecurityGate() {
    InitSecurityGateProcess();
    if (_needsDestroy || !_engineSecurityGate) return;
    GoToEquipment(_engineSecurityGate, _securityGateProcessStatus, true);
}

void EnginePassenger::GoToPoliceControl() {
    InitEnginePoliceControlProcess();
    if (_needsDestroy || !_enginePoliceControl) return;
    GoToEquipment(_enginePoliceControl, _policeControlProcessStatus, true);
}

// The status is passed by reference and the remaining distance by value, so the shared desk logic
// can move the status forward while this class decides what follows through the callback.
void EnginePassenger::CheckInProcess() {
    if (!_engineCheckInDesk) return;
    PassengerProcessInEquipmentWithQueue::EquipmentProcess(*this, *_engineCheckInDesk, _checkInProcessStatus, RemainingDistance(),
                                                           [this] { OnCheckInCompleted(); });
}

void EnginePassenger::SecurityGateProcess() {
    if (!_engineSecurityGate) return;
    // The time is read before the desk logic runs, and the callback compares this same value. With
    // a theoretical boarding start of 10300, a passenger finishing at 10299 begins the gate stage,
    // and one finishing at 10300 goes directly to the boarding desk.
    const int64_t now = GameEngine::GetTime();
    PassengerProcessInEquipmentWithQueue::EquipmentProcess(*this, *_engineSecurityGate, _securityGateProcessStatus, RemainingDistance(),
                                                           [this, now] {
                                                               if (now < _boardingTheoreticalStartTime)
                                                                   BeginGateProcess();
                                                               else
                                                                   DirectlyGoToBoardingDesk(now, true);
                                                           });
}

void EnginePassenger::PoliceControlProcess() {
    if (!_enginePoliceControl) return;
    PassengerProcessInEquipmentWithQueue::EquipmentProcess(*this, *_enginePoliceControl, _policeControlProcessStatus, RemainingDistance(),
                                                           [this] { GoToExit(); });
}

// The message goes out only after a security gate has been assigned, so its listeners do not get a
// passenger that was just removed for want of a gate.
void EnginePassenger::OnCheckInCompleted() {
    GoToSecurityGate();
    if (_needsDestroy) return;
    platform::Messenger::Broadcast<EnginePassenger*>(BroadcastEvents::PAXCheckedIn, this);
}

// Collects pointers to the status and time fields of the desk in progress, so that the setters
// below need no case per desk. The first match wins in the order check-in, security, police
// control, boarding. With no desk in progress the pointers are null, and the setters then do
// nothing. The last value tells whether a delay warning is started; police control has none.
EnginePassenger::CurrentDesk EnginePassenger::GetCurrentDesk() {
    if (ProcessIsInProgress(_checkInProcessStatus))
        return {&_checkInProcessStatus, &_checkInDeskEntryTime, &_checkInDeskGoToActionPointStartTime, &_checkInActionProcessStartTime,
                &_checkInDeskLeaveActionPointTime, &_checkinDeskExitTime, Area::CheckIn, true};
    if (ProcessIsInProgress(_securityGateProcessStatus))
        return {&_securityGateProcessStatus, &_securityGateEntryTime, &_securityGateGoToActionPointStartTime,
                &_securityGateActionProcessStartTime, &_securityGateLeaveActionPointTime, &_securityGateExitTime, Area::Security, true};
    if (ProcessIsInProgress(_policeControlProcessStatus))
        return {&_policeControlProcessStatus, &_policeControlEntryTime, &_policeControlGoToActionPointStartTime,
                &_policeControlActionProcessStartTime, &_policeControlLeaveActionPointTime, &_policeControlExitTime, Area::PoliceControl, false};
    if (ProcessIsInProgress(_boardingDeskProcessStatus))
        return {&_boardingDeskProcessStatus, &_boardingDeskEntryTime, &_boardingDeskGoToActionPointStartTime,
                &_boardingDeskActionProcessStartTime, &_boardingDeskLeaveActionPointTime, &_boardingDeskExitTime, Area::Boarding, true};
    return {};
}

// Once Done or None is written here, GetCurrentDesk no longer finds this desk, so its times have
// to be stored before that.
void EnginePassenger::SetCurrentEquipmentProcessStatus(EquipmentProcessStatus status) {
    if (EquipmentProcessStatus* current = GetCurrentDesk().status) *current = status;
}

// Entering a desk that warns replaces the previous delay warning, so at most one is pending for a
// passenger.
void EnginePassenger::SetCurrentEquipmentEntryTime() {
    const CurrentDesk desk = GetCurrentDesk();
    if (!desk.entryTime) return;
    *desk.entryTime = GameEngine::GetTime();
    if (desk.warns) {
        _timeToDelayWarning.Dispose();
        _timeToDelayWarning = SubscribeDelayWarning(desk.area);
    }
}

void EnginePassenger::SetCurrentEquipmentGoToActionPointStartTime() {
    if (int64_t* time = GetCurrentDesk().goToActionPointStartTime) *time = GameEngine::GetTime();
}

void EnginePassenger::SetCurrentEquipmentActionStartTime() {
    if (int64_t* time = GetCurrentDesk().actionStartTime) *time = GameEngine::GetTime();
}

// Outside a desk process there is no start time to return; that is reported, and the 0 returned is
// not a real time.
int64_t EnginePassenger::GetCurrentEquipmentActionStartTime() const {
    if (const int64_t* time = GetCurrentDesk().actionStartTime) return *time;
    Report("Unknown equipment process!!");
    return 0;
}

void EnginePassenger::SetCurrentEquipmentLeavingActionPointTime() {
    if (int64_t* time = GetCurrentDesk().leaveActionPointTime) *time = GameEngine::GetTime();
}

// The warning is cancelled even when no desk is in progress, because a passenger that has left the
// queue must not be warned about its delay any more.
void EnginePassenger::SetCurrentEquipmentProcessExitTime() {
    _timeToDelayWarning.Dispose();
    if (int64_t* time = GetCurrentDesk().exitTime) *time = GameEngine::GetTime();
}

// Gives null without a report when the flight has no airline or the airline no settings; a gap for
// a single area is reported by FindTerminalExpectation.
const AirlinePaxSatisfactionTerminalExpectation* EnginePassenger::SpeedExpectation(Area area) const {
    const Airline* airline = _flight->GetAirline();
    const AirlinePaxSatisfaction* settings = airline ? airline->PaxSatisfaction() : nullptr;
    return FindTerminalExpectation(settings, settings ? &settings->TerminalRequestedSpeedPerArea() : nullptr, 0, area);
}

const AirlinePaxSatisfactionTerminalExpectation* EnginePassenger::DensityExpectation(Area area) const {
    const Airline* airline = _flight->GetAirline();
    const AirlinePaxSatisfaction* settings = airline ? airline->PaxSatisfaction() : nullptr;
    return FindTerminalExpectation(settings, settings ? &settings->TerminalRequestedDensityPerArea() : nullptr, 1, area);
}

// Schedules a warning for a point between the best and worst waiting time, in game minutes. With
// best 5, worst 15 and a threshold of 0.5 it comes after 5 + 0.5 × 10 = 10 minutes. The callback
// captures this, so the returned subscription must be disposed before the passenger goes away.
rx::Disposable EnginePassenger::SubscribeDelayWarning(Area area) {
    const AirlinePaxSatisfactionTerminalExpectation* expectation = SpeedExpectation(area);
    const PaxSatisfactionConfig* config = SatisfactionConfig();
    GameDate* date = GameEngine::GetGameDate();
    // Tested before the configuration, so an area without an expectation is not reported a second
    // time here.
    if (!expectation) return {};
    if (!config || !date) {
        Report("Passenger " + std::to_string(_uniqueId) + " gets no delay warning: no satisfaction settings or game clock");
        return {};
    }
    const double best = expectation->Best();
    const double worst = expectation->Worst();
    const double minutes = best + static_cast<double>(config->DelaySatisfactionWarningThreshold()) * (worst - best);
    return date->ObserveGameDateIn(TimeSpan::FromMinutes(minutes)).Subscribe([this, area](const rx::Unit&) {
        if (_satisfaction)
            _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventTerminal>(PAXSatisfactionEvent::SatisfactionEvent::DelayWarning, area, 0.0f));
    });
}

// Adds the wait to the desk's statistics in minutes under the airline's subsidiary type; a waiting
// time of 90 is recorded as 1.5. A null desk is skipped silently, and a flight without an airline
// is reported.
template <class T>
void EnginePassenger::UpdateEquipmentWaitingTime(T* engineEquipment, int64_t waitingTime) {
    if (!engineEquipment) return;
    const Airline* airline = _flight->GetAirline();
    if (!airline) {
        Report("Passenger " + std::to_string(_uniqueId) + " of flight " + _flight->FlightId() +
               " has no airline: its waiting time is not recorded");
        return;
    }
    engineEquipment->AddWaitingTime(static_cast<float>(static_cast<double>(waitingTime) / 60.0), airline->SubsidiaryType());
}

// As with the desk choice, callers in other source files depend on these instantiations.
template void EnginePassenger::UpdateEquipmentWaitingTime(airport::EngineCheckInDesk*, int64_t);
template void EnginePassenger::UpdateEquipmentWaitingTime(airport::EngineSecurityGate*, int64_t);
template void EnginePassenger::UpdateEquipmentWaitingTime(airport::EnginePoliceControl*, int64_t);
template void EnginePassenger::UpdateEquipmentWaitingTime(airport::EngineBoardingDesk*, int64_t);

// Plans a single density check a configured number of seconds of game time from now. A check still
// pending is cancelled first, so repeated calls put it off rather than add to it.
void EnginePassenger::PrepareDensitySatisfaction() {
    _densityCheckDisposable.Dispose();
    const PaxSatisfactionConfig* config = SatisfactionConfig();
    GameDate* date = GameEngine::GetGameDate();
    if (!config || !date) {
        Report("Passenger " + std::to_string(_uniqueId) + " gets no density check: no satisfaction settings or game clock");
        return;
    }
    const DateTime timeToCheck = date->Date.Value() + TimeSpan::FromSeconds(config->SecondsToDensityCheck());
    // Skip(1) drops the value the property sends on subscription. The comparison uses >= because
    // the clock may jump past the exact moment, and Take(1) ends the subscription after the first
    // match.
    _densityCheckDisposable = date->Date.Skip(1)
                                  .Where([timeToCheck](const DateTime& value) { return value >= timeToCheck; })
                                  .Take(1)
                                  .Subscribe([this](const DateTime&) { SetDensitySatisfaction(); });
}

// Counts the passengers around this one and scores the result for the desk area it is in at that
// moment. With best 10 and worst 30, a count of 15 gives (30 - 15) / 20 = 0.75. At police control,
// or with no desk in progress, nothing is recorded.
void EnginePassenger::SetDensitySatisfaction() {
    _densityCheckDisposable.Dispose();
    const PaxSatisfactionConfig* config = SatisfactionConfig();
    if (!config || !_satisfaction) return;
    const int32_t count = SimulationEngine::PassengersCountAroundPosition(Position(), config->DensityCheckRadius());
    Area area;
    if (CheckInIsInprogress())
        area = Area::CheckIn;
    else if (SecurityGateProcessIsInProgress())
        area = Area::Security;
    else if (BoardingProcessIsInProgress())
        area = Area::Boarding;
    else
        return;
    const AirlinePaxSatisfactionTerminalExpectation* expectation = DensityExpectation(area);
    if (!expectation) return;
    _satisfaction->SetDensitySatisfaction(
        area, count, GetExpectationSatisfaction(expectation->Best(), expectation->Worst(), static_cast<float>(count)));
}

// Scores the wait at the desk in progress, so it must run after the exit time is stored and before
// the status becomes Done. Entry at 1000 and exit at 1600 give 600, which is 10 minutes; with best
// 5 and worst 15 the score is 0.5.
void EnginePassenger::UpdateSatisfaction() {
    Area area;
    int64_t waitingTime = 0;
    if (CheckInIsInprogress()) {
        area = Area::CheckIn;
        waitingTime = _checkinDeskExitTime - _checkInDeskEntryTime;
        UpdateEquipmentWaitingTime(_engineCheckInDesk, waitingTime);
    } else if (SecurityGateProcessIsInProgress()) {
        area = Area::Security;
        waitingTime = _securityGateExitTime - _securityGateEntryTime;
        UpdateEquipmentWaitingTime(_engineSecurityGate, waitingTime);
    } else if (BoardingProcessIsInProgress()) {
        // Not added to the boarding desk's statistics in live play.
        area = Area::Boarding;
        waitingTime = _boardingDeskExitTime - _boardingDeskEntryTime;
    } else if (PoliceControlIsInProgress()) {
        area = Area::PoliceControl;
        waitingTime = _policeControlExitTime - _policeControlEntryTime;
        UpdateEquipmentWaitingTime(_enginePoliceControl, waitingTime);
    } else {
        return;
    }
    const AirlinePaxSatisfactionTerminalExpectation* expectation = SpeedExpectation(area);
    // The desk's statistics have been updated by now, so they include passengers that have no
    // expectation or no satisfaction record.
    if (!expectation || !_satisfaction) return;
    _satisfaction->SetSpeedSatisfaction(
        area, waitingTime,
        GetExpectationSatisfaction(expectation->Best(), expectation->Worst(), static_cast<float>(waitingTime) / 60.0f));
}

// Judges the terminal's overall hygiene by the weight the airline gives it. An airline that does
// not list the service, or lists it with ratio 0, gets neither an event nor a score.
void EnginePassenger::SetHygieneSatisfaction() {
    const GamePaxSatisfaction* holder = GamePaxSatisfaction::Instance();
    const Airline* airline = _flight->GetAirline();
    const AirlinePaxSatisfaction* settings = airline ? airline->PaxSatisfaction() : nullptr;
    if (!settings || !_satisfaction) return;
    if (!holder) {
        Report("Passenger " + std::to_string(_uniqueId) + " cannot judge hygiene: the terminal's hygiene is not known");
        return;
    }
    const float hygiene = holder->GetOverallHygiene();
    const AirlinePaxSatisfactionServiceExpectation* hygieneExpectation = nullptr;
    // The service pointer is tested first because an expectation may have no service set; the
    // first entry with the hygiene id is used.
    for (const AirlinePaxSatisfactionServiceExpectation& expectation : settings->Expectations())
        if (expectation.PaxService() && expectation.PaxService()->Id() == PaxServiceConfig::kHygieneServiceId) {
            hygieneExpectation = &expectation;
            break;
        }
    if (!hygieneExpectation || hygieneExpectation->Ratio() == 0.0f) return;
    _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventService>(PAXSatisfactionEvent::SatisfactionEvent::HygieneResult,
                                                                         hygieneExpectation->PaxService(), std::string(), hygiene));
    // A hygiene of 0.8, a ratio of 0.25 and 40 service points give 0.8 × 10 = 8 points. The event
    // has already been added, so it remains even when the score is out of range and is not
    // recorded.
    const float points = hygiene * (hygieneExpectation->Ratio() * static_cast<float>(settings->PointsServices()));
    try {
        _satisfaction->SetHygieneScore(Rounding::RoundToInt32(static_cast<double>(points)));
    } catch (const std::overflow_error&) {
        Report("Passenger " + std::to_string(_uniqueId) + " hygiene score out of range: not recorded");
    }
}

// Offline version of the speed score. It takes the area from the caller instead of from the
// running status, so the entry and exit times of that desk must be filled in beforehand. Unlike
// live play, it also adds the boarding wait to the boarding desk's statistics.
void EnginePassenger::SimulationSetSpeedSatisfaction(Area area) {
    const AirlinePaxSatisfactionTerminalExpectation* expectation = SpeedExpectation(area);
    const PaxSatisfactionConfig* config = SatisfactionConfig();
    if (!expectation || !_satisfaction) return;
    if (!config) {
        Report("Passenger " + std::to_string(_uniqueId) + " speed not judged offline: no satisfaction settings");
        return;
    }
    int64_t entry = 0;
    int64_t exit = 0;
    // Stays empty for an area without a desk; that area is then scored with a waiting time of 0
    // and nothing is added to a desk.
    std::function<void(int64_t)> record;
    switch (area) {
        case Area::CheckIn:
            entry = _checkInDeskEntryTime;
            exit = _checkinDeskExitTime;
            record = [this](int64_t w) { UpdateEquipmentWaitingTime(_engineCheckInDesk, w); };
            break;
        case Area::Security:
            entry = _securityGateEntryTime;
            exit = _securityGateExitTime;
            record = [this](int64_t w) { UpdateEquipmentWaitingTime(_engineSecurityGate, w); };
            break;
        case Area::Boarding:
            entry = _boardingDeskEntryTime;
            exit = _boardingDeskExitTime;
            record = [this](int64_t w) { UpdateEquipmentWaitingTime(_engineBoardingDesk, w); };
            break;
        case Area::PoliceControl:
            entry = _policeControlEntryTime;
            exit = _policeControlExitTime;
            record = [this](int64_t w) { UpdateEquipmentWaitingTime(_enginePoliceControl, w); };
            break;
        default: break;
    }
    int64_t waitingTime = 0;
    if (record) {
        try {
            // The simulated stay is scaled by the configured factor: 600 with a factor of 0.5
            // becomes 300, judged as 5 minutes. A value that does not fit 32 bits returns before
            // the desk's statistics or the score are touched.
            waitingTime = Rounding::RoundToInt32(static_cast<double>(static_cast<float>(exit - entry) * config->SpeedSimulationDelta()));
        } catch (const std::overflow_error&) {
            Report("Passenger " + std::to_string(_uniqueId) + " offline waiting time out of range: not judged");
            return;
        }
        record(waitingTime);
    }
    _satisfaction->SetSpeedSatisfaction(
        area, waitingTime,
        GetExpectationSatisfaction(expectation->Best(), expectation->Worst(), static_cast<float>(waitingTime) / 60.0f));
}

// Offline version of the density score. No crowd is counted around a position here; the desk works
// out a density from the passenger's entry time, so that time must be stored first.
void EnginePassenger::SimulationSetDensitySatisfaction(Area area) {
    const AirlinePaxSatisfactionTerminalExpectation* expectation = DensityExpectation(area);
    if (!expectation || !_satisfaction) return;
    const IEngineEquipmentWithQueue* desk = nullptr;
    int64_t entry = 0;
    bool isDesk = true;
    switch (area) {
        case Area::CheckIn:
            desk = _engineCheckInDesk;
            entry = _checkInDeskEntryTime;
            break;
        case Area::Security:
            desk = _engineSecurityGate;
            entry = _securityGateEntryTime;
            break;
        case Area::Boarding:
            desk = _engineBoardingDesk;
            entry = _boardingDeskEntryTime;
            break;
        case Area::PoliceControl:
            desk = _enginePoliceControl;
            entry = _policeControlEntryTime;
            break;
        default:
            isDesk = false;
            break;
    }
    // A known desk area with no desk assigned is reported and left unscored, which also protects
    // the call on desk below.
    if (isDesk && !desk) {
        Report("Passenger " + std::to_string(_uniqueId) + " has no desk for area " + std::to_string(static_cast<int>(area)) +
               ": its density is not judged");
        return;
    }
    // An area without desks is scored with a count of 0.
    const int32_t count = isDesk ? desk->GetDensityFromWaitingTime(entry) : 0;
    _satisfaction->SetDensitySatisfaction(
        area, count, GetExpectationSatisfaction(expectation->Best(), expectation->Worst(), static_cast<float>(count)));
}

// The record has to process the flight before it is released. Afterwards _satisfaction is empty,
// so later calls to the scoring methods add nothing to it, and the pending density check is
// cancelled because it would have nothing left to write to.
void EnginePassenger::SimulationFlightProcessed() {
    if (_satisfaction) _satisfaction->SimulationFlightProcessed();
    _densityCheckDisposable.Dispose();
    _satisfaction.reset();
}

}  // namespace airport

// The gate area: between security and the call for boarding a departing passenger works through
// its wanted services (shops, PAX services, seats) and roams the gate area in between.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Rounding.h"
#include "game/simulation/core/EngineTerminalGrid.h"
#include "engine/Debug.h"
#include "engine/NavMesh.h"
#include "engine/Random.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/EngineBuildableInfo.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EnginePAXService.h"
#include "game/simulation/equipment/EnginePassengerActionPoint.h"
#include "game/simulation/equipment/EnginePassengerWaitingPoint.h"
#include "game/simulation/equipment/EngineSeatPackage.h"
#include "game/simulation/equipment/PAXServiceEngineEquipment.h"
#include "game/simulation/equipment/QueuedEquipmentMath.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PassengerCustomException.h"
#include "game/simulation/passengers/PassengerProcessInEquipmentWithQueue.h"

namespace airport {
namespace {

using Roll = PAXSatisfactionRoll;
using Status = PAXSatisfaction::TerminalStatus;
using Event = PAXSatisfactionEvent::SatisfactionEvent;
// Remaining walking distance under which the passenger counts as arrived. Walks, entry, waiting,
// action and exit points in this code all compare against this one value.
constexpr float kDestinationDelta = PassengerProcessInEquipmentWithQueue::DestinationDelta;

// Wraps the reason in a PassengerCustomException that is handed to ReportIssue and not thrown
// here, so callers must still return by themselves after reporting.
void Report(const std::string& reason) {
    DebugUtils::ReportIssue(PassengerCustomException(DebugUtils::CreateDebugMessage(reason)));
}

// The faces of a shop or PAX service the gate area uses: a registered one's from the registry,
// any other's worked out here. Incomplete for anything else.
struct ServiceFaces : PAXServiceFaces {
    explicit ServiceFaces(const PAXServiceFaces& known) : PAXServiceFaces(known) {}
    // The registry is asked first and the casts are the fallback. With a null pointer the other
    // faces stay as the base leaves them, which is why callers test Complete() or the single face
    // before use.
    explicit ServiceFaces(IPAXServiceEngineEquipment* e) {
        pax = e;
        if (!e) return;
        if (const PAXServiceFaces* known = SimulationEngine::FindRegisteredPAXService(e)) {
            static_cast<PAXServiceFaces&>(*this) = *known;
            return;
        }
        equipment = dynamic_cast<IEngineEquipment*>(e);
        queue = dynamic_cast<IEngineEquipmentWithQueue*>(e);
        speed = dynamic_cast<IPAXEngineEquipment*>(e);
        shop = dynamic_cast<EngineShop*>(e);
    }
};

// Returns a reference, so equipment without info yields a static empty string instead of a
// temporary. Callers keep the reference in locals while they compare types.
const std::string& TypeId(const IEngineEquipment& equipment) {
    static const std::string none;
    const EquipmentInfo* info = equipment.EquipmentInfo();
    return info ? info->Id() : none;
}

const std::string& SeatPackageTypeId(const EngineSeatPackage& package) {
    static const std::string none;
    const EngineSeatPackageInfo* info = package.SeatPackageInfo();
    return info ? info->Id() : none;
}

// Whether the seat package is still in the engine world (as SimulationEngine::FindRegisteredPAXService
// tells of a shop or service). Only registered (living) objects are looked at: one that went away
// may be gone.
bool IsRegistered(const EngineSeatPackage* package) { return SimulationEngine::IsRegisteredSeatPackage(package); }

// Two configs count as the same service when the pointers or the ids match, and null entries are
// skipped. A null target is offered by nothing, so a roll without a target service finds no
// equipment.
bool Offers(const std::vector<PaxServiceConfig*>& services, const PaxServiceConfig* target) {
    if (!target) return false;
    return std::any_of(services.begin(), services.end(),
                       [&](const PaxServiceConfig* s) { return s && (s == target || s->Id() == target->Id()); });
}

// Null when the flight, its airline or the airline's settings are absent. Callers then fall back
// to zero waiting times, no preferred types and no bonus.
const AirlinePaxSatisfaction* SettingsOf(const PAXFlight* flight) {
    const Airline* airline = flight ? flight->GetAirline() : nullptr;
    return airline ? airline->PaxSatisfaction() : nullptr;
}

// An empty type id is turned down first, so equipment without info cannot match a preference.
bool IsPreferred(const AirlinePaxSatisfaction* settings, const std::string& typeId) {
    if (!settings || typeId.empty()) return false;
    for (const AirlinePaxSatisfactionPreferredService& preference : settings->ServicePreferences())
        if (preference.Shop() && preference.Shop()->Id() == typeId) return true;
    return false;
}

// Tells whether one of the passenger's rolls already carries this buildable id. The searches use
// it to put types not used yet ahead of used ones.
bool AnyRollHas(const PAXSatisfaction& satisfaction, const std::string& buildableId) {
    for (const PAXSatisfaction::RollPtr& roll : satisfaction.ServiceRolls())
        if (roll && roll->BuildableId() == buildableId) return true;
    return false;
}

// Left squared because it serves just to rank candidates: 3 units against 5 gives 9 against 25,
// the same order without a square root.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) { return (a - b).SqrMagnitude(); }

std::string ServiceIdOf(const PaxServiceConfig* service) { return service ? service->Id() : std::string(); }

}  // namespace

// --- Entering, leaving, and the frame ------------------------------------------------------------

void EnginePassenger::BeginGateProcess() {
    // The start time, the shopping flag and the emptied list of refusals must be in place before
    // the last call, since that call can already search, choose a shop and send the passenger off.
    _beginGateProcessTime = GameEngine::GetTime();
    _shopping = true;
    _lastServiceEquipmentTried.clear();
    TryMakeNextServiceRoll();
}

// The moment from which no new service is begun. With boarding due at 10000 and an aircraft type
// asking for 600 seconds, it is 9400; without a flight or type it is the boarding time itself.
int64_t EnginePassenger::StopShoppingTime() const {
    const PAXAircraftType* type = _flight ? _flight->AircraftType() : nullptr;
    return _boardingTheoreticalStartTime - (type ? type->SecondsBeforeBoardingToStopShopping() : 0);
}

// Advances the passenger by its satisfaction status. Roaming waits for the next roll, Searching
// retries the search, UsingService runs the equipment steps and Sitting handles the way to a seat
// and the stay on it. In the first two the timer is tested before the distance, so a due roll or
// search interrupts a walk that has not ended yet.
void EnginePassenger::ManageInGameGate() {
    const int64_t now = GameEngine::GetTime();
    if (!_satisfaction) {
        // No wants to work through: the passenger walks around until it is called.
        if (RemainingDistance() < kDestinationDelta) WalkAround();
        return;
    }
    switch (_satisfaction->CurrentStatus) {
        case Status::Roaming:
            if (now >= _timeToNextServiceRoll)
                MakeNextServiceRoll(now);
            else if (RemainingDistance() < kDestinationDelta)
                WalkAround();
            break;
        case Status::Searching:
            // The result is not needed here: a success has changed the status, and a miss has
            // either set the next check time or failed the roll. Until then the passenger keeps
            // walking to its present goal.
            if (now >= _timeToNextSearchCheck)
                LookForSuitableBuildable(now);
            else if (RemainingDistance() < kDestinationDelta)
                WalkAround();
            break;
        // The status goes in by value. ServiceProcess decides on this copy and writes the
        // follow-up step to _currentServiceStatus, which is read on the next call.
        case Status::UsingService: ServiceProcess(_currentServiceEquipment, _currentServiceStatus, RemainingDistance()); break;
        case Status::Sitting: {
            // A seat whose package left the world is gone with it.
            if (_engineWaitingPoint && !IsRegistered(_engineWaitingPointSeatPackage)) RemoveWaitingPoint();
            if (EnginePassengerWaitingPoint* point = _engineWaitingPoint) {
                if (_state == PassengerState::Sit) {
                    // While the passenger sits, _timeToNextServiceRoll holds the end of the stay,
                    // set on arrival below. It returns to its usual meaning when AfterServiceRoll
                    // sets it anew.
                    if (now < _timeToNextServiceRoll) break;
                    // The roll is settled first because the score needs the current roll and the
                    // seat's type id. The point is held in a local, so it can still be freed after
                    // AfterServiceRoll, which may already have dropped the member.
                    SucceedCurrentServiceRoll(point->SeatPackageId());
                    ReinitServiceValues();
                    AfterServiceRoll(true, now);
                    point->Occupied.SetValue(false);
                    point->SetOccupiedUntil(0);
                    // AfterServiceRoll can pass through NotShoppingAnymore and
                    // ReleaseGateAreaHolds, which clear the member. The comparison makes sure that
                    // just this seat is forgotten.
                    if (_engineWaitingPoint == point) RemoveWaitingPoint();
                } else {
                    const engine::Vector3 at = Position();
                    const engine::Vector3 seat = point->Position();
                    // Arrival at a seat is judged separately on x and z, not by the remaining
                    // path, and height is left out, so a seat point above the floor can still be
                    // reached.
                    if (std::abs(at.x - seat.x) < SeatArrivalTolerance && std::abs(at.z - seat.z) < SeatArrivalTolerance) {
                        Sit();
                        _timeToNextServiceRoll = now + point->SecondsToWait();
                    }
                }
                break;
            }
            // The seat was taken away: look again; a search that already failed the roll is
            // not failed twice.
            if (!LookForSuitableBuildable(now) && _currentRoll && _currentRoll->CurrentState() == Roll::RollState::NotTriggered) {
                FailCurrentServiceRoll();
                AfterServiceRoll(false, now);
            }
            break;
        }
        case Status::Done:
            if (RemainingDistance() < kDestinationDelta) WalkAround();
            break;
        case Status::NotApplicable: break;
    }
}

// Gives back what the passenger occupies in the gate area: its queue place, action point, place in
// the headcount, closure subscription and seat. It settles no roll, so a roll in progress stays
// NotTriggered, and NotShoppingAnymore relies on that when it looks for timed-out wants.
void EnginePassenger::ReleaseGateAreaHolds() {
    if (_currentServiceEquipment) {
        // The stored pointer may outlive the equipment, so it is first used as a key for the
        // registry. Nothing behind it is touched unless the registry knows it.
        if (const PAXServiceFaces* registered = SimulationEngine::FindRegisteredPAXService(_currentServiceEquipment)) {
            const ServiceFaces service(*registered);
            if (service.queue) {
                service.queue->RemoveWaitingPassenger(this);
                if (_currentActionPoint) {
                    // The held point is found by comparing addresses with the equipment's own
                    // points, and the flag is cleared through the equipment's element. The stored
                    // pointer itself is not dereferenced.
                    for (EnginePassengerActionPoint& point : service.queue->ActionPoints())
                        if (&point == _currentActionPoint) {
                            point.SetIsOccupied(false);
                            _currentActionPoint = nullptr;
                            break;
                        }
                }
            }
            // Someone still on the way to the entry point was not counted. Without the flag the
            // headcount would drop by one too many.
            if (_countedInCurrentService) _currentServiceEquipment->SetPassengerCount(_currentServiceEquipment->PassengerCount() - 1);
        } else if (_currentActionPoint) {
            // The point went with its equipment.
            _currentActionPoint = nullptr;
        }
        // The subscription has to end along with the hold; otherwise a later closure would still
        // call back into this passenger.
        _currentServiceDisposable.Dispose();
        _currentServiceEquipment = nullptr;
        _countedInCurrentService = false;
        _currentServiceStatus = EquipmentProcessStatus::Done;
    }
    if (_engineWaitingPoint) {
        // The point belongs to its package, so it is marked free just while the package is
        // registered. The pointers are dropped in both cases.
        if (IsRegistered(_engineWaitingPointSeatPackage)) _engineWaitingPoint->Occupied.SetValue(false);
        RemoveWaitingPoint();
    }
}

// Ends shopping. Holds go first, then at most one time-out event is recorded, for the unsettled
// roll with the highest expectation ratio. The rolls themselves are not updated here.
void EnginePassenger::NotShoppingAnymore() {
    ReleaseGateAreaHolds();
    _shopping = false;
    if (_satisfaction) {
        _satisfaction->CurrentStatus = Status::Done;
        const PAXSatisfaction::RollPtr* best = nullptr;
        float bestRatio = 0.0f;
        for (const PAXSatisfaction::RollPtr& roll : _satisfaction->ServiceRolls()) {
            if (!roll || roll->CurrentState() != Roll::RollState::NotTriggered) continue;
            const PAXSatisfactionServiceExpectation* expectation = _satisfaction->FindExpectation(ServiceIdOf(roll->TargetPaxService));
            const float ratio = expectation ? expectation->Ratio : 0.0f;
            // The comparison is strict, so the earlier roll wins a tie: ratios 0.2, 0.5, 0.5
            // select the second. A roll without an expectation counts as 0 but is still taken when
            // it is the first one found.
            if (!best || ratio > bestRatio) {
                best = &roll;
                bestRatio = ratio;
            }
        }
        if (best)
            _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventService>(Event::TimeOutRoll, (*best)->TargetPaxService, std::string(), 0.0f));
    }
    // Also brings a seated or queueing passenger back to walking.
    _state = PassengerState::Walking;
}

// --- Rolls -----------------------------------------------------------------------------------------

void EnginePassenger::TryMakeNextServiceRoll() {
    const int64_t now = GameEngine::GetTime();
    // An assigned boarding desk comes before further wants. NotShoppingAnymore must run before the
    // desk process begins, so that seat, queue place and headcount are released first;
    // MakeNextServiceRoll and AfterServiceRoll keep the same order.
    if (_engineBoardingDesk) {
        if (_satisfaction) _satisfaction->CurrentStatus = Status::Done;
        NotShoppingAnymore();
        InitBoardingDeskProcess(now);
        GoToBoardingDesk(false);
        return;
    }
    // The limit itself is already too late: with a stop time of 9400, a call at 9399 still starts
    // a roll and one at 9400 does not.
    if (now < StopShoppingTime()) {
        MakeNextServiceRoll(now);
        return;
    }
    if (_satisfaction) _satisfaction->CurrentStatus = Status::Done;
    WalkAround();
}

// Takes the first roll in list order that is still NotTriggered. A roll keeps that state until it
// succeeds or fails, so one that was interrupted without a result is picked up again here.
void EnginePassenger::MakeNextServiceRoll(int64_t now) {
    PAXSatisfaction::RollPtr pending;
    if (_satisfaction)
        for (const PAXSatisfaction::RollPtr& roll : _satisfaction->ServiceRolls())
            if (roll && roll->CurrentState() == Roll::RollState::NotTriggered) {
                pending = roll;
                break;
            }
    if (pending) {
        _currentRoll = pending;
        const AirlinePaxSatisfaction* settings = SettingsOf(_flight);
        const int64_t lookFor = settings ? settings->SecondsToLookForSuitableBuildable() : 0;
        // The search ends at the earlier of two limits. With now 1000, 300 seconds to look,
        // boarding at 2000 and a margin of 900, the limits are 1300 and 1100, so 1100 holds.
        // Without airline settings the first limit is now itself, and a search that finds nothing
        // fails the roll straight away.
        _timeToGiveUpSearch = std::min(now + lookFor, _boardingTheoreticalStartTime - SecondsBeforeBoardingToGiveUpSearch);
        _satisfaction->CurrentStatus = Status::Searching;
        _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventService>(Event::LookingForServiceTag, pending->TargetPaxService, std::string(), 0.0f));
        if (!LookForSuitableBuildable(now)) WalkAround();
        return;
    }
    // Reached when no roll is pending. With a desk the passenger goes there, otherwise it is Done
    // and just walks.
    if (_engineBoardingDesk) {
        NotShoppingAnymore();
        InitBoardingDeskProcess(now);
        GoToBoardingDesk(false);
        return;
    }
    if (_satisfaction) _satisfaction->CurrentStatus = Status::Done;
    WalkAround();
}

// Looks for a place that serves the current roll, in this order: preferred shops of an unused
// type, free seats, the remaining shops, then PAX services. True means a place was chosen and the
// walk there set up. False means there is no roll, a retry is planned, or the roll has just been
// failed and its follow-up has run.
bool EnginePassenger::LookForSuitableBuildable(int64_t now) {
    if (!_satisfaction || !_currentRoll) return false;
    PaxServiceConfig* target = _currentRoll->TargetPaxService;
    const AirlinePaxSatisfaction* settings = SettingsOf(_flight);
    const PAXSatisfaction& satisfaction = *_satisfaction;
    // One test for shops and PAX services alike: open, offering the wanted service, not the one
    // that last turned the passenger away, and still within the usage limit for its type.
    auto usable = [&](auto* equipment) {
        if (!equipment || equipment->Closed().Value() || !Offers(equipment->PaxServices(), target)) return false;
        // Holds the UID of the equipment that was last found full. It is cleared when a shop or
        // service is started, so until then that equipment is passed over on each retry; taking a
        // seat leaves it set.
        if (!_lastServiceEquipmentTried.empty() && equipment->UID() == _lastServiceEquipmentTried) return false;
        return satisfaction.CanUseBuildableId(TypeId(*equipment), equipment->MaxUsagesPerPax());
    };

    std::vector<EngineShop*> shops;
    for (EngineShop* shop : SimulationEngine::EngineShops())
        if (usable(shop)) shops.push_back(shop);
    std::vector<EnginePAXService*> services;
    for (EnginePAXService* service : SimulationEngine::EnginePAXServices())
        if (usable(service)) services.push_back(service);
    // A preferred type loses this head start once one of the passenger's rolls carries it. Such a
    // shop can still be picked further down among the remaining shops.
    std::vector<EngineShop*> preferred;
    for (EngineShop* shop : shops) {
        const std::string& type = TypeId(*shop);
        if (IsPreferred(settings, type) && !AnyRollHas(satisfaction, type)) preferred.push_back(shop);
    }

    auto start = [&](IPAXServiceEngineEquipment* chosen) {
        BeginServiceProcess(chosen);
        _lastServiceEquipmentTried.clear();
        return true;
    };
    // Preferred shops are taken ahead of seats, however near a free seat may be.
    if (!preferred.empty()) return start(ChooseBuildableToUse(preferred));

    // Seats: free seats of packages of a type not used yet first, then of a preferred type, then
    // the nearest.
    struct Seat {
        EnginePassengerWaitingPoint* point;
        const EngineSeatPackage* package;
        bool used;
        bool preferred;
        float distance;
    };
    std::vector<Seat> seats;
    for (EngineSeatPackage* package : SimulationEngine::EngineSeatPackages()) {
        if (!package || !Offers(package->PaxServices(), target)) continue;
        const std::string& type = SeatPackageTypeId(*package);
        if (!satisfaction.CanUseBuildableId(type, package->MaxUsagesPerPax())) continue;
        for (const auto& point : package->EngineWaitingPoints()) {
            // An occupied point may belong to someone who is still walking to it, because a seat
            // is marked as soon as it is chosen.
            if (!point || point->Occupied.Value()) continue;
            seats.push_back({point.get(), package, AnyRollHas(satisfaction, point->SeatPackageId()),
                             IsPreferred(settings, point->SeatPackageId()), SquaredDistance(point->Position(), Position())});
        }
    }
    // The keys are compared in turn, so distance counts just between seats equal in the other two.
    // An unused type at squared distance 900 goes ahead of a used, preferred one at 4. Being
    // stable, the sort leaves full ties in the order they were collected.
    std::stable_sort(seats.begin(), seats.end(), [](const Seat& a, const Seat& b) {
        if (a.used != b.used) return !a.used;
        if (a.preferred != b.preferred) return a.preferred;
        return a.distance < b.distance;
    });
    if (!seats.empty()) {
        const Seat& seat = seats.front();
        _engineWaitingPoint = seat.point;
        _engineWaitingPointSeatPackage = seat.package;
        _satisfaction->CurrentStatus = Status::Sitting;
        _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventService>(Event::GoingToServiceBuildable, target, seat.point->SeatPackageId(), 0.0f));
        // Marked at the moment of choice, not on arrival, so that other passengers searching
        // meanwhile skip this seat. From here on the holder must free it, either after the stay or
        // through ReleaseGateAreaHolds.
        seat.point->Occupied.SetValue(true);
        ChangeDestination(seat.point->Position(), true);
        _state = PassengerState::Walking;
        return true;
    }

    // With no preferred shop and no free seat, any usable shop will do, including types used
    // before as long as the usage limit allows.
    if (!shops.empty()) return start(ChooseBuildableToUse(shops));

    if (services.empty()) {
        // Before the give-up time an empty search costs nothing but a delay, and the roll stays
        // pending. From that time on the roll fails and AfterServiceRoll decides what comes next.
        if (now < _timeToGiveUpSearch) {
            _timeToNextSearchCheck = now + SecondsToRetryEmptySearch;
            return false;
        }
        FailCurrentServiceRoll();
        AfterServiceRoll(false, now);
        return false;
    }
    struct Candidate {
        EnginePAXService* service;
        bool used;
        bool preferred;
        float distance;
    };
    std::vector<Candidate> candidates;
    for (EnginePAXService* service : services) {
        const std::string& type = TypeId(*service);
        candidates.push_back({service, AnyRollHas(satisfaction, type), IsPreferred(settings, type), SquaredDistance(service->Position(), Position())});
    }
    // Same ranking as for seats: unused type, then preferred type, then nearness.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.used != b.used) return !a.used;
        if (a.preferred != b.preferred) return a.preferred;
        return a.distance < b.distance;
    });
    return start(candidates.front().service);
}

// Draws a shop at random, weighted by attractiveness, after narrowing the list to types no roll
// has used, if there are such. Null entries are dropped, and null is returned when nothing
// remains; BeginServiceProcess reports that case.
EngineShop* EnginePassenger::ChooseBuildableToUse(const std::vector<EngineShop*>& shops) {
    std::vector<EngineShop*> kept;
    for (EngineShop* shop : shops)
        if (shop) kept.push_back(shop);
    if (kept.empty()) return nullptr;
    if (_satisfaction) {
        std::vector<EngineShop*> unused;
        for (EngineShop* shop : kept)
            if (!AnyRollHas(*_satisfaction, TypeId(*shop))) unused.push_back(shop);
        if (!unused.empty()) kept = std::move(unused);
    }
    // A single shop needs no draw, so the random sequence is not advanced for it.
    if (kept.size() == 1) return kept.front();
    float total = 0.0f;
    for (EngineShop* shop : kept) total += shop->Attractiveness();
    // With attractiveness 1, 3 and 6 the total is 10. A draw of 3.5 passes the first shop, leaving
    // 2.5, and the second is taken because 3 is at least 2.5. The chances are thus 10, 30 and 60
    // percent.
    float x = engine::Random::Range(0.0f, total);
    for (EngineShop* shop : kept) {
        if (shop->Attractiveness() >= x) return shop;
        x -= shop->Attractiveness();
    }
    // Rounding in the repeated subtraction can leave a small rest after the last shop. That is
    // logged, and the first shop is used so that the caller still gets one.
    engine::Debug::LogError(kChoiceFailedError);
    return kept.front();
}

// --- Using a shop or service ---------------------------------------------------------------------

void EnginePassenger::BeginServiceProcess(IPAXServiceEngineEquipment* equipment) {
    const ServiceFaces service(equipment);
    // Refused before status, event or destination change, so nothing has to be undone.
    if (!service.Complete() || !_satisfaction) {
        Report("Passenger " + std::to_string(_uniqueId) + " was given no usable gate-area service");
        return;
    }
    // Set before GoToShop, because a closure met there can end the service at once and move on to
    // another status, which a later assignment would overwrite.
    _satisfaction->CurrentStatus = Status::UsingService;
    _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventService>(Event::GoingToServiceBuildable, _currentRoll ? _currentRoll->TargetPaxService : nullptr,
                                                                         TypeId(*service.equipment), 0.0f));
    GoToShop(equipment);
}

// Binds the passenger to the equipment: it follows its closure, picks the first goal and, where
// there is no entry point, joins the queue straight away. Callers set the UsingService status
// beforehand.
void EnginePassenger::GoToShop(IPAXServiceEngineEquipment* equipment) {
    const ServiceFaces service(equipment);
    if (!service.Complete()) return;
    // Must be stored before subscribing, since OnCurrentServiceEquipmentClosed ignores a closure
    // while no equipment is set.
    _currentServiceEquipment = equipment;
    _countedInCurrentService = false;
    _currentServiceDisposable.Dispose();
    _currentServiceDisposable = service.equipment->Closed().Subscribe([this](bool closed) { OnCurrentServiceEquipmentClosed(closed); });
    if (_currentServiceEquipment != equipment) return;  // closed already: the service ended at once
    // Stays true while no roll has been settled, which means on the way to the first service. One
    // roll that succeeded or failed turns it off.
    bool useCache = true;
    if (_satisfaction)
        for (const PAXSatisfaction::RollPtr& roll : _satisfaction->ServiceRolls())
            if (roll && roll->CurrentState() != Roll::RollState::NotTriggered) {
                useCache = false;
                break;
            }
    GoToEquipment(*service.equipment, *service.queue, _currentServiceStatus, useCache);
    if (_currentServiceStatus == EquipmentProcessStatus::GoingToWaitingPoint) {
        // Without an entry point there is no door to be admitted at: the passenger joins the
        // queue and counts among those inside from the start.
        equipment->SetPassengerCount(equipment->PassengerCount() + 1);
        // Remembers the increment above, so that ReinitServiceValues or ReleaseGateAreaHolds takes
        // back exactly one.
        _countedInCurrentService = true;
        InitGoToWaitingPointProcess(*service.queue);
    }
    _state = PassengerState::Walking;
}

// Sets the first goal and the matching status together. Equipment with an entry point admits
// passengers there; without one the goal is directly the waiting point of the queue.
void EnginePassenger::GoToEquipment(const IEngineEquipment& equipment, const IEngineEquipmentWithQueue& queue,
                                    EquipmentProcessStatus& equipmentProcessStatus, bool useCache) {
    engine::Vector3 destination;
    if (const EnginePoint* entry = equipment.EntryPoint()) {
        equipmentProcessStatus = EquipmentProcessStatus::GoingToEntryPoint;
        destination = entry->Position();
    } else {
        equipmentProcessStatus = EquipmentProcessStatus::GoingToWaitingPoint;
        destination = queue.WaitingPoint().Position();
    }
    ChangeDestination(destination, useCache);
}

// Runs one step of the use of a shop or service: entry point, waiting point, action point, the
// stay there, then the exit point if there is one. A call makes at most one transition. Before any
// step it checks that the equipment still exists and is open, and otherwise fails the roll and
// goes on to the next want.
void EnginePassenger::ServiceProcess(IPAXServiceEngineEquipment* equipment, EquipmentProcessStatus status, float remainingDistance) {
    const int64_t now = GameEngine::GetTime();
    const PAXServiceFaces* registered = SimulationEngine::FindRegisteredPAXService(equipment);
    if (!registered) {
        // The equipment went away: nothing of it is touched, the roll fails as at a closure.
        _currentServiceDisposable.Dispose();
        // Cleared by hand before ReinitServiceValues, which then finds no equipment to give a
        // queue place or headcount back to. The action point is dropped without being freed, as it
        // went with its equipment.
        _currentServiceEquipment = nullptr;
        _countedInCurrentService = false;
        _currentActionPoint = nullptr;
        FailCurrentServiceRoll();
        ReinitServiceValues();
        TryMakeNextServiceRoll();
        return;
    }
    const ServiceFaces service(*registered);
    if (!service.Complete()) return;
    // Takes the same steps as LeaveServiceWithoutPurchase. The action point is freed first because
    // ReinitServiceValues does not do that, and the next want comes last because it may already
    // bind new equipment.
    if (service.equipment->Closed().Value()) {
        if (_currentActionPoint) {
            _currentActionPoint->SetIsOccupied(false);
            _currentActionPoint = nullptr;
        }
        FailCurrentServiceRoll();
        ReinitServiceValues();
        TryMakeNextServiceRoll();
        return;
    }
    IEngineEquipmentWithQueue& queue = *service.queue;
    switch (status) {
        case EquipmentProcessStatus::None: Report(kNoneServiceStatusError); return;
        case EquipmentProcessStatus::GoingToEntryPoint: {
            // Asked before the distance test, so a passenger can be turned away while still
            // walking to the entry.
            if (queue.WaitingPassengerShouldStop(this, remainingDistance)) {
                ServiceEquipmentIsFull(equipment, now);
                return;
            }
            if (remainingDistance >= kDestinationDelta) return;
            const int32_t inside = equipment->PassengerCount();
            // Admission needs room and, unless nobody is inside, enough time. With 3 inside and an
            // average of 60 seconds, a passenger arriving at 1000 is reckoned to finish at 1000 +
            // 60 * 4 = 1240, which may not exceed boarding time plus slack. The factors are
            // widened to 64 bits so the product does not overflow 32.
            const bool admitted =
                equipment->IsNotFull() &&
                (inside < 1 || now + static_cast<int64_t>(queue.AverageProcessWithoutEntryPointTime()) * (static_cast<int64_t>(inside) + 1) <=
                                   _boardingTheoreticalStartTime + AdmissionSlackSeconds);
            if (!admitted) {
                ServiceEquipmentIsFull(equipment, now);
                return;
            }
            // Headcount, flag and queue place are taken together on admission. Leaving must return
            // all three, which ReinitServiceValues and ReleaseGateAreaHolds do.
            equipment->SetPassengerCount(inside + 1);
            _countedInCurrentService = true;
            InitGoToWaitingPointProcess(queue);
            _currentServiceStatus = EquipmentProcessStatus::GoingToWaitingPoint;
            ChangeDestination(queue.WaitingPoint().Position(), true);
            return;
        }
        case EquipmentProcessStatus::GoingToWaitingPoint: {
            if (remainingDistance < kDestinationDelta) {
                // The first free point in the equipment's order is taken. If all are occupied, the
                // passenger falls through to the queue handling below.
                for (EnginePassengerActionPoint& point : queue.ActionPoints()) {
                    if (point.IsOccupied()) continue;
                    _currentServiceStatus = EquipmentProcessStatus::GoingToActionPoint;
                    ChangeDestination(point.Position(), true);
                    // Reserved when the walk to it begins, so the next passenger in the queue
                    // cannot choose the same point.
                    point.SetIsOccupied(true);
                    _currentActionPoint = &point;
                    queue.RemoveWaitingPassenger(this);
                    _state = PassengerState::Walking;
                    return;
                }
            }
            // Queued passengers stand one unit apart.
            const int32_t index = std::max(queue.GetPassengerIndexInWaitingPassengers(this), 0);
            _state = remainingDistance - static_cast<float>(index) < kDestinationDelta ? PassengerState::Idle : PassengerState::Walking;
            return;
        }
        case EquipmentProcessStatus::GoingToActionPoint: {
            if (remainingDistance >= kDestinationDelta) return;
            if (queue.WarpToActionPoint()) {
                // Places the passenger exactly on its destination instead of somewhere within the
                // arrival distance.
                SetPosition(_destinationQuery.Destination());
                _needsWarp = true;
            }
            // The stay is timed from arrival at the action point, so the walk and the wait in the
            // queue do not count towards it.
            _currentShopActionStartTime = now;
            _currentServiceStatus = EquipmentProcessStatus::InProgress;
            if (_currentActionPoint) SetRotation(_currentActionPoint->Rotation());
            _needsRotationUpdate = true;
            _state = PassengerState::Action;
            return;
        }
        case EquipmentProcessStatus::InProgress: {
            if (now < _currentShopActionStartTime + service.speed->TimeAtActionPoint(now)) return;
            // Kept in a local because leaving the service may run on into the boarding desk
            // process before the point is freed.
            EnginePassengerActionPoint* point = _currentActionPoint;
            // With an exit point the purchase waits until the passenger gets there, and it stays
            // in the headcount until then. Without one the purchase happens here.
            if (const EnginePoint* exit = queue.ExitPoint()) {
                _currentServiceStatus = EquipmentProcessStatus::GoingToExitPoint;
                ChangeDestination(exit->Position(), true);
                _state = PassengerState::Walking;
            } else {
                MakePurchaseAndLeaveService(now);
            }
            // The point is freed after the step; it still stands (the equipment is registered).
            if (point) point->SetIsOccupied(false);
            // Cleared just if it still names the point that was freed, so a point assigned during
            // the leaving step is kept.
            if (_currentActionPoint == point) _currentActionPoint = nullptr;
            return;
        }
        case EquipmentProcessStatus::GoingToExitPoint:
            if (remainingDistance < kDestinationDelta) MakePurchaseAndLeaveService(now);
            return;
        case EquipmentProcessStatus::Done: return;
    }
    // Each case above returns, so this is reached only by a value outside the listed statuses.
    throw std::out_of_range("status");
}

// Handles a refusal at the entry. The passenger was neither queued nor counted at that stage, so
// there is just the subscription and the pointer to drop. The roll stays pending while search time
// is left and fails otherwise.
void EnginePassenger::ServiceEquipmentIsFull(IPAXServiceEngineEquipment* equipment, int64_t now) {
    const ServiceFaces service(equipment);
    // Copied before the equipment is let go; the next search uses it to skip this equipment.
    const std::string uid = service.equipment ? service.equipment->UID() : std::string();
    if (_satisfaction)
        _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventService>(Event::ServiceBuildableIsFull, _currentRoll ? _currentRoll->TargetPaxService : nullptr,
                                                                             service.equipment ? TypeId(*service.equipment) : std::string(), 0.0f));
    _currentServiceDisposable.Dispose();
    _currentServiceEquipment = nullptr;
    _countedInCurrentService = false;
    if (now < _timeToGiveUpSearch) {
        // No new goal is set here. The passenger keeps its present one until it arrives or the
        // search, due again after the retry delay, finds something.
        if (_satisfaction) _satisfaction->CurrentStatus = Status::Searching;
        _lastServiceEquipmentTried = uid;
        _timeToNextSearchCheck = now + SecondsToRetryFullEquipment;
        return;
    }
    FailCurrentServiceRoll();
    AfterServiceRoll(false, now);
}

// Completes a use: purchase, score, release, next plan. The spending is booked while the roll is
// still current, since its service id is the key. PAX services have no shop face, so they skip the
// purchase but satisfy the roll all the same.
void EnginePassenger::MakePurchaseAndLeaveService(int64_t now) {
    const ServiceFaces service(_currentServiceEquipment);
    if (!service.Complete()) return;
    if (service.shop) {
        service.shop->MakeInGamePurchase();
        OnShopSpending(*service.shop);
    }
    const std::string type = TypeId(*service.equipment);
    SucceedCurrentServiceRoll(type);
    ReinitServiceValues();
    AfterServiceRoll(true, now);
}

// Ends a use without result. Unlike a refusal for lack of room, it tries the next want at once
// through TryMakeNextServiceRoll, with no roaming pause in between.
void EnginePassenger::LeaveServiceWithoutPurchase() {
    if (_currentActionPoint) {
        _currentActionPoint->SetIsOccupied(false);
        _currentActionPoint = nullptr;
    }
    FailCurrentServiceRoll();
    ReinitServiceValues();
    TryMakeNextServiceRoll();
}

void EnginePassenger::OnCurrentServiceEquipmentClosed(bool closed) {
    // The value false, for open equipment, needs no reaction. The second test covers a closure
    // that arrives after the equipment was already let go.
    if (!closed || !_currentServiceEquipment) return;
    LeaveServiceWithoutPurchase();
}

// Scores the roll as preference bonus times diminishing return. With a bonus of 0.2 and a factor
// of 0.5 for one earlier use, the score is 1.2 * 0.5 = 0.6. The first matching preference decides
// the bonus, and without a match it is 1.
void EnginePassenger::SucceedCurrentServiceRoll(const std::string& buildableId) {
    if (!_satisfaction || !_currentRoll) return;
    float bonus = 1.0f;
    if (const AirlinePaxSatisfaction* settings = SettingsOf(_flight))
        for (const AirlinePaxSatisfactionPreferredService& preference : settings->ServicePreferences())
            if (preference.Shop() && preference.Shop()->Id() == buildableId) {
                bonus = 1.0f + preference.BonusPercentage();
                break;
            }
    // Counted before UpdateRoll is given the same id for this roll, so the present use is not
    // among the earlier ones.
    size_t earlier = 0;
    for (const PAXSatisfaction::RollPtr& roll : _satisfaction->ServiceRolls())
        if (roll && roll->BuildableId() == buildableId) ++earlier;
    PaxServiceConfig* service = _currentRoll->TargetPaxService;
    // An empty list of factors counts every use fully.
    const float factor = service ? service->DiminishingReturnFor(earlier) : 1.0f;
    const float score = bonus * factor;
    _satisfaction->UpdateRoll(*_currentRoll, Roll::RollState::Success, score, buildableId);
    _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventService>(Event::RollSatisfied, service, buildableId, score));
}

// Settles the current roll with score 0 and no buildable. It releases nothing, so callers must
// free the equipment themselves.
void EnginePassenger::FailCurrentServiceRoll() {
    if (!_satisfaction || !_currentRoll) return;
    _satisfaction->UpdateRoll(*_currentRoll, Roll::RollState::Failed, 0.0f, std::string());
    _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventService>(Event::RollFailed, _currentRoll->TargetPaxService, std::string(), 0.0f));
}

// Chooses what follows a settled roll: the boarding desk if one is assigned, roaming until the
// next roll while shopping time is left, or Done. In the last two cases the passenger starts a new
// walk.
void EnginePassenger::AfterServiceRoll(bool success, int64_t now) {
    if (_engineBoardingDesk) {
        NotShoppingAnymore();
        InitBoardingDeskProcess(now);
        GoToBoardingDesk(false);
        return;
    }
    if (now < StopShoppingTime()) {
        const AirlinePaxSatisfaction* settings = SettingsOf(_flight);
        const int64_t between = settings ? settings->SecondsBetweenActions() : 0;
        if (_satisfaction) _satisfaction->CurrentStatus = Status::Roaming;
        // After a success the airline's pause applies, after a failure a fixed one. Without
        // airline settings the pause after a success is 0, so the next roll is due on the next
        // check.
        _timeToNextServiceRoll = now + (success ? between : SecondsToRoamAfterFailure);
    } else if (_satisfaction) {
        _satisfaction->CurrentStatus = Status::Done;
    }
    WalkAround();
}

// Ends the hold on the current equipment: subscription, queue place and headcount. It does not
// free an action point or a seat, which callers do themselves. A second call finds no equipment
// and changes no count.
void EnginePassenger::ReinitServiceValues() {
    _currentServiceDisposable.Dispose();
    if (_currentServiceEquipment) {
        if (const PAXServiceFaces* registered = SimulationEngine::FindRegisteredPAXService(_currentServiceEquipment)) {
            // A passenger leaving from the queue leaves no place behind in it.
            if (registered->queue) registered->queue->RemoveWaitingPassenger(this);
            if (_countedInCurrentService) _currentServiceEquipment->SetPassengerCount(_currentServiceEquipment->PassengerCount() - 1);
        }
        _currentServiceEquipment = nullptr;
    }
    _countedInCurrentService = false;
    _currentServiceStatus = EquipmentProcessStatus::Done;
}

// Adds the shop's income per passenger to the running total for the service of the current roll.
// The sum is formed in 64 bits and then capped: 2147483000 plus 1000 is stored as 2147483647
// instead of wrapping to a negative amount.
void EnginePassenger::OnShopSpending(const EngineShop& shop) {
    const std::string service = _currentRoll ? ServiceIdOf(_currentRoll->TargetPaxService) : std::string();
    int32_t spent = 0;
    rx::ReactiveDictionary<std::string, int32_t>& spendings = SpendingsByServiceTag();
    spendings.TryGetValue(service, spent);
    const int64_t total = static_cast<int64_t>(spent) + static_cast<int64_t>(Rounding::SaturateToInt32(shop.IncomeByPaxAmount()));
    spendings.Set(service, Rounding::SaturateToInt32(total));
}

// --- Small steps -----------------------------------------------------------------------------------

void EnginePassenger::RoamUntilNextServiceRoll(int64_t seconds, int64_t now) {
    // Roaming status and due time belong together, since ManageInGameGate reads the time in that
    // status to start the next roll.
    if (_satisfaction) _satisfaction->CurrentStatus = Status::Roaming;
    _timeToNextServiceRoll = now + seconds;
    WalkAround();
}

void EnginePassenger::WalkAround() {
    DefineNewWalkDestination();
    _state = PassengerState::Walking;
}

void EnginePassenger::Sit() {
    _state = PassengerState::Sit;
    // Turns the passenger the way the seat faces. The flag below is raised even without a seat
    // point.
    if (_engineWaitingPoint) SetRotation(_engineWaitingPoint->Rotation());
    _needsRotationUpdate = true;
}

// Just forgets the seat. Marking it free is up to the caller and has to come first, because the
// pointer is gone afterwards.
void EnginePassenger::RemoveWaitingPoint() {
    _engineWaitingPoint = nullptr;
    _engineWaitingPointSeatPackage = nullptr;
}

void EnginePassenger::GoToNextStep(EquipmentProcessStatus status, engine::Vector3 position) {
    _currentServiceStatus = status;
    ChangeDestination(position, true);
}

void EnginePassenger::InitGoToWaitingPointProcess(IEngineEquipmentWithQueue& equipment) { equipment.AddWaitingPassenger(this); }

// --- Random gate positions ---------------------------------------------------------------------

engine::Vector3 EnginePassenger::RandomUnoccupiedGateAreaPosition() {
    const EngineTerminalGrid& grid = SimulationEngine::EngineTerminalGrid();
    const auto& cells = grid.GateCells();
    if (cells.empty()) {
        // No cell to roam to: the passenger heads for the middle of the gate area.
        _currentCell = nullptr;
        return grid.GateAreaCenter();
    }
    const std::vector<const EngineGridCell*>& free = grid.FreeGateCells();
    // The first gate cell is the fallback when no cell is free, so a crowded gate area still gives
    // a goal.
    const EngineGridCell* chosen = cells.front();
    if (!free.empty()) chosen = free[static_cast<size_t>(engine::Random::Range(0, Rounding::SaturateToInt32(static_cast<int64_t>(free.size()))))];
    // Remembers the cell the goal was drawn from; with several tries in RandomGateAreaPosition,
    // the last one drawn remains.
    _currentCell = chosen;
    return grid.CellCenter(*chosen);
}

engine::Vector3 EnginePassenger::RandomGateAreaPosition() {
    engine::Vector3 candidate;
    // Draws again until a walkable position lies within the search distance, and returns that
    // position instead of the cell centre. If every try misses, the last centre drawn is returned
    // although no walkable point was found near it.
    for (int32_t attempt = 0; attempt < GatePositionTries; ++attempt) {
        candidate = RandomUnoccupiedGateAreaPosition();
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(candidate, hit, GatePositionSearchDistance, engine::NavMesh::AllAreas)) return hit.position;
    }
    return candidate;
}

void EnginePassenger::DefineNewWalkDestination() {
    // "RandomWalk<index>", joined on the stack: a roaming passenger reseeds at every new goal.
    constexpr std::string_view walkKey = RandomWalkSeedKey;
    // Room for the prefix and the number: a 32-bit index needs at most 11 characters, as in
    // -2147483648.
    char key[walkKey.size() + 12];
    walkKey.copy(key, walkKey.size());
    // to_chars writes no terminating zero, so the length of the key is taken from the end pointer
    // it returns.
    const auto end = std::to_chars(key + walkKey.size(), key + sizeof(key), _walkingRandomPositionIndex).ptr;
    // Must come before the position is drawn, so that the draw depends on this walk's index. The
    // increment afterwards gives the next walk another key: index 3 is followed by 4.
    UpdateRandomSeed(std::string_view(key, static_cast<size_t>(end - key)));
    ++_walkingRandomPositionIndex;
    ChangeDestination(RandomGateAreaPosition(), false);
}

}  // namespace airport

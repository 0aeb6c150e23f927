#include "game/simulation/core/LightSimulationPassengers.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/config/FinancialOperationConfig.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxDensityInfo.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/data/config/ShopInfo.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/profiler/MemoryUtils.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/GameEventLog.h"
#include "game/simulation/core/PaxDensityManager.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/IEnginePassengerFactory.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"

namespace airport::light_simulation_passengers {
namespace {

using Step = std::function<bool()>;
using PassengerList = std::vector<EnginePassenger*>;

// The stage lists of a chunk's passenger steps, kept from chunk to chunk and emptied after use:
// each list made anew asked for large blocks, and each such request made the allocator sweep the
// many small blocks the chunk had freed (no replay runs while another does).
struct StageLists {
    PassengerList departing, atCheckIn, afterCheckIn, atSecurity, afterSecurity, boarding;
    PassengerList atPoliceControl, afterPoliceControl;
};

StageLists& Stages() {
    static StageLists lists;
    return lists;
}

// The list emptied, with room for `size` passengers.
PassengerList& Emptied(PassengerList& list, size_t size) {
    list.clear();
    list.reserve(size);
    return list;
}

// A passenger who missed its flight: its desks are freed from when its aircraft left the ramp.
void RemovePassengerAndClearEquipmentsAtDepartureTime(EnginePassenger& passenger) {
    passenger.DestroyPassenger(true);
    passenger.ClearCurrentlyUsedEquipments(passenger.OfflineDeadline());
}

void SpawnPassenger(EnginePassenger& passenger) {
    SimulationEngine::AddPassenger(&passenger);
    passenger.SetNeedsWarp(true);
}

// Runs the passenger's stage up to `now` and routes it by the result: still inside (handed over
// at the last chunk, unless its aircraft has left the ramp), missed (destroyed as missed), or on
// to the next stage; with no next stage its journey is over and it leaves the world.
void SpawnPassengerOrAddItToNextList(int64_t now, EnginePassenger& passenger, const Step& step, PassengerList* next) {
    if (step()) {
        if (passenger.IsOnDeparture() && now >= passenger.OfflineDeadline())
            RemovePassengerAndClearEquipmentsAtDepartureTime(passenger);
        else if (LightSimulation::IsLastSimulation())
            SpawnPassenger(passenger);
        return;
    }
    if (passenger.NeedsDestroy()) {
        RemovePassengerAndClearEquipmentsAtDepartureTime(passenger);
        return;
    }
    if (next)
        next->push_back(&passenger);
    else
        passenger.DestroyPassenger(false);
}

template <class Key>
void SortBy(PassengerList& list, Key key) {
    std::sort(list.begin(), list.end(), [&key](const EnginePassenger* a, const EnginePassenger* b) { return key(*a) < key(*b); });
}

const PaxSatisfactionConfig* SatisfactionConfig() {
    const GamePaxSatisfaction* holder = GamePaxSatisfaction::Instance();
    return holder ? holder->Config() : nullptr;
}

std::string Localized(const std::string& key) { return Lingwell::LocalizedString::FromKey(key).ToString(); }

bool IsGone(const EngineAircraft* aircraft) { return aircraft && aircraft->Status().Value() == AircraftStatus::Gone; }

}  // namespace

ShoppingQueue::ShoppingQueue(std::vector<std::pair<int64_t, EnginePassenger*>> bySecurityExit) : _waiting(std::move(bySecurityExit)) {
    Feed();
}

void ShoppingQueue::Feed() {
    const size_t end = std::min(_waiting.size(), _nextToFeed + static_cast<size_t>(kMaxPassengersInShoppingSortedList));
    for (; _nextToFeed < end; ++_nextToFeed) Insert(_waiting[_nextToFeed].first, _waiting[_nextToFeed].second);
}

void ShoppingQueue::RefillIfNeeded() {
    if (_queue.size() < static_cast<size_t>(kMaxPassengersInShoppingSortedList / 2) && _nextToFeed < _waiting.size()) Feed();
}

// Play stops a passenger's shopping before its own wave's planned boarding, however late the
// aircraft boards; the flight's real boarding would let a late aircraft's passengers shop on.
int64_t ShoppingLimit(const EnginePassenger& passenger, int64_t now, int64_t minimumTimeToShop) {
    return std::min(passenger.StopShoppingTime(), now - minimumTimeToShop);
}

void AddPassengersToSimulationIfNeeded(int64_t now, IEngineAircraft& aircraft) {
    auto* pax = dynamic_cast<EngineAircraft*>(&aircraft);
    IFlight* flight = aircraft.GetFlight();
    if (!pax || !flight || aircraft.IsApproaching() || flight->IsCancelled()) return;
    auto* paxFlight = dynamic_cast<PAXFlight*>(flight);
    if (!paxFlight) return;
    PassengerList departing = GetOnDeparturePassengers(now, *paxFlight, *pax);
    PassengerList& onDeparture = LightSimulation::OnDeparturePassengersToSimulate();
    onDeparture.insert(onDeparture.end(), departing.begin(), departing.end());
    PassengerList& onArrival = LightSimulation::OnArrivalPassengersToSimulate();
    onArrival.insert(onArrival.end(), pax->DisembarkingPassengersToSimulate.begin(), pax->DisembarkingPassengersToSimulate.end());
}

PassengerList GetOnDeparturePassengers(int64_t now, PAXFlight& flight, EngineAircraft& aircraft) {
    PassengerList passengers;
    const PAXAircraftType* type = flight.AircraftType();
    const PaxDensityInfo* density = type ? type->GetPaxDensityInfo() : nullptr;
    const int64_t start = flight.TheoreticalLandingStartTime() - (density ? density->StartToArriveBeforeLandingInSec() : 0);
    if (now < start) return passengers;
    const Pellumbra::PassengerFlowComputerOnDeparture computer = SimulationUtils::GetPassengerFlowComputerOnDeparture(flight);
    const int64_t end = flight.TheoreticalTakeOffEndTime();
    // The twins are made here from the arrival times alone; the spawner keeps the rest's flow.
    const std::vector<int64_t> arrived = computer.GetPassengerDepartureTimes(start, std::min(now, end));
    Pellumbra::PassengerFlow rest = computer.GetPassengerDepartureFlow(now, end);
    const auto count = static_cast<int32_t>(arrived.size());
    // The spawner brings the rest after the replay; a registration of an earlier chunk is replaced.
    GameEngine::RemovePaxDensity(flight);
    if (PaxDensityProgress* progress = GameEngine::CreatePaxDensityProgress(flight, std::move(rest)))
        progress->PaxAlreadyInTerminal = count;
    IEnginePassengerFactory* factory = IEnginePassengerFactory::Current();
    if (!factory) return passengers;
    passengers.reserve(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) {
        EnginePassenger* passenger =
            factory->MakeEnginePassenger(&flight, arrived[static_cast<size_t>(k)], true, k, engine::Vector3(0, 0, 0));
        // One that found no open check-in desk left the airport as it was made.
        if (!passenger || passenger->NeedsDestroy()) continue;
        passenger->SetEngineAircraft(&aircraft);
        passengers.push_back(passenger);
    }
    return passengers;
}

engine::Routine SimulateOnDeparturePassengers(int64_t userSaveTime, int64_t now) {
    LightSimulation::UpdatePassengersToSimulateCount();
    LightSimulation::UpdatePaxSimulationStatus("Terminal arrival");
    co_yield engine::NextFrame{};

    StageLists& stages = Stages();
    const PassengerList& toSimulate = LightSimulation::OnDeparturePassengersToSimulate();
    PassengerList& departing = Emptied(stages.departing, toSimulate.size());
    departing.assign(toSimulate.begin(), toSimulate.end());
    std::stable_sort(departing.begin(), departing.end(),
                     [](const EnginePassenger* a, const EnginePassenger* b) { return a->SpawnTime() < b->SpawnTime(); });
    PassengerList& atCheckIn = Emptied(stages.atCheckIn, departing.size());
    for (EnginePassenger* p : departing)
        SpawnPassengerOrAddItToNextList(now, *p, [p, now] { return p->SimulateGoToCheckInDesk(now); }, &atCheckIn);
    LightSimulation::UpdatePaxSimulationStatus("Check-in");
    co_yield engine::NextFrame{};

    SortBy(atCheckIn, [](const EnginePassenger& p) { return p.CheckinDeskEntryTime(); });
    PassengerList& afterCheckIn = Emptied(stages.afterCheckIn, atCheckIn.size());
    for (EnginePassenger* p : atCheckIn) {
        p->SimulationSetDensitySatisfaction(Area::CheckIn);
        SpawnPassengerOrAddItToNextList(now, *p, [p, now] { return p->SimulateCheckInDeskProcessWithQueue(now); }, &afterCheckIn);
    }
    engine::Debug::Log("Used memory at security: " + NumberFormat::Format(MemoryUtils::UsedMemory(), "", CultureInfo::InvariantCulture()));
    LightSimulation::UpdatePaxSimulationStatus("Security");
    co_yield engine::NextFrame{};

    SortBy(afterCheckIn, [](const EnginePassenger& p) { return p.CheckinDeskExitTime(); });
    PassengerList& atSecurity = Emptied(stages.atSecurity, afterCheckIn.size());
    for (EnginePassenger* p : afterCheckIn) {
        p->SimulationSetSpeedSatisfaction(Area::CheckIn);
        // Told once over the chunks: a check-in of an earlier chunk was told there.
        if (p->CheckinDeskExitTime() < now && p->CheckinDeskExitTime() > userSaveTime)
            platform::Messenger::Broadcast<EnginePassenger*>(BroadcastEvents::PAXCheckedIn, p);
        p->InitSecurityGateProcess();
        if (p->NeedsDestroy()) continue;  // no open security gate: it has left the airport
        SpawnPassengerOrAddItToNextList(now, *p, [p, now] { return p->SimulateGoToSecurityGate(now); }, &atSecurity);
    }
    co_yield engine::NextFrame{};

    SortBy(atSecurity, [](const EnginePassenger& p) { return p.SecurityGateEntryTime(); });
    PassengerList& afterSecurity = Emptied(stages.afterSecurity, atSecurity.size());
    for (EnginePassenger* p : atSecurity) {
        p->SimulationSetDensitySatisfaction(Area::Security);
        SpawnPassengerOrAddItToNextList(now, *p, [p, now] { return p->SimulateSecurityGateProcessWithQueue(now); }, &afterSecurity);
    }
    LightSimulation::UpdatePaxSimulationStatus("Boarding");
    co_yield engine::NextFrame{};

    SortBy(afterSecurity, [](const EnginePassenger& p) { return p.SecurityGateExitTime(); });
    PassengerList& boarding = Emptied(stages.boarding, afterSecurity.size());
    for (EnginePassenger* p : afterSecurity) {
        p->SimulationSetSpeedSatisfaction(Area::Security);
        SpawnPassengerOrAddItToNextList(now, *p, [p, now] { return p->SimulateOnDepartureAfterSecurityGate(now); }, &boarding);
    }
    SortBy(boarding, [](const EnginePassenger& p) { return p.BoardingDeskEntryTime(); });
    for (EnginePassenger* p : boarding) {
        p->SimulationSetDensitySatisfaction(Area::Boarding);
        SpawnPassengerOrAddItToNextList(now, *p, [p, now, userSaveTime] { return p->SimulateBoardingProcess(now, userSaveTime); }, nullptr);
    }
    int32_t boarded = 0;
    for (const EnginePassenger* p : afterSecurity)
        if (p->CountAsBoarded() && p->BoardingDeskExitTime() > userSaveTime) ++boarded;
    platform::Messenger::Broadcast<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::Boarded, boarded);
    int32_t missed = 0;
    for (const EnginePassenger* p : departing)
        if (p->FlightMissed()) ++missed;
    engine::Debug::Log("[Simulation] Departing passengers: " + std::to_string(departing.size()) + ", past security " +
                       std::to_string(afterSecurity.size()) + ", boarded " + std::to_string(boarded) + ", missed " + std::to_string(missed));
    // The twins may be freed at the chunk's end: none stays listed.
    for (PassengerList* list : {&departing, &atCheckIn, &afterCheckIn, &atSecurity, &afterSecurity, &boarding}) list->clear();
}

engine::Routine SimulateOnDeparturePassengersShopping(int64_t userSaveTime, int64_t now) {
    LightSimulation::UpdatePaxSimulationStatus("Satisfaction and flight processing");
    const PaxSatisfactionConfig* config = SatisfactionConfig();
    const int64_t minimumTimeToShop = config ? config->SimulationMinimumTimeToShop() : 0;

    // A flight is complete once each of its passengers past security has finished here: those
    // who left before security (destroyed with their aircraft gone) are not waited for.
    // Ordered containers: a hash table's regrowth asks for one large block after another, and
    // each such request makes the allocator merge every small block freed so far, a cost that
    // grows with the replay's span. Only looked up, so the order changes nothing.
    std::map<const PAXFlight*, size_t> required;
    std::map<const PAXFlight*, size_t> processedPax;
    std::set<const PAXFlight*> processedFlights;
    int totalProcessedFlights = 0;
    // Processes the flight once, when its take-off ended in this chunk (an earlier chunk's or
    // play's was processed there). A take-off this replay booked is scored with it, even where the
    // replay's reckoning ends it before the save; one booked before (its record landed with its
    // charge) never again.
    const auto processFlight = [&](EngineAircraft& aircraft) {
        PAXFlight* flight = aircraft.Flight();
        if (!flight || !processedFlights.insert(flight).second) return false;
        using Booking = EngineAircraft::OfflineTakeOffBooking;
        const Booking booking = aircraft.OfflineTakeOffBooked();
        if (booking == Booking::BookedByReplay || (booking == Booking::NotEnded && userSaveTime < aircraft.EndOfTakeOff())) {
            aircraft.ProcessFlightPerformance();
            platform::Messenger::Broadcast<IFlight*>(BroadcastEvents::FlightTookOff, static_cast<IFlight*>(flight));
        }
        for (EnginePassenger* p : flight->BoardingPassengers())
            if (p) p->SimulationFlightProcessed();
        flight->ClearBoardingPassengers();
        ++totalProcessedFlights;
        return true;
    };

    std::vector<std::pair<int64_t, EnginePassenger*>> list;
    for (EnginePassenger* p : LightSimulation::OnDeparturePassengersToSimulate()) {
        // Straight from security to the desk: no gate area, so no shopping.
        if (p->LeftSecurityForBoarding()) {
            if (PAXSatisfaction* satisfaction = p->Satisfaction()) satisfaction->ChangeStatus(PAXSatisfaction::TerminalStatus::Done);
            p->SetShopping(false);
            continue;
        }
        if (p->SecurityGateExitTime() != 0) {
            list.emplace_back(p->SecurityGateExitTime(), p);
            ++required[p->Flight()];
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ShoppingQueue queue(std::move(list));
    while (!queue.Empty()) {
        const auto [t, p] = queue.Front();
        PAXFlight* flight = p->Flight();
        const int64_t boardingTime = flight->RealBoardingTime();
        const int64_t limit = ShoppingLimit(*p, now, minimumTimeToShop);
        const std::optional<int64_t> next = p->LightSimulateNextShopping(t, limit, userSaveTime);
        PAXSatisfaction* satisfaction = p->Satisfaction();
        const auto hasPendingRoll = [satisfaction] {
            if (!satisfaction) return false;
            for (const auto& roll : satisfaction->ServiceRolls())
                if (roll && roll->CurrentState() == PAXSatisfactionRoll::RollState::NotTriggered) return true;
            return false;
        };
        queue.PopFront();
        if (next) {
            if (hasPendingRoll()) {
                queue.Insert(*next, p);
                continue;
            }
            if (satisfaction) satisfaction->ChangeStatus(PAXSatisfaction::TerminalStatus::Done);
            p->SetShopping(boardingTime == 0 || now < boardingTime);
        } else if (boardingTime != 0 && now >= boardingTime) {
            if (satisfaction) satisfaction->ChangeStatus(PAXSatisfaction::TerminalStatus::Done);
            p->SetShopping(p->BoardingRealStartTime() == 0);
        } else if (boardingTime != 0 && limit >= boardingTime) {
            if (satisfaction) satisfaction->ChangeStatus(PAXSatisfaction::TerminalStatus::Done);
            p->SetShopping(true);
        } else {
            if (hasPendingRoll()) {
                satisfaction->ChangeStatus(PAXSatisfaction::TerminalStatus::Roaming);
                p->SetTimeToNextServiceRoll(now + engine::Random::Range(1, 120));
            } else if (satisfaction) {
                satisfaction->ChangeStatus(PAXSatisfaction::TerminalStatus::Done);
            }
            p->SetShopping(true);
        }
        // Finished: its flight may be complete now.
        EngineAircraft* aircraft = p->EngineAircraft();
        if (++processedPax[flight] == required[flight] && IsGone(aircraft) && processFlight(*aircraft) &&
            totalProcessedFlights % kProcessedFlightsPerFrame == 0)
            co_yield engine::NextFrame{};
        queue.RefillIfNeeded();
    }
    // A gone flight none of whose passengers got past security was waited for by nobody above.
    for (EngineAircraft* aircraft : LightSimulation::PaxAircraftToSimulateList()) {
        if (!IsGone(aircraft) || !aircraft->Flight()) continue;
        const PAXFlight* flight = aircraft->Flight();
        if (processedPax[flight] == required[flight]) processFlight(*aircraft);
    }
    co_yield engine::NextFrame{};
}

engine::Routine InitCurrentlyBoardingPassengers() {
    LightSimulation::UpdateSimulationText(Localized("Loading/Simulation/PreparingPax"), true);
    co_yield engine::NextFrame{};
    // The aircraft handed over while boarding call the live passengers of their flight that have
    // not begun boarding.
    for (EngineAircraft* aircraft : LightSimulation::CurrentlyBoardingAircraft()) aircraft->InitPassengersToBoardListDuringSimulation();
}

engine::Routine EarnShopMoney() {
    LightSimulation::UpdateSimulationText(Localized("Loading/Simulation/EarningPaxShoppingMoney"), true);
    co_yield engine::NextFrame{};
    for (EngineShop* shop : SimulationEngine::EngineShops()) {
        if (!shop) continue;
        const ShopInfo* info = shop->Info();
        if (!info) continue;
        const FinancialOperationConfig& income = info->IncomeByPax();
        for (const auto& [day, amount] : shop->SimulationShopPurchases)
            CurrencyManager::Earn(FinancialOperation(income.Id(), income.Currency(), amount, FinancialOperationCategory::Default, day, false),
                                  "none");
    }
}

engine::Routine SimulateOnArrivalPassengers(int64_t, int64_t now) {
    LightSimulation::UpdatePaxSimulationStatus("Leaving the aircraft");
    co_yield engine::NextFrame{};
    StageLists& stages = Stages();
    PassengerList& atPoliceControl = Emptied(stages.atPoliceControl, LightSimulation::OnArrivalPassengersToSimulate().size());
    for (EnginePassenger* p : LightSimulation::OnArrivalPassengersToSimulate())
        SpawnPassengerOrAddItToNextList(now, *p, [p, now] { return p->SimulateGoFromAircraftToPoliceControl(now); }, &atPoliceControl);
    LightSimulation::UpdatePaxSimulationStatus("Police Control");
    co_yield engine::NextFrame{};

    SortBy(atPoliceControl, [](const EnginePassenger& p) { return p.PoliceControlEntryTime(); });
    PassengerList& afterPoliceControl = Emptied(stages.afterPoliceControl, atPoliceControl.size());
    for (EnginePassenger* p : atPoliceControl) {
        p->SimulationSetDensitySatisfaction(Area::PoliceControl);
        SpawnPassengerOrAddItToNextList(now, *p, [p, now] { return p->SimulatePoliceControlProcessWithQueue(now); }, &afterPoliceControl);
    }
    LightSimulation::UpdatePaxSimulationStatus("Leaving the terminal");
    co_yield engine::NextFrame{};

    platform::Messenger::Broadcast<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::PoliceControl,
                                                      static_cast<int32_t>(afterPoliceControl.size()));
    for (EnginePassenger* p : afterPoliceControl) {
        p->SimulationSetSpeedSatisfaction(Area::PoliceControl);
        SpawnPassengerOrAddItToNextList(now, *p, [p, now] { return p->SimulatePassengerGoingToTerminalExit(now); }, nullptr);
        // Out of the terminal: arrived, as play tells when an arrival's object goes.
        if (p->TerminalExitTime() != 0) GameEventLog::PassengerArrived(*p, p->TerminalExitTime());
    }
    atPoliceControl.clear();
    afterPoliceControl.clear();
}

}  // namespace airport::light_simulation_passengers

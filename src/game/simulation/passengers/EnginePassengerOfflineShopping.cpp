// The offline gate area: one wanted service per call, played against the shops, PAX services and
// seats without walking. The equipment free earliest is taken and booked (a shop's or service's
// LastFreedTime, a seat's OccupiedUntil), so that passengers asked later in the same replay queue
// behind those asked before; the roll is scored as the live gate area scores it.
#include "game/simulation/passengers/EnginePassenger.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/EngineSeatPackageInfo.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EnginePAXService.h"
#include "game/simulation/equipment/EnginePassengerWaitingPoint.h"
#include "game/simulation/equipment/EngineSeatPackage.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"

namespace airport {
namespace {

using Roll = PAXSatisfactionRoll;
using ShoppingEvent = PAXSatisfactionEvent::SatisfactionEvent;

// Granted to shops and PAX services but not to seats: if the search is given up at 1600, a shop
// that is free before 1900 can still be taken, while a seat must be free before 1600.
constexpr int64_t kExtraSecondsToLookForShop = 300;
// Takes the place of the airline's pause between actions when nothing was found.
constexpr int64_t kPauseAfterFailedRoll = 60;

// Keyed by the id of the offered service, so equipment offering several services is listed under
// each of them. The pointers are borrowed from the engine and hold only as long as the equipment
// does, which is why the tables are rebuilt and not kept up to date.
struct ShoppingTables {
    std::map<std::string, std::vector<EngineShop*>> shops;
    std::map<std::string, std::vector<EnginePAXService*>> services;
    std::map<std::string, std::vector<EngineSeatPackage*>> seats;
};
ShoppingTables& Tables() {
    static ShoppingTables tables;
    return tables;
}
// Empties the tables on a reset, so that no pointer to equipment of an earlier run stays behind.
const RuntimeReset kShoppingTablesReset("EnginePassenger.ShoppingTables", [] { Tables() = ShoppingTables{}; });

template <class T>
void AddByService(std::map<std::string, std::vector<T*>>& table, T* equipment, const std::vector<PaxServiceConfig*>& offered) {
    for (const PaxServiceConfig* service : offered)
        if (service) table[service->Id()].push_back(equipment);
}

// Null means that nothing open offers the service. A key is created only together with its first
// entry, so a list that is found is never empty; LightSimulateNextShopping chooses its branches by
// this.
template <class T>
const std::vector<T*>* Find(const std::map<std::string, std::vector<T*>>& table, const std::string& tag) {
    const auto found = table.find(tag);
    return found == table.end() ? nullptr : &found->second;
}

const std::string& TypeIdOf(const IEngineEquipment& equipment) {
    // Static because the function returns a reference, which has to stay valid after the call.
    static const std::string none;
    const EquipmentInfo* info = equipment.EquipmentInfo();
    return info ? info->Id() : none;
}

const std::string& PackageTypeIdOf(const EngineSeatPackage& package) {
    static const std::string none;
    const EngineSeatPackageInfo* info = package.SeatPackageInfo();
    return info ? info->Id() : none;
}

// Used for service durations, so negative results become 0 and a booking can never end before it
// starts. Halves go to even: 2.5 gives 2.
int64_t RoundEven(double value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
    if (rounded <= 0.0) return 0;
    return static_cast<int64_t>(rounded);
}

// Among the equipment passing `accept`, the one free earliest (the first listed on a tie).
template <class T, class Accept>
T* EarliestFree(const std::vector<T*>& list, Accept accept) {
    T* best = nullptr;
    for (T* equipment : list)
        if (equipment && accept(*equipment) && (!best || equipment->GetLastFreedTime() < best->GetLastFreedTime())) best = equipment;
    return best;
}

}  // namespace

// Has to run before LightSimulateNextShopping, which looks only in these tables. Closed equipment
// is left out here and not tested again later, so a change of state shows only after the next
// setup.
void EnginePassenger::SetupShopsForSimulation() {
    ShoppingTables& tables = Tables();
    tables = ShoppingTables{};
    for (EngineShop* shop : SimulationEngine::EngineShops())
        if (shop && !shop->Closed().Value()) AddByService(tables.shops, shop, shop->PaxServices());
    for (EnginePAXService* service : SimulationEngine::EnginePAXServices())
        if (service && !service->Closed().Value()) AddByService(tables.services, service, service->PaxServices());
    for (EngineSeatPackage* package : SimulationEngine::EngineSeatPackages())
        if (package && !package->Closed().Value()) AddByService(tables.seats, package, package->PaxServices());
}

void EnginePassenger::LightSimulateWalkAround(int64_t) {
    // The time argument is not used: the place is random and not derived from how long the
    // passenger has been in the gate area. The position is set before a new walk destination is
    // chosen.
    SetPosition(RandomGateAreaPosition());
    DefineNewWalkDestination();
    _needsWarp = true;
    _state = PassengerState::Walking;
}

// Settles at most one roll per call, as succeeded or failed. The result is the time at which the
// passenger may ask again; nullopt means that it is finished, because no roll is left, it has no
// satisfaction record, or the next request would not fall before `timeLimit`.
std::optional<int64_t> EnginePassenger::LightSimulateNextShopping(int64_t now, int64_t timeLimit, int64_t userSaveTime) {
    if (timeLimit < now || !_satisfaction) return std::nullopt;
    PAXSatisfaction::RollPtr roll;
    // Rolls are served in list order, and those already triggered are passed over, so repeated
    // calls work through the list.
    for (const PAXSatisfaction::RollPtr& candidate : _satisfaction->ServiceRolls())
        if (candidate && candidate->CurrentState() == Roll::RollState::NotTriggered) {
            roll = candidate;
            break;
        }
    if (!roll) return std::nullopt;

    const Airline* airline = _flight->GetAirline();
    const AirlinePaxSatisfaction* settings = airline ? airline->PaxSatisfaction() : nullptr;
    const GamePaxSatisfaction* holder = GamePaxSatisfaction::Instance();
    const PaxSatisfactionConfig* config = holder ? holder->Config() : nullptr;
    _currentRoll = roll;
    // Without airline settings the search gives up at `now`, so only a seat already free can be
    // taken, while shops and services keep the extra time.
    _timeToGiveUpSearch = now + (settings ? settings->SecondsToLookForSuitableBuildable() : 0);
    const int64_t timeToGiveUpSearchForShop = _timeToGiveUpSearch + kExtraSecondsToLookForShop;
    _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventService>(ShoppingEvent::LookingForServiceTag, roll->TargetPaxService,
                                                                         std::string(), 0.0f));
    // Only preferences that name a shop are collected, but the ids are compared with the types of
    // services and seat packages too.
    std::vector<std::string> preferred;
    if (settings)
        for (const AirlinePaxSatisfactionPreferredService& preference : settings->ServicePreferences())
            if (preference.Shop()) preferred.push_back(preference.Shop()->Id());
    const auto isPreferred = [&preferred](const std::string& id) {
        return !id.empty() && std::find(preferred.begin(), preferred.end(), id) != preferred.end();
    };
    const std::string tag = roll->TargetPaxService ? roll->TargetPaxService->Id() : std::string();
    const ShoppingTables& tables = Tables();
    const auto* shops = Find(tables.shops, tag);
    const auto* services = Find(tables.services, tag);
    const auto* packages = Find(tables.seats, tag);
    const PAXSatisfaction& satisfaction = *_satisfaction;

    EngineShop* shop = nullptr;
    EnginePAXService* service = nullptr;
    EnginePassengerWaitingPoint* seat = nullptr;
    // The free seat of the packages passing `accept` that is free earliest.
    const auto earliestSeat = [&](auto accept) {
        // Valid only where `packages` is not null, which both callers test first. `accept` is
        // asked once per package, because the type and the usage limit belong to the package and
        // not to the seat. On a tie the first seat met is kept.
        EnginePassengerWaitingPoint* best = nullptr;
        for (EngineSeatPackage* package : *packages) {
            if (!package || !accept(*package)) continue;
            for (const auto& point : package->EngineWaitingPoints())
                if (point && point->OccupiedUntil() < _timeToGiveUpSearch && (!best || point->OccupiedUntil() < best->OccupiedUntil()))
                    best = point.get();
        }
        return best;
    };
    // Preferred pass: a preferred type not used yet.
    const auto preferredUnused = [&](const std::string& id) { return isPreferred(id) && !satisfaction.HasAlreadyUsedBuildableId(id); };
    // The branches exclude each other: as soon as any shop offers the service, PAX services and
    // seats are not tried in this pass, even if no preferred shop fits. The general pass does fall
    // through from one kind to the next.
    if (shops) {
        shop = EarliestFree(*shops, [&](const EngineShop& e) {
            return preferredUnused(TypeIdOf(e)) && e.GetLastFreedTime() < timeToGiveUpSearchForShop;
        });
    } else if (services) {
        service = EarliestFree(*services, [&](const EnginePAXService& e) {
            return preferredUnused(TypeIdOf(e)) && e.GetLastFreedTime() < timeToGiveUpSearchForShop;
        });
    } else if (packages) {
        seat = earliestSeat([&](const EngineSeatPackage& p) { return preferredUnused(PackageTypeIdOf(p)); });
    }
    // General pass.
    if (!shop && !service && !seat) {
        if (shops) {
            const auto usable = [&](const EngineShop& e) {
                // CanUseBuildableId sets the cap on repeated use per type, so a type used before
                // can be taken again here, unlike in the preferred pass.
                return e.GetLastFreedTime() < timeToGiveUpSearchForShop && satisfaction.CanUseBuildableId(TypeIdOf(e), e.MaxUsagesPerPax());
            };
            std::vector<EngineShop*> ordered;
            for (EngineShop* e : *shops)
                if (e && usable(*e)) ordered.push_back(e);
            // Stable, so shops freed at the same time stay in table order and the choice can be
            // repeated.
            std::stable_sort(ordered.begin(), ordered.end(),
                             [](const EngineShop* a, const EngineShop* b) { return a->GetLastFreedTime() < b->GetLastFreedTime(); });
            // A type not used yet wins over an earlier free time: with shop A free at 100 but
            // already used and shop B free at 200 and unused, B is taken. If both were used, the
            // fallback below takes A.
            for (EngineShop* e : ordered)
                if (!satisfaction.HasAlreadyUsedBuildableId(TypeIdOf(*e))) {
                    shop = e;
                    break;
                }
            if (!shop && !ordered.empty()) shop = ordered.front();
        }
        // Reached also when shops offer the service but none is usable. Services go by free time
        // alone, without favouring unused types.
        if (!shop && services)
            service = EarliestFree(*services, [&](const EnginePAXService& e) {
                return e.GetLastFreedTime() < timeToGiveUpSearchForShop && satisfaction.CanUseBuildableId(TypeIdOf(e), e.MaxUsagesPerPax());
            });
        if (!shop && !service && packages)
            seat = earliestSeat([&](const EngineSeatPackage& p) { return satisfaction.CanUseBuildableId(PackageTypeIdOf(p), p.MaxUsagesPerPax()); });
    }

    int64_t freeAgain = 0;
    int64_t pause = settings ? settings->SecondsBetweenActions() : 0;
    // Shared by shops and PAX services. It books the equipment, settles the roll and sets
    // `freeAgain`, from which the next request is timed.
    const auto useEquipment = [&](auto& equipment) {
        const std::string& typeId = TypeIdOf(equipment);
        // Only shops record a purchase; for a PAX service this branch is discarded at compile
        // time.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(equipment)>, EngineShop>) {
            // Times up to and including `userSaveTime` bring in no purchase, though the booking
            // and the roll are still carried out.
            if (userSaveTime < now) {
                // Rounds down to the start of the day in seconds: 200000 leaves a remainder of
                // 27200 and gives 172800.
                equipment.MakeSimulationPurchase(now - (now % 86400));
                OnShopSpending(equipment);
            }
        }
        _satisfaction->AddEvent(
            MakeSatisfactionEvent<PAXSatisfactionEventService>(ShoppingEvent::GoingToServiceBuildable, roll->TargetPaxService, typeId, 0.0f));
        // A shop free at 1030 and asked at 1000 makes the passenger wait 30 seconds; with a
        // process time of 45 it is freed at 1075. A shop freed in the past gives no negative wait.
        const int64_t wait = std::max<int64_t>(0, equipment.GetLastFreedTime() - now);
        const int64_t process =
            RoundEven(static_cast<double>((config ? config->SimulationShopProcessDelta() : 1.0f) * static_cast<float>(equipment.AverageFullProcessTime())));
        const int64_t freed = now + wait + process;
        equipment.SetLastFreedTime(freed);
        SucceedCurrentServiceRoll(typeId);
        // The time to move and the extra time are charged to the passenger only; the shop itself
        // is open to the next one from `freed`.
        freeAgain = freed + (config ? config->SimulationAverageSecondsToMoveToShop() + config->SimulationExtraSecondsPerService() : 0);
    };
    if (shop) {
        useEquipment(*shop);
    } else if (service) {
        useEquipment(*service);
    } else if (seat) {
        // Held only while the roll is settled and cleared again below. Left set, it would make
        // SimulateGoToBoardingDesk start the passenger's walk from this seat.
        _engineWaitingPoint = seat;
        _satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventService>(ShoppingEvent::GoingToServiceBuildable, roll->TargetPaxService,
                                                                             seat->SeatPackageId(), 0.0f));
        // A seat occupied until 1200 and asked for at 1000, with 300 seconds of sitting and 20 of
        // moving, is booked until 1520. Unlike at a shop, the time to move is part of the booking.
        const int64_t start = std::max(seat->OccupiedUntil(), now);
        seat->SetOccupiedUntil(start + seat->SecondsToWait() + (config ? config->SimulationAverageSecondsToMoveToSeat() : 0));
        freeAgain = seat->OccupiedUntil();
        SucceedCurrentServiceRoll(seat->SeatPackageId());
        _engineWaitingPoint = nullptr;
    } else {
        // The whole search time counts as spent: with 600 seconds to look, a failure at 1000 gives
        // a next request at 1660.
        FailCurrentServiceRoll();
        freeAgain = _timeToGiveUpSearch;
        pause = kPauseAfterFailedRoll;
    }
    const int64_t next = freeAgain + pause;
    // Strict, so a request falling exactly on `timeLimit` is no longer made.
    if (next < timeLimit) return next;
    return std::nullopt;
}

}  // namespace airport

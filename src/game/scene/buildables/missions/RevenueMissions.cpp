/*
 * Turns money made by the airport into mission progress. The install function at the end ties each
 * definition class to its mission class and, for most kinds, to a starting value read from the
 * save or the airport's worth. RegisterListeners then connects a mission to its source, and what
 * it opens goes into _disposables. The duty-free and gate missions add amounts as they come, while
 * the others set a figure computed afresh. The narrower shop missions change only Accepts, which
 * decides both which shops are watched and which are summed.
 */
#include "game/scene/buildables/missions/RevenueMissions.h"

#include <algorithm>
#include <memory>

#include "game/data/config/PaxServiceConfig.h"
#include "game/data/config/ShopInfo.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/tinkerholt/ReactiveExtensions.h"
#include "game/save/finances/FinanceUtils.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/missions/MissionKindRegistration.h"
#include "game/scene/buildables/registry/AirportWorth.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/services/airlines/Player.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"

namespace airport {

using mission_kinds::Keep;
using mission_kinds::Listen;
using mission_kinds::Register;

namespace {

// Null while there is no engine; the missions that ask for it then register nothing.
GameEngineBuildableManager* Registry() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// Every recorded shop sale and rent.
float RecordedShopTakings() {
    // With no save open the takings count as 0.
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    return save ? static_cast<float>(save->SumFinancialOperationValues({FinancialOperationId::ShopSales, FinancialOperationId::ShopRent})) : 0.0f;
}

// Serves both as the starting value and at each later update, so the two are measured the same
// way.
float Worth() { return static_cast<float>(AirportWorth::GetTotalAirportWorth(Player::AirportWorth())); }

}  // namespace

// ---- Daily income ----
float DailyIncomeMission::PreviousDayIncome() {
    // Summed in 64-bit integers and converted once at the end, since a running float total stops
    // noticing an added 1 at 16,777,216.
    int64_t sum = 0;
    for (const FinancialOperation& operation : FinanceUtils::GetPreviousDayFinancialOperations()) sum += operation.Value();
    return static_cast<float>(sum);
}

void DailyIncomeMission::OnDayChanged() {
    const float income = PreviousDayIncome();
    // Progress holds the best day, not a total: from 0, days of 500, 300 and 800 leave it at 500,
    // 500 and 800.
    if (income > Progress().Value()) SetProgress(income);
}

void DailyIncomeMission::RegisterListeners() {
    // The listener is kept in a local because its removal must name the same one that was added.
    const GameEngineTimeManager::Listener listener = GameEngineTimeManager::MakeListener([this] { OnDayChanged(); });
    GameEngine::AddDayChangedListener(listener);
    // Removed with the other subscriptions: at unregistration, completion or disposal.
    _disposables.Add(rx::Disposable::Create([listener] { GameEngine::RemoveDayChangedListener(listener); }));
}

// ---- Rent ----
void DutyFreeRentMission::RegisterListeners() {
    Listen<int32_t>(_disposables, BroadcastEvents::DutyFreeRentEarned, [this](const int32_t& rent) { IncrementProgress(static_cast<float>(rent)); });
}

// ---- Gate revenue ----
float GatePaxRevenueEarnedMission::SpendingOfFlight(const std::string& flightId) {
    // Finds the flight's passengers by going through the whole simulation and comparing flight
    // ids. Passengers without an aircraft, or whose aircraft has no flight, are left out. One who
    // spent 20 and 5 under two tags and another who spent 10 give 35.
    int64_t sum = 0;
    for (EnginePassenger* passenger : SimulationEngine::Passengers()) {
        const EngineAircraft* aircraft = passenger ? passenger->EngineAircraft() : nullptr;
        const IFlight* flight = aircraft ? aircraft->GetFlight() : nullptr;
        if (!flight || flight->FlightId() != flightId) continue;
        // A passenger who has no spendings adds nothing.
        if (const auto* spendings = passenger->SpendingsByServiceTagIfAny())
            for (const auto& [tag, amount] : *spendings) sum += amount;
    }
    return static_cast<float>(sum);
}

void GatePaxRevenueEarnedMission::RegisterListeners() {
    auto follow = [this](IEngineAircraft* aircraft) {
        auto* pax = dynamic_cast<EngineAircraft*>(aircraft);
        // The cast lets only passenger aircraft through, and a mission completed by an earlier
        // aircraft opens no further subscription.
        if (!pax || IsCompleted().Value()) return;
        // Counted once, the first time it is seen boarding.
        auto counted = std::make_shared<bool>(false);
        // The flag is shared through a pointer because the callback cannot change what it captured
        // by value, and each followed aircraft has its own.
        Keep(*this, _disposables, pax->Status().Subscribe([this, pax, counted](const AircraftStatus& status) {
            if (*counted || status != AircraftStatus::Boarding) return;
            *counted = true;
            const IFlight* flight = pax->GetFlight();
            if (flight) IncrementProgress(SpendingOfFlight(flight->FlightId()));
        }));
    };
    // Opened before the present aircraft are gone through, with the same function for both, so
    // later arrivals are treated like those already there.
    Keep(*this, _disposables, SimulationEngine::EngineAircraftAdded().Subscribe(follow));
    // A separate copy of the list, so the loop does not depend on the simulation's own list
    // staying unchanged while callbacks run.
    const std::vector<IEngineAircraft*> present = SimulationEngine::EngineAircraftList();
    for (IEngineAircraft* aircraft : present) {
        // Following the previous aircraft may already have completed the mission.
        if (IsCompleted().Value()) return;
        follow(aircraft);
    }
}

// ---- Shops ----
bool ShopMoneyMission::Accepts(const Shop&) const { return true; }

// Sums all accepted shops again instead of adding a difference, so repeated calls never count cash
// twice. Shops at 100 and 250 give 350; when the first reaches 150, the total is set to 400.
// Without a registry the progress stays as it was.
void ShopMoneyMission::Recount() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    int64_t total = 0;
    const auto& shops = registry->Shops();
    for (int i = 0; i < shops.Count(); ++i)
        if (Shop* shop = shops.Get(i); shop && Accepts(*shop)) total += shop->Twin().TotalCashEarned.Value();
    SetProgress(static_cast<float>(total));
}

void ShopMoneyMission::SubscribeToEarnings(Shop* shop) {
    // Shops are handed over one after another, and the recount for one may complete the mission
    // before the next arrives.
    if (!shop || IsCompleted().Value()) return;
    // The reported amount is ignored because it covers one shop, while progress is the sum over
    // all accepted ones.
    Keep(*this, _disposables, shop->Twin().TotalCashEarned.Subscribe([this](const int64_t&) { Recount(); }));
}

void ShopMoneyMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    // Shops already present and shops added later take the same path. A refused shop gets no
    // subscription of its own.
    Keep(*this, _disposables, Tinkerholt::ReactiveExtensions::ObserveAddStartingWithCurrentItems(registry->Shops()).Subscribe([this](Shop* shop) {
        if (shop && Accepts(*shop)) SubscribeToEarnings(shop);
    }));
}

ReachRevenueFromBuildableMission::ReachRevenueFromBuildableMission(const ReachRevenueFromBuildableMissionData& data) : ShopMoneyMission(data) {
    // Null entries are skipped, and a list left empty accepts no shop.
    for (const ShopInfo* shop : data.AcceptedBuildables())
        if (shop) _acceptedIds.push_back(shop->Id());
}

bool ReachRevenueFromBuildableMission::Accepts(const Shop& shop) const {
    const EquipmentInfo* info = shop.Info();
    return info && std::find(_acceptedIds.begin(), _acceptedIds.end(), info->Id()) != _acceptedIds.end();
}

ReachRevenueFromServiceMission::ReachRevenueFromServiceMission(const ReachRevenueFromServiceMissionData& data)
    : ShopMoneyMission(data), _serviceId(data.Service() ? data.Service()->Id() : std::string()) {}

// One matching service is enough. The services are read at each call, so a recount set off by
// another shop judges this one by what it offers then.
bool ReachRevenueFromServiceMission::Accepts(const Shop& shop) const {
    if (_serviceId.empty()) return false;
    const auto& services = shop.Twin().PaxServices();
    return std::any_of(services.begin(), services.end(), [this](const PaxServiceConfig* s) { return s && s->Id() == _serviceId; });
}

// ---- Worth ----
void AirportWorthMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    // The added buildable itself is not looked at; the whole worth is computed again.
    auto recount = [this](const rx::CollectionAddEvent<Buildable*>&) { SetProgress(Worth()); };
    Keep(*this, _disposables, registry->Buildables().ObserveAdd().Subscribe(recount));
    Keep(*this, _disposables, registry->InactiveBuildables().ObserveAdd().Subscribe(recount));
}

// Kinds are registered for the exact definition class, so the narrower shop definitions need
// entries of their own although their missions derive from ShopMoneyMission.
void InstallRevenueMissionKinds() {
    Register<DailyIncomeMissionData, DailyIncomeMission>([](const DailyIncomeMissionData&) {
        DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
        return save ? save->FetchMaxDailyIncomeFromSave() : 0.0f;
    });
    // This kind and the next have no starting function and so begin at 0.
    Register<DutyFreeRentMissionData, DutyFreeRentMission>();
    Register<GatePaxRevenueEarnedMissionData, GatePaxRevenueEarnedMission>();
    Register<ShopMoneyMissionData, ShopMoneyMission>([](const ShopMoneyMissionData&) { return RecordedShopTakings(); });
    Register<ReachRevenueFromBuildableMissionData, ReachRevenueFromBuildableMission>(
        [](const ReachRevenueFromBuildableMissionData&) { return RecordedShopTakings(); });
    Register<ReachRevenueFromServiceMissionData, ReachRevenueFromServiceMission>(
        [](const ReachRevenueFromServiceMissionData&) { return RecordedShopTakings(); });
    Register<AirportWorthMissionData, AirportWorthMission>([](const AirportWorthMissionData&) { return Worth(); });
}

}  // namespace airport

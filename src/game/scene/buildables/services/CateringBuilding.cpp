/*
 * Runs a catering building's meal stock, which its simulation twin holds. The stock starts from
 * the service info, may be replaced by a saved value, grows each frame while the building is
 * active and open, and is written to the save on stashing. A capacity upgrade makes the building
 * broadcast the meal capacity of all registered catering buildings. The rest supplies display
 * texts, upgrade rows and the refund value from the same twin.
 */
#include "game/scene/buildables/services/CateringBuilding.h"

#include <cmath>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/services/UpgradeRows.h"
#include "engine/Time.h"
#include "game/data/tinkerholt/Numbers.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"

namespace airport {
namespace {

}  // namespace

std::vector<IEquipment*> CateringBuilding::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->CateringBuildings()) : std::vector<IEquipment*>{};
}

// Sets the starting stock; a row restored afterwards overwrites it.
void CateringBuilding::Initialize() {
    if (const ServiceInfo* info = Twin().GetServiceInfo()) Twin().SetCurrentMeals(static_cast<float>(info->StartingMeals()));
    ServiceEquipment::Initialize();
}

void CateringBuilding::RestoreInfoFromSave(const BuildableRow& row) {
    ServiceEquipment::RestoreInfoFromSave(row);
    const auto* catering = dynamic_cast<const CateringBuildingRow*>(&row);
    // A row of another type or status leaves the stock as it stands.
    if (catering && (row.BuilderStatus() == BuilderStatus::Active || row.BuilderStatus() == BuilderStatus::Inactive))
        Twin().SetCurrentMeals(catering->CurrentMeals());
}

void CateringBuilding::Update() {
    ServiceEquipment::Update();
    if (!IsActive() || Twin().Closed().Value()) return;
    // Scaling by frame time keeps production independent of the frame rate: 0.02 s at production
    // speed 3 and game speed 2 adds 0.12 meals.
    Twin().IncreaseMeals(engine::Time::DeltaTime() * Twin().ProductionSpeed(GameEngine::GetTime()) * static_cast<float>(GameEngine::Speed()));
}

void CateringBuilding::AddToGameEngine() {
    ServiceEquipment::AddToGameEngine();
    // Dropping the old subscription first keeps a repeated add from broadcasting twice per
    // upgrade.
    capacitySubscription_.Dispose();
    if (EngineCateringCapacity* capacity = Twin().EngineCateringCapacity())
        capacitySubscription_ = capacity->UpgradeTimes().ObserveAdd().Subscribe([](const auto&) { OnCapacityChanged(); });
}

// Recounts the whole registry instead of adding a difference: capacities of 100 and 150 broadcast
// 250, and no registry broadcasts 0.
void CateringBuilding::OnCapacityChanged() {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    int32_t total = 0;
    if (registry)
        for (CateringBuilding* building : registry->CateringBuildings())
            if (building) total += building->Capacity();
    platform::Messenger::Broadcast<int32_t>(kMealsCapacityChanged, total);
}

bool CateringBuilding::ToggleClose(bool closed, int64_t closedToggleDate) { return ToggleCloseUnlessBusy(closed, closedToggleDate, kCannotCloseKey); }

bool CateringBuilding::TrySell() {
    // A refused sale returns before the trucks are touched.
    if (!ServiceEquipment::TrySell()) return false;
    ActivateTrucks(false);
    return true;
}

void CateringBuilding::Stash() {
    ServiceEquipment::Stash();
    DatabaseUserSave* save = UserSaveManager::UserSave();
    // The stock is stored under this building's UID, and only while a usable save exists.
    if (save && !save->IsDisposed()) save->UpdateCurrentMeals(UID(), Twin().CurrentMeals().Value());
}

std::string CateringBuilding::GetFormattedPerformanceDetail() const {
    // Flooring comes before the one-decimal format, which would otherwise round 12.97 up to 13.0;
    // the stock then reads as 12.0.
    const double stock = std::floor(static_cast<double>(Twin().CurrentMeals().Value()));
    return NumberFormat::Format(stock, "F1", CultureInfo::CurrentCulture()) + " / " + std::to_string(Capacity());
}

std::string CateringBuilding::GetGreyModeBubbleInfoText() const {
    if (Twin().Closed().Value()) return {};
    // Only whole meals are shown: a stock of 87.6 gives "+87" before the sprite tag.
    const auto stock = static_cast<int64_t>(std::floor(static_cast<double>(Twin().CurrentMeals().Value())));
    return "+" + Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(stock) + " <sprite=8>";
}

// Every row carries this building's UID, which ties the four upgrade tracks to it in the save.
std::vector<EquipmentUpgradeRow> CateringBuilding::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    service_upgrades::AppendRows(rows, Twin().Flow(), UID());
    service_upgrades::AppendRows(rows, Twin().EngineEquipmentPAXSpeed(), UID());
    service_upgrades::AppendRows(rows, Twin().EngineCateringCapacity(), UID());
    service_upgrades::AppendRows(rows, Twin().EngineCateringProductionSpeed(), UID());
    return rows;
}

// Upgrades that are absent add nothing: a base of 1000 with 200 for capacity and 50 for flow gives
// 1250.
int64_t CateringBuilding::GetRefundValue() const {
    int64_t value = ServiceEquipment::GetRefundValue();
    if (const EngineVehicleLevel* level = GlobalUpgradesManager::CateringTruckLevel()) value += level->GetRefundValue();
    if (const auto* capacity = Twin().EngineCateringCapacity()) value += capacity->GetRefundValue();
    if (const auto* production = Twin().EngineCateringProductionSpeed()) value += production->GetRefundValue();
    if (const auto* flow = Twin().Flow()) value += flow->GetRefundValue();
    return value;
}

// Explicit instantiation emits the base templates' members here for this twin and truck type, so
// their definitions must be visible in this file.
template class BuildableWithEngineEquivalent<EngineCateringBuilding>;
template class Equipment<EngineCateringBuilding>;
template class ServiceEquipment<EngineCateringBuilding, EngineCateringTruck>;

}  // namespace airport

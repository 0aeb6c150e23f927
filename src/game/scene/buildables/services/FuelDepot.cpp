/*
 * Turns what happens to a depot into fresh links and warnings for the fuel stations. Activation,
 * closing, fuel changes, radius upgrades and sale end in UpdateAllPotentialStations, where each
 * station first redoes its links and then checks its supply, since the checks read the links. A
 * capacity purchase goes through OnCapacityChanged, which expires the stations' kept flight
 * capacities before it broadcasts the new total. The twin holds the fuel, the closed flag and the
 * list of station UIDs; the subscriptions that watch it are kept in subscriptions_ for the life of
 * the depot.
 */
#include "game/scene/buildables/services/FuelDepot.h"

#include "game/services/airlines/PlayerServiceData.h"
#include "game/data/config/Service.h"
#include <cmath>

#include "base/Rounding.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/services/UpgradeRows.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/tinkerholt/Numbers.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/airside/StartingAirside.h"
#include "game/simulation/equipment/QueuedEquipmentMath.h"

namespace airport {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string FuelSpriteTag() { return SpriteAtlasExtensions::ToSpriteTag(SpriteAtlas::Fuel, true); }

}  // namespace

std::vector<IEquipment*> FuelDepot::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->FuelDepots()) : std::vector<IEquipment*>{};
}

void FuelDepot::InitializeFromSave(BuilderStatus status) {
    // The flag lets the twin be set up and the closed flag be watched once, however often this
    // runs; a second subscription would re-link every station twice per toggle. The setup comes
    // before the base call, so the base finds a twin that already has its settings.
    if (!twinSetUp_) {
        StartingAirside::SetUpFuelDepot(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
        twinSetUp_ = true;
        // Later changes of the closed flag (not the current value) re-link the stations.
        subscriptions_.Add(Twin().Closed().Skip(1).Subscribe([](bool) { UpdateAllPotentialStations(); }));
    }
    Equipment::InitializeFromSave(status);
}

void FuelDepot::Initialize() {
    Equipment::Initialize();
    RefillNow();
}

void FuelDepot::RefillNow() {
    Twin().Refill(GameEngine::GetTime());
    DatabaseUserSave* save = UserSaveManager::UserSave();
    // The twin is filled in any case. The save is written only when one is loaded and the depot
    // has a UID, because the UID is what names the depot there.
    if (save && !save->IsDisposed() && !UID().empty()) save->UpdateFuelForDepot(UID(), Twin().CurrentFuel().Value());
}

void FuelDepot::RestoreInfoFromSave(const BuildableRow& row) {
    Equipment::RestoreInfoFromSave(row);
    // A row of another kind fails the cast and leaves the fuel as it is.
    if (const auto* depot = dynamic_cast<const FuelDepotRow*>(&row)) Twin().SetCurrentFuel(depot->CurrentFuel());
}

int32_t FuelDepot::Capacity() const { return Twin().Capacity(GameEngine::GetTime()); }

bool FuelDepot::SuppliesStation(const FuelStation* station) const {
    // A closed depot answers false for every station while its list of UIDs stays untouched, so
    // reopening it brings the links back without adding them again.
    if (!station || station->UID().empty() || Twin().Closed().Value()) return false;
    for (const std::string& uid : Twin().SuppliedFuelStations())
        if (uid == station->UID()) return true;
    return false;
}

void FuelDepot::RemoveStation(const FuelStation* station) {
    if (!station) return;
    Twin().RemoveFuelStation(station->UID());
    // The kept capacities were summed with this link in place, so they have to expire together
    // with it.
    FuelStation::ForgetFlightCapacities();
}

float FuelDepot::AoeRadius() const {
    const EngineEquipmentAoE* aoe = Twin().EngineEquipmentAoE();
    const float base = Buildable::AoeRadius();
    // Without an area upgrade on the twin both radii are the base one, and the status checks below
    // make no difference.
    const float upgraded = aoe ? static_cast<float>(aoe->GetAoERadius(GameEngine::GetTime())) : base;
    if (CurrentBuilderStatus() == BuilderStatus::Active) return upgraded;
    if (CurrentBuilderStatus() == BuilderStatus::BeingConstructed) return base;
    // For the remaining statuses the activation date decides: a depot with date 0 has never been
    // activated and keeps the base radius.
    return ActivationDate() >= 1 ? upgraded : base;
}

// The edge counts as inside: with a radius of 50, a station at exactly 50 is reached.
bool FuelDepot::Reaches(const FuelStation& station) const {
    // On the ground plane, between the twins (the scene transforms of a placed pair agree).
    return queued_equipment::FlatDistance(Twin().Position(), station.Twin().Position()) <= AoeRadius();
}

void FuelDepot::AddToGameEngine() {
    Equipment::AddToGameEngine();
    if (const airport::Service* service = Service()) PlayerServiceData::SetServiceAvailability(service->Id(), true);
    // There is no Skip(1) here, unlike for the closed flag, so the current fuel level also sets
    // the low-fuel warning at once.
    subscriptions_.Add(Twin().CurrentFuel().Subscribe([this](float fuel) { OnCurrentFuelChange(fuel); }));
    if (EngineFuelDepotCapacity* capacity = Twin().EngineFuelDepotCapacity())
        subscriptions_.Add(capacity->UpgradeTimes().ObserveAdd().Subscribe([](const auto&) { OnCapacityChanged(); }));
    UpdateAllPotentialStations();
}

void FuelDepot::RemoveFromGameEngine() {
    Equipment::RemoveFromGameEngine();
    if (const airport::Service* service = Service()) PlayerServiceData::SetServiceAvailability(service->Id(), false);
}

void FuelDepot::Activate() {
    Equipment::Activate();
    // Stations count only active depots as suppliers, so their badges can change here even when no
    // link does.
    UpdateAllPotentialStations();
}

void FuelDepot::Select() {
    Equipment::Select();
    const bool built = IsConstructionFinished();
    const bool closed = Twin().Closed().Value();
    UIElementsDisplayer::BuildableClosedFeedback(this, built && closed);
    UIElementsDisplayer::FuelDepotStockFeedback(this, built && !closed);
}

void FuelDepot::UnselectBuildable() {
    Equipment::UnselectBuildable();
    UIElementsDisplayer::BuildableClosedFeedback(this, false);
    UIElementsDisplayer::FuelDepotStockFeedback(this, false);
}

bool FuelDepot::TrySell() {
    // A refused sale returns before any badge, link or total is touched.
    if (!Equipment::TrySell()) return false;
    UIElementsDisplayer::BuildableClosedFeedback(this, false);
    UIElementsDisplayer::FuelDepotStockFeedback(this, false);
    UpdateAllPotentialStations();
    OnCapacityChanged();
    UIElementsDisplayer::UpdateAoeWarningElement(this, false, kWhite);
    return true;
}

// An upgrade can widen AoeRadius, which decides the stations that Reaches accepts.
void FuelDepot::OnUpgrade(int32_t) { UpdateAllPotentialStations(); }

void FuelDepot::OnCurrentFuelChange(float currentFuel) {
    // The warning shows for a level within 0.1 of zero on either side: 0.05 shows it, 2.0 hides
    // it.
    UIElementsDisplayer::UpdateAoeWarningElement(this, std::fabs(currentFuel) < kLowFuel, kWhite);
    UpdateAllPotentialStations();
}

void FuelDepot::OnCapacityChanged() {
    // Expired before the broadcast, so a listener that asks a station for its flight capacity gets
    // the new figure.
    FuelStation::ForgetFlightCapacities();
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    int32_t total = 0;
    // Closed depots count in this total, whereas a station's own capacity leaves them out. Without
    // a registry the total sent is 0.
    if (registry)
        for (FuelDepot* depot : registry->FuelDepots())
            if (depot) total += depot->Capacity();
    platform::Messenger::Broadcast<int32_t>(kFuelCapacityChanged, total);
}

void FuelDepot::UpdateAllPotentialStations() {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry) return;
    // A separate list, so the calls on the stations below do not run while the registry's own
    // collection is being walked.
    std::vector<FuelStation*> stations(registry->FuelStations().begin(), registry->FuelStations().end());
    for (Buildable* inactive : registry->InactiveBuildables())
        if (auto* station = dynamic_cast<FuelStation*>(inactive)) stations.push_back(station);
    for (FuelStation* station : stations) {
        if (!station) continue;
        // The links must be renewed first: the two calls after it read them through
        // SuppliesStation.
        station->UpdateDepotsForStation();
        station->VerifyFuelSuppliers();
        station->AddWarningFuelRequirementIfNeeded();
    }
}

std::vector<EquipmentUpgradeRow> FuelDepot::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    service_upgrades::AppendRows(rows, Twin().EngineEquipmentAoE(), UID());
    service_upgrades::AppendRows(rows, Twin().EngineFuelDepotCapacity(), UID());
    service_upgrades::AppendRows(rows, Twin().EngineEquipmentPAXSpeed(), UID());
    return rows;
}

int64_t FuelDepot::GetRefundValue() const {
    // A missing configuration counts as price 0. A price worth 1000 with upgrade refunds of 200
    // and 300 gives 1500.
    int64_t value = Configuration() ? CurrencyManager::ConvertToDollar(Configuration()->Price()) : 0;
    if (const auto* aoe = Twin().EngineEquipmentAoE()) value += aoe->GetRefundValue();
    if (const auto* capacity = Twin().EngineFuelDepotCapacity()) value += capacity->GetRefundValue();
    return value;
}

std::string FuelDepot::GetFormattedPerformanceDetail() const {
    // Fuel is a fraction in the twin and is rounded for display only: 1234.6 is shown as 1235.
    const auto fuel = static_cast<int64_t>(Rounding::Round(static_cast<double>(Twin().CurrentFuel().Value())));
    return "<color=#bce237>" + Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(fuel) + " </color> / " +
           Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(Capacity()) + " " + FuelSpriteTag();
}

std::string FuelDepot::GetGreyModeBubbleInfoText() const {
    if (Twin().Closed().Value()) return {};
    const auto fuel = static_cast<int64_t>(Rounding::Round(static_cast<double>(Twin().CurrentFuel().Value())));
    return std::to_string(fuel) + " " + FuelSpriteTag();
}

template class BuildableWithEngineEquivalent<EngineFuelDepot>;
template class Equipment<EngineFuelDepot>;

}  // namespace airport

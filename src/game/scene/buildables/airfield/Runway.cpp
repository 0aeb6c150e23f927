/*
 * Connects the placed runway to its engine twin, its upgrades and the taxiway. Loading links the
 * twin's points first, then runs the shared equipment steps; registration applies the
 * compatibility level and subscribes to later purchases. Runway and taxiway call each other: the
 * runway asks the first taxiway for the medium-haul blocks, and the taxiway calls LinkToTaxiway
 * whenever its links change.
 */
#include "game/scene/buildables/airfield/Runway.h"

#include <algorithm>

#include "base/SaturatingMath.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/airside/StartingAirside.h"

namespace airport {

namespace {

// The upgrade's rows under the runway's own uid: the upgrade may have been made before the runway
// had one.
template <class Upgrade>
void AppendRows(std::vector<EquipmentUpgradeRow>& rows, const Upgrade* upgrade, const std::string& uid) {
    // An upgrade the twin does not have adds no rows.
    if (!upgrade) return;
    for (EquipmentUpgradeRow& row : upgrade->Save()) {
        row._buildableUid = uid;
        rows.push_back(std::move(row));
    }
}

}  // namespace

std::vector<IEquipment*> Runway::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Runways()) : std::vector<IEquipment*>{};
}

void Runway::InitializeFromSave(BuilderStatus status) {
    // The link must exist before the base step runs; the flag keeps a repeated load from repeating
    // it here. Later relinks come from the taxiway.
    if (!twinSetUp_) {
        LinkToTaxiway();
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

void Runway::Initialize() {
    Equipment::Initialize();
    Twin().UpdateCurrentEntryAndExitPoints();
}

void Runway::AddToGameEngine() {
    Equipment::AddToGameEngine();
    // Applied once directly, because the subscription below reports only purchases added after it.
    UpdateModelOnUpgrade();
    if (const EngineEquipmentHaulTypeCompatibility* compatibility = Twin().HaulTypeCompatibility()) {
        compatibility->UpgradeTimes().ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<int64_t>&) { UpdateModelOnUpgrade(); })
            .AddTo(subscriptions_);
    }
}

void Runway::UpdateModelOnUpgrade() {
    const EngineEquipmentHaulTypeCompatibility* compatibility = Twin().HaulTypeCompatibility();
    if (!compatibility) return;
    // A level without a skin keeps the current one and still reaches the block check below. Wear
    // is shown again after a skin change.
    if (BuildableSkin* skin = compatibility->GetAssociatedSkin()) {
        SetSkinAndApply(skin);
        UpdateWearMaterial(WearPercentage());
    }
    // The medium-haul blocks follow the upgrade itself, not its skin: without them a medium-haul
    // aircraft would get no start link. A runway not yet on its grid leaves them to the taxiway's
    // build after the load.
    if (!AssociatedGrid() || !HasMediumHaulUpgrade()) return;
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (registry && !registry->Taxiways().empty()) registry->Taxiways().front()->UpdateTaxiwayAfterRunwayMediumHaulUpgrade();
}

bool Runway::IsHaulEligible(HaulType haulType) const {
    const EngineEquipmentHaulTypeCompatibility* compatibility = Twin().HaulTypeCompatibility();
    if (!compatibility) return false;
    // Asked for the current game time, so the answer belongs to this moment and should not be
    // kept.
    const std::vector<HaulType>& hauls = compatibility->GetHaulTypeCompatibilities(GameEngine::GetTime());
    return std::find(hauls.begin(), hauls.end(), haulType) != hauls.end();
}

int64_t Runway::GetRefundValue() const {
    int64_t refund = Equipment::GetRefundValue();
    // Missing upgrades add nothing, and the sum clamps instead of overflowing: 1000 base plus 200
    // asphalt and no compatibility gives 1200.
    if (const auto* asphalt = Twin().Asphalt()) refund = SaturatingMath::Add(refund, asphalt->GetRefundValue());
    if (const auto* compatibility = Twin().HaulTypeCompatibility()) refund = SaturatingMath::Add(refund, compatibility->GetRefundValue());
    return refund;
}

std::vector<EquipmentUpgradeRow> Runway::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    AppendRows(rows, Twin().HaulTypeCompatibility(), UID());
    AppendRows(rows, Twin().Asphalt(), UID());
    AppendRows(rows, Twin().WearReduction(), UID());
    return rows;
}

void Runway::LinkToTaxiway() {
    // With no taxiway registered the lookup is empty; the taxiway's own build calls this again.
    StartingAirside::SetUpRunway(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), Taxiway::FirstLinkLookup());
}

template class BuildableWithEngineEquivalent<EngineRunway>;
template class Equipment<EngineRunway>;

}  // namespace airport

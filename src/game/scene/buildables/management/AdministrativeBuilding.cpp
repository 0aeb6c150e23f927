#include "game/scene/buildables/management/AdministrativeBuilding.h"

#include <cmath>

#include "base/RuntimeRegistry.h"
#include "base/SaturatingMath.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/scene/buildables/services/UpgradeRows.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"

namespace airport {

namespace {

// One state serves all administrative buildings, so a limit or date set through one is seen by the
// rest; signLimit stays -1 until a value is stored.
struct BusinessState {
    AdministrativeBuilding::ContractBusiness business;
    int32_t signLimit = -1;
    int64_t nextRefreshDate = 0;  // the stand-in's copy of the saved date (0: not read yet)
};
// A local static is built on first use, so it is ready even when another static initializer calls
// in early.
BusinessState& Business() {
    static BusinessState state;
    return state;
}
// The hooks are wiring and stay; the stand-in's values go with a reset.
const RuntimeReset kAdministrativeBuildingReset("buildables.AdministrativeBuilding", [] {
    Business().signLimit = -1;
    Business().nextRefreshDate = 0;
});

void ReduceRefreshCooldown(float minutes) {
    BusinessState& state = Business();
    if (state.business.reduceContractRefreshCooldown) {
        state.business.reduceContractRefreshCooldown(minutes);
        return;
    }
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save || save->IsDisposed()) return;
    // The date is read from the save once and later changes build on this copy: two moves of 60
    // seconds add up to 120.
    if (state.nextRefreshDate == 0) state.nextRefreshDate = save->NextContractRefreshDate();
    // Minutes become whole seconds and only their size counts: 1.5 and -1.5 both take 90 seconds
    // off the date.
    state.nextRefreshDate -= static_cast<int64_t>(std::llround(std::fabs(minutes) * 60.0));
    save->UpdateContractRefreshDate(Utils::ToDateTime(state.nextRefreshDate, DateTimeKind::Utc));
}

void UpdateContractsToGenerate() {
    if (Business().business.updateContractsToGenerateFromAdministrativeBuilding)
        Business().business.updateContractsToGenerateFromAdministrativeBuilding();
}

void SetSignLimit(int32_t limit) {
    if (Business().business.setContractsToSignLimit)
        Business().business.setContractsToSignLimit(limit);
    else
        Business().signLimit = limit;
}

// Null while the contract business does not tell it: no refresh is moved.
const std::function<float()>& GenerationTimer() { return Business().business.contractGenerationTimerInMinutes; }

}  // namespace

// Replaces the whole set, so a hook left empty in the new one is gone even if it was set before.
void AdministrativeBuilding::SetContractBusiness(ContractBusiness business) { Business().business = std::move(business); }
int32_t AdministrativeBuilding::SignLimitStandIn() { return Business().signLimit; }

void AdministrativeBuilding::InitializeFromSave(BuilderStatus status) {
    const BuildingPoints* points = Configuration() ? Configuration()->Template().Building() : nullptr;
    // Given before the base restore, so that code already finds the twin's info in place.
    if (points) Twin().SetInfo(points->AdministrativeBuilding);
    Equipment::InitializeFromSave(status);
}

std::vector<IEquipment*> AdministrativeBuilding::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->AdministrativeBuildings()) : std::vector<IEquipment*>{};
}

float AdministrativeBuilding::RefreshTimerNow() const {
    const auto* refresh = GetEngineContractRefreshUpgrade();
    return refresh ? refresh->GetContractRefreshTimer(GameEngine::GetTime()) : 0.0f;
}

int32_t AdministrativeBuilding::SignLimitNow() const {
    const auto* signLimit = GetEngineContractSignLimitUpgrade();
    return signLimit ? signLimit->GetContractSignLimit(GameEngine::GetTime()) : 0;
}

void AdministrativeBuilding::Activate() {
    Equipment::Activate();
    UpdateContractsToGenerate();
    const auto* refresh = GetEngineContractRefreshUpgrade();
    if (GenerationTimer() && refresh && !refresh->UpgradeLevels().empty()) {
        // Level 0's timer stands for the new building: with a generation timer of 30 and r0 of 20,
        // -10 is passed.
        const float r0 = refresh->UpgradeLevels().front().ContractRefreshTimer();
        ReduceRefreshCooldown(-(GenerationTimer()() - r0));
    }
    SetSignLimit(SignLimitNow());
}

bool AdministrativeBuilding::TrySell() {
    // Both timers are read before the base sale, so they describe the building as it stood. A
    // refused sale returns before contracts, cooldown or limit are touched.
    const bool knowsTimer = static_cast<bool>(GenerationTimer());
    const float g = knowsTimer ? GenerationTimer()() : 0.0f;
    const float r = RefreshTimerNow();
    if (!Equipment::TrySell()) return false;
    UpdateContractsToGenerate();
    if (knowsTimer) ReduceRefreshCooldown(g - r);
    // The building's own limit ends with the sale; the business's initial limit replaces it, or 0
    // when that hook is empty.
    SetSignLimit(Business().business.initialSignedContractLimit ? Business().business.initialSignedContractLimit() : 0);
    return true;
}

void AdministrativeBuilding::AddToGameEngine() {
    Equipment::AddToGameEngine();
    // The flag keeps a second call from subscribing again, which would move the cooldown twice for
    // one purchase.
    if (!subscribed_) {
        subscribed_ = true;
        if (auto* generate = GetEngineContractsUpgrade()) {
            Tinkerholt::AddTo(generate->UpgradeTimes().ObserveAdd().Subscribe([this](const auto&) { UpdateModel(); }), this);
            Tinkerholt::AddTo(generate->UpgradeTimes().ObserveAdd().Subscribe([](const auto&) { UpdateContractsToGenerate(); }), this);
        }
        if (auto* refresh = GetEngineContractRefreshUpgrade()) {
            Tinkerholt::AddTo(refresh->UpgradeTimes().ObserveAdd().Subscribe([this, refresh](const auto&) {
                const rx::ReactiveCollection<int64_t> times = refresh->UpgradeTimes();
                const float now = RefreshTimerNow();
                // With one purchase there is no purchase before the last: level 0's timer is the previous value.
                const float previous = times.Count() >= 2   ? refresh->GetContractRefreshTimer(times[times.Count() - 2])
                                       : refresh->UpgradeLevels().empty() ? now
                                                                            : refresh->UpgradeLevels().front().ContractRefreshTimer();
                // Going from 20 to 15 minutes passes -5; with a single purchase and no levels,
                // previous equals now and 0 is passed.
                ReduceRefreshCooldown(now - previous);
            }),
                              this);
        }
        if (auto* signLimit = GetEngineContractSignLimitUpgrade())
            Tinkerholt::AddTo(signLimit->UpgradeTimes().ObserveAdd().Subscribe([this](const auto&) { SetSignLimit(SignLimitNow()); }), this);
    }
    // Runs on every call, also without new subscriptions, so upgrades already bought show their
    // model.
    UpdateModel();
}

void AdministrativeBuilding::OnUpgrade(int32_t upgradeTimes) {
    Equipment::OnUpgrade(upgradeTimes);
    UpdateModel();
}

void AdministrativeBuilding::UpdateModel() {
    const auto* generate = GetEngineContractsUpgrade();
    // Without a generation upgrade, or without a skin associated with it, the present look stays.
    if (!generate) return;
    BuildableSkin* skin = generate->GetAssociatedSkin();
    if (!skin) return;
    // The save takes no writes while it loads; the skin is in the row already then.
    if (GameInitializationStatus::SaveFileLoaded().Value())
        SetSkinAndApply(skin);
    else
        ApplySkin(skin);
}

std::string AdministrativeBuilding::GetCurrentMiniature() const {
    const auto* generate = GetEngineContractsUpgrade();
    if (const ContractsToGenerateUpgradeLevel* level = generate ? generate->GetCurrentLevel() : nullptr)
        return level->GetModelSprite();
    return Equipment::GetCurrentMiniature();
}

int64_t AdministrativeBuilding::GetRefundValue() const {
    // The upgrades' refunds are added to the base refund, and the sums stop at the 64-bit limit
    // instead of overflowing.
    int64_t refund = Equipment::GetRefundValue();
    if (const auto* generate = GetEngineContractsUpgrade()) refund = SaturatingMath::Add(refund, generate->GetRefundValue());
    if (const auto* refresh = GetEngineContractRefreshUpgrade()) refund = SaturatingMath::Add(refund, refresh->GetRefundValue());
    if (const auto* signLimit = GetEngineContractSignLimitUpgrade()) refund = SaturatingMath::Add(refund, signLimit->GetRefundValue());
    return refund;
}

std::vector<EquipmentUpgradeRow> AdministrativeBuilding::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    // Rows of all three upgrades carry this building's UID, in the order generation, refresh, sign
    // limit.
    service_upgrades::AppendRows(rows, GetEngineContractsUpgrade(), UID());
    service_upgrades::AppendRows(rows, GetEngineContractRefreshUpgrade(), UID());
    service_upgrades::AppendRows(rows, GetEngineContractSignLimitUpgrade(), UID());
    return rows;
}

// These make the compiler emit the template members for this twin here, so other sources can link
// to them.
template class BuildableWithEngineEquivalent<EngineAdministrativeBuilding>;
template class Equipment<EngineAdministrativeBuilding>;

}  // namespace airport

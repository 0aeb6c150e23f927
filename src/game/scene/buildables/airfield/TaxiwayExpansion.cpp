#include "game/scene/buildables/airfield/TaxiwayExpansion.h"

#include <cstdio>

#include "base/StringUtils.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/BuildableAnimations.h"
#include "game/scene/builder/ExteriorGrid.h"
#include "game/scene/builder/GridManager.h"
#include "game/scene/builder/TaxiwayBlock.h"
#include "engine/Transform.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/lingwell/LocalizedString.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/TaxiwayLink.h"

namespace airport {

namespace {

std::string PointText(engine::Vector3 point) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", point.x, point.y, point.z);
    return text;
}

}  // namespace

void TaxiwayExpansion::SetUp(Taxiway* taxiway, const AuthoredTaxiwayExpansion* configuration, TaxiwayEngineExpansion* engineExpansion,
                             TaxiwayConstructor* constructor) {
    _associatedEquipment = taxiway;
    _configuration = configuration;
    _engineExpansion = engineExpansion;
    taxiwayConstructor = constructor;
}

const std::string& TaxiwayExpansion::ExpansionId() const { return _configuration->Id; }
bool TaxiwayExpansion::IsUnlocked() const { return _engineExpansion->IsUnlocked; }
int64_t TaxiwayExpansion::UnlockTime() const { return _engineExpansion->UnlockTime; }

EquipmentExpansionRow TaxiwayExpansion::Save() const {
    return EquipmentExpansionRow(ExpansionId(), _associatedEquipment ? _associatedEquipment->UID() : std::string(), UnlockTime());
}

engine::Vector3 TaxiwayExpansion::FocusPosition() const { return transform()->TransformPoint(_configuration->FocusPoint); }

void TaxiwayExpansion::ShowPreview(bool show) {
    Record(std::string("FreezeCamera(") + (show ? "true" : "false") + ")");
    if (show) {
        Record("HideBottomHomepageButtons");
        CameraTransitionToExpansion();
        return;
    }
    ShowUiFloatingConfirmationMenu(false);
    AnimateObstacles(false);
    ShowExpansion3dPreview(false);
    Record("ShowBottomHomepageButtons");
}

void TaxiwayExpansion::CameraTransitionToExpansion() {
    if (!IsUnlocked()) ShowExpansion3dPreview(true);
    const float duration = _configuration->CameraTransitionDuration();
    Record("MoveCameraToExpansionFocusPoint" + PointText(FocusPosition()) + " over " + std::to_string(duration) + " s");
    // No camera tween yet: the flight ends at once, then the zoom-out, likewise.
    _zoomOutDuration = duration * 1.75f;
    Record("ZoomOutCameraBy(" + std::to_string(ZoomOutFactor) + ") over " + std::to_string(_zoomOutDuration) + " s");
    OnZoomOutCompleted();
}

void TaxiwayExpansion::OnZoomOutCompleted() {
    if (IsUnlocked()) {
        ShowPreview(false);
        return;
    }
    FindObstacles();
    AnimateObstacles(true);
    ShowUiFloatingConfirmationMenu(true);
}

std::vector<std::pair<engine::Vector3, engine::Vector2>> TaxiwayExpansion::GetExpansionTaxiwayBlocksPositions() const {
    std::vector<std::pair<engine::Vector3, engine::Vector2>> blocks;
    if (!taxiwayConstructor) return blocks;
    for (TaxiwayBlock& block : taxiwayConstructor->TaxiwayBlocks())
        blocks.emplace_back(block.GetBlockWorldPosition(*transform()), block.GetBlockDimension());
    return blocks;
}

void TaxiwayExpansion::FindObstacles() {
    const ExteriorGrid* grid = GridManager::ExteriorGrid();
    obstacles_ = grid ? grid->GetTaxiwayExpansionObstaclesOnGrid(GetExpansionTaxiwayBlocksPositions()) : std::vector<Buildable*>{};
}

void TaxiwayExpansion::AnimateObstacles(bool animate) {
    for (Buildable* obstacle : obstacles_) BuildableAnimations::Of(*obstacle).ObstacleAnimation(animate);
    if (!animate) obstacles_.clear();
}

void TaxiwayExpansion::ShowUiFloatingConfirmationMenu(bool show) {
    if (show) {
        menuCanPlace_ = obstacles_.empty();
        Record("UpdateEquipmentExpansionInteractiveMenu" + PointText(FocusPosition()) + (menuCanPlace_ ? " can place" : " cannot place"));
    }
    menuShown_ = show;
    Record(std::string("ShowEquipmentExpansionInteractiveMenu(") + (show ? "true" : "false") + ")");
}

void TaxiwayExpansion::ShowExpansion3dPreview(bool show) { previewShown_ = show; }

bool TaxiwayExpansion::ConfirmFromMenu() {
    if (!menuShown_ || !menuCanPlace_) return false;
    return PurchaseExpansion();
}

bool TaxiwayExpansion::CanPayForExpansion() {
    const FinancialOperationConfig* price = _configuration->Price();
    // A free expansion (no price authored) has nothing to pay.
    if (!price) return true;
    const BuildableConfiguration* equipment = _associatedEquipment ? _associatedEquipment->Configuration() : nullptr;
    FinancialOperation operation(price->Id(), price->Currency(), price->Value(),
                                 equipment ? equipment->FinancialOperationCategory() : FinancialOperationCategory::Default, true);
    const std::string error = StringUtils::Replace(platform::Localization::Translate(PurchaseFundsErrorKey), EquipmentString, ExpansionId());
    return CurrencyManager::Pay(operation, error, true);
}

bool TaxiwayExpansion::PurchaseExpansion() {
    // Bought once: a second purchase would pay again and write a second row.
    const bool paid = !IsUnlocked() && CanPayForExpansion();
    if (paid) ProcessPurchase();
    ShowPreview(false);
    return paid;
}

void TaxiwayExpansion::ProcessPurchase() {
    Record("PunchScale(0.025, 0.25, 0.025) over 0.6 s");
    UIManager::OpenGenericFeedbackPopup(StringUtils::Replace("{0} activated!", "{0}", Lingwell::LocalizedString::FromKey(_configuration->NameKey()).ToString()));
    UnlockExpansion(GameEngine::GetTime());
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->AddEquipmentExpansions({Save()});
    const std::vector<IEngineBuildable*>& runways = SimulationEngine::EngineBuildablesOfKind(EngineBuildableKind::Runway);
    if (!runways.empty())
        if (auto* runway = dynamic_cast<EngineRunway*>(runways.front())) runway->UpdateCurrentEntryAndExitPoints();
    Analytics::LogEvent(TaxiwayExpansionEvent, true, false, {{ExpansionTypeParam, ExpansionId()}});
}

void TaxiwayExpansion::BaseUnlock(int64_t currentTime) {
    _engineExpansion->Unlock(currentTime);
    ShowExpansion3dPreview(false);
}

void TaxiwayExpansion::SetAsUnlockedFromSave(int64_t unlockDate) { BaseUnlock(unlockDate); }

void TaxiwayExpansion::UnlockExpansion(int64_t currentDate) {
    BaseUnlock(currentDate);
    if (_associatedEquipment) _associatedEquipment->LayExpansionBlocks(_engineExpansion->taxiwayExpansionType);
    platform::Messenger::Broadcast(BroadcastEvents::TaxiwayExpanded);
}

}  // namespace airport

#include "game/scene/buildables/core/Buildable.h"

#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "game/data/config/BuildableSkin.h"

#include <cmath>
#include <limits>

#include "base/Guid.h"
#include "base/NumberFormat.h"
#include "base/StringUtils.h"
#include "game/scene/buildables/core/BuildableCustomExceptions.h"
#include "game/scene/buildables/core/BuildableReadsInstall.h"
#include "game/scene/buildables/core/BuildableViewController.h"
#include "game/scene/builder/AreaOfEffectVisual.h"
#include "game/scene/builder/BuildableSurfaceVisual.h"
#include "game/scene/builder/BuilderArea.h"
#include "game/scene/builder/BuilderLayers.h"
#include "engine/Physics.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/scene/builder/DynamicNavMeshObstacle.h"
#include "game/scene/builder/IGrid.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/NavMeshObstacle.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ResourcesFolderLoader.h"
#include "game/data/core/Utils.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/scene/buildables/core/BuildableFinancialCategory.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/services/liveops/LocalNotificationScheduler.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "rx/Observable.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/BuildableRow.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/GameEngine.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/simulation/passengers/PathHolder.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/camera/PlayerCamera.h"

namespace airport {

namespace {

const std::string kEmpty;
const std::vector<std::string> kNoIds;

// The builder's reads of a buildable, filled as this code loads: before any buildable exists.
const bool kBuilderReads = (InstallBuildableReads(), true);

// The yaw is within 0.1 degree of one of the angles.
bool YawNear(float yaw, std::initializer_list<float> angles) {
    const float absolute = std::fabs(yaw);
    for (const float angle : angles)
        if (std::fabs(absolute - angle) <= 0.1f) return true;
    return false;
}

GameEngineBuildableManager* Manager() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

void SetShown(engine::Transform* transform, bool shown) {
    if (engine::IsAlive(transform)) transform->gameObject()->SetActive(shown);
}

}  // namespace

Buildable::Buildable() = default;

Buildable::~Buildable() { Forget(); }

void Buildable::OnDestroy() { Forget(); }

// Nothing keeps a buildable whose scene object is gone.
void Buildable::Forget() {
    BuilderEngine::Forget(this);
    UIElementsDisplayer::ForgetBuildable(this);
    UIManager::ForgetBuildable(this);
    if (GameEngineBuildableManager* manager = Manager()) {
        manager->RemoveBuildable(this);
        manager->RemoveInactiveBuildable(this);
    }
}

void Buildable::Awake() {
    // The first visual refresh waits for the game to be ready; later ones follow each status change.
    Tinkerholt::AddTo(GameInitializationStatus::ObserveGameReady().Subscribe([this](rx::Unit) { RefreshVisuals(); }), this);
}

void Buildable::SetRayPoints(engine::Transform* topLeft, engine::Transform* topRight, engine::Transform* bottomLeft,
                             engine::Transform* bottomRight) {
    _topLeftRayPoint = topLeft;
    _topRightRayPoint = topRight;
    _bottomLeftRayPoint = bottomLeft;
    _bottomRightRayPoint = bottomRight;
}

// ---- Identity and configuration ----

int32_t Buildable::ConstructionTime() const { return _buildableConfiguration ? _buildableConfiguration->ConstructionTime() : 0; }
int32_t Buildable::WorkersNeeded() const { return _buildableConfiguration ? _buildableConfiguration->WorkersNeeded() : 0; }
const std::string& Buildable::BuildableId() const { return _buildableConfiguration ? _buildableConfiguration->Id() : kEmpty; }
const std::string& Buildable::EquipmentAreaTag() const { return _buildableConfiguration ? _buildableConfiguration->AreaTag() : kEmpty; }
int32_t Buildable::BuildableLevel() const { return _buildableConfiguration ? _buildableConfiguration->TierLevel() : 0; }
int32_t Buildable::BuildableWidth() const { return _buildableConfiguration ? _buildableConfiguration->Width() : 0; }
int32_t Buildable::BuildableDepth() const { return _buildableConfiguration ? _buildableConfiguration->Depth() : 0; }
bool Buildable::IsInterior() const { return _buildableConfiguration && _buildableConfiguration->IsInterior(); }
bool Buildable::CanRotate() const { return _buildableConfiguration && _buildableConfiguration->CanRotate(); }
bool Buildable::IsDecoration() const {
    return _buildableConfiguration && _buildableConfiguration->Category() == BuildableCategory::Decoration;
}
bool Buildable::HasAoe() const { return _buildableConfiguration && _buildableConfiguration->HasAoe(); }
const std::vector<std::string>& Buildable::AoeDependencies() const {
    return _buildableConfiguration ? _buildableConfiguration->DependentBuildableIds() : kNoIds;
}
float Buildable::HeightPlacement() const { return IsInterior() ? 0.0f : -5.0f; }

namespace {
bool HasCondition(const BuildableConfiguration* configuration, PlacementExtraCondition condition) {
    if (!configuration) return false;
    for (const PlacementExtraCondition c : configuration->PlacementExtraConditions())
        if (c == condition) return true;
    return false;
}
}  // namespace

bool Buildable::MustFaceEntryPoint() const { return HasCondition(_buildableConfiguration, PlacementExtraCondition::FaceAreaEntry); }
bool Buildable::MustFaceExitPoint() const { return HasCondition(_buildableConfiguration, PlacementExtraCondition::FaceAreaExit); }
bool Buildable::MustStickToWall() const {
    return HasCondition(_buildableConfiguration, PlacementExtraCondition::StickToWallsWithOrientation);
}

bool Buildable::IsConstructionFinished() const {
    return CurrentBuilderStatus() != BuilderStatus::BeingConstructed && _activationDate > 0;
}

engine::Transform* Buildable::SelectionPoint() const {
    return engine::IsAlive(_alternateSelectionPoint) ? _alternateSelectionPoint : transform();
}

BuilderArea* Buildable::AssociatedArea() {
    if (engine::IsAlive(_associatedArea)) return _associatedArea;
    _associatedArea = nullptr;
    GameEngineBuildableManager* manager = Manager();
    if (!manager) return nullptr;
    for (BuilderArea* area : manager->AllAreas()) {
        if (engine::IsAlive(area) && area->AreaTag() == EquipmentAreaTag()) {
            _associatedArea = area;
            break;
        }
    }
    return _associatedArea;
}

BuildableViewController* Buildable::ViewController() {
    if (engine::IsAlive(_viewController)) return _viewController;
    _viewController = GetComponent<BuildableViewController>();
    if (_viewController) _viewController->SetBuildable(this);
    return _viewController;
}

// ---- IBuildable ----

const engine::Transform& Buildable::BuildableTransform() const { return *transform(); }

std::string Buildable::SkinId() const { return _skin ? _skin->Id() : std::string(); }

// ---- Identity and look ----

void Buildable::Initialize() {
    GenerateUniqueID();
    EnableNavMeshObstacles(false);
}

void Buildable::GenerateUniqueID() {
    if (!_uid.empty()) return;
    SetUniqueID(BuildableId() + "_" + Guid::NewGuid().ToString());
}

void Buildable::SetUniqueID(const std::string& uid) { _uid = uid; }

std::string Buildable::BuildableName() const {
    return _buildableViewInfo ? platform::Localization::Translate(_buildableViewInfo->NameKey()) : std::string();
}

std::string Buildable::GetCurrentMiniature() const {
    if (_skin) return _skin->Miniature();
    return _buildableViewInfo ? _buildableViewInfo->GetInitialMiniature() : std::string();
}

void Buildable::SetSkinAndApply(BuildableSkin* skin) {
    ApplySkin(skin);
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->UpdateSkin(GetTableName(), *this);
}

namespace {

// The stand-in box (the child named after the kind) wears the skin's colour; a skin of no colour
// gives it back the kind's own, kept in the material the first time it is painted.
void PaintStandInModel(Buildable& buildable, const BuildableSkin* skin) {
    engine::Transform* box = buildable.transform()->Find(buildable.BuildableId());
    auto* renderer = box ? box->GetComponent<engine::MeshRenderer>() : nullptr;
    engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    static const int kColor = engine::Shader::PropertyToID("_Color"), kKindColor = engine::Shader::PropertyToID("_KindColor");
    if (material->GetColor(kKindColor).a == 0) material->SetColor(kKindColor, material->GetColor(kColor));
    material->SetColor(kColor, skin && skin->Color() ? *skin->Color() : material->GetColor(kKindColor));
}

}  // namespace

void Buildable::ApplySkin(BuildableSkin* skin) {
    if (!skin && _buildableViewInfo) skin = _buildableViewInfo->DefaultSkin();
    _skin = skin;
    if (BuildableViewController* controller = ViewController()) controller->SwitchView(skin);
    PaintStandInModel(*this, skin);
}

BuildableSkin* Buildable::GetSkin(const std::string& id) const {
    if (!_buildableViewInfo) return nullptr;
    for (BuildableSkin* skin : _buildableViewInfo->Skins())
        if (skin && skin->Id() == id) return skin;
    return _buildableViewInfo->DefaultSkin();
}

engine::Vector3 Buildable::GetBuildablePosition() const { return transform()->Position(); }

bool Buildable::IsPerpendicular() const { return YawNear(transform()->LocalEulerAngles().y, {90.0f, 270.0f}); }

bool Buildable::IsInverted() const { return YawNear(transform()->LocalEulerAngles().y, {180.0f}); }

bool Buildable::EnableUiFeedback() const {
    const bool exterior = UIManager::IsExteriorView().Value();
    return exterior ? !IsInterior() : IsInterior();
}

void Buildable::DisplayGreyModeInfoBubble(bool display) {
    if (!IsDecoration()) UIElementsDisplayer::ShowGreyModeBuildableInfoBubble(display, this, false);
}

void Buildable::DisplayExpiringGreyModeInfoBubble(bool display) {
    if (!IsDecoration()) UIElementsDisplayer::ShowGreyModeBuildableInfoBubble(display, this, true);
}

// ---- Placement ----

void Buildable::InitializeForPlacement() {
    ShowBuildableSelectionBounds(true);
    SetBuilderStatus(BuilderStatus::BeingPlaced, false);
}

std::pair<bool, engine::Transform*> Buildable::IsInTheRightArea() {
    if (!_topLeftRayPoint || !_topRightRayPoint || !_bottomLeftRayPoint || !_bottomRightRayPoint) {
        engine::Debug::LogError("Area Ray Points for this equipment (" + Name() + ") have not been specified!");
        return {false, nullptr};
    }
    // Each corner's ray down meets the ground of the buildable's area tag, all on one zone's ground
    // (objects of one name).
    const int32_t ground = engine::LayerMask::GetMask({BuilderLayers::kGround});
    const std::string& tag = EquipmentAreaTag();
    engine::Transform* first = nullptr;
    const std::string* firstName = nullptr;
    for (engine::Transform* corner : {_topLeftRayPoint, _topRightRayPoint, _bottomLeftRayPoint, _bottomRightRayPoint}) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(engine::Ray(corner->Position(), engine::Vector3::down()), hit, kCornerRayLength, ground)) return {false, nullptr};
        engine::GameObject* object = hit.transform ? hit.transform->gameObject() : nullptr;
        if (!object || object->Tag() != tag) return {false, nullptr};
        if (!first) {
            first = hit.transform;
            firstName = &object->Name();
        } else if (object->Name() != *firstName) {
            return {false, nullptr};
        }
    }
    return {true, first};
}

bool Buildable::AnyCornerInsideBuildableZone() {
    BuilderArea* area = AssociatedArea();
    if (!area || !_topLeftRayPoint || !_topRightRayPoint || !_bottomLeftRayPoint || !_bottomRightRayPoint) return false;
    for (const BuildableZone& zone : area->BuildableZones()) {
        engine::GameObject* object = zone.BuildableZoneObject.Get();
        if (!object || !object->ActiveInHierarchy()) continue;
        const ZoneBounds& box = zone.BuildableZoneBounds;
        for (engine::Transform* corner : {_topLeftRayPoint, _topRightRayPoint, _bottomLeftRayPoint, _bottomRightRayPoint}) {
            const engine::Vector3 p = corner->Position();
            if (std::fabs(p.x - box.center.x) <= box.extents.x && std::fabs(p.z - box.center.z) <= box.extents.z) return true;
        }
    }
    return false;
}

bool Buildable::FaceAreaEntry() {
    BuilderArea* area = AssociatedArea();
    if (!area || !engine::IsAlive(area->EntryPoint())) {
        DebugUtils::ReportIssue(BuildablePlacementCustomException(
            DebugUtils::CreateDebugMessage(BuildableId() + " must face its area's entry, but the area or its entry point is missing")));
        return false;
    }
    return engine::Mathf::Approximately(engine::Vector3::Dot(area->EntryPoint()->Forward(), transform()->Forward()), 1.0f);
}

bool Buildable::FaceAreaExit() {
    BuilderArea* area = AssociatedArea();
    if (!area || !engine::IsAlive(area->ExitPoint())) {
        DebugUtils::ReportIssue(BuildablePlacementCustomException(
            DebugUtils::CreateDebugMessage(BuildableId() + " must face its area's exit, but the area or its exit point is missing")));
        return false;
    }
    return engine::Mathf::Approximately(engine::Vector3::Dot(area->ExitPoint()->Forward(), transform()->Forward()), -1.0f);
}

// Every condition must hold. NextToWalls and StickToWallsWithOrientation count as met: the
// placer's snapping handles wall contact while the player drags.
bool Buildable::FulfillExtraPlacementConditions() {
    if (!_buildableConfiguration) return true;
    for (const PlacementExtraCondition condition : _buildableConfiguration->PlacementExtraConditions()) {
        bool met = false;
        switch (condition) {
            case PlacementExtraCondition::NextToWalls:
            case PlacementExtraCondition::StickToWallsWithOrientation: met = true; break;
            case PlacementExtraCondition::FaceAreaEntry: met = FaceAreaEntry(); break;
            case PlacementExtraCondition::FaceAreaExit: met = FaceAreaExit(); break;
            case PlacementExtraCondition::StickToTaxiway: {
                const std::optional<engine::Vector3> snapPoint = TaxiwaySnapPointForPlacement();
                if (!snapPoint) {
                    DebugUtils::ReportIssue(BuildablePlacementCustomException(DebugUtils::CreateDebugMessage(
                        BuildableId() + " must stick to the taxiway, which only a general-aviation ramp can")));
                    met = false;
                } else {
                    met = snapPoint->SqrMagnitude() >= 1e-10f;
                }
                break;
            }
            default:
                DebugUtils::ReportIssue(BuildablePlacementCustomException(DebugUtils::CreateDebugMessage(
                    BuildableId() + " has an unknown placement condition " + std::to_string(static_cast<int>(condition)))));
                met = false;
                break;
        }
        if (!met) return false;
    }
    return true;
}

const std::array<BuildableRay, 4>& Buildable::GetSnapRays() {
    const engine::Vector3 position = transform()->Position();
    if (!_lastPosition || !(*_lastPosition == position)) {
        _snappingRays = {BuildableRay{position, engine::Vector3::left()}, BuildableRay{position, engine::Vector3::right()},
                         BuildableRay{position, engine::Vector3::back()}, BuildableRay{position, engine::Vector3::forward()}};
        _lastPosition = position;
    }
    return _snappingRays;
}

void Buildable::ShowBuildableSelectionBounds(bool show) { SetShown(_selectedGround, show); }

void Buildable::ShowPlacementSurfaceVisual() {
    if (!_surfaceVisual) {
        const float width = static_cast<float>(BuildableWidth());
        const float depth = static_cast<float>(BuildableDepth());
        _surfaceVisual = IsPerpendicular() ? std::make_unique<BuildableSurfaceVisual>(depth, width, transform())
                                           : std::make_unique<BuildableSurfaceVisual>(width, depth, transform());
    }
    _surfaceVisual->Enable(true);
}

void Buildable::UpdateSurfaceVisual(bool canPlace) {
    if (_surfaceVisual) _surfaceVisual->UpdatePlaceableFeedback(canPlace);
}

void Buildable::HidePlacementSurfaceVisual() {
    if (_surfaceVisual) _surfaceVisual->Enable(false);
}

void Buildable::SetGrid(IGrid* grid) {
    if (!_associatedGrid) _associatedGrid = grid;
}

// The kept passenger paths cross the terminal floor only: an airside buildable leaves them be.
void Buildable::AddToBuilderGrid() {
    if (_associatedGrid) _associatedGrid->AddBuildableToGrid(this, IsPerpendicular(), BuildableWidth(), BuildableDepth());
    if (IsInterior()) PathHolder::Instance().ClearPaths();
}

void Buildable::RemoveFromBuilderGrid() {
    if (_associatedGrid) _associatedGrid->RemoveBuildableFromGrid(this, IsPerpendicular(), BuildableWidth(), BuildableDepth());
    if (IsInterior()) PathHolder::Instance().ClearPaths();
}

void Buildable::PlaceBuildable() {
    ShowBuildableSelectionBounds(false);
    ShowConstructionState();
    OnPlace.OnNext(this);
}

bool Buildable::IsMovable() {
    if (IsConstructionFinished()) return !(_buildableConfiguration && _buildableConfiguration->Uneditable());
    ShowRefusal(platform::Localization::Translate(InConstructionLocKey));
    return false;
}

void Buildable::ResetScale() { transform()->SetLocalScale(engine::Vector3::one()); }

void Buildable::OnBeingMoved() {
    ResetScale();
    InitializeForPlacement();
    RemoveFromBuilderGrid();
    OnPickUp.OnNext(this);
}

// ---- Area of effect ----

float Buildable::AoeRadius() const {
    return _buildableConfiguration ? static_cast<float>(_buildableConfiguration->BaseAreaOfEffectRadius()) : 0.0f;
}

void Buildable::ShowAreaOfEffect() {
    const float radius = AoeRadius();
    if (!_areaOfEffectVisual)
        _areaOfEffectVisual = std::make_unique<AreaOfEffectVisual>(engine::Vector2(radius, radius), transform(), "M_Aoe");
    else
        _areaOfEffectVisual->UpdateRadius(engine::Vector2(radius, radius));
    _areaOfEffectVisual->Enable(true);
    if (HasAoe() && _associatedGrid) _associatedGrid->ShowBuildablesInAreaOfEffect(this, GetBuildablePosition(), radius);
}

void Buildable::HideAreaOfEffect() {
    if (_areaOfEffectVisual) _areaOfEffectVisual->Enable(false);
    // A fuel depot also hides the areas of the fuel stations: added with the fuel depot.
}

void Buildable::ShowAoeOutline() {
    const engine::Vector2 radius(static_cast<float>(BuildableWidth() + 5), static_cast<float>(BuildableDepth() + 5));
    if (!_areaOfEffectVisual) _areaOfEffectVisual = std::make_unique<AreaOfEffectVisual>(radius, transform(), "M_Aoe");
    _areaOfEffectVisual->Enable(true);
}

void Buildable::HideAoeOutline() {
    if (_areaOfEffectVisual) _areaOfEffectVisual->Enable(false);
}

bool Buildable::AreaOfEffectContainsBuildable(Buildable* other) {
    if (!HasAoe() || !_associatedGrid) return false;
    return _associatedGrid->BuildablesInAoEContains(this, other, GetBuildablePosition(), AoeRadius());
}

void Buildable::WarningFeedback(bool enable, engine::Color color) { UIElementsDisplayer::UpdateAoeWarningElement(this, enable, color); }

// ---- Builder status, activation, selection ----

void Buildable::SetBuilderStatus(BuilderStatus newBuilderStatus, bool updateDatabase) {
    _currentBuilderStatus.SetValue(newBuilderStatus);
    if (updateDatabase && GameInitializationStatus::SaveFileLoaded().Value()) {
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SaveBuilderStatus(GetTableName(), _uid, newBuilderStatus);
    }
    if (GameInitializationStatus::GameReady().Value()) RefreshVisuals();
}

void Buildable::RefreshVisuals() {
    if (_skin) {
        // Availability of skins (unlocks, live events) comes with the skin inventory; until then
        // every applied skin stays available and is applied again.
        SetSkinAndApply(_skin);
    }
    RefreshStatusVisuals(CurrentBuilderStatus());
}

// The animation steps of each status (models, site, arrow) are LaunchStatusAnimations'.
void Buildable::RefreshStatusVisuals(BuilderStatus status) {
    switch (status) {
        case BuilderStatus::None: return;
        case BuilderStatus::Active:
            LaunchStatusAnimations(status);
            UIElementsDisplayer::SetBuildableConstructionElement(this, status, "", 0.0f);
            EnableNavMeshObstacles(true);
            return;
        case BuilderStatus::Inactive:
            LaunchStatusAnimations(status);
            UIElementsDisplayer::SetBuildableConstructionElement(this, status, "", 0.0f);
            return;
        case BuilderStatus::BeingPlaced:
            LaunchStatusAnimations(status);
            EnableNavMeshObstacles(false);
            return;
        case BuilderStatus::BeingConstructed:
            LaunchStatusAnimations(status);
            EnableNavMeshObstacles(false);
            AddConstructionObstacle();
            return;
        case BuilderStatus::ReadyToActivate:
            UIElementsDisplayer::SetBuildableConstructionElement(this, status, "", 0.0f);
            BuilderEngine::RemoveBuildableInConstruction(this);
            EnableNavMeshObstacles(false);
            AddConstructionObstacle();
            LaunchStatusAnimations(status);
            return;
    }
    DebugUtils::ReportIssue(BuildablePlacementCustomException(
        DebugUtils::CreateDebugMessage("CurrentBuilderStatus out of range: " + std::to_string(static_cast<int>(status)))));
}

void Buildable::EnableNavMeshObstacles(bool enable) {
    if (!_hasNavMeshObstacles) {
        engine::Debug::LogError(BuildableId() + " doesn't have NavMesh Obstacles!");
        return;
    }
    for (engine::NavMeshObstacle* obstacle : _navMeshObstacles) {
        if (!engine::IsAlive(obstacle)) continue;
        obstacle->SetEnabled(enable);
        obstacle->carving = enable;
        obstacle->carveOnlyStationary = enable;
    }
    if (enable) RemoveConstructionObstacle();
}

void Buildable::AddConstructionObstacle() {
    if (!IsInterior() || ConstructionTime() == 0 || engine::IsAlive(_dynamicNavMeshObstacle)) return;
    _dynamicNavMeshObstacle = gameObject()->AddComponent<DynamicNavMeshObstacle>();
    _dynamicNavMeshObstacle->Initialize(_buildableConfiguration);
}

void Buildable::RemoveConstructionObstacle() {
    if (!engine::IsAlive(_dynamicNavMeshObstacle)) {
        _dynamicNavMeshObstacle = nullptr;
        return;
    }
    if (engine::NavMeshObstacle* obstacle = _dynamicNavMeshObstacle->Obstacle())
        engine::Object::DestroyImmediate(obstacle);
    engine::Object::DestroyImmediate(_dynamicNavMeshObstacle);
    _dynamicNavMeshObstacle = nullptr;
}

void Buildable::Activate() {
    engine::Debug::Log(BuildableName() + " is now Active");
    ShowValidatedState();
    const BuilderStatus status = CurrentBuilderStatus();
    if (status == BuilderStatus::BeingConstructed || status == BuilderStatus::ReadyToActivate) Validate();
    SetBuilderStatus(BuilderStatus::Active, false);
    SetActivationDate(GameEngine::GetTime());
    ActivateInSave();
    platform::Messenger::Broadcast<Buildable*>(BroadcastEvents::BuildableActivated, this);
    if (!IsDecoration()) {
        const std::string text =
            StringUtils::Replace(platform::Localization::Translate(BuildableActivatedLocKey), "#BUILDABLE", BuildableName());
        UIManager::OpenGenericFeedbackPopup(text, ResourcesFolderLoader::FetchSpriteById(ValidateIconSprite));
    }
    EnableNavMeshObstacles(true);
}

void Buildable::Validate() {
    const bool speedUp = CurrentBuilderStatus() != BuilderStatus::ReadyToActivate;
    PathHolder::Instance().ClearPaths();
    BuilderEngine::RemoveBuildableInConstruction(this);
    RemoveInactiveFromGameEngine();
    AddToGameEngine();
    platform::Messenger::Broadcast<Buildable*>(BroadcastEvents::BuildableConstructed, this);
    OnValidate.OnNext(std::make_pair(this, speedUp));
    if (!_isDefaultBuildable && _buildableConfiguration)
        PlayerLevelManager::GrantExperience(_buildableConfiguration->XpReward(), LevelingOperation::BuildableConstructed);
}

void Buildable::Select() {
    _selected.SetValue(true);
    switch (CurrentBuilderStatus()) {
        case BuilderStatus::Active:
            if (HasAoe()) ShowAreaOfEffect();
            ShowBuildableSelectionBounds(true);
            if (PlayerCamera* camera = PlayerCamera::Instance()) camera->MoveCameraToTarget(SelectionPoint()->Position());
            UIManager::OpenBuildableSelectionPopup(this);
            DisplayExpiringGreyModeInfoBubble(true);
            ShowSelectedState();
            break;
        case BuilderStatus::ReadyToActivate: Activate(); break;
        case BuilderStatus::BeingConstructed:
            ShowBuildableSelectionBounds(true);
            if (PlayerCamera* camera = PlayerCamera::Instance()) camera->MoveCameraToTarget(SelectionPoint()->Position());
            UIManager::OpenBuildableSpeedUpPopup(this);
            UIElementsDisplayer::HideBuildableFocusHint(this);
            break;
        default: break;
    }
}

void Buildable::UnselectBuildable() {
    _selected.SetValue(false);
    ShowBuildableSelectionBounds(false);
    if (HasAoe()) HideAreaOfEffect();
}

void Buildable::InitializeFromSave(BuilderStatus status) {
    ShowBuildableSelectionBounds(false);
    _currentBuilderStatus.SetValue(status);
}

void Buildable::RestoreInfoFromSave(const BuildableRow& row) {
    SetUniqueID(row.UID());
    SetActivationDate(row.ActivationDate());
    UpdateConstructionTimerFromSave(row);
    _isDefaultBuildable = row.IsDefaultBuildable();
    ApplySkin(GetSkin(row.SkinId()));
    _isStashed = row.IsStashed();
}

// ---- Selling and stashing ----

int64_t Buildable::GetRefundValue() const {
    return _buildableConfiguration ? CurrencyManager::ConvertToDollar(_buildableConfiguration->Price()) : 0;
}

FinancialOperation Buildable::GetRefundOperation() const {
    // In double precision, on the share as the content pack writes it (its float's round-trip
    // text: 0.7, not 0.699999988), so that 70% of 10 is 7; kept in 64 bits.
    const float share = _buildableConfiguration ? _buildableConfiguration->SellPercentage() : 0.0f;
    const double sellPercentage = NumberFormat::ParseDouble(NumberFormat::Format(share, "R"));
    const double refund = std::floor(sellPercentage * static_cast<double>(GetRefundValue()));
    const int64_t value = refund >= 9223372036854775807.0 ? std::numeric_limits<int64_t>::max()
                          : refund <= 0.0                ? 0
                                                         : static_cast<int64_t>(refund);
    return FinancialOperation(FinancialOperationId::Dismantling, CurrencyManager::GetInfo(CurrencyType::Dollar), value,
                              BuildableFinancialCategory(this), true);
}

bool Buildable::IsLast(bool includeClosed) const { return GameEngine::GetActiveBuildableCount(BuildableId(), includeClosed) == 1; }

bool Buildable::CanDismantle() const {
    if (!_buildableConfiguration || _buildableConfiguration->Uneditable()) return false;
    if (_buildableConfiguration->CantSellLast()) return !IsLast(true);
    return true;
}

bool Buildable::TrySell() {
    if (_buildableConfiguration && _buildableConfiguration->Uneditable()) return false;
    if (!CanDismantle()) {
        const std::string text = StringUtils::Replace(platform::Localization::Translate(LastEquipmentErrorLocKey), "#EQUIPMENT",
                                                      _buildableConfiguration ? _buildableConfiguration->Name() : std::string());
        ShowRefusal(text);
        return false;
    }
    Sell();
    _isBeingSold = true;
    return true;
}

void Buildable::Sell() {
    ShowSaleState();
    if (CurrentBuilderStatus() != BuilderStatus::Active) RemoveInactiveFromGameEngine();
    CurrencyManager::AddAmount(GetRefundOperation());
    Analytics::LogEvent(BuilderElementSoldEvent, false, true, {{ElementIdParam, BuildableId()}});
    RemoveFromSave();
    RemoveFromBuilderGrid();
    Dismantle();
    engine::Debug::Log("Sell and destroy - " + Name());
}

void Buildable::Dismantle() {
    // A ghost wall it stands in hears no end of contact from a collider going away: it is told.
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        if (collider->gameObject()->CompareTag("Equipment"))
            platform::Messenger::Broadcast<engine::Collider*>(BroadcastEvents::EquipmentDestroyed, collider);
    RemoveFromGameEngine();
    if (!IsDecoration()) DisplayGreyModeInfoBubble(false);
    _areaOfEffectVisual.reset();
    _surfaceVisual.reset();
    engine::Object::Destroy(gameObject(), DismantleDelay);
}

void Buildable::Stash() {
    _isStashed = true;
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) {
        save->SetStashed(GetTableName(), _uid, true);
        save->SetStashDate(GetTableName(), _uid, GameEngine::GetTime());
    }
    if (_buildableConfiguration) Player::Inventory().Buildables().Add(*_buildableConfiguration);
    if (!IsDecoration()) DisplayGreyModeInfoBubble(false);
}

void Buildable::Unstash() {
    _isStashed = false;
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SetStashed(GetTableName(), _uid, false);
    if (_buildableConfiguration) Player::Inventory().Buildables().Remove(*_buildableConfiguration);
}

void Buildable::ShowRefusal(const std::string& text) { UIManager::OpenGenericFeedbackPopup(text); }

// ---- Engine registration ----

void Buildable::AddToGameEngine() {
    if (GameEngineBuildableManager* manager = Manager()) manager->AddNewBuildable(this);
}

void Buildable::RemoveFromGameEngine() {
    if (GameEngineBuildableManager* manager = Manager()) manager->RemoveBuildable(this);
}

void Buildable::AddInactiveToGameEngine() {
    if (GameEngineBuildableManager* manager = Manager()) manager->AddInactiveBuildable(this);
}

void Buildable::RemoveInactiveFromGameEngine() {
    if (GameEngineBuildableManager* manager = Manager()) manager->RemoveInactiveBuildable(this);
}

}  // namespace airport

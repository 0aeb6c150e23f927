#pragma once
// The scene component of everything the player places: its identity and configuration, its
// builder status and the visuals that follow it, the placement checks used while it is dragged,
// activation, selling, stashing, moving, skins, the construction over real time and the save
// hooks that each concrete kind implements on its own table.
//
// Life of a placed object: the placer spawns it in BeingPlaced; a bought one is put down, added
// to the save (AddToSave) and starts its construction: BeingConstructed (saved) until the real
// (device UTC) end time passes, then ReadyToActivate (saved), then Active when the player taps it
// (Select runs Activate). A speed-up finishes it at once. At load the buildable manager restores
// it from its row (InitializeFromSave, RestoreInfoFromSave).
//
// Every subscription it makes ends with its scene object. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "game/data/core/BuilderStatus.h"
#include "game/save/usersave/IBuildable.h"
#include "game/scene/buildables/core/ISkinnable.h"
#include "game/scene/buildables/core/ISpeedUpAble.h"
#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"
#include "game/data/core/BuildableCategory.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {

namespace engine {
class NavMeshObstacle;
class Transform;
}  // namespace engine

class AreaOfEffectVisual;
class BuildableAnimations;
class BuildableParticles;
class BuildableConfiguration;
class BuildableRow;
class BuildableSkin;
class BuildableSurfaceVisual;
class BuildableViewController;
class BuildableViewInfo;
class BuilderArea;
class DynamicNavMeshObstacle;
class EquipmentStateManager;
class FinancialOperation;
class GreyScaleRenderer;
class IGrid;

// A ray of the placement checks: an origin and a unit direction.
struct BuildableRay {
    engine::Vector3 origin;
    engine::Vector3 direction;
};

class Buildable : public engine::MonoBehaviour,
                  public virtual IBuildable,
                  public ISkinnable<BuildableSkin>,
                  public ISpeedUpAble {
public:
    static constexpr const char* BuildableActivatedLocKey = "GenericFeedback/BuildableIsActivated/Buildable";
    static constexpr const char* BuilderElementSoldEvent = "builder_element_sold";
    static constexpr const char* ElementBuiltEvent = "element_built";
    static constexpr const char* ElementIdParam = "element_id";
    static constexpr const char* ElementNameParam = "element_name";
    static constexpr const char* ElementAmountParam = "element_amount";
    static constexpr const char* ActiveParam = "active";
    static constexpr float AreaRayLength = 10.0f;

    // Feedback keys and texts of refusals and successes.
    static constexpr const char* InConstructionLocKey = "FloatingText/Equipment/InConstruction";
    static constexpr const char* LastEquipmentErrorLocKey = "FloatingText/Equipment/LastEquipmentError";
    static constexpr const char* ValidateIconSprite = "Icons/SP_Icon_Validate";
    // The delay before a sold or stashed buildable's scene object goes, in seconds.
    static constexpr float DismantleDelay = 0.3f;

    Buildable();
    ~Buildable() override;

    // Put down (placement or move), picked up to move, construction validated (the flag is true
    // when the construction was finished early).
    rx::Subject<Buildable*> OnPlace;
    rx::Subject<Buildable*> OnPickUp;
    rx::Subject<std::pair<Buildable*, bool>> OnValidate;

    // ---- Designer data, set on the kind's template ----
    void SetConfiguration(BuildableConfiguration* configuration) { _buildableConfiguration = configuration; }
    void SetViewInfo(BuildableViewInfo* viewInfo) { _buildableViewInfo = viewInfo; }
    void SetNavMeshObstacles(std::vector<engine::NavMeshObstacle*> obstacles) { _navMeshObstacles = std::move(obstacles); }
    void SetHasNavMeshObstacles(bool has) { _hasNavMeshObstacles = has; }
    void SetRayPoints(engine::Transform* topLeft, engine::Transform* topRight, engine::Transform* bottomLeft,
                      engine::Transform* bottomRight);
    void SetSelectedGround(engine::Transform* marker) { _selectedGround = marker; }
    void SetArrowTransform(engine::Transform* arrow) { _buildableArrowTransform = arrow; }
    void SetConstructionSite(engine::Transform* site) { _buildableConstructionSite = site; }
    void SetAlternateSelectionPoint(engine::Transform* point) { _alternateSelectionPoint = point; }
    engine::Transform* SelectedGround() const { return _selectedGround; }
    engine::Transform* ArrowTransform() const { return _buildableArrowTransform; }
    engine::Transform* ConstructionSite() const { return _buildableConstructionSite; }

    // ---- Identity and configuration ----
    const std::string& UID() const override { return _uid; }
    BuildableConfiguration* Configuration() const { return _buildableConfiguration; }
    BuildableViewInfo* ViewInfo() const { return _buildableViewInfo; }
    int32_t ConstructionTime() const override;
    virtual int32_t WorkersNeeded() const;
    const std::string& BuildableId() const override;
    const std::string& EquipmentAreaTag() const;
    int32_t BuildableLevel() const;
    int32_t BuildableWidth() const;
    int32_t BuildableDepth() const;
    bool IsInterior() const;
    bool CanRotate() const;
    bool IsDecoration() const;
    bool HasAoe() const;
    const std::vector<std::string>& AoeDependencies() const;
    // 0 inside the terminal, -5 outside.
    float HeightPlacement() const;
    bool MustFaceEntryPoint() const;
    bool MustFaceExitPoint() const;
    bool MustStickToWall() const;
    bool IsActive() const { return CurrentBuilderStatus() == BuilderStatus::Active; }
    bool IsBeingMoved() const { return CurrentBuilderStatus() == BuilderStatus::BeingPlaced; }
    // Not under construction and activated once.
    bool IsConstructionFinished() const;
    engine::Transform* SelectionPoint() const;
    virtual bool ShowBuildableZoneVisibility() const { return true; }
    const rx::IReadOnlyReactiveProperty<bool>& Selected() const { return _selected; }
    // The first builder area of the airport whose tag is the configuration's area tag, cached.
    BuilderArea* AssociatedArea();
    // The sibling view controller, found on first use and given this buildable; null without one.
    BuildableViewController* ViewController();
    // From the view controller's view; null without a view (defined with the view classes).
    airport::GreyScaleRenderer* GreyScaleRenderer();
    airport::EquipmentStateManager* EquipmentStateManager();
    // The particle flash, made on first use (defined with the view classes).
    airport::BuildableParticles& BuildableParticles();
    // The leveling data (GameEngineBuildableManager::GetLevelingData) comes with the level reward
    // table of the builder configuration.

    // ---- IBuildable (what the save row reads) ----
    const engine::Transform& BuildableTransform() const override;
    std::string SkinId() const override;
    DateTime ConstructionIrlStartTime() const override { return _constructionIrlStartTime; }
    DateTime ConstructionIrlEndTime() const override { return _constructionIrlEndTime; }
    int64_t ActivationDate() const override { return _activationDate; }
    BuilderStatus CurrentBuilderStatus() const override { return _currentBuilderStatus.Value(); }
    // The status as a reactive value (subscribers get the current one at once).
    const rx::IReadOnlyReactiveProperty<BuilderStatus>& ObserveCurrentBuilderStatus() const { return _currentBuilderStatus; }
    bool IsDefaultBuildable() const override { return _isDefaultBuildable; }
    bool IsStashed() const override { return _isStashed; }
    bool IsBeingSold() const { return _isBeingSold; }
    Buildable* GetBuildable() override { return this; }

    // ---- Identity and look ----
    void Initialize() override;
    void GenerateUniqueID();
    virtual void SetUniqueID(const std::string& uid);
    void RestoreUID(const std::string& uid) { SetUniqueID(uid); }
    virtual std::string BuildableName() const;
    // The miniature sprite's name of the applied skin, else of the default skin.
    virtual std::string GetCurrentMiniature() const;
    BuildableSkin* Skin() const override { return _skin; }
    void SetSkinAndApply(BuildableSkin* skin) override;
    // SetSkinAndApply without the save write: a restore reads the skin from its own row, and the
    // save takes no writes while it loads (the visual refresh at game-ready writes it again).
    void ApplySkin(BuildableSkin* skin);
    BuildableSkin* GetSkin(const std::string& id) const;
    virtual engine::Vector3 GetBuildablePosition() const;
    bool IsPerpendicular() const;
    bool IsInverted() const;
    void SetAsDefaultBuildable(bool isDefault) { _isDefaultBuildable = isDefault; }
    virtual void SetActivationDate(int64_t activationDate) { _activationDate = activationDate; }
    bool EnableUiFeedback() const;
    void DisplayGreyModeInfoBubble(bool display);
    virtual void DisplayExpiringGreyModeInfoBubble(bool display);
    virtual std::string GetGreyModeBubbleInfoText() const { return {}; }

    // ---- Placement ----
    virtual void InitializeForPlacement();
    // (inside, the top-left hit's transform when inside). The rays are cast down against the
    // colliders of the layer "Ground".
    static constexpr float kCornerRayLength = 20.0f;
    std::pair<bool, engine::Transform*> IsInTheRightArea();
    bool AnyCornerInsideBuildableZone();
    bool FulfillExtraPlacementConditions();
    bool FaceAreaEntry();
    bool FaceAreaExit();
    const std::array<BuildableRay, 4>& GetSnapRays();
    void ShowBuildableSelectionBounds(bool show);
    void ShowPlacementSurfaceVisual();
    void UpdateSurfaceVisual(bool canPlace);
    void HidePlacementSurfaceVisual();
    void SetGrid(IGrid* grid);
    IGrid* AssociatedGrid() const { return _associatedGrid; }
    virtual void AddToBuilderGrid();
    virtual void RemoveFromBuilderGrid();
    virtual void OnPlacementCancelled() {}
    virtual void PlaceBuildable();
    virtual bool IsMovable();
    virtual void OnBeingMoved();
    virtual void OnMoved(engine::Vector3 /*previousPosition*/, engine::Vector3 /*newPosition*/) {}
    // For StickToTaxiway: the taxiway snap point the buildable sits on (the zero vector: none).
    // Only the general-aviation ramp has one; none for every other kind.
    virtual std::optional<engine::Vector3> TaxiwaySnapPointForPlacement() const { return std::nullopt; }

    // ---- Area of effect ----
    virtual float AoeRadius() const;
    void ShowAreaOfEffect();
    void HideAreaOfEffect();
    void ShowAoeOutline();
    void HideAoeOutline();
    bool AreaOfEffectContainsBuildable(Buildable* other);
    // Shows or hides the area-of-effect warning colour over the buildable.
    void WarningFeedback(bool enable, engine::Color color);
    AreaOfEffectVisual* GetAreaOfEffectVisual() const { return _areaOfEffectVisual.get(); }
    BuildableSurfaceVisual* GetSurfaceVisual() const { return _surfaceVisual.get(); }

    // ---- Builder status, activation, selection ----
    void SetBuilderStatus(BuilderStatus newBuilderStatus, bool updateDatabase);
    virtual void Activate();
    void Select() override;
    virtual void UnselectBuildable();
    virtual void InitializeFromSave(BuilderStatus status);
    virtual void RestoreInfoFromSave(const BuildableRow& row);
    void EnableNavMeshObstacles(bool enable);
    DynamicNavMeshObstacle* ConstructionObstacle() const { return _dynamicNavMeshObstacle; }

    // ---- Selling and stashing ----
    // The price in dollars; kinds add the refund of their upgrades.
    virtual int64_t GetRefundValue() const;
    // Dismantling, in dollars: floor(sell percentage x refund value), computed in single
    // precision and kept in 64 bits.
    FinancialOperation GetRefundOperation() const;
    virtual bool IsLast(bool includeClosed) const;
    virtual bool CanDismantle() const;
    bool CanStash() override { return CanDismantle(); }
    virtual bool TrySell();
    virtual void Sell();
    virtual void Dismantle();
    void Stash() override;
    virtual void Unstash();

    // ---- Engine registration ----
    virtual void AddToGameEngine();
    virtual void RemoveFromGameEngine();
    void AddInactiveToGameEngine();
    virtual void UpdateHygieneAdd(bool /*updateHeatMap*/) {}
    virtual void UpdateHygieneRemove() {}

    // ---- Construction and speed-up ----
    void StartConstruction();
    // One tick of the timer, driven by the builder engine.
    void UpdateBuildableConstructionTimer();
    TimeSpan ConstructionTimeSpanLeft() const { return _constructionTimeSpanLeft; }
    std::string ConstructionTimeLeftAsString() const;
    // The part done: 1 - seconds left / ConstructionTime.
    float ConstructionTimeLeftAsFill() const;
    int32_t GetSpeedUpCost() const override;
    bool CanSpeedUp() override;
    bool TrySpeedUp() override;
    void SpeedUp() override;
    // Removes the seconds one rewarded ad is worth.
    virtual void RemoveTimeFromSpeedUp(int64_t durationInSeconds);

    // ---- Save hooks: each kind on its own table ----
    virtual std::string GetTableName() const = 0;
    virtual void AddToSave() = 0;
    virtual void MoveInSave() = 0;
    virtual void ActivateInSave() = 0;
    virtual void RemoveFromSave() = 0;
    // The saved rows of this kind marked stashed.
    virtual std::vector<std::shared_ptr<BuildableRow>> GetStashedBuildablesOfSameType() = 0;

protected:
    // A kind that overrides these calls the base first.
    void Awake() override;
    void OnDestroy() override;

    // Sets the scale of the scene object to one (a move starts from the resting size).
    void ResetScale();

    // For a kind that times its own removal (the worksite): the construction's real times, and
    // the construction site's navigation obstacle of an interior buildable with a construction time.
    void SetConstructionIrlTimes(DateTime start, DateTime end);
    void AddConstructionNavMeshObstacles() { AddConstructionObstacle(); }

private:
    void Forget();
    void RefreshVisuals();
    void RefreshStatusVisuals(BuilderStatus status);
    void Validate();
    void AddConstructionObstacle();
    void RemoveConstructionObstacle();
    void RemoveInactiveFromGameEngine();
    void ResumeConstruction();
    void UpdateConstructionTimerFromSave(const BuildableRow& row);
    void SubscribeConstructionStateOnSkinReady();
    void ShowRefusal(const std::string& text);
    double SecondsLeft() const { return _constructionTimeSpanLeft.TotalSeconds(); }

    // Steps carried out by the view's objects: the animations of each status (BuildableAnimations)
    // and the equipment state display (EquipmentStateManager). Defined in BuildableViewSteps.cpp,
    // beside the view classes.
    void LaunchStatusAnimations(BuilderStatus status);
    void ShowConstructionState();
    void ShowValidatedState();
    void ShowSaleState();
    void ShowSelectedState();

    std::string _uid;
    BuildableConfiguration* _buildableConfiguration = nullptr;
    BuildableViewInfo* _buildableViewInfo = nullptr;
    std::vector<engine::NavMeshObstacle*> _navMeshObstacles;
    bool _hasNavMeshObstacles = true;  // false: the designer left the obstacle array unset
    engine::Transform* _topLeftRayPoint = nullptr;
    engine::Transform* _topRightRayPoint = nullptr;
    engine::Transform* _bottomLeftRayPoint = nullptr;
    engine::Transform* _bottomRightRayPoint = nullptr;
    engine::Transform* _selectedGround = nullptr;
    engine::Transform* _buildableArrowTransform = nullptr;
    engine::Transform* _buildableConstructionSite = nullptr;
    engine::Transform* _alternateSelectionPoint = nullptr;
    std::shared_ptr<BuildableAnimations> _buildableAnimations;  // created on first use
    std::shared_ptr<airport::BuildableParticles> _buildableParticles;  // created on first use
    BuilderArea* _associatedArea = nullptr;
    TimeSpan _constructionTimeSpanLeft;
    std::array<BuildableRay, 4> _snappingRays{};
    std::optional<engine::Vector3> _lastPosition;
    airport::GreyScaleRenderer* _greyScaleRenderer = nullptr;
    DynamicNavMeshObstacle* _dynamicNavMeshObstacle = nullptr;
    BuildableViewController* _viewController = nullptr;
    rx::ReactiveProperty<bool> _selected{false};
    bool _isDefaultBuildable = false;
    bool _isStashed = false;
    BuildableSkin* _skin = nullptr;
    rx::ReactiveProperty<BuilderStatus> _currentBuilderStatus{BuilderStatus::None};
    DateTime _constructionIrlStartTime;
    DateTime _constructionIrlEndTime;
    int64_t _activationDate = 0;
    bool _isBeingSold = false;
    IGrid* _associatedGrid = nullptr;
    std::unique_ptr<AreaOfEffectVisual> _areaOfEffectVisual;
    std::unique_ptr<BuildableSurfaceVisual> _surfaceVisual;

    friend class BuildableAnimations;
};

}  // namespace airport

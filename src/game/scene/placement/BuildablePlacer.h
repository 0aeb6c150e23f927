#pragma once
// The builder's edit mode: the one scene component that holds the buildable being placed or
// moved, keeps it on its area's grid, validates it, takes it from the stash or the inventory or
// buys it, places it and starts its construction, and hands the player back to the builder screen
// or the homepage. The same component picks a placed buildable up after a long press, cancels,
// stashes, and selects buildables, aircraft and vehicles on a tap. The camera's touch controller
// calls the touch operations with rays from the main camera (CameraBuilderHooks). Main thread only.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Vector3.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

namespace Orvelle {
class ScreenElement;
}

class Buildable;
class BuildableSkin;
class BuilderArea;
class IGrid;
struct RaycastHit;
enum class BuilderStatus;
enum class BuildableZoneType;

class BuildablePlacer : public engine::MonoBehaviour {
public:
    static constexpr const char* BuilderElementPurchasedEvent = "builder_element_purchased";
    static constexpr const char* BuilderElementNotEnoughCurrencyEvent = "builder_element_not_enough_currencies";
    static constexpr const char* BuildableUnstockedEvent = "buildable_unstocked_inventory";
    static constexpr const char* BuildableNameParam = "buildable_name";
    static constexpr const char* BuildableStockedAmountParam = "buildable_name_stocked_amount";
    static constexpr const char* BuildableBlueprintPossessedParam = "buildable_blueprint_possessed";
    static constexpr const char* ElementBuiltEvent = "element_built";
    static constexpr const char* BuildableStockedEvent = "buildable_stocked_inventory";
    static constexpr const char* ElementNameParam = "element_name";
    static constexpr const char* ElementAmountParam = "element_amount";
    static constexpr const char* ActiveParam = "active";
    static constexpr const char* InventoryParam = "inventory";
    static constexpr const char* EquipmentUnavailableLocKey = "FloatingText/BuildablePlacer/EquipmentUnavailable";
    static constexpr const char* OverBuildableLimitLocKey = "FloatingText/BuildablePlacer/OverBuildableLimit";
    static constexpr const char* ElementIdParam = "element_id";
    static constexpr const char* AllAreasTag = "AllAreas";
    static constexpr int32_t RaycastMaxDistance = 2000;
    static constexpr float kSingleRayDistance = 4000.0f;
    static constexpr int kBufferHits = 100;

    static constexpr const char* kPlaceLog = "Place {0} on the Grid.";
    static constexpr const char* kCancelLog = "Cancel {0}'s placement.";
    static constexpr const char* kAreaNotFoundLog = "Area not found when trying to instantiate ";
    static constexpr const char* kRotateNullError =
        "RotateBuildableInDegrees called with null _currentBuildableToPlace or null _currentBuildableToPlaceGameObject";
    static constexpr const char* kConfirmNullError =
        "TryToPlaceCurrentBuildable called with null _currentBuildableToPlace or null _currentBuildableToPlaceGameObject";
    static constexpr const char* kCancelNullError =
        "CancelCurrentBuildable called with null _currentBuildableToPlace or null _currentBuildableToPlaceGameObject";

    BuildablePlacer();
    ~BuildablePlacer() override;

    // The live placer, or null.
    static BuildablePlacer* Instance();
    // Makes the placer's object with its edit-mode element (the bar opens and closes it).
    static BuildablePlacer* CreateInScene();
    // One signal per new, inventory or stashed buildable placed (none for a move).
    static rx::Subject<rx::Unit>& OnBuildablePlaced();

    // The buildable being placed or moved, for the code below the placer's instance (views).
    static Buildable* CurrentBuildable();
    static void SetCurrentBuildable(Buildable* buildable);
    static bool BuildableBeingPlaced() { return CurrentBuildable() != nullptr; }

    // ---- state ----
    const rx::IReadOnlyReactiveProperty<Buildable*>& CurrentBuildableSelected() const { return _currentBuildableSelected; }
    const rx::IReadOnlyReactiveProperty<Buildable*>& CurrentBuildableBeingMoved() const { return _currentBuildableBeingMoved; }
    const rx::IReadOnlyReactiveProperty<bool>& EditModeOn() const { return _editModeOn; }
    const rx::IReadOnlyReactiveProperty<engine::Vector3>& CurrentBuildablePositionReactive() const { return _positionReactive; }
    rx::Observable<Buildable*> OnConstructionRequest() const { return _onConstructionRequest; }
    // The edit-mode bar's element: its becoming invisible while a buildable is held cancels it.
    Orvelle::ScreenElement& EditModeElement() { return *_screenElement; }
    engine::Transform* InfrastructureHolder() const { return _infrastructureHolder; }
    void SetInfrastructureHolder(engine::Transform* holder) { _infrastructureHolder = holder; }
    void SetSelectableLayerMask(int32_t mask) { _layerSelectable = mask; }
    const std::pair<bool, engine::Transform*>& LastValidation() const { return _canPlaceCurrentBuildable; }
    engine::Vector3 FinalPlacementPosition() const { return _finalPlacementPosition; }
    float HoveredTimer() const { return _hoveredTimer; }

    // ---- placement flow ----
    void InstantiateEquipmentOnGrid(Buildable* model, BuildableSkin* skin);
    void SpawnEquipmentAnimation(Buildable* buildableToSpawn, engine::Vector3 spawnPosition);
    void TryToPlaceCurrentBuildable();
    void RotateBuildableInDegrees(float degree);
    void CancelPlacingBuildable();
    bool TryStashEditedBuildable();
    bool TryStash(Buildable* buildable);
    void Debug_ShowInsideGrid();
    void Debug_ShowOutsideGrid();

    // ---- touch and selection ----
    void PlayerTouchTap(const engine::Ray& ray);
    void PlayerTouchHold(const engine::Ray& ray);
    void PlayerTouchMoveWithInfrastructure(const engine::Ray& rayCast);
    void DevicePlayerTouchCanceled();
    bool PlayerCursorOverEquipment(const engine::Ray& ray);
    void ResetHoveredEquipment();
    void SelectBuildable(Buildable* buildable);
    void UnselectAll();
    void RestrictBuildableSelection(std::function<bool(Buildable*)> condition, bool isLastConstructed);
    void UnrestrictedBuildableSelection();

    // ---- helpers (also the tests') ----
    static engine::Vector3 ClampPositionInAreaBounds(engine::Vector3 positionToClamp, const engine::Bounds& buildableBounds,
                                                     const engine::Bounds& areaBounds);
    engine::Vector3 ClampPositionInAreaBounds(engine::Vector3 position);
    std::pair<bool, engine::Transform*> CanPlaceCurrentBuildable();
    IGrid* CurrentGrid() const;
    BuildableZoneType GetBuildableZoneType() const;
    BuilderArea* CurrentBuildableArea() const;
    // The placer's step towards the finger: at most `step` from `current` towards `target`.
    static engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float step);
    // The footprint of a buildable, turned with it, as a box on the ground.
    static engine::Bounds BuildableBounds(const Buildable& buildable);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();
    void AddExistingBuildablesToGrids();
    void OnVisibilityChanged(bool isVisible);
    void SetEditModeOn(bool on) { _editModeOn.SetValue(on); }
    void SetCurrentBuildableBeingMoved(Buildable* buildable);
    engine::Vector3 CurrentBuildablePosition() const;
    void SetCurrentBuildablePosition(engine::Vector3 position);

    Buildable* CreateBuildable(Buildable* model);
    Buildable* CreateBuildableFromStash(Buildable* model);
    Buildable* CreateNewBuildable(Buildable* model);
    bool PlaceNewlyPurchasedBuildable();
    void ForcePurchaseBuildable();
    bool TryPurchaseBuildable();
    void PlaceBuildable();
    void PlaceExistingBuildable();
    void CancelCurrentBuildable();
    void ResetCurrentBuildable();
    void UpdateBuildableRelationships();
    static void SendConstructionFromInventoryEvent(Buildable* buildable);
    static void SendBuildableStashedEvent(Buildable* buildable);
    void GreyModeBubbles(const std::string& buildableId, bool display, bool includeInactive);

    bool CheckForObjectSelected(const engine::Ray& ray);
    void SelectBuildable(const engine::Ray& ray);
    void CancelSelection();
    bool IsCellOnGridAndOccupied(const engine::Ray& ray) const;
    Buildable* GetHoveredBuildable(const engine::Ray& ray) const;
    float GetDistanceToGridPlane(const engine::Ray& ray) const;
    void TriggerEditBuildableMode(Buildable* buildableHovered);

    std::shared_ptr<rx::Subject<Buildable*>> _onConstructionRequestSubject;
    rx::Observable<Buildable*> _onConstructionRequest;
    engine::Transform* _infrastructureHolder = nullptr;
    Orvelle::ScreenElement* _screenElement = nullptr;
    int32_t _layerSelectable = 0;
    rx::ReactiveProperty<Buildable*> _currentBuildableSelected{nullptr};
    engine::Ref<Buildable> _lastBuildablePlaced;
    engine::Ref<engine::Component> _currentAircraftSelected;
    std::pair<bool, engine::Transform*> _canPlaceCurrentBuildable{false, nullptr};
    engine::RaycastHit _myRayHit;
    // The last ground point this drag reached; none until the drag's ray first meets the ground.
    std::optional<engine::Vector3> _lastDragGroundPoint;
    engine::Vector3 _finalPlacementPosition;
    engine::Vector3 _buildableInitialPositionEnteringEditMode;
    engine::Vector3 _buildableInitialRotationEnteringEditMode;
    BuilderStatus _buildableStatusEnteringEditMode;
    int32_t _worldGroundLayerMask = 0;
    float _hoveredTimer = 0;
    std::string _hoveredBuildableId;
    bool _actionOriginatedFromBuilder = false;
    bool _restrictedEquipmentMustBeLastConstructed = false;
    std::function<bool(Buildable*)> _conditionOnRestrictedEquipment;
    std::array<engine::RaycastHit, kBufferHits> _bufferHits{};
    std::vector<RaycastHit> _selectableHits;
    rx::ReactiveProperty<Buildable*> _currentBuildableBeingMoved{nullptr};
    rx::ReactiveProperty<bool> _editModeOn{false};
    rx::ReactiveProperty<engine::Vector3> _positionReactive;
    bool _initialized = false;
    struct Subscriptions;
    Subscriptions* _subscriptions = nullptr;
};

}  // namespace airport

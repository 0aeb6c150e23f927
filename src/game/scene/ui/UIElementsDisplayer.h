#pragma once
// The screen-space elements over world objects. At game ready the displayer makes every element
// once from its templates, under its own overlay container: five single elements and a fixed pool
// per pooled kind. Afterwards the game asks for an element through a static call; the displayer
// takes the element already bound to that object (hidden ones included), else the first free
// (hidden) one of the pool, and drives it. Nothing is made or destroyed after that; an exhausted
// pool shows nothing. Every call before game ready does nothing and is not replayed. Main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/data/core/BuilderStatus.h"
#include "game/data/core/GameReadyComponent.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Buildable;
class IEngineAircraft;
class IUIElement;
class IVehicleBubbleSource;
class IGeneralAviationPinSource;
class WorldUIElement;
struct PassengerThoughtViewInfo;

// The construction timer over a buildable, as shown.
struct BuildableConstructionElement {
    BuilderStatus status = BuilderStatus::None;
    std::string timerText;
    float fill = 0.0f;
};
// A gauge animation asked of a construction timer (a rewarded ad took time off).
struct AdGaugeAnimation {
    const Buildable* buildable = nullptr;
    float fromFill = 0.0f;
    float toFill = 0.0f;
};
// A money element shown now: an earning pop-up or a gain bubble, its amount and screen point.
struct EarningMarker {
    enum class Kind { NewEarning, Amount };
    Kind kind = Kind::NewEarning;
    int64_t amount = 0;
    engine::Vector2 screenPosition;
};

class UIElementsDisplayer : public GameReadyComponent {
public:
    enum class UiElementType : int32_t {
        BuilderBuildableInteractiveMenu = 0,
        BuilderBuildableHoldFeedback = 1,
        EquipmentExpansionInteractiveMenu = 2,
        BuildableName = 3,
        BuildableFocusHint = 4,
        BuilderConstructionTimer = 5,
        MoneyEarningPaxFeedback = 6,
        AircraftDelay = 7,
        OutsideAoeWarning = 8,
        GreyModeBubbleInfo = 9,
        TruckBubbleInfo = 10,
        TruckNotAssigned = 11,
        FuelStationSupply = 12,
        FuelDepotStock = 13,
        BuildableClosed = 14,
        MicroInformationBuilder = 15,
        GeneralAviationTapToLeave = 16,
        ShopTapToCollect = 17,
        PassengerThought = 18,
        HygieneBubble = 19,
    };
    static constexpr int kKinds = 20;
    // A template: makes one element's object under the container and gives it back; its root
    // carries the element (an IUIElement that is also a WorldUIElement).
    using Template = std::function<engine::GameObject*(engine::Transform* parent)>;
    // The pool size of a pooled kind (5 to 19); the thought pool's is the configured range's
    // maximum, truncated, plus 10.
    static int PoolSize(UiElementType kind, float thoughtRangeMaximum);

    // Settings, set before game ready: the templates by kind and the thought-count range's maximum.
    std::array<Template, kKinds> templates;
    float thoughtRangeMaximum = 0.0f;

    static bool Initialized();
    // The screen point of a world position as the main camera sees it (the zero point without one).
    static engine::Vector2 WorldSpaceCoordinatesToScreenPosition(engine::Vector3 worldSpaceCoordinates);

    // ---- Builder ----
    static void ShowBuildableInteractiveMenu(const Buildable* refBuildable, bool enable, bool canRotate);
    static void UpdateBuildableInteractiveMenu(bool canPlace);
    static void ShowBuildableHoldCircle(bool enable);
    static void UpdateBuildableHoldCircle(engine::Vector3 worldSpaceCoordinates, float fillPercentage);
    // Construction timers give way to the expansion menu and come back when it closes.
    static void ShowEquipmentExpansionInteractiveMenu(bool enable);
    static void UpdateEquipmentExpansionInteractiveMenu(engine::Vector3 worldSpacePosition, bool canPlace);
    static void UpdateEquipmentExpansionButtonActions(std::function<void()> confirm, std::function<void()> cancel);
    static void ShowBuildableFocusHint(const Buildable* buildable);
    static void HideBuildableFocusHint(const Buildable* buildable);
    static void SetBuildableConstructionElement(const Buildable* buildable, BuilderStatus status, const std::string& timerText, float fill);
    static void PlayAdGaugeAnimation(const Buildable* buildable, float fromFill, float toFill);

    // ---- Bubbles over buildings ----
    static void TruckNotAssignedFeedback(const Buildable* buildable, bool enable);
    static void BuildableClosedFeedback(const Buildable* buildable, bool enable);
    static void FuelDepotStockFeedback(const Buildable* fuelDepot, bool enable);
    static void FuelStationSupplyFeedback(const Buildable* buildable, bool enable, int32_t amountOfSuppliers);
    // The cost bubble of a buildable; a bubble still bound to it replays with its text.
    static void MicroInfoBuilder(const Buildable* buildable);
    // A gain bubble at a world position (always a free element).
    static void MicroInfoBuilder(engine::Vector3 worldPosition, int64_t amountToDisplay);
    // autoKill: the bubble goes by itself after 3 s.
    static void ShowGreyModeBuildableInfoBubble(bool enable, const Buildable* buildable, bool autoKill);
    // A buildable's grey-mode bubble text, read from the buildables above (set by
    // BuildableWithEngineEquivalent.cpp); unset, every text is empty.
    static std::function<std::string(const Buildable&)>& GreyModeBubbleTextSource();
    static void UpdateAoeWarningElement(const Buildable* buildable, bool enable, engine::Color color);
    // Places every area-of-effect warning over its buildable (the camera calls it each frame).
    static void UpdateAllAoeWarningElements();
    static void ShowHygieneBubble(bool enable, const Buildable* buildable);

    // ---- Money, vehicles, aircraft, passengers ----
    static void DisplayNewEarning(int64_t shopEarningAmount, engine::Vector3 worldSpacePosition);
    static void ShowVehicleBubbleInfo(IVehicleBubbleSource* truck, const std::string& formattedInfo, float gaugeFill);
    static void UpdateAircraftDelayElement(const IEngineAircraft* aircraft, int64_t delay, bool enable);
    static void GeneralAviationTapToLeave(IGeneralAviationPinSource* generalAviationAircraft, bool enable);
    static void ShopEarningsTapToCollect(const Buildable* shop, bool enable);
    static void ShowPassengerThought(const PassengerThoughtViewInfo& info);
    static void HidePassengerThought(const void* passenger);
    static void ClearAllAircraftTapElements();

    // ---- What is shown (reads of the elements, for tests and the HUD) ----
    static IUIElement* Single(UiElementType kind);
    static const std::vector<IUIElement*>& Pool(UiElementType kind);
    static WorldUIElement* Behaviour(IUIElement* element);
    // The shown element of the kind bound to the object; null when none is shown.
    static IUIElement* ShownFor(UiElementType kind, const void* object);
    static std::optional<int64_t> AircraftDelayShown(const IEngineAircraft* aircraft);
    static std::optional<BuildableConstructionElement> ConstructionElementShown(const Buildable* buildable);
    static bool MicroInfoBuilderShown(const Buildable* buildable);
    static bool ShopTapToCollectShown(const Buildable* shop);
    static bool GreyModeBubbleShown(const Buildable* buildable);
    static std::optional<engine::Color> AoeWarningShown(const Buildable* buildable);
    static bool HygieneBubbleShown(const Buildable* buildable);
    static bool TruckNotAssignedShown(const Buildable* buildable);
    static std::optional<int32_t> FuelStationSupplyShown(const Buildable* buildable);
    static std::optional<AdGaugeAnimation> LastAdGaugeAnimation();
    // The earning pop-ups and gain bubbles shown now, in pool order.
    static std::vector<EarningMarker> ShownMoneyElements();
    // Hides and unbinds every element bound to the buildable (its scene object is going).
    static void ForgetBuildable(const Buildable* buildable);
    // Hides and unbinds the delay tag of an aircraft that is released.
    static void ForgetAircraft(const IEngineAircraft* aircraft);

protected:
    void OnGameReady() override;
    void OnDestroy() override;

private:
    rx::Disposable simulationRunning_;
};

}  // namespace airport

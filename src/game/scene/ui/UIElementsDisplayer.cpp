/*
 * Keeps the elements in one static state, which OnGameReady fills from the templates and OnDestroy
 * empties. A request for a pooled kind looks for an element with Bound, then with Free, and
 * reaches its operations through Ops, which also turns away elements whose component is gone.
 * Hiding clears no binding here, so an object can get its former element back unless another
 * request took it meanwhile. The reads ending in Shown see visible elements only. The Forget calls
 * hide and reset elements so that no binding outlasts its object.
 */
#include "game/scene/ui/UIElementsDisplayer.h"

#include <cmath>
#include <map>

#include "base/RuntimeRegistry.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/scene/ui/UIElement.h"
#include "game/scene/ui/WorldUIElement.h"
#include "game/simulation/aircraft/AircraftFlowDelay.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {
namespace {

using Kind = UIElementsDisplayer::UiElementType;

// The simulation shows and hides the aircraft delay tags through this.
const bool kDelayMarker = [] {
    // Runs during static initialization, before any displayer exists; a delay reported that early
    // stops at the initialized check in UpdateAircraftDelayElement.
    AircraftFlowDelay::DelayMarker() = &UIElementsDisplayer::UpdateAircraftDelayElement;
    return true;
}();

// Two views of the same component: element shows, hides and places it, behaviour gives it content.
struct Element {
    IUIElement* element = nullptr;
    WorldUIElement* behaviour = nullptr;
};

// The raw pointers in these maps own nothing: replacing the state forgets the elements but does
// not destroy them. singles holds kinds 0 to 4, pools the kinds from 5 on.
struct DisplayerState {
    bool initialized = false;
    std::map<Kind, Element> singles;
    std::map<Kind, std::vector<IUIElement*>> pools;
    // Filled by Make with a cast done once per element; the value is null when the element's class
    // is not a WorldUIElement.
    std::map<const IUIElement*, WorldUIElement*> behaviours;
    // Each element's liveness: a caller may come in while the scene is being torn down.
    std::map<const IUIElement*, engine::Ref<engine::Component>> alive;
    // Set only when a timer really got the animation, and dropped when its buildable is forgotten.
    std::optional<AdGaugeAnimation> lastAdGauge;
};
// A function-local static is built on first use, so the state is usable by other static
// initializers whatever order they run in.
DisplayerState& S() {
    static DisplayerState state;
    return state;
}
const RuntimeReset kReset("ui.UIElementsDisplayer", [] { S() = DisplayerState{}; });

// Lets PoolOf return a reference even when there is no pool, so callers can loop without a null
// check.
const std::vector<IUIElement*> kNoPool;

// The gate to an element's operations. The pointer serves only as a map key here and is not
// dereferenced, so asking about an element that is already destroyed is allowed. Null means
// unknown, gone, or not a WorldUIElement; callers test this before they touch the element itself.
WorldUIElement* Ops(IUIElement* element) {
    const auto living = S().alive.find(element);
    if (living == S().alive.end() || !living->second) return nullptr;
    const auto found = S().behaviours.find(element);
    return found == S().behaviours.end() ? nullptr : found->second;
}

// The single element of a kind, with its operations; both null before game ready.
Element SingleOf(Kind kind) {
    // An element that Ops refuses counts as missing too, so callers need only test the part they
    // are going to use.
    if (!S().initialized) return {};
    const auto found = S().singles.find(kind);
    if (found == S().singles.end() || !Ops(found->second.element)) return {};
    return found->second;
}

// Before game ready the map is empty and the result is the empty pool, which is why callers that
// only loop over a pool can leave out the initialized check.
const std::vector<IUIElement*>& PoolOf(Kind kind) {
    const auto found = S().pools.find(kind);
    return found == S().pools.end() ? kNoPool : found->second;
}

// The first element of the pool bound to the object, hidden ones included.
IUIElement* Bound(Kind kind, const void* object) {
    // A null object would match every element that has no binding, so it is refused. The
    // comparison is by address: look an object up through the same pointer type it was bound with,
    // since under multiple inheritance a base pointer can hold a different address.
    if (!object) return nullptr;
    for (IUIElement* element : PoolOf(kind))
        if (WorldUIElement* ops = Ops(element); ops && ops->Binding() == object) return element;
    return nullptr;
}

// Free means hidden, whatever the element was last bound to; the content given next replaces the
// old one. With 10 truck warnings all shown, an eleventh building gets null here and its request
// is dropped.
IUIElement* Free(Kind kind) {
    for (IUIElement* element : PoolOf(kind))
        if (Ops(element) && !element->IsVisible()) return element;
    return nullptr;
}

// The bound element gets SetVisible(enable) only; without one, and only when enabling, a free one
// is shown, then given its content.
void ShowOrHide(Kind kind, const void* object, bool enable, const std::function<void(WorldUIElement&)>& content) {
    // For kinds whose content depends on the object alone: a bound element is not given its
    // content again. Kinds with changing values, such as supplier counts or delays, have their own
    // branches below.
    if (!S().initialized || !object) return;
    if (IUIElement* bound = Bound(kind, object)) {
        bound->SetVisible(enable);
        return;
    }
    if (!enable) return;
    if (IUIElement* free = Free(kind)) {
        free->SetVisible(true);
        // Ops cannot be null here, because Free returns only elements that passed it; the same
        // holds for elements from Bound. The callers below rely on this when they dereference Ops
        // without a test.
        content(*Ops(free));
    }
}

// Null when the template is unset, when it makes no object, or when the object carries no
// IUIElement. Such a single stays missing and such a pool entry is left out, so a pool can be
// smaller than its size says.
IUIElement* Make(const UIElementsDisplayer::Template& make, engine::Transform* parent) {
    if (!make) return nullptr;
    engine::GameObject* object = make(parent);
    if (!object) return nullptr;
    IUIElement* element = nullptr;
    // Casts across from Component to the unrelated IUIElement interface and stops at the first
    // match. Without one, the last failed cast leaves element null.
    for (engine::Component* component : object->GetComponents<engine::Component>())
        if ((element = dynamic_cast<IUIElement*>(component))) break;
    if (element) {
        S().behaviours[element] = dynamic_cast<WorldUIElement*>(element);
        // Has to be recorded before anyone calls Ops on the element, as OnGameReady does right
        // after Make; without this entry Ops would answer null.
        S().alive[element] = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(element));
    }
    return element;
}

}  // namespace

int UIElementsDisplayer::PoolSize(UiElementType kind, float thoughtRangeMaximum) {
    switch (kind) {
        case Kind::BuilderConstructionTimer: return 40;
        case Kind::MoneyEarningPaxFeedback: return 50;
        case Kind::AircraftDelay: return 20;
        case Kind::OutsideAoeWarning: return 20;
        case Kind::GreyModeBubbleInfo: return 30;
        case Kind::TruckBubbleInfo:
        case Kind::TruckNotAssigned:
        case Kind::FuelStationSupply:
        case Kind::FuelDepotStock: return 10;
        case Kind::BuildableClosed:
        case Kind::MicroInformationBuilder:
        case Kind::GeneralAviationTapToLeave:
        case Kind::ShopTapToCollect: return 20;
        // A maximum of 4.7 gives 4 + 10 = 14 elements; a negative one is raised to 0 first and
        // gives 10.
        case Kind::PassengerThought: return static_cast<int>(std::trunc(std::max(0.0f, thoughtRangeMaximum))) + 10;
        case Kind::HygieneBubble: return 50;
        // Single kinds land here, as they have no pool.
        default: return 0;
    }
}

// Works in passes: the singles are made, then initialized and hidden, then the pools likewise.
// Within each group all elements exist before the first one is initialized.
void UIElementsDisplayer::OnGameReady() {
    DisplayerState& s = S();
    if (s.initialized) return;  // one displayer a run
    s.initialized = true;
    engine::Transform* container = transform();
    // Relies on the enum's numbering: the single kinds come first and end at BuildableFocusHint,
    // and the number is also the index into templates. A new single kind has to be numbered before
    // the pooled ones and this bound moved.
    for (int k = 0; k <= static_cast<int>(Kind::BuildableFocusHint); ++k) {
        const Kind kind = static_cast<Kind>(k);
        if (IUIElement* element = Make(templates[k], container)) s.singles[kind] = {element, Ops(element)};
    }
    for (auto& [kind, single] : s.singles) {
        single.element->Initialize();
        single.element->SetVisible(false);
    }
    // The order in which pools are made, which is not the enum's: MoneyEarningPaxFeedback is
    // number 6 but comes thirteenth. A pooled kind needs an entry here as well as a size in
    // PoolSize, or its requests find no element.
    static constexpr Kind kPoolOrder[] = {Kind::BuilderConstructionTimer, Kind::AircraftDelay, Kind::OutsideAoeWarning, Kind::GreyModeBubbleInfo,
                                          Kind::TruckBubbleInfo, Kind::TruckNotAssigned, Kind::FuelStationSupply, Kind::FuelDepotStock,
                                          Kind::BuildableClosed, Kind::MicroInformationBuilder, Kind::GeneralAviationTapToLeave,
                                          Kind::ShopTapToCollect, Kind::MoneyEarningPaxFeedback, Kind::PassengerThought, Kind::HygieneBubble};
    for (const Kind kind : kPoolOrder) {
        std::vector<IUIElement*>& pool = s.pools[kind];
        const int size = PoolSize(kind, thoughtRangeMaximum);
        // With a thought maximum of 4 the fifteen pools add up to 344 elements, all made here at
        // once.
        pool.reserve(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i)
            if (IUIElement* element = Make(templates[static_cast<int>(kind)], container)) pool.push_back(element);
    }
    for (const Kind kind : kPoolOrder)
        for (IUIElement* element : s.pools[kind]) {
            element->Initialize();
            // Hiding is what puts the element at Free's disposal; one left visible would never be
            // handed out.
            element->SetVisible(false);
        }
    // The offline simulation sends the general-aviation aircraft away: their pins go.
    bool first = true;
    // The first value delivered is skipped whatever it is; after that each true clears the pins
    // and false does nothing. The flag lives in the lambda's own copy, hence mutable.
    simulationRunning_ = LightSimulation::SimulationIsRunning().Subscribe([first](const bool& running) mutable {
        if (first) {
            first = false;
            return;
        }
        if (running) ClearAllAircraftTapElements();
    });
}

void UIElementsDisplayer::OnDestroy() {
    // Stops the subscription first, so a later change of the simulation no longer calls into this
    // class on the displayer's behalf.
    simulationRunning_.Dispose();
    // Its elements go with it: nothing may reach them afterwards.
    S() = DisplayerState{};
}

bool UIElementsDisplayer::Initialized() { return S().initialized; }

// Keeps x and y and drops the depth, so the result does not tell how far away the point is.
engine::Vector2 UIElementsDisplayer::WorldSpaceCoordinatesToScreenPosition(engine::Vector3 worldSpaceCoordinates) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldSpaceCoordinates);
    return {screen.x, screen.y};
}

// ---- Builder ----

void UIElementsDisplayer::ShowBuildableInteractiveMenu(const Buildable* refBuildable, bool enable, bool canRotate) {
    const Element menu = SingleOf(Kind::BuilderBuildableInteractiveMenu);
    if (!menu.element) return;
    menu.element->SetVisible(enable);
    if (menu.behaviour) {
        // Passed on hiding as well, so the menu takes over whatever buildable the caller gives,
        // null included.
        menu.behaviour->SetBuildable(refBuildable);
        menu.behaviour->CanRotate(canRotate);
    }
}

void UIElementsDisplayer::UpdateBuildableInteractiveMenu(bool canPlace) {
    if (const Element menu = SingleOf(Kind::BuilderBuildableInteractiveMenu); menu.behaviour) menu.behaviour->CanPlace(canPlace);
}

void UIElementsDisplayer::ShowBuildableHoldCircle(bool enable) {
    if (const Element hold = SingleOf(Kind::BuilderBuildableHoldFeedback); hold.element) hold.element->SetVisible(enable);
}

// Moves and fills the circle without changing its visibility; ShowBuildableHoldCircle does that.
void UIElementsDisplayer::UpdateBuildableHoldCircle(engine::Vector3 worldSpaceCoordinates, float fillPercentage) {
    const Element hold = SingleOf(Kind::BuilderBuildableHoldFeedback);
    if (!hold.element) return;
    hold.element->SetPosition(WorldSpaceCoordinatesToScreenPosition(worldSpaceCoordinates));
    if (hold.behaviour) hold.behaviour->UpdateImageFill(fillPercentage);
}

void UIElementsDisplayer::ShowEquipmentExpansionInteractiveMenu(bool enable) {
    const Element menu = SingleOf(Kind::EquipmentExpansionInteractiveMenu);
    if (!menu.element) return;
    menu.element->SetVisible(enable);
    // Timers without a binding are left alone: showing them when the menu closes would put empty
    // timers on screen and take them out of Free's reach.
    for (IUIElement* timer : PoolOf(Kind::BuilderConstructionTimer))
        if (WorldUIElement* ops = Ops(timer); ops && ops->Binding()) timer->SetVisible(!enable);
}

void UIElementsDisplayer::UpdateEquipmentExpansionInteractiveMenu(engine::Vector3 worldSpacePosition, bool canPlace) {
    const Element menu = SingleOf(Kind::EquipmentExpansionInteractiveMenu);
    if (!menu.element) return;
    menu.element->SetPosition(WorldSpaceCoordinatesToScreenPosition(worldSpacePosition));
    if (menu.behaviour) menu.behaviour->CanPlace(canPlace);
}

// The callbacks are moved into the call, so they are spent here; without the menu they are simply
// dropped.
void UIElementsDisplayer::UpdateEquipmentExpansionButtonActions(std::function<void()> confirm, std::function<void()> cancel) {
    if (const Element menu = SingleOf(Kind::EquipmentExpansionInteractiveMenu); menu.behaviour)
        menu.behaviour->OverrideButtonActions(std::move(confirm), std::move(cancel));
}

void UIElementsDisplayer::ShowBuildableFocusHint(const Buildable* buildable) {
    if (!buildable) return;
    const Element hint = SingleOf(Kind::BuildableFocusHint);
    if (!hint.element) return;
    // The hint is a single element, so a second buildable takes it over from the first. Content
    // comes before showing, so the hint does not appear with the previous buildable's content.
    if (hint.behaviour) hint.behaviour->SetContent(buildable);
    hint.element->SetVisible(true);
}

void UIElementsDisplayer::HideBuildableFocusHint(const Buildable* buildable) {
    if (!buildable) return;
    const Element hint = SingleOf(Kind::BuildableFocusHint);
    // The binding check keeps a late hide harmless: if the hint has moved from buildable A to B,
    // hiding A leaves B's hint up.
    if (hint.element && hint.element->IsVisible() && hint.behaviour && hint.behaviour->Binding() == buildable) hint.element->SetVisible(false);
}

void UIElementsDisplayer::SetBuildableConstructionElement(const Buildable* buildable, BuilderStatus status, const std::string& timerText, float fill) {
    if (!S().initialized || !buildable) return;
    IUIElement* element = Bound(Kind::BuilderConstructionTimer, buildable);
    if (!element) {
        element = Free(Kind::BuilderConstructionTimer);
        if (!element) return;
        // Only a newly taken timer is shown. A bound one keeps its visibility, so a timer hidden
        // behind the expansion menu takes new text and fill without popping up over it.
        element->SetVisible(true);
    }
    Ops(element)->SetConstructionContent(buildable, status, timerText, fill);
}

void UIElementsDisplayer::PlayAdGaugeAnimation(const Buildable* buildable, float fromFill, float toFill) {
    if (!S().initialized) return;
    // A null buildable needs no check of its own, since Bound answers null for it. Without a bound
    // timer nothing plays and the last animation on record stays as it was.
    IUIElement* element = Bound(Kind::BuilderConstructionTimer, buildable);
    if (!element) return;
    Ops(element)->PlayAdGaugeAnimation(fromFill, toFill);
    S().lastAdGauge = AdGaugeAnimation{buildable, fromFill, toFill};
}

// ---- Bubbles over buildings ----

void UIElementsDisplayer::TruckNotAssignedFeedback(const Buildable* buildable, bool enable) {
    ShowOrHide(Kind::TruckNotAssigned, buildable, enable, [buildable](WorldUIElement& e) { e.SetContent(buildable); });
}

void UIElementsDisplayer::BuildableClosedFeedback(const Buildable* buildable, bool enable) {
    ShowOrHide(Kind::BuildableClosed, buildable, enable, [buildable](WorldUIElement& e) { e.SetContent(buildable); });
}

void UIElementsDisplayer::FuelDepotStockFeedback(const Buildable* fuelDepot, bool enable) {
    ShowOrHide(Kind::FuelDepotStock, fuelDepot, enable, [fuelDepot](WorldUIElement& e) { e.SetContent(fuelDepot); });
}

// Differs from ShowOrHide in refreshing a bound element: a station bound with 2 suppliers and
// enabled again with 3 gets the new count. Hiding leaves the old count in place.
void UIElementsDisplayer::FuelStationSupplyFeedback(const Buildable* buildable, bool enable, int32_t amountOfSuppliers) {
    if (!S().initialized || !buildable) return;
    if (IUIElement* bound = Bound(Kind::FuelStationSupply, buildable)) {
        bound->SetVisible(enable);
        if (enable) Ops(bound)->SetSupplyContent(buildable, amountOfSuppliers);
        return;
    }
    if (!enable) return;
    if (IUIElement* free = Free(Kind::FuelStationSupply)) {
        free->SetVisible(true);
        Ops(free)->SetSupplyContent(buildable, amountOfSuppliers);
    }
}

void UIElementsDisplayer::MicroInfoBuilder(const Buildable* buildable) {
    if (!S().initialized || !buildable) return;
    // Content first: the bubble decides whether there is anything to show (a price of 0 leaves it
    // free), and a bubble still bound replays its fade with its text.
    IUIElement* element = Bound(Kind::MicroInformationBuilder, buildable);
    if (!element) element = Free(Kind::MicroInformationBuilder);
    // No SetVisible here, unlike most calls: showing is left to the element, and with no bound or
    // free one the request is lost.
    if (element) Ops(element)->SetContent(buildable);
}

// Skips Bound on purpose of the pool's use: two gains in a row take two elements as long as the
// first is still visible. ShownMoneyElements tells gains from costs by their lack of a binding.
void UIElementsDisplayer::MicroInfoBuilder(engine::Vector3 worldPosition, int64_t amountToDisplay) {
    if (!S().initialized) return;
    if (IUIElement* element = Free(Kind::MicroInformationBuilder)) Ops(element)->SetGainContent(worldPosition, amountToDisplay);
}

void UIElementsDisplayer::ShowGreyModeBuildableInfoBubble(bool enable, const Buildable* buildable, bool autoKill) {
    if (!S().initialized || !buildable) return;
    if (IUIElement* bound = Bound(Kind::GreyModeBubbleInfo, buildable)) {
        // The text test further down applies to new bubbles only; a bound one is refreshed without
        // it.
        if (enable) Ops(bound)->SetGreyModeContent(buildable, autoKill);
        bound->SetVisible(enable);
        return;
    }
    const auto& text = GreyModeBubbleTextSource();
    // An unset source counts as an empty text, and an empty text takes no element from the pool.
    // The source is tested before it is called, as calling an empty std::function throws.
    if (!enable || !text || text(*buildable).empty()) return;
    if (IUIElement* free = Free(Kind::GreyModeBubbleInfo)) {
        Ops(free)->SetGreyModeContent(buildable, autoKill);
        free->SetVisible(true);
    }
}

std::function<std::string(const Buildable&)>& UIElementsDisplayer::GreyModeBubbleTextSource() {
    static std::function<std::string(const Buildable&)> source;
    return source;
}

void UIElementsDisplayer::UpdateAoeWarningElement(const Buildable* buildable, bool enable, engine::Color color) {
    if (!S().initialized || !buildable) return;
    if (IUIElement* bound = Bound(Kind::OutsideAoeWarning, buildable)) {
        bound->SetVisible(enable);
        // Color and content are updated on hiding too, so the hidden warning stays current for its
        // buildable.
        Ops(bound)->SetColor(color);
        Ops(bound)->UpdateAoeContent(buildable);
        return;
    }
    if (!enable) return;
    if (IUIElement* free = Free(Kind::OutsideAoeWarning)) {
        // Binding places the warning over its buildable (only the warning sees where it stands).
        Ops(free)->UpdateAoeContent(buildable);
        Ops(free)->SetColor(color);
        free->SetVisible(true);
    }
}

// Goes through hidden warnings as well, as long as they have a binding. The cast back from the
// untyped binding holds because this pool is only given Buildable pointers.
void UIElementsDisplayer::UpdateAllAoeWarningElements() {
    // Each warning places itself over its buildable when asked (it knows where the buildable is).
    for (IUIElement* element : PoolOf(Kind::OutsideAoeWarning))
        if (WorldUIElement* ops = Ops(element); ops && ops->Binding()) ops->UpdateAoeContent(static_cast<const Buildable*>(ops->Binding()));
}

void UIElementsDisplayer::ShowHygieneBubble(bool enable, const Buildable* buildable) {
    if (!S().initialized || !buildable) return;
    if (IUIElement* bound = Bound(Kind::HygieneBubble, buildable)) {
        // Content is set before showing and only when enabling; a hide request leaves the bubble's
        // content untouched.
        if (enable) Ops(bound)->SetContent(buildable);
        bound->SetVisible(enable);
        return;
    }
    if (!enable) return;
    if (IUIElement* free = Free(Kind::HygieneBubble)) {
        Ops(free)->SetContent(buildable);
        free->SetVisible(true);
    }
}

// ---- Money, vehicles, aircraft, passengers ----

void UIElementsDisplayer::DisplayNewEarning(int64_t shopEarningAmount, engine::Vector3 worldSpacePosition) {
    if (!S().initialized) return;
    IUIElement* element = Free(Kind::MoneyEarningPaxFeedback);
    if (!element) return;
    element->SetVisible(true);
    // The screen point is worked out once, at launch; this class does not move the pop-up again if
    // the camera moves.
    element->SetPosition(WorldSpaceCoordinatesToScreenPosition(worldSpacePosition));
    Ops(element)->LaunchAnimation(shopEarningAmount);
}

// Has no enable argument: each call shows the truck's bubble or refreshes it, and hiding is not
// done here.
void UIElementsDisplayer::ShowVehicleBubbleInfo(IVehicleBubbleSource* truck, const std::string& formattedInfo, float gaugeFill) {
    if (!S().initialized || !truck) return;
    if (IUIElement* bound = Bound(Kind::TruckBubbleInfo, truck)) {
        bound->SetVisible(true);
        Ops(bound)->SetVehicleContent(truck, formattedInfo, gaugeFill);
        return;
    }
    if (IUIElement* free = Free(Kind::TruckBubbleInfo)) {
        Ops(free)->SetVehicleContent(truck, formattedInfo, gaugeFill);
        free->SetVisible(true);
    }
}

void UIElementsDisplayer::UpdateAircraftDelayElement(const IEngineAircraft* aircraft, int64_t delay, bool enable) {
    if (!S().initialized || !aircraft) return;
    if (IUIElement* bound = Bound(Kind::AircraftDelay, aircraft)) {
        bound->SetVisible(enable);
        // A bound tag takes the delay even when it is being hidden, but AircraftDelayShown reports
        // nothing until the tag is visible again.
        Ops(bound)->UpdateDelayContent(aircraft, delay);
        return;
    }
    if (!enable) return;
    if (IUIElement* free = Free(Kind::AircraftDelay)) {
        Ops(free)->UpdateDelayContent(aircraft, delay);
        free->SetVisible(true);
    }
}

// A bound pin only changes visibility; its content is set once, when a free pin is taken for the
// aircraft.
void UIElementsDisplayer::GeneralAviationTapToLeave(IGeneralAviationPinSource* generalAviationAircraft, bool enable) {
    if (!S().initialized || !generalAviationAircraft) return;
    if (IUIElement* bound = Bound(Kind::GeneralAviationTapToLeave, generalAviationAircraft)) {
        bound->SetVisible(enable);
        return;
    }
    if (!enable) return;
    if (IUIElement* free = Free(Kind::GeneralAviationTapToLeave)) {
        Ops(free)->SetGeneralAviationContent(generalAviationAircraft);
        free->SetVisible(true);
    }
}

void UIElementsDisplayer::ShopEarningsTapToCollect(const Buildable* shop, bool enable) {
    if (!S().initialized || !shop) return;
    if (IUIElement* bound = Bound(Kind::ShopTapToCollect, shop)) {
        bound->SetVisible(enable);
        return;
    }
    if (!enable) return;
    if (IUIElement* free = Free(Kind::ShopTapToCollect)) {
        // Content before showing, and only for a newly taken element: later calls for the same
        // shop find it through Bound.
        Ops(free)->SetContent(shop);
        free->SetVisible(true);
    }
}

void UIElementsDisplayer::ShowPassengerThought(const PassengerThoughtViewInfo& info) {
    if (!S().initialized) return;
    // The thought element binds the passenger of the description (it knows where it is).
    IUIElement* element = nullptr;
    for (IUIElement* candidate : PoolOf(Kind::PassengerThought))
        if (WorldUIElement* ops = Ops(candidate); ops && ops->IsBoundToPassengerOf(info)) {
            element = candidate;
            break;
        }
    // Reusing the passenger's own element first means a new thought replaces the old one instead
    // of adding a second bubble for the same passenger.
    if (!element) element = Free(Kind::PassengerThought);
    if (!element) return;
    element->SetVisible(true);
    Ops(element)->SetThoughtContent(info);
}

// Needs no checks of its own: a null passenger or a missing pool makes Bound return null.
void UIElementsDisplayer::HidePassengerThought(const void* passenger) {
    if (IUIElement* bound = Bound(Kind::PassengerThought, passenger)) bound->SetVisible(false);
}

// Hides without resetting, so a pin keeps its binding. Pins that are already hidden get the call
// too, and so publish another false.
void UIElementsDisplayer::ClearAllAircraftTapElements() {
    for (IUIElement* element : PoolOf(Kind::GeneralAviationTapToLeave))
        if (Ops(element)) element->SetVisible(false);
}

// ---- Reads ----

IUIElement* UIElementsDisplayer::Single(UiElementType kind) { return SingleOf(kind).element; }

// The reference points into the shared state: do not keep it past OnDestroy, and pass elements
// through Behaviour before using them during teardown.
const std::vector<IUIElement*>& UIElementsDisplayer::Pool(UiElementType kind) { return PoolOf(kind); }

WorldUIElement* UIElementsDisplayer::Behaviour(IUIElement* element) { return Ops(element); }

IUIElement* UIElementsDisplayer::ShownFor(UiElementType kind, const void* object) {
    if (!object) return nullptr;
    // Unlike Bound, skips hidden elements, so a kept binding alone does not count as shown. Ops is
    // tested first because IsVisible must not be called on a destroyed element.
    for (IUIElement* element : PoolOf(kind))
        if (Ops(element) && element->IsVisible() && Ops(element)->Binding() == object) return element;
    return nullptr;
}

std::optional<int64_t> UIElementsDisplayer::AircraftDelayShown(const IEngineAircraft* aircraft) {
    IUIElement* element = ShownFor(Kind::AircraftDelay, aircraft);
    if (!element) return std::nullopt;
    // What ShownAmount means depends on the kind: here the delay, for a station the supplier
    // count, for a construction timer its status.
    return Ops(element)->ShownAmount();
}

std::optional<BuildableConstructionElement> UIElementsDisplayer::ConstructionElementShown(const Buildable* buildable) {
    IUIElement* element = ShownFor(Kind::BuilderConstructionTimer, buildable);
    if (!element) return std::nullopt;
    const WorldUIElement* ops = Ops(element);
    // The timer reports its status as a plain number through ShownAmount, cast back here.
    return BuildableConstructionElement{static_cast<BuilderStatus>(ops->ShownAmount()), ops->ShownText(), ops->ShownFill()};
}

bool UIElementsDisplayer::MicroInfoBuilderShown(const Buildable* buildable) { return ShownFor(Kind::MicroInformationBuilder, buildable) != nullptr; }

bool UIElementsDisplayer::ShopTapToCollectShown(const Buildable* shop) { return ShownFor(Kind::ShopTapToCollect, shop) != nullptr; }

bool UIElementsDisplayer::GreyModeBubbleShown(const Buildable* buildable) { return ShownFor(Kind::GreyModeBubbleInfo, buildable) != nullptr; }

std::optional<engine::Color> UIElementsDisplayer::AoeWarningShown(const Buildable* buildable) {
    IUIElement* element = ShownFor(Kind::OutsideAoeWarning, buildable);
    if (!element) return std::nullopt;
    return Ops(element)->ShownColor();
}

bool UIElementsDisplayer::HygieneBubbleShown(const Buildable* buildable) { return ShownFor(Kind::HygieneBubble, buildable) != nullptr; }

bool UIElementsDisplayer::TruckNotAssignedShown(const Buildable* buildable) { return ShownFor(Kind::TruckNotAssigned, buildable) != nullptr; }

std::optional<int32_t> UIElementsDisplayer::FuelStationSupplyShown(const Buildable* buildable) {
    IUIElement* element = ShownFor(Kind::FuelStationSupply, buildable);
    if (!element) return std::nullopt;
    return static_cast<int32_t>(Ops(element)->ShownAmount());
}

std::optional<AdGaugeAnimation> UIElementsDisplayer::LastAdGaugeAnimation() { return S().lastAdGauge; }

std::vector<EarningMarker> UIElementsDisplayer::ShownMoneyElements() {
    std::vector<EarningMarker> shown;
    // Fixes the order of the result: all earning pop-ups first, then the gain bubbles.
    const std::pair<Kind, EarningMarker::Kind> kinds[] = {{Kind::MoneyEarningPaxFeedback, EarningMarker::Kind::NewEarning},
                                                          {Kind::MicroInformationBuilder, EarningMarker::Kind::Amount}};
    for (const auto& [kind, markerKind] : kinds)
        for (IUIElement* element : PoolOf(kind)) {
            const WorldUIElement* ops = Ops(element);
            if (!ops || !element->IsVisible()) continue;
            if (markerKind == EarningMarker::Kind::Amount && ops->Binding()) continue;  // a cost bubble
            const auto* behaviour = dynamic_cast<const engine::Component*>(element);
            // The world position serves as the screen point because UIElement::SetPosition writes
            // the screen point into the transform as (x, y, 0).
            const engine::Vector3 at = behaviour ? behaviour->gameObject()->transform()->Position() : engine::Vector3{};
            shown.push_back({markerKind, ops->ShownAmount(), {at.x, at.y}});
        }
    return shown;
}

// Meant to run while the buildable still exists: bindings are compared by address, so a stale one
// could match a new object that is later placed at the same address.
void UIElementsDisplayer::ForgetBuildable(const Buildable* buildable) {
    if (!buildable) return;
    for (auto& [kind, pool] : S().pools)
        for (IUIElement* element : pool)
            if (WorldUIElement* ops = Ops(element); ops && ops->Binding() == buildable) {
                element->SetVisible(false);
                // Hiding alone would keep the binding; Initialize empties the element. It comes
                // last so that the element is already hidden when reset.
                element->Initialize();
            }
    // The focus hint is a single element and so is not reached by the loop over the pools.
    if (const Element hint = SingleOf(Kind::BuildableFocusHint); hint.behaviour && hint.behaviour->Binding() == buildable) {
        hint.element->SetVisible(false);
        hint.element->Initialize();
    }
    // The record holds a plain pointer to the buildable, so it has to go as well.
    if (S().lastAdGauge && S().lastAdGauge->buildable == buildable) S().lastAdGauge.reset();
}

// Looks in the delay pool only, and at most one tag is reset, the first one bound to the aircraft.
void UIElementsDisplayer::ForgetAircraft(const IEngineAircraft* aircraft) {
    if (IUIElement* bound = Bound(Kind::AircraftDelay, aircraft)) {
        bound->SetVisible(false);
        bound->Initialize();
    }
}

}  // namespace airport

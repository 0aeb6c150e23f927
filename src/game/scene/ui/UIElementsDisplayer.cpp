#include "game/scene/ui/UIElementsDisplayer.h"

#include <unordered_map>

#include "base/RuntimeRegistry.h"
#include "game/simulation/aircraft/AircraftFlowDelay.h"

namespace airport {
namespace {

// The simulation shows and hides the aircraft delay markers through this.
const bool kDelayMarker = [] {
    AircraftFlowDelay::DelayMarker() = &UIElementsDisplayer::UpdateAircraftDelayElement;
    return true;
}();

// Only shown markers are kept, so an aircraft that left takes nothing with it once hidden.
std::unordered_map<const IEngineAircraft*, int64_t>& Shown() {
    static std::unordered_map<const IEngineAircraft*, int64_t> shown;
    return shown;
}
struct BuildableMarkers {
    std::unordered_map<const Buildable*, BuildableConstructionElement> constructionElements;
    std::unordered_map<const Buildable*, bool> microInfo;
    std::unordered_map<const Buildable*, bool> greyModeBubbles;
    std::unordered_map<const Buildable*, engine::Color> aoeWarnings;
    std::unordered_map<const Buildable*, bool> hygieneBubbles;
    std::unordered_map<const Buildable*, bool> shopPins;
    std::unordered_map<const Buildable*, bool> truckNotAssigned;
    std::unordered_map<const Buildable*, int32_t> fuelSupply;
    std::optional<AdGaugeAnimation> lastAdGauge;
};
BuildableMarkers& Markers() {
    static BuildableMarkers markers;
    return markers;
}
const RuntimeReset kReset("ui.UIElementsDisplayer", [] {
    Shown().clear();
    Markers() = BuildableMarkers{};
});

}  // namespace

void UIElementsDisplayer::UpdateAircraftDelayElement(const IEngineAircraft* aircraft, int64_t delay, bool enable) {
    if (!aircraft) return;
    if (enable)
        Shown()[aircraft] = delay;
    else
        Shown().erase(aircraft);
}

std::optional<int64_t> UIElementsDisplayer::AircraftDelayShown(const IEngineAircraft* aircraft) {
    const auto found = Shown().find(aircraft);
    if (found == Shown().end()) return std::nullopt;
    return found->second;
}

}  // namespace airport

namespace airport {

void UIElementsDisplayer::SetBuildableConstructionElement(const Buildable* buildable, BuilderStatus status, const std::string& timerText,
                                                          float fill) {
    if (!buildable) return;
    Markers().constructionElements[buildable] = BuildableConstructionElement{status, timerText, fill};
}

std::optional<BuildableConstructionElement> UIElementsDisplayer::ConstructionElementShown(const Buildable* buildable) {
    const auto found = Markers().constructionElements.find(buildable);
    if (found == Markers().constructionElements.end()) return std::nullopt;
    return found->second;
}

void UIElementsDisplayer::MicroInfoBuilder(const Buildable* buildable) {
    if (buildable) Markers().microInfo[buildable] = true;
}

bool UIElementsDisplayer::MicroInfoBuilderShown(const Buildable* buildable) { return Markers().microInfo.contains(buildable); }

void UIElementsDisplayer::ShopEarningsTapToCollect(const Buildable* shop, bool enable) {
    if (enable)
        Markers().shopPins[shop] = true;
    else
        Markers().shopPins.erase(shop);
}

bool UIElementsDisplayer::ShopTapToCollectShown(const Buildable* shop) { return Markers().shopPins.contains(shop); }

void UIElementsDisplayer::ShowGreyModeBuildableInfoBubble(bool enable, const Buildable* buildable, bool /*autoKill*/) {
    if (!buildable) return;
    if (!enable) {
        Markers().greyModeBubbles.erase(buildable);
        return;
    }
    const auto& text = GreyModeBubbleTextSource();
    if (Markers().greyModeBubbles.contains(buildable) || (text && !text(*buildable).empty()))
        Markers().greyModeBubbles[buildable] = true;
}

std::function<std::string(const Buildable&)>& UIElementsDisplayer::GreyModeBubbleTextSource() {
    static std::function<std::string(const Buildable&)> source;
    return source;
}

bool UIElementsDisplayer::GreyModeBubbleShown(const Buildable* buildable) { return Markers().greyModeBubbles.contains(buildable); }

void UIElementsDisplayer::HideBuildableFocusHint(const Buildable* /*buildable*/) {
    // No focus hint is shown by anything yet (the tutorial shows it); nothing to hide.
}

void UIElementsDisplayer::UpdateAoeWarningElement(const Buildable* buildable, bool enable, engine::Color color) {
    if (!buildable) return;
    if (enable)
        Markers().aoeWarnings[buildable] = color;
    else
        Markers().aoeWarnings.erase(buildable);
}

std::optional<engine::Color> UIElementsDisplayer::AoeWarningShown(const Buildable* buildable) {
    const auto found = Markers().aoeWarnings.find(buildable);
    if (found == Markers().aoeWarnings.end()) return std::nullopt;
    return found->second;
}
void UIElementsDisplayer::ShowHygieneBubble(bool show, const Buildable* buildable) {
    if (!buildable) return;
    if (show)
        Markers().hygieneBubbles[buildable] = true;
    else
        Markers().hygieneBubbles.erase(buildable);
}

bool UIElementsDisplayer::HygieneBubbleShown(const Buildable* buildable) { return Markers().hygieneBubbles.contains(buildable); }

void UIElementsDisplayer::PlayAdGaugeAnimation(const Buildable* buildable, float fromFill, float toFill) {
    if (!buildable || !Markers().constructionElements.contains(buildable)) return;
    Markers().lastAdGauge = AdGaugeAnimation{buildable, fromFill, toFill};
}

std::optional<AdGaugeAnimation> UIElementsDisplayer::LastAdGaugeAnimation() { return Markers().lastAdGauge; }

void UIElementsDisplayer::ForgetBuildable(const Buildable* buildable) {
    BuildableMarkers& m = Markers();
    m.constructionElements.erase(buildable);
    m.microInfo.erase(buildable);
    m.greyModeBubbles.erase(buildable);
    m.aoeWarnings.erase(buildable);
    m.hygieneBubbles.erase(buildable);
    m.shopPins.erase(buildable);
    m.truckNotAssigned.erase(buildable);
    m.fuelSupply.erase(buildable);
    if (m.lastAdGauge && m.lastAdGauge->buildable == buildable) m.lastAdGauge.reset();
}

void UIElementsDisplayer::TruckNotAssignedFeedback(const Buildable* buildable, bool show) {
    if (!buildable) return;
    if (show)
        Markers().truckNotAssigned[buildable] = true;
    else
        Markers().truckNotAssigned.erase(buildable);
}

bool UIElementsDisplayer::TruckNotAssignedShown(const Buildable* buildable) { return Markers().truckNotAssigned.contains(buildable); }

void UIElementsDisplayer::FuelStationSupplyFeedback(const Buildable* buildable, bool show, int32_t suppliers) {
    if (!buildable) return;
    if (show)
        Markers().fuelSupply[buildable] = suppliers;
    else
        Markers().fuelSupply.erase(buildable);
}

std::optional<int32_t> UIElementsDisplayer::FuelStationSupplyShown(const Buildable* buildable) {
    const auto found = Markers().fuelSupply.find(buildable);
    if (found == Markers().fuelSupply.end()) return std::nullopt;
    return found->second;
}

}  // namespace airport

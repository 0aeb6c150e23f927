#pragma once
// The HUD markers shown over world objects. The aircraft delay markers and the markers over
// buildables (construction timer, builder micro-information, grey-mode bubble, focus hint) are
// held here while they are shown; the HUD draws them from this state.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/data/core/BuilderStatus.h"
#include "engine/Color.h"
#include "engine/Vector3.h"
#include <vector>

namespace airport {

class Aircraft;
class Buildable;
class IEngineAircraft;

// The construction timer element over a buildable, as last set.
struct BuildableConstructionElement {
    BuilderStatus status = BuilderStatus::None;
    std::string timerText;
    float fill = 0.0f;
};
// A gauge animation of a construction timer (a rewarded ad took time off).
struct AdGaugeAnimation {
    const Buildable* buildable = nullptr;
    float fromFill = 0.0f;
    float toFill = 0.0f;
};

// A money marker at a world position, played once by the HUD: the money-earning feedback of a
// shop's purchase, or an amount bubble (a collection's payment).
struct EarningMarker {
    enum class Kind { NewEarning, Amount };
    Kind kind = Kind::NewEarning;
    int64_t amount = 0;
    engine::Vector3 worldPosition;
};

class UIElementsDisplayer {
public:
    // ---- Money markers (EarningMarkers.cpp): queued until the HUD takes them to play ----
    // The money-earning feedback with the amount at the screen point of the world position.
    static void DisplayNewEarning(int64_t shopEarningAmount, engine::Vector3 worldSpacePosition);
    // An amount bubble at a world position.
    static void MicroInfoBuilder(engine::Vector3 worldSpacePosition, int64_t amount);
    // The markers not yet played, in order; taking them empties the queue.
    static const std::vector<EarningMarker>& PendingEarningMarkers();
    static std::vector<EarningMarker> TakeEarningMarkers();

    // Shows (enable) the delay marker above the aircraft with the delay in game seconds, or hides it.
    static void UpdateAircraftDelayElement(const IEngineAircraft* aircraft, int64_t delay, bool enable);
    // The delay the aircraft's marker shows; none while it is hidden.
    static std::optional<int64_t> AircraftDelayShown(const IEngineAircraft* aircraft);

    // Shows or updates the construction timer element over the buildable.
    static void SetBuildableConstructionElement(const Buildable* buildable, BuilderStatus status, const std::string& timerText, float fill);
    static std::optional<BuildableConstructionElement> ConstructionElementShown(const Buildable* buildable);
    // Shows (or refreshes) the builder micro-information bubble over the buildable.
    static void MicroInfoBuilder(const Buildable* buildable);
    static bool MicroInfoBuilderShown(const Buildable* buildable);
    // Shows (enable) the shop's tap-to-collect pin, or hides it.
    static void ShopEarningsTapToCollect(const Buildable* shop, bool enable);
    static bool ShopTapToCollectShown(const Buildable* shop);
    // Shows or hides the grey-mode bubble over the buildable (autoKill: it goes by itself); a new
    // bubble only when the buildable's grey-mode text is not empty.
    static void ShowGreyModeBuildableInfoBubble(bool enable, const Buildable* buildable, bool autoKill);
    static bool GreyModeBubbleShown(const Buildable* buildable);
    // A buildable's grey-mode bubble text, read from the buildables above (set by
    // BuildableWithEngineEquivalent.cpp); unset, every text is empty.
    static std::function<std::string(const Buildable&)>& GreyModeBubbleTextSource();
    static void HideBuildableFocusHint(const Buildable* buildable);
    // Shows (enable) the area-of-effect warning colour over the buildable, or hides it.
    static void UpdateAoeWarningElement(const Buildable* buildable, bool enable, engine::Color color);
    static std::optional<engine::Color> AoeWarningShown(const Buildable* buildable);
    // Shows or hides the hygiene bubble over the buildable.
    static void ShowHygieneBubble(bool show, const Buildable* buildable);
    static bool HygieneBubbleShown(const Buildable* buildable);
    static void PlayAdGaugeAnimation(const Buildable* buildable, float fromFill, float toFill);
    static std::optional<AdGaugeAnimation> LastAdGaugeAnimation();
    // Drops every marker of the buildable (its scene object is going).
    static void ForgetBuildable(const Buildable* buildable);

    // ---- Service buildings' bubbles ----
    // The no-truck-assigned bubble of a service building.
    static void TruckNotAssignedFeedback(const Buildable* buildable, bool show);
    static bool TruckNotAssignedShown(const Buildable* buildable);
    // A fuel station's supply bubble with its number of supplying depots.
    static void FuelStationSupplyFeedback(const Buildable* buildable, bool show, int32_t suppliers);
    static std::optional<int32_t> FuelStationSupplyShown(const Buildable* buildable);

    // ---- The scene objects' elements (TwinElements.cpp) ----
    // The tap-to-leave pin over a general-aviation aircraft waiting for the player's tap.
    static void GeneralAviationTapToLeave(const Aircraft* aircraft, bool enable);
    static bool GeneralAviationTapToLeaveShown(const Aircraft* aircraft);
};

}  // namespace airport

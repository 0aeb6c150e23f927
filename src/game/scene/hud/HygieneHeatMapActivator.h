#pragma once
// Shows the hygiene heat map over the terminal floor: while the hygiene view is open, and while
// the player selects or moves a buildable that spreads cleanliness. Each of its events decides
// anew, the latest winning: selecting a buildable without a hygiene effect unloads the map even
// with the hygiene view open, and opening the view loads it again. One map at most, built from
// the hygiene grid as it is at each loading, destroyed at each unloading.
//
// It stands under the terminal area whose extent the map covers, and reads the builder's
// selection, so it sits above the builder (the map itself is a view the buildables redraw).
#include "engine/Prefab.h"
#include "game/data/core/GameReadyComponent.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class Buildable;
class HygieneHeatMapInfo;
class TerminalArea;
namespace Orvelle {
class ScreenElement;
}

class HygieneHeatMapActivator : public GameReadyComponent {
public:
    // The template of the map: a flat object (a quarter turn about x) with the pack's ramp and
    // start value (the code defaults without a setting).
    static engine::Prefab MakeHeatMapTemplate(const HygieneHeatMapInfo* info);
    // The activator under the scene's terminal area, shown by the homepage's hygiene view; null
    // when the scene has no terminal area.
    static HygieneHeatMapActivator* CreateInScene(const HygieneHeatMapInfo* info);

    // Designer-set before the object wakes.
    void SetScreenElement(Orvelle::ScreenElement* element) { _screenElement = element; }
    void SetHeatmapTemplate(engine::Prefab heatMapTemplate) { _heatmapTemplate = std::move(heatMapTemplate); }

    // Loads the map for a buildable that is set, not being constructed, and whose twin raises
    // hygiene (a value above 0); otherwise unloads it.
    void LoadHeatmapIfNeeded(Buildable* buildable);
    void LoadAndDisplayHeatMapIfNeeded();
    void UnloadHeatMapIfNeeded();
    // Whether a buildable shows the map when selected or moved.
    static bool ShowsHeatMap(Buildable* buildable);

protected:
    void OnGameReady() override;
    void OnDestroy() override;

private:
    Orvelle::ScreenElement* _screenElement = nullptr;
    engine::Prefab _heatmapTemplate;
    TerminalArea* _terminalArea = nullptr;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace airport

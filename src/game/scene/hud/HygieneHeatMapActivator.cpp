/*
 * Loads, registers and destroys the hygiene heat map in answer to two sources: the visibility of a
 * screen element, and the buildable the placer has selected or is moving. Both end in the same
 * load and unload pair, whose shared state is the loaded map held by HygieneHeatMapData, so a
 * repeated load or unload does nothing. CreateInScene hands over the element and the template
 * while the object is inactive; OnGameReady then finds the terminal area and subscribes, and
 * OnDestroy ends the subscriptions.
 */
#include "game/scene/hud/HygieneHeatMapActivator.h"

#include <tuple>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "game/data/config/HygieneHeatMapInfo.h"
#include "game/data/core/BuilderStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/IBuildableWithEngineEquivalent.h"
#include "game/scene/builder/AirportArea.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/hygiene/HeatMap.h"
#include "game/simulation/core/IEngineBuildable.h"
#include "rx/Observable.h"

namespace airport {

// The ramp and the start value are read out of info here and captured by value, so the stored
// builder never goes back to info.
engine::Prefab HygieneHeatMapActivator::MakeHeatMapTemplate(const HygieneHeatMapInfo* info) {
    std::shared_ptr<const engine::Gradient> ramp = info ? info->Ramp() : nullptr;
    const float start = info ? info->StartValue() : HygieneHeatMapInfo::kDefaultStartValue;
    return engine::Prefab("HygieneHeatMap", [ramp, start](engine::GameObject& root) {
        // Local (x, y) of the tiles over world (x, z).
        root.transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        auto* map = root.AddComponent<HygieneHeatMap>();
        map->SetHeatMapRamp(ramp);
        map->SetHeatMapStartValue(start);
    });
}

HygieneHeatMapActivator* HygieneHeatMapActivator::CreateInScene(const HygieneHeatMapInfo* info) {
    const auto areas = engine::Object::FindObjectsOfType<TerminalArea>();
    if (areas.empty()) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("HygieneHeatMapActivator", areas.front()->transform());
    // Inactive while the component is added and configured, because OnGameReady subscribes to the
    // screen element only if it is already set.
    object->SetActive(false);
    auto* activator = object->AddComponent<HygieneHeatMapActivator>();
    activator->SetScreenElement(&UIManager::HygieneModeElement());
    activator->SetHeatmapTemplate(MakeHeatMapTemplate(info));
    object->SetActive(true);
    return activator;
}

bool HygieneHeatMapActivator::ShowsHeatMap(Buildable* buildable) {
    if (!buildable || buildable->CurrentBuilderStatus() == BuilderStatus::BeingConstructed) return false;
    // A buildable without the twin interface, or whose twin is null, counts as having no hygiene
    // effect, as does a value of zero or below.
    auto* paired = dynamic_cast<IBuildableWithEngineEquivalent*>(buildable);
    const IEngineBuildable* twin = paired ? paired->GetEngineBuildable() : nullptr;
    return twin && twin->HygieneValue() > 0;
}

void HygieneHeatMapActivator::OnGameReady() {
    _terminalArea = GetComponentInParent<TerminalArea>();
    // Skip(1) leaves out the first value delivered, so only later changes of visibility load or
    // unload the map.
    if (_screenElement)
        _subscriptions.Add(_screenElement->IsVisible().Skip(1).Subscribe([this](const bool& visible) {
            if (visible)
                LoadAndDisplayHeatMapIfNeeded();
            else
                UnloadHeatMapIfNeeded();
        }));
    if (BuildablePlacer* placer = BuildablePlacer::Instance())
        _subscriptions.Add(rx::CombineLatest(rx::Observable<Buildable*>(placer->CurrentBuildableSelected()),
                                             rx::Observable<Buildable*>(placer->CurrentBuildableBeingMoved()))
                               .Subscribe([this](const std::tuple<Buildable*, Buildable*>& current) {
                                   // The selection goes before the moved buildable, which counts
                                   // only when nothing is selected. With both null, the call below
                                   // receives null and unloads the map.
                                   Buildable* selected = std::get<0>(current);
                                   LoadHeatmapIfNeeded(selected ? selected : std::get<1>(current));
                               }));
}

void HygieneHeatMapActivator::LoadHeatmapIfNeeded(Buildable* buildable) {
    if (ShowsHeatMap(buildable))
        LoadAndDisplayHeatMapIfNeeded();
    else
        UnloadHeatMapIfNeeded();
}

void HygieneHeatMapActivator::LoadAndDisplayHeatMapIfNeeded() {
    if (HygieneHeatMapData::LoadedHeatmap().Value() || !_heatmapTemplate.IsValid() || !_terminalArea) return;
    engine::GameObject* object = engine::Instantiate(_heatmapTemplate, transform());
    auto* heatMap = object->GetComponent<HygieneHeatMap>();
    if (!heatMap) return;
    const TerminalAreaData& area = _terminalArea->TerminalAreaData();
    // Registering the map makes the next load return early and gives UnloadHeatMapIfNeeded its
    // target.
    HygieneHeatMapData::SetLoadedHeatMap(heatMap, area.TotalWidth, area.TotalHeight, area.CellSize);
}

void HygieneHeatMapActivator::UnloadHeatMapIfNeeded() {
    HeatMap* loaded = HygieneHeatMapData::LoadedHeatmap().Value();
    if (!loaded) return;
    // The object is reached through the pointer read above; unused assets are released last, once
    // the map is no longer registered.
    engine::Object::Destroy(loaded->gameObject());
    HygieneHeatMapData::UnloadHeatMap();
    engine::Resources::UnloadUnusedAssets();
}

void HygieneHeatMapActivator::OnDestroy() { _subscriptions.Dispose(); }

}  // namespace airport

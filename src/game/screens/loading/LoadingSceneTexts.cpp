/*
 * Builds four text labels stacked up from the bottom centre, under a root that stretches over its
 * parent and carries its own canvas. Line places and styles a label, then CreateInScene attaches a
 * display component to the label's object and keeps the pointer in Labels. No text is set here.
 */
#include "game/screens/loading/LoadingSceneTexts.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/hud/HudDisplays.h"

namespace airport {
namespace {

using engine::GameObject;

// A label centred at the bottom, `row` lines above the lowest.
engine::ui::Text* Line(engine::Transform* parent, const std::string& name, int row) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 0};
    // The pivot is at the bottom edge, so this is the label's lower edge: row 0 sits at 96, row 3
    // at 96 + 3 * 28 = 180. The step equals the label height, so neighbouring lines touch without
    // overlapping.
    rect->anchoredPosition = {0, LoadingSceneTexts::kBottom + static_cast<float>(row) * LoadingSceneTexts::kLineHeight};
    rect->sizeDelta = {LoadingSceneTexts::kWidth, LoadingSceneTexts::kLineHeight};
    auto* text = object->AddComponent<engine::ui::Text>();
    text->color = engine::Color(0.92f, 0.94f, 0.96f, 1);
    text->fontSize = 18.0f;
    // The labels are only read, so they must not catch presses meant for something beneath them.
    text->raycastTarget = false;
    return text;
}

}  // namespace

LoadingSceneTexts::Labels LoadingSceneTexts::CreateInScene(engine::Transform* parent) {
    GameObject* root = GameObject::Create("LoadingTexts", parent);
    auto* rect = root->AddComponent<engine::ui::RectTransform>();
    // Opposite corner anchors with a zero size delta make the root as large as its parent.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = 20;
    Labels labels;
    labels.steps = Line(root->transform(), "FirstLoadingText", 0);
    labels.steps->gameObject()->AddComponent<UIFirstLoadingText>();
    labels.error = Line(root->transform(), "GameInitializationErrorText", 1);
    labels.error->gameObject()->AddComponent<GameInitializationErrorText>();
    labels.simulationState = Line(root->transform(), "SimulationState", 2);
    labels.simulationState->gameObject()->AddComponent<SimulationStateDisplay>();
    labels.aircraftSimulated = Line(root->transform(), "AircraftSimulatedCount", 3);
    labels.aircraftSimulated->gameObject()->AddComponent<AircraftSimulatedCountDisplay>();
    return labels;
}

}  // namespace airport

/*
 * Builds a window's shell in dependent steps: the canvas root, the panel under it, then the
 * panel's image. PlacePanelBelowHeader also works alone on an existing panel.
 */
#include "game/screens/framework/WindowLayout.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace airport::window_layout {

engine::ui::RectTransform* PlacePanelBelowHeader(engine::GameObject* panel, float width, float height) {
    auto* rect = panel->GetComponent<engine::ui::RectTransform>();
    if (!rect) rect = panel->AddComponent<engine::ui::RectTransform>();
    // With both anchors and the pivot at the top centre, the offset runs from the parent's top
    // edge to the panel's, so -96 leaves 96 pixels above it at any height, and sizeDelta is the
    // panel's actual size.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0, -kContentTop};
    rect->sizeDelta = {width, height};
    return rect;
}

WindowShell CreateWindowShell(const std::string& name, engine::Transform* parent, int sortingOrder, float width, float height,
                              engine::Color colour) {
    WindowShell shell;
    shell.canvas = stand_in::HiddenCanvasRoot(name, parent, sortingOrder);
    shell.root = shell.canvas->gameObject();
    shell.panel = engine::GameObject::Create("Panel", shell.root->transform());
    PlacePanelBelowHeader(shell.panel, width, height);
    shell.panelImage = shell.panel->AddComponent<engine::ui::Image>();
    shell.panelImage->color = colour;
    return shell;
}

}  // namespace airport::window_layout

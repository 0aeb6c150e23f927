#include "game/screens/framework/WindowLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace airport::window_layout {

engine::ui::RectTransform* PlacePanelBelowHeader(engine::GameObject* panel, float width, float height) {
    auto* rect = panel->GetComponent<engine::ui::RectTransform>();
    if (!rect) rect = panel->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0, -kContentTop};
    rect->sizeDelta = {width, height};
    return rect;
}

}  // namespace airport::window_layout

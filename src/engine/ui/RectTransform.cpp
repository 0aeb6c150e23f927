#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace airport::engine::ui {

UiRect RectTransform::RectIn(const UiRect& parent) const {
    const float left = parent.x + parent.width * anchorMin.x;
    const float bottom = parent.y + parent.height * anchorMin.y;
    const float spanX = parent.width * (anchorMax.x - anchorMin.x);
    const float spanY = parent.height * (anchorMax.y - anchorMin.y);
    UiRect rect;
    rect.width = spanX + sizeDelta.x;
    rect.height = spanY + sizeDelta.y;
    // The pivot sits at the anchored position from the point of the anchors' span the pivot names.
    const float pivotX = left + spanX * pivot.x + anchoredPosition.x;
    const float pivotY = bottom + spanY * pivot.y + anchoredPosition.y;
    rect.x = pivotX - rect.width * pivot.x;
    rect.y = pivotY - rect.height * pivot.y;
    return rect;
}

UiRect RectTransform::ScreenRect(float screenWidth, float screenHeight) const {
    const UiRect screen{0, 0, screenWidth, screenHeight};
    if (gameObject()->GetComponent<Canvas>()) return screen;  // a canvas covers the screen
    // The nearest parent with a layout gives the rectangle; objects without one pass it through.
    for (const Transform* up = transform()->Parent(); up; up = up->Parent()) {
        const GameObject* object = up->gameObject();
        if (object->GetComponent<Canvas>()) return RectIn(screen);
        if (const auto* rect = object->GetComponent<RectTransform>()) return RectIn(rect->ScreenRect(screenWidth, screenHeight));
    }
    return RectIn(screen);
}

}  // namespace airport::engine::ui

/*
 * Recomputes the strip's height on each LateUpdate from rest position plus offset times travel, so
 * nothing accumulates.
 */
#include "game/screens/hud/HomepageTopButtonsSlide.h"

#include "engine/ui/RectTransform.h"
#include "game/scene/ui/UIManager.h"

namespace airport {

void HomepageTopButtonsSlide::LateUpdate() {
    if (_strip) _strip->anchoredPosition.y = _restY + UIManager::TopHomepageButtonsOffset() * _travel;
}

}  // namespace airport

/*
 * Mirrors a screen element's visibility into a canvas, from Awake until the subscription is
 * disposed.
 */
#include "game/screens/kit/ElementCanvas.h"

#include "engine/ui/Canvas.h"
#include "game/data/orvelle/ScreenElement.h"

namespace airport {

void ElementCanvas::Awake() {
    following_ = element_->IsVisible().Subscribe([this](const bool& visible) { canvas_->SetEnabled(visible); });
}

}  // namespace airport

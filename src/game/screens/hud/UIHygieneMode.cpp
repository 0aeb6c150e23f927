/*
 * Ties the overlay's canvas to its screen element's visibility and draws the hygiene value passed
 * to Display. Awake registers the panel with the UI manager and subscribes to the element;
 * destruction undoes both.
 */
#include "game/screens/hud/UIHygieneMode.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/Numbers.h"

namespace airport {

// The subscription captures this, so it is disposed here even if OnDestroy has not run before.
UIHygieneMode::~UIHygieneMode() { OnDestroy(); }

void UIHygieneMode::Awake() {
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
    Orvelle::ScreenElement* element = parts_.screenElement;
    // Closing goes through the element, so the subscription below does the hiding however the
    // element was closed.
    if (parts_.closeButton && element) parts_.closeButton->onClick.AddListener([element] { element->Close(); });
    UIManager::SetHygieneModePanel(this);
    // Skip(1) drops the first value delivered. Opening only tells the manager; the canvas stays
    // off until Display is called.
    if (element)
        visibility_ = element->IsVisible().Skip(1).Subscribe([this](const bool& visible) {
            if (visible) {
                UIManager::OnHygieneModeOpened();
            } else {
                Hide();
                UIManager::OnHygieneModeClosed();
            }
        });
}

void UIHygieneMode::OnDestroy() {
    visibility_.Dispose();
    if (UIManager::HygieneModePanel() == this) UIManager::SetHygieneModePanel(nullptr);
}

// Lower bounds are inclusive: 0.5 is medium, 0.49 mediocre.
engine::Color UIHygieneMode::ColorFor(float hygiene) const {
    if (hygiene >= 0.75f) return hygieneColorHigh;
    if (hygiene >= 0.5f) return hygieneColorMedium;
    if (hygiene >= 0.25f) return hygieneColorMediocre;
    return hygieneColorBad;
}

void UIHygieneMode::Display(float currentHygiene) {
    if (parts_.canvas) parts_.canvas->SetEnabled(true);
    const engine::Color color = ColorFor(currentHygiene);
    if (parts_.gauge) {
        // Only the gauge is clamped; the text and the colour use the value as passed.
        parts_.gauge->fillAmount = std::clamp(currentHygiene, 0.0f, 1.0f);
        parts_.gauge->color = color;
    }
    const std::string shown = Tinkerholt::Extensions::Numbers::ToPercentageDisplay(currentHygiene);
    if (parts_.fillText) {
        parts_.fillText->SetText(shown);
        parts_.fillText->color = color;
    }
    engine::Debug::Log("[HygieneMode] Overall hygiene shown: " + shown);
}

void UIHygieneMode::Hide() {
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
}

}  // namespace airport

// The selection panel of a placed buildable, its skin popup and the slides of the homepage's bottom
// and top buttons, as the manager opens and closes them.
#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "engine/Time.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

// Holds the two popup pointers and two independent slides, all cleared together by the reset. No
// timer moves the slides: hiding or showing the buttons only records a start value, a target and a
// time, and each offset is worked out from the clock when it is read. An offset of 0 means shown
// and 1 hidden. Opening the selection panel also starts the bottom slide towards hidden.
struct SelectionState {
    IBuildableSelectionPopup* panel = nullptr;
    IBuildableSkinSelectionPopup* skins = nullptr;
    // The slide: from `from` towards `to` since `start` (unscaled seconds).
    float from = 0, to = 0;
    double start = 0;
    // The top buttons' slide, the same way.
    float topFrom = 0, topTo = 0;
    double topStart = 0;
};
SelectionState& Selection() {
    static SelectionState state;
    return state;
}
const RuntimeReset kReset("scene.UIManager.SelectionPopup", [] { Selection() = SelectionState{}; });

void SlideTo(float target) {
    SelectionState& s = Selection();
    // Must come before the two writes below, because the offset is computed from the old target
    // and start time. A slide turned round midway then goes on from where it stands: hiding has
    // reached 0.5, showing is asked for, and the new slide runs from 0.5 to 0 instead of jumping
    // to 1 first.
    s.from = UIManager::BottomHomepageButtonsOffset();
    s.to = target;
    s.start = engine::Time::UnscaledTimeAsDouble();
}

void SlideTopTo(float target) {
    SelectionState& s = Selection();
    s.topFrom = UIManager::TopHomepageButtonsOffset();
    s.topTo = target;
    s.topStart = engine::Time::UnscaledTimeAsDouble();
}

float Slid(float from, float to, double start) {
    if (from == to) return to;
    // Both slides use this one duration. Halfway through it, a slide from 0.5 to 0 gives 0.5 + (0
    // - 0.5) * 0.5 = 0.25; the clamp holds the target once the time is over.
    const double t = (engine::Time::UnscaledTimeAsDouble() - start) / UIManager::kBottomButtonsSlideSeconds;
    const float share = static_cast<float>(std::clamp(t, 0.0, 1.0));
    return from + (to - from) * share;
}

}  // namespace

void OpenBuildableSelectionPanel(Buildable* buildable) {
    IBuildableSelectionPopup* panel = Selection().panel;
    // Returns before the buttons are hidden, so a call that opens no panel leaves them in place.
    if (!panel || !buildable) return;
    UIManager::HideBottomHomepageButtons();
    panel->SetContent(buildable);
    panel->OpenThroughContainer();
}

void UIManager::SetBuildableSelectionPopup(IBuildableSelectionPopup* popup) { Selection().panel = popup; }
IBuildableSelectionPopup* UIManager::BuildableSelectionPopup() { return Selection().panel; }
bool UIManager::BuildableSelectionPopupIsOpen() { return Selection().panel && Selection().panel->IsOpen(); }
void UIManager::CloseBuildableSelectionPopup() {
    if (BuildableSelectionPopupIsOpen()) Selection().panel->CloseThroughContainer();
}

void UIManager::SetBuildableSkinSelectionPopup(IBuildableSkinSelectionPopup* popup) { Selection().skins = popup; }
IBuildableSkinSelectionPopup* UIManager::BuildableSkinSelectionPopup() { return Selection().skins; }
void UIManager::OpenBuildableSkinSelectionPopup(Buildable* buildable) {
    IBuildableSkinSelectionPopup* popup = Selection().skins;
    if (!popup || !buildable) return;
    HideHomepage();
    popup->Open(buildable);
}

void UIManager::HideBottomHomepageButtons() { SlideTo(1); }
void UIManager::ShowBottomHomepageButtons() { SlideTo(0); }

float UIManager::BottomHomepageButtonsOffset() {
    const SelectionState& s = Selection();
    return Slid(s.from, s.to, s.start);
}

void UIManager::HideTopHomepageButtons() { SlideTopTo(1); }
void UIManager::ShowTopHomepageButtons() { SlideTopTo(0); }
float UIManager::TopHomepageButtonsOffset() {
    const SelectionState& s = Selection();
    return Slid(s.topFrom, s.topTo, s.topStart);
}

}  // namespace airport

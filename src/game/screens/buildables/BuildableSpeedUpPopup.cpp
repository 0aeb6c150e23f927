/*
 * Runs the popup that finishes a construction early, either by its price in hard currency or by
 * watched ads. SetContent points it at a buildable and shows name and cost; opening subscribes to
 * the pay button and the ad button, and closing ends both subscriptions through Dispose. A
 * rewarded ad goes to PartialSpeedup, which shortens the construction or completes it and closes
 * the popup. The popup registers itself with the UI manager in Awake and withdraws when destroyed.
 */
#include "game/screens/buildables/BuildableSpeedUpPopup.h"

#include <optional>

#include "engine/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/data/core/AdOrigin.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/RewardedAdButtons.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "platform/localization/Localization.h"

namespace airport {

// A scene freed without OnDestroy (the process's reset) frees the buildables too, whose
// destructors ask the UI manager about this popup: it must not be listed there once gone.
BuildableSpeedUpPopup::~BuildableSpeedUpPopup() {
    Dispose();
    if (UIManager::BuildableSpeedUpPopup() == this) UIManager::SetBuildableSpeedUpPopup(nullptr);
}

void BuildableSpeedUpPopup::Awake() {
    UIPopup::Awake();
    UIManager::SetBuildableSpeedUpPopup(this);
}

void BuildableSpeedUpPopup::OnDestroy() {
    Dispose();
    if (UIManager::BuildableSpeedUpPopup() == this) UIManager::SetBuildableSpeedUpPopup(nullptr);
    UIPopup::OnDestroy();
}

// A price of 12 gives "12" followed directly by the currency tag, and 0 gives the translated free
// text.
std::string BuildableSpeedUpPopup::CostText(int32_t price) {
    if (price == 0) return platform::Localization::Translate(kFreeKey);
    return std::to_string(price) + SpriteAtlas::GetHardCurrencySpriteTag();
}

void BuildableSpeedUpPopup::SetContent(Buildable* buildable) {
    _currentBuildable = engine::Ref<Buildable>(buildable);
    if (_speedUpButton) {
        // The callback outlives this call, so it holds a weak reference: a buildable destroyed
        // meanwhile makes it return false.
        engine::Ref<Buildable> weak(buildable);
        _speedUpButton->SetCallback([weak] {
            Buildable* b = weak.Get();
            return b && b->TrySpeedUp();
        });
    }
    if (_buildableName) _buildableName->SetText(buildable ? buildable->BuildableName() : std::string());
    UpdateSpeedUpCost();
}

void BuildableSpeedUpPopup::OpenThroughContainer() {
    UIPopupContainer* container = Container();
    if (IsInStack()) return;
    if (container)
        container->OpenUiPopup(this, true);
    else
        Open();
}

void BuildableSpeedUpPopup::CloseThroughContainer() {
    if (UIPopupContainer* container = Container())
        container->CloseUiPopup(this);
    else
        Close();
}

void BuildableSpeedUpPopup::UpdateSpeedUpCost() {
    Buildable* buildable = CurrentBuildable();
    // With no buildable left the price counts as 0, which shows the free text.
    if (_speedUpCost) _speedUpCost->SetText(CostText(buildable ? buildable->GetSpeedUpCost() : 0));
}

void BuildableSpeedUpPopup::OpenActions() {
    if (_canvas) _canvas->SetEnabled(true);
    engine::Ref<BuildableSpeedUpPopup> self(this);
    if (_speedUpButton)
        _speedUpDisposable.Set(_speedUpButton->OnClick.Subscribe([self](const bool& done) {
            if (done && self.Get()) UIManager::CloseBuildableSpeedUpPopup();
        }));
    if (_speedUpBuildableWithAdButton) {
        _speedUpBuildableWithAdButton->SetAdOrigin(AdOrigin::BuildableConstructionSpeedUp);
        // This is a plain Disposable, so the earlier subscription is ended by hand before the new
        // one replaces it; otherwise one ad could be counted twice.
        _adSpeedupDisposable.Dispose();
        _adSpeedupDisposable = _speedUpBuildableWithAdButton->RewardedAdSeen().Subscribe([self](const rx::Unit&) {
            if (BuildableSpeedUpPopup* popup = self.Get()) popup->PartialSpeedup();
        });
    }
}

void BuildableSpeedUpPopup::CloseActions() {
    if (_canvas) _canvas->SetEnabled(false);
    Dispose();
}

void BuildableSpeedUpPopup::Dispose() {
    _speedUpDisposable.Clear();
    _adSpeedupDisposable.Dispose();
}

void BuildableSpeedUpPopup::PartialSpeedup() {
    Buildable* buildable = CurrentBuildable();
    if (!buildable) return;
    // Read before the ad's seconds come off, because the comparison below needs the time as it
    // stood when the ad ended.
    const double remaining = buildable->ConstructionTimeSpanLeft().TotalSeconds();
    const std::optional<int32_t> seconds = VeilmarkAdManager::NextBuildableAdSeconds();
    if (!seconds) {
        // A list shortened by downloaded content, or a reward arriving after the limit.
        engine::Debug::LogError(kAdPastList + std::to_string(VeilmarkAdManager::BuildableAdsSeenToday().Value()));
        return;
    }
    buildable->RemoveTimeFromSpeedUp(*seconds);
    // With 200 seconds left and an ad worth 300, the construction is completed and the popup
    // closes; with 500 left it stays open at the new price.
    if (remaining <= static_cast<double>(*seconds)) {
        // Nothing is left to pay for.
        buildable->TrySpeedUp();
        UIManager::CloseBuildableSpeedUpPopup();
    } else {
        UpdateSpeedUpCost();
    }
    // Tagged last, since the tag counts this ad as seen and the value above must be the one due
    // before it.
    VeilmarkAdManager::TagBuildableAdAsSeen();
}

}  // namespace airport

/*
 * Two development buttons that, on waking, hang a callback on the BooleanButton of their own
 * object and turn each press into calls on the ad manager.
 */
#include "game/screens/debug/AdDebugButtons.h"

#include "engine/GameObject.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/services/shop/VeilmarkAdManager.h"

namespace airport {
namespace {
// Takes the object's existing button and adds one only if there is none, so the components work on
// a prepared object and on a bare one.
BooleanButton* ButtonOf(engine::MonoBehaviour& owner) {
    BooleanButton* button = owner.GetComponent<BooleanButton>();
    return button ? button : owner.gameObject()->AddComponent<BooleanButton>();
}
}  // namespace

void AccelerateAdRefreshButton::Awake() {
    ButtonOf(*this)->SetCallback([this] { return OnClick(); });
}
bool AccelerateAdRefreshButton::OnClick() {
    VeilmarkAdManager::AccelerateAll();
    return true;
}

void ResetAdsButton::Awake() {
    ButtonOf(*this)->SetCallback([this] { return OnClick(); });
}
bool ResetAdsButton::OnClick() {
    VeilmarkAdManager::RefreshAll();
    VeilmarkAdManager::RefreshBuildableAds();
    return true;
}

}  // namespace airport

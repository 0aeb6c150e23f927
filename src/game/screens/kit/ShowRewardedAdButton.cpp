/*
 * Turns a click into a request for a rewarded ad and routes the replies to analytics, feedback
 * popups and the reward. Awake binds the click, ShowRewardedAd subscribes to the ad's stream, and
 * OnResponseReceived and OnError handle what comes back. _rewardGranted links the steps: it is
 * cleared at the request, set by GrantReward and read when the ad is hidden.
 */
#include "game/screens/kit/ShowRewardedAdButton.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "rx/Errors.h"

namespace airport {
namespace {

// The network's own failures: no network, its time-out, its error.
bool IsNetworkError(int code) { return code == -1009 || code == -1001 || code == -1000; }

}  // namespace

void ShowRewardedAdButton::Awake() {
    _button = GetComponent<BooleanButton>();
    if (!_button) _button = gameObject()->AddComponent<BooleanButton>();
    // The lambda calls the virtual OnClick, so a derived button's refusal is what the
    // BooleanButton gets back.
    _button->SetCallback([this] { return OnClick(); });
    // Runs last, so an override of Initialize can already use Button().
    Initialize();
}

void ShowRewardedAdButton::SetInteractable(bool interactable) {
    if (engine::ui::Button* button = _button ? _button->Button() : nullptr) button->interactable = interactable;
}

bool ShowRewardedAdButton::OnClick() {
    ShowRewardedAd();
    return true;
}

void ShowRewardedAdButton::ShowRewardedAd() {
    Analytics::LogEvent(AdButtonClicked(_adOrigin));
    SetInteractable(false);
    // Cleared for each ad; otherwise one closed early would be logged as rewarded because an
    // earlier one had paid.
    _rewardGranted = false;
    engine::Ref<ShowRewardedAdButton> self(this);
    // AddTo ties the subscription to this object's lifetime, and the callbacks also check the Ref
    // before they touch the button.
    Tinkerholt::AddTo(VeilmarkAdManager::PlayRewardAd(_adOrigin)
                          .Subscribe(
                              [self](const Pelkin::AdResponse& response) {
                                  if (ShowRewardedAdButton* button = self.Get()) button->OnResponseReceived(response);
                              },
                              [self](std::exception_ptr error) {
                                  if (ShowRewardedAdButton* button = self.Get()) button->OnError(error);
                              },
                              [] {}),
                      this);
}

void ShowRewardedAdButton::OnResponseReceived(const Pelkin::AdResponse& response) {
    engine::Debug::Log("[Pelkin] Ad response received with status '" + std::to_string(response.Status) + "'");
    switch (response.Status) {
        case Pelkin::AdResponseStatus::AdDisplayed:
            Analytics::LogEvent(AdDisplayedEvent(_adOrigin));
            break;
        case Pelkin::AdResponseStatus::AdClicked:
            Analytics::LogEvent(AdClickedEvent(_adOrigin));
            break;
        case Pelkin::AdResponseStatus::AdHidden:
            SetInteractable(true);
            // Logs the flag as it stands now, so it says true only if AdReceivedReward was handled
            // before this.
            Analytics::LogEvent(AdWatchedEvent(_adOrigin, _rewardGranted));
            break;
        case Pelkin::AdResponseStatus::AdReceivedReward:
            GrantReward();
            break;
        case Pelkin::AdResponseStatus::NotEligibleForAd:
            SetInteractable(true);
            UIManager::OpenGenericFeedbackPopup(Lingwell::LocalizedString::FromKey(kNotEligibleKey).ToString());
            Analytics::LogEvent(NotEligibleForAdsEvent(_adOrigin));
            break;
        default:
            break;
    }
}

// Sorts the failure into a time-out or network failure, which only shows feedback, or another
// error, which is also reported. The button is made clickable first, so every path allows a new
// try.
void ShowRewardedAdButton::OnError(std::exception_ptr error) {
    SetInteractable(true);
    std::string message = "Unknown ad error";
    std::string reason;
    bool timeout = false;
    // An exception_ptr can be inspected only by rethrowing it. Handlers are tried in order, so the
    // specific types stand before std::exception. A null error throws nothing and keeps the
    // default message with an empty reason.
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Pelkin::AdLoadingFailedException& failed) {
        message = failed.what();
        // Code -1001 sets timeout, and the reason built below goes unused; a code such as 7 leaves
        // it false, and that reason goes into the report.
        timeout = IsNetworkError(failed.ErrorInfo.Code);
        reason = message + " - details: " + failed.ErrorInfo.CodeName + " - " + failed.ErrorInfo.Message + " - " + failed.ErrorInfo.AdLoadFailureInfo;
    } catch (const Pelkin::AdLoadTimeoutException&) {
        timeout = true;
    } catch (const rx::TimeoutError&) {
        timeout = true;
    } catch (const std::exception& other) {
        message = other.what();
        reason = message;
    } catch (...) {
        reason = message;
    }
    if (timeout) {
        UIManager::OpenGenericFeedbackPopup(Lingwell::LocalizedString::FromKey(kTimeoutKey).ToString());
        // Leaves before ReportIssue, so a lost connection does not become a reported issue.
        return;
    }
    DebugUtils::ReportIssue(ShowAdUnknownErrorException(DebugUtils::CreateDebugMessage(reason), error));
    UIManager::OpenGenericFeedbackPopup(message);
}

void ShowRewardedAdButton::GrantReward() {
    SetInteractable(true);
    // Subscribers run inside this call, while RewardGranted() is still false; it turns true only
    // once they have returned. An override that skips this base method leaves the flag false for
    // "ad_watched".
    _rewardedAdSeen.OnNext(rx::Unit{});
    _rewardGranted = true;
}

}  // namespace airport

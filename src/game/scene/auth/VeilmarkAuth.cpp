/*
 * Signs the player in with Facebook or Google, links that identity to the PlayFab account, and
 * settles the case where it already belongs to another account. After a successful link the local
 * save is uploaded. On a conflict a reactive flag is raised, and the flow waits until the player's
 * choice calls in: keeping the local save forces the link, while replacing it logs in to the other
 * account, downloads its save and quits the game. The steps are chained through asynchronous
 * callbacks and share one static state, which holds the flag, the Facebook token, the Google retry
 * count and the live subscriptions.
 */
#include "game/scene/auth/VeilmarkAuth.h"

#include <exception>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "game/data/core/ColorLog.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/backend/Auth.h"
#include "game/services/startup/InGameLoading.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/simulation/core/GameFocusManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace {

using Tessarind::Auth;

// Lives between callbacks, since a sign-in spans several asynchronous answers and possibly a wait
// for the player's choice.
struct State {
    rx::ReactiveProperty<bool> accountConflict{false};
    // Kept after the first link attempt because the forced link and the login to the other account
    // both send it again.
    std::string facebookToken;  // never logged
    // Counts the replacement codes requested after an invalid token; SignInWithGoogle sets it back
    // to 0.
    int googleCodeRetries = 0;
    rx::CompositeDisposable subscriptions;
};
// Built on first use, so no other static object depends on the initialization order of this file.
State& S() {
    static State state;
    return state;
}
// Subscriptions are disposed before the state is replaced, so that a sign-in answer still pending
// cannot write into the fresh state.
const RuntimeReset kReset("scene.VeilmarkAuth", [] {
    S().subscriptions.Dispose();
    S() = State();
});

std::string Text(const char* key) { return Lingwell::LocalizedString::FromKey(key).ToString(); }
// Showing and hiding use the same id, so a late callback can take down the loading that an earlier
// step put up.
void ShowLoading(const std::string& text) { InGameLoading::Show(InGameLoadingIds::Auth, text); }
void HideLoading() { InGameLoading::Hide(InGameLoadingIds::Auth); }
void Feedback(const std::string& text) { UIManager::OpenGenericFeedbackPopup(text); }

// Joins both parts for the log and for the player's popup: error "A" with message "B" gives "A ;
// B".
std::string CodeAndMessage(const platform::BackendError& error) { return error.error + " ; " + error.errorMessage; }

// A new Google code, then `next` with it; a failure ends the sign-in as failed.
void WithAnotherGoogleCode(std::function<void(const std::string&)> next) {
    // The answer may arrive after this function has returned, so next is captured by value.
    // Take(1) ends the subscription after one code, so next runs at most once per request.
    S().subscriptions.Add(Auth::Instance().GetAnotherGoogleServerAuthCode(true).Take(1).Subscribe(
        [next](const std::string& code) { next(code); },
        [](std::exception_ptr) {
            VeilmarkAuth::GoogleSignInLog("Could not get another server code");
            HideLoading();
            Feedback(Text("Auth/Google/Error/FailedToSignIn"));
            VeilmarkAuth::OnCancelLogin();
        }));
}

}  // namespace

const rx::IReadOnlyReactiveProperty<bool>& VeilmarkAuth::AccountConflict() { return S().accountConflict; }
void VeilmarkAuth::DisableConflictProcess() { S().accountConflict.SetValue(false); }
void VeilmarkAuth::EnableConflictProcess() { S().accountConflict.SetValue(true); }

// Drops the provider's sign-in along with the conflict flag, so nothing is left waiting for a
// choice that could no longer be carried out. The stored Facebook token is not cleared here; the
// next successful sign-in overwrites it.
void VeilmarkAuth::OnCancelLogin() {
    Auth::Instance().ResetCurrentAuthentication();
    S().accountConflict.SetValue(false);
}

void VeilmarkAuth::FacebookSignInLog(const std::string& text) { engine::Debug::Log("[Facebook Sign in] " + text); }
void VeilmarkAuth::GoogleSignInLog(const std::string& text) { engine::Debug::Log("[Google Sign in] " + text); }

// ---- The social network.

void VeilmarkAuth::SignInWithFacebook() {
    ShowLoading("");
    S().subscriptions.Add(Auth::Instance().SignInWithFacebook(Tessarind::FacebookPermissions::MinimumSignIn).Take(1).Subscribe(
        [](const std::string& token) { OnFacebookSignInSuccess(token); }, [](std::exception_ptr error) { OnFacebookSignInError(error); }));
}

// The token must be stored before the link starts, because the link reads it from the shared state
// and not from a parameter.
void VeilmarkAuth::OnFacebookSignInSuccess(const std::string& token) {
    S().facebookToken = token;
    FacebookSignInLog("Signed in with Facebook");
    Analytics::LogEvent(AuthSignInSuccessEvent(ProviderStringFacebook));
    LinkFacebookAccountToPlayFab();
}

void VeilmarkAuth::OnFacebookSignInError(std::exception_ptr error) {
    HideLoading();
    Analytics::LogEvent(AuthSignInFailedEvent(ProviderStringFacebook));
    std::string message;
    try {
        // An exception_ptr can only be examined by rethrowing it. The specific handler comes first
        // so that its Result reaches the message; a null pointer throws nothing and is reported as
        // "no error".
        if (error) std::rethrow_exception(error);
        message = FacebookAuthException::UnknownErrorReason("no error");
    } catch (const Tessarind::FacebookSignInException& failure) {
        message = FacebookAuthException::FailedReason(failure.what(), failure.Result);
    } catch (const std::exception& failure) {
        message = FacebookAuthException::UnknownErrorReason(failure.what());
    } catch (...) {
        message = FacebookAuthException::UnknownErrorReason("unknown");
    }
    engine::Debug::LogError(message);
    DebugUtils::ReportIssue(FacebookAuthException(message, error));
    Feedback(Text("Auth/Facebook/Error/TotallyFailedToSignIn"));
}

// The last argument, false, asks for an unforced link: an identity claimed by another account
// comes back as an error, which raises the conflict. The success popup waits for the save upload,
// not just for the link.
void VeilmarkAuth::LinkFacebookAccountToPlayFab() {
    PlayFabManager::LinkFacebookAccountToPlayFab(S().facebookToken, [] { UploadUpToDateSave(OnFacebookLinkSuccess); }, OnFacebookLinkError, false);
}

void VeilmarkAuth::OnFacebookLinkSuccess() {
    FacebookSignInLog("Facebook link successful!");
    HideLoading();
    Feedback(Text("Auth/Facebook/SignedIn"));
}

void VeilmarkAuth::OnFacebookLinkError(const platform::BackendError& error) {
    FacebookSignInLog("Error while linking Facebook account: " + CodeAndMessage(error));
    HideLoading();
    PlayFabUtils::LogError(error);
    // Returns without resetting the authentication or opening a popup, because the sign-in is
    // still needed for whichever save the player chooses. Other errors fall through to the full
    // cancel below.
    if (error.errorCode == platform::BackendServer::kLinkedAccountAlreadyClaimed) {
        FacebookSignInLog("Account already claimed");
        S().accountConflict.SetValue(true);
        return;
    }
    FacebookSignInLog("Other error");
    Feedback(Text("Auth/Facebook/Error/FailedToSignIn") + "\n" + CodeAndMessage(error));
    OnCancelLogin();
}

void VeilmarkAuth::FacebookAuthKeepLocalSave() {
    FacebookSignInLog("User chose to keep its local save");
    ShowLoading("");
    Analytics::LogEvent(SignInConflictKeepLocalEvent());
    ForceFacebookLink();
}

void VeilmarkAuth::ForceFacebookLink() {
    FacebookSignInLog("Force link will now happen");
    PlayFabManager::LinkFacebookAccountToPlayFab(S().facebookToken, [] { UploadUpToDateSave(OnFacebookLinkSuccess); }, OnFacebookLinkError, true);
}

void VeilmarkAuth::FacebookAuthReplaceLocalSave() {
    ShowLoading("");
    Analytics::LogEvent(AuthSignInConflictRetrieveAccountEvent());
    LoginToPreviousAccountWithFacebook();
}

// Also reports to the link error handler, so a failed login ends with the same popup and reset as
// a failed link.
void VeilmarkAuth::LoginToPreviousAccountWithFacebook() {
    PlayFabManager::LoginWithFacebook(
        S().facebookToken,
        [](const platform::BackendLoginResult& result) { UpdateLoginInfoAndDownloadSave(result, OnFacebookLinkSuccess, FacebookSignInLog); },
        OnFacebookLinkError);
}

// ---- The games service.

void VeilmarkAuth::SignInWithGoogle() {
    ShowLoading("");
    S().googleCodeRetries = 0;
    S().subscriptions.Add(Auth::Instance().SignInWithGoogle().Take(1).Subscribe(
        [](const Tessarind::GooglePlayGamesCredentials& credentials) {
            GoogleSignInLog("Signed in with Google\nUser id: " + credentials.Id + "\nUser name: " + credentials.Username +
                            "\nAvatar: " + credentials.AvatarUrl);
            Analytics::LogEvent(AuthSignInSuccessEvent(ProviderStringGoogle));
            LinkGoogleAccountToPlayFab(credentials.ServerAuthToken);
        },
        [](std::exception_ptr error) {
            Analytics::LogEvent(AuthSignInFailedEvent(ProviderStringGoogle));
            HideLoading();
            Feedback(Text("Auth/Google/Error/TotallyFailedToSignIn"));
            // The player has already seen a general message; this only adds the status to the log
            // when the exception carries one. The empty catch-all keeps other exceptions from
            // escaping the callback.
            try {
                if (error) std::rethrow_exception(error);
            } catch (const Tessarind::GoogleSignInException& failure) {
                engine::Debug::LogError(airport::platform::GamesSignInStatusName(failure.Status));
            } catch (...) {
            }
        }));
}

void VeilmarkAuth::LinkGoogleAccountToPlayFab(const std::string& token) {
    GoogleSignInLog("Token retrieved");
    PlayFabManager::LinkGoogleAccount(token, [] { UploadUpToDateSave(OnGoogleLinkSuccess); }, OnGoogleLinkError, false);
}

void VeilmarkAuth::OnGoogleLinkSuccess() {
    GoogleSignInLog("Google link successful!");
    HideLoading();
    Feedback(Text("Auth/Google/SignedIn"));
}

void VeilmarkAuth::OnGoogleLinkError(const platform::BackendError& error) {
    GoogleSignInLog("Error while linking Google account: " + CodeAndMessage(error));
    PlayFabUtils::LogError(error);
    // The count is tested before it is raised, so the limit is the number of replacement codes,
    // not of attempts. Were the limit 1, the first rejection would find 0, raise it to 1 and
    // request a code; a second would find 1 and fall through to the general error. The loading
    // stays up during a retry.
    if (error.errorCode == platform::BackendServer::kInvalidGoogleToken && S().googleCodeRetries < kMaxGoogleCodeRetries) {
        GoogleSignInLog("Invalid Google Token");
        ++S().googleCodeRetries;
        WithAnotherGoogleCode(LinkGoogleAccountToPlayFab);
        return;
    }
    if (error.errorCode == platform::BackendServer::kLinkedAccountAlreadyClaimed) {
        GoogleSignInLog("Account already claimed");
        HideLoading();
        S().accountConflict.SetValue(true);
        return;
    }
    GoogleSignInLog("Other error");
    Feedback(Text("Auth/Google/Error/FailedToSignIn") + "\n" + CodeAndMessage(error));
    HideLoading();
    OnCancelLogin();
}

void VeilmarkAuth::GoogleAuthKeepLocalSave() {
    GoogleSignInLog("User chose to keep its local save");
    ShowLoading("");
    Analytics::LogEvent(SignInConflictKeepLocalEvent());
    // A Google server code can be redeemed only once and the first link attempt has already sent
    // one, so a new code is fetched, unlike the Facebook path, which reuses its token.
    WithAnotherGoogleCode(ForceGoogleLink);
}

void VeilmarkAuth::ForceGoogleLink(const std::string& token) {
    GoogleSignInLog("Force link will now happen");
    PlayFabManager::LinkGoogleAccount(token, [] { UploadUpToDateSave(OnGoogleLinkSuccess); }, OnGoogleLinkError, true);
}

void VeilmarkAuth::GoogleAuthReplaceLocalSave() {
    ShowLoading("");
    WithAnotherGoogleCode(LoginToPreviousAccountWithGoogle);
}

void VeilmarkAuth::LoginToPreviousAccountWithGoogle(const std::string& token) {
    // Logged once the new code has arrived, so a failed code request records no such event.
    Analytics::LogEvent(AuthSignInConflictRetrieveAccountEvent());
    PlayFabManager::LoginWithGoogle(
        token, [](const platform::BackendLoginResult& result) { UpdateLoginInfoAndDownloadSave(result, OnGoogleLinkSuccess, GoogleSignInLog); },
        OnGoogleLinkError);
}

// ---- The save after a link, and the take-over's download.

void VeilmarkAuth::UploadUpToDateSave(std::function<void()> onSuccess) {
    ShowLoading(Text("Save/Upload/InProgress"));
    // Must come before the upload: it writes the values the running game does not save as they
    // change, such as the engine date and the flights in progress, which the uploaded file would
    // otherwise lack.
    UserSaveManager::ManualSave();
    PlayFabClientUtils::UploadUserSave(
        [onSuccess] {
            if (onSuccess) onSuccess();
            HideLoading();
        },
        [onSuccess](const std::string& message) {
            engine::Debug::LogError(message);
            HideLoading();
            // The link already stands at this point, so Retry repeats only the save and the
            // upload. Going through the whole function again also picks up what changed while the
            // popup was open.
            UIManager::OpenGenericWarningPopup(Text("Save/Upload/Failed/Short"), Text("Save/Upload/Failed/Long") + " " + Text("Save/Failed/Retry"),
                                               Text("BaseTranslation/Retry"), [onSuccess] { UploadUpToDateSave(onSuccess); }, true);
        },
        PlayFabSaveType::Normal);
}

void VeilmarkAuth::UpdateLoginInfoAndDownloadSave(const platform::BackendLoginResult& result, std::function<void()> onSuccess,
                                                  std::function<void(const std::string&)> logMethod) {
    // The game now runs on the other account: the running game must never become its cloud copy.
    PlayFabClientUtils::StopUploadsUntilQuit();
    // Without a manager only the login info update is skipped; the download still goes ahead.
    if (PlayFabManager* manager = PlayFabManager::Instance()) manager->UpdateLoginInfo(result);
    DownloadAndReplaceLocalSave(std::move(onSuccess), std::move(logMethod));
}

void VeilmarkAuth::DownloadAndReplaceLocalSave(std::function<void()> onSuccess, std::function<void(const std::string&)> logMethod) {
    if (logMethod) logMethod("PlayFab ID is: " + platform::BackendClient::PlayerId());
    PlayFabClientUtils::DownloadAndReplaceUserSave(
        [onSuccess] {
            if (onSuccess) onSuccess();
            HideLoading();
            // Switched off before quitting, so that losing focus on the way out does not save the
            // running game, which still holds the old account's progress, over the downloaded
            // file.
            GameFocusManager::SetSaveTheGameOnUnfocus(false);
            engine::Application::Quit();
        },
        [onSuccess, logMethod](const SaveDownloadResult&) { OnDownloadSaveError(onSuccess, logMethod); }, PlayFabSaveType::Normal);
}

// The download result is ignored, so the player sees the same text whatever the cause. Both
// callbacks are carried into the retry, which repeats the download alone: the login has already
// switched accounts and uploads are already stopped.
void VeilmarkAuth::OnDownloadSaveError(std::function<void()> onSuccess, std::function<void(const std::string&)> logMethod) {
    if (logMethod) logMethod("Save Download failed");
    HideLoading();
    UIManager::CloseChoicePopup();
    UIManager::OpenGenericWarningPopup(Text("Save/Download/Failed/Short"), Text("Save/Download/Failed/Long") + " " + Text("Save/Failed/Retry"),
                                       Text("BaseTranslation/Retry"),
                                       [onSuccess, logMethod] {
                                           ShowLoading(Text("Save/Download/InProgress"));
                                           DownloadAndReplaceLocalSave(onSuccess, logMethod);
                                       },
                                       true);
}

}  // namespace airport

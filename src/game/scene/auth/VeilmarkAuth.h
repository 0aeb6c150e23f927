#pragma once
// Sign-in and account linking: signing in with the social network or the games service links
// that identity to the player's backend account, after which the save is written and uploaded.
// When another account holds the identity, AccountConflict goes true and the player chooses:
// keep the local game (a forced link, then the upload) or take over the other account (its login,
// its cloud save over the local one, then the game quits; the next start runs on it), or cancel.
// Every step runs in the callback of the previous request, on the main thread; the blocking wait
// is the in-game loading's Auth request throughout. All static; reset with the runtime.
#include <functional>
#include <string>

#include "rx/IReadOnlyReactiveProperty.h"

namespace airport {
namespace platform {
struct BackendError;
struct BackendLoginResult;
}  // namespace platform

class VeilmarkAuth {
public:
    static constexpr const char* ProviderStringFacebook = "Facebook";
    static constexpr const char* ProviderStringGoogle = "Google";
    // A Google link refused this many times with code 1026 ends the sign-in as failed.
    static constexpr int kMaxGoogleCodeRetries = 3;

    static const rx::IReadOnlyReactiveProperty<bool>& AccountConflict();
    static void SignInWithFacebook();
    static void SignInWithGoogle();
    static void FacebookAuthKeepLocalSave();
    static void GoogleAuthKeepLocalSave();
    static void FacebookAuthReplaceLocalSave();
    static void GoogleAuthReplaceLocalSave();
    // The current authentication back to none and the conflict over.
    static void OnCancelLogin();
    static void DisableConflictProcess();
    static void EnableConflictProcess();
    // Writes the running game to the save and uploads it at once; a failure offers a retry only.
    static void UploadUpToDateSave(std::function<void()> onSuccess);
    static void UpdateLoginInfoAndDownloadSave(const platform::BackendLoginResult& result, std::function<void()> onSuccess,
                                               std::function<void(const std::string&)> logMethod);
    static void DownloadAndReplaceLocalSave(std::function<void()> onSuccess, std::function<void(const std::string&)> logMethod);
    static void OnDownloadSaveError(std::function<void()> onSuccess, std::function<void(const std::string&)> logMethod);
    static void FacebookSignInLog(const std::string& text);
    static void GoogleSignInLog(const std::string& text);

    // The flow's steps, public for the buttons and tests.
    static void OnFacebookSignInSuccess(const std::string& token);
    static void OnFacebookSignInError(std::exception_ptr error);
    static void LinkFacebookAccountToPlayFab();
    static void OnFacebookLinkSuccess();
    static void OnFacebookLinkError(const platform::BackendError& error);
    static void ForceFacebookLink();
    static void LoginToPreviousAccountWithFacebook();
    static void LinkGoogleAccountToPlayFab(const std::string& token);
    static void OnGoogleLinkSuccess();
    static void OnGoogleLinkError(const platform::BackendError& error);
    static void ForceGoogleLink(const std::string& token);
    static void LoginToPreviousAccountWithGoogle(const std::string& token);
};

}  // namespace airport

/*
 * Turns the sign-in library's answer into one backend login and spreads the outcome through
 * observable state. Login picks the backend call for the platform, and the reply comes back
 * through OnLoginSuccess or OnLoginError, which update the ids, the logged-in flag and the two
 * login subjects. RequestPlayerData is a separate round trip that fills the bought bundles and
 * ends in _userDataCallFinished, after a save download if the backend asks for one. Replies that
 * touch the manager pass through WhileAlive, because they can arrive after it is destroyed.
 * Components derived from BackendReadyComponent hang off the logged-in flag, so the ids must be
 * stored before it is raised.
 */
#include "game/services/startup/PlayFabManager.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "base/ExceptionText.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/backend/Auth.h"
#include "game/services/backend/CrashlyticsCustomKeys.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/services/startup/PlayFabStore.h"
#include "platform/backend/BackendClient.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

using Tessarind::AuthenticationPlatform;

// Issue reports carry the logged-in player's ids through this.
const bool kPlayerIdsSource = [] {
    DebugUtils::PlayerIdsSource() = []() -> std::optional<DebugUtils::PlayerIds> {
        const PlayFabManager* backend = PlayFabManager::Instance();
        if (!backend) return std::nullopt;
        // Before the first login both ids are empty strings, so a returned value does not mean
        // that a player is logged in.
        return DebugUtils::PlayerIds{backend->PlayerPlayFabId().Value(), backend->PlayerEntityId()};
    };
    return true;
}();

// A callback of the manager that does nothing once it is gone.
template <class F>
auto WhileAlive(PlayFabManager* manager, const std::shared_ptr<bool>& alive, F f) {
    // The flag is held weakly so that a pending callback does not keep it in existence; a strong
    // copy here would make the expired test below useless. The generic parameter lets one helper
    // wrap login results, errors, user data and plain bools.
    std::weak_ptr<bool> weak = alive;
    engine::Ref<PlayFabManager> self(manager);
    return [weak, self, f](const auto& value) {
        if (weak.expired()) return;
        if (PlayFabManager* m = self.Get()) f(*m, value);
    };
}

}  // namespace

// The header befriends this struct, which lets the callbacks reach the manager's private handlers
// through it.
struct PlayFabManagerAccess {
    static void Succeeded(PlayFabManager& m, const platform::BackendLoginResult& r) { m.OnLoginSuccess(r); }
    static void Failed(PlayFabManager& m, const platform::BackendError& e) { m.OnLoginError(e); }
    static void DataSucceeded(PlayFabManager& m, const platform::BackendUserData& d) { m.OnGetPlayerDataSuccess(d); }
    static void DataEnded(PlayFabManager& m, bool success) { m.OnGetPlayerDataEnd(success); }
};

void PlayFabManager::Awake() {
    Tinkerholt::Singleton<PlayFabManager>::Awake();
    // UpdateStoreFromPlayFab dereferences this pointer without a test, so it may only be called
    // after Awake.
    _playerSegments = &PlayerSegments::Asset();
    _tied.Add(rx::Observable<AuthenticationPlatform>(Tessarind::Auth::Instance().CurrentAuthentication())
                  .ObserveOn(rx::Scheduler::MainThreadEndOfFrame())
                  .Subscribe([](const AuthenticationPlatform& platform) { CrashlyticsCustomKeys::SetAuthenticationKey(platform); }));
    // The analytics send their player events through this login.
    Analytics::Backend().sessionLoggedIn = [] { return platform::BackendClient::IsClientLoggedIn(); };
    // No success callback is passed, so an event that goes through leaves no trace here and only
    // failures are logged. Both hooks capture nothing and call static functions, so they do not
    // depend on this object's lifetime.
    Analytics::Backend().writePlayerEvent = [](const std::string& name, const std::string& body) {
        platform::BackendClient::WritePlayerEvent(name, body, nullptr, PlayFabUtils::LogError);
    };
    // A reactive property hands its current value to a new subscriber, so the analytics learn the
    // present state at once and then each change.
    _tied.Add(rx::Observable<bool>(_loggedIn).Subscribe([](const bool& loggedIn) { Analytics::BackendLoggedIn().SetValue(loggedIn); }));
}

void PlayFabManager::OnDestroy() {
    *_alive = false;
    // Ends the subscriptions made in Awake. The analytics hooks and a sign-in still under way are
    // not in this container and are unaffected.
    _tied.Dispose();
}

void PlayFabManager::Log(const std::string& message, bool error) { PlayFabUtils::Log(message, error); }

// A failure before the backend call is sent is only logged: neither login subject fires and
// _loggedIn keeps its value. Only the backend's own answer reaches OnLoginSuccess or OnLoginError.
void PlayFabManager::Login() {
    auto success = WhileAlive(this, _alive, [](PlayFabManager& m, const platform::BackendLoginResult& r) { PlayFabManagerAccess::Succeeded(m, r); });
    auto failure = WhileAlive(this, _alive, [](PlayFabManager& m, const platform::BackendError& e) { PlayFabManagerAccess::Failed(m, e); });
    // Copies of both callbacks are captured because Login has returned by the time the sign-in
    // answers; references would dangle. The lambda needs no manager pointer, since the login
    // functions it calls are static.
    auto send = [success, failure](const Tessarind::AutoSignInResult& signIn) {
        // Credentials of another kind than the platform's are an error of this step only.
        try {
            // The platform decides which alternative the credentials variant must hold. If they
            // disagree, for example Google with a plain string, std::get throws and the catch
            // below turns it into a log line.
            switch (signIn.first) {
                case AuthenticationPlatform::None:
                    engine::Debug::Log("[Auth] Login with device ID");
                    PlayFabClientUtils::AndroidLogin(success, failure);
                    break;
                case AuthenticationPlatform::GooglePlayGames:
                    engine::Debug::Log("[Auth] Login with Google");
                    LoginWithGoogle(std::get<Tessarind::GooglePlayGamesCredentials>(signIn.second).ServerAuthToken, success, failure);
                    break;
                case AuthenticationPlatform::Apple:
                    engine::Debug::Log("[Auth] Login with Apple");
                    LoginWithApple(std::get<Tessarind::AppleIDCredentials>(signIn.second).IdentityToken, success, failure);
                    break;
                case AuthenticationPlatform::Facebook:
                    engine::Debug::Log("[Auth] Login with Facebook");
                    LoginWithFacebook(std::get<std::string>(signIn.second), success, failure);
                    break;
                default:
                    throw std::invalid_argument("Unknown authentication platform " + std::to_string(static_cast<int>(signIn.first)));
            }
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("[Auth] The login was not sent: ") + e.what());
        }
    };
    // Covers what is thrown while the sign-in is being started; a failure reported later arrives
    // in the error callback instead.
    try {
        // Not tied: the answer comes on a later frame and the manager lives as long as the run.
        Tessarind::Auth::Instance().AutoSignIn(false).Take(1).Subscribe(
            send, [](std::exception_ptr error) { engine::Debug::LogError("[Auth] The automatic sign-in failed: " + ExceptionText(error)); });
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[Auth] The automatic sign-in failed: ") + e.what());
    }
}

void PlayFabManager::LoginWithGoogle(const std::string& token, PlayFabLoginSuccess onSuccess, PlayFabFailure onError) {
    platform::BackendClient::LoginWithGoogle(token, false, std::move(onSuccess), std::move(onError));
}
void PlayFabManager::LoginWithApple(const std::string& token, PlayFabLoginSuccess onSuccess, PlayFabFailure onError) {
    platform::BackendClient::LoginWithApple(token, false, std::move(onSuccess), std::move(onError));
}
void PlayFabManager::LoginWithFacebook(const std::string& token, PlayFabLoginSuccess onSuccess, PlayFabFailure onError) {
    platform::BackendClient::LoginWithFacebook(token, false, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::LinkGoogleAccount(const std::string& token, std::function<void()> onSuccess, PlayFabFailure onError, bool force) {
    // The wrapper drops the empty backend result and accepts an empty onSuccess. onError is handed
    // on as it is, without such a test.
    platform::BackendClient::LinkGoogle(token, force, [onSuccess](const platform::BackendEmptyResult&) { if (onSuccess) onSuccess(); }, std::move(onError));
}
void PlayFabManager::LinkAppleAccountToPlayFab(const std::string& token, std::function<void()> onSuccess, PlayFabFailure onError, bool force) {
    platform::BackendClient::LinkApple(token, force, [onSuccess](const platform::BackendEmptyResult&) { if (onSuccess) onSuccess(); }, std::move(onError));
}
void PlayFabManager::LinkFacebookAccountToPlayFab(const std::string& token, std::function<void()> onSuccess, PlayFabFailure onError, bool force) {
    platform::BackendClient::LinkFacebook(token, force, [onSuccess](const platform::BackendEmptyResult&) { if (onSuccess) onSuccess(); }, std::move(onError));
}

void PlayFabManager::UpdateLoginInfo(const platform::BackendLoginResult& result) {
    _playerEntityId = result.entity.id;
    _playerEntityType = result.entity.type;
    // Set last, because subscribers run inside this call and may read the entity id and type,
    // which must already belong to the same login.
    _playerPlayFabId.SetValue(result.playerId);
}

void PlayFabManager::OnLoginSuccess(const platform::BackendLoginResult& result) {
    Log(kLoginSuccessful, false);
    UpdateLoginInfo(result);
    CrashlyticsCustomKeys::SendBasicUserInfoToFirebase(result.playerId);
    // Raising the flag starts the waiting components and informs the analytics, so the ids have to
    // be in place by now.
    _loggedIn.SetValue(true);
    // Each login adds its own wait: the inventory is applied once the game is ready.
    ObservableExtensions::WhereTrueOnceSubscribe(rx::Observable<bool>(GameInitializationStatus::GameReady()), [] { PlayFabStore::ApplyPlayerInventoryItems(); });
    _loginSubject.OnNext(rx::Unit{});
}

void PlayFabManager::OnLoginError(const platform::BackendError& error) {
    const std::string report = error.GenerateErrorReport();
    PlayFabUtils::Log(report, true);
    // An error ends a subject for good, so a later successful login shows in _loggedIn but no
    // longer here. _loginErrorSubject carries failures as ordinary values and can therefore report
    // several.
    _loginSubject.OnError(std::make_exception_ptr(PlayFabException(report)));
    _loginErrorSubject.OnNext(rx::Unit{});
    // The ids of an earlier login are left standing; only this flag tells that they are not
    // current.
    _loggedIn.SetValue(false);
}

void PlayFabManager::RequestPlayerData() {
    PlayFabClientUtils::RequestPlayerData(
        WhileAlive(this, _alive, [](PlayFabManager& m, const platform::BackendUserData& data) { PlayFabManagerAccess::DataSucceeded(m, data); }),
        WhileAlive(this, _alive, [](PlayFabManager& m, const platform::BackendError& error) {
            PlayFabUtils::LogError(error);
            PlayFabManagerAccess::DataEnded(m, false);
        }));
}

// The bundles are merged before the call is published as finished, so whoever waits for that finds
// them complete. Merging never removes an id added earlier.
void PlayFabManager::OnGetPlayerDataSuccess(const platform::BackendUserData& userData) {
    if (const auto bought = userData.find(PlayFabConstants::BoughtBundlesDataKey); bought != userData.end()) {
        // Every part, empty ones too, untrimmed.
        const std::string& text = bought->second.value;
        size_t start = 0;
        // For "a,,b" the commas are found at 1 and 2, giving "a", an empty part and then "b",
        // where no further comma ends the loop. An empty value inserts one empty id.
        for (;;) {
            const size_t comma = text.find(',', start);
            _boughtBundles.insert(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    if (const auto force = userData.find(PlayFabConstants::ForceUpdateSaveKey); force != userData.end()) {
        std::string lower = force->second.value;
        // Makes "True" and "TRUE" count as "true"; "1" or a value with spaces does not. The
        // unsigned char matters because tolower is undefined for negative values.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower == "true") {
            PlayFabClientUtils::SetForceSaveToFalseAndDownloadSave(
                WhileAlive(this, _alive, [](PlayFabManager& m, const bool& success) { PlayFabManagerAccess::DataEnded(m, success); }));
            // The download's callback publishes the end instead. Falling through would announce
            // success while the save is still being replaced.
            return;
        }
    }
    _userDataCallFinished.SetValue({true, true});
}

// The first half is true after a failure too, so anyone waiting for the request to finish is
// released either way.
void PlayFabManager::OnGetPlayerDataEnd(bool success) { _userDataCallFinished.SetValue({true, success}); }

void PlayFabManager::AddBoughtBundles(const std::vector<std::string>& bundleIds) { _boughtBundles.insert(bundleIds.begin(), bundleIds.end()); }

rx::Observable<rx::Unit> PlayFabManager::UpdateStoreFromPlayFab() { return PlayFabStore::UpdateStoreFromPlayFab(*_playerSegments); }

void PlayFabManager::OnGameReady() { PlayFabStore::ApplyPlayerInventoryItems(); }

void BackendReadyComponent::Awake() {
    PlayFabManager* manager = PlayFabManager::Instance();
    if (!manager) return;
    const engine::Ref<BackendReadyComponent> self(this);
    // Take(1) means one call per component, however often the player logs in again. When the login
    // is already done the callback runs inside Subscribe, so a derived Awake must prepare its own
    // fields before calling this one.
    _waiting = rx::Observable<bool>(manager->LoggedIn()).Where([](bool v) { return v; }).Take(1).Subscribe([self](const bool&) {
        if (BackendReadyComponent* component = self.Get()) component->OnPlayFabReady();
    });
}

}  // namespace airport

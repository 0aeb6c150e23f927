#pragma once
// The backend login's scene service. It logs the player in with what the sign-in library yields for
// the platform last signed in with (the device id when there is none), publishes the logged-in
// state with the backend player id and entity key, fetches the player's user data (the bundles
// already bought, the cloud save's force-update flag) for start-up, and at each successful login
// re-applies the backend inventory once the game is ready. Main thread only.
//
// The backend calls go through PlayFabClientUtils to the platform's backend client
// (platform/backend): the in-process local backend by default, the HTTP server with --backend.
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/data/tinkerholt/Singleton.h"
#include "platform/backend/BackendTypes.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

class PlayerSegments;

// A failed backend call, with the backend's report.
class PlayFabException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using PlayFabLoginSuccess = std::function<void(const platform::BackendLoginResult&)>;
using PlayFabFailure = std::function<void(const platform::BackendError&)>;

class PlayFabManager : public Tinkerholt::Singleton<PlayFabManager> {
public:
    static constexpr const char* kTag = "[PlayFab] ";
    static constexpr const char* kLoginSuccessful = "Login successful!";

    const rx::IReadOnlyReactiveProperty<bool>& LoggedIn() const { return _loggedIn; }
    // The backend player id of the latest login ("" before one).
    const rx::IReadOnlyReactiveProperty<std::string>& PlayerPlayFabId() const { return _playerPlayFabId; }
    const std::string& PlayerEntityId() const { return _playerEntityId; }
    const std::string& PlayerEntityType() const { return _playerEntityType; }
    // One value a successful login; a failed login ends it with PlayFabException (for good).
    rx::Subject<rx::Unit>& LoginSubject() { return _loginSubject; }
    rx::Subject<rx::Unit>& LoginErrorSubject() { return _loginErrorSubject; }
    // (finished, succeeded) of the user-data request; (false, false) before it.
    const rx::IReadOnlyReactiveProperty<std::pair<bool, bool>>& UserDataCallFinished() const { return _userDataCallFinished; }

    // The automatic sign-in, then the backend login it calls for.
    void Login();
    static void LoginWithGoogle(const std::string& token, PlayFabLoginSuccess onSuccess, PlayFabFailure onError);
    static void LoginWithApple(const std::string& token, PlayFabLoginSuccess onSuccess, PlayFabFailure onError);
    static void LoginWithFacebook(const std::string& token, PlayFabLoginSuccess onSuccess, PlayFabFailure onError);
    void UpdateLoginInfo(const platform::BackendLoginResult& result);
    static void LinkGoogleAccount(const std::string& token, std::function<void()> onSuccess, PlayFabFailure onError, bool force);
    static void LinkAppleAccountToPlayFab(const std::string& token, std::function<void()> onSuccess, PlayFabFailure onError, bool force);
    static void LinkFacebookAccountToPlayFab(const std::string& token, std::function<void()> onSuccess, PlayFabFailure onError, bool force);

    void RequestPlayerData();
    bool HasBoughtBundle(const std::string& bundleId) const { return _boughtBundles.count(bundleId) > 0; }
    void AddBoughtBundles(const std::vector<std::string>& bundleIds);
    const std::set<std::string>& BoughtBundles() const { return _boughtBundles; }

    // The store refreshed from the backend catalogue with the player's segments: one unit value.
    rx::Observable<rx::Unit> UpdateStoreFromPlayFab();
    // The backend inventory applied by the store.
    void OnGameReady();
    static void Log(const std::string& message, bool error);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct PlayFabManagerAccess;
    void OnLoginSuccess(const platform::BackendLoginResult& result);
    void OnLoginError(const platform::BackendError& error);
    void OnGetPlayerDataSuccess(const platform::BackendUserData& userData);
    void OnGetPlayerDataEnd(bool success);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    PlayerSegments* _playerSegments = nullptr;
    rx::ReactiveProperty<std::string> _playerPlayFabId{std::string()};
    std::string _playerEntityId;
    std::string _playerEntityType;
    std::set<std::string> _boughtBundles;
    rx::Subject<rx::Unit> _loginSubject;
    rx::Subject<rx::Unit> _loginErrorSubject;
    rx::ReactiveProperty<bool> _loggedIn{false};
    rx::ReactiveProperty<std::pair<bool, bool>> _userDataCallFinished{std::pair<bool, bool>{false, false}};
    rx::CompositeDisposable _tied;
};

// The base of scene components that start their work once the player is logged in to the backend:
// at once when created after the login, never when destroyed before it.
class BackendReadyComponent : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void OnDestroy() override { _waiting.Dispose(); }
    virtual void OnPlayFabReady() = 0;

private:
    rx::Disposable _waiting;
};

}  // namespace airport

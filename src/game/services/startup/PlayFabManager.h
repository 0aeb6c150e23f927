#pragma once
// The backend client's scene service: the login, its signal, the signed-in player's identity and
// the player-data request that start-up waits for.
//
// The backend sits behind IPlayFabBackend. There is no game backend on this machine: the default
// is LocalPlayFabBackend, which logs the device in as a local player and answers with empty player
// data, each on the next frame. The account links, the cloud save, the experiments and the
// catalogue come with the backend client.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/data/tinkerholt/Singleton.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

struct PlayFabLoginResult {
    std::string playFabId;
    std::string entityId;
};

// The backend calls start-up needs. Every completion is delivered later, never inside the call.
class IPlayFabBackend {
public:
    virtual ~IPlayFabBackend() = default;
    virtual void LoginWithDevice(std::function<void(const PlayFabLoginResult&)> onSuccess,
                                 std::function<void(const std::string& error)> onError) = 0;
    virtual void GetUserData(const std::string& playFabId, std::function<void()> onSuccess,
                             std::function<void(const std::string& error)> onError) = 0;
};

// The stand-in: every login succeeds as the local player, every data request gives no data.
class LocalPlayFabBackend : public IPlayFabBackend {
public:
    static constexpr const char* kLocalPlayerId = "local-player";
    void LoginWithDevice(std::function<void(const PlayFabLoginResult&)> onSuccess, std::function<void(const std::string&)> onError) override;
    void GetUserData(const std::string& playFabId, std::function<void()> onSuccess, std::function<void(const std::string&)> onError) override;
};

// A failed backend call, with the backend's report.
class PlayFabException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PlayFabManager : public Tinkerholt::Singleton<PlayFabManager> {
public:
    static constexpr const char* kTag = "[PlayFab] ";
    static constexpr const char* kNotLoggedIn = "the player is not logged in to the backend";

    // The backend in use (LocalPlayFabBackend until another is set).
    static void SetBackend(std::shared_ptr<IPlayFabBackend> backend);
    static IPlayFabBackend& Backend();

    // True once the backend login succeeded.
    const rx::IReadOnlyReactiveProperty<bool>& IsLoggedIn() const { return loggedIn_; }
    // The backend player id ("" before login).
    const rx::IReadOnlyReactiveProperty<std::string>& PlayerId() const { return playerId_; }
    // The backend entity id of the signed-in player ("" before login).
    const std::string& EntityId() const { return entityId_; }

    // Signals each successful login; fails with PlayFabException on a failed one. The signal is
    // given from the login's completion, so a subscriber made right after Login still sees it.
    rx::Subject<rx::Unit>& LoginSubject() { return loginSubject_; }
    // Starts the device login.
    void Login();
    // (finished, succeeded) of the last player-data request; (false, false) before any.
    const rx::IReadOnlyReactiveProperty<std::pair<bool, bool>>& UserDataCallFinished() const { return userDataCallFinished_; }
    // Asks the backend for the player's data; without a login it fails at once (finished, not succeeded).
    void RequestPlayerData();

    // Called by the login when it succeeds.
    void OnLoggedIn(const std::string& playerId, const std::string& entityId);

protected:
    void OnDestroy() override { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    rx::ReactiveProperty<bool> loggedIn_{false};
    rx::ReactiveProperty<std::string> playerId_{std::string()};
    std::string entityId_;
    rx::Subject<rx::Unit> loginSubject_;
    rx::ReactiveProperty<std::pair<bool, bool>> userDataCallFinished_{std::pair<bool, bool>{false, false}};
};

}  // namespace airport

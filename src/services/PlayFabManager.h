#pragma once
// The backend client's scene service, as far as the foundation needs it: the signed-in player's
// identity. There is no backend login yet (the start-up sequence's login will set the ids);
// until it runs, the player is not logged in and both ids are empty.
#include <string>

#include "foundation/tinkerholt/Singleton.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class PlayFabManager : public Tinkerholt::Singleton<PlayFabManager> {
public:
    // True once the backend login succeeded.
    const rx::IReadOnlyReactiveProperty<bool>& IsLoggedIn() const { return loggedIn_; }
    // The backend player id ("" before login).
    const rx::IReadOnlyReactiveProperty<std::string>& PlayerId() const { return playerId_; }
    // The backend entity id of the signed-in player ("" before login).
    const std::string& EntityId() const { return entityId_; }

    // Called by the login when it succeeds.
    void OnLoggedIn(const std::string& playerId, const std::string& entityId);

private:
    rx::ReactiveProperty<bool> loggedIn_{false};
    rx::ReactiveProperty<std::string> playerId_{std::string()};
    std::string entityId_;
};

}  // namespace airport

#include "services/PlayFabManager.h"

namespace airport {

void PlayFabManager::OnLoggedIn(const std::string& playerId, const std::string& entityId) {
    entityId_ = entityId;
    playerId_.SetValue(playerId);
    loggedIn_.SetValue(true);
}

}  // namespace airport

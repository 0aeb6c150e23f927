/*
 * Records the player's ids at login and supplies them to issue reports, which get no ids while the
 * manager does not exist.
 */
#include "services/PlayFabManager.h"

#include "foundation/DebugUtils.h"

namespace airport {
namespace {

// Issue reports carry the logged-in player's ids through this.
const bool kPlayerIdsSource = [] {
    DebugUtils::PlayerIdsSource() = []() -> std::optional<DebugUtils::PlayerIds> {
        const PlayFabManager* backend = PlayFabManager::Instance();
        if (!backend) return std::nullopt;
        return DebugUtils::PlayerIds{backend->PlayerId().Value(), backend->EntityId()};
    };
    return true;
}();

}  // namespace

void PlayFabManager::OnLoggedIn(const std::string& playerId, const std::string& entityId) {
    // The logged-in flag is set last, so its observers already find both ids filled.
    entityId_ = entityId;
    playerId_.SetValue(playerId);
    loggedIn_.SetValue(true);
}

}  // namespace airport

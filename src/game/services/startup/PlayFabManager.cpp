#include "game/services/startup/PlayFabManager.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/DebugUtils.h"
#include "rx/Scheduler.h"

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

std::shared_ptr<IPlayFabBackend>& BackendRef() {
    static std::shared_ptr<IPlayFabBackend> backend = std::make_shared<LocalPlayFabBackend>();
    return backend;
}
const RuntimeReset kReset("services.PlayFabManager.Backend", [] { BackendRef() = std::make_shared<LocalPlayFabBackend>(); });

}  // namespace

void LocalPlayFabBackend::LoginWithDevice(std::function<void(const PlayFabLoginResult&)> onSuccess, std::function<void(const std::string&)>) {
    rx::Scheduler::MainThread().Schedule([onSuccess = std::move(onSuccess)] { onSuccess({kLocalPlayerId, kLocalPlayerId}); });
}

void LocalPlayFabBackend::GetUserData(const std::string&, std::function<void()> onSuccess, std::function<void(const std::string&)>) {
    rx::Scheduler::MainThread().Schedule([onSuccess = std::move(onSuccess)] { onSuccess(); });
}

void PlayFabManager::SetBackend(std::shared_ptr<IPlayFabBackend> backend) {
    BackendRef() = backend ? std::move(backend) : std::make_shared<LocalPlayFabBackend>();
}
IPlayFabBackend& PlayFabManager::Backend() { return *BackendRef(); }

void PlayFabManager::Login() {
    std::weak_ptr<bool> alive = alive_;
    engine::Ref<PlayFabManager> self(this);
    Backend().LoginWithDevice(
        [alive, self](const PlayFabLoginResult& result) {
            PlayFabManager* manager = alive.expired() ? nullptr : self.Get();
            if (!manager) return;
            engine::Debug::LogVerbose(std::string(kTag) + "Logged in as " + result.playFabId);
            manager->OnLoggedIn(result.playFabId, result.entityId);
            manager->loginSubject_.OnNext(rx::Unit{});
        },
        [alive, self](const std::string& error) {
            PlayFabManager* manager = alive.expired() ? nullptr : self.Get();
            if (!manager) return;
            manager->loginSubject_.OnError(std::make_exception_ptr(PlayFabException(error)));
        });
}

void PlayFabManager::RequestPlayerData() {
    if (!loggedIn_.Value()) {
        engine::Debug::LogVerbose(std::string(kTag) + "Player data not requested: " + kNotLoggedIn);
        userDataCallFinished_.SetValue({true, false});
        return;
    }
    userDataCallFinished_.SetValue({false, false});
    std::weak_ptr<bool> alive = alive_;
    engine::Ref<PlayFabManager> self(this);
    auto finish = [alive, self](bool succeeded) {
        if (PlayFabManager* manager = alive.expired() ? nullptr : self.Get()) manager->userDataCallFinished_.SetValue({true, succeeded});
    };
    Backend().GetUserData(
        playerId_.Value(), [finish] { finish(true); },
        [finish](const std::string& error) {
            engine::Debug::LogError(std::string(kTag) + "Player data request failed: " + error);
            finish(false);
        });
}

void PlayFabManager::OnLoggedIn(const std::string& playerId, const std::string& entityId) {
    entityId_ = entityId;
    playerId_.SetValue(playerId);
    loggedIn_.SetValue(true);
}

}  // namespace airport

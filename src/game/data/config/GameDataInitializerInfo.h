#pragma once
// The designer's settings of the game-data initializer: the four id lists that the remote
// configuration may later overwrite ("farmable_airlines", "unlockable_airlines",
// "available_funnels", "remote_airlines"), and the longest real time that any waiting step of the
// start-up chain may take before start-up stops with an error naming that step.
//
// Content-pack form (config/GameDataInitializerInfo.json): "id"; "farmableAirlinesIds",
// "unlockableAirlineIds", "availableFunnelIds", "remoteAirlines": lists of ids (optional, empty
// by default); "stageTimeoutSeconds": above 0 and at most kMaxStageTimeoutSeconds.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class GameDataInitializerInfo : public ServerUpdatableConfig {
public:
    static constexpr float kMaxStageTimeoutSeconds = 86400.0f;

    const std::vector<std::string>& FarmableAirlinesIds() const { return _farmableAirlinesIds; }
    const std::vector<std::string>& UnlockableAirlineIds() const { return _unlockableAirlineIds; }
    const std::vector<std::string>& AvailableFunnelIds() const { return _availableFunnelIds; }
    const std::vector<std::string>& RemoteAirlines() const { return _remoteAirlines; }
    float StageTimeoutSeconds() const { return _stageTimeoutSeconds; }

    void Read(ConfigReader& reader) override;

    // For settings built in code (tests).
    void Set(std::vector<std::string> farmable, std::vector<std::string> unlockable, std::vector<std::string> funnels,
             std::vector<std::string> remote, float stageTimeoutSeconds) {
        _farmableAirlinesIds = std::move(farmable);
        _unlockableAirlineIds = std::move(unlockable);
        _availableFunnelIds = std::move(funnels);
        _remoteAirlines = std::move(remote);
        _stageTimeoutSeconds = stageTimeoutSeconds;
    }

private:
    std::vector<std::string> _farmableAirlinesIds;
    std::vector<std::string> _unlockableAirlineIds;
    std::vector<std::string> _availableFunnelIds;
    std::vector<std::string> _remoteAirlines;
    float _stageTimeoutSeconds = 30.0f;
};

}  // namespace airport

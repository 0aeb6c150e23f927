/*
 * Loads the initializer's id lists and its stage time-out. A list whose key is absent becomes
 * empty, so reading again does not keep older ids.
 */
#include "game/data/config/GameDataInitializerInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void GameDataInitializerInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _farmableAirlinesIds = reader.Has("farmableAirlinesIds") ? reader.StringList("farmableAirlinesIds") : std::vector<std::string>();
    _unlockableAirlineIds = reader.Has("unlockableAirlineIds") ? reader.StringList("unlockableAirlineIds") : std::vector<std::string>();
    _availableFunnelIds = reader.Has("availableFunnelIds") ? reader.StringList("availableFunnelIds") : std::vector<std::string>();
    _remoteAirlines = reader.Has("remoteAirlines") ? reader.StringList("remoteAirlines") : std::vector<std::string>();
    // It becomes a real-time wait: a finite span that the time-out can count.
    _stageTimeoutSeconds = reader.Float("stageTimeoutSeconds", Bound::Positive);
    // The negated test also refuses NaN, for which every comparison is false. The limit is
    // inclusive: 86400 passes, 86401 fails.
    if (!(_stageTimeoutSeconds <= kMaxStageTimeoutSeconds)) reader.Fail("stageTimeoutSeconds", "must be at most 86400");
}

}  // namespace airport

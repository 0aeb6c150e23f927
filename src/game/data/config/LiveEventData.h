#pragma once
// The local definition of a live event, found by the id that remote configuration names. Upgrades,
// skins and buildables refer to it to mark themselves as content of that event. Its start and end
// actions come with the live-event records.
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class LiveEventData : public ServerUpdatableConfig {
public:
    // For definitions built in code (tests).
    void SetId(std::string id) { _id = std::move(id); }
};

}  // namespace airport

#pragma once
// One option of the settings window (music, sound effects, ...): its id names the option in the
// analytics of its toggle.
#include <string>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class SettingOption : public ServerUpdatableConfig {
public:
    void SetId(std::string id) { _id = std::move(id); }
};

}  // namespace airport

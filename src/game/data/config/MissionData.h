#pragma once
// A mission definition: its kind. Goals and rewards are not read yet (the missions will read them).
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/MissionType.h"

namespace airport {

class MissionData : public ServerUpdatableConfig {
public:
    MissionType Type() const { return _type; }
    void Read(ConfigReader& reader) override;

private:
    MissionType _type = MissionType::Main;
};

}  // namespace airport

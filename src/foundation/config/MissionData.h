#pragma once
// A mission definition. Its goals and rewards come with the progression; here its kind.
#include "foundation/config/ServerUpdatableConfig.h"
#include "progression/MissionType.h"

namespace airport {

class MissionData : public ServerUpdatableConfig {
public:
    MissionType Type() const { return _type; }
    void Read(ConfigReader& reader) override;

private:
    MissionType _type = MissionType::Main;
};

}  // namespace airport

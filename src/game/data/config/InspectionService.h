#pragma once
// The inspection service. (The list of inspectable aircraft types joins with the aircraft types.)
#include "game/data/config/Service.h"

namespace airport {

class InspectionService : public Service {
public:
    ServiceType Type() const override { return ServiceType::Inspection; }
    int32_t IconAtlasKey() const override { return 14; }
    bool HasWarning() const override { return false; }
};

}  // namespace airport

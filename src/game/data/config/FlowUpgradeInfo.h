#pragma once
// The service flow of a service building: units per second, or the seconds of a whole service
// (by the info's flow type).
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class FlowUpgradeLevel : public UpgradeLevel {
public:
    FlowUpgradeLevel() = default;
    explicit FlowUpgradeLevel(float flow) : _flow(flow) {}

    float Flow() const { return _flow; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    float _flow = 0.0f;
};

// How a flow is read: FixedTimeInSeconds, the seconds of a whole service; UnitPerSeconds, units per second.
enum class FlowType { FixedTimeInSeconds = 0, UnitPerSeconds = 1 };

class FlowUpgradeInfo : public UpgradeInfoT<FlowUpgradeLevel> {
public:
    airport::FlowType FlowType() const { return _type; }
    void SetFlowType(airport::FlowType type) { _type = type; }
    void Read(ConfigReader& reader) override;

private:
    airport::FlowType _type = airport::FlowType::UnitPerSeconds;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::FlowType> {
    using E = airport::FlowType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"FixedTimeInSeconds", E::FixedTimeInSeconds},
                                                                  {"UnitPerSeconds", E::UnitPerSeconds}};
};

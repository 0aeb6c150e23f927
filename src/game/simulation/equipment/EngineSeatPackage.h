#pragma once
// The simulation twin of a seat package of the gate area: its seats, filled by the placed seat
// package, and the configuration they share. No wear, queue or costs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/EngineSeatPackageInfo.h"
#include "game/simulation/equipment/EngineBuildable.h"
#include "game/simulation/equipment/EnginePassengerWaitingPoint.h"

namespace airport {

class PaxServiceConfig;

// Instantiated once, in EngineSeatPackage.cpp.
extern template class EngineBuildable<EngineSeatPackageInfo>;

class EngineSeatPackage : public EngineBuildable<EngineSeatPackageInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::SeatPackage; }
    std::string TypeName() const override { return "EngineSeatPackage"; }

    // The seats; passengers hold them by address, so a seat stays where it is once added.
    const std::vector<std::unique_ptr<EnginePassengerWaitingPoint>>& EngineWaitingPoints() const { return _engineWaitingPoints; }
    EnginePassengerWaitingPoint& AddSeat(engine::Vector3 position, engine::Quaternion rotation,
                                         const AnimationTextureClipInfo* animation = nullptr);

    // The configuration's values (neutral ones without configuration).
    const EngineSeatPackageInfo* SeatPackageInfo() const { return Info(); }
    const std::vector<PaxServiceConfig*>& PaxServices() const;
    int32_t SecondsToSit() const { return Info() ? Info()->IngameSecondsToSit() : 0; }
    int32_t Attractiveness() const { return Info() ? Info()->Attractiveness() : 0; }
    int32_t MaxUsagesPerPax() const { return Info() ? Info()->MaxUsagesPerPax() : 0; }

    // Every seat free and booked until no time.
    void Reset() override;

private:
    std::vector<std::unique_ptr<EnginePassengerWaitingPoint>> _engineWaitingPoints;
};

}  // namespace airport

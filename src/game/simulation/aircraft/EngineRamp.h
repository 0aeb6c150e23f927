#pragma once
// The simulation twin of a passenger ramp: where the service vehicles stop (catering, inspection,
// pushback and stair-truck hooks, with the fuel hook of every ramp), where passengers are moved
// between the terminal and the ramp (outside and inside warp points), the aircraft size it was
// built for, the flights planned on it and the boarding desks linked to it.
#include <string>
#include <vector>

#include "game/simulation/core/RampPlanning.h"
#include "game/data/config/RampInfo.h"
#include "game/simulation/aircraft/EngineGenericRamp.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {

class EngineBoardingDesk;

// Instantiated once, in EngineRamp.cpp.
extern template class EngineBuildable<RampInfo>;
extern template class EngineEquipment<RampInfo>;
extern template class EngineGenericRamp<RampInfo>;

class EngineRamp : public EngineGenericRamp<RampInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::Ramp; }
    std::string TypeName() const override { return "EngineRamp"; }

    // Hook and warp points in world space (the placed ramp gives its transforms).
    void SetServicePoints(engine::Vector3 cateringHookPoint, engine::Vector3 inspectionHookPoint, engine::Vector3 pushbackHookPoint,
                          engine::Vector3 stairTruckHookPoint);
    void SetWarpPoints(const EnginePoint& outsideWarpPoint, const EnginePoint& insideWarpPoint);
    engine::Vector3 CateringHookPoint() const { return _cateringHookPoint; }
    engine::Vector3 InspectionHookPoint() const { return _inspectionHookPoint; }
    engine::Vector3 PushbackHookPoint() const { return _pushbackHookPoint; }
    engine::Vector3 StairTruckHookPoint() const { return _stairTruckHookPoint; }
    const EnginePoint& OutsideWarpPoint() const { return _outsideWarpPoint; }
    const EnginePoint& InsideWarpPoint() const { return _insideWarpPoint; }

    // The configured aircraft size (ShortHaul without a configuration).
    airport::HaulType HaulType() const { return Config() ? Config()->HaulType() : airport::HaulType::ShortHaul; }

    // Boarding desks linked to the ramp (not owned), in the order linked.
    void AddBoardingDesk(EngineBoardingDesk* desk);
    void RemoveBoardingDesk(EngineBoardingDesk* desk);
    void InitEngineBoardingDesks(std::vector<EngineBoardingDesk*> desks) { BoardingDesks = std::move(desks); }

    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override;
    // The equipment reset, then the two links' aircraft counts.
    void Reset() override;

    // The flights planned on this ramp; replaced from the saved rows at load.
    airport::RampPlanning RampPlanning;
    std::vector<EngineBoardingDesk*> BoardingDesks;

protected:
    airport::HaulType DailyCostRampHaul() const override { return HaulType(); }

private:
    engine::Vector3 _cateringHookPoint;
    engine::Vector3 _inspectionHookPoint;
    engine::Vector3 _pushbackHookPoint;
    engine::Vector3 _stairTruckHookPoint;
    EnginePoint _outsideWarpPoint;
    EnginePoint _insideWarpPoint;
};

}  // namespace airport

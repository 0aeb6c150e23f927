/*
 * Extends the generic aircraft model, bound to PAXAircraftType, with passenger figures that
 * callers read through const getters. Of the members declared here, Read alone changes a model.
 * The two capacity overrides let code that holds the generic base ask for meals and inspection
 * data without knowing this class.
 */
#pragma once
// A passenger aircraft model: seats, disembarkation spread, payments, meals, where the service
// vehicles attach and the figures shown in the plane hangar.
#include <cstdint>
#include <string>

#include "engine/Vector3.h"
#include "game/data/config/GenericAircraftModel.h"

namespace airport {

// A forward declaration is enough here, as the type is just a template argument; the source file
// includes the full header because DataCapacity calls into the type.
class PAXAircraftType;

// Where a service vehicle stops or attaches, in the aircraft's local space.
struct AircraftModelHookPoint {
    // The fields are public so that the reading code can fill a point directly; users of a model
    // get it as a const reference.
    engine::Vector3 _hookPosition;
    engine::Vector3 _hookOrientation;
    const engine::Vector3& HookPosition() const { return _hookPosition; }
    const engine::Vector3& HookOrientation() const { return _hookOrientation; }
};

class AircraftModel : public GenericAircraftModel<PAXAircraftType> {
public:
    int32_t Pax() const { return _pax; }
    // The order of the minimum and maximum pairs is checked in Read and not in the getters.
    float MinDisembarkationDuration() const { return _minDisembarkationDuration; }
    float MaxDisembarkationDuration() const { return _maxDisembarkationDuration; }
    float MinRewardPerPax() const { return _minRewardPerPax; }
    float MaxRewardPerPax() const { return _maxRewardPerPax; }
    bool NeedsStairTruck() const { return _needsStairTruck; }
    int32_t MinRewardPerTakeOff() const { return _minRewardPerTakeOff; }
    int32_t MaxRewardPerTakeOff() const { return _maxRewardPerTakeOff; }
    // The hook point getters return references into the model, so they must not outlive it, and a
    // later Read changes what they show.
    const AircraftModelHookPoint& FuelTruckHookPoint() const { return _fuelTruckHookPoint; }
    const AircraftModelHookPoint& CateringTruckHookPoint() const { return _cateringTruckHookPoint; }
    const AircraftModelHookPoint& InspectionCarHookPoint() const { return _inspectionCarHookPoint; }
    const AircraftModelHookPoint& StairTruckHookPoint() const { return _stairTruckHookPoint; }
    const AircraftModelHookPoint& PushbackTruckHookPoint() const { return _pushbackTruckHookPoint; }
    uint32_t MaxAltitude() const { return _maxAltitude; }
    uint32_t MaxSpeed() const { return _maxSpeed; }
    uint32_t MaxRange() const { return _maxRange; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
    // The translated description.
    std::string Description() const;

    int32_t CateringCapacity() const override { return _catering; }
    // The inspection data its type needs (0 without a type).
    int32_t DataCapacity() const override;

    void Read(ConfigReader& reader) override;

private:
    int32_t _pax = 0;
    float _minDisembarkationDuration = 0.0f;
    float _maxDisembarkationDuration = 0.0f;
    float _minRewardPerPax = 0.0f;
    float _maxRewardPerPax = 0.0f;
    bool _needsStairTruck = false;
    int32_t _minRewardPerTakeOff = 0;
    int32_t _maxRewardPerTakeOff = 0;
    int32_t _catering = 0;
    // Held by value: a hook point missing from the content is still present as a default one, so
    // callers cannot tell it from a configured point by a null check.
    AircraftModelHookPoint _fuelTruckHookPoint;
    AircraftModelHookPoint _cateringTruckHookPoint;
    AircraftModelHookPoint _inspectionCarHookPoint;
    AircraftModelHookPoint _stairTruckHookPoint;
    AircraftModelHookPoint _pushbackTruckHookPoint;
    uint32_t _maxAltitude = 0;
    uint32_t _maxSpeed = 0;
    uint32_t _maxRange = 0;
    std::string _descriptionKey;
};

}  // namespace airport

#pragma once
// What a ground vehicle shows for its twin's status (given one frame late with the aircraft the
// twin serves): idle, moving, acting at its service building or at the ramp. One manager a kind.
#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"
#include "game/simulation/vehicles/VehicleStatus.h"

namespace airport {
namespace engine {
class Animator;
}

class IEngineAircraft;
class PushbackAnimation;
class TruckLineRenderer;

class VehicleAnimatorManager : public engine::MonoBehaviour {
public:
    // A status above BackToParkingPosition (6) throws std::out_of_range naming "truckStatus".
    void SetVehicleAnimation(VehicleStatus status, IEngineAircraft* aircraft);

    virtual void SetIdleAnimation() = 0;
    virtual void SetMovingAnimation() = 0;
    virtual void SetActionAtServiceBuildingAnimation() {}
    virtual void SetActionAtRampAnimation(IEngineAircraft* aircraft) = 0;

protected:
    // The line to the aircraft, drawn in the vehicle's local space (nothing without a line).
    void LineFeedback(TruckLineRenderer* line, const IEngineAircraft& aircraft, bool invert);
};

class CateringTruckAnimatorManager : public VehicleAnimatorManager {
public:
    static constexpr const char* Open = "Open";
    static constexpr const char* Close = "Close";
    TruckLineRenderer* _truckLineRenderer = nullptr;
    engine::Animator* _truckAnimator = nullptr;
    // The catering point of an aircraft without a catering door: the truck then only draws its line.
    const engine::Vector3 _noCateringPos{12.2f, 0.0f, 15.0f};

    void SetIdleAnimation() override;
    void SetMovingAnimation() override;
    void SetActionAtRampAnimation(IEngineAircraft* aircraft) override;

private:
    void TruckTo(const char* trigger);
};

class FuelTruckAnimatorManager : public VehicleAnimatorManager {
public:
    engine::GameObject* _actionObject = nullptr;
    TruckLineRenderer* _truckLineRenderer = nullptr;

    void SetIdleAnimation() override;
    void SetMovingAnimation() override;
    void SetActionAtRampAnimation(IEngineAircraft* aircraft) override;
};

class InspectionCarAnimatorManager : public VehicleAnimatorManager {
public:
    TruckLineRenderer* _truckLineRenderer = nullptr;

    void SetIdleAnimation() override;
    void SetMovingAnimation() override;
    void SetActionAtRampAnimation(IEngineAircraft* aircraft) override;
};

class PushbackTruckAnimatorManager : public VehicleAnimatorManager {
public:
    // Shown while it pushes an aircraft back (its beacon and tow bar); none on a bare truck.
    engine::GameObject* _pushingLook = nullptr;

    void SetIdleAnimation() override;
    void SetMovingAnimation() override;
    void SetActionAtRampAnimation(IEngineAircraft* aircraft) override;

protected:
    void Awake() override;

private:
    PushbackAnimation* _pushbackAnimation = nullptr;
};

class StairTruckAnimatorManager : public VehicleAnimatorManager {
public:
    void SetIdleAnimation() override {}
    void SetMovingAnimation() override {}
    void SetActionAtRampAnimation(IEngineAircraft*) override {}
};

}  // namespace airport

#pragma once
// The five light groups of an aircraft model: a group is on while its object is active; any group
// may be missing on a model.
#include "engine/MonoBehaviour.h"

namespace airport {

class AircraftLightManager : public engine::MonoBehaviour {
public:
    engine::GameObject* _landingLights = nullptr;
    engine::GameObject* _taxiLights = nullptr;
    engine::GameObject* _positionLights = nullptr;
    engine::GameObject* _anticollisionLights = nullptr;
    engine::GameObject* _strobeLights = nullptr;

    void SetTaxiLights(bool on) { Set(_taxiLights, on); }
    void SetLandingLights(bool on) { Set(_landingLights, on); }
    void SetPositionLights(bool on) { Set(_positionLights, on); }
    void SetAnticollisionLights(bool on) { Set(_anticollisionLights, on); }
    void SetStrobeLights(bool on) { Set(_strobeLights, on); }
    // Taxi, landing, position, anticollision, strobe.
    void SetAll(bool taxi, bool landing, bool position, bool anticollision, bool strobe);

private:
    static void Set(engine::GameObject* group, bool on);
};

}  // namespace airport

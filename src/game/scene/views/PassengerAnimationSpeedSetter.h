#pragma once
// Keeps the passengers' baked animations in step with the game speed: each new speed goes to the
// passengers' shared material as "_EngineSpeed". Registered from creation until its object goes.
#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine {
class Material;
}

class PassengerAnimationSpeedSetter : public engine::MonoBehaviour {
public:
    static constexpr const char* kEngineSpeedProperty = "_EngineSpeed";
    // The shader property's id, taken once.
    static int GameEngineSpeed();

    explicit PassengerAnimationSpeedSetter(engine::Material* passengerMaterial = nullptr) : _passengerMaterial(passengerMaterial) {}
    ~PassengerAnimationSpeedSetter() override { Unregister(); }

protected:
    void Awake() override;
    void OnDestroy() override { Unregister(); }

private:
    void Unregister();
    engine::Material* _passengerMaterial;
    int registration_ = 0;
};

}  // namespace airport

#pragma once
// What the passenger template and its models would carry as designer data: the passenger scene
// object (Passenger, its navigation agent, its tap sphere on the passengers' layer, its selection,
// its missed-flight effect), the three models (index 0 the male one, then two female ones: a
// capsule in one shared look, dressed per renderer, with its clips from the pack) and the pools
// that hold them. Passenger scene objects and models are never destroyed while the game runs: they
// go back to their pools.
#include <vector>

#include "engine/Prefab.h"

namespace airport {
namespace engine {
class Transform;
}

class PassengerTemplates {
public:
    // The passengers' layer, which the tap spheres are on.
    static constexpr int kPassengerLayer = 8;
    // The pools' first sizes; both grow when every copy is in use.
    static constexpr int kPassengerPoolSize = 64;
    static constexpr int kModelPoolSize = 32;
    static constexpr const char* kMaleAnimationId = "animation_texture_passenger_male";
    static constexpr const char* kFemaleAnimationId = "animation_texture_passenger_female";

    static const engine::Prefab& Passenger();
    static const std::vector<engine::Prefab>& Models();
    static const engine::Prefab& MissedFlightEffect();
    // The scene's object pooler with the passenger's and the models' pools, made under `parent`
    // when the scene has none.
    static void EnsurePools(engine::Transform* parent);
};

}  // namespace airport

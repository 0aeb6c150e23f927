#pragma once
// The effect a passenger who missed its flight may leave where it vanishes: a draw of 0 to 99 is
// made for every passenger that goes, and one who missed its flight leaves one of the effects when
// it is 75 or more (one in four). The effect outlives the passenger (whose object goes back to its
// pool at once) and is destroyed in the first frame after it has finished playing.
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace airport {

class PassengerParticles : public engine::MonoBehaviour {
public:
    static constexpr int kShowFrom = 75;
    std::vector<engine::Prefab> _flightMissedParticles;

    // The effect made, or null.
    engine::GameObject* SpawnIfNeeded(bool flightMissed);
    static engine::Routine DestroyAfterPlay(engine::Ref<engine::GameObject> effect);
    // The effects made and not yet destroyed, over every passenger.
    static int LiveEffects();
};

}  // namespace airport

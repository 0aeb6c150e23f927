#pragma once
// Makes the simulation twins of passengers. The scene service holds the passenger movement
// settings; each twin gets the next unique id of a running counter (never saved, reset only with
// the runtime).
//
// The twins are kept alive here: the world registry and the passenger flows only point at them.
// The passenger scene objects (pooled bodies that follow each twin entering the registry) are
// missing; when they come, they take over a twin's end once it has left the world.
#include <cstdint>

#include "engine/Vector3.h"
#include "foundation/tinkerholt/Singleton.h"

namespace airport {

class EnginePassenger;
class PAXFlight;
class PassengerInfo;

class PassengerGenerator : public Tinkerholt::Singleton<PassengerGenerator> {
public:
    // A new scene object "PassengerGenerator"; a null info is taken from the current content pack.
    static PassengerGenerator* CreateInScene(const PassengerInfo* passengerInfo = nullptr);

    // A new twin of the flight with the generator's passenger settings, not in any registry.
    // Without a generator, its settings or a flight, the issue is reported and null given (no id
    // is used up).
    static EnginePassenger* CreateEnginePassenger(PAXFlight* flight, int64_t spawnTime, bool onDeparture, int32_t passengerIndex,
                                                  engine::Vector3 position);
    static int32_t NextUniquePassengerId();

    const PassengerInfo* GetPassengerInfo() const { return _passengerInfo; }

protected:
    void Awake() override;

private:
    const PassengerInfo* _passengerInfo = nullptr;
};

}  // namespace airport

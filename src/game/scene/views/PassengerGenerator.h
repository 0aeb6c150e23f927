#pragma once
// Makes the simulation twins of passengers. The scene service holds the passenger movement
// settings; each twin gets the next unique id of a running counter (never saved, reset only with
// the runtime).
//
// The twins are kept alive here: the world registry, the passenger flows, the desk queues and the
// flights' boarding lists only point at them. After every frame's updates the generator gives each
// twin that entered the world a pooled scene object (Passenger), in the registry's order, and
// returns the object of each twin that has left to its pool; an arriving passenger that left through the exit counts as
// arrived in the event log. A twin gone for good (destroyed, out of the world, its scene object
// gone, and for a departing one its flight done with it) is freed a frame later, outside a replay;
// the twins the replay made are judged at the end of each of its chunks. The generator hears each
// passenger the world lists or takes out, so that a frame's work follows what changed; a change it
// did not hear of (the list changed through its writable accessor) makes it walk the whole world.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/tinkerholt/Singleton.h"
#include "rx/CompositeDisposable.h"
#include "game/simulation/passengers/IEnginePassengerFactory.h"

namespace airport {

class EnginePassenger;
class PAXFlight;
class Passenger;
class PassengerInfo;

class PassengerGenerator : public Tinkerholt::Singleton<PassengerGenerator>, public IEnginePassengerFactory {
public:
    EnginePassenger* MakeEnginePassenger(PAXFlight* flight, int64_t spawnTime, bool onDeparture, int32_t passengerIndex,
                                         engine::Vector3 position) override {
        return CreateEnginePassenger(flight, spawnTime, onDeparture, passengerIndex, position);
    }
    // A new scene object "PassengerGenerator"; a null info is taken from the current content pack.
    static PassengerGenerator* CreateInScene(const PassengerInfo* passengerInfo = nullptr);

    // A new twin of the flight with the generator's passenger settings, not in any registry.
    // Without a generator, its settings or a flight, the issue is reported and null given (no id
    // is used up).
    static EnginePassenger* CreateEnginePassenger(PAXFlight* flight, int64_t spawnTime, bool onDeparture, int32_t passengerIndex,
                                                  engine::Vector3 position);
    static int32_t NextUniquePassengerId();
    // The twins made here that are not freed yet.
    static size_t LiveTwinCount();
    // The end of a replay's chunk: each twin the replay made that is neither in the world nor in
    // `stillHeld` (an arrival flow of an aircraft handed to play) is over; it is freed at once,
    // or, while its flight still lists it, once the flight lets go of it. Those handed to play
    // follow play's rules from now on.
    static void FreeTwinsTheReplayLeft(const std::vector<const EnginePassenger*>& stillHeld);

    const PassengerInfo* GetPassengerInfo() const { return _passengerInfo; }

    // Scene objects for the twins made here that entered the world, away with those that left
    // (twins made elsewhere get none: nothing here keeps them alive).
    void SyncPassengerViews();
    // The same at most once a frame, when the world's passengers may have changed: the passenger
    // objects call it first, so that none steps a twin that has left the world.
    void SyncPassengerViewsIfNeeded();
    // A pooled scene object for the twin at its position (null when the pool gives none).
    Passenger* PoolAndInitPassengerObject(EnginePassenger* twin);
    // The scene object of the twin, or null.
    Passenger* FindView(const EnginePassenger* enginePassenger) const;
    // A passenger's scene object is going: it is forgotten (nothing counted).
    void ForgetView(const EnginePassenger* enginePassenger);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct View {
        Passenger* passenger = nullptr;
        uint64_t seen = 0;
    };

    // What the world's list told since the last sync.
    struct WorldChanges {
        std::vector<EnginePassenger*> added;
        std::vector<const EnginePassenger*> removed;
        uint64_t told = 0;  // changes of the list's version these account for
        bool lost = false;  // too many to keep, or some came before the generator listened
    };

    void HeardAdded(EnginePassenger* twin);
    void HeardRemoved(EnginePassenger* twin);
    void AddView(EnginePassenger* twin, uint64_t round);
    void FreeTwinsGoneForGood();

    const PassengerInfo* _passengerInfo = nullptr;
    std::unordered_map<const EnginePassenger*, View> views_;
    WorldChanges changes_{{}, {}, 0, true};
    uint64_t heardSince_ = 0;  // the list's version the changes heard start from
    bool viewsLost_ = false;   // a view was forgotten or a twin got none: the next sync walks the world
    rx::CompositeDisposable worldListeners_;
    uint64_t syncRound_ = 0;
    uint64_t syncedVersion_ = 0;
    int64_t syncedFrame_ = -1;
};

}  // namespace airport

#pragma once
// The rewards of the airline passes waiting to be collected: for one record, its current pass
// rank minus the rewards it collected, told at every change of either (once both have a value);
// for every farmable airline's record, the same paired with its record. Main thread.
#include <memory>
#include <utility>

#include "rx/Observable.h"

namespace airport {

class PlayerAirlineRow;

class AirlinePassObserver {
public:
    static rx::Observable<int> ObserveCollectingReward(const PlayerAirlineRow& record);
    // The records of the player's airlines at this call whose airline is farmable.
    static rx::Observable<std::pair<std::shared_ptr<PlayerAirlineRow>, int>> OnRewardCollected();
};

}  // namespace airport

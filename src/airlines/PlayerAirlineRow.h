#pragma once
// The player's record of one airline, as far as the airline queries and the flight estimates read
// it: the airline's id, whether it is unlocked (reactive, for the screens) and the current
// relationship. Its table columns ("player_airline"), the all-time high, the objectives and the
// airline-pass data join with the airline records of the contract model.
#include <cstdint>
#include <string>

#include "rx/ReactiveProperty.h"

namespace airport {

class PlayerAirlineRow {
public:
    PlayerAirlineRow() = default;
    PlayerAirlineRow(std::string airlineId, bool unlocked, int32_t relationship)
        : _airlineId(std::move(airlineId)), isUnlocked(unlocked), _relationship(relationship) {}

    const std::string& AirlineId() const { return _airlineId; }
    int32_t Relationship() const { return _relationship; }
    void SetRelationship(int32_t relationship) { _relationship = relationship; }

    std::string _airlineId;
    rx::ReactiveProperty<bool> isUnlocked{false};
    int32_t _relationship = 0;
};

}  // namespace airport

#pragma once
// The least of an airline's item in the airline lists: the player's record of the airline and its
// activated flag, which the item's switch flips and writes to the record. (The item's picture,
// texts and contract counts come with the airline screens.)
#include "game/services/airlines/PlayerAirlineRow.h"

namespace airport {

class UIAirlineItem {
public:
    explicit UIAirlineItem(PlayerAirlineRow* record) : _record(record), _activated(record && record->IsActive()) {}
    PlayerAirlineRow* Record() const { return _record; }
    bool IsActivated() const { return _activated; }
    // The flag, written to the airline's record.
    void SetActivated(bool activated) {
        _activated = activated;
        if (_record) _record->SetActive(activated);
    }

private:
    PlayerAirlineRow* _record = nullptr;
    bool _activated = false;
};

}  // namespace airport

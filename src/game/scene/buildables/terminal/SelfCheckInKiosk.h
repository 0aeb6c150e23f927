#pragma once
// A self check-in kiosk: a check-in desk without staff, counted among the check-in desks. Its own
// behaviour comes with the kind.
#include "game/scene/buildables/terminal/CheckInDesk.h"

namespace airport {

class SelfCheckInKiosk : public CheckInDesk {
public:
    // Never the last one: the last-one rules never stop a kiosk.
    bool IsLast(bool /*includeClosed*/) const override { return false; }
};

}  // namespace airport

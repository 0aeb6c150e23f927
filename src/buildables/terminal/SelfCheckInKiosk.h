#pragma once
// A self check-in kiosk: a check-in desk without staff, counted among the check-in desks. Its own
// behaviour comes with the kind.
#include "buildables/terminal/CheckInDesk.h"

namespace airport {

class SelfCheckInKiosk : public CheckInDesk {};

}  // namespace airport

#pragma once
// The readiness states of the post-information entries that want the home screen: ready while the
// homepage is the top of the screen stack, and expired once a span has passed since the entry was
// made (the device's clock).
#include "base/TimeSpan.h"
#include "game/services/tutorial/PostInformationScheduler.h"

namespace airport {

struct PostInformationExpirationTimeSpan {
    static TimeSpan ReconnectionPopup() { return TimeSpan::FromMinutes(5); }
};

class PostInformationStateFactory {
public:
    static PostInformationState ReadyWhenHomepageOnTop();
    // Adds Expired from now + span on (the later getters are then not asked).
    static PostInformationState& ExpiredFromTimeSpan(PostInformationState& state, TimeSpan span);
};

}  // namespace airport

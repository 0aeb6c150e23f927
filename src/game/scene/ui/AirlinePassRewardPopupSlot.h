#pragma once
// The airline-pass reward popup as the UI manager reaches it: the screen sets itself when made.
#include "rx/Observable.h"

namespace airport {

class Airline;
struct AirlinePassReward;

class IAirlinePassRewardPopup {
public:
    virtual ~IAirlinePassRewardPopup() = default;
    virtual bool IsShown() const = 0;
    // Opens the popup, then fills it with the reward (already granted and saved by the caller).
    virtual void OpenWith(const AirlinePassReward& reward, const Airline& airline) = 0;
};

struct AirlinePassRewardPopupSlot {
    static void Set(IAirlinePassRewardPopup* popup);
    static IAirlinePassRewardPopup* Get();
};

}  // namespace airport

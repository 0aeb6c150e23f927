// The airline-pass reward popup as the UI manager opens it: once, while it is not in the stack (a
// second collection meanwhile shows nothing more); without a popup screen the collection is only
// logged.
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/Airline.h"
#include "game/scene/ui/AirlinePassRewardPopupSlot.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

IAirlinePassRewardPopup*& Popup() {
    static IAirlinePassRewardPopup* popup = nullptr;
    return popup;
}
const RuntimeReset kReset("ui.UIManager.AirlinePassReward", [] { Popup() = nullptr; });

}  // namespace

void AirlinePassRewardPopupSlot::Set(IAirlinePassRewardPopup* popup) { Popup() = popup; }
IAirlinePassRewardPopup* AirlinePassRewardPopupSlot::Get() { return Popup(); }

bool UIManager::OpenAirlinePassRewardPopup(const AirlinePassReward& reward, const Airline& airline) {
    IAirlinePassRewardPopup* popup = Popup();
    if (!popup) {
        engine::Debug::Log("[UIManager] The airline-pass reward popup of rank " + std::to_string(reward.Rank()) + " of " + airline.Id() +
                           " is asked for; no popup screen is made");
        return false;
    }
    if (popup->IsShown()) return false;
    engine::Debug::Log("[UIManager] The airline-pass reward popup opens (rank " + std::to_string(reward.Rank()) + " of " + airline.Id() + ")");
    popup->OpenWith(reward, airline);
    return true;
}

}  // namespace airport

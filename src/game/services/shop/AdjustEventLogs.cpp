#include "game/services/shop/AdjustEventLogs.h"

#include "engine/Debug.h"

namespace airport {

void AdjustEventLogs::TrackEvent(const std::string& token, const platform::AttributionEvent& event) {
    Log(token);
    platform::Attribution::TrackEvent(event);
}

void AdjustEventLogs::Log(const std::string& text) { engine::Debug::Log("[Adjust event] " + text); }

}  // namespace airport

#include "game/services/backend/CrashlyticsCustomKeys.h"

#include "platform/crashreport/CrashReporter.h"

namespace airport {

void CrashlyticsCustomKeys::SetAuthenticationKey(Tessarind::AuthenticationPlatform current) {
    platform::CrashReporter::SetCustomKey("CurrentAuthentication", Tessarind::AuthenticationPlatformName(current));
    const auto last = static_cast<Tessarind::AuthenticationPlatform>(Tessarind::Auth::LastAuthenticationMode());
    platform::CrashReporter::SetCustomKey("LastAuthentication", Tessarind::AuthenticationPlatformName(last));
}

void CrashlyticsCustomKeys::SetCurrentBuildableKey(const std::string& buildableId) {
    platform::CrashReporter::SetCustomKey("CurrentBuildable", buildableId);
}

}  // namespace airport

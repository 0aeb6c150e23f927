#pragma once
// The crash reports' custom keys of the sign-in: "CurrentAuthentication" (the platform now signed in
// with) and "LastAuthentication" (the remembered one, from the preference), by platform name. The
// least of the crash-report keys: the others (resolution, language, player id) come with them.
#include <string>

#include "game/services/backend/Auth.h"

namespace airport {

class CrashlyticsCustomKeys {
public:
    static void SetAuthenticationKey(Tessarind::AuthenticationPlatform current);
    // "CurrentBuildable": the configuration id of the buildable being placed or moved (empty: none).
    static void SetCurrentBuildableKey(const std::string& buildableId);
};

}  // namespace airport

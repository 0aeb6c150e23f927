/*
 * Builds the games sign-in configuration in Awake and moves it into the shared Auth instance; no
 * sign-in is started here.
 */
#include "game/services/startup/GoogleAuthInitializer.h"

#include "game/services/backend/Auth.h"

namespace airport {

void GoogleAuthInitializer::Awake() {
    Tessarind::GamesSignInConfiguration configuration;
    configuration.scopes = {"profile"};
    configuration.requestServerAuthCode = true;
    configuration.forceRefreshServerAuthCode = false;
    Tessarind::Auth::Instance().SetGamesConfiguration(std::move(configuration));
}

}  // namespace airport

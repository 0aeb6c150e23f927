/*
 * Signs a local user in and fetches server codes, answering through callbacks on the main-thread
 * scheduler. Authenticate finds the user in LocalSignInStore, keeps it in user_, then asks
 * LocalSignInTokens for a code; RequestServerAuthCode needs that user_ and fetches a further code.
 * The service in use is a shared pointer that is kept non-null.
 */
#include "platform/signin/GamesService.h"

#include "base/RuntimeRegistry.h"
#include "platform/signin/LocalSignIn.h"
#include "rx/Scheduler.h"

namespace airport::platform {
namespace {

std::shared_ptr<IGamesService>& CurrentRef() {
    static std::shared_ptr<IGamesService> service = std::make_shared<LocalGamesService>();
    return service;
}
const RuntimeReset kReset("platform.GamesService", [] { CurrentRef() = std::make_shared<LocalGamesService>(); });

}  // namespace

const char* GamesSignInStatusName(GamesSignInStatus status) {
    switch (status) {
        case GamesSignInStatus::Success: return "Success";
        case GamesSignInStatus::InternalError: return "InternalError";
        case GamesSignInStatus::Canceled: return "Canceled";
        case GamesSignInStatus::NotAuthenticated: return "NotAuthenticated";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "InternalError";
}

void LocalGamesService::Authenticate(bool silent, std::function<void(GamesSignInStatus)> onStatus) {
    // Expires with the service, so a callback that outlives it returns before touching this;
    // onStatus is then not called.
    std::weak_ptr<bool> alive = alive_;
    rx::Scheduler::MainThread().Schedule([this, alive, silent, onStatus = std::move(onStatus)] {
        if (alive.expired()) return;
        std::optional<std::string> user = LocalSignInStore::User(LocalSignInPlatform::Games);
        // Only a call that may prompt picks a user and remembers it, which lets later silent calls
        // succeed.
        if (!user && !silent) {
            user = LocalSignInStore::InteractiveUser(LocalSignInPlatform::Games);
            LocalSignInStore::Remember(LocalSignInPlatform::Games, *user);
        }
        if (!user) {
            if (onStatus) onStatus(GamesSignInStatus::NotAuthenticated);
            return;
        }
        user_ = user;
        // While the new code is on its way, ServerAuthCode is empty though IsAuthenticated is
        // already true. A failed request delivers an empty code and still reports Success.
        code_.clear();
        LocalSignInTokens::Request(LocalSignInPlatform::Games, *user, [this, alive, onStatus](std::string code) {
            if (alive.expired()) return;
            code_ = std::move(code);
            if (onStatus) onStatus(GamesSignInStatus::Success);
        });
    });
}

GamesServiceUser LocalGamesService::LocalUser() const {
    if (!user_) return {};
    // The user "player" gets the id "games-player" and the name "player".
    return {"games-" + *user_, *user_, ""};
}

void LocalGamesService::RequestServerAuthCode(bool, std::function<void(std::optional<std::string>)> onCode) {
    std::weak_ptr<bool> alive = alive_;
    rx::Scheduler::MainThread().Schedule([this, alive, onCode = std::move(onCode)] {
        if (alive.expired()) return;
        // Looks at user_ and not at the store: a remembered user counts only after Authenticate.
        if (!user_) {
            if (onCode) onCode(std::nullopt);
            return;
        }
        LocalSignInTokens::Request(LocalSignInPlatform::Games, *user_, [this, alive, onCode](std::string code) {
            if (alive.expired()) return;
            code_ = code;
            if (onCode) onCode(std::move(code));
        });
    });
}

// Forgets the stored user as well, or the next silent Authenticate would sign it in again.
void LocalGamesService::SignOut() {
    LocalSignInStore::Forget(LocalSignInPlatform::Games);
    user_.reset();
    code_.clear();
}

IGamesService& GamesService::Current() { return *CurrentRef(); }
void GamesService::Set(std::shared_ptr<IGamesService> service) {
    // Null brings the local service back, so Current can dereference without a check.
    CurrentRef() = service ? std::move(service) : std::make_shared<LocalGamesService>();
}

}  // namespace airport::platform

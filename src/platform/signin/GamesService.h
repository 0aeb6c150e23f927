#pragma once
// The platform games service as the sign-in library sees it, and the one in use for the run:
// LocalGamesService until another is set.
//
// LocalGamesService stands in for it on this machine: it answers on the next frame (never inside
// the call). An authentication that may prompt signs in the local games service's user
// (LocalSignInStore); one that never prompts succeeds only while a user is remembered. Each server
// authorisation code is a fresh one-time token the backend signs (LocalSignInTokens): the
// authentication answers once it is here.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace airport::platform {

enum class GamesSignInStatus { Success = 0, InternalError = 1, Canceled = 2, NotAuthenticated = 8 };
const char* GamesSignInStatusName(GamesSignInStatus status);

struct GamesServiceUser {
    std::string id;
    std::string name;
    std::string avatarUrl;
};

class IGamesService {
public:
    virtual ~IGamesService() = default;
    // silent: never prompts the player.
    virtual void Authenticate(bool silent, std::function<void(GamesSignInStatus)> onStatus) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual GamesServiceUser LocalUser() const = 0;
    // The server authorisation code of the last authentication ("" without one).
    virtual std::string ServerAuthCode() const = 0;
    // Another server code; none when the player is not signed in.
    virtual void RequestServerAuthCode(bool reAuthenticateIfNeeded, std::function<void(std::optional<std::string>)> onCode) = 0;
};

class LocalGamesService : public IGamesService {
public:
    void Authenticate(bool silent, std::function<void(GamesSignInStatus)> onStatus) override;
    bool IsAuthenticated() const override { return user_.has_value(); }
    GamesServiceUser LocalUser() const override;
    std::string ServerAuthCode() const override { return code_; }
    void RequestServerAuthCode(bool reAuthenticateIfNeeded, std::function<void(std::optional<std::string>)> onCode) override;
    // Signs the user out (forgotten across runs).
    void SignOut();

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::optional<std::string> user_;
    std::string code_;
};

class GamesService {
public:
    static IGamesService& Current();
    static void Set(std::shared_ptr<IGamesService> service);
};

}  // namespace airport::platform

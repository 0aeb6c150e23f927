#pragma once
// The engine vendor's game services: their start-up and the anonymous sign-in that start-up asks
// for before the remote configuration. The services sit behind IEngineGameServices; there are
// none on this machine, and the default LocalEngineGameServices initialises and signs in on the
// next frame. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

class IEngineGameServices {
public:
    virtual ~IEngineGameServices() = default;
    // Every completion is delivered later, never inside the call.
    virtual void Initialize(const std::string& environmentName, std::function<void()> onDone,
                            std::function<void(const std::string&)> onError) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignInAnonymously(std::function<void()> onDone, std::function<void(const std::string&)> onError) = 0;
};

class LocalEngineGameServices : public IEngineGameServices {
public:
    void Initialize(const std::string& environmentName, std::function<void()> onDone, std::function<void(const std::string&)> onError) override;
    bool IsSignedIn() const override { return *signedIn_; }
    void SignInAnonymously(std::function<void()> onDone, std::function<void(const std::string&)> onError) override;

private:
    std::shared_ptr<bool> signedIn_ = std::make_shared<bool>(false);
};

class GameServicesInitialization {
public:
    static constexpr const char* kEnvironmentName = "production";
    static void SetServices(std::shared_ptr<IEngineGameServices> services);
    static IEngineGameServices& Services();
    // Completes (one unit value) once the services are initialised; fails with their error.
    static rx::Observable<rx::Unit> Initialize();
};

class GameServiceAuthentication {
public:
    static constexpr const char* kAlreadySignedIn = "[GameServices] Already signed in";
    static constexpr const char* kSignedIn = "[GameServices] Signed in anonymously";
    // One unit value once the player is signed in to the services (at once when already).
    static rx::Observable<rx::Unit> Authenticate();
};

}  // namespace airport

#pragma once
// The downloadable-content system's settings and readiness: the bucket and badge it takes its
// catalogue and bundles from, and its initialised flag, which rises once the remote configuration
// has been applied (the four id lists of the game-data initializer among it) and the content
// system is initialised. The game-data initializer waits for the flag.
//
// The content system sits behind IContentSystem. There is no content store on this machine: the
// default LocalContentSystem serves the content pack and initialises on the next frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/data/core/ReadinessFlag.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

// The remote bucket settings ("CCD_CONFIG_KEY"); bucketName is read and used by nothing.
struct CcdConfig {
    std::string bucketId;
    std::string bucketName;
    std::string badgeName;
};

class IContentSystem {
public:
    virtual ~IContentSystem() = default;
    // Completions are delivered later, never inside the call.
    virtual void Initialize(const std::string& bucketId, const std::string& badgeName, std::function<void()> onDone,
                            std::function<void(const std::string&)> onError) = 0;
};

class LocalContentSystem : public IContentSystem {
public:
    void Initialize(const std::string& bucketId, const std::string& badgeName, std::function<void()> onDone,
                    std::function<void(const std::string&)> onError) override;
};

class ContentRuntimeConfig {
public:
    // The production bucket, used when the remote configuration names none.
    static constexpr const char* kDefaultBucketId = "7f1c2a4e-3b5d-4c8e-9a06-2d4f6b8e0c13";
    static constexpr const char* kDefaultBadgeName = "latest";

    static void SetContentSystem(std::shared_ptr<IContentSystem> system);

    // Empty until Initialize.
    static const std::string& BucketId();
    static const std::string& BadgeName();
    static void SetBucketId(std::string bucketId);
    static void SetBadgeName(std::string badge);

    // False at first; true once and for good.
    static const rx::IReadOnlyReactiveProperty<bool>& ContentInitialized();
    // The bucket and badge from the record (the built-in ones for what it lacks), then the content
    // system's initialisation; one unit value once ContentInitialized is true.
    static rx::Observable<rx::Unit> Initialize(std::optional<CcdConfig> ccdConfig);
    // Raises the flag without going through the content system: for runs that only have the
    // content pack and no remote configuration to wait for.
    static void MarkReadyWithLocalContent();
};

}  // namespace airport

#pragma once
// The downloadable-content system's settings and readiness: the bucket and badge it takes its
// catalogue and bundles from, and its initialised flag, which rises once the remote configuration
// has been applied (the four id lists of the game-data initializer among it) and the content
// system is initialised. The game-data initializer waits for the flag.
//
// The content system sits behind IContentSystem: every operation answers on the main thread on a
// later frame. The default LocalContentSystem is the built-in catalogue of the content pack, which
// is already loaded: it has no catalogue updates, no remote key and nothing to download.
// RemoteContentSystem (services/content) is the one that downloads (--content-url).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

class ServerUpdatableConfig;

// An asset of the catalogue: its address, configuration class, labels, bundle and entry.
struct ContentLocation {
    std::string key;
    std::string type;
    std::vector<std::string> labels;
    std::string bundle;
    std::string entry;
};

// The outcome of one operation: succeeded with its result, or failed with the reason.
template <class T>
struct ContentAnswer {
    bool succeeded = false;
    T result{};
    std::string error;
};

struct ContentDownloadStatus {
    uint64_t totalBytes = 0;
    uint64_t downloadedBytes = 0;
    bool isDone = false;
    float percent = 0;  // 0 to 1
};

// A download of bundles, read frame by frame until done.
class IContentDownload {
public:
    virtual ~IContentDownload() = default;
    virtual ContentDownloadStatus GetDownloadStatus() const = 0;
    virtual bool Succeeded() const = 0;
    virtual std::string Error() const = 0;
    virtual void Release() = 0;
};

class IContentSystem {
public:
    virtual ~IContentSystem() = default;
    // Completions are delivered later, never inside the call.
    virtual void Initialize(const std::string& bucketId, const std::string& badgeName, std::function<void()> onDone,
                            std::function<void(const std::string&)> onError) = 0;
    // The ids of the catalogues that have a newer version.
    virtual void CheckForCatalogUpdates(std::function<void(ContentAnswer<std::vector<std::string>>)> done) = 0;
    // Every catalogue with a newer version.
    virtual void UpdateCatalogs(std::function<void(ContentAnswer<bool>)> done) = 0;
    // Whether a resource locator knows the key (an address or a label).
    virtual bool LocatorsKnowKey(const std::string& key) const = 0;
    // Bytes still to download for the key's bundles (0 when cached).
    virtual void GetDownloadSize(const std::string& key, std::function<void(ContentAnswer<int64_t>)> done) = 0;
    // The assets carrying every key; `type` empty for any.
    virtual void LoadResourceLocations(const std::vector<std::string>& keys, const std::string& type,
                                       std::function<void(ContentAnswer<std::vector<ContentLocation>>)> done) = 0;
    virtual std::shared_ptr<IContentDownload> DownloadDependencies(const std::vector<ContentLocation>& locations) = 0;
    // The configuration asset at the location, read from its checked bundle into the content pack
    // (the whole bundle at its first load, so that its assets' references resolve).
    virtual void LoadAsset(const ContentLocation& location, std::function<void(ContentAnswer<ServerUpdatableConfig*>)> done) = 0;
};

class LocalContentSystem : public IContentSystem {
public:
    void Initialize(const std::string& bucketId, const std::string& badgeName, std::function<void()> onDone,
                    std::function<void(const std::string&)> onError) override;
    void CheckForCatalogUpdates(std::function<void(ContentAnswer<std::vector<std::string>>)> done) override;
    void UpdateCatalogs(std::function<void(ContentAnswer<bool>)> done) override;
    bool LocatorsKnowKey(const std::string& key) const override;
    void GetDownloadSize(const std::string& key, std::function<void(ContentAnswer<int64_t>)> done) override;
    void LoadResourceLocations(const std::vector<std::string>& keys, const std::string& type,
                               std::function<void(ContentAnswer<std::vector<ContentLocation>>)> done) override;
    std::shared_ptr<IContentDownload> DownloadDependencies(const std::vector<ContentLocation>& locations) override;
    void LoadAsset(const ContentLocation& location, std::function<void(ContentAnswer<ServerUpdatableConfig*>)> done) override;
};

class ContentRuntimeConfig {
public:
    // The production bucket, used when the remote configuration names none.
    static constexpr const char* kDefaultBucketId = "7f1c2a4e-3b5d-4c8e-9a06-2d4f6b8e0c13";
    static constexpr const char* kDefaultBadgeName = "latest";

    static void SetContentSystem(std::shared_ptr<IContentSystem> system);
    static IContentSystem& ContentSystem();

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

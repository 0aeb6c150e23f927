#pragma once
// The content system that downloads: the platform's RemoteContentStore (one catalogue of a bucket
// and badge, bundles checked by size and SHA-256 and cached in the data folder) behind the game's
// IContentSystem. Loading an asset reads its whole bundle into the content pack once (the pack's
// loader and its refusals: data, never code), downloading and checking the bundle first when it is
// not cached yet; a bundle the pack refuses fails the load and adds nothing.
#include <map>
#include <memory>
#include <string>

#include "game/services/startup/ContentRuntimeConfig.h"
#include "platform/content/RemoteContentStore.h"

namespace airport {

class RemoteContentSystem : public IContentSystem {
public:
    RemoteContentSystem(std::shared_ptr<platform::IContentSource> source, std::string cacheFolder, platform::ContentLimits limits = {});
    // Folder or web source from an address: "http(s)://..." or a folder path ("file://" allowed).
    static std::shared_ptr<RemoteContentSystem> ForAddress(const std::string& address, std::string cacheFolder,
                                                           platform::ContentLimits limits = {});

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

private:
    ContentAnswer<ServerUpdatableConfig*> LoadFromBundle(const ContentLocation& location);
    void WaitThenLoad(const ContentLocation& location, std::shared_ptr<platform::ContentDownload> download,
                      std::function<void(ContentAnswer<ServerUpdatableConfig*>)> done);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<platform::RemoteContentStore> store_;
    // Bundle id -> its assets in the pack by entry name, once merged.
    std::map<std::string, std::map<std::string, ServerUpdatableConfig*>> merged_;
};

}  // namespace airport

#include "game/services/content/RemoteContentSystem.h"

#include "game/data/config/ContentPack.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "base/TimeSpan.h"
#include "rx/Scheduler.h"

namespace airport {
namespace {

void DeliverLater(std::function<void()> action) { rx::Scheduler::MainThread().Schedule(std::move(action)); }

platform::ContentAssetInfo ToPlatform(const ContentLocation& location) {
    return {location.key, location.type, location.labels, location.bundle, location.entry};
}
ContentLocation FromPlatform(const platform::ContentAssetInfo& info) { return {info.key, info.type, info.labels, info.bundle, info.entry}; }

class RemoteDownload : public IContentDownload {
public:
    explicit RemoteDownload(std::shared_ptr<platform::ContentDownload> download) : download_(std::move(download)) {}
    ContentDownloadStatus GetDownloadStatus() const override {
        const platform::ContentDownloadStatus status = download_->Status();
        return {status.totalBytes, status.downloadedBytes, status.isDone, status.Percent()};
    }
    bool Succeeded() const override { return download_->Succeeded(); }
    std::string Error() const override { return download_->Error(); }
    void Release() override {
        if (!download_->Status().isDone) download_->Cancel();
    }

private:
    std::shared_ptr<platform::ContentDownload> download_;
};

}  // namespace

RemoteContentSystem::RemoteContentSystem(std::shared_ptr<platform::IContentSource> source, std::string cacheFolder, platform::ContentLimits limits)
    : store_(std::make_unique<platform::RemoteContentStore>(std::move(source), std::move(cacheFolder), limits)) {}

std::shared_ptr<RemoteContentSystem> RemoteContentSystem::ForAddress(const std::string& address, std::string cacheFolder,
                                                                     platform::ContentLimits limits) {
    std::shared_ptr<platform::IContentSource> source;
    if (address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0)
        source = std::make_shared<platform::HttpContentSource>(address);
    else
        source = std::make_shared<platform::FolderContentSource>(address.rfind("file://", 0) == 0 ? address.substr(7) : address);
    return std::make_shared<RemoteContentSystem>(std::move(source), std::move(cacheFolder), limits);
}

void RemoteContentSystem::Initialize(const std::string& bucketId, const std::string& badgeName, std::function<void()> onDone,
                                     std::function<void(const std::string&)> onError) {
    const std::string error = store_->Initialize(bucketId, badgeName);
    DeliverLater([error, onDone = std::move(onDone), onError = std::move(onError)] {
        if (error.empty()) onDone();
        else onError(error);
    });
}

void RemoteContentSystem::CheckForCatalogUpdates(std::function<void(ContentAnswer<std::vector<std::string>>)> done) {
    store_->CheckForCatalogUpdates([done = std::move(done)](bool ok, std::vector<std::string> ids, std::string error) {
        done({ok, std::move(ids), std::move(error)});
    });
}

void RemoteContentSystem::UpdateCatalogs(std::function<void(ContentAnswer<bool>)> done) {
    store_->UpdateCatalogs([this, done = std::move(done)](bool ok, std::string error) {
        if (ok) merged_.clear();
        done({ok, ok, std::move(error)});
    });
}

bool RemoteContentSystem::LocatorsKnowKey(const std::string& key) const { return store_->Catalog().HasKey(key); }

void RemoteContentSystem::GetDownloadSize(const std::string& key, std::function<void(ContentAnswer<int64_t>)> done) {
    const auto size = static_cast<int64_t>(store_->DownloadSize(key));
    DeliverLater([size, done = std::move(done)] { done({true, size, {}}); });
}

void RemoteContentSystem::LoadResourceLocations(const std::vector<std::string>& keys, const std::string& type,
                                                std::function<void(ContentAnswer<std::vector<ContentLocation>>)> done) {
    std::vector<ContentLocation> locations;
    for (const platform::ContentAssetInfo& info : store_->Catalog().Locations(keys, type)) locations.push_back(FromPlatform(info));
    DeliverLater([locations = std::move(locations), done = std::move(done)]() mutable { done({true, std::move(locations), {}}); });
}

std::shared_ptr<IContentDownload> RemoteContentSystem::DownloadDependencies(const std::vector<ContentLocation>& locations) {
    std::vector<platform::ContentAssetInfo> infos;
    for (const ContentLocation& location : locations) infos.push_back(ToPlatform(location));
    return std::make_shared<RemoteDownload>(store_->DownloadDependencies(infos));
}

void RemoteContentSystem::LoadAsset(const ContentLocation& location, std::function<void(ContentAnswer<ServerUpdatableConfig*>)> done) {
    std::string error;
    if (!merged_.count(location.bundle) && !store_->BundleEntries(location.bundle, error) && store_->Catalog().Bundle(location.bundle)) {
        // Not downloaded yet (a step that waits for no download): the bundle comes first, checked
        // like every other.
        std::shared_ptr<platform::ContentDownload> download = store_->DownloadDependencies({ToPlatform(location)});
        WaitThenLoad(location, std::move(download), std::move(done));
        return;
    }
    const ContentAnswer<ServerUpdatableConfig*> answer = LoadFromBundle(location);
    DeliverLater([answer, done = std::move(done)] { done(answer); });
}

void RemoteContentSystem::WaitThenLoad(const ContentLocation& location, std::shared_ptr<platform::ContentDownload> download,
                                       std::function<void(ContentAnswer<ServerUpdatableConfig*>)> done) {
    rx::Scheduler::MainThreadRealTime().Schedule(TimeSpan::FromSeconds(0.01), [this, alive = std::weak_ptr<bool>(alive_), location,
                                                                       download = std::move(download), done = std::move(done)]() mutable {
        if (alive.expired()) return;
        if (!download->Status().isDone) return WaitThenLoad(location, std::move(download), std::move(done));
        if (!download->Succeeded()) return done({false, nullptr, download->Error()});
        done(LoadFromBundle(location));
    });
}

ContentAnswer<ServerUpdatableConfig*> RemoteContentSystem::LoadFromBundle(const ContentLocation& location) {
    ContentAnswer<ServerUpdatableConfig*> answer;
    auto merged = merged_.find(location.bundle);
    if (merged == merged_.end()) {
        std::string error;
        const std::vector<platform::ContentBundleEntry>* entries = store_->BundleEntries(location.bundle, error);
        ContentPack* pack = ContentPack::Current();
        if (!entries || !pack) {
            answer.error = entries ? "no content pack is loaded" : error;
            return answer;
        }
        std::vector<ContentPack::AssetDocument> documents;
        for (const platform::ContentBundleEntry& entry : *entries)
            if (entry.name.size() > 5 && entry.name.compare(entry.name.size() - 5, 5, ".json") == 0)
                documents.push_back({"content/" + location.bundle + "/" + entry.name, entry.text});
        try {
            const std::vector<ServerUpdatableConfig*> added = pack->AddAssets(documents);
            std::map<std::string, ServerUpdatableConfig*> byEntry;
            for (size_t i = 0; i < added.size(); ++i) byEntry[documents[i].name.substr(9 + location.bundle.size())] = added[i];
            merged = merged_.emplace(location.bundle, std::move(byEntry)).first;
        } catch (const std::exception& e) {
            answer.error = std::string("the bundle '") + location.bundle + "' is refused: " + e.what();
            return answer;
        }
    }
    auto asset = merged->second.find(location.entry);
    if (asset == merged->second.end()) answer.error = "the bundle '" + location.bundle + "' has no asset " + location.entry;
    else answer = {true, asset->second, {}};
    return answer;
}

}  // namespace airport

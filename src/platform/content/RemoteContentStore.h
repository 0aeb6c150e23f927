#pragma once
// The content system of this game: one catalogue (a bucket and a badge) fetched from a content
// source, its bundles downloaded into a cache folder and read from there. Main thread only; every
// answer comes on a later frame through the source's completions.
//
// Layout of the source: BUCKET/BADGE/"catalog.json" and the bundles' files beside it as the
// catalogue names them. The cache: CACHE/BUCKET/BADGE/"catalog.json" (the catalogue in use) and
// "bundles/<sha256>.zip". A bundle is written to the cache, and its entries given out, only once
// its size and SHA-256 equal the catalogue's and its archive reads cleanly (ContentBundle); a
// cached file is checked the same way the first time it is used in a run, so a damaged cache is
// downloaded again. Nothing of a failed download is kept. Destroying the store ends its downloads
// as cancelled at once and drops the answers still to come.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentBundle.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentSource.h"

namespace airport::platform {

struct ContentDownloadStatus {
    uint64_t totalBytes = 0;
    uint64_t downloadedBytes = 0;
    bool isDone = false;
    float Percent() const;
};

class ContentDownload {
public:
    struct State;
    explicit ContentDownload(std::shared_ptr<State> state) : state_(std::move(state)) {}
    ContentDownloadStatus Status() const;
    bool Succeeded() const;
    const std::string& Error() const;  // empty unless it failed
    void Cancel();

private:
    std::shared_ptr<State> state_;
};

class RemoteContentStore {
public:
    RemoteContentStore(std::shared_ptr<IContentSource> source, std::string cacheFolder, ContentLimits limits = {});
    ~RemoteContentStore();
    RemoteContentStore(const RemoteContentStore&) = delete;
    RemoteContentStore& operator=(const RemoteContentStore&) = delete;

    // Takes the bucket and badge (plain names) and the catalogue cached for them, if any and
    // readable. Empty, or why it cannot start.
    std::string Initialize(const std::string& bucket, const std::string& badge);

    // The catalogue ids with a newer version than the one in use (none or the one catalogue).
    using CheckDone = std::function<void(bool ok, std::vector<std::string> ids, std::string error)>;
    void CheckForCatalogUpdates(CheckDone done);
    // Puts the newer catalogue found by the last check in use (and in the cache).
    using UpdateDone = std::function<void(bool ok, std::string error)>;
    void UpdateCatalogs(UpdateDone done);

    const ContentCatalog& Catalog() const;
    // Bytes still to download for the bundles of the key's assets (0 when they are cached).
    uint64_t DownloadSize(const std::string& key);
    std::shared_ptr<ContentDownload> DownloadDependencies(const std::vector<ContentAssetInfo>& locations);
    // The entries of a cached, checked bundle; null with the reason when it is not there.
    const std::vector<ContentBundleEntry>* BundleEntries(const std::string& bundleId, std::string& error);

    const ContentLimits& Limits() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace airport::platform

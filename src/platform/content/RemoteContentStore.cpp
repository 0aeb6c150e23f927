/*
 * Keeps a catalogue and its bundles in step with a content source through a cache folder. A check
 * fetches the catalogue and parks a differing one as pending; an update writes it to the cache and
 * puts it in use. Downloads fetch missing bundles one after another, and each is checked against
 * the catalogue and stored before its entries are handed out. Initialize comes first, since the
 * bucket and badge form the paths of source and cache. The state sits in a shared Impl that
 * completions hold weakly, so late answers find out that the store has closed.
 */
#include "platform/content/RemoteContentStore.h"

#include <algorithm>
#include <map>
#include <optional>

#include "rx/Scheduler.h"

namespace airport::platform {

// Shared by the caller's ContentDownload handles, the store's list and, weakly, the completion
// under way. A handle can therefore outlive the store and still report how the download ended.
struct ContentDownload::State {
    // Sum of the bundles that were not cached when the download was asked for; it stays fixed from
    // then on.
    uint64_t total = 0;
    uint64_t completed = 0;  // bytes of the bundles already done
    std::shared_ptr<ContentFetch> current;
    // Catalogue size of the bundle being fetched; Status caps the received bytes with it.
    uint64_t currentSize = 0;
    // Final once set: a completion arriving later returns without touching the state. Done with an
    // empty error means success.
    bool done = false;
    // A wish, not an end: the download ends when the current fetch answers or when FetchNext next
    // looks at this flag.
    bool cancelled = false;
    std::string error;
};

struct RemoteContentStore::Impl {
    std::shared_ptr<IContentSource> source;
    std::string cacheFolder;
    ContentLimits limits;
    std::string bucket;
    std::string badge;
    ContentCatalog catalog;
    // Tells a loaded catalogue from the empty one the store starts with, so the first fetched
    // catalogue counts as new whatever it holds.
    bool hasCatalog = false;
    // Set by a check that finds a difference, cleared by one that finds none, and moved into
    // catalog by UpdateCatalogs.
    std::optional<ContentCatalog> pending;
    // Bundle id -> its checked entries, for the catalogue in use.
    std::map<std::string, std::vector<ContentBundleEntry>, std::less<>> bundles;
    // Keeps each state alive for its weakly holding completion, even if the caller drops the
    // handle, and lets the destructor end those still running.
    std::vector<std::shared_ptr<ContentDownload::State>> downloads;

    std::string Prefix() const { return bucket + "/" + badge; }
    std::string CacheRoot() const { return cacheFolder + "/" + Prefix(); }
    // Named after the digest, so a bundle whose contents change gets a new file, and one that is
    // unchanged in a newer catalogue is found again without a download.
    static std::string CachedName(const ContentBundleInfo& bundle) { return "bundles/" + bundle.sha256 + ".zip"; }

    // The bytes checked against the catalogue's size and digest and read as an archive that holds
    // every entry the catalogue places in it.
    std::optional<std::vector<ContentBundleEntry>> Check(const ContentBundleInfo& bundle, const std::vector<uint8_t>& bytes,
                                                         std::string& error) const {
        // The cheap comparison comes first, then the digest, and the archive is parsed only when
        // both agree.
        if (bytes.size() != bundle.size) {
            error = "the bundle '" + bundle.id + "' is " + std::to_string(bytes.size()) + " bytes, the catalogue says " +
                    std::to_string(bundle.size);
            return std::nullopt;
        }
        if (Sha256Hex(bytes.data(), bytes.size()) != bundle.sha256) {
            error = "the bundle '" + bundle.id + "' does not have the catalogue's SHA-256";
            return std::nullopt;
        }
        try {
            std::vector<ContentBundleEntry> entries = ReadContentBundle(bytes, limits);
            // An archive can match its digest and still not fit the asset list, so each asset
            // placed in this bundle must find its entry. Finding that out here spares a later load
            // from failing on a missing name.
            for (const ContentAssetInfo& asset : catalog.assets) {
                if (asset.bundle != bundle.id) continue;
                if (std::none_of(entries.begin(), entries.end(), [&](const ContentBundleEntry& e) { return e.name == asset.entry; })) {
                    error = "the bundle '" + bundle.id + "' lacks the entry '" + asset.entry + "' of " + asset.key;
                    return std::nullopt;
                }
            }
            return entries;
        } catch (const ContentFormatError& e) {
            error = "the bundle '" + bundle.id + "' is refused: " + e.what();
            return std::nullopt;
        }
    }

    // More than a lookup: the first call for a bundle reads, hashes and unpacks its file and keeps
    // the entries, and later calls are answered from memory. A missing or damaged file gives
    // false, which makes the caller treat it as still to be downloaded.
    bool Cached(const ContentBundleInfo& bundle) {
        if (bundles.count(bundle.id)) return true;
        // The catalogue size serves as the read bound, so a longer file is refused before it is
        // loaded; a shorter one fails in Check.
        ContentFetchResult file = ReadContentFile(CacheRoot(), CachedName(bundle), bundle.size);
        if (!file.ok) return false;
        std::string error;
        std::optional<std::vector<ContentBundleEntry>> entries = Check(bundle, file.bytes, error);
        if (!entries) return false;
        bundles.emplace(bundle.id, std::move(*entries));
        return true;
    }

    // Pending completions hold the store and the download weakly: a fetch keeps its completion
    // until it is answered (a web request to its very end), so a strong hold would keep the store
    // alive through it for as long as a request outlives the store, or for good when the run ends
    // with it unanswered.
    static void FetchNext(const std::shared_ptr<Impl>& self, const std::shared_ptr<ContentDownload::State>& state,
                          std::vector<ContentBundleInfo> queue) {
        // Looked at before the queue, so a cancel that came while the last bundle was being stored
        // still ends the download as cancelled.
        if (state->cancelled) {
            state->error = "cancelled";
            state->current.reset();
            state->done = true;
            return;
        }
        if (queue.empty()) {
            state->current.reset();
            state->done = true;
            return;
        }
        // Copied out before the erase, because the fetch arguments and the completion both need it
        // after the queue has moved on.
        ContentBundleInfo bundle = queue.front();
        queue.erase(queue.begin());
        state->currentSize = bundle.size;
        state->current = self->source->Fetch(
            self->Prefix() + "/" + bundle.file, bundle.size, self->limits.stallTimeoutSeconds,
            [weakSelf = std::weak_ptr<Impl>(self), weakState = std::weak_ptr<ContentDownload::State>(state), bundle,
             queue = std::move(queue)](ContentFetchResult result) mutable {
                const std::shared_ptr<ContentDownload::State> state = weakState.lock();
                // Nobody waits for it any more, or the store ended it when it closed.
                if (!state || state->done) return;
                // Ends the whole download at the first failing bundle. Bundles finished before it
                // stay cached, so another try asks only for the rest.
                auto fail = [&](const std::string& error) {
                    state->error = error;
                    state->current.reset();
                    state->done = true;
                };
                const std::shared_ptr<Impl> self = weakSelf.lock();
                if (!self) return fail("cancelled");
                if (!result.ok) return fail("the bundle '" + bundle.id + "' could not be downloaded: " + result.error);
                std::string error;
                std::optional<std::vector<ContentBundleEntry>> entries = self->Check(bundle, result.bytes, error);
                if (!entries) return fail(error);
                // The cache file comes before the entries in memory, so a bundle that could not be
                // stored is not reported as present.
                if (!WriteContentFileAtomically(self->CacheRoot() + "/" + CachedName(bundle), result.bytes.data(), result.bytes.size(), error))
                    return fail(error);
                // Assigns rather than emplaces: two downloads asked for at the same time can both
                // fetch the same bundle, and the later one replaces the entries.
                self->bundles[bundle.id] = std::move(*entries);
                state->completed += bundle.size;
                // Goes on with the shortened queue. With bundles of 100 and 200 bytes, completed
                // is 100 when the second starts and 300 when the empty queue ends the download.
                FetchNext(self, state, std::move(queue));
            });
    }
};

// A fraction from 0 to 1, not a number up to 100: 150 of 300 bytes gives 0.5. With nothing to
// download there is no ratio, so it goes from 0 straight to 1 when done.
float ContentDownloadStatus::Percent() const {
    if (totalBytes == 0) return isDone ? 1.0f : 0.0f;
    return static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes));
}

ContentDownloadStatus ContentDownload::Status() const {
    ContentDownloadStatus status;
    status.totalBytes = state_->total;
    // Both caps keep progress within the total: with 100 completed, a current size of 200 and 250
    // received, the sum is 100 + 200 = 300.
    uint64_t current = state_->current ? std::min(state_->current->ReceivedBytes(), state_->currentSize) : 0;
    status.downloadedBytes = std::min(state_->total, state_->completed + current);
    status.isDone = state_->done;
    return status;
}
bool ContentDownload::Succeeded() const { return state_->done && state_->error.empty(); }
const std::string& ContentDownload::Error() const { return state_->error; }
void ContentDownload::Cancel() {
    state_->cancelled = true;
    if (state_->current) state_->current->Cancel();
}

RemoteContentStore::RemoteContentStore(std::shared_ptr<IContentSource> source, std::string cacheFolder, ContentLimits limits)
    : impl_(std::make_shared<Impl>()) {
    impl_->source = std::move(source);
    impl_->cacheFolder = std::move(cacheFolder);
    impl_->limits = limits;
}

RemoteContentStore::~RemoteContentStore() {
    // Its downloads end here, cancelled: no answer comes to a closed store.
    for (const auto& download : impl_->downloads) {
        if (download->done) continue;
        // Cancel reaches the fetch through current, so it has to come before the reset. Marking
        // the state done makes a completion that still arrives leave it alone.
        ContentDownload(download).Cancel();
        download->current.reset();
        download->error = "cancelled";
        download->done = true;
    }
}

std::string RemoteContentStore::Initialize(const std::string& bucket, const std::string& badge) {
    // Both names become folders in the cache and parts of the source path, so they are checked
    // before either is stored.
    if (!IsPlainName(bucket) || !IsPlainName(badge)) return "the bucket '" + bucket + "' or badge '" + badge + "' is not a plain name";
    impl_->bucket = bucket;
    impl_->badge = badge;
    // CacheRoot is built from the bucket and badge, so they are set before this read. Having no
    // cached catalogue is not an error: the store starts with an empty one.
    ContentFetchResult cached = ReadContentFile(impl_->CacheRoot(), "catalog.json", impl_->limits.maxCatalogBytes);
    if (cached.ok) {
        try {
            impl_->catalog = ParseContentCatalog(std::string_view(reinterpret_cast<const char*>(cached.bytes.data()), cached.bytes.size()),
                                                 impl_->limits);
            impl_->hasCatalog = true;
        } catch (const ContentFormatError&) {
            // A damaged cached catalogue is as good as none: the check fetches it again.
        }
    }
    return {};
}

// Changes nothing in use; it only sets or clears pending. A fetch or parse that fails leaves
// pending as it was.
void RemoteContentStore::CheckForCatalogUpdates(CheckDone done) {
    const std::string path = impl_->Prefix() + "/catalog.json";
    // A closed store answers nothing (its owner went with it).
    impl_->source->Fetch(path, impl_->limits.maxCatalogBytes, impl_->limits.stallTimeoutSeconds,
                        [weakSelf = std::weak_ptr<Impl>(impl_), path, done = std::move(done)](ContentFetchResult result) {
                            const std::shared_ptr<Impl> self = weakSelf.lock();
                            if (!self) return;
                            if (!result.ok) return done(false, {}, "the catalogue " + path + " could not be fetched: " + result.error);
                            try {
                                ContentCatalog fetched = ParseContentCatalog(
                                    std::string_view(reinterpret_cast<const char*>(result.bytes.data()), result.bytes.size()), self->limits);
                                // Compares the serialised form of both, so a source file that
                                // differs merely in spacing is not taken for a newer catalogue.
                                if (self->hasCatalog && SerializeContentCatalog(fetched) == SerializeContentCatalog(self->catalog)) {
                                    // The source is back at the catalogue in use, so one found by
                                    // an earlier check must not be applied any more.
                                    self->pending.reset();
                                    return done(true, {}, {});
                                }
                                self->pending = std::move(fetched);
                                done(true, {self->Prefix()}, {});
                            } catch (const ContentFormatError& e) {
                                done(false, {}, "the catalogue " + path + " is refused: " + e.what());
                            }
                        });
}

void RemoteContentStore::UpdateCatalogs(UpdateDone done) {
    // Answered on a later frame like every other operation; not at all once the store is closed.
    rx::Scheduler::MainThread().Schedule([weakSelf = std::weak_ptr<Impl>(impl_), done = std::move(done)] {
        const std::shared_ptr<Impl> self = weakSelf.lock();
        if (!self) return;
        // Nothing newer was found, which counts as success, so callers may update without looking
        // at the check's ids.
        if (!self->pending) return done(true, {});
        const std::string text = SerializeContentCatalog(*self->pending);
        std::string error;
        // Written before the switch: if the cache cannot take it, the old catalogue stays in use
        // and the pending one remains for another try.
        if (!WriteContentFileAtomically(self->CacheRoot() + "/catalog.json", text.data(), text.size(), error)) return done(false, error);
        self->catalog = std::move(*self->pending);
        self->pending.reset();
        self->hasCatalog = true;
        // The entries were checked against the old catalogue and are kept by bundle id, which may
        // now stand for other contents. The next use checks the cached files anew. Pointers given
        // out by BundleEntries end here.
        self->bundles.clear();
        done(true, {});
    });
}

const ContentCatalog& RemoteContentStore::Catalog() const { return impl_->catalog; }
const ContentLimits& RemoteContentStore::Limits() const { return impl_->limits; }

namespace {
// Lists each bundle once, in the order first met: three assets in bundles a, b and a give a and b.
// Without this, shared bundles would be counted and fetched twice. A location whose bundle the
// catalogue lacks is passed over.
std::vector<ContentBundleInfo> BundlesOf(const ContentCatalog& catalog, const std::vector<ContentAssetInfo>& locations) {
    std::vector<ContentBundleInfo> out;
    for (const ContentAssetInfo& location : locations) {
        const ContentBundleInfo* bundle = catalog.Bundle(location.bundle);
        if (bundle && std::none_of(out.begin(), out.end(), [&](const ContentBundleInfo& b) { return b.id == bundle->id; }))
            out.push_back(*bundle);
    }
    return out;
}
}  // namespace

// May read and hash cached files through Cached, so the first call for a key can cost far more
// than later ones.
uint64_t RemoteContentStore::DownloadSize(const std::string& key) {
    uint64_t size = 0;
    for (const ContentBundleInfo& bundle : BundlesOf(impl_->catalog, impl_->catalog.Locations({key})))
        if (!impl_->Cached(bundle)) size += bundle.size;
    return size;
}

std::shared_ptr<ContentDownload> RemoteContentStore::DownloadDependencies(const std::vector<ContentAssetInfo>& locations) {
    auto state = std::make_shared<ContentDownload::State>();
    std::vector<ContentBundleInfo> queue;
    for (const ContentBundleInfo& bundle : BundlesOf(impl_->catalog, locations)) {
        if (impl_->Cached(bundle)) continue;
        state->total += bundle.size;
        queue.push_back(bundle);
    }
    impl_->downloads.push_back(state);
    // With everything cached the queue is empty and the download is already done when the handle
    // is returned.
    Impl::FetchNext(impl_, state, std::move(queue));
    return std::make_shared<ContentDownload>(state);
}

const std::vector<ContentBundleEntry>* RemoteContentStore::BundleEntries(const std::string& bundleId, std::string& error) {
    const ContentBundleInfo* bundle = impl_->catalog.Bundle(bundleId);
    if (!bundle) {
        error = "the catalogue lists no bundle '" + bundleId + "'";
        return nullptr;
    }
    if (!impl_->Cached(*bundle)) {
        error = "the bundle '" + bundleId + "' has not been downloaded";
        return nullptr;
    }
    // Cached has just put the bundle in the map, so at() finds it. The pointer leads into the
    // store's own map and must not be kept across UpdateCatalogs or the store's end.
    return &impl_->bundles.at(bundleId);
}

}  // namespace airport::platform

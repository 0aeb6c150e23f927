/*
 * Holds one shared State with the bucket, the badge, the content system in use and a readiness
 * flag, and answers the static accessors from it. Initialize settles the bucket and badge first,
 * hands them to the content system and raises the flag when that reports success;
 * MarkReadyWithLocalContent raises the same flag directly. LocalContentSystem posts its answers to
 * the main-thread scheduler, so callers get them after the call, as IContentSystem demands.
 */
#include "game/services/startup/ContentRuntimeConfig.h"

#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "rx/Scheduler.h"

namespace airport {
namespace {

struct State {
    ReadinessFlag initialized{"ContentRuntimeConfig.ContentInitialized"};
    std::string bucketId;
    std::string badgeName;
    // SetContentSystem turns null into a fresh local system, so this pointer is never empty and
    // ContentSystem can dereference it unchecked.
    std::shared_ptr<IContentSystem> system = std::make_shared<LocalContentSystem>();
};
std::unique_ptr<State>& Get() {
    static auto state = std::make_unique<State>();
    return state;
}
const RuntimeReset kReset("services.ContentRuntimeConfig", [] { Get() = std::make_unique<State>(); });

}  // namespace

// There is nothing to set up, so the bucket and badge are ignored and the error callback is never
// used.
void LocalContentSystem::Initialize(const std::string&, const std::string&, std::function<void()> onDone, std::function<void(const std::string&)>) {
    rx::Scheduler::MainThread().Schedule(std::move(onDone));
}

namespace {
void AnswerLater(std::function<void()> action) { rx::Scheduler::MainThread().Schedule(std::move(action)); }

class FinishedDownload : public IContentDownload {
public:
    // Zero of zero bytes gives no ratio, so completion is stated outright as done and 1.0; a
    // progress reader finishes on its first read.
    ContentDownloadStatus GetDownloadStatus() const override { return {0, 0, true, 1.0f}; }
    bool Succeeded() const override { return true; }
    std::string Error() const override { return {}; }
    void Release() override {}
};
}  // namespace

void LocalContentSystem::CheckForCatalogUpdates(std::function<void(ContentAnswer<std::vector<std::string>>)> done) {
    AnswerLater([done = std::move(done)] { done({true, {}, {}}); });
}
void LocalContentSystem::UpdateCatalogs(std::function<void(ContentAnswer<bool>)> done) {
    AnswerLater([done = std::move(done)] { done({true, true, {}}); });
}
bool LocalContentSystem::LocatorsKnowKey(const std::string&) const { return false; }
void LocalContentSystem::GetDownloadSize(const std::string&, std::function<void(ContentAnswer<int64_t>)> done) {
    AnswerLater([done = std::move(done)] { done({true, 0, {}}); });
}
void LocalContentSystem::LoadResourceLocations(const std::vector<std::string>&, const std::string&,
                                               std::function<void(ContentAnswer<std::vector<ContentLocation>>)> done) {
    AnswerLater([done = std::move(done)] { done({true, {}, {}}); });
}
std::shared_ptr<IContentDownload> LocalContentSystem::DownloadDependencies(const std::vector<ContentLocation>&) {
    return std::make_shared<FinishedDownload>();
}
void LocalContentSystem::LoadAsset(const ContentLocation& location, std::function<void(ContentAnswer<ServerUpdatableConfig*>)> done) {
    // The key is copied because the location is only borrowed and the answer runs after this call
    // has returned.
    AnswerLater([key = location.key, done = std::move(done)] { done({false, nullptr, "the content pack has no downloadable asset " + key}); });
}

IContentSystem& ContentRuntimeConfig::ContentSystem() { return *Get()->system; }

void ContentRuntimeConfig::SetContentSystem(std::shared_ptr<IContentSystem> system) {
    Get()->system = system ? std::move(system) : std::make_shared<LocalContentSystem>();
}

const std::string& ContentRuntimeConfig::BucketId() { return Get()->bucketId; }
const std::string& ContentRuntimeConfig::BadgeName() { return Get()->badgeName; }
void ContentRuntimeConfig::SetBucketId(std::string bucketId) { Get()->bucketId = std::move(bucketId); }
void ContentRuntimeConfig::SetBadgeName(std::string badge) { Get()->badgeName = std::move(badge); }

const rx::IReadOnlyReactiveProperty<bool>& ContentRuntimeConfig::ContentInitialized() { return Get()->initialized; }

rx::Observable<rx::Unit> ContentRuntimeConfig::Initialize(std::optional<CcdConfig> ccdConfig) {
    return rx::Observable<rx::Unit>::Create([ccdConfig = std::move(ccdConfig)](const rx::ObserverPtr<rx::Unit>& down) {
        // An empty id counts as missing, each field by itself: a record with bucketId "" and
        // badgeName "beta" gives the default bucket with badge "beta".
        SetBucketId(ccdConfig && !ccdConfig->bucketId.empty() ? ccdConfig->bucketId : kDefaultBucketId);
        SetBadgeName(ccdConfig && !ccdConfig->badgeName.empty() ? ccdConfig->badgeName : kDefaultBadgeName);
        std::shared_ptr<IContentSystem> system = Get()->system;
        system->Initialize(
            BucketId(), BadgeName(),
            [down] {
                // Raised before the value goes down, so a subscriber reading ContentInitialized in
                // its handler finds it true.
                Get()->initialized.Raise();
                down->OnNext(rx::Unit{});
                down->OnCompleted();
            },
            [down](const std::string& error) { down->OnError(std::make_exception_ptr(std::runtime_error(error))); });
        // Nothing to dispose: unsubscribing does not stop the initialisation, and the flag still
        // rises on success.
        return rx::Disposable();
    });
}

void ContentRuntimeConfig::MarkReadyWithLocalContent() { Get()->initialized.Raise(); }

}  // namespace airport

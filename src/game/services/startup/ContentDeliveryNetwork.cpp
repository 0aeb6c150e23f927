/*
 * Brings remote content into the running game: it updates the content catalogues, downloads the
 * bundles of the given airlines and merges the loaded config assets into the game's shared tables.
 * Subscribing to the stream from UpdateAllContent creates one CdnRun, which stays alive through
 * the callbacks that capture it. StartReadySteps starts the steps whose requirements are met,
 * RunStep does their work, and StepDone records the result and looks for newly ready steps until
 * the stream completes. The first failure, or disposing the subscription, sets `ended`, which late
 * answers check before going on. Progress, time-out and save step sit in CdnState, outside any
 * single run.
 */
#include "game/services/startup/ContentDeliveryNetwork.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelRewardTable.h"
#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/Livery.h"
#include "game/data/config/MissionData.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/GameAssetCache.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/profiler/EmbeddedProfiler.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/startup/ContentRuntimeConfig.h"
#include "game/services/startup/FirstLoading.h"
#include "rx/FrameStreams.h"
#include "rx/ReactiveProperty.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

// State that outlives a single run: what the static accessors publish, the settings that callers
// make, and the wait for the skins. It has one instance, so runs that overlap would write to the
// same properties.
struct CdnPublished {
    rx::ReactiveProperty<bool> downloadInProgress{false};
    // Written on each frame by each watched download. Airlines download side by side, so with
    // several at once this shows the last one to report, not a sum.
    rx::ReactiveProperty<float> downloadProgression{0.0f};
    // The key whose size check started last. It is set before anything is fetched, so a key that
    // is unknown or needs no download appears here too.
    rx::ReactiveProperty<std::string> downloadedKey{std::string()};
    // Serves two limits: how long Ask waits for an answer, and how long a download may go without
    // receiving a byte.
    TimeSpan timeout = TimeSpan::FromSeconds(30.0);
    std::function<void()> saveStep;
    bool quiet = false;
    // The deferred skins' wait for ContentLoaded, kept for the run.
    rx::Disposable skinsWait;
};
// Held through a pointer so that a reset can swap the whole object. References from
// DownloadInProgress and the other property accessors point into the current object, so they must
// be fetched again after a reset.
std::unique_ptr<CdnPublished>& CdnState() {
    static auto state = std::make_unique<CdnPublished>();
    return state;
}
const RuntimeReset kReset("services.ContentDeliveryNetwork", [] {
    // The wait is ended explicitly before its owner is replaced, so skins from before the reset
    // cannot be added to the tables afterwards. The new object also brings back the 30 s time-out
    // and an empty save step.
    CdnState()->skinsWait.Dispose();
    CdnState() = std::make_unique<CdnPublished>();
});

// With only the built-in catalogue nothing is downloaded: its lines are verbose, so that a run
// without remote content keeps to the game's own lines.
void CdnLog(const std::string& text) {
    if (CdnState()->quiet) engine::Debug::LogVerbose("[CDN] " + text);
    else engine::Debug::Log("[CDN] " + text);
}

// Wraps the reason as a runtime_error inside an exception of type E, so the subscriber can tell by
// type which stage failed and still reach the text through the inner exception. As a plain
// function pointer (CdnFailureOf) it lets each request name its own exception type.
template <class E>
std::exception_ptr CdnFailure(const std::string& reason) {
    return std::make_exception_ptr(E(std::make_exception_ptr(std::runtime_error(reason))));
}
using CdnFailureOf = std::exception_ptr (*)(const std::string&);

// The values index kCdnSpans, kCdnRequired, `flags` and `started`, so a new step goes before
// kStepCount and needs an entry at the same position in both tables.
enum CdnStep { kAirlines, kLeveling, kPasses, kLiveries, kSkins, kMissions, kObjectives, kCurrencies, kDailyRewards, kStepCount };
const char* const kCdnSpans[kStepCount] = {
    "ContentDeliveryNetwork.DownloadNewAirline",       "ContentDeliveryNetwork.AddNewBuildablesLevelingData",
    "ContentDeliveryNetwork.AddNewAirlinePasses",      "ContentDeliveryNetwork.AddNewLiveries",
    "ContentDeliveryNetwork.AddNewBuildableSkins",     "ContentDeliveryNetwork.AddNewEventMissions",
    "ContentDeliveryNetwork.AddNewContractObjectives", "ContentDeliveryNetwork.AddRemoveCurrencies",
    "ContentDeliveryNetwork.AddDailyRewards"};
// Steps that must be done before the step at this index may start. Airlines and currencies need
// nothing and start together; daily rewards wait for airlines, skins and liveries. A cycle here
// would leave its steps unstarted and the stream without an end.
const std::vector<int> kCdnRequired[kStepCount] = {{}, {kAirlines}, {kAirlines}, {kAirlines}, {kAirlines}, {kAirlines}, {kAirlines}, {}, {kAirlines, kSkins, kLiveries}};

// One update: its observer, its steps' flags, and the first error that ends it.
struct CdnRun : std::enable_shared_from_this<CdnRun> {
    rx::ObserverPtr<rx::Unit> down;
    IContentSystem* system = nullptr;
    // Set once, by completion, failure or disposal, and never cleared. Code that resumes after a
    // callback or after notifying the subscriber has to look at it first.
    bool ended = false;
    // Finished steps, whereas `started` marks steps already handed to RunStep. Both are needed,
    // because a step that is still loading must neither be started again nor satisfy a
    // requirement.
    bool flags[kStepCount] = {};
    bool started[kStepCount] = {};
    int done = 0;
    // Timers and next-frame subscriptions, kept so that ending the run can cancel them.
    std::vector<rx::Disposable> held;
    std::vector<std::string> airlineKeys;

    // Ends the run with an error. `ended` is set before the disposals and before OnError, so
    // anything they trigger in turn finds the run closed, and a second failure is dropped instead
    // of reaching the subscriber.
    void Fail(std::exception_ptr error) {
        if (ended) return;
        ended = true;
        for (rx::Disposable& d : held) d.Dispose();
        down->OnError(error);
    }

    // Asks the content system once; the first of its answer and the time-out counts.
    template <class T>
    void Ask(std::function<void(std::function<void(ContentAnswer<T>)>)> start, CdnFailureOf failure, std::function<void(T)> then) {
        auto self = shared_from_this();
        // Shared by the timer and the answer, so whichever comes second sees that the request is
        // settled. It is a plain bool without a lock, so answers are expected on the main thread,
        // where the timer fires.
        auto answered = std::make_shared<bool>(false);
        auto timer = std::make_shared<rx::Disposable>();
        // Read once per request: a later SetRequestTimeout affects only requests made after it.
        const TimeSpan due = CdnState()->timeout;
        *timer = rx::Timer(due, rx::Scheduler::MainThreadRealTime()).Subscribe([self, answered, failure, due](int64_t) {
            if (*answered) return;
            *answered = true;
            self->Fail(failure("the content system gave no answer for " + std::to_string(due.TotalSeconds()) + " s"));
        });
        // The timer is armed and stored before the request starts, because the content system may
        // answer inside `start` itself, and that answer has to find a timer to dispose.
        held.push_back(*timer);
        start([self, answered, timer, failure, then = std::move(then)](ContentAnswer<T> answer) {
            // An answer that arrives after the time-out or after the end of the run is dropped, so
            // `then` cannot continue a closed run.
            if (*answered || self->ended) return;
            *answered = true;
            timer->Dispose();
            if (!answer.succeeded) return self->Fail(failure(answer.error));
            then(std::move(answer.result));
        });
    }

    void StartReadySteps();
    void RunStep(int step);
    // Marks a step as finished and moves the run on. A run that succeeds emits ten times: once
    // when the catalogues are ready and once for each of the nine steps, followed by OnCompleted.
    void StepDone(int step) {
        if (ended) return;
        EmbeddedProfiler::StopMeasure(kCdnSpans[step]);
        flags[step] = true;
        ++done;
        down->OnNext(rx::Unit{});
        // The subscriber may dispose the stream from within OnNext, so the flag is checked again
        // before completing or starting more steps.
        if (ended) return;
        if (done == kStepCount) {
            // Set before the notifications below, so a subscriber that disposes in reaction to
            // them finds nothing left to cancel.
            ended = true;
            CdnState()->downloadInProgress.SetValue(false);
            FirstLoading::EndLoadingAirlines();
            EmbeddedProfiler::StopMeasure("ContentDeliveryNetwork.DownloadOtherContents");
            down->OnCompleted();
            return;
        }
        StartReadySteps();
    }

    // Algorithm of one key's bundles: size, locations, download watched frame by frame.
    void DownloadDependenciesForKey(const std::string& key, std::function<void()> then);
    void WatchDownload(const std::string& key, std::shared_ptr<IContentDownload> download, uint64_t lastBytes,
                       std::chrono::steady_clock::time_point lastProgress, std::function<void()> then);
    void DownloadNewAirline(const std::string& key, std::function<void()> then);

    // Every asset of class T carrying all the keys, loaded one at a time in catalogue order.
    template <class T>
    void LoadAssets(std::vector<std::string> keys, std::function<void(std::vector<T*>)> then) {
        auto self = shared_from_this();
        Ask<std::vector<ContentLocation>>(
            [self, keys](auto answer) { self->system->LoadResourceLocations(keys, "", std::move(answer)); },
            &CdnFailure<CDNContentDownloadFailedException>,
            [self, then = std::move(then)](std::vector<ContentLocation> locations) {
                self->LoadEach<T>(std::make_shared<std::vector<ContentLocation>>(std::move(locations)), 0, std::make_shared<std::vector<T*>>(), then);
            });
    }
    template <class T>
    void LoadEach(std::shared_ptr<std::vector<ContentLocation>> locations, size_t index, std::shared_ptr<std::vector<T*>> results,
                  std::function<void(std::vector<T*>)> then) {
        // Also covers an empty location list: `then` gets an empty vector, so a label that no
        // asset carries counts as a successful step with nothing to add.
        if (index == locations->size()) return then(std::move(*results));
        auto self = shared_from_this();
        const ContentLocation location = (*locations)[index];
        Ask<ServerUpdatableConfig*>(
            [self, location](auto answer) { self->system->LoadAsset(location, std::move(answer)); },
            &CdnFailure<CDNContentDownloadFailedException>,
            [self, locations, index, results, then](ServerUpdatableConfig* asset) {
                // A null asset ends the whole run, while an asset of another class is merely left
                // out. With five locations of which two hold a Livery, a Livery load gives two
                // results and no error.
                if (!asset) return self->Fail(CdnFailure<CDNContentDownloadFailedException>("an asset loaded as nothing"));
                // Assets of other classes under the same labels are not this step's.
                if (T* typed = dynamic_cast<T*>(asset)) results->push_back(typed);
                // The next asset is asked for only once this one has been stored, which keeps the
                // results in catalogue order. It also gives each asset a time-out of its own.
                self->LoadEach<T>(locations, index + 1, results, then);
            });
    }

    // A merge: start text, the assets, count text, then applied.
    template <class T>
    void Merge(std::function<void()> finished, std::vector<std::string> keys, const std::string& startText, const std::string& countText,
               std::function<void(const std::vector<T*>&)> apply, bool countAfter = false) {
        CdnLog(startText);
        LoadAssets<T>(std::move(keys), [finished = std::move(finished), countText, apply = std::move(apply), countAfter](std::vector<T*> assets) {
            std::string count = countText;
            // The count text must contain "{0}": without it find gives npos and replace throws
            // out_of_range. With three assets "{0} missions found" becomes "3 missions found".
            // Only assets of class T are counted.
            count.replace(count.find("{0}"), 3, std::to_string(assets.size()));
            if (!countAfter) CdnLog(count);
            apply(assets);
            if (countAfter) CdnLog(count);
            // Called after `apply`, so steps that depend on this one find the tables already
            // filled.
            finished();
        });
    }
    template <class T>
    void MergeStep(int step, std::vector<std::string> keys, const std::string& startText, const std::string& countText,
                   std::function<void(const std::vector<T*>&)> apply, bool countAfter = false) {
        auto self = shared_from_this();
        Merge<T>([self, step] { self->StepDone(step); }, std::move(keys), startText, countText, std::move(apply), countAfter);
    }
};

// Fetches what is missing for one key and then calls `then`. An unknown key, a size of zero, and a
// location lookup that fails or finds nothing are not errors here: they skip the download and go
// on. A failed size request or a failed download ends the run.
void CdnRun::DownloadDependenciesForKey(const std::string& key, std::function<void()> then) {
    CdnLog("Check download size for key " + key + "...");
    CdnState()->downloadedKey.SetValue(key);
    if (!system->LocatorsKnowKey(key)) {
        CdnLog(key + " is invalid: no asset of the content catalogues carries this key");
        // Scheduled instead of called directly, so the caller's loop over the airlines is not
        // interrupted by the continuation. The run may have ended by the time it executes, which
        // is why DownloadNewAirline checks `ended` first.
        rx::Scheduler::MainThread().Schedule(std::move(then));
        return;
    }
    auto self = shared_from_this();
    Ask<int64_t>([self, key](auto answer) { self->system->GetDownloadSize(key, std::move(answer)); },
                 &CdnFailure<CDNDownloadSizeFetchFailedException>, [self, key, then = std::move(then)](int64_t size) {
                     CdnLog("Download size for key " + key + " is " + std::to_string(size) + " bytes.");
                     const bool needed = size > 0;
                     self->system->LoadResourceLocations({key}, "", [self, key, needed, then](ContentAnswer<std::vector<ContentLocation>> found) {
                         if (self->ended) return;
                         if (!found.succeeded || found.result.empty() || !needed) return then();
                         CdnLog("Download new dependencies for " + key + "...");
                         std::shared_ptr<IContentDownload> download = self->system->DownloadDependencies(found.result);
                         // Raised only when there are bytes to fetch. It stays up across the
                         // airlines and the merges that follow, and StepDone lowers it when the
                         // last step is done.
                         if (download->GetDownloadStatus().totalBytes > 0) CdnState()->downloadInProgress.SetValue(true);
                         // Starting from zero bytes and the current time means that a download
                         // which never receives its first byte also runs into the time-out.
                         self->WatchDownload(key, download, 0, std::chrono::steady_clock::now(), then);
                     });
                 });
}

// Polls one download, once per frame, until it is done or stalls. The last byte count and its time
// travel as arguments, so downloads running side by side each have their own stall clock.
void CdnRun::WatchDownload(const std::string& key, std::shared_ptr<IContentDownload> download, uint64_t lastBytes,
                        std::chrono::steady_clock::time_point lastProgress, std::function<void()> then) {
    if (ended) {
        download->Release();
        return;
    }
    const ContentDownloadStatus status = download->GetDownloadStatus();
    CdnState()->downloadProgression.SetValue(status.percent);
    if (status.isDone) {
        // The outcome and the error text are copied out before Release gives the download up.
        const bool succeeded = download->Succeeded();
        const std::string error = download->Error();
        download->Release();
        if (!succeeded) return Fail(CdnFailure<CDNContentDownloadFailedException>(error));
        CdnLog("Dependencies downloaded for key " + key);
        return then();
    }
    const auto now = std::chrono::steady_clock::now();
    // Progress restarts the clock, so the limit is on silence and not on total time. With 30 s, a
    // slow download may take ten minutes as long as its byte count changes at least once in each
    // 30 s.
    if (status.downloadedBytes != lastBytes) {
        lastBytes = status.downloadedBytes;
        lastProgress = now;
    } else if (std::chrono::duration<double>(now - lastProgress).count() >= CdnState()->timeout.TotalSeconds()) {
        download->Release();
        return Fail(CdnFailure<CDNContentDownloadFailedException>("the download of " + key + " made no progress for " +
                                                                std::to_string(CdnState()->timeout.TotalSeconds()) + " s"));
    }
    auto self = shared_from_this();
    held.push_back(rx::NextFrame().Subscribe([self, key, download, lastBytes, lastProgress, then](const rx::Unit&) {
        self->WatchDownload(key, download, lastBytes, lastProgress, then);
    }));
}

// Downloads one airline's bundles, then loads its Airline configs and its buildables side by side.
// The bundles come first because the assets are loaded from them.
void CdnRun::DownloadNewAirline(const std::string& key, std::function<void()> then) {
    auto self = shared_from_this();
    DownloadDependenciesForKey(key, [self, key, then] {
        if (self->ended) return;
        // One count for each of the two loads below; the second to finish calls `then`, whichever
        // it is. If either fails the run ends and `then` is not called.
        auto remaining = std::make_shared<int>(2);
        auto half = [remaining, then] {
            if (--*remaining == 0) then();
        };
        self->Merge<Airline>(half, {key, "AirlineData"}, "Adding new airline " + key + " to the game...", "{0} airline config found",
                             [](const std::vector<Airline*>& airlines) {
                                 for (Airline* airline : airlines) GameData::AllAirlines().push_back(airline);
                             });
        self->LoadAssets<BuildableConfiguration>({key, "CdnBuildable"}, [half](std::vector<BuildableConfiguration*> buildables) {
            GameAssetCache::AddAirlineBuildables(buildables);
            half();
        });
    });
}

// Starts the work of one step and returns; the end is reported through StepDone, which also stops
// the measurement begun here. A case that never reached StepDone would hold back its dependents
// and the completion of the stream.
void CdnRun::RunStep(int step) {
    EmbeddedProfiler::StartMeasure(kCdnSpans[step]);
    auto self = shared_from_this();
    switch (step) {
        case kAirlines: {
            const auto keys = std::make_shared<std::vector<std::string>>(airlineKeys);
            // Without airlines no callback would ever bring the counter to zero, and the seven
            // steps that require kAirlines would wait for good. The step is therefore reported as
            // done on a later main-thread turn.
            if (keys->empty()) {
                rx::Scheduler::MainThread().Schedule([self] { self->StepDone(kAirlines); });
                return;
            }
            // Holds the full number of keys before the first download starts, so an airline that
            // finishes at once cannot end the step while others have yet to begin.
            auto remaining = std::make_shared<size_t>(keys->size());
            for (const std::string& key : *keys)
                DownloadNewAirline(key, [self, remaining] {
                    if (--*remaining == 0) self->StepDone(kAirlines);
                });
            return;
        }
        case kLeveling:
            return MergeStep<BuildableLevelingData>(step, {"BuildableLevelingData"}, "Adding new buildable leveling data to game...",
                                                "{0} buildable leveling config found", [](const std::vector<BuildableLevelingData*>& data) {
                                                    const ContentPack* pack = ContentPack::Current();
                                                    const BuilderConfigInfo* builder = pack ? pack->Get<BuilderConfigInfo>() : nullptr;
                                                    // The table belongs to the current content pack and
                                                    // may be absent. The data is then left out with a
                                                    // warning, but the step still counts as done and the
                                                    // update goes on.
                                                    if (builder && builder->LevelingData()) builder->LevelingData()->AddLevelingData(data);
                                                    else if (!data.empty())
                                                        engine::Debug::LogWarning("[CDN] No buildable level-reward table to add leveling data to");
                                                });
        case kPasses:
            return MergeStep<AirlinePassConfig>(step, {"AirlinePassData"}, "Adding new airline passes to game...", "{0} airline pass config found",
                                            [](const std::vector<AirlinePassConfig*>& passes) {
                                                for (AirlinePassConfig* pass : passes) GameData::AllAirlinePasses().push_back(pass);
                                            });
        case kLiveries:
            return MergeStep<Livery>(step, {"LiveryData"}, "Adding new aircraft liveries to game...", "{0} aircraft liveries found",
                                 [](const std::vector<Livery*>& liveries) {
                                     for (Livery* livery : liveries) GameData::AddRemoteLivery(livery);
                                 });
        // The step is done as soon as its skins are loaded, while attaching them waits for
        // ContentLoaded. Steps that require kSkins therefore cannot count on finding the skins in
        // GameData::AllBuildableSkins.
        case kSkins:
            return MergeStep<BuildableSkin>(step, {"BuildableSkin"}, "Adding new buildable skin data to game...", "{0} buildable skins found",
                                        [](const std::vector<BuildableSkin*>& skins) {
                                            if (skins.empty()) return;
                                            // Drops the wait of an earlier update, so that its
                                            // skins are not added on top of the new ones. An
                                            // update that finds no skins returns above and leaves
                                            // that wait in place.
                                            CdnState()->skinsWait.Dispose();
                                            // Kept in CdnState and not in `held`, because the wait
                                            // may have to last beyond the end of the run. Take(1)
                                            // makes it fire once, so the skins are not added again
                                            // if ContentLoaded changes later.
                                            CdnState()->skinsWait = rx::Observable<bool>(GameInitializationStatus::ContentLoaded())
                                                                     .Where([](bool loaded) { return loaded; })
                                                                     .Take(1)
                                                                     .Subscribe([skins](bool) {
                                                                         for (BuildableSkin* skin : skins) {
                                                                             BuildableViewInfo* view = nullptr;
                                                                             for (BuildableConfiguration* buildable : GameData::AllBuildables()) {
                                                                                 BuildableViewInfo* candidate = buildable->Template().ViewInfo();
                                                                                 // Views are matched by id, not by pointer, and the
                                                                                 // first buildable that fits is used. A skin without
                                                                                 // a view of its own matches nothing and is skipped
                                                                                 // with the warning below.
                                                                                 if (candidate && skin->BuildableView() &&
                                                                                     candidate->Id() == skin->BuildableView()->Id()) {
                                                                                     view = candidate;
                                                                                     break;
                                                                                 }
                                                                             }
                                                                             if (!view) {
                                                                                 engine::Debug::LogWarning("[CDN] The skin " + skin->Id() +
                                                                                                           " fits no loaded buildable: skipped");
                                                                                 continue;
                                                                             }
                                                                             view->AddAdditionalSkin(skin);
                                                                             GameData::AllBuildableSkins().push_back(skin);
                                                                         }
                                                                     });
                                        });
        case kMissions:
            // An asset must carry both labels: one marked "Mission" but not "Event" is not loaded
            // here.
            return MergeStep<MissionData>(step, {"Mission", "Event"}, "Adding new missions to game...", "{0} missions found",
                                      [](const std::vector<MissionData*>& missions) {
                                          for (MissionData* mission : missions) GameData::AllMissions().push_back(mission);
                                      });
        case kObjectives:
            return MergeStep<ContractObjectiveData>(step, {"ContractObjectiveData"}, "Adding new contract objectives data to game...",
                                                "{0} contract objectives data found", [](const std::vector<ContractObjectiveData*>& objectives) {
                                                    for (ContractObjectiveData* objective : objectives)
                                                        GameData::AllContractObjectives().push_back(objective);
                                                });
        case kCurrencies:
            // The label does not select currencies by itself; the class check in LoadEach keeps
            // only the CurrencyInfo assets among those found under it.
            return MergeStep<CurrencyInfo>(step, {"Configuration"}, "Adding currencies to game...", "{0} currencies found",
                                       [](const std::vector<CurrencyInfo*>& currencies) {
                                           for (CurrencyInfo* currency : currencies) CurrencyManager::SetRemoteCurrency(currency);
                                       });
        case kDailyRewards:
            return MergeStep<DailyRewardsInfo>(
                step, {"DailyRewardData"}, "Adding daily rewards to game...", "{0} daily rewards config found",
                [](const std::vector<DailyRewardsInfo*>& configs) {
                    // Only one config can be active, so the first in catalogue order is used and
                    // others are ignored. With none, the current config stays.
                    if (!configs.empty()) DailyRewardsManager::SetConfig(configs.front());
                },
                true);
        default:
            return;
    }
}

// Makes one pass over the steps in enum order. The first call starts airlines and currencies; once
// airlines are done, the next starts leveling, passes, liveries, skins, missions and objectives;
// daily rewards follow when both skins and liveries are finished.
void CdnRun::StartReadySteps() {
    for (int step = 0; step < kStepCount && !ended; ++step) {
        if (started[step]) continue;
        bool ready = true;
        for (int required : kCdnRequired[step]) ready = ready && flags[required];
        if (!ready) continue;
        // Set before RunStep, because a step that finishes at once comes back here through
        // StepDone, and that inner pass must not start it a second time.
        started[step] = true;
        RunStep(step);
    }
}

}  // namespace

// Airline loading is announced as soon as this is called, but the update itself begins on
// subscription. Each subscription makes a run of its own, with its own copy of the keys.
rx::Observable<rx::Unit> ContentDeliveryNetwork::UpdateAllContent(std::vector<std::string> airlineKeys) {
    FirstLoading::StartLoadingAirlines();
    return rx::Observable<rx::Unit>::Create([airlineKeys = std::move(airlineKeys)](const rx::ObserverPtr<rx::Unit>& down) {
        // Runs before any request to the content system, so whatever the caller has set up here
        // takes place before content changes.
        if (CdnState()->saveStep) CdnState()->saveStep();
        auto run = std::make_shared<CdnRun>();
        run->down = down;
        run->system = &ContentRuntimeConfig::ContentSystem();
        // Decided before the first CdnLog call below, which depends on it.
        CdnState()->quiet = dynamic_cast<LocalContentSystem*>(run->system) != nullptr;
        run->airlineKeys = airlineKeys;
        // Catalogue check and update.
        CdnLog("Check and update catalogs...");
        run->Ask<std::vector<std::string>>(
            [run](auto answer) { run->system->CheckForCatalogUpdates(std::move(answer)); }, &CdnFailure<CDNCatalogFetchFailedException>,
            [run](std::vector<std::string> ids) {
                // Shared by both ways out of the catalogue check, with or without updates. The
                // measurement started here is stopped in StepDone after the last step.
                auto startContent = [run] {
                    EmbeddedProfiler::StartMeasure("ContentDeliveryNetwork.DownloadOtherContents");
                    run->down->OnNext(rx::Unit{});
                    if (!run->ended) run->StartReadySteps();
                };
                // The ids serve only to tell whether there is anything to update; UpdateCatalogs
                // is not given the list.
                if (ids.empty()) {
                    CdnLog("No catalog updates");
                    return startContent();
                }
                CdnLog("Catalogs found");
                run->Ask<bool>([run](auto answer) { run->system->UpdateCatalogs(std::move(answer)); }, &CdnFailure<CDNCatalogUpdateFailedException>,
                               [startContent](bool) {
                                   CdnLog("Catalogs updated");
                                   startContent();
                               });
            });
        // Disposing ends the run silently, with neither an error nor a completion. `ended` is set
        // first, so callbacks still on their way find it closed. After completion or failure there
        // is nothing left to do.
        return rx::Disposable::Create([run] {
            if (run->ended) return;
            run->ended = true;
            for (rx::Disposable& d : run->held) d.Dispose();
        });
    });
}

const rx::IReadOnlyReactiveProperty<bool>& ContentDeliveryNetwork::DownloadInProgress() { return CdnState()->downloadInProgress; }
const rx::IReadOnlyReactiveProperty<float>& ContentDeliveryNetwork::DownloadProgression() { return CdnState()->downloadProgression; }
const rx::IReadOnlyReactiveProperty<std::string>& ContentDeliveryNetwork::DownloadedKey() { return CdnState()->downloadedKey; }
TimeSpan ContentDeliveryNetwork::RequestTimeout() { return CdnState()->timeout; }
// Requests already waiting keep the time-out they began with, but a running download reads the
// value again on each frame and follows the change at once.
void ContentDeliveryNetwork::SetRequestTimeout(TimeSpan timeout) { CdnState()->timeout = timeout; }
// The step is kept and runs at the start of each later subscription, not just the next one. An
// empty function switches it off, and a runtime reset clears it.
void ContentDeliveryNetwork::SetSaveStep(std::function<void()> arm) { CdnState()->saveStep = std::move(arm); }

}  // namespace airport

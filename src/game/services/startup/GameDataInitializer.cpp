/*
 * Brings the game data up in a fixed order: the configuration is loaded synchronously from the
 * content pack, then a reactive chain waits for the content system, updates the remote content and
 * runs the asset loads side by side. The asynchronous steps go through Stage, which reduces a step
 * to a single value or an error, so that SelectMany can string them together. Success raises
 * ContentLoaded and gathers the buildable skins, while a failure is logged and stored in the Error
 * status. Configure has to run before Initialize, and the chain reaches the object through a Ref
 * it checks, since the object may go first.
 */
#include "game/services/startup/GameDataInitializer.h"

#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/PlayerServiceData.h"

#include <memory>
#include <utility>

#include "base/ExceptionText.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameDataLists.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GameAircraftModels.h"
#include "game/data/config/GameDataInitializerInfo.h"
#include "game/data/profiler/EmbeddedProfiler.h"
#include "rx/TimeOperators.h"
#include "game/services/startup/ContentDeliveryNetwork.h"
#include "game/services/startup/ContentRuntimeConfig.h"
#include "game/data/core/GameAssetCache.h"

namespace airport {
namespace {

std::string Seconds(TimeSpan span) {
    const double seconds = span.TotalSeconds();
    std::string text = std::to_string(seconds);
    // "30.000000" -> "30", "0.500000" -> "0.5"
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stops the loop above, so the zero in "30." stays and only the point is removed.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + " s";
}

// A routine of the asset cache, run on the initializer's object, as a stream of its end.
using CacheRoutine = engine::Routine (*)(rx::ObserverPtr<rx::Unit>);

// Each subscription starts the routine anew and hands it the observer, through which the routine
// itself reports its end. Disposing the subscription stops the coroutine, which is how a stage's
// time-out also ends the work behind it.
rx::Observable<rx::Unit> RunRoutine(engine::Ref<GameDataInitializer> host, CacheRoutine routine) {
    return rx::Observable<rx::Unit>::Create([host, routine](const rx::ObserverPtr<rx::Unit>& down) {
        GameDataInitializer* initializer = host.Get();
        if (!initializer) {
            // An error rather than silence, so the surrounding stage fails at once instead of
            // waiting for its time-out.
            down->OnError(std::make_exception_ptr(std::runtime_error("the game-data initializer is gone")));
            return rx::Disposable();
        }
        engine::Coroutine started = initializer->StartCoroutine(routine(down));
        return rx::Disposable::Create([host, started] {
            // Looked up again, because the subscription can outlive the object.
            if (GameDataInitializer* alive = host.Get()) alive->StopCoroutine(started);
        });
    });
}

}  // namespace

// These accessors hand out the shared lists themselves, not copies: Configure assigns through
// them, and the variables below own the same items.
std::vector<std::string>& GameDataInitializer::FarmableAirlineIds() { return GameDataLists::Farmable().Items(); }
std::vector<std::string>& GameDataInitializer::UnlockableAirlineIds() { return GameDataLists::Unlockable().Items(); }
std::vector<std::string>& GameDataInitializer::AvailableFunnelIds() { return GameDataLists::Funnels().Items(); }
std::vector<std::string>& GameDataInitializer::RemoteAirlines() { return GameDataLists::Remote().Items(); }
StringListVariable& GameDataInitializer::FarmableAirlinesVariable() { return GameDataLists::Farmable(); }
StringListVariable& GameDataInitializer::UnlockableAirlinesVariable() { return GameDataLists::Unlockable(); }
StringListVariable& GameDataInitializer::AvailableFunnelsVariable() { return GameDataLists::Funnels(); }
StringListVariable& GameDataInitializer::RemoteAirlinesVariable() { return GameDataLists::Remote(); }

GameDataInitializer::ContentSources GameDataInitializer::DefaultContentSources() {
    const engine::Ref<GameDataInitializer> self(this);
    ContentSources sources;
    sources.contentSystemInitialized = [] { return rx::Observable<bool>(ContentRuntimeConfig::ContentInitialized()); };
    sources.updateAllContent = [](std::vector<std::string> keys) { return ContentDeliveryNetwork::UpdateAllContent(std::move(keys)); };
    // Each name is paired with its load because LoadInitialAssets wraps every entry in a timed
    // stage of that name, which then appears in the error text.
    sources.initialAssetLoaders = {
        {kStageLoadBuildables, [self] { return RunRoutine(self, &GameAssetCache::LoadBuildables); }},
        {kStageLoadTaxiwayBlocks, [self] { return RunRoutine(self, &GameAssetCache::LoadTaxiwayBlocks); }},
        {kStageLoadTrucks, [self] { return RunRoutine(self, &GameAssetCache::LoadTrucks); }},
    };
    return sources;
}

void GameDataInitializer::SetContentSources(ContentSources sources) {
    _sources = std::move(sources);
    // Keeps Initialize from putting the defaults over sources set earlier. The defaults are stored
    // through here too, so a second Initialize reuses them.
    _sourcesSet = true;
}

void GameDataInitializer::Configure(const ContentPack& pack) {
    // Only the address is kept, so the pack has to outlive its use in LoadConfiguration and
    // AllAircraftModels.
    _pack = &pack;
    const GameDataInitializerInfo* info = pack.Get<GameDataInitializerInfo>();
    // A pack without this info still counts as configured; the id lists and the stage time-out
    // just keep their previous values.
    if (!info) return;
    FarmableAirlineIds() = info->FarmableAirlinesIds();
    UnlockableAirlineIds() = info->UnlockableAirlineIds();
    AvailableFunnelIds() = info->AvailableFunnelIds();
    RemoteAirlines() = info->RemoteAirlines();
    _stageTimeout = TimeSpan::FromSeconds(static_cast<double>(info->StageTimeoutSeconds()));
}

const GameAircraftModels* GameDataInitializer::AllAircraftModels() const { return _pack ? _pack->Get<GameAircraftModels>() : nullptr; }

// Turns a source into one unit value with completion, or one error. The source and the optional
// timer race, and the first to finish disposes the other. Values are only noted and not passed on,
// so a merge of three loads that gives three values still yields a single one, when it completes.
// A source that completes without a value fails, and a null time-out means no limit.
rx::Observable<rx::Unit> GameDataInitializer::Stage(std::string stage, rx::Observable<rx::Unit> source, const TimeSpan* timeout) {
    const bool timed = timeout != nullptr;
    // Copied now, because the subscription may come after the caller's TimeSpan is gone:
    // Initialize passes the address of a local.
    const TimeSpan due = timed ? *timeout : TimeSpan::Zero;
    return rx::Observable<rx::Unit>::Create([stage = std::move(stage), source, timed, due](const rx::ObserverPtr<rx::Unit>& down) {
        // The state of one subscription, shared by the timer, the source's callbacks and the
        // returned disposable; a second subscription gets its own.
        struct Run {
            bool gotValue = false;
            bool ended = false;
            rx::Disposable timer;
            rx::Disposable subscription;
        };
        auto run = std::make_shared<Run>();
        // Ends the stage once: the first of its end, its error and the time-out.
        auto end = [run, down, stage](std::exception_ptr error) {
            if (run->ended) return;
            // Set before anything is disposed or reported, so a callback that arrives meanwhile
            // returns at the check above.
            run->ended = true;
            run->timer.Dispose();
            run->subscription.Dispose();
            if (error) {
                down->OnError(error);
            } else {
                // The value starts the next step of a SelectMany; the completion closes this one.
                down->OnNext(rx::Unit{});
                down->OnCompleted();
            }
        };
        auto fail = [stage](const std::string& reason) {
            return std::make_exception_ptr(GameDataInitializationError(stage, reason));
        };
        if (timed)
            run->timer = rx::Timer(due, rx::Scheduler::MainThreadRealTime()).Subscribe([end, fail, due](int64_t) {
                end(fail("timed out after " + Seconds(due)));
            });
        run->subscription = source.Subscribe(
            [run](const rx::Unit&) { run->gotValue = true; },
            [end, fail](std::exception_ptr error) {
                // A stage inside this one has already named itself.
                try {
                    // Rethrowing is the way to learn the type behind an exception_ptr. The types
                    // caught by name pass unchanged and anything else is wrapped with this stage's
                    // name. If the truck load times out, its own stage names it, and the enclosing
                    // initial-assets stage passes that error on, so the text still points to the
                    // trucks. A null error throws nothing and is wrapped as well.
                    if (error) std::rethrow_exception(error);
                } catch (const GameDataInitializationError&) {
                    end(error);
                    return;
                } catch (const CDNCatalogFetchFailedException&) {
                    // The content errors reach the loading screen as they are: it shows their own texts.
                    end(error);
                    return;
                } catch (const CDNCatalogUpdateFailedException&) {
                    end(error);
                    return;
                } catch (const CDNDownloadSizeFetchFailedException&) {
                    end(error);
                    return;
                } catch (const CDNContentDownloadFailedException&) {
                    end(error);
                    return;
                } catch (...) {
                }
                end(fail("failed: " + ExceptionText(error)));
            },
            [run, end, fail] { end(run->gotValue ? nullptr : fail("completed without a value")); });
        // A source that finishes inside Subscribe ends the run before the handle is assigned, so
        // the end could not dispose it; that is made up for here.
        if (run->ended) run->subscription.Dispose();
        return rx::Disposable::Create([run] {
            // Marks a cancelled stage as ended, so that a late callback sends nothing downstream.
            run->ended = true;
            // Handed over before disposing, so that nothing of the stage keeps itself alive.
            rx::Disposable timer = std::move(run->timer);
            rx::Disposable subscription = std::move(run->subscription);
            timer.Dispose();
            subscription.Dispose();
        });
    });
}

void GameDataInitializer::Initialize() {
    // A repeated call replaces the earlier run, whose chain is dropped before the new one starts,
    // so that the two cannot both report.
    _chain.Dispose();
    if (!_sourcesSet) SetContentSources(DefaultContentSources());
    const engine::Ref<GameDataInitializer> self(this);
    const TimeSpan timeout = _stageTimeout;

    EmbeddedProfiler::StartMeasure(kInitializeSpan);
    try {
        // Runs before the chain exists and outside Stage, so its errors are caught here and sent
        // down the same error path as the chain's.
        LoadConfiguration();
    } catch (const GameDataInitializationError&) {
        OnContentLoadingError(std::current_exception());
        return;
    } catch (const std::exception& e) {
        // Gives other exceptions the stage name and the "failed: " prefix that Stage would have
        // added.
        OnContentLoadingError(std::make_exception_ptr(GameDataInitializationError(kStageLoadConfiguration, std::string("failed: ") + e.what())));
        return;
    }

    // A copy for the lambdas, which run after this function has returned. The wait and the update
    // therefore use the sources as they were at the start, while LoadInitialAssets reads the
    // member once it is reached.
    const ContentSources sources = _sources;
    rx::Observable<rx::Unit> waitForContent = rx::Defer([sources] {
        EmbeddedProfiler::StartMeasure(kRetrieveCdnContentSpan);
        // Stage passes its value on only when the source completes, so Take(1) is needed to end
        // the flag's stream at its first true. A current value of false is passed over.
        return sources.contentSystemInitialized().Where([](bool initialized) { return initialized; }).Take(1).AsUnitObservable();
    });
    // Each step starts on the value of the one before it; an error skips the remaining steps and
    // goes straight to the last handler.
    _chain = Stage(kStageWaitForContentSystem, waitForContent, &timeout)
                 .SelectMany([sources](const rx::Unit&) {
                     // This span covers the configuration and the wait. The content span began
                     // with the wait and runs on through the update, so the two overlap.
                     EmbeddedProfiler::StopMeasure(kInitializeSpan);
                     // No limit on the whole update: a long download is fine while it makes
                     // progress, and every content request has its own time-out.
                     return Stage(kStageUpdateRemoteContent, rx::Defer([sources] { return sources.updateAllContent(RemoteAirlines()); }),
                                  nullptr);
                 })
                 .SelectMany([self](const rx::Unit&) {
                     EmbeddedProfiler::StopMeasure(kRetrieveCdnContentSpan);
                     GameDataInitializer* initializer = self.Get();
                     // With the object gone the chain completes without a value, so neither
                     // handler has anything to do.
                     return initializer ? initializer->LoadInitialAssets() : rx::Empty<rx::Unit>();
                 })
                 .Subscribe(
                     [self](const rx::Unit&) {
                         if (GameDataInitializer* initializer = self.Get()) initializer->OnInitialAssetsLoaded();
                     },
                     [self](std::exception_ptr error) {
                         if (GameDataInitializer* initializer = self.Get()) initializer->OnContentLoadingError(error);
                     });
}

void GameDataInitializer::LoadConfiguration() {
    EmbeddedProfiler::StartMeasure(kLoadConfigurationSpan);
    if (!_pack) {
        EmbeddedProfiler::StopMeasure(kLoadConfigurationSpan, true);
        // Already of the stage error type, so Initialize forwards it without wrapping it twice.
        throw GameDataInitializationError(kStageLoadConfiguration, "failed: no content pack is configured");
    }
    // The registry copies, the destination tables and the registries' own lists.
    GameData::LoadConfiguration(*_pack);
    GameData::SetAllFunnelIds(&AvailableFunnelIds());
    // The player's feature rows (one per feature id, none used) and every service unavailable.
    PlayerData::CreateFeatureRows();
    PlayerServiceData::InitPlayerServices();
    // Raised last, so that listeners find the configuration, the feature rows and the services in
    // place.
    GameInitializationStatus::ConfigurationLoaded().Raise();
    EmbeddedProfiler::StopMeasure(kLoadConfigurationSpan);
}

// Builds one timed stage per loader and merges them under an untimed outer stage. The first error
// ends the outer stage, which disposes the other loads and so stops their routines. An empty
// loader list merges to nothing and fails as completed without a value.
rx::Observable<rx::Unit> GameDataInitializer::LoadInitialAssets() {
    std::vector<rx::Observable<rx::Unit>> loads;
    loads.reserve(_sources.initialAssetLoaders.size());
    for (const AssetLoader& loader : _sources.initialAssetLoaders)
        loads.push_back(Stage(loader.stage, rx::Defer(loader.load), &_stageTimeout));
    // Each load is timed itself; the whole ends with the last of them.
    return Stage(kStageLoadInitialAssets, rx::Defer([loads] {
                     EmbeddedProfiler::StartMeasure(kLoadInitialAssetsSpan);
                     return rx::Merge(loads);
                 }),
                 nullptr);
}

void GameDataInitializer::OnInitialAssetsLoaded() {
    engine::Debug::Log(std::string("[GameDataInitializer] ") + kInitialContentLoaded);
    try {
        // Comes before the skins are gathered, so a listener running inside Raise does not yet
        // find the skins added by this pass.
        GameInitializationStatus::ContentLoaded().Raise();
    } catch (const std::exception& e) {
        // A listener's fault: the content is loaded all the same.
        engine::Debug::LogError(std::string("[GameDataInitializer] A ContentLoaded listener failed: ") + e.what(), this);
    }
    OnContentLoaded();
    EmbeddedProfiler::StopMeasure(kLoadInitialAssetsSpan);
}

// Flattens the skins of all buildables into one list, in buildable order. It appends without
// looking for duplicates, so a skin listed by two views goes in twice.
void GameDataInitializer::OnContentLoaded() {
    std::vector<BuildableSkin*>& skins = GameData::AllBuildableSkins();
    for (BuildableConfiguration* buildable : GameData::AllBuildables()) {
        const BuildableViewInfo* view = buildable->Template().ViewInfo();
        // A buildable without view info has no skins to offer.
        if (!view) continue;
        for (BuildableSkin* skin : view->Skins())
            if (skin) skins.push_back(skin);
    }
}

void GameDataInitializer::OnContentLoadingError(std::exception_ptr error) {
    engine::Debug::LogError("[GameDataInitializer] " + ExceptionText(error), this);
    // Set after the log line, because this value is what start-up watches: it ends the frame loop
    // of RunGameDataInitialization, which returns the error's text.
    GameInitializationStatus::Error().SetValue(error);
}

// Stops a stage's timer and routines along with the object; the destructor's second dispose then
// finds nothing left to do.
void GameDataInitializer::OnDestroy() { _chain.Dispose(); }

// A stage still waiting holds its source's subscription and the source holds the stage's observer
// (the content update's run does, until it is answered): only disposing the chain parts them. The
// process reset destroys the object without OnDestroy, so a run stopped mid-chain disposes it here.
GameDataInitializer::~GameDataInitializer() { _chain.Dispose(); }

}  // namespace airport

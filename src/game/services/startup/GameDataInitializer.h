#pragma once
// The game-data step of start-up: copies the content pack's registries into GameData, waits for
// the content system, brings in the remote airlines' content, loads the initial templates, and
// reports each stage through the readiness flags (GameInitializationStatus).
//
// Initialize starts one chain and returns; its first stage runs inside the call, so
// ConfigurationLoaded is true when it returns. The later stages each start once the previous one
// has delivered its value and completed:
//   WaitForContentSystem   the first true value of the content system's initialised flag
//   UpdateRemoteContent    the update of the remote airlines' content, to its end
//   LoadInitialAssets      the buildable, taxiway-block and truck loads side by side
//                          (LoadBuildables, LoadTaxiwayBlocks, LoadTrucks), in any order
// Then "Initial content loaded" is logged (tagged), ContentLoaded rises (its subscribers run then, before
// the template skins are appended to GameData.AllBuildableSkins) and OnContentLoaded runs.
//
// No stage waits for ever: every waiting stage (each loader for itself) has the content pack's
// stage time-out (GameDataInitializerInfo) of real time. A stage that fails, times out or
// completes without a value ends the chain: the error (GameDataInitializationError, naming the
// stage) is logged and stored in GameInitializationStatus::Error, and ContentLoaded stays false.
// Destroying the initializer's object cancels what is left, and so does the process reset at the
// end of a run (which destroys objects without OnDestroy): a run stopped mid-chain keeps nothing.
//
// The four id lists live as long as the process (a runtime reset empties them); Configure sets
// them to the designed values, and the remote configuration may overwrite them later.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/TimeSpan.h"
#include "game/data/core/ListVariable.h"
#include "game/data/tinkerholt/Singleton.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

class ContentPack;
class GameAircraftModels;

// Why start-up stopped in the game-data chain: the stage and what happened to it.
class GameDataInitializationError : public std::runtime_error {
public:
    GameDataInitializationError(std::string stage, std::string reason)
        : std::runtime_error("the start-up stage '" + stage + "' " + reason), stage_(std::move(stage)), reason_(std::move(reason)) {}
    const std::string& Stage() const { return stage_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string stage_;
    std::string reason_;
};

class GameDataInitializer : public Tinkerholt::Singleton<GameDataInitializer> {
public:
    static constexpr const char* kStageLoadConfiguration = "LoadConfiguration";
    static constexpr const char* kStageWaitForContentSystem = "WaitForContentSystem";
    static constexpr const char* kStageUpdateRemoteContent = "UpdateRemoteContent";
    static constexpr const char* kStageLoadInitialAssets = "LoadInitialAssets";
    static constexpr const char* kStageLoadBuildables = "LoadBuildables";
    static constexpr const char* kStageLoadTaxiwayBlocks = "LoadTaxiwayBlocks";
    static constexpr const char* kStageLoadTrucks = "LoadTrucks";

    static constexpr const char* kInitializeSpan = "GameDataInitializer.Initialize";
    static constexpr const char* kLoadConfigurationSpan = "GameDataInitializer.LoadConfiguration";
    static constexpr const char* kRetrieveCdnContentSpan = "GameDataInitializer.RetrieveCdnContent";
    static constexpr const char* kLoadInitialAssetsSpan = "GameDataInitializer.LoadInitialAssets";
    static constexpr const char* kInitialContentLoaded = "Initial content loaded";

    // Where the waiting stages get their values. The default is the game's own services
    // (ContentRuntimeConfig, ContentDeliveryNetwork, the GameAssetCache routines run on this
    // object); tests give their own.
    struct AssetLoader {
        std::string stage;
        std::function<rx::Observable<rx::Unit>()> load;
    };
    struct ContentSources {
        std::function<rx::Observable<bool>()> contentSystemInitialized;
        std::function<rx::Observable<rx::Unit>(std::vector<std::string> airlineKeys)> updateAllContent;
        std::vector<AssetLoader> initialAssetLoaders;
    };
    ContentSources DefaultContentSources();
    void SetContentSources(ContentSources sources);

    // The designer's settings: the registries of the pack (which must outlive the chain), its id
    // lists and its stage time-out. A pack without GameDataInitializerInfo keeps empty lists and
    // the default time-out.
    void Configure(const ContentPack& pack);
    TimeSpan StageTimeout() const { return _stageTimeout; }

    void Initialize();
    // The synchronous copy of the configuration into GameData; raises ConfigurationLoaded.
    // Throws GameDataInitializationError without a configured pack.
    void LoadConfiguration();
    // The three template loads side by side: one value once all have completed.
    rx::Observable<rx::Unit> LoadInitialAssets();
    // Appends the skins of the loaded buildable templates to GameData.AllBuildableSkins.
    void OnContentLoaded();
    void OnContentLoadingError(std::exception_ptr error);

    const GameAircraftModels* AllAircraftModels() const;

    // The ids of the airlines that offer contracts, that can be unlocked, of the tutorial funnels
    // that may run, and of the airlines whose content is downloaded.
    static std::vector<std::string>& FarmableAirlineIds();
    static std::vector<std::string>& UnlockableAirlineIds();
    static std::vector<std::string>& AvailableFunnelIds();
    static std::vector<std::string>& RemoteAirlines();
    // The variables behind them, for the remote configuration to overwrite.
    static StringListVariable& FarmableAirlinesVariable();
    static StringListVariable& UnlockableAirlinesVariable();
    static StringListVariable& AvailableFunnelsVariable();
    static StringListVariable& RemoteAirlinesVariable();

    ~GameDataInitializer() override;

protected:
    void OnDestroy() override;

private:
    // One value when the source completes after at least one value; the stage's error otherwise
    // (a time-out after `timeout` of real time, when given).
    static rx::Observable<rx::Unit> Stage(std::string stage, rx::Observable<rx::Unit> source, const TimeSpan* timeout);
    void OnInitialAssetsLoaded();

    const ContentPack* _pack = nullptr;
    TimeSpan _stageTimeout = TimeSpan::FromSeconds(30.0);
    ContentSources _sources;
    bool _sourcesSet = false;
    rx::Disposable _chain;
};

}  // namespace airport

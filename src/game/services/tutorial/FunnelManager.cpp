/*
 * Builds the run-time funnels once the save is loaded, then records which one is playing and which
 * are done. Initialize turns the configured, available and not yet completed funnels into shared
 * objects; one may be sent back to its stored checkpoint through the scheduler, the others are
 * armed. After that the Tag functions move the state: the current funnel, the in-progress and
 * being-forced flags, the completed ids and the stored checkpoint. Their order matters, because
 * subscribers to the flags and the collection may read the manager from inside their callbacks.
 */
#include "game/services/tutorial/FunnelManager.h"

#include <set>

#include "engine/Debug.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialStepKinds.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/FTUEPlayerPref.h"
#include "game/data/core/FunnelProgressSource.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/backend/CrashlyticsCustomKeys.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

// The foundation's utilities read the funnel flag through this.
const bool kFunnelProgressSource = [] {
    // Looks the manager up at each call instead of keeping a pointer, and gives null while there
    // is none.
    FunnelProgressSource::Source() = []() -> const rx::IReadOnlyReactiveProperty<bool>* {
        const FunnelManager* funnels = FunnelManager::Instance();
        return funnels ? &funnels->AFunnelIsInProgress() : nullptr;
    };
    return true;
}();

// The run-time rule of the step kinds that read the funnel run time.
const bool kTutorialKinds = [] {
    // Keyed by the exact action type, which is what makes the static_cast below valid. With no
    // manager the action counts as normal play and stores the checkpoint.
    TutorialKinds::RegisterAction(typeid(CheckpointAction), [](FTUEAction& action, Funnel& funnel) {
        FunnelManager* manager = FunnelManager::Instance();
        if (!manager || !manager->GoingBackToCheckpoint) {
            funnel.StoreCheckpoint();
            return;
        }
        // A replay passes the block: its reload actions instead of the checkpoint.
        for (FTUEAction* reload : static_cast<CheckpointAction&>(action).ActionsOnReload())
            if (reload) reload->Execute(funnel);
    });
    return true;
}();

void ReportAlreadyCompleted(const std::string& id) {
    DebugUtils::ReportIssue(FunnelAlreadyAddedException(DebugUtils::CreateDebugMessage(FunnelAlreadyAddedException::Reason(id))));
}

}  // namespace

FunnelManager::FunnelManager() { (void)kTutorialKinds; }
FunnelManager::~FunnelManager() {
    _saveLoaded.Dispose();
    DisposeFunnels();
}

// This hook and the two below are function-local statics, built at first use, so they can be set
// from any other static initializer. They start empty, hence the test before each call of the
// table writer.
std::function<void(bool)>& FunnelManager::BackKeySwitch() {
    static std::function<void(bool)> hook;
    return hook;
}
std::function<void(const std::string&)>& FunnelManager::FunnelTableWriter() {
    static std::function<void(const std::string&)> hook;
    return hook;
}
std::function<bool(const std::string&)>& FunnelManager::MandatoryFunnelSource() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

void FunnelManager::Awake() {
    Singleton<FunnelManager>::Awake();
    // An instance that is not the registered one stops here, so it neither subscribes nor builds a
    // second set of funnels.
    if (Instance() != this) return;
    FunnelManager* self = this;
    // Where has to stay ahead of Take: for the values false, true, false, true the funnels are
    // built at the first true, while the reverse order would spend the single value on the initial
    // false. The lambda holds a raw pointer, so the subscription must be disposed before the
    // manager goes.
    _saveLoaded = rx::Observable<bool>(GameInitializationStatus::SaveFileLoaded())
                      .Where([](const bool& loaded) { return loaded; })
                      .Take(1)
                      .Subscribe([self](const bool&) { self->Initialize(); });
}

void FunnelManager::OnDestroy() {
    _saveLoaded.Dispose();
    DisposeFunnels();
}

void FunnelManager::DisposeFunnels() {
    _currentFunnel.reset();
    _funnels.clear();
}

std::string FunnelManager::CurrentFunnelId() const { return _currentFunnel ? _currentFunnel->Id() : std::string(); }

void FunnelManager::Log(const std::string& message) const {
    if (LogEnabled) engine::Debug::Log(message);
}

std::vector<std::shared_ptr<Funnel>> FunnelManager::FunnelsNotCompleted() {
    std::vector<std::shared_ptr<Funnel>> funnels;
    if (!_gameFunnelsConfig) return funnels;
    const std::vector<std::string>* available = GameData::AllFunnelIds();
    // No available list gives an empty set, and so no funnels. With A, B, C configured, A and C
    // available and A completed, only C is created.
    const std::set<std::string> availableIds = available ? std::set<std::string>(available->begin(), available->end()) : std::set<std::string>();
    for (const FTUEFunnelInfo* info : _gameFunnelsConfig->FunnelList()) {
        if (!info || completedFunnelIds_.Contains(info->Id()) || !availableIds.count(info->Id())) continue;
        // Has to be a shared object: TagFunnelAsStarted calls shared_from_this on it.
        funnels.push_back(std::make_shared<Funnel>(*info, *this));
    }
    return funnels;
}

void FunnelManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    auto [funnelId, blockId] = FTUEPlayerPref::GetCurrentFunnelPlayerPrefs();
    for (const std::shared_ptr<Funnel>& funnel : FunnelsNotCompleted()) {
        _funnels.push_back(funnel);
        if (!funnelId.empty() && funnelId == funnel->Id()) {
            if (!funnel->Config().FindBlock(blockId)) {
                // A replay would run past the block list: the checkpoint goes, the funnel plays from its start.
                DebugUtils::ReportIssue(CustomException(
                    DebugUtils::CreateDebugMessage("Checkpoint block '" + blockId + "' is not a block of funnel " + funnelId + ": checkpoint dropped"),
                    nullptr, {}));
                FTUEPlayerPref::ResetCurrentFunnelPlayerPrefs();
                // Clears only the local copy, so the rest of the loop arms its funnels the
                // ordinary way.
                funnelId.clear();
                funnel->Initialize();
                continue;
            }
            // The entry runs after this function has returned, so it carries its own copy of the
            // block id. The weak pointer makes it do nothing if the funnel is gone by then. A
            // resumed funnel is not initialized here, so its trigger and force paths stay unarmed.
            std::weak_ptr<Funnel> weak = funnel;
            const std::string block = blockId;
            PostInformationScheduler::Instance().Register(GetFunnelNotification(
                [weak, block] {
                    if (auto resumed = weak.lock()) resumed->GoToCheckpoint(block);
                },
                PostInformationPriority::CheckpointFunnel, "Funnel.GoToCheckpoint"));
        } else {
            funnel->Initialize();
        }
    }
}

PostInformationEntry FunnelManager::GetFunnelNotification(std::function<void()> action, int32_t priority, std::string method) {
    // Building the entry does not run the action; that happens when the returned observable is
    // subscribed.
    const rx::Observable<bool> inProgress = rx::Observable<bool>(aFunnelIsInProgress_);
    return PostInformationEntry([inProgress, action] { return inProgress.DelayFrame(1).DoOnSubscribe([action] { action(); }); }, priority,
                                std::move(method));
}

void FunnelManager::TagFunnelAsStarted(Funnel& funnel) {
    Log("[Funnel] Triggered " + funnel.Id());
    // The current funnel is set before the flag, so a subscriber reacting to true already finds
    // its id. The forced flag drops last, leaving no moment between forced and in progress when
    // both are false.
    _currentFunnel = funnel.shared_from_this();
    aFunnelIsInProgress_.SetValue(true);
    aFunnelIsBeingForced_.SetValue(false);
}

void FunnelManager::TagCurrentFunnelAsCompleted() {
    if (!_currentFunnel) return;
    const std::string id = _currentFunnel->Id();
    // A repeated completion is reported but not cut short, since the flag below must still drop.
    if (completedFunnelIds_.Contains(id)) ReportAlreadyCompleted(id);
    Analytics::LogEvent(FunnelTutorialCompletedEvent, true, false, {{Funnel::FunnelIdParam, id}});
    CrashlyticsCustomKeys::SetFunnelKey("");
    CrashlyticsCustomKeys::SetFunnelBlockKey("");
    GoingBackToCheckpoint = false;
    if (const auto& write = FunnelTableWriter()) write(id);
    FTUEPlayerPref::ResetCurrentFunnelPlayerPrefs();
    Log("[Funnel] " + id + " is completed");
    // Kept alive until the end of this call: its waits may be the caller.
    std::shared_ptr<Funnel> done = std::move(_currentFunnel);
    _currentFunnel.reset();
    // Lowered once the current funnel is cleared, and before the id is added: a collection
    // subscriber that starts the next funnel from its callback would otherwise have its new flag
    // lowered again here.
    aFunnelIsInProgress_.SetValue(false);
    completedFunnelIds_.Add(id);
}

void FunnelManager::TagFunnelAsCompleted(Funnel& funnel) {
    // The funnel in progress is left to TagCurrentFunnelAsCompleted, which also lowers the flag
    // and resets the checkpoint. Neither is touched here, as another funnel may be playing.
    if (_currentFunnel && _currentFunnel->Id() == funnel.Id()) return;
    const std::string id = funnel.Id();
    if (completedFunnelIds_.Contains(id)) ReportAlreadyCompleted(id);
    completedFunnelIds_.Add(id);
    if (const auto& write = FunnelTableWriter()) write(id);
    Log("[Funnel] " + id + " is completed");
}

void FunnelManager::KillCurrentFunnel() {
    if (!_currentFunnel) return;
    // The block's wait ends before the funnel is marked completed. The current funnel stays set,
    // and clearing it is left to TagCurrentFunnelAsCompleted.
    _currentFunnel->DisposeCurrentBlockObservableAndMarkItAsComplete();
    _currentFunnel->Completed().SetValue(true);
}

std::vector<std::string> FunnelManager::Save() const {
    std::vector<std::string> ids;
    for (int i = 0; i < completedFunnelIds_.Count(); ++i) ids.push_back(completedFunnelIds_.Get(i));
    return ids;
}

void FunnelManager::Restore(const std::vector<std::string>& completedFunnelIds) {
    // Replaces the ids without calling the table writer. It has to come before Initialize, which
    // reads them once and does not remove funnels already built.
    completedFunnelIds_.Clear();
    for (const std::string& id : completedFunnelIds) completedFunnelIds_.Add(id);
}

}  // namespace airport

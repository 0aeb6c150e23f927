#pragma once
// The tutorial's run time: at the first load of the save it creates a run-time funnel for every
// configured funnel that is available (remote "available_funnels") and not completed, resumes the
// one left at a checkpoint through the scheduler, and arms the others. AFunnelIsInProgress is the
// tutorial's signal to the rest of the game: true from a funnel's start (or resume) until it is
// recorded as completed. Completions go to the save's funnel table and to CompletedFunnelIds.
//
// What it needs of higher tiers comes through hooks the game sets: the back key's switch, the
// save's funnel-table write and the save loader's mandatory list. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/tinkerholt/Singleton.h"
#include "rx/Disposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class Funnel;
class GameFunnels;
class PostInformationEntry;

class FunnelManager : public Tinkerholt::Singleton<FunnelManager> {
public:
    static constexpr const char* TutorialEndFunnelId = "funnel_tutorial_01_planning_flow_invisible";
    static constexpr const char* FunnelTutorialCompletedEvent = "funnel_tutorial_id_completed";

    FunnelManager();
    ~FunnelManager() override;

    // The funnel list played (the editor's asset; none: no funnel is created).
    void SetGameFunnels(const GameFunnels* gameFunnels) { _gameFunnelsConfig = gameFunnels; }
    const GameFunnels* GameFunnelsConfig() const { return _gameFunnelsConfig; }

    // True while a tutorial funnel runs; a subscriber gets the current value at once.
    const rx::IReadOnlyReactiveProperty<bool>& AFunnelIsInProgress() const { return aFunnelIsInProgress_; }
    rx::ReactiveProperty<bool>& AFunnelIsBeingForced() { return aFunnelIsBeingForced_; }
    bool GoingBackToCheckpoint = false;
    bool LogEnabled = true;
    rx::ReactiveCollection<std::string>& CompletedFunnelIds() { return completedFunnelIds_; }
    // The id of the funnel in progress; empty when none.
    std::string CurrentFunnelId() const;
    Funnel* CurrentFunnel() const { return _currentFunnel.get(); }
    const std::vector<std::shared_ptr<Funnel>>& Funnels() const { return _funnels; }

    // Whether every mandatory funnel is completed (set by the save loader when it loads a game:
    // true unless funnels are switched on and a mandatory one is not completed).
    static constexpr bool kMandatoryFunnelsDoneWithoutTutorial = true;
    bool MandatoryFunnelsDone() const { return mandatoryFunnelsDone_; }
    void SetMandatoryFunnelsDone(bool done) { mandatoryFunnelsDone_ = done; }

    // Creates and arms the funnels; runs once, at the first true save-loaded flag.
    void Initialize();
    // An always-ready entry whose running function follows AFunnelIsInProgress a frame late and
    // runs action when subscribed: the scheduler counts it as running until no funnel is in progress.
    PostInformationEntry GetFunnelNotification(std::function<void()> action, int32_t priority, std::string method);
    std::vector<std::shared_ptr<Funnel>> FunnelsNotCompleted();
    void TagFunnelAsStarted(Funnel& funnel);
    void TagCurrentFunnelAsCompleted();
    void TagFunnelAsCompleted(Funnel& funnel);
    // Ends the funnel in progress at once (the debug kill switch): recorded on the next frame.
    void KillCurrentFunnel();
    void Log(const std::string& message) const;

    // The ids to write as the whole funnel table (each completed).
    std::vector<std::string> Save() const;
    // The save's completed ids in place of the collection's (the loader, before save-loaded).
    void Restore(const std::vector<std::string>& completedFunnelIds);

    // Hooks of the higher tiers.
    static std::function<void(bool)>& BackKeySwitch();
    static std::function<void(const std::string&)>& FunnelTableWriter();
    static std::function<bool(const std::string&)>& MandatoryFunnelSource();

protected:
    void Awake() override;
    void OnDestroy() override;

    rx::ReactiveProperty<bool> aFunnelIsInProgress_{false};
    rx::ReactiveProperty<bool> aFunnelIsBeingForced_{false};
    rx::ReactiveCollection<std::string> completedFunnelIds_;
    bool mandatoryFunnelsDone_ = kMandatoryFunnelsDoneWithoutTutorial;

private:
    void DisposeFunnels();

    const GameFunnels* _gameFunnelsConfig = nullptr;
    std::shared_ptr<Funnel> _currentFunnel;
    std::vector<std::shared_ptr<Funnel>> _funnels;
    rx::Disposable _saveLoaded;
    bool _initialized = false;
};

}  // namespace airport

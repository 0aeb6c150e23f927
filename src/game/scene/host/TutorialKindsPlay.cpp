/*
 * Connects the kinds of tutorial definitions (actions, triggers, completion and autocompletion
 * events, unlock conditions) to the running game by registering, under each type, a function that
 * performs an effect or builds a stream. Install runs the four registration functions once, and
 * FirstUnplayedStep then asks the same registry whether a content pack holds a kind that nothing
 * plays. Many streams look up a manager, a screen or an airline record when they are built and
 * become rx::Never if it is absent, so the scene and the save have to be there before a funnel
 * asks for them. Several lambdas keep the address of the definition they play, so the definitions
 * must outlive the streams and scopes made from them.
 */
#include "game/scene/host/TutorialKindsPlay.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PrefabLibrary.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/UpgradeInfo.h"
#include "game/data/config/UpgradePurchaseInfo.h"
#include "game/data/config/tutorial/FTUEAnimationHandle.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/usersave/ContractRegistry.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/host/ContractDesk.h"
#include "game/services/airlines/ContractInfoExtensions.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/scene/views/Passenger.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/MissionData.h"
#include "game/data/config/tutorial/TutorialActionKinds.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialDialogKinds.h"
#include "game/data/config/tutorial/TutorialStepKinds.h"
#include "game/data/config/tutorial/TutorialWatchKinds.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/tinkerholt/TypeNames.h"
#include "game/save/usersave/IEquipment.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/camera/PlayerCamera.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/tutorial/ActionLifetimes.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EnginePoliceControl.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "rx/CompositeDisposable.h"
#include "rx/FrameStreams.h"
#include "rx/Observable.h"

namespace airport {
namespace {

using rx::Unit;
using UnitStream = rx::Observable<Unit>;

// ---- what the kinds read ----

GameEngineBuildableManager* Buildables() {
    // Null before the game engine exists. Callers turn that into an empty list or a stream that
    // gives no signal.
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// Returns a copied snapshot, so a caller can act on a buildable in a way that changes the
// manager's list while looping over the result. Null entries are passed through, which is why
// callers test each pointer. Empty without a manager.
std::vector<Buildable*> ActiveBuildables() {
    GameEngineBuildableManager* manager = Buildables();
    std::vector<Buildable*> out;
    if (manager)
        for (int i = 0; i < manager->Buildables().Count(); ++i) out.push_back(manager->Buildables().Get(i));
    return out;
}
std::vector<Buildable*> InactiveBuildables() {
    GameEngineBuildableManager* manager = Buildables();
    std::vector<Buildable*> out;
    if (manager)
        for (int i = 0; i < manager->InactiveBuildables().Count(); ++i) out.push_back(manager->InactiveBuildables().Get(i));
    return out;
}

// Searches the player's airline records by id; null if the airline has none. The result is a
// shared pointer so that a stream observing one of the record's properties can keep the row alive
// for as long as it is subscribed.
std::shared_ptr<PlayerAirlineRow> RecordOf(const std::string& airlineId) {
    for (const std::shared_ptr<PlayerAirlineRow>& record : PlayerAirlinesData::Airlines())
        if (record && record->AirlineId() == airlineId) return record;
    return nullptr;
}

// A condition evaluated once per frame from the subscription on: a signal when the first
// evaluation holds and whenever it turns from false to true.
UnitStream PolledEveryFrame(std::function<bool()> condition) {
    // The memory of the last result is made inside Create, so each subscription has its own and
    // gets its own first signal. For example, the results false, true, true, false, true over five
    // evaluations signal at the second and at the fifth.
    return UnitStream::Create([condition](const rx::ObserverPtr<Unit>& down) {
        auto last = std::make_shared<bool>(condition());
        if (*last) down->OnNext(Unit{});
        return rx::EveryUpdate().Subscribe([condition, last, down](const int64_t&) {
            // The condition runs in every frame while the subscription lasts, so it has to stay
            // cheap, and whatever it points to must live as long as the subscription.
            const bool now = condition();
            if (now && !*last) down->OnNext(Unit{});
            *last = now;
        });
    });
}

// Ids of the completed funnels, those there then each one added: a signal for the id.
UnitStream FunnelCompleted(const FTUEFunnelInfo* funnel) {
    FunnelManager* manager = FunnelManager::Instance();
    if (!funnel || !manager) return rx::Never<Unit>();
    // The id is copied, so the stream no longer needs the funnel's definition. The manager is held
    // as a raw pointer and must outlive the subscription.
    const std::string id = funnel->Id();
    return UnitStream::Create([manager, id](const rx::ObserverPtr<Unit>& down) {
        // A funnel completed before the subscription raises no further add event, so the set is
        // asked first. Without this check a step waiting for it would wait on.
        if (manager->CompletedFunnelIds().Contains(id)) down->OnNext(Unit{});
        return manager->CompletedFunnelIds()
            .ObserveAdd()
            .Where([id](const rx::CollectionAddEvent<std::string>& added) { return added.Value == id; })
            .Subscribe([down](const auto&) { down->OnNext(Unit{}); });
    });
}

// Lets every true value through, not just the first. When the source is a reactive property its
// current value comes on subscription, so a flag that is already true signals at once. Callers
// that want a change only put Skip(1) in front of these two helpers.
UnitStream WhenTrue(rx::Observable<bool> source) { return source.Where([](const bool& v) { return v; }).AsUnitObservable(); }
UnitStream WhenFalse(rx::Observable<bool> source) { return source.Where([](const bool& v) { return !v; }).AsUnitObservable(); }

// Wait for the first true value (the current one counts), then for the first false one after it.
UnitStream TwoPhase(rx::IReadOnlyReactiveProperty<bool>& flag) {
    // A flag that is false at the start must not count as the end. The values false, true, false
    // give one signal, at the last, where WhenFalse would already signal at the first. The inner
    // subscription begins with the current true value, which its own filter drops, and the two
    // Take(1) limit the whole to a single signal.
    rx::Observable<bool> values(flag);
    return values.Where([](const bool& v) { return v; })
        .Take(1)
        .SelectMany([values](const bool&) { return values.Where([](const bool& v) { return !v; }).Take(1).AsUnitObservable(); });
}

// The placed buildables' ids, active and not.
std::vector<std::string> PlacedIds(bool withInactive) {
    // Ids are repeated, one per placed buildable, so that the list can be counted: two buildables
    // of the same id give two entries.
    std::vector<std::string> ids;
    for (Buildable* b : ActiveBuildables())
        if (b) ids.push_back(b->BuildableId());
    if (withInactive)
        for (Buildable* b : InactiveBuildables())
            if (b) ids.push_back(b->BuildableId());
    return ids;
}

// Every vehicle added to a depot's trucks, for the depots there and each one added (the
// vehicles already in a depot do not count): a signal for each whose kind is wanted.
UnitStream VehicleBought(std::function<bool(VehicleType)> wanted) {
    GameEngineBuildableManager* manager = Buildables();
    if (!manager) return rx::Never<Unit>();
    return UnitStream::Create([manager, wanted](const rx::ObserverPtr<Unit>& down) {
        // The composite is captured by value in `follow`, and adding to that copy must reach the
        // same set that is returned at the end. This is how the truck subscriptions of depots
        // added later end together with the stream.
        rx::CompositeDisposable subscriptions;
        auto follow = [wanted, down, subscriptions](VehicleDepot* depot) {
            if (!depot) return;
            subscriptions.Add(depot->AllTrucks().ObserveAdd().Subscribe([wanted, down](const rx::CollectionAddEvent<DepotVehicle*>& added) {
                if (added.Value && wanted(added.Value->Type)) down->OnNext(Unit{});
            }));
        };
        // Depots already placed raise no add event, so they are followed by hand before additions
        // are observed. Both ways go through `follow`, which ignores a null depot.
        for (int i = 0; i < manager->VehicleDepots().Count(); ++i) follow(manager->VehicleDepots().Get(i));
        subscriptions.Add(manager->VehicleDepots().ObserveAdd().Subscribe(
            [follow](const rx::CollectionAddEvent<VehicleDepot*>& added) { follow(added.Value); }));
        return subscriptions.AsDisposable();
    });
}

// ---- camera ----

void WhenCameraIsFree(std::function<void()> then) {
    // Runs `then` at once if there is no camera or it is not switching views. Otherwise it runs
    // once, at the end of the switch.
    PlayerCamera* camera = PlayerCamera::Instance();
    if (!camera || !camera->IsSwitchingView().Value()) {
        then();
        return;
    }
    // The flag is true at this point, so its current value is filtered out and the first false is
    // the end of the switch. Take(1) ends the subscription by itself, so its disposable is not
    // kept. The waiting work is not tied to a funnel and runs even if the funnel has ended
    // meanwhile.
    rx::Observable<bool>(camera->IsSwitchingView()).Where([](const bool& switching) { return !switching; }).Take(1).Subscribe([then](const bool&) {
        then();
    });
}

// Shared by the actions that go to the exterior and to the interior. SwitchGameView takes no
// target view, so the direction rests on the early return: an action played in the view it asks
// for must not switch at all.
void SwitchCamera(FTUESwitchCameraAction& action) {
    if (action.IsAlreadyAtWantedPosition()) return;
    // The wanted position is not tested again once a running switch has ended.
    WhenCameraIsFree([] { UIManager::SwitchGameView(); });
}

// Tells MoveToLastBuildable which lists to search, and with that the date by which the candidates
// are ranked.
enum class LastBuildable { Any, Active, Inactive };

void MoveToLastBuildable(LastBuildable which) {
    std::vector<Buildable*> candidates;
    if (which != LastBuildable::Inactive) candidates = ActiveBuildables();
    if (which != LastBuildable::Active)
        for (Buildable* b : InactiveBuildables()) candidates.push_back(b);
    // Active buildables are ranked by the end of their construction and inactive ones by its
    // start. Any uses the end date where one is set, a default DateTime meaning none, and the
    // start date otherwise. For example, with one buildable finished at 10:00 and another started
    // at 10:05 without an end date, Any picks the second.
    auto time = [which](const Buildable* b) {
        if (which == LastBuildable::Active) return b->ConstructionIrlEndTime();
        if (which == LastBuildable::Inactive) return b->ConstructionIrlStartTime();
        return b->ConstructionIrlEndTime() != DateTime() ? b->ConstructionIrlEndTime() : b->ConstructionIrlStartTime();
    };
    Buildable* last = nullptr;
    // The greatest date; among equal dates the one listed last.
    for (Buildable* b : candidates)
        if (b && (!last || time(b) >= time(last))) last = b;
    // With nothing in the wanted group the camera stays where it is.
    if (!last) return;
    if (PlayerCamera* camera = PlayerCamera::Instance()) camera->MoveToBuildable(last);
}

// ---- constructions ----

// The latest started candidate (the first of them on a tie).
Buildable* LatestStarted(const std::vector<Buildable*>& candidates) {
    // The tie rule is the reverse of the one in MoveToLastBuildable, because the comparison is
    // strict here. Null if the list holds no buildable, which callers have to test.
    Buildable* latest = nullptr;
    for (Buildable* b : candidates)
        if (b && (!latest || b->ConstructionIrlStartTime() > latest->ConstructionIrlStartTime())) latest = b;
    return latest;
}

// Speeds up one construction in the chosen zone, but only if no worker there is free. With 3
// workers and jobs needing 1 and 1, busy is 2 and nothing happens; a third job needing 1 makes
// busy 3, which is not below 3, so one job is sped up.
void FreeWorker(bool inside) {
    const std::vector<Buildable*>& list = inside ? BuilderEngine::InteriorBuildablesInConstruction() : BuilderEngine::ExteriorBuildablesInConstruction();
    const int32_t workers = inside ? BuilderEngine::TotalInsideWorkers() : BuilderEngine::TotalOutsideWorkers();
    int32_t busy = 0;
    for (const Buildable* b : list)
        if (b && b->Configuration()) busy += b->Configuration()->WorkersNeeded();
    if (busy < workers) return;
    if (inside) engine::Debug::Log(" we need a worker inside, freeing one");
    Buildable* closest = nullptr;
    for (Buildable* b : list)
        if (b && (!closest || b->ConstructionTimeLeftAsFill() > closest->ConstructionTimeLeftAsFill())) closest = b;
    // Only the job with the greatest fill is tried, the first listed on a tie; if it cannot be
    // sped up, no other is taken. `list` refers to the builder's own list, so SpeedUp comes after
    // the loops and cannot change the list under them.
    if (closest && closest->CanSpeedUp()) closest->SpeedUp();
}

// Matches by template id and not by buildable id, so different buildables sharing a template all
// qualify; the latest started of the inactive ones is taken.
void ForceSpeedUp(const FTUEForceSpeedUpAction& action) {
    const std::string templateId = action._buildableType ? action._buildableType->TemplateId() : std::string();
    std::vector<Buildable*> candidates;
    for (Buildable* b : InactiveBuildables())
        if (b && b->ViewInfo() && b->ViewInfo()->TemplateId() == templateId) candidates.push_back(b);
    Buildable* latest = LatestStarted(candidates);
    if (!latest) {
        engine::Debug::LogError("trying to find an inactive buildable of type " + templateId + " but none exist!");
        return;
    }
    // Both failures are only logged. The funnel is not told, so the tutorial goes on without the
    // speed-up.
    if (latest->CanSpeedUp())
        latest->SpeedUp();
    else
        engine::Debug::LogError("buildable found, but can not be sped up!");
}

void GiveReward(FTUEGiveCurrencyReward& action) {
    CurrencyReward& reward = action.Reward();
    // Each call collects the reward again. The registered action therefore checks that its block
    // is not already completed before it calls this.
    reward.Collect(RewardOrigin::FTUE);
    const std::string text =
        Lingwell::LocalizedString::FromKey("FloatingText/Player/Earned")
            .Replace("#EARN", Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(reward.Amount()))
            .ToString();
    // A reward without a currency still opens the popup, just with no icon.
    UIManager::OpenGenericFeedbackPopup(text, reward.Currency() ? reward.Currency()->Icon() : nullptr);
}

// Downcasts without a check from the base that the registry hands over to the kind's own class.
// This holds only because each lambda is registered under the typeid of Step or of a class derived
// from it. A wrong pairing is undefined behaviour and not an error message, so the typeid and the
// As type must be changed together.
template <class Step>
Step& As(auto& step) {
    return static_cast<Step&>(step);
}

// ---- premade contracts, planning, the construction zone ----

// A contract made from the premade terms, named after the step that holds them.
std::unique_ptr<ContractInfo> MakePremade(const PremadeContractSettings& terms, const std::string& id) {
    // The caller owns the result. Both users pass it on by reference and destroy it when their
    // lambda returns, so a receiver has to copy what it wants to keep. Since the id is that of the
    // step, playing the same step again makes a contract with the same id.
    auto contract = engine::ScriptableObject::CreateInstance<ContractInfo>();
    contract->SetId(id);
    contract->SetAirline(terms.airline);
    contract->SetAircraftModel(terms.aircraftModel);
    contract->SetContractType(terms.contractType);
    contract->SetFlightCount(terms.flightCount);
    contract->SetPaymentPerTakeOff(terms.paymentPerTakeOff);
    contract->SetPaymentPerPax(terms.paymentPerPax);
    contract->SetPaymentAtContractSigning(terms.paymentAtContractSigning);
    return contract;
}

// Does nothing while there is no planning screen. A planning action played at that moment is
// dropped and not made up for later.
void WithPlanning(const std::function<void(IPlanningScreen&)>& act) {
    if (IPlanningScreen* planning = UIManager::PlanningScreen()) act(*planning);
}

// The handle is reset whether or not it still led to an object, so a second call finds nothing to
// destroy.
void DestroyZone(FTUEShowBuildableConstructionZoneAction& zone) {
    if (engine::GameObject* instance = zone._zoneInstance.Get()) engine::Object::Destroy(instance);
    zone._zoneInstance.Reset();
}

// A copy of the zone template at its place, pulsing without end; kept on the asset.
void ShowZone(FTUEShowBuildableConstructionZoneAction& zone) {
    // The prefab is looked up by name. If there is none, an error is logged and no instance is
    // stored, so the matching DestroyZone has nothing of this call to remove.
    const engine::Prefab* prefab = engine::PrefabLibrary::Find(zone._zone);
    if (!prefab) {
        engine::Debug::LogError("no scene template named " + zone._zone + " for the construction zone " + zone.Id());
        return;
    }
    engine::GameObject* instance =
        engine::Instantiate(*prefab, zone._position, engine::Quaternion::Euler(zone._rotation.x, zone._rotation.y, zone._rotation.z));
    // The step's scale is applied before the tween is made, so the pulse swings around that scale
    // and not around the prefab's.
    instance->transform()->SetLocalScale(zone._scale);
    platform::Tweening::PunchScale(instance->transform(), {1.2f, 1.0f, 1.2f}, 0.75f, 10, 1.0f)->SetLoops(-1, platform::LoopType::Yoyo);
    // Showing and hiding are separate callbacks that share only the action, so the instance is
    // stored there for DestroyZone to find.
    zone._zoneInstance = instance;
}

// Registers what each action kind does when it is played. Effects that need neither the action's
// data nor the funnel go through `immediate`. Effects that must be taken back are given to
// FunnelScoped or BlockScoped as a pair, the second callback reverting the first. Actions that add
// or pay something ask CurrentBlockIsCompleted first, because a block can be passed again.
void InstallActions() {
    using A = FTUEAction;
    auto immediate = [](const std::type_info& kind, std::function<void()> effect) {
        TutorialKinds::RegisterAction(kind, [effect](A&, Funnel&) { effect(); });
    };
    TutorialKinds::RegisterAction(typeid(FTUEHideBottomHUDAction), [](A&, Funnel& funnel) {
        // Hiding is handed over together with its reverse, so the buttons' return does not depend
        // on a later FTUEShowBottomHUDAction in the funnel.
        FTUEActionLifetime::FunnelScoped(funnel, [] { UIManager::HideBottomHomepageButtons(); }, [] { UIManager::ShowBottomHomepageButtons(); });
    });
    immediate(typeid(FTUEShowBottomHUDAction), [] { UIManager::ShowBottomHomepageButtons(); });
    immediate(typeid(FTUEShowHomepageAction), [] { UIManager::DisplayHomepage(); });
    immediate(typeid(FTUEOpenContractShopAction), [] { UIManager::OpenContractScreen(true); });
    immediate(typeid(FTUEOpenManagementListAction), [] { UIManager::OpenManagementList(); });
    immediate(typeid(FTUEOpenMissionScreenAction), [] { UIManager::OpenMissionScreen(true); });
    immediate(typeid(FTUEOpenPlanningAction), [] { UIManager::OpenPlanningScreen(false); });
    immediate(typeid(FTUECloseBuilderAction), [] { UIManager::CloseBuilderScreen(); });
    immediate(typeid(FTUECloseSkipTimeAction), [] { UIManager::CloseSkipTime(); });
    // These two kinds have an empty effect. Registering them still matters, because a kind without
    // a registration would be taken for one the program does not play.
    immediate(typeid(FTUEDontOpenBuilderAction), [] {});
    immediate(typeid(FTUEForceCollectMission), [] {});
    // One function serves both kinds, since the wanted view is part of the action and is read in
    // SwitchCamera.
    for (const std::type_info* kind : {&typeid(FTUEGoToExteriorAction), &typeid(FTUEGoToInteriorAction)})
        TutorialKinds::RegisterAction(*kind, [](A& action, Funnel&) { SwitchCamera(As<FTUESwitchCameraAction>(action)); });
    // The buildable is looked up inside the callback. If the camera is still switching views, the
    // choice is made when the switch ends, so a buildable placed in between can be the one picked.
    // The next two actions work in the same way on their own lists.
    TutorialKinds::RegisterAction(typeid(FTUEMoveToLastBuildableAction),
                                  [](A&, Funnel&) { WhenCameraIsFree([] { MoveToLastBuildable(LastBuildable::Any); }); });
    TutorialKinds::RegisterAction(typeid(FTUEMoveToLastActiveBuildableAction),
                                  [](A&, Funnel&) { WhenCameraIsFree([] { MoveToLastBuildable(LastBuildable::Active); }); });
    TutorialKinds::RegisterAction(typeid(FTUEMoveToLastInactiveBuildableAction),
                                  [](A&, Funnel&) { WhenCameraIsFree([] { MoveToLastBuildable(LastBuildable::Inactive); }); });
    TutorialKinds::RegisterAction(typeid(FTUEShowBuildableFocusCameraHintAction), [](A& action, Funnel& funnel) {
        // Looks among the active buildables and takes the first listed with the configured id.
        // FTUEShowBuildableHintAction below searches the inactive ones instead and takes the
        // latest started.
        const BuildableConfiguration* config = As<FTUEShowBuildableFocusCameraHintAction>(action).BuildableConfig();
        Buildable* target = nullptr;
        for (Buildable* b : ActiveBuildables())
            if (b && config && b->BuildableId() == config->Id()) {
                target = b;
                break;
            }
        // None: nothing at all, and nothing armed.
        if (!target) return;
        // The hint belongs to the block and not to the whole funnel. Both callbacks hold the same
        // pointer, so the hint is removed from the buildable that received it, even if another of
        // that id has been placed since.
        FTUEActionLifetime::BlockScoped(
            funnel,
            [target] {
                if (PlayerCamera* camera = PlayerCamera::Instance()) camera->MoveToBuildable(target);
                UIElementsDisplayer::ShowBuildableFocusHint(target);
            },
            [target] { UIElementsDisplayer::HideBuildableFocusHint(target); });
    });
    TutorialKinds::RegisterAction(typeid(FTUEShowBuildableHintAction), [](A& action, Funnel& funnel) {
        const BuildableConfiguration* config = As<FTUEShowBuildableHintAction>(action).BuildableConfig();
        std::vector<Buildable*> matching;
        for (Buildable* b : InactiveBuildables())
            if (b && config && b->BuildableId() == config->Id()) matching.push_back(b);
        // Null if nothing matches. The scope is armed all the same, and its two callbacks then do
        // nothing, which is why both test the pointer.
        Buildable* target = LatestStarted(matching);
        FTUEActionLifetime::FunnelScoped(
            funnel, [target] { if (target) UIElementsDisplayer::ShowBuildableFocusHint(target); },
            [target] { if (target) UIElementsDisplayer::HideBuildableFocusHint(target); });
    });
    TutorialKinds::RegisterAction(typeid(FTUESelectBuildableAction), [](A& action, Funnel& funnel) {
        const auto& select = As<FTUESelectBuildableAction>(action);
        const std::string id = select.BuildableConfig() ? select.BuildableConfig()->Id() : std::string();
        const bool active = select._needsToBeActive, inConstruction = select._needsToBeInConstruction, last = select._isLastConstructed;
        // Captures only copied values, so the placer can keep the condition after this action has
        // returned. The id must match, and each flag that is set adds one requirement; with
        // neither set, every buildable of that id can be selected. The `last` flag is not judged
        // here but passed to the placer beside the condition.
        auto condition = [id, active, inConstruction](Buildable* b) {
            if (!b || b->BuildableId() != id) return false;
            if (active && !b->IsActive()) return false;
            if (inConstruction && b->CurrentBuilderStatus() != BuilderStatus::BeingConstructed) return false;
            return true;
        };
        FTUEActionLifetime::FunnelScoped(
            funnel,
            [condition, last] {
                // The placer is looked up anew in each of the two callbacks, because it may have
                // appeared or gone between the start and the end of the scope.
                if (BuildablePlacer* placer = BuildablePlacer::Instance()) placer->RestrictBuildableSelection(condition, last);
            },
            [] {
                if (BuildablePlacer* placer = BuildablePlacer::Instance()) placer->UnrestrictedBuildableSelection();
            });
    });
    immediate(typeid(FTUEDeselectAllBuildable), [] {
        if (BuildablePlacer* placer = BuildablePlacer::Instance()) placer->UnselectAll();
    });

    TutorialKinds::RegisterAction(typeid(FTUEHideTopHUDAction), [](A&, Funnel& funnel) {
        FTUEActionLifetime::FunnelScoped(funnel, [] { UIManager::HideTopHomepageButtons(); }, [] { UIManager::ShowTopHomepageButtons(); });
    });
    immediate(typeid(FTUEShowTopHUDAction), [] { UIManager::ShowTopHomepageButtons(); });

    immediate(typeid(FTUEEnablePlanningSidePanelAction), [] { WithPlanning([](IPlanningScreen& p) { p.SetSidePanelCanOpen(true); }); });
    immediate(typeid(FTUEForceOpenPlanningSidePanelAction), [] { UIManager::OpenPlanningSidePanel(); });
    immediate(typeid(FTUEForceClosePlanningSidePanelAction), [] { UIManager::ClosePlanningSidePanel(); });
    TutorialKinds::RegisterAction(typeid(FTUEForceKeepPlanningSidePanelOpenAction), [](A&, Funnel& funnel) {
        // The end of the scope sets the flag to true whatever it was before, so the player can
        // close the side panel again.
        FTUEActionLifetime::FunnelScoped(
            funnel, [] { WithPlanning([](IPlanningScreen& p) { p.SetSidePanelCanClose(false); }); },
            [] { WithPlanning([](IPlanningScreen& p) { p.SetSidePanelCanClose(true); }); });
    });
    TutorialKinds::RegisterAction(typeid(FTUEShowPlanningGhostAction), [](A& action, Funnel& funnel) {
        // Tested before the contract is made, so passing a completed block again brings no ghost
        // back. Hiding the ghost has the same test.
        if (FTUEActionLifetime::CurrentBlockIsCompleted(funnel)) return;
        const auto& ghost = As<FTUEShowPlanningGhostAction>(action);
        const std::unique_ptr<ContractInfo> contract = MakePremade(ghost._contractInfo, ghost.Id());
        WithPlanning([&](IPlanningScreen& p) { p.ShowFirstRampGhost(*contract, ghost._startingHour); });
    });
    TutorialKinds::RegisterAction(typeid(FTUEHidePlanningGhostAction), [](A&, Funnel& funnel) {
        if (FTUEActionLifetime::CurrentBlockIsCompleted(funnel)) return;
        WithPlanning([](IPlanningScreen& p) { p.HideFirstRampGhost(); });
    });
    TutorialKinds::RegisterAction(typeid(FTUEForcePlanFlightAction), [](A& action, Funnel&) {
        const float hour = As<FTUEForcePlanFlightAction>(action)._targetTime;
        WithPlanning([hour](IPlanningScreen& p) { p.ForcePlanNextFlight(hour); });
    });
    TutorialKinds::RegisterAction(typeid(FTUEPutAirlineFirstInAirlineUnlockAction), [](A& action, Funnel&) {
        const Airline* airline = As<FTUEPutAirlineFirstInAirlineUnlockAction>(action)._airline;
        // A function supplied by the list, which can be unset. The request is then dropped, and
        // opening the list later does not bring it back.
        const auto& putFirst = UIManager::AirlineUnlockListPutFirst();
        if (airline && putFirst) putFirst(airline->Id());
    });
    TutorialKinds::RegisterAction(typeid(FTUEShowBuildableConstructionZoneAction), [](A& action, Funnel& funnel) {
        // The address is captured and not a copy, because DestroyZone must find the instance that
        // ShowZone stored on this very object.
        auto* zone = &As<FTUEShowBuildableConstructionZoneAction>(action);
        FTUEActionLifetime::FunnelScoped(funnel, [zone] { ShowZone(*zone); }, [zone] { DestroyZone(*zone); });
    });
    TutorialKinds::RegisterAction(typeid(FTUEGenerateContractAction), [](A& action, Funnel& funnel) {
        // A replay passes a completed block without adding the contract again.
        if (FTUEActionLifetime::CurrentBlockIsCompleted(funnel)) return;
        const auto& generate = As<FTUEGenerateContractAction>(action);
        const std::unique_ptr<ContractInfo> premade = MakePremade(generate._contractInfo, generate.Id());
        ContractGeneration::GeneratePremadeContract(*premade, static_cast<int32_t>(generate.positionInList));
    });
    TutorialKinds::RegisterAction(typeid(FTUERefreshAdAction), [](A& action, Funnel&) { VeilmarkAdManager::Refresh(As<FTUERefreshAdAction>(action)._ad); });

    TutorialKinds::RegisterAction(typeid(FTUEPauseAction), [](A&, Funnel& funnel) {
        // The play speed is read when the pause ends and not when it begins, so the game resumes
        // at the speed that is in force by then.
        FTUEActionLifetime::FunnelScoped(funnel, [] { GameEngine::UpdateGameSpeed(0); }, [] { GameEngine::UpdateGameSpeed(GameEngine::PlaySpeed()); });
    });
    immediate(typeid(FTUEUnpauseAction), [] { GameEngine::UpdateGameSpeed(GameEngine::PlaySpeed()); });
    TutorialKinds::RegisterAction(typeid(FTUESkipTimeAction), [](A& action, Funnel&) {
        if (GameEngine* engine = GameEngine::Instance()) engine->SkipTime(static_cast<int64_t>(As<FTUESkipTimeAction>(action)._secondsToSkip));
    });
    TutorialKinds::RegisterAction(typeid(FTUEForceSpeedUpAction), [](A& action, Funnel&) { ForceSpeedUp(As<FTUEForceSpeedUpAction>(action)); });
    immediate(typeid(FTUEFreeInsideWorker), [] { FreeWorker(true); });
    immediate(typeid(FTUEFreeOutsideWorker), [] { FreeWorker(false); });
    TutorialKinds::RegisterAction(typeid(FTUEGiveCurrencyReward), [](A& action, Funnel& funnel) {
        // A replay passes a completed block without paying it again.
        if (FTUEActionLifetime::CurrentBlockIsCompleted(funnel)) return;
        GiveReward(As<FTUEGiveCurrencyReward>(action));
    });
    TutorialKinds::RegisterAction(typeid(FTUEGrantAirlineRelationship), [](A& action, Funnel&) {
        const auto& grant = As<FTUEGrantAirlineRelationship>(action);
        PlayerAirlineRow* record = PlayerAirlinesData::GetAirlinePlayerData(grant._airline);
        // An airline without a record, or one still locked, receives nothing. The points are not
        // saved up for its unlocking.
        if (!record || !record->IsUnlocked()) return;
        PlayerAirlinesData::AddRelationship(record, grant._relationship, "FTUE");
    });

    // ---- the track record ----
    TutorialKinds::RegisterAction(typeid(FTUESetTrackRecordAirlineFilter), [](A& action, Funnel&) {
        const Airline* airline = As<FTUESetTrackRecordAirlineFilter>(action)._airline;
        // The filter reaches the window only if the window exists at this moment.
        if (IUIWindow* trackRecord = UIManager::Window(UIWindowId::TrackRecord)) trackRecord->SetTrackRecordAirline(airline ? airline->Id() : std::string());
    });
}

// ---- triggers ----

UnitStream Saturation(EquipmentsSaturatedTrigger& trigger) {
    // Judged each time a passenger is added and at no other time: the passengers who still need
    // the equipment are counted against the threshold. It signals at every addition while the
    // count is high enough, not just when the threshold is crossed. The trigger is captured by
    // reference and must outlive the stream.
    return SimulationEngine::EnginePassengerAdded()
        .Where([&trigger](EnginePassenger* const&) {
            // Worked out anew at each addition, since equipment and its speed can change during
            // play. The cast cuts a fraction towards zero, so a saturation of 12.7 becomes 12 and
            // 12 passengers are enough.
            const int32_t threshold = static_cast<int32_t>(trigger.GetSaturationForEquipment());
            int32_t count = 0;
            for (const EnginePassenger* pax : SimulationEngine::Passengers())
                if (pax && trigger.IsPassengerNeedingEquipment(*pax)) ++count;
            return count >= threshold;
        })
        .AsUnitObservable();
}

// Instantiated for check-in desks, security gates and police controls, which share no more here
// than a PAXSpeed method taking a time. That time is read once, so all the speeds belong to the
// same moment.
template <class Twin>
std::vector<float> SpeedsOf(const std::vector<Twin*>& twins) {
    std::vector<float> speeds;
    const int64_t now = GameEngine::GetTime();
    for (const Twin* twin : twins)
        if (twin) speeds.push_back(twin->PAXSpeed(now));
    return speeds;
}

// Registers, for each trigger kind, the function that builds its stream. A stream resting directly
// on a reactive property also signals for a state that already holds, while Skip(1), Pairwise or
// ObserveAdd alone restrict it to changes after the subscription. Choosing between them decides
// whether a player who is already there starts the funnel at once, so keep it when changing a
// trigger. What a function reads before it returns the stream is read just once.
void InstallTriggers() {
    using T = FTUETrigger;
    TutorialKinds::RegisterTrigger(typeid(GameScreenOpenedTrigger), [](T& trigger) -> UnitStream {
        FunnelGameScreenReference* screen = As<GameScreenOpenedTrigger>(trigger).GameScreenReference();
        return screen ? WhenTrue(screen->Opened) : rx::Never<Unit>();
    });
    TutorialKinds::RegisterTrigger(typeid(GameScreenClosedTrigger), [](T& trigger) -> UnitStream {
        FunnelGameScreenReference* screen = As<GameScreenClosedTrigger>(trigger).GameScreenReference();
        // Skip(1) drops the current value, so a screen that is closed when listening begins does
        // not count as being closed. The values false, true, false give one signal, at the third.
        return screen ? WhenFalse(rx::Observable<bool>(screen->Opened).Skip(1)) : rx::Never<Unit>();
    });
    for (const bool exterior : {true, false}) {
        // The two kinds differ only in the view they ask for, so both share one function and are
        // read through their common base class.
        const std::type_info& kind = exterior ? typeid(ExteriorBuilderOpenedTrigger) : typeid(InteriorBuilderOpenedTrigger);
        TutorialKinds::RegisterTrigger(kind, [exterior](T& trigger) -> UnitStream {
            FunnelGameScreenReference* screen = As<GameScreenRelatedTrigger>(trigger).GameScreenReference();
            if (!screen) return rx::Never<Unit>();
            // Judged again when either flag changes. Opening the builder in the other view and
            // then switching to the wanted one therefore signals too, as does subscribing while
            // both already hold.
            return rx::CombineLatest(rx::Observable<bool>(screen->Opened), rx::Observable<bool>(UIManager::IsExteriorView()))
                .Where([exterior](const std::tuple<bool, bool>& pair) { return std::get<0>(pair) && std::get<1>(pair) == exterior; })
                .AsUnitObservable();
        });
    }
    TutorialKinds::RegisterTrigger(typeid(FunnelCompletedTrigger), [](T& trigger) { return FunnelCompleted(As<FunnelCompletedTrigger>(trigger)._funnelInfo); });
    TutorialKinds::RegisterTrigger(typeid(MissionCompletedTrigger), [](T& trigger) -> UnitStream {
        const MissionData* mission = As<MissionCompletedTrigger>(trigger)._mission;
        if (!mission) return rx::Never<Unit>();
        const std::string id = mission->Id();
        // Missions are compared by id and not by address, and the copied id spares the stream from
        // holding on to the trigger's mission.
        return MissionManager::OnMissionCompleted().AsObservable().Where([id](const MissionData* const& done) { return done && done->Id() == id; }).AsUnitObservable();
    });
    TutorialKinds::RegisterTrigger(typeid(AirlineRelationshipReachedTrigger), [](T& trigger) -> UnitStream {
        const auto& reached = As<AirlineRelationshipReachedTrigger>(trigger);
        // The record is looked up when the stream is built and stays that one.
        std::shared_ptr<PlayerAirlineRow> record = reached._airline ? RecordOf(reached._airline->Id()) : nullptr;
        if (!record) return rx::Never<Unit>();
        const int32_t wanted = reached._relationship;
        // The current points count, so a relationship that is already high enough signals at once,
        // and so does each later value at or above the mark. With 100 wanted, the points 80, 100
        // and 120 signal twice. The filter captures `record` without using it, just to keep the
        // row alive while its property is observed.
        return rx::Observable<int32_t>(record->RelationshipProperty())
            .Where([record, wanted](const int32_t& points) { return points >= wanted; })
            .AsUnitObservable();
    });
    TutorialKinds::RegisterTrigger(typeid(AirlineUnlockableTrigger), [](T&) {
        // All airlines are judged together. A second airline becoming unlockable while the first
        // still is gives no new signal, because the overall result stays true.
        return PolledEveryFrame([] {
            for (const auto& record : PlayerAirlinesData::Airlines())
                if (record && record->IsUnlockable()) return true;
            return false;
        });
    });
    TutorialKinds::RegisterTrigger(typeid(SwitchToExteriorTrigger), [](T&) {
        // Pairwise needs two values before it yields anything, so the view at subscription gives
        // no signal by itself. Only the step from interior (false) to exterior (true) passes the
        // filter.
        return rx::Observable<bool>(UIManager::IsExteriorView())
            .Pairwise()
            .Where([](const rx::Pair<bool>& p) { return !p.Previous && p.Current; })
            .AsUnitObservable();
    });
    TutorialKinds::RegisterTrigger(typeid(SwitchToInteriorTrigger), [](T&) {
        return rx::Observable<bool>(UIManager::IsExteriorView())
            .Pairwise()
            .Where([](const rx::Pair<bool>& p) { return p.Previous && !p.Current; })
            .AsUnitObservable();
    });
    TutorialKinds::RegisterTrigger(typeid(HygieneModeEnabledTrigger), [](T&) {
        // The mode at subscription is skipped, so hygiene mode has to be switched on afterwards.
        // HygieneModeEnabledCompletionEvent, by contrast, accepts a mode that is already on.
        return rx::Observable<HomepageMode>(UIManager::CurrentHomepageMode())
            .Skip(1)
            .Where([](const HomepageMode& mode) { return mode == HomepageMode::Hygiene; })
            .AsUnitObservable();
    });
    // Skipping the current value keeps an idle simulation from counting as one that has ended. If
    // a simulation is running at subscription, its true is the value skipped and its end still
    // signals.
    TutorialKinds::RegisterTrigger(typeid(SimulationEndedTrigger),
                                   [](T&) { return WhenFalse(rx::Observable<bool>(LightSimulation::SimulationIsRunning()).Skip(1)); });
    TutorialKinds::RegisterTrigger(typeid(NotEnoughWorkersTrigger), [](T&) { return WhenFalse(BuilderEngine::SufficientWorkers()); });
    TutorialKinds::RegisterTrigger(typeid(ContractCompletedWithoutIncidentTrigger),
                                   [](T&) { return PlayerContractData::OnContractCompletedWithoutIncident().AsObservable(); });
    TutorialKinds::RegisterTrigger(typeid(ContractCompletedTrigger), [](T& trigger) {
        const Airline* airline = As<ContractCompletedTrigger>(trigger)._airline;
        const std::string id = airline ? airline->Id() : std::string();
        // Without an airline on the trigger every completed contract counts. With one, the
        // contract's airline must have the same id, and a contract without info or airline is
        // passed over.
        return PlayerContractData::CompletedContracts()
            .ObserveAdd()
            .Where([airline, id](const auto& added) {
                if (!airline) return true;
                const ContractInfo* info = added.Value ? added.Value->Info() : nullptr;
                return info && info->GetAirline() && info->GetAirline()->Id() == id;
            })
            .AsUnitObservable();
    });
    TutorialKinds::RegisterTrigger(typeid(VehicleBoughtTrigger), [](T& trigger) {
        const VehicleType kind = As<VehicleBoughtTrigger>(trigger)._vehicleType;
        return VehicleBought([kind](VehicleType bought) { return bought == kind; });
    });
    // This kind is registered with a second function besides the one for its stream; when called,
    // it switches the game view.
    TutorialKinds::RegisterTrigger(
        typeid(TestTrigger), [](T& trigger) { return As<TestTrigger>(trigger)._clickEvent.AsObservable(); },
        [](T&) { UIManager::SwitchGameView(); });
    for (const std::type_info* kind :
         {&typeid(CheckInDesksSaturatedTrigger), &typeid(SecurityGatesSaturatedTrigger), &typeid(PoliceControlsSaturatedTrigger)})
        TutorialKinds::RegisterTrigger(*kind, [](T& trigger) { return Saturation(As<EquipmentsSaturatedTrigger>(trigger)); });
    TutorialKinds::RegisterTrigger(typeid(WearValueReachedTrigger), [](T& trigger) {
        const WearValueReachedTrigger* wear = &As<WearValueReachedTrigger>(trigger);
        // Wear is polled over all active buildables. The cast gives null for a null entry and for
        // a buildable that is not equipment, so both are skipped. The signal comes when the first
        // piece reaches the mark, and again only after no piece has reached it for at least one
        // frame.
        return PolledEveryFrame([wear] {
            for (Buildable* b : ActiveBuildables())
                if (const auto* equipment = dynamic_cast<const IEquipment*>(b); equipment && equipment->CanWearOut() && wear->IsReached(equipment->WearPercentage()))
                    return true;
            return false;
        });
    });

    TutorialKinds::RegisterTrigger(typeid(AirlinePassRankReachedTrigger), [](T& trigger) -> UnitStream {
        const auto& rank = As<AirlinePassRankReachedTrigger>(trigger);
        // The threshold and the record are read when the stream is built.
        const PlayerLevelSettings::LevelThreshold* threshold = nullptr;
        if (rank._airlinePassConfig)
            for (const auto& entry : rank._airlinePassConfig->LevelThresholds())
                if (entry.level == rank._rank) {
                    threshold = &entry;
                    break;
                }
        std::shared_ptr<PlayerAirlineRow> record = rank._airline ? RecordOf(rank._airline->Id()) : nullptr;
        // A rank that the pass configuration does not list, or an airline without a record, gives
        // a stream that stays silent.
        if (!threshold || !record) return rx::Never<Unit>();
        // Copied out of the configuration entry, so the stream does not keep the pointer. With 500
        // wanted, the experience values 450, 520 and 600 signal at 520 and at 600.
        const int64_t wanted = threshold->value;
        return rx::Observable<int64_t>(record->PassExperienceProperty())
            .Where([record, wanted](const int64_t& experience) { return experience >= wanted; })
            .AsUnitObservable();
    });
    TutorialKinds::RegisterTrigger(typeid(AirlinePartnershipAvailableTrigger), [](T& trigger) -> UnitStream {
        const Airline* airline = As<AirlinePartnershipAvailableTrigger>(trigger)._airline;
        if (!airline) return rx::Never<Unit>();
        const std::string id = airline->Id();
        // The record is searched again at each poll, unlike in AirlineRelationshipReachedTrigger,
        // so an airline whose record appears only later is still found.
        return PolledEveryFrame([id] {
            for (const auto& record : PlayerAirlinesData::Airlines())
                if (record && record->AirlineId() == id && record->IsUnlockable()) return true;
            return false;
        });
    });
    TutorialKinds::RegisterTrigger(typeid(AirlinesContractWithServiceTrigger), [](T& trigger) {
        // Offers present at subscription do not signal by themselves, as nothing is judged before
        // the next addition.
        const std::string service = As<AirlinesContractWithServiceTrigger>(trigger)._serviceId;
        // Every addition judges the whole dictionary of offers.
        return ContractManager::GeneratedContracts()
            .ObserveAdd()
            .Where([service](const auto&) {
                for (const auto& [id, offer] : ContractManager::GeneratedContracts()) {
                    // Offers no longer available are passed over. The match may be an older offer
                    // and not the one just added: if an available offer needing the service is
                    // already listed, the addition of any other offer signals.
                    if (!offer || !ContractRegistry::IsAvailable(*offer)) continue;
                    const std::vector<std::string>& services = offer->NecessaryServicesIds();
                    if (std::find(services.begin(), services.end(), service) != services.end()) return true;
                }
                return false;
            })
            .AsUnitObservable();
    });
    TutorialKinds::RegisterTrigger(typeid(BlueprintCollectedTrigger), [](T&) {
        // Each blueprint there, then each one added.
        return UnitStream::Create([](const rx::ObserverPtr<Unit>& down) {
            // The signals are counted per blueprint and not per subscription: an inventory of
            // three blueprints gives three at once.
            const auto& items = Player::Inventory().Blueprints().Items();
            for (int i = 0; i < items.Count(); ++i) down->OnNext(Unit{});
            return items.ObserveAdd().Subscribe([down](const auto&) { down->OnNext(Unit{}); });
        });
    });
    TutorialKinds::RegisterTrigger(typeid(ContractTypeInShopTrigger), [](T& trigger) {
        const auto& wanted = As<ContractTypeInShopTrigger>(trigger);
        const ServiceType service = wanted._service;
        const HaulType haul = wanted._haulType;
        // The offers added during a frame, judged together at its end.
        return UnitStream::Create([service, haul](const rx::ObserverPtr<Unit>& down) {
            // Belongs to one subscription and is shared by its two halves: additions fill it and
            // the end of the frame empties it. Five offers added in one frame, two of them
            // matching, give one signal and not two. Service and haul type must be met by the same
            // offer.
            auto added = std::make_shared<std::vector<std::shared_ptr<ContractInfo>>>();
            rx::CompositeDisposable subscriptions;
            subscriptions.Add(ContractManager::GeneratedContracts().ObserveAdd().Subscribe([added](const auto& entry) { added->push_back(entry.Value); }));
            subscriptions.Add(rx::EveryEndOfFrame().Subscribe([added, down, service, haul](const int64_t&) {
                if (added->empty()) return;
                bool match = false;
                for (const auto& offer : *added)
                    if (offer && offer->HasService(service) && ContractInfoExtensions::IsOfHaulType(*offer, haul)) match = true;
                // Emptied before the signal goes out, so an offer added in reaction to the signal
                // is kept for the next judgement and not wiped with this frame's offers.
                added->clear();
                if (match) down->OnNext(Unit{});
            }));
            return subscriptions.AsDisposable();
        });
    });
    TutorialKinds::RegisterTrigger(typeid(ContractSignedTrigger), [](T& trigger) -> UnitStream {
        const Airline* airline = As<ContractSignedTrigger>(trigger)._airline;
        if (!airline) return rx::Never<Unit>();
        return PlayerContractData::SignedContracts()
            .ObserveAdd()
            .Where([airline](const auto& added) {
                const ContractInfo* info = added.Value ? added.Value->Info() : nullptr;
                // Compared by address where ContractCompletedTrigger compares ids, so the contract
                // must refer to the very same Airline object as the trigger.
                return info && info->GetAirline() == airline;
            })
            .AsUnitObservable();
    });
    TutorialKinds::RegisterTrigger(typeid(ContractSlotsAllFilledTrigger), [](T&) {
        // The slots are asked about when a contract has been added, so the signal comes with the
        // signing that takes the last one. Slots that are already full at subscription do not
        // signal until another contract is added.
        return PlayerContractData::SignedContracts().ObserveAdd().Where([](const auto&) { return !ContractDesk::AContractSlotIsAvailable(); }).AsUnitObservable();
    });
    TutorialKinds::RegisterTrigger(typeid(BuilderHygieneElementSelectedTrigger), [](T&) -> UnitStream {
        BuildablePlacer* placer = BuildablePlacer::Instance();
        if (!placer) return rx::Never<Unit>();
        return placer->OnConstructionRequest()
            .Where([](Buildable* const& chosen) {
                // The placer reports every chosen buildable. The cast sorts out those that are not
                // equipment, and the equipment's info then has to carry a hygiene effect.
                const auto* equipment = dynamic_cast<const IEquipment*>(chosen);
                return equipment && equipment->Info() && equipment->Info()->HygieneEffect();
            })
            .AsUnitObservable();
    });
    TutorialKinds::RegisterTrigger(typeid(FlightCompletedTrigger), [](T& trigger) -> UnitStream {
        const Airline* airline = As<FlightCompletedTrigger>(trigger)._flightAirline;
        if (!airline) return rx::Never<Unit>();
        const std::string id = airline->Id();
        // A flight flown (not cancelled) for a contract of that airline.
        return PlayerContractData::OnNewFlightPerformance()
            .AsObservable()
            .Where([id](const std::shared_ptr<FlightPerformanceRow>& row) {
                if (!row || row->IsCancelled()) return false;
                // The row holds only the contract's id. If no contract is found under it any more,
                // the flight gives no signal.
                const ContractInfo* contract = ContractManager::GetContract(row->ContractId());
                return contract && contract->GetAirline() && contract->GetAirline()->Id() == id;
            })
            .AsUnitObservable();
    });
    for (const bool interior : {true, false}) {
        const std::type_info& kind = interior ? typeid(InteriorWorkerAvailableTrigger) : typeid(ExteriorWorkerAvailableTrigger);
        TutorialKinds::RegisterTrigger(kind, [interior](T&) {
            // Listens for constructions leaving the list, so workers who are free from the start
            // give no signal.
            return BuilderEngine::ObserveConstructionRemoved(interior)
                .Where([interior](const Buildable* const&) {
                    const int32_t total = interior ? BuilderEngine::TotalInsideWorkers() : BuilderEngine::TotalOutsideWorkers();
                    // With 3 workers all busy, the end of a job that needs 1 leaves 2 in use, and
                    // 2 < 3 signals. If a new job has already taken the freed worker by then,
                    // there is no signal.
                    return BuilderEngine::WorkersInUse(interior) < total;
                })
                .AsUnitObservable();
        });
    }
    TutorialKinds::RegisterTrigger(typeid(BuildableValidatedTrigger), [](T& trigger) -> UnitStream {
        const BuildableViewInfo* view = As<BuildableValidatedTrigger>(trigger).BuildableView();
        GameEngineBuildableManager* manager = Buildables();
        if (!view || !manager) return rx::Never<Unit>();
        const std::string templateId = view->TemplateId();
        // Those there in list order, then each one added: a match that is the last active one.
        return UnitStream::Create([manager, templateId](const rx::ObserverPtr<Unit>& down) {
            // Only the last entry of the active list can match. In a list of A1, B, A2, where A1
            // and A2 have the wanted template, just A2 signals at subscription; with A1, B there
            // is no signal at all, although A1 is placed.
            auto judge = [manager, templateId, down](Buildable* b) {
                auto& list = manager->Buildables();
                const bool last = list.Count() > 0 && list.Get(list.Count() - 1) == b;
                if (b && last && b->ViewInfo() && b->ViewInfo()->TemplateId() == templateId) down->OnNext(Unit{});
            };
            for (int i = 0; i < manager->Buildables().Count(); ++i) judge(manager->Buildables().Get(i));
            return manager->Buildables().ObserveAdd().Subscribe([judge](const rx::CollectionAddEvent<Buildable*>& added) { judge(added.Value); });
        });
    });
    TutorialKinds::RegisterTrigger(typeid(PaxSatisfactionEventTrigger), [](T& trigger) -> UnitStream {
        const PaxSatisfactionEventTrigger* wanted = &As<PaxSatisfactionEventTrigger>(trigger);
        GameEngine* engine = GameEngine::Instance();
        if (!engine) return rx::Never<Unit>();
        // Every passenger there, each one added and the new object of each replacement: each
        // event added to its twin's satisfaction history.
        return UnitStream::Create([engine, wanted](const rx::ObserverPtr<Unit>& down) {
            // Captured by value in `follow`, as in VehicleBought, so the subscriptions made for
            // later passengers end with this stream.
            rx::CompositeDisposable subscriptions;
            auto follow = [wanted, down, subscriptions](Passenger* passenger) {
                // The scene object can already be destroyed while the list still names it, hence
                // the test before it is used. A passenger without a twin or without satisfaction
                // at this moment is not looked at again, unless it is added or replaced anew.
                EnginePassenger* twin = engine::IsAlive(passenger) ? passenger->GetEnginePassenger() : nullptr;
                PAXSatisfaction* satisfaction = twin ? twin->Satisfaction() : nullptr;
                if (!satisfaction) return;
                subscriptions.Add(satisfaction->EventsHistory().ObserveAdd().Subscribe(
                    [wanted, down](const rx::CollectionAddEvent<PAXSatisfaction::EventPtr>& added) {
                        // Only events added after the passenger is followed are matched; the
                        // history already there is not gone through.
                        if (added.Value && wanted->Matches(added.Value->Event, added.Value->Value)) down->OnNext(Unit{});
                    }));
            };
            for (int i = 0; i < engine->Passengers().Count(); ++i) follow(engine->Passengers().Get(i));
            subscriptions.Add(engine->Passengers().ObserveAdd().Subscribe([follow](const rx::CollectionAddEvent<Passenger*>& added) { follow(added.Value); }));
            // A replacement is reported separately from an addition, so without this the passenger
            // put in another's place would go unheard.
            subscriptions.Add(
                engine->Passengers().ObserveReplace().Subscribe([follow](const rx::CollectionReplaceEvent<Passenger*>& replaced) { follow(replaced.NewValue); }));
            return subscriptions.AsDisposable();
        });
    });
    TutorialKinds::RegisterTrigger(typeid(ScreenElementVisibleTrigger), [](T& trigger) -> UnitStream {
        // The element has to be registered with the screen stack by the time the stream is built.
        // One registered later is not picked up by this stream.
        Orvelle::ScreenElement* element = UIManager::ScreenStack().FindRegistered(As<ScreenElementVisibleTrigger>(trigger)._screenElementReference);
        return element ? WhenTrue(element->IsVisible()) : rx::Never<Unit>();
    });

    using Equipment = SaturationSource::Equipment;
    // Fills the two function slots through which saturation figures can read the running
    // simulation: the speeds of the equipment in place and whether a passenger still has to pass
    // it. Each call reads the lists as they are at that moment.
    SaturationSource::PaxSpeeds() = [](Equipment kind) {
        switch (kind) {
            case Equipment::CheckInDesk: return SpeedsOf(SimulationEngine::CheckInDeskList());
            case Equipment::SecurityGate: return SpeedsOf(SimulationEngine::SecurityGateList());
            case Equipment::PoliceControl: return SpeedsOf(SimulationEngine::PoliceControlList());
        }
        // Reached only for a value outside the three cases, which is then treated as having no
        // equipment.
        return std::vector<float>();
    };
    // A passenger needs a piece of equipment until it has been passed, wherever the passenger is.
    // Someone still waiting to check in therefore also counts for the security gates.
    SaturationSource::NeedsEquipment() = [](const EnginePassenger& pax, Equipment kind) {
        switch (kind) {
            case Equipment::CheckInDesk: return !pax.PassedCheckInDesk();
            case Equipment::SecurityGate: return !pax.PassedSecurityGate();
            case Equipment::PoliceControl: return !pax.PassedPoliceControl();
        }
        return false;
    };
}

// The save's equipment rows at subscription (any of the upgrade at the level or above), then one
// value per purchase of that upgrade: its level at least the wanted one.
rx::Observable<bool> UpgradeLevelReached(const UpgradeLevelSettings& settings) {
    // Used as it is by an unlock condition, which needs the false values too, and through WhenTrue
    // by an autocompletion event.
    const UpgradeInfo* upgrade = settings._upgrade;
    if (!upgrade) return rx::Never<bool>();
    const std::string id = upgrade->Id();
    const int32_t level = settings._level;
    return rx::Observable<bool>::Create([id, level](const rx::ObserverPtr<bool>& down) {
        DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
        // Without an open save this gives false and not silence, so a subscriber has a starting
        // value in either case.
        down->OnNext(save && !save->RequestEquipmentUpgrades(level, {id}).empty());
        return PlayerData::OnUpgradePurchased().Subscribe([id, level, down](const UpgradePurchaseInfo& purchase) {
            // Purchases of other upgrades are ignored and give no value. Each purchase of this one
            // is judged alone, by its own level and without asking the save again: with 3 wanted,
            // purchases at levels 2, 3 and 1 give false, true and false.
            if (purchase.upgradeInfo && purchase.upgradeInfo->Id() == id) down->OnNext(purchase.upgradeLevel >= level);
        });
    });
}

// ---- completion and autocompletion events ----

void InstallEvents() {
    using C = FTUECompletionEvent;
    // Completion events ask whether a state holds, not whether it has just changed. A screen that
    // is open already when the step begins completes it at once.
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEGameScreenIsOpenEvent), [](C& event) -> UnitStream {
        FunnelGameScreenReference* screen = As<GameScreenRelatedCompletionEvent>(event).GameScreenReference();
        return screen ? WhenTrue(screen->Opened) : rx::Never<Unit>();
    });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEGameScreenIsClosedEvent), [](C& event) -> UnitStream {
        FunnelGameScreenReference* screen = As<GameScreenRelatedCompletionEvent>(event).GameScreenReference();
        // There is no Skip(1) here, unlike in GameScreenClosedTrigger: a screen that is already
        // closed counts, so the step cannot get stuck waiting for a closing that took place
        // earlier.
        return screen ? WhenFalse(screen->Opened) : rx::Never<Unit>();
    });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEIsInExteriorEvent), [](C&) { return WhenTrue(UIManager::IsExteriorView()); });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEIsInInteriorEvent), [](C&) { return WhenFalse(UIManager::IsExteriorView()); });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEIsOnHomePageEvent), [](C&) -> UnitStream {
        if (IUIWindowContainer* container = UIManager::UIWindowContainer()) return WhenFalse(container->IsScreenOpened());
        // Without a window container there is no flag to observe, so the same question is polled
        // each frame. Either way, a player who is already on the homepage completes the step at
        // once.
        return PolledEveryFrame([] { return !UIManager::IsScreenOpened(); });
    });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEOnBuildableSelectedEvent), [](C&) -> UnitStream {
        BuildablePlacer* placer = BuildablePlacer::Instance();
        if (!placer) return rx::Never<Unit>();
        // The current selection comes first, so a buildable that is already selected completes the
        // step. Null stands for nothing selected and is dropped.
        return rx::Observable<Buildable*>(placer->CurrentBuildableSelected())
            .Where([](Buildable* const& selected) { return selected != nullptr; })
            .AsUnitObservable();
    });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEOnGameLoadedEvent), [](C&) { return WhenTrue(GameInitializationStatus::GameReady()); });
    // TwoPhase waits for a simulation to start before it looks for the end. WhenFalse would
    // complete the step at once while nothing is running.
    TutorialKinds::RegisterCompletionEvent(typeid(FTUESimulationEndEvent), [](C&) { return TwoPhase(LightSimulation::SimulationIsRunning()); });
    TutorialKinds::RegisterCompletionEvent(typeid(HygieneModeEnabledCompletionEvent), [](C&) {
        return rx::Observable<HomepageMode>(UIManager::CurrentHomepageMode())
            .Where([](const HomepageMode& mode) { return mode == HomepageMode::Hygiene; })
            .AsUnitObservable();
    });
    TutorialKinds::RegisterCompletionEvent(typeid(InactiveBuildableAddedEvent), [](C&) -> UnitStream {
        GameEngineBuildableManager* manager = Buildables();
        // Counts only buildables added from the subscription on; those already in the inactive
        // list do not complete the step.
        return manager ? manager->InactiveBuildables().ObserveAdd().AsUnitObservable() : rx::Never<Unit>();
    });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEOnAirlineUnlockedEvent), [](C& event) -> UnitStream {
        const Airline* airline = As<FTUEOnAirlineUnlockedEvent>(event)._airline;
        std::shared_ptr<PlayerAirlineRow> record = airline ? RecordOf(airline->Id()) : nullptr;
        if (!record) return rx::Never<Unit>();
        // An airline that is already unlocked completes the step at once. As in the relationship
        // trigger, `record` is captured only to keep the row alive.
        return rx::Observable<bool>(record->isUnlocked).Where([record](const bool& unlocked) { return unlocked; }).AsUnitObservable();
    });

    TutorialKinds::RegisterCompletionEvent(typeid(FTUEManagementListIsOpenedEvent), [](C&) -> UnitStream {
        // A function slot that can be empty. It is called when the stream is built, so a source
        // that is set later does not reach a stream built before.
        const auto& source = UIManager::TutorialSources().managementListOpened;
        return source ? WhenTrue(source()) : rx::Never<Unit>();
    });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEOnBuilderCategoryChanged), [](C& event) -> UnitStream {
        const BuildableCategory wanted = As<FTUEOnBuilderCategoryChanged>(event)._buildableCategory;
        const auto& source = UIManager::TutorialSources().builderCategory;
        if (!source) return rx::Never<Unit>();
        return source().Where([wanted](const BuildableCategory& category) { return category == wanted; }).AsUnitObservable();
    });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEOnPlanningSidePanelOpened), [](C&) -> UnitStream {
        // The planning screen has to exist when the stream is built. This holds for the three
        // planning events in a row here, none of which looks for the screen again.
        IPlanningScreen* planning = UIManager::PlanningScreen();
        return planning ? WhenTrue(planning->SidePanelOpened()) : rx::Never<Unit>();
    });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEOnPlanningSidePanelClosed), [](C&) -> UnitStream {
        IPlanningScreen* planning = UIManager::PlanningScreen();
        return planning ? WhenFalse(planning->SidePanelOpened()) : rx::Never<Unit>();
    });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEOnFlightPlannedEvent), [](C&) -> UnitStream {
        IPlanningScreen* planning = UIManager::PlanningScreen();
        return planning ? planning->FlightPlanned() : rx::Never<Unit>();
    });
    TutorialKinds::RegisterCompletionEvent(typeid(FTUEScreenElementVisibleEvent), [](C& event) -> UnitStream {
        const auto& visible = As<FTUEScreenElementVisibleEvent>(event);
        Orvelle::ScreenElement* element = UIManager::ScreenStack().FindRegistered(visible._screenElement);
        if (!element) return rx::Never<Unit>();
        // The mode chooses which value counts. In both modes the current visibility is judged
        // first, so an element that is already in the wanted state completes the step at once.
        return visible._mode == FTUEScreenElementVisibleEvent::Mode::Visible ? WhenTrue(element->IsVisible()) : WhenFalse(element->IsVisible());
    });
    TutorialKinds::RegisterCompletionEvent(typeid(ServiceVehicleLevelCompletionEvent), [](C& event) {
        // Points into the event itself, since the settings are asked again at every poll. The
        // event must therefore outlive the stream.
        const ServiceVehicleLevelSettings* level = &As<ServiceVehicleLevelCompletionEvent>(event)._settings;
        return PolledEveryFrame([level] { return level->AnyValid(GlobalUpgradesManager::GlobalUpgrades()); });
    });

    using AC = FTUEAutocompletionEvent;
    TutorialKinds::RegisterAutocompletionEvent(typeid(FunnelCompletedAutocompletionEvent),
                                               [](AC& event) { return FunnelCompleted(As<FunnelCompletedAutocompletionEvent>(event)._funnelInfo); });
    TutorialKinds::RegisterAutocompletionEvent(typeid(PlayerLevelTooHighAutocompletionEvent), [](AC& event) {
        const int32_t maximum = As<PlayerLevelTooHighAutocompletionEvent>(event)._maximumLevel;
        // The maximum itself already counts as too high: with a maximum of 5, a player at level 5
        // signals. The current level is judged at subscription.
        return rx::Observable<int>(PlayerLevelManager::CurrentLevel()).Where([maximum](const int& level) { return level >= maximum; }).AsUnitObservable();
    });
    TutorialKinds::RegisterAutocompletionEvent(typeid(AirlineUnlockedAutocompletionEvent), [](AC& event) -> UnitStream {
        const std::string& id = As<AirlineUnlockedAutocompletionEvent>(event)._airlineId;
        // Found through the record's Airline object, so a record without one is skipped. RecordOf
        // compares the id held by the record itself and would not skip it.
        std::shared_ptr<PlayerAirlineRow> record;
        for (const auto& candidate : PlayerAirlinesData::Airlines())
            if (candidate && candidate->Airline() && candidate->Airline()->Id() == id) {
                record = candidate;
                break;
            }
        if (!record) return rx::Never<Unit>();
        return rx::Observable<bool>(record->isUnlocked).Where([record](const bool& unlocked) { return unlocked; }).AsUnitObservable();
    });
    TutorialKinds::RegisterAutocompletionEvent(typeid(BuildableUpgradeLevelAutocompletionEvent), [](AC& event) {
        return WhenTrue(UpgradeLevelReached(As<BuildableUpgradeLevelAutocompletionEvent>(event)._settings));
    });
    TutorialKinds::RegisterAutocompletionEvent(typeid(VehicleBoughtAutocompletionEvent), [](AC& event) {
        // Copied, so the stream does not need the event afterwards. Any one of the listed kinds is
        // enough, and an empty list matches no vehicle.
        const std::vector<VehicleType> kinds = As<VehicleBoughtAutocompletionEvent>(event)._vehicleTypes;
        return VehicleBought([kinds](VehicleType bought) { return std::find(kinds.begin(), kinds.end(), bought) != kinds.end(); });
    });
    TutorialKinds::RegisterAutocompletionEvent(typeid(BuildableIsBuiltAutocompletionEvent), [](AC& event) -> UnitStream {
        const auto* built = &As<BuildableIsBuiltAutocompletionEvent>(event);
        GameEngineBuildableManager* manager = Buildables();
        if (!manager) return rx::Never<Unit>();
        // Judged for each placed buildable, active or not, those there and each one added.
        return UnitStream::Create([built, manager](const rx::ObserverPtr<Unit>& down) {
            auto judge = [built, down] {
                if (BuildableCountsHold(built->_buildables, PlacedIds(true))) down->OnNext(Unit{});
            };
            // One judgement per buildable already placed, although the answer is the same each
            // time. Four placed buildables with the counts met give four signals, and with none
            // placed nothing is judged at subscription.
            const int existing = manager->Buildables().Count() + manager->InactiveBuildables().Count();
            for (int i = 0; i < existing; ++i) judge();
            // Only additions are merged, to the active and to the inactive list alike; a removal
            // leads to no new judgement. The ids are collected afresh each time, so the judgement
            // rests on both lists as they are after the addition.
            return rx::Merge(manager->Buildables().ObserveAdd().AsUnitObservable(), manager->InactiveBuildables().ObserveAdd().AsUnitObservable())
                .Subscribe([judge](const Unit&) { judge(); });
        });
    });
}

// ---- unlock conditions ----

void InstallConditions() {
    using U = FTUEUnlockCondition;
    // Unlock conditions yield bool values where triggers and events yield bare signals. The false
    // values are passed on as well, so a subscriber learns when a condition does not hold or no
    // longer holds.
    TutorialKinds::RegisterUnlockCondition(typeid(MinLevelUnlockCondition), [](U& condition) {
        const int32_t level = As<MinLevelUnlockCondition>(condition)._unlockLevel;
        return rx::Observable<int>(PlayerLevelManager::CurrentLevel()).Select([level](const int& current) { return current >= level; });
    });
    TutorialKinds::RegisterUnlockCondition(typeid(MissionCompletedUnlockCondition), [](U& condition) -> rx::Observable<bool> {
        const MissionData* mission = As<MissionCompletedUnlockCondition>(condition)._mission;
        const std::string id = mission ? mission->Id() : std::string();
        // There is no starting value: nothing comes until a mission is announced as completed.
        // Each announcement gives one value, so completing the wanted mission and then another
        // gives true and then false.
        return MissionManager::OnMissionCompleted().AsObservable().Select([id](const MissionData* const& done) { return done && done->Id() == id; });
    });
    TutorialKinds::RegisterUnlockCondition(typeid(GameScreenIsOpenUnlockCondition), [](U& condition) {
        std::vector<rx::Observable<bool>> flags;
        for (FunnelGameScreenReference* screen : As<GameScreenIsOpenUnlockCondition>(condition)._gameScreenReferences)
            if (screen) flags.emplace_back(screen->Opened);
        // Each current value in list order, then every change: the screen reported last decides.
        return rx::Merge(std::move(flags));
    });
    TutorialKinds::RegisterUnlockCondition(typeid(RefreshContractAvailableUnlockCondition),
                                           [](U&) { return rx::Observable<bool>(ContractGeneration::CanGenerate()); });
    TutorialKinds::RegisterUnlockCondition(typeid(IsInsideTerminal), [](U&) {
        return rx::Observable<bool>(UIManager::IsExteriorView()).Select([](const bool& exterior) { return !exterior; });
    });
    TutorialKinds::RegisterUnlockCondition(typeid(ScreenStackIsHomepageOnly), [](U&) {
        auto homepageOnly = [] {
            const Orvelle::ScreenStack& stack = UIManager::ScreenStack();
            // The count is tested first, because reading the first element needs a stack that has
            // one. The element is compared by address with the homepage.
            return stack.Count() == 1 && stack.Elements()[0].Screen == &UIManager::HomePageElement();
        };
        return rx::Observable<bool>::Create([homepageOnly](const rx::ObserverPtr<bool>& down) {
            // The stack reports only changes of its count, so the present state is given by hand
            // before they are observed.
            down->OnNext(homepageOnly());
            return UIManager::ScreenStack().ObserveCountChanged().Subscribe([homepageOnly, down](const int&) { down->OnNext(homepageOnly()); });
        });
    });
    TutorialKinds::RegisterUnlockCondition(typeid(BuildableUpgradeLevelUnlockCondition),
                                           [](U& condition) { return UpgradeLevelReached(As<BuildableUpgradeLevelUnlockCondition>(condition)._settings); });
    TutorialKinds::RegisterUnlockCondition(typeid(ServiceVehicleLevelUnlockCondition), [](U& condition) {
        const ServiceVehicleLevelSettings* level = &As<ServiceVehicleLevelUnlockCondition>(condition)._settings;
        // Polled every frame: the first evaluation, then each change of the result.
        return rx::Observable<bool>::Create([level](const rx::ObserverPtr<bool>& down) {
            // Each subscription compares with its own last result, so two subscribers do not
            // swallow each other's changes.
            auto last = std::make_shared<bool>(level->AnyValid(GlobalUpgradesManager::GlobalUpgrades()));
            down->OnNext(*last);
            return rx::EveryUpdate().Subscribe([level, last, down](const int64_t&) {
                const bool now = level->AnyValid(GlobalUpgradesManager::GlobalUpgrades());
                // PolledEveryFrame signals only the turn to true. Here the turn to false is passed
                // on as well, which is why this condition does its own polling.
                if (now != *last) down->OnNext(now);
                *last = now;
            });
        });
    });
    TutorialKinds::RegisterUnlockCondition(typeid(BuildableIsBuiltUnlockCondition), [](U& condition) -> rx::Observable<bool> {
        const auto* built = &As<BuildableIsBuiltUnlockCondition>(condition);
        GameEngineBuildableManager* manager = Buildables();
        if (!manager) return rx::Never<bool>();
        // Only the active buildables count: one value per buildable there, added or removed.
        return rx::Observable<bool>::Create([built, manager](const rx::ObserverPtr<bool>& down) {
            // Inactive buildables are left out, whereas BuildableIsBuiltAutocompletionEvent counts
            // them. The same counts can thus complete that event while this condition still gives
            // false.
            auto judge = [built, down] { down->OnNext(BuildableCountsHold(built->_buildables, PlacedIds(false))); };
            // With no active buildable the loop does not run, and the first value comes only with
            // the first addition.
            for (int i = 0; i < manager->Buildables().Count(); ++i) judge();
            // Removals are observed too, because losing a buildable can make the counts fail
            // again.
            return rx::Merge(manager->Buildables().ObserveAdd().AsUnitObservable(), manager->Buildables().ObserveRemove().AsUnitObservable())
                .Subscribe([judge](const Unit&) { judge(); });
        });
    });
}

}  // namespace

void TutorialKindsPlay::Install() {
    // The static local runs the lambda on the first call only, and the language makes a second
    // thread calling at the same time wait for it. Later calls return without registering anything
    // again.
    static const bool installed = [] {
        // Lets code that cannot include the UI ask which view is shown. The view is read at each
        // call and not stored here.
        TutorialViewSource::IsExteriorView() = [] { return UIManager::IsExteriorView().Value(); };
        // The dialog's end and the hooked button's presses are played by their own classes.
        TutorialKinds::RegisterSelfPlaying(typeid(OnDialogEndEvent));
        // Registered although nothing is played from here, so that these kinds are known to the
        // registry and FirstUnplayedStep does not report them.
        TutorialKinds::RegisterSelfPlaying(typeid(FTUEOnButtonClickedEvent));
        TutorialKinds::RegisterSelfPlaying(typeid(ButtonClickedTrigger));
        TutorialKinds::RegisterSelfPlaying(typeid(FTUEOnScrollViewFinishedEvent));
        TutorialKinds::RegisterSelfPlaying(typeid(FTUEDragAnimationEndedEvent));
        InstallActions();
        InstallTriggers();
        InstallEvents();
        InstallConditions();
        return true;
    }();
    (void)installed;
}

// Gives the text for the first definition in the pack's order whose kind nothing plays, or an
// empty string if there is none. It must run after Install, since the answer depends on the
// registrations. The error object serves only to format the text: it is not thrown, and its
// message is copied into the returned string before the temporary ends.
std::string TutorialKindsPlay::FirstUnplayedStep(const ContentPack& pack) {
    for (ServerUpdatableConfig* asset : pack.All<ServerUpdatableConfig>())
        if (asset && !TutorialKinds::IsPlayed(*asset))
            return ContentPackError(asset->Path(), "$type",
                                    "the tutorial step '" + asset->Id() + "' is of the kind " + Tinkerholt::TypeNames::ShortName(typeid(*asset)) +
                                        ", which this program does not play")
                .what();
    return {};
}

}  // namespace airport

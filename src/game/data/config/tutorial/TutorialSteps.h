#pragma once
// The five step contracts of the tutorial and their intermediate bases: each step is a shared,
// read-only content asset (loaded once, named by id); a kind's behaviour either lives with its
// class here or, when it reads a higher tier (the funnel run time, the scene, the screens), is
// registered for its class by that tier (TutorialKinds::Register...), as the mission kinds are.
//
// A kind without its own behaviour and without a registered one does nothing and reports it once:
// an action acts on nothing, a trigger or an event never signals, a condition never holds.
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "game/data/config/ServerUpdatableConfig.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

class Funnel;
class EnginePassenger;
class BuildableViewInfo;
class FunnelGameScreenReference;
class GameInteraction;
class FTUEAction;
class FTUETrigger;
class FTUECompletionEvent;
class FTUEAutocompletionEvent;
class FTUEUnlockCondition;

// The behaviours that higher tiers register, one per step class (a later one replaces it).
class TutorialKinds {
public:
    using Action = std::function<void(FTUEAction&, Funnel&)>;
    using Trigger = std::function<rx::Observable<rx::Unit>(FTUETrigger&)>;
    using BeforeForcing = std::function<void(FTUETrigger&)>;
    using Completion = std::function<rx::Observable<rx::Unit>(FTUECompletionEvent&)>;
    using Autocompletion = std::function<rx::Observable<rx::Unit>(FTUEAutocompletionEvent&)>;
    using Condition = std::function<rx::Observable<bool>(FTUEUnlockCondition&)>;

    static void RegisterAction(const std::type_info& stepClass, Action behaviour);
    static void RegisterTrigger(const std::type_info& stepClass, Trigger behaviour, BeforeForcing beforeForcing = {});
    static void RegisterCompletionEvent(const std::type_info& stepClass, Completion behaviour);
    static void RegisterAutocompletionEvent(const std::type_info& stepClass, Autocompletion behaviour);
    static void RegisterUnlockCondition(const std::type_info& stepClass, Condition behaviour);

    static const Action* FindAction(const std::type_info& stepClass);
    static const Trigger* FindTrigger(const std::type_info& stepClass);
    static const BeforeForcing* FindBeforeForcing(const std::type_info& stepClass);
    static const Completion* FindCompletionEvent(const std::type_info& stepClass);
    static const Autocompletion* FindAutocompletionEvent(const std::type_info& stepClass);
    static const Condition* FindUnlockCondition(const std::type_info& stepClass);

    // Reports, once per class, that a step has no behaviour in this program.
    static void ReportMissingKind(const ServerUpdatableConfig& step, const char* family);
    // A kind whose behaviour is its own class's (it reads nothing above the content).
    static void RegisterSelfPlaying(const std::type_info& stepClass);
    // Whether the program plays that step: true for an asset that is no step; for a step, its
    // class plays itself or has a behaviour registered for its family.
    static bool IsPlayed(const ServerUpdatableConfig& asset);
};

// Runs once per block start (after the block's completion events are subscribed) and again when a
// checkpoint replay passes the block; returns at once.
class FTUEAction : public ServerUpdatableConfig {
public:
    // For tests and tools building steps in code.
    void SetId(std::string id) { _id = std::move(id); }
    virtual void Execute(Funnel& funnel);
};

class FTUETrigger : public ServerUpdatableConfig {
public:
    // For tests and tools building steps in code.
    void SetId(std::string id) { _id = std::move(id); }
    // Built once per trigger when its funnel is armed; subscribed and dropped many times.
    virtual rx::Observable<rx::Unit> CreateTriggerEvent();
    // Run on a funnel's first trigger when the funnel is forced, before it starts.
    virtual void ActionsToPerformBeforeForcingFunnel();
};

class FTUECompletionEvent : public ServerUpdatableConfig {
public:
    // For tests and tools building steps in code.
    void SetId(std::string id) { _id = std::move(id); }
    virtual rx::Observable<rx::Unit> CreateCompletionEvent();
};

class FTUEAutocompletionEvent : public ServerUpdatableConfig {
public:
    // For tests and tools building steps in code.
    void SetId(std::string id) { _id = std::move(id); }
    virtual rx::Observable<rx::Unit> CreateAutoCompletionEvent();
};

class FTUEUnlockCondition : public ServerUpdatableConfig {
public:
    // For tests and tools building steps in code.
    void SetId(std::string id) { _id = std::move(id); }
    // The latest value says whether the condition holds now.
    virtual rx::Observable<bool> IsValid();
};

// ---- intermediate bases ----

// Content-pack fields: "isAListElementAction" (default false), "positionInList" (default 0).
class UIElementRelatedAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    bool isAListElementAction = false;
    uint32_t positionInList = 0;
};

// An action on the UI element a reference asset names ("funnelComponent": the reference's id).
template <class T>
class FTUEComponentAction : public UIElementRelatedAction {
public:
    T* FunnelComponent() const { return _funnelComponent; }
    void SetFunnelComponent(T* component) { _funnelComponent = component; }
    // Copies the list flag into the reference; its position when a list element, else -1.
    void SetComponentListPositionIfNeeded() {
        if (!_funnelComponent) return;
        _funnelComponent->IsAListElement = isAListElementAction;
        _funnelComponent->PositionInList = isAListElementAction ? static_cast<int32_t>(positionInList) : -1;
    }
    bool IsNotAListElementOrIsTheGoodListElement() const {
        if (!isAListElementAction) return true;
        return _funnelComponent && _funnelComponent->PositionInList >= 0 &&
               static_cast<uint32_t>(_funnelComponent->PositionInList) == positionInList;
    }
    void Execute(Funnel& funnel) override {
        SetComponentListPositionIfNeeded();
        UIElementRelatedAction::Execute(funnel);
    }

protected:
    T* _funnelComponent = nullptr;
};

// Content-pack field: "gameInteractionType" (the id of a GameInteraction asset).
class FTUEInteractionAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    GameInteraction* gameInteractionType = nullptr;
};

class FTUESwitchCameraAction : public FTUEAction {
public:
    virtual bool IsAlreadyAtWantedPosition() = 0;
};

// Content-pack field: "buildableViewInfo" (a BuildableViewInfo id).
class BuildableRelatedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    BuildableViewInfo* BuildableView() const { return _buildableViewInfo; }

protected:
    BuildableViewInfo* _buildableViewInfo = nullptr;
};

// Content-pack field: "gameScreenReference" (a FunnelGameScreenReference id).
class GameScreenRelatedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    FunnelGameScreenReference* GameScreenReference() const { return _gameScreenReference; }
    // For tests and tools building steps in code.
    void SetGameScreenReference(FunnelGameScreenReference* screen) { _gameScreenReference = screen; }

protected:
    FunnelGameScreenReference* _gameScreenReference = nullptr;
};

// Content-pack field: "precision". The saturation rule itself reads the simulation: its kinds
// register their trigger stream.
class EquipmentsSaturatedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    int32_t Precision() const { return _precision; }
    virtual bool IsPassengerNeedingEquipment(const EnginePassenger& pax) = 0;
    virtual float GetSaturationForEquipment() = 0;

protected:
    int32_t _precision = 0;
};

// Content-pack field: "funnelGameScreenReference" (a FunnelGameScreenReference id).
class GameScreenRelatedCompletionEvent : public FTUECompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    FunnelGameScreenReference* GameScreenReference() const { return _funnelGameScreenReference; }
    // For tests and tools building steps in code.
    void SetGameScreenReference(FunnelGameScreenReference* screen) { _funnelGameScreenReference = screen; }

protected:
    FunnelGameScreenReference* _funnelGameScreenReference = nullptr;
};

}  // namespace airport

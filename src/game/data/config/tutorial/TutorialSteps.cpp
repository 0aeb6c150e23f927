/*
 * Plays each tutorial step through a behaviour looked up by the step's exact run-time class. The
 * Register functions fill one program-wide registry; the step classes' virtual methods then look
 * up typeid(*this) in it and call what they find. A step with no entry is reported once per class,
 * and its fallback moves nothing forward: no action, a stream that never signals, or a condition
 * that is false. Behaviours must therefore be registered before the steps that need them are
 * played. The Read methods at the end fill the fields of the intermediate bases, each after its
 * own base has read.
 */
#include "game/data/config/tutorial/TutorialSteps.h"

#include <map>
#include <mutex>
#include <set>
#include <typeindex>

#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/tutorial/GameInteraction.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"
#include "game/data/tinkerholt/TypeNames.h"

namespace airport {
namespace {

// The keys are exact classes: a behaviour registered for a base class is not found for a class
// derived from it, so each concrete kind needs its own entry.
struct Registry {
    std::map<std::type_index, TutorialKinds::Action> actions;
    std::map<std::type_index, TutorialKinds::Trigger> triggers;
    std::map<std::type_index, TutorialKinds::BeforeForcing> beforeForcing;
    std::map<std::type_index, TutorialKinds::Completion> completions;
    std::map<std::type_index, TutorialKinds::Autocompletion> autocompletions;
    std::map<std::type_index, TutorialKinds::Condition> conditions;
    // Keyed by class, not by asset id: two assets of one unplayed class give a single report,
    // which names the first one met.
    std::set<std::type_index> reported;
    std::set<std::type_index> selfPlaying;
};
// Built on the first call, so a registration made while another source file's statics are being
// initialised still finds a constructed registry.
Registry& Kinds() {
    static Registry registry;
    return registry;
}
// The result points into the map, or is null when the class has no entry. Adding other classes
// does not move it; registering the same class again assigns a new behaviour to the same place.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, const std::type_info& stepClass) {
    auto found = map.find(std::type_index(stepClass));
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

// The behaviour must be callable: an empty function would still be found by FindAction, and
// calling it throws std::bad_function_call.
void TutorialKinds::RegisterAction(const std::type_info& stepClass, Action behaviour) { Kinds().actions[stepClass] = std::move(behaviour); }
void TutorialKinds::RegisterTrigger(const std::type_info& stepClass, Trigger behaviour, BeforeForcing beforeForcing) {
    Kinds().triggers[stepClass] = std::move(behaviour);
    // Stored only when given, so FindBeforeForcing yields null for a trigger without a hook and
    // the forcing step skips it.
    if (beforeForcing) Kinds().beforeForcing[stepClass] = std::move(beforeForcing);
}
void TutorialKinds::RegisterCompletionEvent(const std::type_info& stepClass, Completion behaviour) {
    Kinds().completions[stepClass] = std::move(behaviour);
}
void TutorialKinds::RegisterAutocompletionEvent(const std::type_info& stepClass, Autocompletion behaviour) {
    Kinds().autocompletions[stepClass] = std::move(behaviour);
}
void TutorialKinds::RegisterUnlockCondition(const std::type_info& stepClass, Condition behaviour) {
    Kinds().conditions[stepClass] = std::move(behaviour);
}

const TutorialKinds::Action* TutorialKinds::FindAction(const std::type_info& c) { return Find(Kinds().actions, c); }
const TutorialKinds::Trigger* TutorialKinds::FindTrigger(const std::type_info& c) { return Find(Kinds().triggers, c); }
const TutorialKinds::BeforeForcing* TutorialKinds::FindBeforeForcing(const std::type_info& c) { return Find(Kinds().beforeForcing, c); }
const TutorialKinds::Completion* TutorialKinds::FindCompletionEvent(const std::type_info& c) { return Find(Kinds().completions, c); }
const TutorialKinds::Autocompletion* TutorialKinds::FindAutocompletionEvent(const std::type_info& c) {
    return Find(Kinds().autocompletions, c);
}
const TutorialKinds::Condition* TutorialKinds::FindUnlockCondition(const std::type_info& c) { return Find(Kinds().conditions, c); }

void TutorialKinds::RegisterSelfPlaying(const std::type_info& stepClass) { Kinds().selfPlaying.insert(std::type_index(stepClass)); }

bool TutorialKinds::IsPlayed(const ServerUpdatableConfig& asset) {
    const std::type_info& kind = typeid(asset);
    // Tested first because these classes override the virtual method themselves and need no entry
    // in the behaviour maps; the family lookups below would answer false for them.
    if (Kinds().selfPlaying.count(std::type_index(kind))) return true;
    // The cast only picks the family; the lookup still uses the exact class. An action class
    // registered only as a trigger, for example, is not played.
    if (dynamic_cast<const FTUEAction*>(&asset)) return FindAction(kind) != nullptr;
    if (dynamic_cast<const FTUETrigger*>(&asset)) return FindTrigger(kind) != nullptr;
    if (dynamic_cast<const FTUECompletionEvent*>(&asset)) return FindCompletionEvent(kind) != nullptr;
    if (dynamic_cast<const FTUEAutocompletionEvent*>(&asset)) return FindAutocompletionEvent(kind) != nullptr;
    if (dynamic_cast<const FTUEUnlockCondition*>(&asset)) return FindUnlockCondition(kind) != nullptr;
    // None of the five families matched, so the asset is no step and there is nothing to register
    // for it.
    return true;
}

void TutorialKinds::ReportMissingKind(const ServerUpdatableConfig& step, const char* family) {
    // The insertion both tests and marks the class: its second value is false when the class was
    // already there, which ends the call without a report.
    if (!Kinds().reported.insert(std::type_index(typeid(step))).second) return;
    DebugUtils::ReportIssue(CustomException(
        DebugUtils::CreateDebugMessage(std::string("The tutorial ") + family + " '" + step.Id() + "' is of a kind this program does not play"),
        nullptr, StackTraces::Current()));
}

// Reached by classes that do not override Execute, and by FTUEComponentAction, which calls it
// after setting the list position. The behaviour receives the base type and has to cast to the
// class it was registered for.
void FTUEAction::Execute(Funnel& funnel) {
    if (const TutorialKinds::Action* kind = TutorialKinds::FindAction(typeid(*this)))
        (*kind)(*this, funnel);
    else
        TutorialKinds::ReportMissingKind(*this, "action");
}

rx::Observable<rx::Unit> FTUETrigger::CreateTriggerEvent() {
    if (const TutorialKinds::Trigger* kind = TutorialKinds::FindTrigger(typeid(*this))) return (*kind)(*this);
    TutorialKinds::ReportMissingKind(*this, "trigger");
    // Never neither signals nor completes, so a subscriber cannot mistake a missing kind for a
    // trigger that fired.
    return rx::Never<rx::Unit>();
}

void FTUETrigger::ActionsToPerformBeforeForcingFunnel() {
    // The hook is optional, so its absence is not reported.
    if (const TutorialKinds::BeforeForcing* kind = TutorialKinds::FindBeforeForcing(typeid(*this))) (*kind)(*this);
}

rx::Observable<rx::Unit> FTUECompletionEvent::CreateCompletionEvent() {
    if (const TutorialKinds::Completion* kind = TutorialKinds::FindCompletionEvent(typeid(*this))) return (*kind)(*this);
    TutorialKinds::ReportMissingKind(*this, "completion event");
    return rx::Never<rx::Unit>();
}

rx::Observable<rx::Unit> FTUEAutocompletionEvent::CreateAutoCompletionEvent() {
    if (const TutorialKinds::Autocompletion* kind = TutorialKinds::FindAutocompletionEvent(typeid(*this))) return (*kind)(*this);
    TutorialKinds::ReportMissingKind(*this, "autocompletion event");
    return rx::Never<rx::Unit>();
}

rx::Observable<bool> FTUEUnlockCondition::IsValid() {
    if (const TutorialKinds::Condition* kind = TutorialKinds::FindUnlockCondition(typeid(*this))) return (*kind)(*this);
    TutorialKinds::ReportMissingKind(*this, "unlock condition");
    // Emits an actual false instead of staying silent, because readers go by the latest value.
    return rx::Return(false);
}

void UIElementRelatedAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    isAListElementAction = reader.Bool("isAListElementAction", false);
    positionInList = reader.UInt("positionInList", 0);
}

void FTUEInteractionAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    // The reader is handed the field itself; the pointer is set when the pack's references
    // resolve, so it must not be used during Read.
    reader.Reference("gameInteractionType", gameInteractionType);
}

void BuildableRelatedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    reader.Reference("buildableViewInfo", _buildableViewInfo);
}

void GameScreenRelatedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    reader.Reference("gameScreenReference", _gameScreenReference);
}

void EquipmentsSaturatedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    // Multiplies the passenger speeds in SaturationThreshold; the default 0 makes every product,
    // and so the threshold, 0.
    _precision = reader.Int("precision", 0);
}

void GameScreenRelatedCompletionEvent::Read(ConfigReader& reader) {
    FTUECompletionEvent::Read(reader);
    reader.Reference("funnelGameScreenReference", _funnelGameScreenReference);
}

}  // namespace airport

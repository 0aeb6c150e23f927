/*
 * Holds the step kinds that need nothing from the scene: a trigger on the loaded save, a timer
 * event and the checkpoint's list of reload actions.
 */
#include "game/data/config/tutorial/TutorialStepKinds.h"

#include "base/TimeSpan.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/core/GameInitializationStatus.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {
// These two read nothing above the content: their classes play them.
const bool kSelfPlaying = [] {
    // Runs during static initialisation, so the registry must be usable that early; the bool
    // exists only to run the lambda.
    TutorialKinds::RegisterSelfPlaying(typeid(SaveLoadedTrigger));
    TutorialKinds::RegisterSelfPlaying(typeid(FTUEOnTimerOverEvent));
    return true;
}();
}  // namespace

// The property gives its current value on subscription, so a save already loaded fires the trigger
// at once.
rx::Observable<rx::Unit> SaveLoadedTrigger::CreateTriggerEvent() {
    return rx::Observable<bool>(GameInitializationStatus::SaveFileLoaded()).Where([](const bool& loaded) { return loaded; }).AsUnitObservable();
}

void FTUEOnTimerOverEvent::Read(ConfigReader& reader) {
    FTUECompletionEvent::Read(reader);
    _timer = reader.Float("timer", Bound::NonNegative);
}

rx::Observable<rx::Unit> FTUEOnTimerOverEvent::CreateCompletionEvent() {
    return rx::Timer(TimeSpan::FromSeconds(_timer)).AsUnitObservable();
}

void CheckpointAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    // Optional: without the key the list stays empty.
    if (reader.Has("actionsOnReload")) reader.ReferenceList("actionsOnReload", _actionsOnReload);
}

}  // namespace airport

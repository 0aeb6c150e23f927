/*
 * Ties dialog and button steps to the reactive streams of the shared assets they reference. Read
 * records the reference, and the Create methods build a stream from it on request, keeping no
 * progress in the step. Without a usable reference the stream stays silent instead of failing.
 */
#include "game/data/config/tutorial/TutorialDialogKinds.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"

namespace airport {

void FTUEShowDialogAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    reader.Reference("dialog", _dialog);
}

void OnDialogEndEvent::Read(ConfigReader& reader) {
    FTUECompletionEvent::Read(reader);
    reader.Reference("funnelDialog", _funnelDialog);
}

rx::Observable<rx::Unit> OnDialogEndEvent::CreateCompletionEvent() {
    // The order of the tests matters: back() may only be called once the list is known not to be
    // empty.
    if (!_funnelDialog || _funnelDialog->Dialog().Pages().empty() || !_funnelDialog->Dialog().Pages().back()) {
        // Nothing to wait for: the block would hang on it; said once per build of the stream.
        DebugUtils::ReportIssue(CustomException(
            DebugUtils::CreateDebugMessage("The dialog-end event '" + Id() + "' names no dialog page: it never ends"), nullptr, StackTraces::Current()));
        return rx::Never<rx::Unit>();
    }
    FTUEDialogPage* last = _funnelDialog->Dialog().Pages().back().get();
    const rx::Observable<rx::Unit> completion = last->GetCompletionObservable();
    // The false that the property starts with is filtered out. The completion stream is subscribed
    // only when Read is true, so earlier taps do not count and a 2-second wait starts once the
    // text is shown, not when this stream is built.
    return rx::Observable<bool>(last->Read())
        .Where([](const bool& read) { return read; })
        .SelectMany([completion](const bool&) { return completion; })
        .ObserveOn(rx::Scheduler::MainThreadEndOfFrame());
}

void FTUEOnButtonClickedEvent::Read(ConfigReader& reader) {
    FTUECompletionEvent::Read(reader);
    reader.Reference("funnelComponent", funnelComponent);
}

// Passes on the shared subject itself, which replays nothing: a press made before the subscription
// is lost.
rx::Observable<rx::Unit> FTUEOnButtonClickedEvent::CreateCompletionEvent() {
    if (!funnelComponent) return rx::Never<rx::Unit>();
    return funnelComponent->ButtonClicked;
}

void ButtonClickedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    reader.Reference("funnelComponent", funnelComponent);
}

rx::Observable<rx::Unit> ButtonClickedTrigger::CreateTriggerEvent() {
    if (!funnelComponent) return rx::Never<rx::Unit>();
    return funnelComponent->ButtonClicked;
}

}  // namespace airport

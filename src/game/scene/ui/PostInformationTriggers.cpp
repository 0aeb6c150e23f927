#include "game/scene/ui/PostInformationTriggers.h"

#include <memory>
#include <optional>

#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "game/simulation/core/LightSimulation.h"
#include "rx/FrameStreams.h"

namespace airport {

bool PostInformationTriggers::HomePageOnTop() {
    const auto& elements = UIManager::ScreenStack().Elements();
    return !elements.empty() && elements.back().Screen == &UIManager::HomePageElement();
}

bool PostInformationTriggers::MomentIsRight() {
    const auto& switching = UIManager::Camera().isSwitching;
    return !LightSimulation::SimulationIsRunning().Value() && !(switching && switching());
}

rx::Observable<bool> PostInformationTriggers::Trigger() {
    return rx::Defer([] {
        Orvelle::ScreenStack& stack = UIManager::ScreenStack();
        // Every change of the stack gives the value; so does a change of the moment between them
        // (a camera sweep or an offline run that ends after the last change of the stack would
        // otherwise leave the loop waiting for the next screen).
        auto last = std::make_shared<std::optional<bool>>();
        return rx::Merge(stack.ObserveCountChanged().StartWith(stack.Count()).Select([](const int&) { return true; }),
                         rx::EveryUpdate().Select([](const int64_t&) { return false; }))
            .SkipWhile([](const bool&) { return !HomePageOnTop(); })
            .Where([last](const bool& fromStack) {
                const bool now = MomentIsRight();
                const bool changed = !*last || **last != now;
                *last = now;
                return fromStack || changed;
            })
            .Select([last](const bool&) { return **last; });
    });
}

void PostInformationTriggers::OnGameReady() { _loop = PostInformationScheduler::Instance().SubscribeToTriggers(Trigger()); }

}  // namespace airport

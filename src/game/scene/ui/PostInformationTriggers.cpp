#include "game/scene/ui/PostInformationTriggers.h"

#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {

bool PostInformationTriggers::HomePageOnTop() {
    const auto& elements = UIManager::ScreenStack().Elements();
    return !elements.empty() && elements.back().Screen == &UIManager::HomePageElement();
}

rx::Observable<bool> PostInformationTriggers::Trigger() {
    Orvelle::ScreenStack& stack = UIManager::ScreenStack();
    return stack.ObserveCountChanged()
        .StartWith(stack.Count())
        .SkipWhile([](const int&) { return !HomePageOnTop(); })
        .Select([](const int&) {
            const auto& switching = UIManager::Camera().isSwitching;
            return !LightSimulation::SimulationIsRunning().Value() && !(switching && switching());
        });
}

void PostInformationTriggers::OnGameReady() { _loop = PostInformationScheduler::Instance().SubscribeToTriggers(Trigger()); }

}  // namespace airport

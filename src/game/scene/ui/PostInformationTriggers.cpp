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
namespace {

bool OnTop(const Orvelle::ScreenStack& stack, const Orvelle::ScreenElement* homepage) {
    const auto& elements = stack.Elements();
    return !elements.empty() && elements.back().Screen == homepage;
}

// The current list, then every change of it (also one that keeps the number of entries).
rx::Observable<rx::Unit> ElementLists(Orvelle::ScreenStack* stack) {
    return stack->ObserveElementsChanged().StartWith(stack->Count()).Select([](const int&) { return rx::Unit{}; });
}

}  // namespace

bool PostInformationTriggers::HomePageOnTop() { return OnTop(UIManager::ScreenStack(), &UIManager::HomePageElement()); }

bool PostInformationTriggers::MomentIsRight() {
    const auto& switching = UIManager::Camera().isSwitching;
    return !LightSimulation::SimulationIsRunning().Value() && !(switching && switching());
}

rx::Observable<bool> PostInformationTriggers::HomepageObservable(Orvelle::ScreenStack* stack, const Orvelle::ScreenElement* homepage) {
    return rx::Defer([stack, homepage] {
        Orvelle::ScreenStack* s = stack ? stack : &UIManager::ScreenStack();
        const Orvelle::ScreenElement* h = homepage ? homepage : &UIManager::HomePageElement();
        return ElementLists(s).Select([s, h](const rx::Unit&) { return OnTop(*s, h); });
    });
}

rx::Observable<bool> PostInformationTriggers::TriggerReady(Orvelle::ScreenStack* stack, const Orvelle::ScreenElement* homepage) {
    return rx::Defer([stack, homepage] {
        Orvelle::ScreenStack* s = stack ? stack : &UIManager::ScreenStack();
        // Every list of the stack gives the value; so does a change of the moment between them (a
        // camera sweep or an offline run that ends after the last change of the stack would
        // otherwise leave the loop waiting for the next screen). The moment's flags are polled
        // once a frame: the camera's switch is a question, not a stream.
        auto last = std::make_shared<std::optional<bool>>();
        const rx::Observable<bool> moments =
            rx::Merge(ElementLists(s).Select([](const rx::Unit&) { return true; }), rx::EveryUpdate().Select([](const int64_t&) { return false; }))
                .Where([last](const bool& fromStack) {
                    const bool now = MomentIsRight();
                    const bool changed = !*last || **last != now;
                    *last = now;
                    return fromStack || changed;
                })
                .Select([last](const bool&) { return **last; });
        // Nothing before the homepage has been on top once; never reset afterwards.
        return HomepageObservable(s, homepage).Where([](const bool& onTop) { return onTop; }).Take(1).SelectMany([moments](const bool&) {
            return moments;
        });
    });
}

rx::Observable<bool> PostInformationTriggers::HomepageObservable() const { return HomepageObservable(_screenStack, _homepageElement); }
rx::Observable<bool> PostInformationTriggers::TriggerReady() const { return TriggerReady(_screenStack, _homepageElement); }
rx::Observable<bool> PostInformationTriggers::Trigger() { return TriggerReady(nullptr, nullptr); }

void PostInformationTriggers::OnGameReady() { _loop = PostInformationScheduler::Instance().SubscribeToTriggers(TriggerReady()); }

}  // namespace airport

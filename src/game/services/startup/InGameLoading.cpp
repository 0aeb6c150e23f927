#include "game/services/startup/InGameLoading.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace {

struct State {
    rx::ReactiveProperty<bool> inProgress{false};
    rx::ReactiveProperty<std::string> text{std::string()};
    std::map<InGameLoadingIds, std::string> currentStack;
};
std::unique_ptr<State>& Get() {
    static auto state = std::make_unique<State>();
    return state;
}
const RuntimeReset kReset("services.InGameLoading", [] { Get() = std::make_unique<State>(); });

}  // namespace

void InGameLoading::Show(InGameLoadingIds id, const std::string& text) {
    State& s = *Get();
    s.inProgress.SetValue(true);
    s.text.SetValue(text);
    s.currentStack.emplace(id, text);
}

void InGameLoading::Hide(InGameLoadingIds id) {
    State& s = *Get();
    if (s.currentStack.erase(id) == 0) return;
    if (!s.currentStack.empty()) return;
    s.inProgress.SetValue(false);
    s.text.SetValue(std::string());
}

const rx::IReadOnlyReactiveProperty<bool>& InGameLoading::InProgress() { return Get()->inProgress; }
const rx::IReadOnlyReactiveProperty<std::string>& InGameLoading::Text() { return Get()->text; }
const std::map<InGameLoadingIds, std::string>& InGameLoading::CurrentStack() { return Get()->currentStack; }

}  // namespace airport

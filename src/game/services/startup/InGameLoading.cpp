/*
 * Keeps the open overlay requests in one process-wide State and derives the published properties
 * from them. Show and ShowOverScreens both go through Add, and Hide takes a request out again. The
 * order in which the properties change matters, because listeners may read one while hearing of
 * another.
 */
#include "game/services/startup/InGameLoading.h"

#include <memory>
#include <set>

#include "base/RuntimeRegistry.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace {

struct State {
    rx::ReactiveProperty<bool> inProgress{false};
    rx::ReactiveProperty<std::string> text{std::string()};
    rx::ReactiveProperty<bool> overScreens{false};
    std::map<InGameLoadingIds, std::string> currentStack;
    std::set<InGameLoadingIds> overScreensIds;
};

std::unique_ptr<State>& Get() {
    static auto state = std::make_unique<State>();
    return state;
}
const RuntimeReset kReset("services.InGameLoading", [] { Get() = std::make_unique<State>(); });

// overScreensIds holds only ids that are also in currentStack, so equal sizes mean that every
// request is of that kind. With Shop over the screens and Auth not, 1 of 2 gives false; hiding
// Auth gives 1 of 1, true.
void RefreshOverScreens(State& s) { s.overScreens.SetValue(!s.currentStack.empty() && s.overScreensIds.size() == s.currentStack.size()); }

void Add(InGameLoadingIds id, const std::string& text, bool overScreens) {
    State& s = *Get();
    // emplace leaves an open id untouched, so a repeated call changes neither its kind nor its
    // stored text.
    if (s.currentStack.emplace(id, text).second && overScreens) s.overScreensIds.insert(id);
    // Set before InProgress: the overlay reads the kind when it hears of the request.
    RefreshOverScreens(s);
    s.inProgress.SetValue(true);
    s.text.SetValue(text);
}

}  // namespace

void InGameLoading::Show(InGameLoadingIds id, const std::string& text) { Add(id, text, false); }
void InGameLoading::ShowOverScreens(InGameLoadingIds id, const std::string& text) { Add(id, text, true); }

void InGameLoading::Hide(InGameLoadingIds id) {
    State& s = *Get();
    if (s.currentStack.erase(id) == 0) return;
    s.overScreensIds.erase(id);
    if (!s.currentStack.empty()) {
        RefreshOverScreens(s);
        return;
    }
    s.inProgress.SetValue(false);
    s.text.SetValue(std::string());
    // Refreshed last, so a listener hearing InProgress turn false still reads the kind of the
    // overlay that is closing.
    RefreshOverScreens(s);
}

const rx::IReadOnlyReactiveProperty<bool>& InGameLoading::InProgress() { return Get()->inProgress; }
const rx::IReadOnlyReactiveProperty<std::string>& InGameLoading::Text() { return Get()->text; }
const rx::IReadOnlyReactiveProperty<bool>& InGameLoading::ShownOverScreens() { return Get()->overScreens; }
const std::map<InGameLoadingIds, std::string>& InGameLoading::CurrentStack() { return Get()->currentStack; }

}  // namespace airport

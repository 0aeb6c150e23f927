/*
 * Feeds the in-game loading text through FormatValue, which falls back to a designed text shared
 * by the whole process and emptied by a registered reset.
 */
#include "game/screens/loading/LoadingText.h"

#include "base/RuntimeRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/services/startup/InGameLoading.h"

namespace airport {

template class Orvelle::ComponentWithReactiveProperty<std::string>;
template class Orvelle::Text2DDisplayWithReactiveProperty<std::string>;

namespace {

// A function-local static is built at first use, so static initialisation order does not matter.
std::string& DefaultTextRef() {
    static std::string text;
    return text;
}
const RuntimeReset kReset("ui.LoadingText", [] { DefaultTextRef().clear(); });

}  // namespace

const std::string& LoadingText::DefaultText() { return DefaultTextRef(); }

void LoadingText::Awake() {
    // Read before the base Awake runs, while the label still holds its designed text.
    if (const engine::ui::Text* label = GetComponent<engine::ui::Text>()) DefaultTextRef() = label->text();
    Orvelle::Text2DDisplayWithReactiveProperty<std::string>::Awake();
}

rx::Observable<std::string> LoadingText::PropertyToObserve() { return rx::Observable<std::string>(InGameLoading::Text()); }

std::string LoadingText::FormatValue(const std::string& text) { return text.empty() ? DefaultTextRef() : text; }

}  // namespace airport

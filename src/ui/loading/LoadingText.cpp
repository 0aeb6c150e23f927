/*
 * Feeds the loading label from InGameLoading's text, with one static string, shared by all
 * instances, standing in while that text is empty.
 */
#include "ui/loading/LoadingText.h"

#include "base/RuntimeRegistry.h"
#include "services/InGameLoading.h"

namespace airport {

template class ComponentWithReactiveProperty<std::string>;
template class Text2DDisplayWithReactiveProperty<std::string>;

namespace {

std::string& DefaultTextRef() {
    static std::string text;
    return text;
}
const RuntimeReset kReset("ui.LoadingText", [] { DefaultTextRef().clear(); });

}  // namespace

const std::string& LoadingText::DefaultText() { return DefaultTextRef(); }

void LoadingText::Awake() {
    // Read before the base Awake, which may subscribe and overwrite the label; after that the
    // designed text could no longer be captured.
    if (const TextLabel* label = GetComponent<TextLabel>()) DefaultTextRef() = label->text();
    Text2DDisplayWithReactiveProperty<std::string>::Awake();
}

const rx::IReadOnlyReactiveProperty<std::string>& LoadingText::PropertyToObserve() { return InGameLoading::Text(); }

void LoadingText::UpdateComponent(const std::string& text) { Show(text.empty() ? DefaultTextRef() : text); }

}  // namespace airport

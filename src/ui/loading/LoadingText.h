#pragma once
// The in-game loading overlay's text: shows InGameLoading's text, or the label's designed text
// while that is empty. The designed text is captured when a LoadingText is created (the last
// created one wins).
#include <string>

#include "ui/navigation/ComponentWithReactiveProperty.h"

namespace airport {

class LoadingText : public Text2DDisplayWithReactiveProperty<std::string> {
public:
    static const std::string& DefaultText();

protected:
    void Awake() override;
    const rx::IReadOnlyReactiveProperty<std::string>& PropertyToObserve() override;
    void UpdateComponent(const std::string& text) override;
};

extern template class ComponentWithReactiveProperty<std::string>;
extern template class Text2DDisplayWithReactiveProperty<std::string>;

}  // namespace airport

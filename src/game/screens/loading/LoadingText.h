#pragma once
// The in-game loading overlay's text: shows InGameLoading's text, or the label's designed text
// while that is empty. The designed text is captured when a LoadingText is created (the last
// created one wins).
#include <string>

#include "game/data/orvelle/ComponentWithReactiveProperty.h"

namespace airport {

// Instantiated once, in LoadingText.cpp.
extern template class Orvelle::ComponentWithReactiveProperty<std::string>;
extern template class Orvelle::Text2DDisplayWithReactiveProperty<std::string>;

class LoadingText : public Orvelle::Text2DDisplayWithReactiveProperty<std::string> {
public:
    static const std::string& DefaultText();

protected:
    void Awake() override;
    rx::Observable<std::string> PropertyToObserve() override;
    std::string FormatValue(const std::string& text) override;
};

}  // namespace airport

#pragma once
// The shop window's shell: the first time it opens it follows its tabs (at the end of the frame)
// and closes the shop when they leave the stack; each opening marks the save's "shop_window"
// feature used (once; skipped when the save has no such entry) and logs the store's products.
#include "game/screens/framework/TypedScreens.h"
#include "rx/Disposable.h"

namespace airport {
namespace Orvelle {
class CompositeScreenElement;
}

class ShopScreen : public TypedUIWindow<WindowConfig> {
public:
    static constexpr const char* kUsedFeature = "shop_window";
    ShopScreen(Orvelle::ScreenElement* element, const WindowConfig* config, Orvelle::ScreenElement* shop,
               Orvelle::CompositeScreenElement* tabs)
        : TypedUIWindow<WindowConfig>(element, config), shop_(shop), tabs_(tabs) {}
    ~ShopScreen() override { tabsInStack_.Dispose(); }

protected:
    void InitializeActions() override;
    void OpenActions() override;
    void OnDestroy() override;

private:
    Orvelle::ScreenElement* shop_;
    Orvelle::CompositeScreenElement* tabs_;
    rx::Disposable tabsInStack_;
    bool featureMarked_ = false;
};

}  // namespace airport

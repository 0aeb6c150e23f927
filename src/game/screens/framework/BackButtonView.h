#pragma once
// The header's back or close icon: the back sprite while more than `Threshold` windows and
// subwindows are stacked, else the close sprite. QuitShopButtonView counts past 2 (the shop opens
// over a window of its own).
#include <string>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport::Orvelle {
class ScreenStack;
}
namespace airport::engine::ui {
class Image;
}

namespace airport {

class BackButtonView : public engine::MonoBehaviour {
public:
    BackButtonView(Orvelle::ScreenStack* stack, engine::ui::Image* image, std::string closeSprite, std::string backSprite)
        : stack_(stack), image_(image), closeSprite_(std::move(closeSprite)), backSprite_(std::move(backSprite)) {}
    ~BackButtonView() override { subscription_.Dispose(); }

protected:
    virtual int Threshold() const { return 1; }
    void Awake() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    Orvelle::ScreenStack* stack_;
    engine::ui::Image* image_;
    std::string closeSprite_;
    std::string backSprite_;
    rx::Disposable subscription_;
};

class QuitShopButtonView : public BackButtonView {
public:
    using BackButtonView::BackButtonView;

protected:
    int Threshold() const override { return 2; }
};

}  // namespace airport

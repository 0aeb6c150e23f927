#pragma once
// Shows a window's canvas while its screen element is visible (the windows' canvases follow their
// elements, so a hidden window draws and takes no taps). The type name stays each window's own.
#include <string>
#include <utility>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {

namespace engine::ui {
class Canvas;
}
namespace Orvelle {
class ScreenElement;
}

class ElementCanvas : public engine::MonoBehaviour {
public:
    ElementCanvas(Orvelle::ScreenElement* element, engine::ui::Canvas* canvas, std::string typeName)
        : element_(element), canvas_(canvas), typeName_(std::move(typeName)) {}
    ~ElementCanvas() override { following_.Dispose(); }
    std::string TypeName() const override { return typeName_; }

protected:
    void Awake() override;
    void OnDestroy() override { following_.Dispose(); }

private:
    Orvelle::ScreenElement* element_;
    engine::ui::Canvas* canvas_;
    std::string typeName_;
    rx::Disposable following_;
};

}  // namespace airport

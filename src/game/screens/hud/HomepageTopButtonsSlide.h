#pragma once
// Moves the homepage's top strip up out of the screen and back as the UI manager's top-buttons
// offset says (the tutorial hides them for a funnel).
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine::ui {
class RectTransform;
}

class HomepageTopButtonsSlide : public engine::MonoBehaviour {
public:
    // The strip, its y in place and how far up it goes when hidden.
    HomepageTopButtonsSlide(engine::ui::RectTransform* strip, float restY, float travel) : _strip(strip), _restY(restY), _travel(travel) {}
    std::string TypeName() const override { return "HomepageTopButtonsSlide"; }

protected:
    void LateUpdate() override;

private:
    engine::ui::RectTransform* _strip;
    float _restY;
    float _travel;
};

}  // namespace airport

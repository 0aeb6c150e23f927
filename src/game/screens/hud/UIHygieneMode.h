#pragma once
// The hygiene-mode overlay: while its element is visible the homepage is in hygiene mode (the
// manager told on each change), and it shows the terminal's overall hygiene as a gauge and a
// percentage coloured by its band (high from 0.75, medium from 0.5, mediocre from 0.25, else bad).
// Its close button closes the element; so does the back key, the element being on the stack.
#include <string>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "game/scene/ui/UIManager.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class UIHygieneMode : public engine::MonoBehaviour, public IHygieneModePanel {
public:
    struct Parts {
        Orvelle::ScreenElement* screenElement = nullptr;  // required
        engine::ui::Canvas* canvas = nullptr;
        engine::ui::Button* closeButton = nullptr;
        engine::ui::Image* gauge = nullptr;  // a filled image
        engine::ui::Text* fillText = nullptr;
    };
    explicit UIHygieneMode(Parts parts) : parts_(parts) {}
    ~UIHygieneMode() override;

    engine::Color hygieneColorHigh{0.88f, 0.83f, 0.06f, 1};
    engine::Color hygieneColorMedium{1, 0.66f, 0, 1};
    engine::Color hygieneColorMediocre{0.96f, 0.34f, 0.08f, 1};
    engine::Color hygieneColorBad{1, 0.05f, 0.05f, 1};

    // The band's colour of a hygiene value in 0..1.
    engine::Color ColorFor(float hygiene) const;
    void Display(float currentHygiene) override;
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Parts parts_;
    rx::Disposable visibility_;
};

}  // namespace airport

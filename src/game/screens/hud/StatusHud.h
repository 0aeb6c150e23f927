#pragma once
// A stand-in HUD until the HUD widgets exist: a bar across the top of the screen with the dollar
// balance (behind the money sprite), the game date and time, and the aircraft and passengers in
// the world. It is a UI tree like the screens' (a canvas, an image, a text), so the window draws it
// and tests read it headless. The HUD of the UI framework replaces it.
#include <cstdint>
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {

namespace engine::ui {
class Text;
}

class StatusHud : public engine::MonoBehaviour {
public:
    // The money sprite of the rich texts, tinted with the balance's colour.
    static constexpr const char* kMoneySprite = "<sprite=2 tint=1>";
    static constexpr float kBarHeight = 36.0f;
    static constexpr float kTextLeft = 12.0f;
    static constexpr float kTextTop = 6.0f;
    static constexpr float kFontSize = 18.0f;

    static StatusHud* CreateInScene();
    static StatusHud* Instance();

    const engine::ui::Text* StatusText() const { return text_; }
    // The text for these figures (a balance in the invariant culture's group separators).
    static std::string Compose(int64_t dollars, const std::string& dateTime, int aircraft, int passengers);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::ui::Text* text_ = nullptr;
    int64_t shownMinute_ = -1, shownDollars_ = 0;
    int shownAircraft_ = -1, shownPassengers_ = -1;
};

}  // namespace airport

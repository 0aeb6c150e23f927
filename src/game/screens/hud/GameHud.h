#pragma once
// The HUD over the running game: a top bar (the debug status bar, drawn only with the window's
// debug overlay, F1) with the dollar balance, the player's level, the game
// time, the passengers and the satisfaction; the dollars' micro-information panel under the
// balance; the micro message toast. A UI tree like the screens' (canvas, images, texts), so the
// window draws it and tests read it headless. Stand-in shapes until the designers' artwork exists.
#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine::ui {
class CanvasGroup;
class Text;
}

class MicroInformationUI;
class MicroMessageUI;
class MicroUIConfig;
class TimeDisplay;

// The top bar's visibility: on only with the window's debug overlay (F1).
class GameHudStatusBar : public engine::MonoBehaviour {
public:
    engine::ui::CanvasGroup* group = nullptr;

protected:
    void LateUpdate() override;
};

class GameHud : public engine::MonoBehaviour {
public:
    // Layout in UI pixels from the top left (the screenshot test reads these).
    static constexpr float kBarHeight = 40.0f;
    static constexpr float kBalanceLeft = 12.0f;
    static constexpr float kBalanceWidth = 220.0f;
    static constexpr float kLevelLeft = 244.0f;
    static constexpr float kTimeLeft = 340.0f;
    static constexpr float kTimeWidth = 330.0f;
    static constexpr float kPassengersLeft = 690.0f;
    static constexpr float kPassengersCaptionWidth = 48.0f;
    static constexpr float kSatisfactionLeft = 900.0f;
    static constexpr float kSatisfactionCaptionWidth = 112.0f;
    static constexpr float kTextTop = 8.0f;
    static constexpr float kFontSize = 18.0f;
    // The micro-information rows, under the progression strip along the top (40 high) that holds
    // the experience bar.
    static constexpr float kPanelTop = 44.0f;
    static constexpr float kRowHeight = 26.0f;

    static GameHud* CreateInScene(const MicroUIConfig* config);
    static GameHud* Instance();

    engine::ui::Text* Balance() const { return balance_; }
    engine::ui::Text* Level() const { return level_; }
    engine::ui::Text* Time() const { return time_; }
    // The labels of the passengers' and the satisfaction's displays (beside their captions).
    engine::ui::Text* Passengers() const { return passengers_; }
    engine::ui::Text* Satisfaction() const { return satisfaction_; }
    MicroInformationUI* DollarPanel() const { return dollarPanel_; }
    MicroMessageUI* Toast() const { return toast_; }

protected:
    void OnDestroy() override;

private:
    engine::ui::Text* balance_ = nullptr;
    engine::ui::Text* level_ = nullptr;
    engine::ui::Text* time_ = nullptr;
    engine::ui::Text* passengers_ = nullptr;
    engine::ui::Text* satisfaction_ = nullptr;
    MicroInformationUI* dollarPanel_ = nullptr;
    MicroMessageUI* toast_ = nullptr;
};

}  // namespace airport

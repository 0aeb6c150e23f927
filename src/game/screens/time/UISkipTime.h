#pragma once
// The homepage's skip-time panel: a fold-out panel whose buttons jump the game forward by the
// configured span, for free, for a rewarded ad or for hard currency at a price rising with each
// paid skip. Each kind has its allowance per reset period; the period starts at the first skip
// after a reset and gives every allowance back when it has run out (checked once a second). The
// counters and the reset date live in the save's "skip_time" row.
//
// A skip is refused while a tutorial funnel runs, while a skip runs, while the panel folds, and
// when its allowance is used up (a remaining count of 0 or less: allowances lowered below the
// saved counters give nothing); a paid skip the player cannot afford shows the not-enough-currency
// feedback and changes nothing. Main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class BooleanButton;
class GameEngineInfo;
class SkipTimeWithAdButton;

enum class SkipTimeType : int32_t { Free = 0, Ad = 1, Paid = 2 };
enum class SkipTimePanelState : int32_t { Closed = 0, Opening = 1, Opened = 2, Closing = 3 };

// What SetAvailability shows, worked out from the allowances left and the time to the reset.
struct SkipTimeLayout {
    bool freeShown = false, freeEnabled = false, freeBadgeShown = false;
    std::string freeText, freeBadge;
    bool adShown = false, adEnabled = false;
    int32_t adCount = 0;
    std::string adText;
    bool paidShown = false, paidEnabled = false, paidBadgeShown = false;
    std::string paidText, paidBadge;
    int paidFontSize = 40;
    float paidAlpha = 1.0f;
};

class UISkipTime : public engine::MonoBehaviour {
public:
    static constexpr float kOpenedHeight = 195.0f;
    static constexpr float kClosedHeight = 60.0f;

    engine::ui::Text* _skipText = nullptr;
    engine::ui::Text* _skipAmount = nullptr;
    engine::ui::Button* _skipButtonFree = nullptr;
    engine::ui::Text* _skipButtonFreeText = nullptr;
    engine::GameObject* _skipButtonFreeRemaining = nullptr;
    engine::ui::Text* _skipButtonFreeRemainingText = nullptr;
    BooleanButton* _skipButtonPaid = nullptr;
    engine::ui::Text* _skipButtonPaidText = nullptr;
    engine::GameObject* _skipButtonPaidRemaining = nullptr;
    engine::ui::Text* _skipButtonPaidRemainingText = nullptr;
    SkipTimeWithAdButton* _skipButtonAd = nullptr;
    engine::ui::Button* _openCloseSkipTimeButton = nullptr;
    engine::ui::RectTransform* _skipTimeRectTransform = nullptr;
    engine::Transform* _buttonArrow = nullptr;
    engine::ui::CanvasGroup* _canvasGroup = nullptr;

    ~UISkipTime() override;
    static UISkipTime* Instance();
    // The panel on the homepage, under `parent`.
    static UISkipTime* CreateInScene(engine::Transform* parent);

    // The game engine's configuration (null before the engine exists), or the one set here (tests
    // and tools).
    static const GameEngineInfo* Config();
    static const GameEngineInfo*& ConfigOverride();
    SkipTimePanelState CurrentPanelState() const { return _state; }

    void OpenCloseSkipTimePanel();
    void CloseSkipTimePanel();
    void ChangeState(SkipTimePanelState state);
    void SetAvailability();
    void UpdateTimer();
    bool OnClickSkipTimeButton(SkipTimeType type);
    void OnAdWatched();

    static int32_t RemainingFreeSkips();
    static int32_t RemainingAdSkips();
    static std::pair<int32_t, std::optional<int32_t>> RemainingPaidSkipsWithPrice();
    static void ProceedSkipTime(int64_t secondsToSkip, int32_t counter, SkipTimeType type);
    // "hh'h'mm'm'" (total hours) above an hour left, else "mm'm'ss's'"; nothing left reads 00m00s.
    static std::string CountdownText(int64_t secondsLeft);
    static SkipTimeLayout Layout(int32_t free, int32_t ad, int32_t paid, std::optional<int32_t> price, int64_t secondsLeft, bool opened);
    static const char* SkipTypeName(SkipTimeType type);
    std::string TypeName() const override { return "UISkipTime"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartPanel();
    void Apply(const SkipTimeLayout& layout);
    SkipTimePanelState _state = SkipTimePanelState::Closed;
    rx::Disposable _loaded;
    rx::Disposable _timer;
    rx::Disposable _adSeen;
};

}  // namespace airport

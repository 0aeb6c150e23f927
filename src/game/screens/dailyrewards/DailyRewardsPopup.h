#pragma once
// The daily-rewards popup: what the day's grant gave, one track at a time (welcome, then the
// month's list or in December the gift calendar, then the consecutive days), each confirmed with
// one button; opened by hand from the homepage (OpenDailyRewardsButton) it shows every track as
// collected, lets the tabs switch freely and closes on the first confirm, granting nothing.
// DailyRewardsPopupActivator follows DailyRewardsManager::Started: it opens the popup's element
// and makes the popup while the element is in the stack; when the popup ends the manager's
// running stream ends too (StopRunning), which frees the post-information queue.
//
// Where nobody taps (headless without an input script), DailyRewardsPlay confirms every track for
// the player on the frame after the popup opened; it opens no December gift.
#include <functional>
#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
namespace Orvelle {
class ScreenElement;
}

class CalendarRewardsChristmas;
class CalendarRewardsParent;
class ConsecutiveCalendarRewards;
class MonthlyCalendarRewards;
class WelcomeCalendarRewards;

enum class CalendarItemStates : int { Selected = 0, Locked = 1, Collected = 2, SelectedAndCollected = 3 };

// The tab header of one track.
class CalendarItemStateSetter : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* calendarBackgroundImage = nullptr;
        engine::ui::Image* lockedMaskImage = nullptr;
        engine::ui::Text* calendarTitleText = nullptr;
        engine::ui::Image* calendarTextBackgroundImage = nullptr;
        engine::ui::Image* collectedIconImage = nullptr;
        engine::GameObject* notificationObject = nullptr;
        std::string calendarBackgroundNormalSprite;
        std::string calendarBackgroundCurrentSprite;
        engine::ui::Button* button = nullptr;
        engine::Color lockedMaskColor{0, 0, 0, 0.6f};
    };
    explicit CalendarItemStateSetter(Parts parts) : _p(std::move(parts)) {}

    // Any other value throws std::out_of_range naming "calendarState".
    void SetState(CalendarItemStates calendarState);
    void SetButtonAction(bool clickable, std::function<void()> action);
    CalendarItemStates State() const { return _state; }
    const Parts& GetParts() const { return _p; }

private:
    Parts _p;
    CalendarItemStates _state = CalendarItemStates::Locked;
};

// The popup's open and close and the panels' slide.
class CalendarPopupAnimations : public engine::MonoBehaviour {
public:
    CalendarPopupAnimations(engine::ui::Image* backgroundFade, engine::ui::RectTransform* content, engine::ui::CanvasGroup* contentGroup)
        : _backgroundFadeImage(backgroundFade), _contentRectTransform(content), _contentCanvasGroup(contentGroup) {}
    void Open();
    void Close();
    static void SwitchCalendarAnimation(engine::ui::RectTransform* current, engine::ui::RectTransform* next);

private:
    engine::ui::Image* _backgroundFadeImage;
    engine::ui::RectTransform* _contentRectTransform;
    engine::ui::CanvasGroup* _contentCanvasGroup;
    engine::Color _backgroundFadeColor{0, 0, 0, 0.8f};
};

// The reward-details panel's open and close.
class CalendarRewardDetailsAnimation : public engine::MonoBehaviour {
public:
    CalendarRewardDetailsAnimation(engine::ui::CanvasGroup* group, engine::ui::RectTransform* content, engine::ui::Text* tapToContinue);
    void OpenAnimation();
    void CloseAnimation();

private:
    engine::ui::CanvasGroup* _calendarRewardDetailsCanvasGroup;
    engine::ui::RectTransform* _contentRectTransform;
    engine::ui::Text* _tapToContinueText;
    float _textStartAlpha = 1;
};

class DailyRewardsPopup : public engine::MonoBehaviour {
public:
    struct Parts {
        CalendarItemStateSetter* stateSetterWelcome = nullptr;
        CalendarItemStateSetter* stateSetterMonthly = nullptr;
        CalendarItemStateSetter* stateSetterChristmas = nullptr;
        CalendarItemStateSetter* stateSetterConsecutive = nullptr;
        engine::ui::Text* welcomeText = nullptr;
        engine::ui::Text* monthlyText = nullptr;
        engine::ui::Text* christmasText = nullptr;
        engine::ui::Text* consecutiveText = nullptr;
        WelcomeCalendarRewards* welcomeCalendar = nullptr;
        MonthlyCalendarRewards* monthlyCalendar = nullptr;
        CalendarRewardsChristmas* calendarChristmas = nullptr;
        ConsecutiveCalendarRewards* consecutiveCalendar = nullptr;
        engine::ui::Button* confirmButton = nullptr;
        engine::ui::Text* confirmLabel = nullptr;
        CalendarPopupAnimations* animations = nullptr;
    };
    explicit DailyRewardsPopup(Parts parts) : _p(parts) {}
    ~DailyRewardsPopup() override;

    void SetContent();
    void ConfirmRewardCollection();
    void SwitchCalendar(CalendarRewardsParent* calendar);

    CalendarRewardsParent* CurrentCalendar() const { return _currentCalendar; }
    bool ManuallyOpened() const { return _manuallyOpened; }
    bool ConfirmShown() const;
    std::string ConfirmText() const;
    const Parts& GetParts() const { return _p; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetCalendar(CalendarRewardsParent* calendar);
    void RefreshChristmasTab();
    CalendarItemStateSetter* TabOf(CalendarRewardsParent* calendar) const;
    bool Visible(CalendarItemStateSetter* tab) const;

    Parts _p;
    CalendarRewardsParent* _currentCalendar = nullptr;
    bool _manuallyOpened = false;
    rx::Disposable _todayGift;
    rx::Disposable _anyGift;
};

// Opens the popup's element when the daily rewards start, makes the popup while it is in the stack.
class DailyRewardsPopupActivator : public engine::MonoBehaviour {
public:
    using PopupTemplate = std::function<DailyRewardsPopup*(engine::Transform* parent)>;
    DailyRewardsPopupActivator(engine::Transform* sceneCanvas, Orvelle::ScreenElement* element, PopupTemplate popupTemplate)
        : _sceneCanvas(sceneCanvas), _screenElement(element), _dailyRewardsPopupTemplate(std::move(popupTemplate)) {}
    ~DailyRewardsPopupActivator() override;
    DailyRewardsPopup* Popup() const { return _dailyRewardsPopup; }
    Orvelle::ScreenElement* Element() const { return _screenElement; }
    static DailyRewardsPopupActivator* Instance();

protected:
    // Awake, not Start: a grant on the first frame finds the popup's element followed.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Transform* _sceneCanvas;
    Orvelle::ScreenElement* _screenElement;
    PopupTemplate _dailyRewardsPopupTemplate;
    DailyRewardsPopup* _dailyRewardsPopup = nullptr;
    rx::Disposable _started;
    rx::Disposable _inStack;
};

// The homepage's button: opens the popup by hand (nothing is granted).
class OpenDailyRewardsButton : public engine::MonoBehaviour {
public:
    void OnClick();

protected:
    void Awake() override;

private:
    int listener_ = 0;
};

// Plays the popup for the player where nobody taps it (see the file's note).
class DailyRewardsPlay : public engine::MonoBehaviour {
public:
    // Every track confirmed (no gift opened); true when the popup closed.
    static bool ConfirmForPlayer(DailyRewardsPopup& popup);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    rx::Disposable _started;
};

// The popup's stand-in UI tree: the activator and its popup template, the gift popup's element
// and activator, the homepage's button; Open() is --open-screen daily-rewards.
class DailyRewardsScreensUi {
public:
    static constexpr const char* kScreenName = "daily-rewards";
    static DailyRewardsPopupActivator* CreateInScene(engine::Transform* parent, bool playForPlayer);
    static bool Open();
};

}  // namespace airport

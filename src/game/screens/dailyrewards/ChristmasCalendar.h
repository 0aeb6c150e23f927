#pragma once
// The December calendar of the daily-rewards popup: one wrapped gift a day, laid out by the save's
// December setup (CalendarRewardsChristmas), the gift item (ChristmasCalendarReward: today's gift
// opens at once, a past day's after a rewarded ad, a future day's shows a feedback), the record
// that hands the tapped gift to the gift popup (DailyRewardData) and the gift popup itself
// (ChristmasCalendarRewardPopup, its activator on the always-on-top layer and its animations),
// which reveals the reward, grants it and saves the day as opened.
//
// "Today" is the day of the month of the daily rewards' local date, taken when they started.
// The gift pictures and day backgrounds are addresses under the image host, whose base address
// the pack leaves empty: the items keep each address they would load (for the look that will
// download them) and show a stand-in colour meanwhile.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/screens/dailyrewards/CalendarRewards.h"
#include "game/screens/framework/UIPopup.h"
#include "game/screens/kit/ShowRewardedAdButton.h"
#include "game/screens/rewards/RewardPopups.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {
namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui
namespace Orvelle {
class ScreenElement;
}

// Watch an ad to open a past day's gift: a rewarded-ad button with nothing of its own.
class ChristmasCalendarRewardAdButton : public ShowRewardedAdButton {};

// The gift handed from the tapped item to the gift popup; Opened while the popup shows.
class DailyRewardData {
public:
    int Day = 0;
    DailyRewardsReward* Reward = nullptr;
    const rx::ReactiveProperty<bool>& Opened() const { return _opened; }
    void SetData(DailyRewardsReward* reward, int day) {
        Reward = reward;
        Day = day;
    }
    void SetOpened(bool opened) { _opened.SetValue(opened); }
    // The one record of the run (the designers' shared asset).
    static DailyRewardData& Shared();

private:
    rx::ReactiveProperty<bool> _opened{false};
};

class ChristmasCalendarReward : public CalendarReward {
public:
    static constexpr const char* GiftClosedRedUrl = "images/calendars/Christmas_Gift_01_Full.png";
    static constexpr const char* GiftClosedGoldUrl = "images/calendars/Christmas_Gift_02_Full.png";
    static constexpr const char* GiftClosedSpecialUrl = "images/calendars/Christmas_Gift_03_Full.png";
    static constexpr const char* GiftFrontRedUrl = "images/calendars/Christmas_Gift_01_Front.png";
    static constexpr const char* GiftFrontGoldUrl = "images/calendars/Christmas_Gift_02_Front.png";
    static constexpr const char* GiftFrontSpecialUrl = "images/calendars/Christmas_Gift_03_Front.png";
    static constexpr const char* GiftBackRedUrl = "images/calendars/Christmas_Gift_01_Back.png";
    static constexpr const char* GiftBackGoldUrl = "images/calendars/Christmas_Gift_02_Back.png";
    static constexpr const char* GiftBackSpecialUrl = "images/calendars/Christmas_Gift_03_Back.png";
    static constexpr const char* BackgroundRedUrl = "images/airline_pass_bg/T_CalendarBG_Christmas_Red.png";
    static constexpr const char* BackgroundGreenUrl = "images/airline_pass_bg/T_CalendarBG_Christmas_Green.png";
    static constexpr const char* kNotAvailableKey = "Menus/DailyRewardsPopup/ChristmasCalendarGiftNotAvailable";

    struct GiftParts {
        Orvelle::ScreenElement* rewardPopupScreenElement = nullptr;
        DailyRewardData* rewardData = nullptr;
        engine::GameObject* giftPast = nullptr;
        engine::GameObject* giftClosed = nullptr;
        engine::ui::Image* giftPastBackImage = nullptr;
        engine::ui::Image* giftPastRewardImage = nullptr;
        engine::ui::Image* giftPastFrontImage = nullptr;
        engine::ui::Image* giftClosedImage = nullptr;
        engine::GameObject* rewardDetailsParent = nullptr;
        engine::ui::Button* tapButton = nullptr;
    };
    ChristmasCalendarReward(Parts parts, GiftParts gift) : CalendarReward(parts), _gift(gift) {}
    ~ChristmasCalendarReward() override;

    // False while today's gift shows unopened; true again once it is opened.
    static rx::ReactiveProperty<bool>& TodayGiftOpened();
    // The reward of each gift opened.
    static rx::Subject<DailyRewardsReward*>& AnyGiftOpened();
    // False from a tap until the gift popup closes: one gift at a time.
    static bool& TapAvailable();
    // The three back at their start (tests, a new scene).
    static void ResetShared();
    static int Today();

    // The pictures of a tier; a tier outside 0..2 throws std::out_of_range.
    static const char* GiftClosedUrl(DailyRewardTier tier);
    static const char* GiftFrontUrl(DailyRewardTier tier);
    static const char* GiftBackUrl(DailyRewardTier tier);

    // A gift on its day (opened or not). A gift without a day (day 0: the setup places no day, or
    // the save holds no row of it) shows closed and takes no tap.
    void SetContent(DailyRewardsReward* reward, int day, bool opened);
    void OnTap();

    bool Opened() const { return _shownOpened; }
    bool Tappable() const { return _tapListener != 0; }
    // The addresses the item's images would load: the day background and the gift's picture.
    const std::string& BackgroundAddress() const { return _backgroundAddress; }
    const std::string& GiftAddress() const { return _giftAddress; }
    const GiftParts& Gift() const { return _gift; }

protected:
    void OnDestroy() override;
    // The day background stays on a gift: the reward kind's background is not loaded over it.
    void LoadRewardBackground(DailyRewardsReward&) override {}

private:
    void ShowOpened();
    void ShowUnopened(DailyRewardsReward& reward);
    void SetDayBackground();
    void RemoveTap();

    GiftParts _gift;
    int _day = 0;
    int _tapListener = 0;
    bool _shownOpened = false;
    std::string _backgroundAddress;
    std::string _giftAddress;
    rx::Disposable _collected;
    rx::Disposable _popupClosed;
    rx::Disposable _backgroundLoad;
};

// The December panel: the gifts by the setup's day mapping, with their saved opened state.
class CalendarRewardsChristmas : public CalendarRewardsParent {
public:
    using GiftTemplate = std::function<ChristmasCalendarReward*(engine::Transform* container)>;
    CalendarRewardsChristmas(GiftTemplate gift, engine::Transform* container, engine::ui::Text* description)
        : CalendarRewardsParent(nullptr, container), _christmasRewardTemplate(std::move(gift)), _christmasDescription(description) {}

    void SetRewards(const std::vector<DailyRewardsReward*>& rewards) override;
    // Fewer December gifts opened than today's day of the month.
    static bool AnyOpenable();

private:
    GiftTemplate _christmasRewardTemplate;
    engine::ui::Text* _christmasDescription;
};

// The gift popup's entrance and the gift's opening (tweens of its parts).
class ChristmasCalendarRewardPopupAnimations : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* backgroundImage = nullptr;
        engine::ui::RectTransform* topTextRect = nullptr;
        engine::ui::RectTransform* bottomTextRect = nullptr;
        engine::ui::RectTransform* topLineRect = nullptr;
        engine::ui::RectTransform* bottomLineRect = nullptr;
        engine::ui::RectTransform* giftRect = nullptr;
        engine::ui::CanvasGroup* giftDetailsCanvasGroup = nullptr;
        engine::ui::RectTransform* giftClosedRect = nullptr;
        engine::ui::CanvasGroup* openWithAdsButtonCanvasGroup = nullptr;
        engine::ui::Image* backgroundFadeImage = nullptr;
        engine::ui::Image* giftMaskImage = nullptr;
        engine::ui::Image* giftClosedImage = nullptr;
        engine::ui::Image* rewardImage = nullptr;
        engine::ui::Image* shineImage = nullptr;
        engine::GameObject* particles = nullptr;
        engine::ui::Text* tapToContinueText = nullptr;
        float screenWidth = 1280;
        float screenHeight = 720;
    };
    explicit ChristmasCalendarRewardPopupAnimations(Parts parts) : _parts(parts) {}
    void OpenPopupAnimation(bool giftClosed);
    void OpenGiftAnimation();

protected:
    void Start() override;

private:
    void InitialState();
    Parts _parts;
    engine::Color _transparent{1, 1, 1, 0};
    engine::Color _backgroundFadeColor{0, 0, 0, 0.6f};
    engine::Color _tapToToContinueColor{1, 1, 1, 1};
    bool _remembered = false;
};

// The December gift's reward popup: one of the reward popups (its continue button is the base's).
class ChristmasCalendarRewardPopup : public UIRewardPopup {
public:
    static constexpr const char* ExperienceIconPath = "Common/SP_Common_Xp";
    static constexpr const char* DeliveryPath = "Icons/SP_Icon_Delivery";
    static constexpr const char* WorkerPath = "Icons/SP_Icon_Worker1";
    static constexpr const char* DutyFreePath = "Icons/SP_Icon_Category_DutyFree";
    static constexpr const char* BlueprintPath = "Icons/SP_Icon_Blueprint";
    static constexpr const char* kCouldNotSet = "Could not set reward of type ";

    struct Parts {
        DailyRewardData* rewardData = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* titleSub = nullptr;
        engine::ui::Image* giftClosed = nullptr;
        engine::GameObject* giftPast = nullptr;
        engine::ui::Image* giftPastBack = nullptr;
        engine::ui::Image* giftPastReward = nullptr;
        engine::ui::Image* giftPastFront = nullptr;
        engine::ui::Image* giftReward = nullptr;
        engine::GameObject* rewardDetails = nullptr;
        engine::ui::Text* rewardText = nullptr;
        engine::ui::Text* rewardAmount = nullptr;
        engine::ui::Image* rewardIcon = nullptr;
        engine::ui::Image* rewardBackground = nullptr;
        engine::ui::Image* buildableImage = nullptr;
        ChristmasCalendarRewardPopupAnimations* animations = nullptr;
        ShowRewardedAdButton* adButton = nullptr;
        engine::ui::Button* closeButton = nullptr;
        engine::ui::Button* button = nullptr;  // the continue button
        engine::ui::Text* buttonText = nullptr;
    };
    ChristmasCalendarRewardPopup(Orvelle::ScreenElement* element, Parts parts)
        : UIRewardPopup(element, {parts.button, parts.title, parts.buttonText}, ScreenLayer::AlwaysOnTop), _p(parts) {}
    ~ChristmasCalendarRewardPopup() override;

    void SetRewardData();
    // Reveals and grants the gift; a type outside 0..7 logs the error and grants nothing.
    void ReceiveReward();
    void OnAdWatched();
    void SetRewardImage(engine::ui::Image* image);
    const Parts& GetParts() const { return _p; }
    int ShownDay() const { return _day; }
    bool BlueprintMaterialOnBackground() const { return _blueprintMaterial; }

    // The grant itself: the reward collected, then the day saved as opened.
    static void GrantGift(DailyRewardsReward& reward, int day);
    // Nothing to empty: the popup is destroyed with its element.
    void Clear() override {}

protected:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;
    void OnDestroy() override;

private:
    Parts _p;
    int _day = 0;
    DailyRewardsReward* _reward = nullptr;
    rx::Disposable _adDisposable;
    bool _blueprintMaterial = false;
};

// Makes the gift popup when its element enters the stack and destroys it when it leaves.
class ChristmasCalendarRewardPopupActivator : public engine::MonoBehaviour {
public:
    using PopupTemplate = std::function<ChristmasCalendarRewardPopup*(engine::Transform* parent)>;
    ChristmasCalendarRewardPopupActivator(Orvelle::ScreenElement* element, PopupTemplate popupTemplate)
        : _screenElement(element), _christmasCalendarRewardPopupTemplate(std::move(popupTemplate)) {}
    ~ChristmasCalendarRewardPopupActivator() override;
    ChristmasCalendarRewardPopup* Popup() const { return _christmasCalendarRewardPopup; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Orvelle::ScreenElement* _screenElement;
    PopupTemplate _christmasCalendarRewardPopupTemplate;
    ChristmasCalendarRewardPopup* _christmasCalendarRewardPopup = nullptr;
    rx::Disposable _following;
};

}  // namespace airport

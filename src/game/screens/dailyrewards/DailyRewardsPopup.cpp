/*
 * Runs the daily-rewards popup from one shared pair, DailyRewardsManager::Started, whose first
 * half says an opening is running and whose second half says it was opened by hand. The activator
 * turns a change of that pair into opening or closing the screen element, and the element entering
 * the stack builds the popup, fills it with SetContent and then plays the opening animation. From
 * there ConfirmRewardCollection walks the panels through SwitchCalendar, which moves the tab
 * states, the slide and the touches together. The last confirm calls StopRunning, and the changed
 * pair leads back through the activator to the popup's destruction. UI parts may be null, and the
 * step that needs a missing one is skipped.
 */
#include "game/screens/dailyrewards/DailyRewardsPopup.h"

#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/core/Colors.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/screens/dailyrewards/CalendarRewards.h"
#include "game/screens/dailyrewards/ChristmasCalendar.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/simulation/core/GameEventLog.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Tweening.h"
#include "rx/FrameStreams.h"

namespace airport {
namespace {

constexpr const char* kTag = "[DailyRewards] ";
// Not owned: the activator enters itself in Awake and takes itself out when destroyed. The
// registered reset below also empties it, as a static outlives the scene objects.
DailyRewardsPopupActivator* g_activator = nullptr;
const RuntimeReset kReset("screens.DailyRewardsPopup", [] { g_activator = nullptr; });

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches the component's whole game object, so anything sharing that object is shown or hidden
// with it.
void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
engine::ui::CanvasGroup* GroupOf(CalendarRewardsParent* calendar) {
    return calendar ? calendar->gameObject()->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}
engine::ui::RectTransform* RectOf(CalendarRewardsParent* calendar) {
    return calendar ? calendar->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
}
// Panels that are not current are made transparent but stay active, so both flags are cleared on
// them to keep them from taking touches meant for the visible panel. A panel without a CanvasGroup
// is left as it is.
void TakesTouches(CalendarRewardsParent* calendar, bool takes) {
    if (engine::ui::CanvasGroup* group = GroupOf(calendar)) {
        group->interactable = takes;
        group->blocksRaycasts = takes;
    }
}
void SetAlpha(CalendarRewardsParent* calendar, float alpha) {
    if (engine::ui::CanvasGroup* group = GroupOf(calendar)) group->alpha = alpha;
}
// Gives borrowed pointers in list order; ownership stays with the source list, which must outlive
// their use. A null list, as when there is no config, gives an empty vector, so a panel is handed
// no rewards instead of failing.
std::vector<DailyRewardsReward*> Plain(const std::vector<std::unique_ptr<DailyRewardsReward>>* list) {
    std::vector<DailyRewardsReward*> rewards;
    if (list)
        for (const auto& entry : *list) rewards.push_back(entry.get());
    return rewards;
}
// Only the end value is passed; the start is read from the group through the getter. Callers
// therefore write the starting alpha just before calling this.
std::shared_ptr<platform::Tween> FadeGroup(engine::ui::CanvasGroup* group, float to, float duration) {
    return platform::Tweening::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, duration);
}
void Log(const std::string& line) { GameEventLog::MissionEvent(line); }

// A track panel's content: a reward the popup cannot show is logged, never the end of the run.
template <class F>
void Guarded(const char* what, F&& step) {
    // Each track gets its own call, so if the welcome rewards throw, the monthly ones are still
    // set. Only std::exception and its subclasses are caught; anything else passes through.
    try {
        step();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(kTag) + what + ": " + error.what());
    }
}

}  // namespace

// ---- CalendarItemStateSetter ----

void CalendarItemStateSetter::SetState(CalendarItemStates calendarState) {
    // The switch only picks values and nothing is written until it is done, so an unknown state
    // throws with the tab and _state unchanged. The badge marks something still to collect
    // (Selected, Locked) and the tick something collected; no state has both.
    const engine::Color white{1, 1, 1, 1};
    const engine::Color transparent{0, 0, 0, 0};
    engine::Color title, titleBackground, mask;
    bool current = false, tick = false, badge = false;
    switch (calendarState) {
        case CalendarItemStates::Selected:
            title = Colors::DarkBlueText, titleBackground = Colors::YellowText, mask = transparent, current = true, badge = true;
            break;
        case CalendarItemStates::Locked: title = white, titleBackground = _p.lockedMaskColor, mask = _p.lockedMaskColor, badge = true; break;
        case CalendarItemStates::Collected: title = white, titleBackground = _p.lockedMaskColor, mask = _p.lockedMaskColor, tick = true; break;
        case CalendarItemStates::SelectedAndCollected:
            title = Colors::DarkBlueText, titleBackground = Colors::YellowText, mask = transparent, current = true, tick = true;
            break;
        default: throw std::out_of_range("calendarState");
    }
    _state = calendarState;
    if (_p.calendarTitleText) _p.calendarTitleText->color = title;
    if (_p.calendarTextBackgroundImage) _p.calendarTextBackgroundImage->color = titleBackground;
    // The mask is coloured only while its object is active. SetButtonAction(true) deactivates it,
    // so a clickable tab shows no mask even in the Locked or Collected state.
    if (_p.lockedMaskImage && _p.lockedMaskImage->gameObject()->ActiveSelf()) _p.lockedMaskImage->color = mask;
    if (_p.calendarBackgroundImage) _p.calendarBackgroundImage->sprite = current ? _p.calendarBackgroundCurrentSprite : _p.calendarBackgroundNormalSprite;
    // The tick is hidden by a transparent colour, its object staying active, unlike the badge,
    // which is switched on and off.
    if (_p.collectedIconImage) _p.collectedIconImage->color = tick ? Colors::PositiveValue : transparent;
    Show(_p.notificationObject, badge);
}

// Old listeners are removed first, so a repeated call replaces the action instead of running both
// on one tap. When not clickable, the action is dropped and the mask is shown. A tab without a
// button returns at once, leaving its mask as it was.
void CalendarItemStateSetter::SetButtonAction(bool clickable, std::function<void()> action) {
    if (!_p.button) return;
    _p.button->onClick.RemoveAllListeners();
    if (clickable) {
        _p.button->onClick.AddListener(std::move(action));
        Show(_p.lockedMaskImage, false);
    } else
        Show(_p.lockedMaskImage, true);
}

// ---- Animations ----

void CalendarPopupAnimations::Open() {
    using platform::Tweening;
    if (_backgroundFadeImage) {
        // Saved before the alpha is zeroed; Close puts this colour back as the start of its own
        // fade. Saving after the next line would store an invisible background.
        _backgroundFadeColor = _backgroundFadeImage->color;
        _backgroundFadeImage->SetAlpha(0);
        Tweening::Fade(_backgroundFadeImage, 0.8f, 0.3f);
    }
    if (_contentRectTransform) {
        _contentRectTransform->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
        // OutBack runs slightly past full size before settling at 1, which gives the content its
        // small bounce.
        Tweening::Scale(_contentRectTransform->transform(), {1, 1, 1}, 0.3f)->SetEase(platform::Ease::OutBack);
    }
    if (_contentCanvasGroup) _contentCanvasGroup->alpha = 1;
}

void CalendarPopupAnimations::Close() {
    using platform::Tweening;
    if (_backgroundFadeImage) {
        // Start values are written outright here and below, so closing begins from the fully open
        // look even if the opening tweens had not finished.
        _backgroundFadeImage->color = _backgroundFadeColor;
        Tweening::Fade(_backgroundFadeImage, 0, 0.2f);
    }
    if (_contentRectTransform) {
        _contentRectTransform->transform()->SetLocalScale({1, 1, 1});
        Tweening::Scale(_contentRectTransform->transform(), {0.9f, 0.9f, 0.9f}, 0.2f)->SetEase(platform::Ease::InBack);
    }
    if (_contentCanvasGroup) {
        _contentCanvasGroup->alpha = 1;
        FadeGroup(_contentCanvasGroup, 0, 0.2f);
    }
}

// The old panel slides from 0 to -230 while the new one comes from 230 to 0, both keeping their
// own y: a panel at y = -40 goes from (230, -40) to (0, -40). The direction is the same whichever
// tab is chosen. The fades take 0.15 against 0.2 for the slide, so the old panel is invisible
// before it stops. Either side may be null, and a panel without a CanvasGroup slides without
// fading.
void CalendarPopupAnimations::SwitchCalendarAnimation(engine::ui::RectTransform* current, engine::ui::RectTransform* next) {
    using platform::Tweening;
    auto group = [](engine::ui::RectTransform* rect) { return rect->gameObject()->GetComponent<engine::ui::CanvasGroup>(); };
    if (current) {
        current->anchoredPosition.x = 0;
        if (engine::ui::CanvasGroup* g = group(current)) {
            g->alpha = 1;
            FadeGroup(g, 0, 0.15f);
        }
        Tweening::AnchorPos(current, {-230, current->anchoredPosition.y}, 0.2f);
    }
    if (next) {
        next->anchoredPosition.x = 230;
        if (engine::ui::CanvasGroup* g = group(next)) {
            g->alpha = 0;
            FadeGroup(g, 1, 0.15f);
        }
        Tweening::AnchorPos(next, {0, next->anchoredPosition.y}, 0.2f);
    }
}

CalendarRewardDetailsAnimation::CalendarRewardDetailsAnimation(engine::ui::CanvasGroup* group, engine::ui::RectTransform* content,
                                                               engine::ui::Text* tapToContinue)
    : _calendarRewardDetailsCanvasGroup(group), _contentRectTransform(content), _tapToContinueText(tapToContinue) {
    // Remembered before any pulsing changes it, so each opening can start from the text's own
    // alpha.
    if (tapToContinue) _textStartAlpha = tapToContinue->color.a;
}

void CalendarRewardDetailsAnimation::OpenAnimation() {
    using platform::Tweening;
    if (_tapToContinueText) {
        // The pulse loops forever, so an earlier one is killed before a new one starts; otherwise
        // two tweens would drive the same alpha. With a start alpha of 0.3 the text goes 0.3 to 1
        // and back to 0.3, over and over.
        Tweening::Kill(_tapToContinueText);
        _tapToContinueText->SetAlpha(_textStartAlpha);
        Tweening::Fade(_tapToContinueText, 1, 1)->SetLoops(-1, platform::LoopType::Yoyo).SetEase(platform::Ease::InOutSine);
    }
    if (_calendarRewardDetailsCanvasGroup) {
        _calendarRewardDetailsCanvasGroup->alpha = 0;
        FadeGroup(_calendarRewardDetailsCanvasGroup, 1, 0.25f);
    }
    if (_contentRectTransform) {
        _contentRectTransform->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
        Tweening::Scale(_contentRectTransform->transform(), {1, 1, 1}, 0.25f)->SetEase(platform::Ease::OutBack);
    }
}

void CalendarRewardDetailsAnimation::CloseAnimation() {
    // An endless loop does not finish by itself, so closing has to kill it.
    if (_tapToContinueText) platform::Tweening::Kill(_tapToContinueText);
    if (_calendarRewardDetailsCanvasGroup) {
        _calendarRewardDetailsCanvasGroup->alpha = 1;
        FadeGroup(_calendarRewardDetailsCanvasGroup, 0, 0.15f);
    }
}

// ---- DailyRewardsPopup ----

DailyRewardsPopup::~DailyRewardsPopup() {
    // Both subscriptions capture this popup, so they must end before it does. OnDestroy disposes
    // them too, covering whichever of the two comes first.
    _todayGift.Dispose();
    _anyGift.Dispose();
}

void DailyRewardsPopup::OnDestroy() {
    _todayGift.Dispose();
    _anyGift.Dispose();
}

void DailyRewardsPopup::Awake() {
    using platform::Localization;
    SetText(_p.welcomeText, Localization::Translate("Menus/DailyRewardsPopup/CalendarWelcome"));
    SetText(_p.monthlyText, Localization::Translate("Menus/DailyRewardsPopup/CalendarMonthly"));
    SetText(_p.christmasText, Localization::Translate("Menus/DailyRewardsPopup/CalendarChristmas"));
    SetText(_p.consecutiveText, Localization::Translate("Menus/DailyRewardsPopup/CalendarConsecutive"));
    if (_p.confirmButton) _p.confirmButton->onClick.AddListener([this] { ConfirmRewardCollection(); });
    // Only true matters here; hiding the button is left to SetCalendar. The current panel need not
    // be checked, because the other panels show the button anyway.
    _todayGift = ChristmasCalendarReward::TodayGiftOpened().Subscribe([this](const bool& opened) {
        if (opened) Show(_p.confirmButton, true);
    });
    // The opened reward itself is not used: any opened gift can change whether others remain
    // openable, and the tab's look depends on that.
    _anyGift = ChristmasCalendarReward::AnyGiftOpened().Subscribe([this](DailyRewardsReward*) { RefreshChristmasTab(); });
}

// Reads the tab's own active flag, not whether its parents are active.
bool DailyRewardsPopup::Visible(CalendarItemStateSetter* tab) const { return tab && tab->gameObject()->ActiveSelf(); }

void DailyRewardsPopup::SetContent() {
    // Read once and kept, since the tab states, the button label and the confirm behaviour all
    // depend on it for the popup's whole life.
    _manuallyOpened = DailyRewardsManager::Started().Value().second;
    if (_p.consecutiveCalendar) _p.consecutiveCalendar->Initialize();
    const DailyRewardsInfo* config = DailyRewardsManager::Config();
    CalendarRewardsParent* panels[] = {_p.welcomeCalendar, _p.monthlyCalendar, _p.calendarChristmas, _p.consecutiveCalendar};
    for (CalendarRewardsParent* panel : panels)
        if (panel) panel->ClearRewards();
    if (_p.welcomeCalendar) Guarded("the welcome track", [&] { _p.welcomeCalendar->SetRewards(Plain(config ? &config->WelcomeRewards() : nullptr)); });
    if (_p.monthlyCalendar) Guarded("the monthly track", [&] { _p.monthlyCalendar->SetRewards(Plain(DailyRewardsManager::GetMonthRewardsList())); });
    // Asks for month 12 whatever the current month is, so this panel is filled outside December
    // too, when its tab is hidden.
    if (_p.calendarChristmas) Guarded("the December calendar", [&] { _p.calendarChristmas->SetRewards(Plain(DailyRewardsManager::GetMonthRewardsList(12))); });
    if (_p.consecutiveCalendar) Guarded("the consecutive track", [&] { _p.consecutiveCalendar->SetRewards(Plain(config ? &config->StreakRewards() : nullptr)); });

    // Without an open save the three counts are 0, and the panels are still set up.
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    const int monthly = save ? save->MonthlyRewardsObtained() : 0;
    const int streak = save ? save->CurrentRewardsStreak() : 0;
    const int welcome = save ? save->WelcomeRewardsObtained() : 0;
    if (_p.monthlyCalendar) _p.monthlyCalendar->SetRewardIndex(monthly, _manuallyOpened);
    if (_p.consecutiveCalendar) _p.consecutiveCalendar->SetRewardIndex(streak, _manuallyOpened);
    if (_p.welcomeCalendar) _p.welcomeCalendar->SetRewardIndex(welcome, _manuallyOpened);
    Show(_p.stateSetterWelcome, true);

    // An automatic opening starts with the welcome tab selected and the rest Locked, badge on, as
    // still to come. By hand nothing is pending, so the tabs start as collected, with welcome also
    // selected. December is the exception: its state follows whether a gift can still be opened.
    if (_p.stateSetterWelcome) _p.stateSetterWelcome->SetState(_manuallyOpened ? CalendarItemStates::SelectedAndCollected : CalendarItemStates::Selected);
    if (Visible(_p.stateSetterMonthly)) _p.stateSetterMonthly->SetState(_manuallyOpened ? CalendarItemStates::Collected : CalendarItemStates::Locked);
    if (Visible(_p.stateSetterChristmas))
        _p.stateSetterChristmas->SetState(CalendarRewardsChristmas::AnyOpenable() ? CalendarItemStates::Locked : CalendarItemStates::Collected);
    if (_p.stateSetterConsecutive) _p.stateSetterConsecutive->SetState(_manuallyOpened ? CalendarItemStates::Collected : CalendarItemStates::Locked);

    SetAlpha(_p.welcomeCalendar, 1);
    SetAlpha(_p.monthlyCalendar, 0);
    SetAlpha(_p.calendarChristmas, 0);
    SetAlpha(_p.consecutiveCalendar, 0);
    // Touches are turned off for every panel first, and SetCalendar then turns them on for welcome
    // alone. In the reverse order the welcome panel would end up dead to touches.
    for (CalendarRewardsParent* panel : panels) TakesTouches(panel, false);
    SetCalendar(_p.welcomeCalendar);
    _currentCalendar = _p.welcomeCalendar;

    const bool december = DailyRewardsManager::IsChristmasCalendar();
    // The monthly and December tabs exclude each other. The December state is refreshed after this
    // because the earlier SetState skips a hidden tab, and RefreshChristmasTab does nothing until
    // the tab is shown.
    Show(_p.stateSetterChristmas, december);
    Show(_p.stateSetterMonthly, !december);
    if (december && _p.stateSetterChristmas) RefreshChristmasTab();

    // Tabs get a tap action only when opened by hand; in an automatic opening the player moves on
    // through the confirm button.
    if (_manuallyOpened) {
        const std::pair<CalendarItemStateSetter*, CalendarRewardsParent*> tabs[] = {{_p.stateSetterWelcome, _p.welcomeCalendar},
                                                                                   {_p.stateSetterMonthly, _p.monthlyCalendar},
                                                                                   {_p.stateSetterChristmas, _p.calendarChristmas},
                                                                                   {_p.stateSetterConsecutive, _p.consecutiveCalendar}};
        for (const auto& [tab, panel] : tabs)
            if (Visible(tab)) {
                // Copied to a plain local so the lambda holds the panel pointer by value; the
                // loop's binding refers to the local array, which is gone when the tab is tapped.
                CalendarRewardsParent* target = panel;
                tab->SetButtonAction(true, [this, target] { SwitchCalendar(target); });
            }
    }
}

void DailyRewardsPopup::SetCalendar(CalendarRewardsParent* calendar) {
    // Must run before _currentCalendar is overwritten, or the panel being left would keep taking
    // touches.
    TakesTouches(_currentCalendar, false);
    _currentCalendar = calendar;
    TakesTouches(calendar, true);
    using platform::Localization;
    const bool december = calendar && calendar == _p.calendarChristmas;
    // Opening by hand is tested first, so its December panel also reads Ok and not Next.
    SetText(_p.confirmLabel, Localization::Translate(_manuallyOpened ? "BaseTranslation/Ok"
                                                     : december     ? "Menus/DailyRewardsPopup/Next"
                                                                    : "Menus/DailyRewardsPopup/Collect"));
    // The December panel waits for today's gift; every other panel can be confirmed (the opening
    // by hand included, which would otherwise keep the button hidden after a look at December).
    Show(_p.confirmButton, december ? ChristmasCalendarReward::TodayGiftOpened().Value() : true);
}

// An automatic opening outside December takes three confirms: welcome to monthly, monthly to
// consecutive, consecutive to null, which ends it. In December the gift calendar takes the monthly
// place. Today's gift is not checked here; only the button's visibility waits for it, which is why
// ConfirmForPlayer can pass December without opening one.
void DailyRewardsPopup::ConfirmRewardCollection() {
    if (_manuallyOpened) {
        if (_currentCalendar) _currentCalendar->ClearRewards();
        DailyRewardsManager::StopRunning();
        return;
    }
    // After the last track there is no current panel, so a further confirm does nothing.
    if (!_currentCalendar) return;
    if (_currentCalendar == _p.welcomeCalendar) {
        if (_p.stateSetterWelcome) _p.stateSetterWelcome->SetState(CalendarItemStates::Collected);
        // The casts give both branches the common base type, which the conditional expression
        // needs. If the chosen panel is null, SwitchCalendar takes it as the end and the opening
        // stops here.
        SwitchCalendar(DailyRewardsManager::IsChristmasCalendar() ? static_cast<CalendarRewardsParent*>(_p.calendarChristmas)
                                                                  : static_cast<CalendarRewardsParent*>(_p.monthlyCalendar));
    } else if (_currentCalendar == _p.monthlyCalendar) {
        if (_p.stateSetterMonthly) _p.stateSetterMonthly->SetState(CalendarItemStates::Collected);
        SwitchCalendar(_p.consecutiveCalendar);
    } else if (_currentCalendar == _p.calendarChristmas)
        SwitchCalendar(_p.consecutiveCalendar);
    else if (_currentCalendar == _p.consecutiveCalendar) {
        TakesTouches(_currentCalendar, false);
        SwitchCalendar(nullptr);
    }
}

// Maps a panel to its tab by pointer. The null test comes first because an unset panel in _p would
// otherwise match a null argument.
CalendarItemStateSetter* DailyRewardsPopup::TabOf(CalendarRewardsParent* calendar) const {
    if (!calendar) return nullptr;
    if (calendar == _p.welcomeCalendar) return _p.stateSetterWelcome;
    if (calendar == _p.monthlyCalendar) return _p.stateSetterMonthly;
    if (calendar == _p.calendarChristmas) return _p.stateSetterChristmas;
    if (calendar == _p.consecutiveCalendar) return _p.stateSetterConsecutive;
    return nullptr;
}

void DailyRewardsPopup::SwitchCalendar(CalendarRewardsParent* calendar) {
    // Tapping the tab already shown does nothing, and null after null does not stop the manager a
    // second time.
    if (calendar == _currentCalendar) return;
    if (_currentCalendar) _currentCalendar->HideParticles();
    if (CalendarItemStateSetter* tab = TabOf(_currentCalendar)) tab->SetState(CalendarItemStates::Collected);
    if (calendar) {
        if (CalendarItemStateSetter* tab = TabOf(calendar))
            tab->SetState(_manuallyOpened ? CalendarItemStates::SelectedAndCollected : CalendarItemStates::Selected);
        // The animation needs the panel being left, so it runs before SetCalendar replaces
        // _currentCalendar.
        CalendarPopupAnimations::SwitchCalendarAnimation(RectOf(_currentCalendar), RectOf(calendar));
        SetCalendar(calendar);
    } else {
        // A null panel means the tracks are finished: the current panel is cleared and the manager
        // stopped, which leads the activator to close the popup.
        _currentCalendar = nullptr;
        DailyRewardsManager::StopRunning();
    }
    _currentCalendar = calendar;
    // Corrects the general rule above that a tab left behind becomes Collected: December with
    // gifts still openable goes back to Locked, keeping its badge.
    RefreshChristmasTab();
}

// Four cases from two questions. While December is the current panel, openable gifts give Selected
// and none give SelectedAndCollected; otherwise they give Locked or Collected. Locked here means
// the masked look with a badge, not that the tab refuses taps.
void DailyRewardsPopup::RefreshChristmasTab() {
    if (!Visible(_p.stateSetterChristmas)) return;
    const bool openable = CalendarRewardsChristmas::AnyOpenable();
    if (_currentCalendar && _currentCalendar == _p.calendarChristmas)
        _p.stateSetterChristmas->SetState(openable ? CalendarItemStates::Selected : CalendarItemStates::SelectedAndCollected);
    else
        _p.stateSetterChristmas->SetState(openable ? CalendarItemStates::Locked : CalendarItemStates::Collected);
}

bool DailyRewardsPopup::ConfirmShown() const { return _p.confirmButton && _p.confirmButton->gameObject()->ActiveSelf(); }
std::string DailyRewardsPopup::ConfirmText() const { return _p.confirmLabel ? _p.confirmLabel->text() : std::string(); }

// ---- DailyRewardsPopupActivator ----

DailyRewardsPopupActivator::~DailyRewardsPopupActivator() {
    _started.Dispose();
    _inStack.Dispose();
    // Cleared only if it still points here, so an old activator destroyed late does not erase a
    // newer one that has already registered.
    if (g_activator == this) g_activator = nullptr;
}

DailyRewardsPopupActivator* DailyRewardsPopupActivator::Instance() { return g_activator; }

void DailyRewardsPopupActivator::OnDestroy() {
    _started.Dispose();
    _inStack.Dispose();
    if (g_activator == this) g_activator = nullptr;
}

void DailyRewardsPopupActivator::Awake() {
    g_activator = this;
    // Skip(1) drops the value delivered on subscribing, so only later changes open or close the
    // element.
    _started = DailyRewardsManager::Started().Skip(1).Subscribe([this](const std::pair<bool, bool>& started) {
        if (!_screenElement) return;
        if (started.first)
            _screenElement->OpenInNewFlow(ScreenLayer::Popup);
        else
            _screenElement->Close();
    });
    if (!_screenElement) return;
    _inStack = _screenElement->IsInStack().Skip(1).Subscribe([this](const bool& inStack) {
        if (inStack) {
            // An existing popup is kept, so entering the stack again does not build a second one.
            // Without a template nothing is built.
            if (_dailyRewardsPopup || !_dailyRewardsPopupTemplate) return;
            _dailyRewardsPopup = _dailyRewardsPopupTemplate(_sceneCanvas);
            if (!_dailyRewardsPopup) return;
            Log(std::string("daily rewards popup opened (") + (DailyRewardsManager::Started().Value().second ? "manual" : "automatic") + ")");
            // The content is set before the opening animation, so the popup does not appear with
            // empty panels.
            _dailyRewardsPopup->SetContent();
            if (CalendarPopupAnimations* animations = _dailyRewardsPopup->GetParts().animations) animations->Open();
            return;
        }
        // The pointer is cleared along with the destruction so the next opening builds a new
        // popup. The running check that follows also prevents a loop: when StopRunning caused the
        // close, the flag is already false and it is not called again.
        if (_dailyRewardsPopup) {
            engine::Object::Destroy(_dailyRewardsPopup->gameObject());
            _dailyRewardsPopup = nullptr;
            engine::Resources::UnloadUnusedAssets();
            Log("daily rewards popup closed");
        }
        // Closed another way (the back key): the opening ends all the same, freeing the queue.
        if (DailyRewardsManager::Started().Value().first) DailyRewardsManager::StopRunning();
    });
}

// ---- OpenDailyRewardsButton ----

void OpenDailyRewardsButton::OnClick() {
    // One opening at a time: a grant's popup already showing is not replaced.
    if (DailyRewardsManager::Started().Value().first) return;
    // The true becomes the second half of Started, which SetContent reads as opened by hand.
    DailyRewardsManager::StartRunning(true);
}

void OpenDailyRewardsButton::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) listener_ = button->onClick.AddListener([this] { OnClick(); });
}

// ---- DailyRewardsPlay ----

bool DailyRewardsPlay::ConfirmForPlayer(DailyRewardsPopup& popup) {
    // Welcome, month or December, consecutive: one confirm each, and a spare. The December gifts
    // stay the player's to open: the calendar's day mapping is drawn per save, so a gift opened
    // here would make a seeded run differ from save to save.
    for (int i = 0; i < 4 && DailyRewardsManager::Started().Value().first; ++i) popup.ConfirmRewardCollection();
    // The answer comes from the manager's flag, not from the number of confirms. Outside December
    // the third confirm already stops the manager, so the loop ends before its fourth pass; if it
    // is still running after four, the result is false.
    return !DailyRewardsManager::Started().Value().first;
}

void DailyRewardsPlay::Awake() {
    _started = DailyRewardsManager::Started().Skip(1).Subscribe([](const std::pair<bool, bool>& started) {
        // Closings are ignored, and so are openings by hand, which are left for whoever opened
        // them.
        if (!started.first || started.second) return;
        // The popup is built by the activator's own subscription to the same stream, so waiting a
        // frame avoids depending on which subscriber runs first. Popup and flag are looked up
        // again then, as the opening may have ended meanwhile.
        rx::NextFrame().Subscribe([](const rx::Unit&) {
            DailyRewardsPopupActivator* activator = DailyRewardsPopupActivator::Instance();
            DailyRewardsPopup* popup = activator ? activator->Popup() : nullptr;
            if (!popup || !DailyRewardsManager::Started().Value().first) return;
            // If the confirms did not end the opening, it is stopped here, so a run without a
            // player does not stay stuck behind the popup.
            if (!ConfirmForPlayer(*popup)) {
                engine::Debug::LogWarning(std::string(kTag) + "the popup could not be confirmed for the player: it is closed");
                DailyRewardsManager::StopRunning();
            }
        });
    });
}

void DailyRewardsPlay::OnDestroy() { _started.Dispose(); }

}  // namespace airport

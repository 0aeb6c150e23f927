/*
 * Runs the December gifts from save to grant. The panel pairs each reward with a calendar day and
 * its saved opened flag, and builds one item for it. A tap writes the reward and day into a shared
 * record and opens a screen element; the activator then builds the popup, which copies the record,
 * plays its tweens and grants the gift at once or after an ad. Items learn of the grant by
 * watching the reward's collected property, not from the popup. The record's opened flag going
 * false lets the next tap through, so data must be set before the element opens.
 */
#include "game/screens/dailyrewards/ChristmasCalendar.h"

#include <cmath>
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
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/Livery.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/Sprite.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/save/rows/ChristmasCalendarRewardRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/ShowRewardedAdButton.h"
#include "game/data/config/ImageHost.h"
#include "game/scene/ui/AirlinePassRewardUIManager.h"
#include "game/screens/progression/RewardDisplays.h"
#include "game/services/airlines/SkinExtensions.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace {

constexpr const char* kTag = "[DailyRewards] ";

// State common to all gift items, kept in one object so that a runtime reset can replace it whole.
// todayGiftOpened begins as true, so a calendar with no unopened gift for today reports nothing
// waiting.
struct Shared {
    rx::ReactiveProperty<bool> todayGiftOpened{true};
    rx::Subject<DailyRewardsReward*> anyGiftOpened;
    bool tapAvailable = true;
};
// The holder is a function-local static, built on first use, so it does not depend on the order in
// which other files' globals are set up.
std::unique_ptr<Shared>& HeldShared() {
    static std::unique_ptr<Shared> shared = std::make_unique<Shared>();
    return shared;
}
std::unique_ptr<DailyRewardData>& HeldData() {
    static std::unique_ptr<DailyRewardData> data = std::make_unique<DailyRewardData>();
    return data;
}
// The reset puts new objects in both holders and destroys the old ones. A reference taken earlier
// from TodayGiftOpened, AnyGiftOpened, TapAvailable or DailyRewardData::Shared dangles afterwards,
// so fetch it again rather than keeping it.
const RuntimeReset kReset("screens.ChristmasCalendar", [] {
    HeldShared() = std::make_unique<Shared>();
    HeldData() = std::make_unique<DailyRewardData>();
});

// Parts are optional throughout: a null object is passed over, so a layout may leave out pieces
// without checks at each call.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
// An empty name leaves the image's previous sprite in place instead of clearing it. A caller that
// wants no picture has to hide the image as well.
void SetSprite(engine::ui::Image* image, const std::string& sprite) {
    if (image && !sprite.empty()) image->sprite = sprite;
}

// Stand-in colours of the pictures the image host will give: the day backgrounds and the tiers.
constexpr engine::Color kPastBackground{0.62f, 0.12f, 0.14f, 1};
constexpr engine::Color kOtherBackground{0.12f, 0.48f, 0.22f, 1};
// The switch has no default; a value outside the three tiers, such as one cast from bad data,
// falls through to the throw. SetRewards and InitializeActions catch it, so one bad gift does not
// stop the screen.
engine::Color TierColour(DailyRewardTier tier) {
    switch (tier) {
        case DailyRewardTier::Normal: return {0.86f, 0.20f, 0.22f, 1};
        case DailyRewardTier::Gold: return {0.95f, 0.76f, 0.20f, 1};
        case DailyRewardTier::Special: return {0.55f, 0.35f, 0.85f, 1};
    }
    throw std::out_of_range("tier " + std::to_string(static_cast<int>(tier)) + " is not a reward tier");
}

// The canvas group's alpha as a tween (the tween library fades graphics only).
std::shared_ptr<platform::Tween> FadeGroup(engine::ui::CanvasGroup* group, float to, float duration) {
    return platform::Tweening::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, duration);
}

}  // namespace

DailyRewardData& DailyRewardData::Shared() { return *HeldData(); }

// ---- ChristmasCalendarReward ----

rx::ReactiveProperty<bool>& ChristmasCalendarReward::TodayGiftOpened() { return HeldShared()->todayGiftOpened; }
rx::Subject<DailyRewardsReward*>& ChristmasCalendarReward::AnyGiftOpened() { return HeldShared()->anyGiftOpened; }
bool& ChristmasCalendarReward::TapAvailable() { return HeldShared()->tapAvailable; }
// Only the two stored values go back to true. The AnyGiftOpened subject holds no value to restore,
// and its subscribers stay attached.
void ChristmasCalendarReward::ResetShared() {
    TodayGiftOpened().SetValue(true);
    TapAvailable() = true;
}
// Only the day of the month is taken, so comparisons with a gift's day do not look at the month.
int ChristmasCalendarReward::Today() { return DailyRewardsManager::LocalDateTime().Day(); }

// Returns a path relative to the image host, not a full address. As with TierColour, an unknown
// tier ends in the throw, which also holds for the two methods below.
const char* ChristmasCalendarReward::GiftClosedUrl(DailyRewardTier tier) {
    switch (tier) {
        case DailyRewardTier::Normal: return GiftClosedRedUrl;
        case DailyRewardTier::Gold: return GiftClosedGoldUrl;
        case DailyRewardTier::Special: return GiftClosedSpecialUrl;
    }
    throw std::out_of_range("tier " + std::to_string(static_cast<int>(tier)) + " is not a reward tier");
}
const char* ChristmasCalendarReward::GiftFrontUrl(DailyRewardTier tier) {
    switch (tier) {
        case DailyRewardTier::Normal: return GiftFrontRedUrl;
        case DailyRewardTier::Gold: return GiftFrontGoldUrl;
        case DailyRewardTier::Special: return GiftFrontSpecialUrl;
    }
    throw std::out_of_range("tier " + std::to_string(static_cast<int>(tier)) + " is not a reward tier");
}
const char* ChristmasCalendarReward::GiftBackUrl(DailyRewardTier tier) {
    switch (tier) {
        case DailyRewardTier::Normal: return GiftBackRedUrl;
        case DailyRewardTier::Gold: return GiftBackGoldUrl;
        case DailyRewardTier::Special: return GiftBackSpecialUrl;
    }
    throw std::out_of_range("tier " + std::to_string(static_cast<int>(tier)) + " is not a reward tier");
}

// The subscriptions are dropped here as well as in OnDestroy, because the collected callback
// captures this and must not run on a dead item.
ChristmasCalendarReward::~ChristmasCalendarReward() {
    _collected.Dispose();
    _popupClosed.Dispose();
    _backgroundLoad.Dispose();
}

void ChristmasCalendarReward::OnDestroy() {
    _collected.Dispose();
    _popupClosed.Dispose();
    _backgroundLoad.Dispose();
    RemoveTap();
}

// Zero means no listener, which is also what Tappable reads. Clearing the id makes a second call
// harmless, so the method can run on each refresh, on opening and on destroy.
void ChristmasCalendarReward::RemoveTap() {
    if (_tapListener != 0 && _gift.tapButton) _gift.tapButton->onClick.RemoveListener(_tapListener);
    _tapListener = 0;
}

// Chooses one of three looks: no reward or no day, opened, or unopened. The first returns before
// the tier is read, so passing a null reward with day 0 works as the fallback after an error. The
// background comes last because it depends on the day stored at the top.
void ChristmasCalendarReward::SetContent(DailyRewardsReward* reward, int day, bool opened) {
    Reward = reward;
    _day = day;
    gameObject()->SetActive(true);
    if (day > 0)
        SetDayText(day);
    else {
        _dayShown = 0;
        if (_parts.textDay) _parts.textDay->SetText("-");
    }
    // A reward without a day lands here too: with day 0 there is nothing to compare with today, so
    // neither the past nor the future look would be right.
    if (!reward || day <= 0) {
        // Nothing to open: shown wrapped, no tap.
        Show(_gift.giftPast, false);
        Show(_gift.giftClosed, true);
        Show(_parts.imageReward, false);
        Show(_parts.textAmount, false);
        Show(_gift.rewardDetailsParent, false);
        if (_parts.canvasGroupCollected) _parts.canvasGroupCollected->alpha = 0;
        SetDayBackground();
        return;
    }
    if (opened)
        ShowOpened();
    else
        ShowUnopened(*reward);
    SetDayBackground();
}

void ChristmasCalendarReward::ShowOpened() {
    // The flag is set before the parts change; the collected callback tests it and so will not
    // open the same item twice.
    _shownOpened = true;
    if (_parts.canvasGroupCollected) _parts.canvasGroupCollected->alpha = 1;
    Show(_gift.giftPast, false);
    Show(_gift.giftClosed, false);
    Show(_parts.imageReward, true);
    Show(_parts.textAmount, true);
    Show(_gift.rewardDetailsParent, true);
    Show(_parts.imageCurrent, false);
    Show(_parts.currentRewardParticles, false);
    if (Reward) ShowReward(*Reward);
}

// Picks the look by comparing the day with today. With today at 10, day 7 shows the past gift with
// its front, back and reward images, while days 10 and 12 both show the closed gift; only day 10
// also gets the current marker and particles.
void ChristmasCalendarReward::ShowUnopened(DailyRewardsReward& reward) {
    _shownOpened = false;
    const int today = Today();
    const DailyRewardTier tier = reward.Tier();
    if (_parts.canvasGroupCollected) _parts.canvasGroupCollected->alpha = 0;
    Show(_parts.imageReward, false);
    Show(_parts.textAmount, false);
    Show(_gift.rewardDetailsParent, false);
    if (_day < today) {
        Show(_gift.giftPast, true);
        Show(_gift.giftClosed, false);
        _giftAddress = GiftFrontUrl(tier);
        if (_gift.giftPastBackImage) _gift.giftPastBackImage->color = TierColour(tier);
        if (_gift.giftPastFrontImage) _gift.giftPastFrontImage->color = TierColour(tier);
        // The reward of a past gift is put in its own image within the past look, while the
        // ordinary reward image stays hidden until the gift is opened.
        SetSprite(_gift.giftPastRewardImage, GetRewardSprite(reward));
    } else {
        Show(_gift.giftPast, false);
        Show(_gift.giftClosed, true);
        _giftAddress = GiftClosedUrl(tier);
        if (_gift.giftClosedImage) _gift.giftClosedImage->color = TierColour(tier);
    }
    const bool isToday = _day == today;
    Show(_parts.imageCurrent, isToday);
    Show(_parts.currentRewardParticles, isToday);
    IsCurrentReward = isToday;
    // The old listener goes before a new one is added, so showing the same item again does not
    // make one tap call OnTap twice.
    RemoveTap();
    if (_gift.tapButton) _tapListener = _gift.tapButton->onClick.AddListener([this] { OnTap(); });
    // Dropped even if the new reward has nothing to watch, otherwise the item would go on reacting
    // to the reward it showed before.
    _collected.Dispose();
    if (airport::Reward* given = reward.GetReward()) {
        // Skip(1) passes over the value the property hands out on subscribing, so only a later
        // change counts. The look comes from the saved opened flag, not from that first value.
        _collected = given->IsCollected().Skip(1).Subscribe([this](const bool& collected) {
            if (!collected || _shownOpened) return;
            // Only today's gift settles the shared flag; opening a past day's gift leaves it as it
            // was.
            if (_day == Today()) TodayGiftOpened().SetValue(true);
            RemoveTap();
            ShowOpened();
            // Announced last, so a subscriber that looks at this item finds it already opened and
            // no longer tappable.
            AnyGiftOpened().OnNext(Reward);
        });
    }
    // Set false only once the item is fully laid out and subscribed, so observers reacting to it
    // see a gift that can be tapped.
    if (isToday) TodayGiftOpened().SetValue(false);
}

void ChristmasCalendarReward::SetDayBackground() {
    // The day > 0 test keeps a gift without a day out of the past: day 0 is below any date but
    // gets the green background. Opened gifts take this path too, so an opened past day is still
    // red.
    const bool past = _day > 0 && _day < Today();
    _backgroundAddress = past ? BackgroundRedUrl : BackgroundGreenUrl;
    if (_parts.imageRewardBackground) _parts.imageRewardBackground->color = past ? kPastBackground : kOtherBackground;
    // The earlier load is dropped before a new one starts, so a slow picture for the previous day
    // cannot land over the new background.
    _backgroundLoad.Dispose();
    _backgroundLoad = LoadRemotePicture(_parts.imageRewardBackground, ImageHost::AddressOfPath(_backgroundAddress));
}

// A tap passes three gates: no other gift in progress, a reward with a day, and a day that has
// come. With today at 10, day 12 only shows the feedback and leaves TapAvailable true, so another
// gift can be tapped straight away.
void ChristmasCalendarReward::OnTap() {
    if (!TapAvailable() || !Reward || _day <= 0) return;
    if (Today() < _day) {
        UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(kNotAvailableKey));
        return;
    }
    DailyRewardData& data = _gift.rewardData ? *_gift.rewardData : DailyRewardData::Shared();
    TapAvailable() = false;
    _popupClosed.Dispose();
    // The subscription must exist before the popup opens. Opened is normally false at this point,
    // so without Skip(1) that current false would give the tap back at once. After it, true is
    // filtered out and the first false, sent when the popup closes or is destroyed, ends the wait
    // through Take(1).
    _popupClosed = data.Opened().Skip(1).Where([](const bool& opened) { return !opened; }).Take(1).Subscribe([](const bool&) {
        TapAvailable() = true;
    });
    // Filled before Open, because the popup copies the reward and day from the record in
    // InitializeActions and does not follow later changes.
    data.SetData(Reward, _day);
    if (_gift.rewardPopupScreenElement) _gift.rewardPopupScreenElement->Open(ScreenLayer::AlwaysOnTop);
}

// ---- CalendarRewardsChristmas ----

void CalendarRewardsChristmas::SetRewards(const std::vector<DailyRewardsReward*>& rewards) {
    const ChristmasCalendarInfo* setup = DailyRewardsManager::ChristmasCalendarSetup();
    std::vector<ChristmasCalendarRewardRow> rows;
    // With no save open the rows stay empty, no day is found, and every gift is shown closed
    // without a tap.
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) rows = save->FetchChristmasCalendarRewardsFromSave();
    bool warned = false;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Without a template, or if it returns null, the reward is skipped and gets no entry in
        // RewardItems, so positions there may differ from those in the rewards list.
        ChristmasCalendarReward* gift = _christmasRewardTemplate ? _christmasRewardTemplate(_rewardsContainer) : nullptr;
        if (!gift) continue;
        // The setup stores days from zero: an entry of 0 means day 1 and 23 means day 24. Rewards
        // beyond the end of the setup get 0, which stands for no day.
        int day = setup && i < setup->_rewards.size() ? setup->_rewards[i] + 1 : 0;
        bool opened = false;
        bool found = false;
        for (const ChristmasCalendarRewardRow& row : rows)
            if (row.Day() == day) {
                opened = row.Opened();
                found = true;
                break;
            }
        // A day without a row is treated as no day, since the saved opened state of such a gift is
        // unknown.
        if (day > 0 && !found) day = 0;
        // One warning per call is enough; it names the first reward affected, and later ones are
        // shown the same way without a message.
        if (day == 0 && !warned) {
            warned = true;
            engine::Debug::LogWarning(std::string(kTag) + "December reward " + std::to_string(i + 1) +
                                      " has no calendar day in the save's setup: it shows closed and cannot be opened");
        }
        // The try sits inside the loop, so a reward that throws, for example over its tier, costs
        // only its own item. The fallback takes the early return in SetContent, which never reads
        // a tier.
        try {
            gift->SetContent(rewards[i], day, opened);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string(kTag) + "December reward " + std::to_string(i + 1) + ": " + error.what());
            gift->SetContent(nullptr, 0, false);
        }
        // The scripts' name of the gift of a day.
        if (day > 0) gift->gameObject()->SetName("ChristmasGift_" + std::to_string(day));
        RewardItems.push_back(gift);
    }
    SetText(_christmasDescription, platform::Localization::Translate("Menus/DailyRewardsPopup/ChristmasCalendarDescription"));
}

// Compares counts, not particular days. On the 5th, 4 collected gifts give true and 5 give false.
// This works because OnTap refuses future days, so as many opened gifts as days gone by means none
// is left.
bool CalendarRewardsChristmas::AnyOpenable() {
    int opened = 0;
    if (const auto* december = DailyRewardsManager::GetMonthRewardsList(12))
        for (const auto& entry : *december) {
            Reward* reward = entry ? entry->GetReward() : nullptr;
            if (reward && reward->IsCollected().Value()) ++opened;
        }
    return opened < DailyRewardsManager::LocalDateTime().Day();
}

// ---- ChristmasCalendarRewardPopupAnimations ----

void ChristmasCalendarRewardPopupAnimations::Start() {
    if (_parts.backgroundFadeImage) _backgroundFadeColor = _parts.backgroundFadeImage->color;
    if (_parts.tapToContinueText) _tapToToContinueColor = _parts.tapToContinueText->color;
    _remembered = true;
}

// Puts every part at the start of its entrance, so the animation can play from any earlier state.
// With the default 1280 by 720 screen, the top text and both lines wait at x 640, the bottom text
// at x -640 and the closed gift at y 360.
void ChristmasCalendarRewardPopupAnimations::InitialState() {
    // Has to come before the alphas are cleared below, or the remembered fade colour would already
    // be transparent and the backdrop would fade to nothing.
    if (!_remembered) Start();
    const Parts& p = _parts;
    if (p.backgroundImage) p.backgroundImage->SetAlpha(0);
    for (engine::ui::Image* image : {p.giftMaskImage, p.rewardImage, p.shineImage})
        if (image) image->color = _transparent;
    if (p.tapToContinueText) {
        // The tap hint pulses in an endless loop once a gift has opened; unless that tween is
        // killed it would keep writing alpha over the value set here.
        platform::Tweening::Kill(p.tapToContinueText);
        p.tapToContinueText->color = {_tapToToContinueColor.r, _tapToToContinueColor.g, _tapToToContinueColor.b, 0};
    }
    if (p.giftClosedImage) p.giftClosedImage->color = {1, 1, 1, 1};
    for (engine::ui::RectTransform* rect : {p.topTextRect, p.topLineRect, p.bottomLineRect})
        if (rect) rect->anchoredPosition.x = p.screenWidth / 2;
    if (p.bottomTextRect) p.bottomTextRect->anchoredPosition.x = -p.screenWidth / 2;
    if (p.backgroundFadeImage) p.backgroundFadeImage->color = {_backgroundFadeColor.r, _backgroundFadeColor.g, _backgroundFadeColor.b, 0};
    if (p.giftRect) p.giftRect->transform()->SetLocalScale({1.15f, 1.15f, 1.15f});
    if (p.giftClosedRect) {
        p.giftClosedRect->anchoredPosition.y = p.screenHeight / 2;
        p.giftClosedRect->transform()->SetLocalScale({1, 1, 1});
    }
    if (p.giftMaskImage) p.giftMaskImage->transform()->SetLocalScale({1, 1, 1});
    if (p.giftDetailsCanvasGroup) p.giftDetailsCanvasGroup->alpha = 0;
    if (p.openWithAdsButtonCanvasGroup) p.openWithAdsButtonCanvasGroup->alpha = 0;
    Show(p.particles, false);
}

// Plays the entrance. With giftClosed true the gift goes on to open by itself after dropping in;
// with false it waits, and OnAdWatched starts the opening later.
void ChristmasCalendarRewardPopupAnimations::OpenPopupAnimation(bool giftClosed) {
    using platform::Ease;
    using platform::Tweening;
    InitialState();
    const Parts& p = _parts;
    if (p.backgroundImage) Tweening::Fade(p.backgroundImage, 0.9f, 0.5f);
    if (p.backgroundFadeImage) Tweening::Fade(p.backgroundFadeImage, _backgroundFadeColor.a, 0.5f);
    for (engine::ui::RectTransform* rect : {p.topTextRect, p.bottomTextRect})
        if (rect) Tweening::AnchorPos(rect, {0, rect->anchoredPosition.y}, 0.35f)->SetEase(Ease::OutQuad);
    // The lines take 0.4 s against 0.35 s for the texts, so they settle just after them.
    for (engine::ui::RectTransform* rect : {p.topLineRect, p.bottomLineRect})
        if (rect) Tweening::AnchorPos(rect, {0, rect->anchoredPosition.y}, 0.4f)->SetEase(Ease::OutQuad);
    if (p.giftRect) Tweening::Scale(p.giftRect->transform(), {1, 1, 1}, 0.5f)->SetEase(Ease::OutQuad);
    if (p.giftClosedRect) {
        // The completion runs later, when the popup may be gone, so it goes through a Ref and
        // checks it instead of capturing this.
        engine::Ref<ChristmasCalendarRewardPopupAnimations> self(this);
        Tweening::AnchorPos(p.giftClosedRect, {p.giftClosedRect->anchoredPosition.x, 0}, 0.35f)
            ->SetEase(Ease::OutBack)
            .OnComplete([self, giftClosed] {
                if (ChristmasCalendarRewardPopupAnimations* animations = self.Get(); animations && giftClosed) animations->OpenGiftAnimation();
            });
    } else if (giftClosed)
        OpenGiftAnimation();
    if (p.openWithAdsButtonCanvasGroup) FadeGroup(p.openWithAdsButtonCanvasGroup, 1, 0.5f);
}

// Builds up with a short shrink, a glow and a shake, then bursts in the completion callback. The
// leading interval stays even when the gift parts are null, so the reward is still revealed.
void ChristmasCalendarRewardPopupAnimations::OpenGiftAnimation() {
    using platform::Ease;
    using platform::Tweening;
    const Parts& p = _parts;
    engine::ui::RectTransform* gift = p.giftClosedRect;
    std::shared_ptr<platform::Sequence> sequence = Tweening::CreateSequence();
    sequence->AppendInterval(0.25f);
    // The shrink and the mask fade are both placed at 0.25 s and last 0.25 s, so they run side by
    // side.
    if (gift) sequence->Insert(0.25f, Tweening::Scale(gift->transform(), {0.9f, 0.9f, 0.9f}, 0.25f));
    if (p.giftMaskImage) sequence->Insert(0.25f, Tweening::Fade(p.giftMaskImage, 1, 0.25f));
    // The shake about the depth axis: 15 degrees, 10 swings, fading out (randomness left out: a
    // seeded run looks the same every time).
    if (gift) {
        engine::Transform* target = gift->transform();
        auto shake = Tweening::To(
            gift, [] { return 0.0f; },
            [target](float t) {
                // The tween drives t from 0 to 1 and the angle is computed from it: the sine makes
                // ten full swings while 1 - t shrinks them to zero. At t = 0.025 the first peak is
                // 15 * 0.975, about 14.6 degrees; at t = 1 the gift is upright.
                const float angle = 15.0f * (1 - t) * std::sin(t * 10 * 2 * 3.14159265f);
                target->SetLocalEulerAngles({0, 0, angle});
            },
            1.0f, 0.25f);
        // Linear easing keeps t even over time; any other curve would bunch the swings together at
        // one end.
        shake->SetEase(Ease::Linear);
        sequence->Append(shake);
    }
    engine::Ref<ChristmasCalendarRewardPopupAnimations> self(this);
    sequence->OnComplete([self] {
        ChristmasCalendarRewardPopupAnimations* animations = self.Get();
        if (!animations) return;
        const Parts& q = animations->_parts;
        Show(q.particles, true);
        // The shine jumps to full white and then fades over 0.25 s, giving a flash, while the gift
        // and mask grow and fade and the reward appears beneath them.
        if (q.shineImage) q.shineImage->color = {1, 1, 1, 1};
        if (q.giftMaskImage) Tweening::Scale(q.giftMaskImage->transform(), {2.5f, 2.5f, 2.5f}, 0.2f);
        if (q.giftClosedRect) {
            q.giftClosedRect->transform()->SetLocalEulerAngles({0, 0, 0});
            Tweening::Scale(q.giftClosedRect->transform(), {2, 2, 2}, 0.2f);
        }
        if (q.giftMaskImage) Tweening::Fade(q.giftMaskImage, 0, 0.5f);
        if (q.giftClosedImage) Tweening::Fade(q.giftClosedImage, 0, 0.5f);
        if (q.shineImage) Tweening::Fade(q.shineImage, 0, 0.25f);
        if (q.rewardImage) Tweening::Fade(q.rewardImage, 1, 0.5f);
        if (q.giftDetailsCanvasGroup) FadeGroup(q.giftDetailsCanvasGroup, 1, 0.5f);
        if (q.tapToContinueText) {
            const engine::Color c = animations->_tapToToContinueColor;
            q.tapToContinueText->color = {c.r, c.g, c.b, 0};
            // Minus one loops without end, and Yoyo runs the fade back and forth, so the hint
            // pulses until it is killed or the popup goes.
            Tweening::Fade(q.tapToContinueText, 1, 1)->SetLoops(-1, platform::LoopType::Yoyo);
        }
    });
}

// ---- ChristmasCalendarRewardPopup ----

ChristmasCalendarRewardPopup::~ChristmasCalendarRewardPopup() { _adDisposable.Dispose(); }

void ChristmasCalendarRewardPopup::OnDestroy() {
    _adDisposable.Dispose();
    // The activator destroys the popup as its element leaves the stack, which may come before the
    // hidden hook: the gifts can be tapped again either way.
    (_p.rewardData ? *_p.rewardData : DailyRewardData::Shared()).SetOpened(false);
    UIRewardPopup::OnDestroy();
}

// The reward and day are copied once from the shared record, so the popup keeps its own gift
// whatever is written there afterwards. SetRewardData may grant the gift right here, before the
// close listener is added.
void ChristmasCalendarRewardPopup::InitializeActions() {
    // The base's: the continue button closes the popup.
    UIRewardPopup::InitializeActions();
    // Hidden until ReceiveReward succeeds, so the hint to continue does not show while a past gift
    // still waits for its ad.
    Show(_p.buttonText, false);
    DailyRewardData& data = _p.rewardData ? *_p.rewardData : DailyRewardData::Shared();
    _reward = data.Reward;
    _day = data.Day;
    using platform::Localization;
    SetBasePopupData(Localization::Translate("BaseTranslation/Day") + " " + std::to_string(_day));
    SetText(_p.titleSub, Localization::Translate("Menus/DailyRewardsPopup/ChristmasCalendarTitle"));
    try {
        SetRewardData();
    } catch (const std::exception& error) {
        // A tier or type the popup cannot show: nothing is granted; the popup can be closed.
        engine::Debug::LogError(std::string(kTag) + "the gift of day " + std::to_string(_day) + " cannot be shown: " + error.what());
        Show(_p.closeButton, true);
    }
    if (_p.closeButton) {
        engine::Ref<ChristmasCalendarRewardPopup> self(this);
        _p.closeButton->onClick.AddListener([self] {
            if (ChristmasCalendarRewardPopup* popup = self.Get()) popup->Close();
        });
    }
}

// Marks the record as opened. The item that was tapped holds back further taps until this goes
// false again.
void ChristmasCalendarRewardPopup::OpenActions() {
    (_p.rewardData ? *_p.rewardData : DailyRewardData::Shared()).SetOpened(true);
}

void ChristmasCalendarRewardPopup::CloseActions() {
    (_p.rewardData ? *_p.rewardData : DailyRewardData::Shared()).SetOpened(false);
    CloseElement();
    UIRewardPopup::CloseActions();
}

// Two routes. Today's gift animates and is received in the same call; any other day shows the past
// gift with the ad button and grants nothing until OnAdWatched.
void ChristmasCalendarRewardPopup::SetRewardData() {
    // Shown first, so the popup can still be closed if the reward is null or a later step throws.
    Show(_p.closeButton, true);
    if (!_reward) return;
    if (_day == ChristmasCalendarReward::Today()) {
        if (_p.animations) _p.animations->OpenPopupAnimation(true);
        Show(_p.giftClosed, false);
        Show(_p.giftPast, false);
        Show(_p.adButton, false);
        ReceiveReward();
        return;
    }
    if (_p.animations) _p.animations->OpenPopupAnimation(false);
    Show(_p.button, false);
    Show(_p.giftClosed, false);
    Show(_p.giftPast, true);
    Show(_p.giftPastReward, false);
    const DailyRewardTier tier = _reward->Tier();
    // The addresses returned are not used here. The two calls still throw for an unknown tier,
    // even when both gift images are null and TierColour below is not reached.
    ChristmasCalendarReward::GiftFrontUrl(tier);
    ChristmasCalendarReward::GiftBackUrl(tier);
    if (_p.giftPastFront) _p.giftPastFront->color = TierColour(tier);
    if (_p.giftPastBack) _p.giftPastBack->color = TierColour(tier);
    SetRewardImage(_p.giftPastReward);
    Show(_p.rewardDetails, false);
    Show(_p.adButton, true);
    // Dropping the old subscription first means that setting the data twice still leaves one
    // listener, and so one grant per ad.
    _adDisposable.Dispose();
    if (_p.adButton) {
        engine::Ref<ChristmasCalendarRewardPopup> self(this);
        _adDisposable = _p.adButton->RewardedAdSeen().Subscribe([self](const rx::Unit&) {
            if (ChristmasCalendarRewardPopup* popup = self.Get()) popup->OnAdWatched();
        });
    }
}

// The subscription ends before anything else happens, so a second signal from the ad button cannot
// grant the gift again.
void ChristmasCalendarRewardPopup::OnAdWatched() {
    _adDisposable.Dispose();
    Show(_p.adButton, false);
    if (_p.animations) _p.animations->OpenGiftAnimation();
    ReceiveReward();
}

// Dresses the popup for the reward and grants it as the very last step. Anything that throws on
// the way, such as the tier colour, therefore leaves the reward uncollected.
void ChristmasCalendarRewardPopup::ReceiveReward() {
    if (!_reward) return;
    using platform::Localization;
    const RewardType type = _reward->GetRewardType();
    const int typeValue = static_cast<int>(type);
    // Checked before any part is touched: on an unknown type the close button from SetRewardData
    // stays visible, and nothing is granted.
    if (typeValue < 0 || typeValue > 7) {
        engine::Debug::LogError(kCouldNotSet + std::to_string(typeValue));
        return;
    }
    // From here the continue button takes over from the close button. If a later step throws
    // during setup, the catch in InitializeActions brings the close button back.
    Show(_p.closeButton, false);
    Show(_p.button, true);
    Show(_p.buttonText, true);
    SetText(_p.buttonText, Localization::Translate("Menus/DailyRewardsPopup/TapToContinue"));
    Show(_p.rewardDetails, true);
    Show(_p.giftPast, false);
    Show(_p.giftClosed, true);
    Show(_p.giftReward, true);
    SetRewardImage(_p.giftReward);
    if (_p.giftClosed) _p.giftClosed->color = TierColour(_reward->Tier());
    Reward* given = _reward->GetReward();
    const std::string amount = given ? Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(given->Amount()) : std::string("0");
    // Fills the detail area the same way for each type: an empty sprite name hides its image, and
    // a null amount hides the amount line. The hiding matters because SetSprite ignores empty
    // names and would leave an old picture showing.
    auto details = [this](const std::string& big, const std::string& icon, const std::string& name, const std::string* shownAmount) {
        Show(_p.buildableImage, !big.empty());
        SetSprite(_p.buildableImage, big);
        Show(_p.rewardIcon, !icon.empty());
        SetSprite(_p.rewardIcon, icon);
        SetText(_p.rewardText, name);
        Show(_p.rewardAmount, shownAmount != nullptr);
        if (shownAmount) SetText(_p.rewardAmount, *shownAmount);
    };
    switch (type) {
        case RewardType::Experience: details({}, ExperienceIconPath, Localization::Translate("BaseTranslation/Experience"), &amount); break;
        case RewardType::Currency: {
            // The cast gives null for a null or differently typed reward, so a mismatch leads to
            // an empty icon rather than a crash. The cases below use the same pattern.
            const auto* currency = dynamic_cast<CurrencyReward*>(given);
            details({}, currency && currency->Currency() ? currency->Currency()->IconName() : std::string(), given ? given->FullName() : "",
                    &amount);
            break;
        }
        case RewardType::InsideWorker: details({}, DeliveryPath, Localization::Translate("IAP/Info/Deliverers"), &amount); break;
        case RewardType::OutsideWorker: details({}, WorkerPath, Localization::Translate("IAP/Info/Workers"), &amount); break;
        case RewardType::Buildable: {
            const auto* buildable = dynamic_cast<BuildableReward*>(given);
            const BuildableConfiguration* config = buildable ? buildable->Buildable() : nullptr;
            details(config ? BuildableRewardUI::MiniatureOf(*config) : std::string(), DutyFreePath,
                    given ? given->FullName() : "", &amount);
            break;
        }
        case RewardType::Blueprint:
            // A blueprint has neither name nor amount here, only its icon; the flag is exposed
            // through BlueprintMaterialOnBackground.
            details({}, BlueprintPath, "", nullptr);
            _blueprintMaterial = true;
            break;
        case RewardType::AircraftModel: {
            const auto* aircraft = dynamic_cast<AircraftModelReward*>(given);
            const Livery* livery = aircraft ? aircraft->GetLivery() : nullptr;
            const AircraftModel* model = livery ? livery->GetAircraftModel() : nullptr;
            details(livery ? livery->Sprite3D() : std::string(), {}, model ? model->Name() : std::string(), nullptr);
            break;
        }
        case RewardType::BuildableSkin: {
            const auto* skinReward = dynamic_cast<BuildableSkinReward*>(given);
            const BuildableSkin* skin = skinReward ? skinReward->Skin() : nullptr;
            details(skin ? skin->Miniature() : std::string(), {}, skin ? SkinExtensions::GetDisplayName(*skin) : std::string(), nullptr);
            break;
        }
    }
    GrantGift(*_reward, _day);
}

// The opened row is what SetRewards reads when the calendar is next built. With no save open the
// reward is still collected and only the row is skipped.
void ChristmasCalendarRewardPopup::GrantGift(DailyRewardsReward& reward, int day) {
    DailyRewardsManager::CollectDailyReward(reward);
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->SetRewardOpened(day);
}

// Sets only the sprite, not the visibility, so it can fill an image that is hidden at the time.
// Blueprints keep the picture already there, and the types not listed fall back to the plain
// calendar's sprite.
void ChristmasCalendarRewardPopup::SetRewardImage(engine::ui::Image* image) {
    if (!image || !_reward) return;
    Reward* given = _reward->GetReward();
    switch (_reward->GetRewardType()) {
        case RewardType::Experience: SetSprite(image, ExperienceIconPath); break;
        case RewardType::Currency: {
            // The currency's downloaded icon stands in by its sprite until the image host is set.
            const auto* currency = dynamic_cast<CurrencyReward*>(given);
            SetSprite(image, currency && currency->Currency() ? currency->Currency()->IconName() : std::string());
            break;
        }
        case RewardType::InsideWorker: SetSprite(image, CalendarReward::kDeliverySprite); break;
        case RewardType::OutsideWorker: SetSprite(image, CalendarReward::kWorkerSprite); break;
        case RewardType::Blueprint: break;
        default: SetSprite(image, CalendarReward::GetRewardSprite(*_reward)); break;
    }
}

// ---- ChristmasCalendarRewardPopupActivator ----

ChristmasCalendarRewardPopupActivator::~ChristmasCalendarRewardPopupActivator() { _following.Dispose(); }

void ChristmasCalendarRewardPopupActivator::OnDestroy() { _following.Dispose(); }

// Follows the element's place in the stack instead of its visibility. Skip(1) drops the state at
// subscription, so only a later entry or exit builds or destroys a popup.
void ChristmasCalendarRewardPopupActivator::Awake() {
    if (!_screenElement) return;
    _following = _screenElement->IsInStack().Skip(1).Subscribe([this](const bool& inStack) {
        if (inStack) {
            // The null check keeps a repeated entry from building a second popup over the first.
            if (!_christmasCalendarRewardPopup && _christmasCalendarRewardPopupTemplate)
                _christmasCalendarRewardPopup = _christmasCalendarRewardPopupTemplate(transform());
            return;
        }
        if (_christmasCalendarRewardPopup) {
            engine::Object::Destroy(_christmasCalendarRewardPopup->gameObject());
            // Cleared after the destroy so that Popup does not return a dead object and the next
            // entry builds a new one, which reads the shared record afresh.
            _christmasCalendarRewardPopup = nullptr;
            engine::Resources::UnloadUnusedAssets();
        }
    });
}

}  // namespace airport

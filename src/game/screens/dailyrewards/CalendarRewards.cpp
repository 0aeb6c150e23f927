/*
 * Fills the reward tracks of the daily-rewards popup and gives each day its look. A panel's
 * SetRewards makes one CalendarReward per reward through the item template, and SetContent then
 * puts in the day, picture, amount and background. SetRewardIndex must run after SetRewards, since
 * it is what splits the items made so far into past, today's and future ones. The consecutive
 * panel keeps a row of arrows in step with its items, numbered from the same reward count. Widget
 * pointers may be null, and a missing one is skipped. A reward whose object doesn't fit its type
 * ends in an exception.
 */
#include "game/screens/dailyrewards/CalendarRewards.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Livery.h"
#include "game/data/config/Rewards.h"
#include "game/data/config/ImageHost.h"
#include "game/data/core/Sprite.h"
#include "game/scene/ui/AirlinePassRewardUIManager.h"
#include "game/screens/progression/RewardDisplays.h"
#include "game/services/airlines/SkinExtensions.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// These helpers take a null pointer and do nothing, so a panel or item built without some of its
// parts still works and callers need no checks of their own.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches the whole object that carries the graphic, not just its drawing.
void Show(engine::ui::Graphic* graphic, bool shown) {
    if (graphic) graphic->gameObject()->SetActive(shown);
}
void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetColour(engine::ui::Graphic* graphic, engine::Color colour) {
    if (graphic) graphic->color = colour;
}

// The reward object of the kind its type names; a mismatch is a cast error, as the item's
// picture asks for the kind's own fields.
template <class T>
T& As(DailyRewardsReward& reward) {
    // A null reward object also gives a null cast result, so a missing reward throws just as one
    // of the wrong class does.
    T* typed = dynamic_cast<T*>(reward.GetReward());
    if (!typed) throw std::bad_cast();
    return *typed;
}

}  // namespace

// Integer division drops the remainder instead of rounding, so 999,999 gives "999K" and 1,000,000
// is the first amount shown as "1M". The larger limit has to be tested first, or millions would
// come out in thousands.
std::string ToRewardNumber(int64_t amount) {
    if (amount >= 1'000'000) return std::to_string(amount / 1'000'000) + "M";
    if (amount >= 1'000) return std::to_string(amount / 1'000) + "K";
    return std::to_string(amount);
}

// ---- CalendarReward ----

void CalendarReward::SetContent(DailyRewardsReward* reward, int day) {
    // The reward is kept as a plain pointer and is not owned by the item. With a null reward the
    // item still shows its day, but its picture and amount stay as they were.
    Reward = reward;
    SetDayText(day);
    if (reward) ShowReward(*reward);
}

// The number is also stored, so Day() answers even when the item has no day text.
void CalendarReward::SetDayText(int day) {
    _dayShown = day;
    SetText(_parts.textDay, std::to_string(day));
}

// Picks the sprite by reward kind. An empty result is a valid answer: ShowReward then leaves the
// image's present sprite alone.
std::string CalendarReward::GetRewardSprite(DailyRewardsReward& reward) {
    switch (reward.GetRewardType()) {
        case RewardType::Experience: return kExperienceSprite;
        case RewardType::Currency: {
            const CurrencyInfo* currency = As<CurrencyReward>(reward).Currency();
            // The pack names no icon for most currencies: they are drawn by their ids.
            return currency ? currency->IconName() : std::string();
        }
        case RewardType::InsideWorker: return kDeliverySprite;
        case RewardType::OutsideWorker: return kWorkerSprite;
        case RewardType::Buildable: {
            const BuildableConfiguration* buildable = As<BuildableReward>(reward).Buildable();
            return buildable ? BuildableRewardUI::MiniatureOf(*buildable) : std::string();
        }
        case RewardType::Blueprint:
            // A blueprint names no miniature of its own in this pack: the item keeps its picture.
            As<BlueprintReward>(reward);
            // The cast above is made only for its check: a blueprint reward with the wrong object
            // throws like the other kinds, though no field of it is read here.
            return {};
        case RewardType::AircraftModel: {
            const Livery* livery = As<AircraftModelReward>(reward).GetLivery();
            const AircraftModel* model = livery ? livery->GetAircraftModel() : nullptr;
            // The loop returns on its first pass, so the picture is that of the model's first
            // livery, not of the livery given. Only a model without liveries, or a livery without
            // a model, falls through to the reward's own livery.
            if (model)
                for (const Livery* first : model->Liveries()) return first ? first->Sprite3D() : std::string();
            return livery ? livery->Sprite3D() : std::string();
        }
        case RewardType::BuildableSkin: {
            const BuildableSkin* skin = As<BuildableSkinReward>(reward).Skin();
            return skin ? skin->Miniature() : std::string();
        }
    }
    // The switch has no default, so a value that matches none of its cases ends up here instead of
    // passing as an empty sprite name.
    throw std::out_of_range("rewardType " + std::to_string(static_cast<int>(reward.GetRewardType())) + " is not a reward type");
}

void CalendarReward::ShowReward(DailyRewardsReward& reward) {
    // Finding the sprite comes first because it also checks the reward: a bad type or a mismatched
    // object throws here, before the picture or amount is changed.
    const std::string sprite = GetRewardSprite(reward);
    if (_parts.imageReward && !sprite.empty()) _parts.imageReward->sprite = sprite;
    // The namespace is needed because the member named Reward hides the class of that name inside
    // CalendarReward.
    airport::Reward* given = reward.GetReward();
    // A missing reward object counts as 0. Experience and the two worker kinds, whose sprites need
    // no cast, then show "0".
    const int64_t amount = given ? given->Amount() : 0;
    switch (reward.GetRewardType()) {
        case RewardType::Experience:
        case RewardType::Currency:
        case RewardType::InsideWorker:
        case RewardType::OutsideWorker: SetText(_parts.textAmount, ToRewardNumber(amount)); break;
        case RewardType::Buildable:
            Show(_parts.imageReward, true);
            SetText(_parts.textAmount, ToRewardNumber(amount));
            break;
        case RewardType::Blueprint:
            Show(_parts.imageReward, true);
            SetText(_parts.textAmount, given ? given->FullName() : std::string());
            break;
        case RewardType::AircraftModel: {
            Show(_parts.imageReward, true);
            const Livery* livery = As<AircraftModelReward>(reward).GetLivery();
            const AircraftModel* model = livery ? livery->GetAircraftModel() : nullptr;
            SetText(_parts.textAmount, model ? model->Name() : std::string());
            break;
        }
        case RewardType::BuildableSkin: {
            Show(_parts.imageReward, true);
            const BuildableSkin* skin = As<BuildableSkinReward>(reward).Skin();
            SetText(_parts.textAmount, skin ? SkinExtensions::GetDisplayName(*skin) : std::string());
            break;
        }
        default:
            throw std::out_of_range("rewardType " + std::to_string(static_cast<int>(reward.GetRewardType())) + " is not a reward type");
    }
    LoadRewardBackground(reward);
}

void CalendarReward::LoadRewardBackground(DailyRewardsReward& reward) {
    // Without a manager instance the background image is left as it is.
    if (AirlinePassRewardUIManager* pictures = AirlinePassRewardUIManager::Instance())
        pictures->LoadRewardImages(reward.GetReward(), reward.GetRewardType(), _parts.imageRewardBackground, nullptr);
}

// SetPast, SetCurrent and SetFuture each set the same four things, so an item can go from any look
// to any other without a reset. The collected overlay is opaque only for past items; current and
// future ones differ in the highlight, the particles and IsCurrentReward.
void CalendarReward::SetPast() {
    Show(_parts.imageCurrent, false);
    if (_parts.canvasGroupCollected) _parts.canvasGroupCollected->alpha = 1;
    IsCurrentReward = false;
    Show(_parts.currentRewardParticles, false);
}

void CalendarReward::SetCurrent() {
    Show(_parts.imageCurrent, true);
    if (_parts.canvasGroupCollected) _parts.canvasGroupCollected->alpha = 0;
    IsCurrentReward = true;
    Show(_parts.currentRewardParticles, true);
}

void CalendarReward::SetFuture() {
    Show(_parts.imageCurrent, false);
    if (_parts.canvasGroupCollected) _parts.canvasGroupCollected->alpha = 0;
    IsCurrentReward = false;
    Show(_parts.currentRewardParticles, false);
}

// Leaves IsCurrentReward and the highlight alone, so today's item still counts as current.
// SetCurrent turns the particles on again.
void CalendarReward::StopParticle() { Show(_parts.currentRewardParticles, false); }

// ---- DailyRewardsConsecutiveArrow ----

const engine::Color DailyRewardsConsecutiveArrow::_colorPast{255 / 255.0f, 228 / 255.0f, 0 / 255.0f, 1.0f};
// Channels are written out of 255 and divided by a float to land in 0 to 1: 196 / 255.0f is about
// 0.77, where integer division would give 0.
const engine::Color DailyRewardsConsecutiveArrow::_colorCurrent{44 / 255.0f, 196 / 255.0f, 30 / 255.0f, 1.0f};
const engine::Color DailyRewardsConsecutiveArrow::_colorFuture{176 / 255.0f, 177 / 255.0f, 230 / 255.0f, 1.0f};

void DailyRewardsConsecutiveArrow::SetPast() {
    Show(_parts.background, true);
    SetColour(_parts.background, _colorPast);
    SetColour(_parts.backgroundBorder, _colorPast);
    Show(_parts.backgroundCheck, true);
    Show(_parts.backgroundGift, false);
}

void DailyRewardsConsecutiveArrow::SetCurrent() {
    Show(_parts.background, true);
    SetColour(_parts.background, _colorCurrent);
    SetColour(_parts.backgroundBorder, _colorCurrent);
    Show(_parts.backgroundCheck, false);
    Show(_parts.backgroundGift, true);
}

// Only the border is coloured, as the fill is hidden; SetPast and SetCurrent colour the fill again
// when they show it.
void DailyRewardsConsecutiveArrow::SetFuture() {
    Show(_parts.background, false);
    SetColour(_parts.backgroundBorder, _colorFuture);
}

void DailyRewardsConsecutiveArrow::SetDay(int day) { SetText(_parts.dayText, std::to_string(day)); }

// ---- CalendarRewardsParent and its tracks ----

void CalendarRewardsParent::SetRewards(const std::vector<DailyRewardsReward*>& rewards) {
    // Items are appended, so call ClearRewards before filling a panel again; otherwise a second
    // set, numbered from day 1, follows the first.
    for (size_t i = 0; i < rewards.size(); ++i) {
        CalendarReward* item = _rewardTemplate ? _rewardTemplate(_rewardsContainer) : nullptr;
        if (!item) continue;
        item->SetContent(rewards[i], static_cast<int>(i) + 1);
        RewardItems.push_back(item);
    }
}

// Positions count from 1. With seven items and index 3, items 1 and 2 become past, 3 current and 4
// to 7 future; opened by hand, item 3 is shown as past too. Index 0 makes every item future.
void CalendarRewardsParent::SetRewardIndex(int index, bool fromSecondaryAccess) {
    for (size_t i = 0; i < RewardItems.size(); ++i) {
        CalendarReward* item = RewardItems[i];
        if (!item) continue;
        const int position = static_cast<int>(i) + 1;
        if (position < index)
            item->SetPast();
        else if (position > index)
            item->SetFuture();
        else if (fromSecondaryAccess)
            item->SetPast();
        else
            item->SetCurrent();
    }
}

void CalendarRewardsParent::ClearRewards() {
    for (CalendarReward* item : RewardItems)
        if (item) engine::Object::DestroyImmediate(item->gameObject());
    // The list holds plain pointers to the objects just destroyed, so it must be emptied before
    // anything walks it again.
    RewardItems.clear();
}

void CalendarRewardsParent::HideParticles() {
    for (CalendarReward* item : RewardItems)
        if (item) item->StopParticle();
}

void WelcomeCalendarRewards::SetRewards(const std::vector<DailyRewardsReward*>& rewards) {
    CalendarRewardsParent::SetRewards(rewards);
    SetText(_welcomeTitle, platform::Localization::Translate("Menus/DailyRewardsPopup/WelcomeTitle"));
    SetText(_welcomeText, platform::Localization::Translate("Menus/DailyRewardsPopup/WelcomeDescription"));
}

void MonthlyCalendarRewards::SetRewards(const std::vector<DailyRewardsReward*>& rewards) {
    CalendarRewardsParent::SetRewards(rewards);
    SetText(_monthlyDescription, platform::Localization::Translate("Menus/DailyRewardsPopup/MonthlyDescription"));
}

std::string ConsecutiveCalendarRewards::BackgroundUrl() const { return ImageHost::Address(kBackgroundFolder, _consecutiveBackgroundName); }

void ConsecutiveCalendarRewards::Initialize() {
    // An earlier load is dropped first, so calling Initialize again doesn't leave two loads
    // filling the same image.
    _backgroundLoad.Dispose();
    _backgroundLoad = LoadRemotePicture(_consecutiveBackground, BackgroundUrl());
}

// Ends the load together with the panel, so that it doesn't outlive the image it fills.
void ConsecutiveCalendarRewards::OnDestroy() { _backgroundLoad.Dispose(); }

// Rebuilds the row from nothing, so repeated calls don't pile up arrows, and a count of 0 or less
// just empties it.
void ConsecutiveCalendarRewards::SetArrows(int count) {
    for (DailyRewardsConsecutiveArrow* arrow : _consecutiveArrows)
        if (arrow) engine::Object::DestroyImmediate(arrow->gameObject());
    _consecutiveArrows.clear();
    if (count <= 0) return;
    for (int k = 1; k <= count; ++k) {
        // The end arrow is tested first, so a single day gets the end shape, not the start. A
        // count of 4 gives start, middle, middle, end.
        const ArrowTemplate& make = k == count ? _arrows.end : k == 1 ? _arrows.start : _arrows.middle;
        DailyRewardsConsecutiveArrow* arrow = make ? make(_arrows.parent) : nullptr;
        if (!arrow) continue;
        arrow->gameObject()->SetActive(true);
        arrow->SetDay(k);
        _consecutiveArrows.push_back(arrow);
    }
}

void ConsecutiveCalendarRewards::SetRewards(const std::vector<DailyRewardsReward*>& rewards) {
    // The arrows are replaced on each call, while the base call below adds to the items already
    // there. Neither has its past, current or future look until SetRewardIndex runs.
    SetArrows(static_cast<int>(rewards.size()));
    CalendarRewardsParent::SetRewards(rewards);
    SetText(_consecutiveTitle, platform::Localization::Translate("Menus/DailyRewardsPopup/ConsecutiveTitle"));
    SetText(_consecutiveText, platform::Localization::Translate("Menus/DailyRewardsPopup/ConsecutiveDescription"));
}

void ConsecutiveCalendarRewards::SetRewardIndex(int index, bool fromSecondaryAccess) {
    CalendarRewardsParent::SetRewardIndex(index, fromSecondaryAccess);
    // The arrows follow the index alone. With index 3 opened by hand, the third item looks past
    // while the third arrow still looks current.
    for (size_t i = 0; i < _consecutiveArrows.size(); ++i) {
        DailyRewardsConsecutiveArrow* arrow = _consecutiveArrows[i];
        if (!arrow) continue;
        const int k = static_cast<int>(i) + 1;
        if (k < index)
            arrow->SetPast();
        else if (k == index)
            arrow->SetCurrent();
        else
            arrow->SetFuture();
        arrow->SetDay(k);
    }
}

}  // namespace airport

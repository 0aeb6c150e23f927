/*
 * Builds small reward items and fills them for currencies, experience, workers and buildables.
 * Template makes an item with its pictures and badge hidden, and Instantiate hands back its
 * generic component. The caller then turns that into one display kind through Initialize, which
 * passes the widget pointers on, and calls that kind's refresh or show method to reveal a picture
 * and write the text. Nothing here hides a picture again, so an item should stay with one kind.
 * Widgets are checked before use, so an item may lack some of them.
 */
#include "game/screens/progression/RewardDisplays.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/GameData.h"
#include "game/data/core/Sprite.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/screens/kit/DrawingKit.h"
#include "platform/localization/Localization.h"

namespace airport {

namespace {

// The template leaves its pictures inactive, so setting the sprite alone would show nothing. An
// empty sprite name still activates the slot.
void ShowImage(engine::ui::Image* image, const std::string& sprite) {
    if (!image) return;
    image->gameObject()->SetActive(true);
    image->sprite = sprite;
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void RewardUI::SetAlpha(float alpha) {
    // The text and the currency icon, white at that opacity (the buildable's picture keeps its own).
    if (widgets_.description) widgets_.description->color = {1, 1, 1, alpha};
    if (widgets_.currencyImage) widgets_.currencyImage->color = {1, 1, 1, alpha};
}

// Digit grouping follows the current culture: where commas group thousands, 1500 gives "x1,500".
// The sprite index matters only when the widgets ask for an embedded icon.
std::string RewardUI::FormatAmount(int64_t amount, int spriteIndex) const {
    std::string text = "x" + NumberFormat::Format(amount, "n0", CultureInfo::CurrentCulture());
    if (widgets_.displayTextEmbeddedIcon) text += " " + SpriteAtlasExtensions::ToSpriteTag(spriteIndex, true);
    return text;
}

engine::Prefab RewardUI::Template(bool displayTextEmbeddedIcon, float width, float height) {
    return engine::Prefab("RewardItem", [displayTextEmbeddedIcon, width, height](engine::GameObject& item) {
        stand_in::TopLeft(&item, 0, 0, width, height);
        Widgets widgets;
        // The icon is a square sized from the height, leaving 34 units for the margins and text.
        // At 96 by 96 it is 62 wide, starts at 17 and ends at 66 down, and the text runs from 68
        // to 94. Heights of 34 or less leave no icon.
        const float icon = height - 34;
        widgets.currencyImage = stand_in::Fill("_currencyImage", item.transform(), (width - icon) / 2, 4, icon, icon, {1, 0.84f, 0.3f, 1});
        widgets.currencyImage->gameObject()->SetActive(false);
        // Takes the same rectangle as the currency picture, which works because a display kind
        // reveals just one of the two.
        widgets.buildableImage =
            stand_in::Fill("_buildableImage", item.transform(), (width - icon) / 2, 4, icon, icon, {0.6f, 0.75f, 0.95f, 1});
        widgets.buildableImage->gameObject()->SetActive(false);
        widgets.description = stand_in::Label("_description", item.transform(), 2, height - 28, width - 4, 26, {}, 16);
        widgets.cornerNotification =
            stand_in::Fill("_cornerNotification", item.transform(), width - 18, 0, 18, 18, {0.9f, 0.2f, 0.2f, 1})->gameObject();
        widgets.cornerNotification->SetActive(false);
        widgets.experienceIcon = "Icons/SP_Icon_Experience";
        widgets.displayTextEmbeddedIcon = displayTextEmbeddedIcon;
        item.AddComponent<RewardUI>(std::move(widgets));
    });
}

// Gives null for an invalid template, a failed copy or an item without the component, so callers
// must check. The pointer is dead once Initialize has replaced the component.
RewardUI* RewardUI::Instantiate(const engine::Prefab& itemTemplate, engine::Transform* parent) {
    if (!itemTemplate.IsValid()) return nullptr;
    engine::GameObject* copy = engine::Instantiate(itemTemplate, parent);
    return copy ? copy->GetComponent<RewardUI>() : nullptr;
}

void CurrencyRewardUI::Refresh(const CurrencyReward& reward) {
    // A reward without a currency still shows its amount, with an empty sprite name and index 0.
    const CurrencyInfo* currency = reward.Currency();
    // The icon by the currency's id (the pack ships no sprites yet).
    ShowImage(widgets_.currencyImage, currency ? currency->Id() : std::string());
    SetText(widgets_.description, Format(reward.Amount(), currency ? currency->SpriteAtlasIndex() : 0));
}

void ExperienceRewardUI::Refresh(int64_t experienceAmount) {
    ShowImage(widgets_.currencyImage, widgets_.experienceIcon);
    SetText(widgets_.description, Format(experienceAmount, SpriteAtlas::Experience));
}

void WorkerRewardUI::Show(const char* sprite, int64_t amount) {
    ShowImage(widgets_.buildableImage, sprite);
    // Sets the scale outright instead of multiplying it, so showing the same item again doesn't
    // shrink it further.
    if (widgets_.buildableImage) widgets_.buildableImage->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    // Plain digits without grouping or inline icon, unlike FormatAmount: 1500 reads "x1500".
    SetText(widgets_.description, "x" + std::to_string(amount));
}

std::string BuildableRewardUI::GetUnlockText() { return platform::Localization::Translate(kUnlockedKey); }

// Views are keyed by template id, so the buildable is first resolved to its template, falling back
// to its own id. The first matching view wins; no pack or no match gives an empty name.
std::string BuildableRewardUI::MiniatureOf(const BuildableConfiguration& buildable) {
    const BuildableConfiguration* buildableTemplate = GameData::GetBuildableTemplate(buildable.Id());
    const std::string& id = buildableTemplate ? buildableTemplate->Id() : buildable.Id();
    if (const ContentPack* pack = ContentPack::Current())
        for (const BuildableViewInfo* view : pack->All<BuildableViewInfo>())
            if (view->TemplateId() == id) return view->GetInitialMiniature();
    return {};
}

void BuildableRewardUI::Refresh(const BuildableConfiguration& buildable, int increment) {
    SetText(widgets_.description, increment != 0 ? GetBuildLimitText(increment) : GetUnlockText());
    ShowImage(widgets_.buildableImage, MiniatureOf(buildable));
    // Set both ways, so an item refreshed from an unlock to a higher limit loses its badge.
    if (widgets_.cornerNotification) widgets_.cornerNotification->SetActive(increment == 0);
}

void UIRewardBackground::SetCompleted(bool completed) {
    if (m_.background) m_.background->color = completed ? m_.completed : m_.inProgress;
}

// Differs from SetCompleted(false): this is the look of a slot without a reward, not of one still
// being earned.
void UIRewardBackground::Clear() {
    if (m_.background) m_.background->color = m_.empty;
}

}  // namespace airport

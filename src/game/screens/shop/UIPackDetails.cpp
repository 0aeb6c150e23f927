/*
 * Shows one bundle in a popup: its picture, contents, conditions and the one buy button that suits
 * it. SetContent has to come first, because it fills the popup and picks the button, and Open does
 * nothing without a bundle. While the popup is in the screen stack, Update evaluates the
 * conditions again every second. Closing plays the fade, then hides the canvas and destroys the
 * rows, so SetContent is needed again before the next opening.
 */
#include "game/screens/shop/UIPackDetails.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/EnumHelper.h"
#include "game/data/core/GameData.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/IAPBuyBehaviour.h"
#include "game/screens/kit/InGamePurchaseButton.h"
#include "game/screens/shop/PackDetailsAnimations.h"
#include "game/screens/shop/ShopPictures.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/screens/shop/ShopPurchaseFailure.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/shop/BundleConditions.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator;
using engine::GameObject;

// With a gap of 6 the rows repeat every 64. Five of them take 5 * 58 + 4 * 6 = 314 and fit the
// details box, which is 500 - 180 = 320 high.
constexpr float kWidth = 600, kHeight = 500, kRowHeight = 58;
const engine::Color kPopupColour{0.11f, 0.13f, 0.19f, 1};
const engine::Color kRowColour{0.19f, 0.23f, 0.32f, 1};
const engine::Color kTimerColour{0.93f, 0.71f, 0.18f, 1};
const engine::Color kBuyColour{0.17f, 0.62f, 0.20f, 1};

std::string T(const std::string& key) { return platform::Localization::Translate(key); }

std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself contains the
    // placeholder is not replaced again and the loop ends. The placeholder must not be empty, as
    // an empty text is found at every position.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) text.replace(at, placeholder.size(), value);
    return text;
}

void SetShown(engine::Component* element, bool shown) {
    // Null elements are skipped, and the state is set only when it differs. Refresh comes through
    // here every second, mostly with nothing to change.
    if (element && element->gameObject()->ActiveSelf() != shown) element->gameObject()->SetActive(shown);
}

}  // namespace

UIPackDetails::ButtonKind UIPackDetails::ChooseButton(const PurchasableBundle& bundle) {
    // The in-app product is tested before the price type, so a bundle priced in ads that also has
    // a store product gets the real money button. Until the store is initialised GetProduct is not
    // called, and the choice falls to one of the other two.
    if (QuenbyIAP::IAPManager::IsInitialized().Value() && QuenbyIAP::IAPManager::GetProduct(bundle.Id)) return ButtonKind::RealMoney;
    if (bundle.PriceType == PurchasableBundle::PriceTypeEnum::Ads) return ButtonKind::Ads;
    return ButtonKind::InGame;
}

// Returns title and description. A currency, buildable or skin that cannot be found leaves its
// text empty instead of stopping the popup from filling.
UIPackDetails::RowTexts UIPackDetails::TextsOf(const PackDetailsRow& row) {
    switch (row.kind) {
        case PackDetailsRow::Kind::Currency: {
            const CurrencyInfo* info = CurrencyManager::GetInfo(row.currency);
            return {info ? info->Name() : std::string(), FormatNumberWithSeparator(row.count)};
        }
        case PackDetailsRow::Kind::Buildable: {
            const BuildableConfiguration* buildable = GameData::GetBuildableTemplate(row.id);
            // The category's translated name; the configuration carries no display name, so the
            // row names the buildable by its id.
            return {buildable ? EnumHelper::ToLocalizationKey(buildable->Category()) : std::string(), row.id};
        }
        case PackDetailsRow::Kind::Worker:
            return {T(row.isDeliverer ? "IAP/PurchaseDone/Title/PermDeliverer" : "IAP/PurchaseDone/Title/PermWorker"), FormatNumberWithSeparator(row.count)};
        case PackDetailsRow::Kind::Skin: {
            const BuildableSkin* skin = GameData::GetBuildableSkin(row.id);
            // Skin and view are both checked before the name is read. If either is missing, the
            // placeholder in the sentence is replaced with nothing.
            const std::string buildable = skin && skin->BuildableView() ? T(skin->BuildableView()->NameKey()) : std::string();
            return {T("IAP/Info/Skin"), Replace(T("IAP/Info/SkinFor"), "#BUILDABLE", buildable)};
        }
    }
    return {};
}

void UIPackDetails::Awake() {
    UIPopup::Awake();
    UIManager::SetPackDetailsPopup(this);
    // The hook captures no popup and goes through UIManager, so it reaches whichever popup is
    // registered when it is called.
    ShopHooks::Hooks().closePackDetailsPopup = [] { UIManager::ClosePackDetailsPopup(); };
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
}

void UIPackDetails::OnDestroy() {
    // Unregisters only itself: if another popup has registered since, that one stays in place.
    if (UIManager::PackDetailsPopup() == this) UIManager::SetPackDetailsPopup(nullptr);
    ShopHooks::Hooks().closePackDetailsPopup = nullptr;
    // Ends the picture load first, so that a late answer does not reach an image that is being
    // destroyed.
    picture_.Dispose();
    Clear();
    UIPopup::OnDestroy();
}

void UIPackDetails::Clear() {
    // Destroyed at once rather than at the end of the frame, so old rows are gone before
    // SetContent adds new ones with the same names. The bundle itself is kept.
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) engine::Object::DestroyImmediate(*it);
    rows_.clear();
    sinceRefresh_ = 0;
}

void UIPackDetails::SetContent(std::shared_ptr<PurchasableBundle> bundle) {
    Clear();
    bundle_ = std::move(bundle);
    if (!bundle_) return;
    const PurchasableBundle& b = *bundle_;
    // The name is escaped so that markup characters in it appear as text and are not read as rich
    // text tags.
    parts_.title->SetText(ShopUtils::EscapeRichText(b.Name));

    // Chosen once per SetContent and stored, since TogglePurchaseButton relies on it. A store that
    // becomes ready while the popup is open changes the button only at the next SetContent.
    shown_ = ChooseButton(b);
    SetShown(parts_.realMoneyButton, shown_ == ButtonKind::RealMoney);
    SetShown(parts_.adButton, shown_ == ButtonKind::Ads);
    SetShown(parts_.inGameButton, shown_ == ButtonKind::InGame);
    if (shown_ == ButtonKind::RealMoney) {
        parts_.realMoneyButton->Init(
            b,
            [](const QuenbyIAP::Purchase& purchase) {
                UIManager::ClosePackDetailsPopup();
                ShopUtils::OnIAPPurchaseFinished(purchase.Transaction);
            },
            [](std::exception_ptr error) { ShopPurchaseFailure::OnIAPPurchaseFailed(error); });
        parts_.price->SetText(QuenbyIAP::IAPManager::GetProductFormattedPrice(b.Id));
    } else if (shown_ == ButtonKind::Ads) {
        parts_.adButton->Init(bundle_);
    } else {
        parts_.inGameButton->Init(bundle_);
        const CurrencyInfo* currency = b.Price.Currency();
        // Without currency info the price is still written, only without its sprite.
        const std::string sprite = currency ? SpriteAtlasExtensions::ToSpriteTag(currency->SpriteAtlasIndex(), true) : std::string();
        parts_.priceInGame->SetText(sprite + " " + FormatNumberWithSeparator(b.Price.Value()));
    }

    // The picture, hidden until the image store answers.
    picture_.Dispose();
    // Keeping the handle lets the next SetContent cancel this load, so a slow picture of the
    // previous bundle cannot appear on the new one.
    picture_ = ShopPictures::Load(parts_.packImage, b.ImageUrl);

    // Evaluated right away; otherwise the popup would show the last bundle's conditions until the
    // first second has passed.
    Refresh();
    int index = 0;
    for (const PackDetailsRow& row : PackDetailsRows::Of(b)) {
        const RowTexts texts = TextsOf(row);
        GameObject* line = stand_in::Box("UIPackDetailsItem" + std::to_string(index), parts_.details, 0, static_cast<float>(index) * (kRowHeight + 6),
                                         kWidth - 40, kRowHeight);
        line->AddComponent<engine::ui::Image>()->color = kRowColour;
        stand_in::Label("Title", line->transform(), 14, 4, kWidth - 80, 26, texts.title, 18);
        stand_in::Label("Description", line->transform(), 14, 30, kWidth - 80, 24, texts.description, 16);
        rows_.push_back(line);
        ++index;
    }
}

void UIPackDetails::Refresh() {
    if (!bundle_) return;
    const BundleConditions::Result result = BundleConditions::Evaluate(*bundle_, BundleConditions::DelayFormat::DaysHoursMinutesSeconds);
    // The timer mark belongs to the message, so both come and go together. Whether the button is
    // enabled is decided separately by the purchasable result.
    SetShown(parts_.conditions, result.message.has_value());
    SetShown(parts_.timer, result.message.has_value());
    if (result.message) parts_.conditions->SetText(*result.message);
    TogglePurchaseButton(result.purchasable);
}

void UIPackDetails::TogglePurchaseButton(bool enable) {
    // The button on show: a bundle the store sells is bought with its button whatever its price type.
    switch (shown_) {
        case ButtonKind::RealMoney: parts_.realMoneyButton->SetEnabled(enable); break;
        case ButtonKind::Ads: parts_.adButton->SetEnabled(enable); break;
        case ButtonKind::InGame: parts_.inGameButton->SetEnabled(enable); break;
    }
}

void UIPackDetails::Open() {
    if (!bundle_) return;
    // Not pushed a second time if it is already in the stack.
    if (!IsInStack()) OpenElement();
    // Shown at once (the stack publishes its visibility at the end of the frame).
    if (parts_.canvas) parts_.canvas->SetEnabled(true);
}

void UIPackDetails::Close() {
    if (!IsInStack()) return;
    // Closed within the frame it opened in, it was never shown: no closing hook will run.
    const bool shown = IsVisible();
    // The visibility has been read before this call, because closing may change it.
    UIPopup::Close();
    // A popup that was on show is hidden and emptied by CloseActions once its fade has ended;
    // doing it here would cut the fade short.
    if (shown) return;
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
    Clear();
}

void UIPackDetails::OpenActions() {
    // Set here as well as in Open, so the canvas is on before the fade starts even if the stack
    // brought the popup up by itself.
    if (parts_.canvas) parts_.canvas->SetEnabled(true);
    if (parts_.animations) parts_.animations->StartOpenAnimation();
}

void UIPackDetails::CloseActions() {
    // Taken off the stack (its X, the back key, a purchase): no more refreshes; faded out, then
    // hidden and emptied, unless it opened again meanwhile.
    const engine::Ref<UIPackDetails> self(this);
    // The animation may finish after the popup has been destroyed, so the callback holds a Ref and
    // checks it instead of capturing this.
    const auto done = [self] {
        UIPackDetails* popup = self.Get();
        if (!popup || popup->IsInStack()) return;
        if (popup->parts_.canvas) popup->parts_.canvas->SetEnabled(false);
        popup->Clear();
    };
    if (parts_.animations)
        parts_.animations->StartCloseAnimation(done);
    else
        done();
}

void UIPackDetails::Update() {
    if (!IsInStack() || !bundle_) return;
    // Unscaled time keeps the countdown going when the game is paused or its speed is changed.
    sinceRefresh_ += engine::Time::UnscaledDeltaTime();
    if (sinceRefresh_ >= 1.0f) {
        // Starting again from zero drops the remainder, such as 0.02 of 1.02 seconds. The shown
        // time does not drift from that, as Evaluate works it out afresh each time.
        sinceRefresh_ = 0;
        Refresh();
    }
}

UIPackDetails* UIPackDetails::CreateInScene(engine::Transform* parent) {
    // The stack may still point at the element while the scene goes down: kept for the process.
    static auto* kept = new std::vector<std::unique_ptr<Orvelle::ScreenElement>>();
    kept->push_back(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "PackDetails"));
    Orvelle::ScreenElement* element = kept->back().get();
    GameObject* root = GameObject::Create("UIPackDetails", parent);
    stand_in::Stretch(root);
    Parts parts;
    parts.canvas = root->AddComponent<engine::ui::Canvas>();
    // Above the shop window, whose canvas has order 24.
    parts.canvas->sortingOrder = 26;
    auto* group = root->AddComponent<engine::ui::CanvasGroup>();
    // Fully transparent and deaf to input until the open animation, which is given this group,
    // brings it in.
    group->alpha = 0;
    group->interactable = group->blocksRaycasts = false;
    parts.animations = root->AddComponent<PackDetailsAnimations>(group);
    // A veil over the shop, then the popup in the middle of the screen.
    GameObject* veil = GameObject::Create("Veil", root->transform());
    stand_in::Stretch(veil);
    auto* veilImage = veil->AddComponent<engine::ui::Image>();
    veilImage->color = {0, 0, 0, 0.55f};
    // The veil catches taps outside the panel, so the shop underneath cannot be operated while the
    // popup is open.
    veilImage->raycastTarget = true;
    GameObject* panel = GameObject::Create("Panel", root->transform());
    ui_shapes::Place(panel, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    panel->AddComponent<engine::ui::Image>()->color = kPopupColour;
    parts.title = stand_in::Label("PackTitle", panel->transform(), 20, 14, kWidth - 220, 32, {}, 24);
    // The bundle's picture, top right beside the close button.
    GameObject* picture = stand_in::Box("PackImage", panel->transform(), kWidth - 184, 8, 110, 76);
    parts.packImage = picture->AddComponent<engine::ui::RawImage>();
    parts.packImage->SetEnabled(false);
    engine::ui::Button* close = stand_in::MakeButton("ClosePackDetailsButton", panel->transform(), kWidth - 64, 12, 48, 40, "X");
    close->onClick.AddListener([] { UIManager::ClosePackDetailsPopup(); });
    // The timer mark drawn as the icon table's timer glyph (not a bare square).
    parts.timer = stand_in::Fill("TimerImage", panel->transform(), 20, 56, 22, 22, kTimerColour);
    parts.timer->sprite = "Icons/SP_Icon_BuildTime";
    parts.conditions = stand_in::Label("ConditionsText", panel->transform(), 50, 54, kWidth - 70, 26, {}, 17);
    GameObject* details = stand_in::Box("DetailsParent", panel->transform(), 20, 92, kWidth - 40, kHeight - 180);
    parts.details = details->transform();

    const auto buyButton = [&panel](const std::string& name) {
        // All three buy buttons take the same place: left (600 - 240) / 2 = 180, top 428, bottom
        // 480. SetContent leaves exactly one of them on show.
        engine::ui::Button* button = stand_in::MakeButton(name, panel->transform(), (kWidth - 240) / 2, kHeight - 72, 240, 52, "", kBuyColour);
        return button->gameObject();
    };
    GameObject* realMoney = buyButton("PackDetailsRealMoneyButton");
    parts.price = stand_in::Label("PriceText", realMoney->transform(), 10, 10, 220, 32, {}, 20);
    parts.realMoneyButton = realMoney->AddComponent<IAPPurchaseButton>();
    GameObject* ad = buyButton("PackDetailsAdButton");
    stand_in::Label("Label", ad->transform(), 10, 10, 220, 32, T("IAP/Info/WatchAd"), 20);
    parts.adButton = ad->AddComponent<InGamePurchaseButton>();
    GameObject* inGame = buyButton("PackDetailsInGameButton");
    parts.priceInGame = stand_in::Label("PriceTextInGame", inGame->transform(), 10, 10, 220, 32, {}, 20);
    parts.inGameButton = inGame->AddComponent<InGamePurchaseButton>();
    // Added last, because the constructor takes the finished parts and Awake uses the canvas among
    // them to start out hidden.
    return root->AddComponent<UIPackDetails>(element, parts);
}

}  // namespace airport

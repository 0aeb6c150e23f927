/*
 * Carries a shop cell through two stages: binding a bundle, then setting it up. BindData stores
 * the bundle, publishes its badge path and arms a wait; Update ends that wait by calling Init,
 * which picks the ad or the ordinary button, loads the picture and subscribes to the bundle's
 * purchases. From then on Refresh runs from the per-second tick and from that subscription,
 * evaluates the bundle's conditions and passes the verdict to the button in use. The kinds'
 * overrides of BindData and Refresh call the base version first, and must allow for _item being
 * null afterwards.
 */
#include "game/screens/shop/ShopItemWidgets.h"

#include <any>
#include <exception>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/BuildableCategory.h"
#include "game/data/core/GameData.h"
#include "game/data/core/Sprite.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/core/Worker.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/IAPBuyBehaviour.h"
#include "game/screens/kit/InGameCurrencyBuyBehaviour.h"
#include "game/screens/kit/InGamePurchaseButton.h"
#include "game/screens/kit/UIBuyButton.h"
#include "game/screens/shop/PackDetailsRows.h"
#include "game/screens/shop/ShopCellTexts.h"
#include "game/screens/shop/ShopPictures.h"
#include "game/screens/shop/ShopPurchaseFailure.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/shop/BundleConditions.h"
#include "game/services/shop/ShopOpenner.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "game/simulation/core/LightSimulation.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator;

std::string T(const std::string& key) { return platform::Localization::Translate(key); }

// The search resumes after the inserted value, so a value that itself contains the placeholder is
// not expanded again. The placeholder must not be empty: an empty one matches at every position
// and the loop would not end.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) text.replace(at, placeholder.size(), value);
    return text;
}

// Null is accepted because many parts of a cell are optional. Comparing first keeps the per-second
// Refresh from setting an unchanged text again.
void SetText(engine::ui::Text* text, const std::string& value) {
    if (text && text->text() != value) text->SetText(value);
}

// Compares the object's own flag, not its state in the hierarchy, so the flag is set correctly
// even while a parent is inactive.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
// The null test has to come before gameObject(), so the object overload cannot do it for an absent
// component.
void SetShown(engine::Component* element, bool shown) {
    if (element) SetShown(element->gameObject(), shown);
}

// A buildable's shown name: its view's translated name, its id when it has none.
std::string BuildableName(const BuildableConfiguration& buildable) {
    const BuildableViewInfo* view = buildable.Template().ViewInfo();
    return view && !view->NameKey().empty() ? T(view->NameKey()) : buildable.Id();
}

// The sprite depends on the category alone, so reward lines for two buildables of one category
// share an icon and differ only in their text.
std::string CategorySprite(const BuildableConfiguration& buildable) { return BuildableCategoryMethods::GetAssociatedSprite(buildable.Category()); }

}  // namespace

// ---- the highlighted offer's button ----

void HighlightedPackButton::SetEnabled(bool enable) {
    // TogglePurchaseButton calls this at each Refresh, so the redirect follows the same
    // purchasable verdict as a buying button would.
    if (engine::ui::Button* button = Button()) {
        button->SetEnabled(enable);
        button->interactable = enable;
    }
}

void HighlightedPackButton::OnClick() {
    // Only the bundle's Type is passed on, so the call cannot tell two offers of one type apart.
    if (_bundle) ShopOpenner::Instance()->TryOpenShopScreen(_bundle->Type);
}

// ---- a pack's reward line ----

void UIPackAdditionalReward::Init(const BundleItem& item) {
    // An empty sprite name keeps the image's present sprite instead of blanking it.
    const auto setImage = [this](const std::string& sprite) {
        if (_image && !sprite.empty()) _image->sprite = sprite;
    };
    // The three kinds with a prefixed id are looked up in GameData and return from inside the
    // switch. Other types break out and are recognised below by item.Id alone.
    switch (item.ItemType) {
        case PurchasableItemType::Skin: {
            const std::string id = PackDetailsRows::WithoutPrefix(item.Id, "Skin:");
            const BuildableSkin* skin = GameData::GetBuildableSkin(id);
            if (!skin) {
                engine::Debug::LogError("Skin ID not found: " + id);
                return;
            }
            // A skin without a view gives an empty name, so #BUILDABLE is removed from the text
            // rather than shown raw.
            const std::string buildable = skin->BuildableView() ? T(skin->BuildableView()->NameKey()) : std::string();
            SetText(_description, Replace(T("IAP/Info/SkinFor"), "#BUILDABLE", buildable));
            setImage("Icons/SP_Icon_Skin");
            return;
        }
        case PurchasableItemType::Blueprint: {
            const std::string id = PackDetailsRows::WithoutPrefix(item.Id, "Blueprint:");
            // A blueprint unlocks the buildable of its id (a blueprint names no buildable of its own here).
            const BuildableConfiguration* buildable = GameData::GetBlueprint(id) ? GameData::GetBuildableTemplate(id) : nullptr;
            // Null when no blueprint has the id, and also when the blueprint exists but no
            // buildable template shares its id; both cases log the same message.
            if (!buildable) {
                engine::Debug::LogError("Blueprint ID not found: " + id);
                return;
            }
            SetText(_description, BuildableName(*buildable));
            setImage(CategorySprite(*buildable));
            return;
        }
        case PurchasableItemType::Buildable: {
            const std::string id = PackDetailsRows::WithoutPrefix(item.Id, "Buildable:");
            const BuildableConfiguration* buildable = GameData::GetBuildableTemplate(id);
            if (!buildable) {
                engine::Debug::LogError("Coupon buildable ID not found: " + id);
                return;
            }
            // The count leads the name, so a quantity of 3 reads "3 " and then the name. The
            // blueprint line above ignores item.Quantity.
            SetText(_description, FormatNumberWithSeparator(item.Quantity) + " " + BuildableName(*buildable));
            setImage(CategorySprite(*buildable));
            return;
        }
        default: break;
    }
    // The currency lookup comes first, so "DE" and "WO" are compared only for ids that are no
    // currency.
    if (const std::optional<CurrencyType> currency = CurrencyTypeOfItemId(item.Id)) {
        const CurrencyInfo* info = CurrencyManager::GetInfo(*currency);
        // Without a CurrencyInfo the text is the amount and a trailing space, and the image is
        // left alone.
        SetText(_description, FormatNumberWithSeparator(item.Quantity) + " " + (info ? SpriteAtlasExtensions::ToSpriteTag(info->SpriteAtlasIndex(), true) : std::string()));
        // The currency's icon; a currency the pack gives none draws by its id (the icon table's).
        const Sprite* icon = info ? info->Icon() : nullptr;
        // The search matches anywhere in the name, so "Icons/SP_Icon_NoIcon" also counts as no
        // icon and the sprite becomes "Icons/" plus the currency's id.
        const bool found = icon && icon->Name().find("SP_Icon_NoIcon") == std::string::npos;
        if (info) setImage(found ? icon->Name() : "Icons/" + info->Id());
    } else if (item.Id == "DE") {
        SetText(_description, FormatNumberWithSeparator(item.Quantity) + " " + T("IAP/Info/Deliverers"));
        setImage(DeliveryPath);
    } else if (item.Id == "WO") {
        SetText(_description, FormatNumberWithSeparator(item.Quantity) + " " + T("IAP/Info/Workers"));
        setImage(WorkerPath);
    }
}

// ---- the base widget ----

UIPurchasableBase::~UIPurchasableBase() {
    // Same disposal as in OnDestroy, so the purchase subscription and the picture load end with
    // the widget whichever of the two runs.
    _lastPurchase.Dispose();
    _picture.Dispose();
}

void UIPurchasableBase::OnDestroy() {
    _lastPurchase.Dispose();
    _picture.Dispose();
    QuenbyRV::ViewHolder::OnDestroy();
}

std::string UIPurchasableBase::ItemImageUrl() const { return _item ? _item->ImageUrl : std::string(); }

void UIPurchasableBase::BindData(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing, so empty data or data of
    // another type unbinds the cell. The match is exact: the any must hold a
    // shared_ptr<PurchasableBundle>, not a raw pointer or a shared_ptr to const.
    const auto* bundle = std::any_cast<std::shared_ptr<PurchasableBundle>>(&data);
    _item = bundle ? *bundle : nullptr;
    // Initialised once the store is ready and the widget is on screen (Update); a new binding
    // replaces a wait that has not ended.
    _waitingForInit = _item != nullptr;
    // Set at binding rather than in Init, so the badge path is current while the cell still waits
    // for the store.
    _path.SetValue(_item ? ShopBadgePaths::GetPathFromBundle(*_item) : std::string());
}

void UIPurchasableBase::OnEnable() {
    // The picture's texture is released when its view is disabled, so a cell shown again has to
    // load it again. Before the first Init there is nothing to restore, as Init loads the picture
    // itself.
    if (_item && _initialized) SetImage();
}

namespace {
// The shop's windows hide by switching their canvases off, their objects staying active: a widget
// is on screen only under canvases that are all on (its first view starts a limited offer's clock).
bool UnderShownCanvases(engine::GameObject* go) {
    // Walks from the object itself up to the root. One disabled canvas at any level gives false; a
    // chain with no canvas at all gives true.
    for (engine::Transform* t = go->transform(); t; t = t->Parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::ui::Canvas>(); canvas && !canvas->Enabled()) return false;
    return true;
}
}  // namespace

void UIPurchasableBase::Update() {
    // Polled at each Update until everything holds. The walk up the canvases is last, so it runs
    // only once the other tests pass.
    if (_waitingForInit && QuenbyIAP::IAPManager::IsInitialized().Value() && gameObject()->ActiveInHierarchy() &&
        UnderShownCanvases(gameObject())) {
        // Cleared here so that Init runs once per binding; only a new BindData arms it again.
        _waitingForInit = false;
        Init();
    }
    if (!_initialized || !_item) return;
    // Unscaled time keeps the refresh going when the game is paused or sped up. The counter
    // restarts at 0 instead of subtracting a second: 0.98 plus a frame of 0.03 gives 1.01, one
    // Refresh, and the extra 0.01 is dropped. A long stall therefore causes one Refresh, not a
    // burst.
    _sinceRefresh += engine::Time::UnscaledDeltaTime();
    if (_sinceRefresh >= 1.0f) {
        _sinceRefresh = 0;
        Refresh();
    }
}

void UIPurchasableBase::Init() {
    if (!_item) return;
    const PurchasableBundle& bundle = *_item;
    // Skipped for the highlighted offer, whose purchaseButton object already carries the redirect
    // added at binding.
    if (SellsItsBundle()) {
        // A product known to the store outranks the price type. An Ads bundle with such a product
        // gets the ordinary button, as does an Ads bundle whose cell has no ad button; only an Ads
        // bundle with neither obstacle gets byAd.
        const bool sold = QuenbyIAP::IAPManager::GetProduct(bundle.Id) != nullptr;
        // An ad price shows only the ad button, with no price of its own.
        const bool byAd = !sold && bundle.PriceType == PurchasableBundle::PriceTypeEnum::Ads && parts_.purchaseWithAdButton;
        SetShown(parts_.purchaseButton, !byAd);
        SetShown(parts_.purchaseWithAdButton, byAd);
        if (!byAd) SetText(parts_.itemPrice, ShopCellTexts::PriceText(bundle));
        InitPurchaseButton(_item);
    }
    SetImage();
    // Must follow the showing and hiding above, because TogglePurchaseButton reads the ad button's
    // active flag to choose which button to switch. The call is virtual, so the kind's own Refresh
    // runs.
    Refresh();
    // The bound bundle's purchases refresh it at once (the second's tick does the rest).
    const engine::Ref<UIPurchasableBase> self(this);
    // Ends the subscription to the formerly bound bundle, so its purchases no longer refresh this
    // cell. The new callback holds a Ref instead of this and does nothing once the widget is gone.
    _lastPurchase.Dispose();
    _lastPurchase = bundle.LastPurchaseTimestamp.AsObservable().Subscribe([self](const int64_t&) {
        if (UIPurchasableBase* widget = self.Get()) widget->Refresh();
    });
    _initialized = true;
    _sinceRefresh = 0;
    // Reached at each Init, so a rebound cell makes the call again for its new bundle; nothing is
    // recorded while the light simulation runs.
    if (!LightSimulation::SimulationIsRunning().Value()) StoreEventHistoryData::RecordStoreFirstViewItem(bundle.Id);
}

void UIPurchasableBase::InitPurchaseButton(const std::shared_ptr<PurchasableBundle>& bundle) {
    if (!bundle) return;
    // Repeats the byAd test of Init, so the button wired here is the one made visible there. A
    // change to one test needs the same change in the other.
    if (bundle->PriceType == PurchasableBundle::PriceTypeEnum::Ads && parts_.purchaseWithAdButton &&
        !QuenbyIAP::IAPManager::GetProduct(bundle->Id)) {
        parts_.purchaseWithAdButton->Init(bundle);
        return;
    }
    UIBuyButton* buy = parts_.purchaseButton ? parts_.purchaseButton->GetComponent<UIBuyButton>() : nullptr;
    if (!buy) return;
    // RealMoney takes the store's path even when no product is found, and a known product takes it
    // whatever the price type. What is left, including an Ads bundle without an ad button, goes to
    // the in-game currency purchase. The two handlers capture nothing, so they do not depend on
    // this cell still existing when the store answers.
    if (bundle->PriceType == PurchasableBundle::PriceTypeEnum::RealMoney || QuenbyIAP::IAPManager::GetProduct(bundle->Id))
        // The store's purchase; its completion grants the bundle (ShopUtils), a failure says why.
        buy->Set(std::make_shared<IAPBuyBehaviour>(
            *bundle, [](const QuenbyIAP::Purchase& purchase) { ShopUtils::OnIAPPurchaseFinished(purchase.Transaction); },
            [](std::exception_ptr error) { ShopPurchaseFailure::OnIAPPurchaseFailed(error); }));
    else
        buy->Set(std::make_shared<InGameCurrencyBuyBehaviour>(bundle));
}

void UIPurchasableBase::SetImage() {
    // Ends the earlier load before starting the next. The assignment alone would call Load first,
    // leaving the old load able to answer while the new one starts.
    _picture.Dispose();
    _picture = ShopPictures::Load(parts_.image, ItemImageUrl());
}

void UIPurchasableBase::ShowConditionsText(const std::string& text) {
    SetText(parts_.conditionsText, text);
    SetShown(parts_.conditionsText, true);
}

void UIPurchasableBase::Refresh() {
    if (!_item) return;
    // Hidden first so that the message of a condition that no longer applies disappears; it is
    // shown again below only if Evaluate returns one.
    SetShown(parts_.conditionsText, false);
    const BundleConditions::Result result = BundleConditions::Evaluate(*_item);
    // The message and the purchasable flag are applied separately; neither is inferred from the
    // other.
    if (result.message) ShowConditionsText(*result.message);
    TogglePurchaseButton(result.purchasable);
    if (parts_.firstPurchase) SetShown(parts_.firstPurchase, ShopCellTexts::IsFirstPurchase(*_item));
}

void UIPurchasableBase::TogglePurchaseButton(bool enable) {
    // Tested first, because a redirect takes the place of both purchase buttons and neither may be
    // touched then.
    if (_highlightedRedirectButton) {
        _highlightedRedirectButton->SetEnabled(enable);
        return;
    }
    if (!_item) return;
    // The button in use is read from the active flag Init set, not worked out again from the
    // price.
    if (parts_.purchaseWithAdButton && parts_.purchaseWithAdButton->gameObject()->ActiveSelf()) {
        // Not while an ad plays: the button stays off until that ad is done.
        parts_.purchaseWithAdButton->SetEnabled(enable && !VeilmarkAdManager::AdPlaying().Value());
        return;
    }
    if (UIBuyButton* buy = parts_.purchaseButton ? parts_.purchaseButton->GetComponent<UIBuyButton>() : nullptr) buy->SetEnable(enable);
}

// ---- the kinds ----

void UIPurchasableItem::BindData(const std::any& data) {
    UIPurchasableBase::BindData(data);
    if (!_item) return;
    SetText(Elements().itemName, _item->Name);
    SetValueText();
    // _rewardText stays null in cells made with the inherited constructor, and SetText ignores it.
    SetText(_rewardText, ShopCellTexts::RewardText(*_item));
}

void UIPurchasableItem::SetValueText() {
    // The test is needed although the base Refresh has its own: a return there does not stop the
    // override that called it.
    if (_item) SetText(Elements().itemValue, ShopCellTexts::ValueText(*_item));
}

void UIPurchasableItem::Refresh() {
    UIPurchasableBase::Refresh();
    // A first purchase's doubled amount goes once it is bought.
    SetValueText();
}

void UIPurchasablePack::BindData(const std::any& data) {
    UIPurchasableBase::BindData(data);
    // The old lines go before the null test, so a cell bound to nothing keeps none. The list holds
    // raw pointers and has to be cleared together with the objects.
    for (auto it = _additionalRewards.rbegin(); it != _additionalRewards.rend(); ++it) engine::Object::DestroyImmediate((*it)->gameObject());
    _additionalRewards.clear();
    if (!_item) return;
    SetText(pack_.mainReward, _item->Name);
    if (pack_.button) {
        pack_.button->interactable = true;
        // A recycled cell is bound many times. Without removing the former listener, one click
        // would open the popup once per past binding; -1 means none was added yet.
        if (_detailsListener >= 0) pack_.button->onClick.RemoveListener(_detailsListener);
        const engine::Ref<UIPurchasablePack> self(this);
        _detailsListener = pack_.button->onClick.AddListener([self] {
            if (UIPurchasablePack* pack = self.Get()) pack->OpenDetails();
        });
    }
    // One line per item, in order.
    int index = 0;
    for (const BundleItem& item : _item->Items) {
        // Lines step by 24 and are 22 high, so the item at index 2 sits at 48 and a gap of 2
        // separates neighbours. Inside a line the icon spans 0 to 22 and the description 30 to
        // 330.
        engine::GameObject* line = stand_in::Box("UIPackAdditionalReward" + std::to_string(index), pack_.additionalRewardsParent, 0,
                                                 static_cast<float>(index) * 24, 330, 22);
        engine::GameObject* icon = stand_in::Box("Image", line->transform(), 0, 0, 22, 22);
        auto* image = icon->AddComponent<engine::ui::Image>();
        engine::ui::Text* description = stand_in::Label("Description", line->transform(), 30, 0, 300, 22, {}, 15);
        auto* reward = line->AddComponent<UIPackAdditionalReward>(image, description);
        // Init may return without filling the line. It is listed all the same, so the next binding
        // destroys it and the list keeps one entry per bundle item.
        reward->Init(item);
        _additionalRewards.push_back(reward);
        ++index;
    }
    // A pack's Path() returns this property instead of the base's _path. It is set last, so its
    // observers find the reward lines already built.
    _packPath.SetValue(ShopBadgePaths::GetPathFromBundle(*_item));
}

void UIPurchasablePack::OpenDetails() {
    // Reads the bundle bound at the time of the click, which is why the listener captures only the
    // widget.
    if (_item) UIManager::OpenPackDetailsPopup(_item);
}

void UIPurchasableWorkerItem::BindData(const std::any& data) {
    UIPurchasableBase::BindData(data);
    if (!_item) return;
    const std::optional<std::string> duration = ShopCellTexts::DurationText(*_item);
    // Set in both directions, since a recycled cell may have shown a bundle of the other sort
    // before.
    SetShown(workers_.durationParent, duration.has_value());
    SetShown(workers_.details, duration.has_value());
    if (duration) {
        SetText(workers_.duration, *duration);
        SetText(workers_.details, T("IAP/Info/Temporary"));
    }
    if (const std::optional<ShopCellTexts::Workers> texts = ShopCellTexts::WorkerTexts(*_item)) {
        // nameKey is a localization key and is translated here, while rewardText is shown as it
        // comes.
        SetText(Elements().itemName, T(texts->nameKey));
        SetText(workers_.rewardText, texts->rewardText);
    }
}

void UIPurchasableWorkerItem::Refresh() {
    UIPurchasableBase::Refresh();
    if (!_item) return;
    const std::vector<Worker>& temporary = BuilderEngine::TemporaryWorkers();
    // Only the front worker's date is used. The empty test must come first, as front() on an empty
    // vector is undefined.
    const std::optional<int64_t> firstExpiry = temporary.empty() ? std::nullopt : std::optional<int64_t>(temporary.front().ExpirationDate);
    // Waiting out the delay: the time left to the first temporary worker's expiry in place of the
    // rewards (none shown while no temporary worker exists).
    const std::optional<ShopCellTexts::TimeLeft> left = ShopCellTexts::WaitingTimeLeft(*_item, firstExpiry);
    SetShown(workers_.rewardText, !left.has_value());
    SetShown(workers_.timeLeftParent, left.has_value());
    if (!left) return;
    // Setting without notification keeps the countdown from firing the slider's value-changed
    // listeners.
    if (workers_.timeLeftSlider) workers_.timeLeftSlider->SetValueWithoutNotify(static_cast<float>(left->sliderValue));
    SetText(workers_.timeLeftText, left->text);
}

void UIHighlightedItem::BindData(const std::any& data) {
    UIPurchasableBase::BindData(data);
    if (!_item) return;
    SetText(Elements().itemName, _item->Name);
    // Done at binding, so the redirect exists before the first Refresh and TogglePurchaseButton
    // finds it.
    InitRedirectButton(_item);
}

void UIHighlightedItem::InitRedirectButton(const std::shared_ptr<PurchasableBundle>& bundle) {
    engine::GameObject* object = Elements().purchaseButton;
    if (!object) return;
    // An existing component is reused, so binding the cell again swaps the bundle instead of
    // adding a second click handler.
    _highlightedRedirectButton = object->GetComponent<HighlightedPackButton>();
    if (!_highlightedRedirectButton) _highlightedRedirectButton = object->AddComponent<HighlightedPackButton>();
    _highlightedRedirectButton->Init(bundle);
}

std::string UIHighlightedItem::ItemImageUrl() const {
    if (!_item) return {};
    // find leaves CustomData unchanged where operator[] would insert an entry. A HighlightUrl that
    // is present but empty counts as missing and falls back to ImageUrl.
    const auto wide = _item->CustomData.find(PurchasableBundle::BundleCustomDataType::HighlightUrl);
    return wide != _item->CustomData.end() && !wide->second.empty() ? wide->second : _item->ImageUrl;
}

// Hiding is one-way: no branch here sets the object active again, even if the offer becomes
// available later.
void UIHighlightedItem::Refresh() {
    UIPurchasableBase::Refresh();
    // An offer that can no longer be bought leaves the shop's top.
    if (_item && !_item->CanBeBought()) gameObject()->SetActive(false);
}

}  // namespace airport

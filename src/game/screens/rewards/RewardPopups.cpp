/*
 * Fills, animates and builds three reward popups: for a store purchase, an airline-pass reward and
 * a newly unlocked airline. Each CreateInScene builds the widget tree and hands its parts to the
 * popup. Once the popup is open, SetContent clears the previous content, makes the rows or picks
 * the pictures and, for the first two, starts a reveal animation. The two reveals share a start
 * state and a set of tweens, and the start state must be in place before the tweens run. The
 * purchase and airline-pass popups register themselves in a slot, while the unlock popup listens
 * for unlocked airlines itself.
 */
#include "game/screens/rewards/RewardPopups.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/Rewards.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/screens/progression/RewardDisplays.h"
#include "game/services/airlines/SkinExtensions.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/Livery.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/core/HaulType.h"
#include "game/data/core/HaulTypeExtensions.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/EnumHelper.h"
#include "game/data/core/GameData.h"
#include "game/data/core/Utils.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/scene/ui/AirlinePassRewardUIManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/audio/IAPPurchaseAudio.h"
#include "game/data/config/ImageHost.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/ElementCanvas.h"
#include "game/screens/shop/PackDetailsRows.h"
#include "game/services/progression/CurrencyManager.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Tweening.h"
#include "rx/FrameStreams.h"
#include "rx/Observable.h"
#include "game/services/shop/BundlesList.h"

namespace airport {
namespace {

std::string Translate(const std::string& key) { return Lingwell::LocalizedString::FromKey(key).ToString(); }

// A popup may lack some of its texts: a null one is skipped, so the callers need no check of their
// own.
void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void DestroyChildren(engine::Transform* layout) {
    if (!layout) return;
    // Counts down because DestroyImmediate takes the child out at once and the later children move
    // up. Counting up would skip the child after each destroyed one.
    for (int i = layout->ChildCount() - 1; i >= 0; --i)
        if (engine::Transform* child = layout->GetChild(i)) engine::Object::DestroyImmediate(child->gameObject());
}

// Works on a copy, so the saved end colour passed in keeps its own alpha.
engine::Color WithAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace

// ---- UIRewardPopup ----

UIRewardPopup::~UIRewardPopup() {
    // The button can be destroyed before the popup. The reference then gives null and there is
    // nothing left to unhook.
    if (engine::ui::Button* button = _listenedButton.Get(); button && _buttonListener) button->onClick.RemoveListener(_buttonListener);
}

// The button's caption is translated again with each new content, not once at creation.
void UIRewardPopup::SetBasePopupData(const std::string& title) {
    SetText(_base.title, title);
    SetText(_base.buttonText, Translate(kButtonTextKey));
}

void UIRewardPopup::InitializeActions() {
    // A second call does nothing once a listener is stored, so a tap closes the popup once.
    // Without a button nothing is stored, and a later call can still connect one.
    if (!_base.button || _buttonListener) return;
    // The listener checks this reference before it uses the popup, so a tap that comes after the
    // popup's end reaches no destroyed object.
    engine::Ref<UIRewardPopup> self(this);
    _buttonListener = _base.button->onClick.AddListener([self] {
        if (self) self->Close();
    });
    _listenedButton = _base.button;
}

// ---- UIRewardDetail ----

UIRewardDetail::~UIRewardDetail() = default;

// The braces fill title, description, icon and the temporary flag, in that order; the count
// becomes the description.
UIRewardDetail::Content UIRewardDetail::CurrencyContent(const CurrencyInfo& currency, int32_t count) {
    // The icon by the currency's id, as the other reward displays (the pack ships no sprites yet).
    return {currency.Name(), Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(count), currency.Id(), false};
}

// Workers and deliverers differ in the icon, the sprite tag after the count and the translation
// keys. A permanent one shows just the count and ignores durationSeconds. A temporary one puts the
// count and the time into a translated sentence and sets the temporary flag, which makes Init show
// the mark. Two deliverers give the count text "2 <sprite=20>".
UIRewardDetail::Content UIRewardDetail::WorkerContent(bool isDeliverer, bool isTemporary, int32_t count, int32_t durationSeconds) {
    const std::string countText =
        Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(count) + " " + (isDeliverer ? "<sprite=20>" : "<sprite=21>");
    Content content;
    content.icon = isDeliverer ? kDelivererIcon : kWorkerIcon;
    if (!isTemporary) {
        content.title = Translate(isDeliverer ? "IAP/PurchaseDone/Title/PermDeliverer" : "IAP/PurchaseDone/Title/PermWorker");
        content.description = countText;
        return content;
    }
    content.title = Translate(isDeliverer ? "IAP/PurchaseDone/Title/TempDeliverer" : "IAP/PurchaseDone/Title/TempWorker");
    content.description = Lingwell::LocalizedString::FromKey("IAP/PurchaseDone/Description/TempDetail")
                              .Replace("#COUNT", countText)
                              .Replace("#TIME", Utils::FormatTime(TimeSpan::FromSeconds(durationSeconds), true, true, true, false))
                              .ToString();
    content.temporary = true;
    return content;
}

UIRewardDetail::Content UIRewardDetail::BuildableContent(const BuildableConfiguration& buildable) {
    // The configuration carries no display name of its own: its id names it, and its id is the
    // name of its miniature.
    return {Translate(EnumHelper::ToLocalizationKey(buildable.Category())), buildable.Id(), buildable.Id(), false};
}

// A skin without a view, or whose view has no name key, still gets its content: #BUILDABLE is then
// replaced by an empty text.
UIRewardDetail::Content UIRewardDetail::SkinContent(const BuildableSkin& skin) {
    const BuildableViewInfo* view = skin.BuildableView();
    const std::string viewName = view && !view->NameKey().empty() ? Translate(view->NameKey()) : std::string();
    return {Translate("IAP/Info/Skin"), Lingwell::LocalizedString::FromKey("IAP/Info/SkinFor").Replace("#BUILDABLE", viewName).ToString(), kSkinIcon,
            false};
}

// Any part may be missing and is then passed over. The temporary mark is set both ways, so a row
// filled again with permanent content loses it.
void UIRewardDetail::Init(const Content& content) {
    _shown = content;
    SetText(_parts.title, content.title);
    SetText(_parts.description, content.description);
    if (_parts.icon) _parts.icon->sprite = content.icon;
    if (_parts.temporaryDisplay) _parts.temporaryDisplay->SetActive(content.temporary);
}

// ---- The reveals ----

namespace {

engine::ui::RectTransform* RectOf(engine::Component* part) {
    return part ? part->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

// The colours are read here because PlaceSharedStart later overwrites them with transparent ones.
// Whoever creates the popup must give the images and texts their final colours before adding the
// animation component.
UIRewardRevealAnimation::UIRewardRevealAnimation(Parts parts) : _shared(parts) {
    // The colours the reveal ends on, as the popup was made.
    if (_shared.fadeBackgroundImage) _fadeBackgroundColor = _shared.fadeBackgroundImage->color;
    if (_shared.backgroundImage) _backgroundColor = _shared.backgroundImage->color;
    if (_shared.bigTitleText) _bigTitleColor = _shared.bigTitleText->color;
    if (_shared.subTitleText) _subTitleColor = _shared.subTitleText->color;
}

UIRewardRevealAnimation::~UIRewardRevealAnimation() = default;

// The lines end at fixed offsets, kLineY up and kLineY down, not at saved positions. GoldLine sets
// up its holders for these same offsets, so a change here must be made there too.
popup_reveal::SidePair UIRewardRevealAnimation::Lines() const {
    return {_shared.topLineImage, _shared.bottomLineImage, {0, kLineY}, {0, -kLineY}};
}

// Takes the saved positions as they are at the time of the call, so it gives the right end places
// once PlaceSharedStart has saved them.
popup_reveal::SidePair UIRewardRevealAnimation::Titles() const {
    return {RectOf(_shared.bigTitleText), RectOf(_shared.subTitleText), _bigTitleTextBasePos, _subTitleTextBasePos};
}

// Puts the shared parts where the reveal starts: transparent, with the lines and titles outside
// the screen. The titles' own positions must be saved before PlaceOutside moves them, or SlideIn
// would have no place to bring them back to.
void UIRewardRevealAnimation::PlaceSharedStart() {
    const engine::Color transparent{1, 1, 1, 0};
    if (_shared.rewardImage) _shared.rewardImage->color = transparent;
    if (_shared.shineImage) _shared.shineImage->color = transparent;
    if (!_basePositionsSaved) {
        // Saved once: a reveal started again before the last one ended finds the titles on the way.
        if (engine::ui::RectTransform* big = RectOf(_shared.bigTitleText)) _bigTitleTextBasePos = big->anchoredPosition;
        if (engine::ui::RectTransform* sub = RectOf(_shared.subTitleText)) _subTitleTextBasePos = sub->anchoredPosition;
        _basePositionsSaved = true;
    }
    if (_shared.bigTitleText) _shared.bigTitleText->color = transparent;
    if (_shared.subTitleText) _shared.subTitleText->color = transparent;
    const float width = popup_reveal::ScreenWidth();
    Lines().PlaceOutside(width);
    Titles().PlaceOutside(width);
    if (_shared.backgroundImage) _shared.backgroundImage->color = {0, 0, 0, 0};
    // Drops just the alpha and keeps the colour, so this image fades in without a change of hue.
    // The background above starts from clear black instead.
    if (_shared.fadeBackgroundImage) _shared.fadeBackgroundImage->color = WithAlpha(_fadeBackgroundColor, 0);
}

// Expects PlaceSharedStart to have run. The two backgrounds are done at 0.3, the lines and titles
// at 0.5, and the shine last, at 0.25 + 0.3 = 0.55. The reward image is left to the derived
// popups, which bring it in each in its own way.
void UIRewardRevealAnimation::PlaySharedTweens() {
    popup_reveal::TintTo(_shared.backgroundImage, _backgroundColor, 0.3f);
    popup_reveal::TintTo(_shared.fadeBackgroundImage, _fadeBackgroundColor, 0.3f);
    if (_shared.shineImage) platform::Tweening::Fade(_shared.shineImage, 1, 0.3f)->SetDelay(0.25f);
    Lines().SlideIn(0.5f);
    Titles().SlideIn(0.5f);
    popup_reveal::TintTo(_shared.bigTitleText, _bigTitleColor, 0.5f);
    popup_reveal::TintTo(_shared.subTitleText, _subTitleColor, 0.5f);
}

UIStorePurchaseAnimationPopup::~UIStorePurchaseAnimationPopup() = default;

popup_reveal::ButtonFlash UIStorePurchaseAnimationPopup::ValidateButton() const {
    return {_parts.validateButton, _parts.flashButtonImage, {0.1f, 1, 1}};
}

// Takes the rows as plain pointers; the rows themselves live under the popup's layouts. Every
// start state is set before OpenAnimation, because the tweens run from the values they find.
void UIStorePurchaseAnimationPopup::InitAnimation(std::vector<UIRewardDetail*> rewardLines) {
    _rewardItemsList = std::move(rewardLines);
    PlaceSharedStart();
    // The picture starts four times too large. OpenAnimation shrinks it to its real size, and the
    // OutBack ease overshoots a little before it settles.
    if (Shared().rewardImage) Shared().rewardImage->transform()->SetLocalScale({4, 4, 4});
    for (UIRewardDetail* line : _rewardItemsList)
        if (line && line->GetParts().canvasGroup) line->GetParts().canvasGroup->alpha = 0;
    ValidateButton().PlaceStart();
    OpenAnimation();
}

void UIStorePurchaseAnimationPopup::OpenAnimation() {
    using platform::Tweening;
    PlaySharedTweens();
    if (engine::ui::Image* reward = Shared().rewardImage) {
        Tweening::Scale(reward->transform(), {1, 1, 1}, 0.5f)->SetEase(platform::Ease::OutBack);
        popup_reveal::TintTo(reward, {1, 1, 1, 1}, 0.5f);
    }
    ValidateButton().Play(0.35f, 0.15f, 0.25f, 0.25f);
    // The rows fade in one after another: row 0 starts at 0.1, row 1 at 0.2 and row 2 at 0.3. A
    // row without a canvas group is passed over but keeps its turn, so the rows after it do not
    // start earlier.
    for (size_t i = 0; i < _rewardItemsList.size(); ++i) {
        UIRewardDetail* line = _rewardItemsList[i];
        engine::ui::CanvasGroup* group = line ? line->GetParts().canvasGroup : nullptr;
        if (!group) continue;
        Tweening::To(line, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, 0.5f)
            ->SetDelay(0.1f * static_cast<float>(i + 1));
    }
}

// Drops the row pointers. The popup's Clear calls this before it destroys the rows, so the list is
// not left pointing at destroyed objects.
void UIStorePurchaseAnimationPopup::StopAnimation() { _rewardItemsList.clear(); }

// The base class saves the shared colours. The tap text belongs to this popup alone, so its colour
// is saved here, for InitAnimation to put back before each reveal.
UIAirlinePassRewardAnimationPopup::UIAirlinePassRewardAnimationPopup(Parts parts) : UIRewardRevealAnimation(parts.shared), _parts(parts) {
    if (_parts.tapText) _tapToContinueColor = _parts.tapText->color;
}

UIAirlinePassRewardAnimationPopup::~UIAirlinePassRewardAnimationPopup() = default;

void UIAirlinePassRewardAnimationPopup::InitAnimation() {
    ++_started;
    PlaceSharedStart();
    if (_parts.tapText) {
        // The tap text's tween loops without end. It has to be killed before the colour is put
        // back, or the old loop would go on changing the alpha beside the new one.
        platform::Tweening::Kill(_parts.tapText);
        _parts.tapText->color = _tapToContinueColor;
    }
    if (_parts.rewardCanvasGroup) _parts.rewardCanvasGroup->alpha = 0;
    if (_parts.canvas) {
        // Off and on again: the canvas is laid out anew for the new content.
        _parts.canvas->SetActive(false);
        _parts.canvas->SetActive(true);
    }
    OpenAnimation();
}

// The panel's group fades in from the start and is done at 0.5. The reward image waits 0.25 and is
// done at 0.75, so the picture comes in after the panel around it.
void UIAirlinePassRewardAnimationPopup::OpenAnimation() {
    using platform::Tweening;
    PlaySharedTweens();
    popup_reveal::TintTo(Shared().rewardImage, {1, 1, 1, 1}, 0.5f, 0.25f);
    if (engine::ui::CanvasGroup* group = _parts.rewardCanvasGroup)
        Tweening::To(this, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, 0.5f);
    if (_parts.tapText) Tweening::Fade(_parts.tapText, 1, 0.8f)->SetLoops(-1, platform::LoopType::Yoyo);
}

void UIAirlinePassRewardAnimationPopup::StopAnimation() {
    // The shine particles of the design have no stand-in here; the pulse ends with the popup.
    if (_parts.tapText) platform::Tweening::Kill(_parts.tapText);
}

// ---- UIStorePurchaseDonePopup ----

namespace {

// Plain path segments only ("folder/name.png"): no empty, "." or ".." segment, no other character
// than letters, digits, "-", "_" and ".".
bool IsPlainPath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    // The bound includes the size so that the empty segment after a closing slash is checked too:
    // "a/" starts its second round at 2, finds nothing there and is refused. In "a/b.png" the
    // segments are "a" and "b.png"; start then becomes 8, past the size of 7, and the loop ends.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        // isalnum is defined for the values of unsigned char. A plain char can be negative for
        // bytes outside ASCII, so it is converted first.
        for (const char c : segment)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// Gives the address to load, or an empty text when there is nothing to load. A relative path is
// checked whole and completed by ImageHost. An absolute address must begin with the host's base
// address; the rest of it is checked, and the address is returned as it came.
std::string UIStorePurchaseDonePopup::PictureAddress(const std::string& imageUrl) {
    // A purchase without a picture is an ordinary case and gives no warning.
    if (imageUrl.empty()) return {};
    const std::string& host = ImageHost::BaseAddress();
    const bool absolute = imageUrl.find("://") != std::string::npos;
    const bool onHost = absolute && !host.empty() && imageUrl.compare(0, host.size(), host) == 0;
    // An absolute address that is not on the host, or that comes while the host's address is
    // empty, leaves the path empty. IsPlainPath refuses an empty path, so it ends in the warning
    // below. The view points into imageUrl and copies nothing.
    const std::string_view path = absolute ? (onHost ? std::string_view(imageUrl).substr(host.size()) : std::string_view())
                                           : std::string_view(imageUrl);
    if (IsPlainPath(path)) return absolute ? imageUrl : ImageHost::AddressOfPath(imageUrl);
    // The catalogue's text decides nothing about where, or what, the game downloads.
    engine::Debug::LogWarning("[Shop] The purchase-done picture is no plain path on the image host, not fetched: " + imageUrl);
    return {};
}

UIStorePurchaseDonePopup::~UIStorePurchaseDonePopup() {
    _imageLoad.Dispose();
    _closing.Dispose();
    // The slot is emptied just while it still points at this popup, so a newer popup that has
    // taken the slot stays registered.
    if (StorePurchaseDonePopupSlot::Get() == this) StorePurchaseDonePopupSlot::Set(nullptr);
}

// The subscriptions end first, so that no picture or closing event comes in while the base class
// takes the popup down.
void UIStorePurchaseDonePopup::OnDestroy() {
    _imageLoad.Dispose();
    _closing.Dispose();
    if (StorePurchaseDonePopupSlot::Get() == this) StorePurchaseDonePopupSlot::Set(nullptr);
    UIRewardPopup::OnDestroy();
}

// Rebuilds the popup for one purchase in a fixed order: old rows out, texts, picture, new rows,
// then the reveal, which needs the finished rows, and the sound. A special pack fills two columns,
// the left one first up to kLeftColumnItems. The other packs use the single bottom column.
void UIStorePurchaseDonePopup::SetContent(const std::string& title, const std::string& description, const std::string& imageUrl, BundleType type,
                                          const std::vector<BundleItem>& items, std::optional<int64_t> duration, bool withFirstPurchaseBonus) {
    Clear();
    SetText(_p.description, description);
    SetBasePopupData(title);
    // The pack's picture, through the image store (hidden while it loads, hidden when it fails;
    // the stand-in look stays when there is nothing to fetch).
    _imageUrl = imageUrl;
    // Ends the load for the previous purchase, so that its picture cannot arrive late and replace
    // the new one.
    _imageLoad.Dispose();
    _imageLoad = LoadRemotePicture(_p.image, PictureAddress(imageUrl));
    std::vector<UIRewardDetail*> created;
    const bool special = type == BundleType::SpecialPack;
    if (_p.bottomLayout) _p.bottomLayout->gameObject()->SetActive(!special);
    if (_p.leftLayout) _p.leftLayout->gameObject()->SetActive(special);
    if (_p.rightLayout) _p.rightLayout->gameObject()->SetActive(special && items.size() > static_cast<size_t>(kLeftColumnItems));
    // The layout and the list are chosen by the same test and must stay in step, because
    // CreateItem takes a row's place from the size of the list. The choice goes by the item's
    // index: an item that gives no row still uses up its turn in the left column, but leaves no
    // gap there.
    for (size_t i = 0; i < items.size(); ++i) {
        engine::Transform* layout = !special ? _p.bottomLayout : (i < static_cast<size_t>(kLeftColumnItems) ? _p.leftLayout : _p.rightLayout);
        std::vector<UIRewardDetail*>& into = !special ? _bottom : (i < static_cast<size_t>(kLeftColumnItems) ? _left : _right);
        if (UIRewardDetail* line = CreateItem(items[i], layout, into, duration, withFirstPurchaseBonus)) created.push_back(line);
    }
    if (_p.animation) _p.animation->InitAnimation(created);
    TriggerAudio(type);
}

void UIStorePurchaseDonePopup::TriggerAudio(BundleType bundleType) {
    if (_p.iapPurchaseAudio) _p.iapPurchaseAudio->Trigger(bundleType);
}

// Makes the row for one item and returns it, or null when the item is not known or no row can be
// made. An id that stands for a currency is settled first, whatever the item's type says. The data
// is looked up before make() runs, so a failed lookup logs an error and leaves no blank row
// behind.
UIRewardDetail* UIStorePurchaseDonePopup::CreateItem(const BundleItem& item, engine::Transform* layout, std::vector<UIRewardDetail*>& into,
                                                     std::optional<int64_t> duration, bool withFirstPurchaseBonus) {
    // The bonus doubles the number shown: 500 becomes 1000. Currency and worker rows use it, while
    // the buildable, blueprint and skin rows take no count.
    const int32_t quantity = withFirstPurchaseBonus ? item.Quantity * 2 : item.Quantity;
    auto make = [&]() -> UIRewardDetail* {
        // The size of the list before the new row is added is the row's index in its column, which
        // the factory needs to place it. The row must therefore be added after this call.
        UIRewardDetail* line = _p.detail ? _p.detail(layout, static_cast<int>(into.size())) : nullptr;
        if (line) into.push_back(line);
        return line;
    };
    auto currencyLine = [&](CurrencyType type) -> UIRewardDetail* {
        const CurrencyInfo* info = CurrencyManager::GetInfo(type);
        if (!info) {
            engine::Debug::LogError("[Shop] No currency of the type shown by the purchase-done popup: " + item.Id);
            return nullptr;
        }
        UIRewardDetail* line = make();
        if (line) line->InitCurrency(*info, quantity);
        return line;
    };
    if (const auto currency = CurrencyTypeOfItemId(item.Id)) return currencyLine(*currency);
    switch (item.ItemType) {
        case PurchasableItemType::Dollar: return currencyLine(CurrencyType::Dollar);
        case PurchasableItemType::HardCurrency: return currencyLine(CurrencyType::HardCurrency);
        case PurchasableItemType::Buildable: {
            const BuildableConfiguration* buildable = GameData::GetBuildableTemplate(PackDetailsRows::WithoutPrefix(item.Id, "Buildable:"));
            if (!buildable) {
                engine::Debug::LogError("[Shop] The purchase-done popup knows no buildable " + item.Id);
                return nullptr;
            }
            UIRewardDetail* line = make();
            if (line) line->InitBuildable(*buildable);
            return line;
        }
        case PurchasableItemType::Workers: {
            UIRewardDetail* line = make();
            // The id "DE" selects the deliverer, any other id the worker. A duration makes the row
            // a temporary one; without it the row is permanent and the 0 has no effect.
            if (line) line->InitWorker(item.Id == "DE", duration.has_value(), quantity, duration ? static_cast<int32_t>(*duration) : 0);
            return line;
        }
        case PurchasableItemType::Blueprint: {
            // A blueprint shows the buildable it unlocks, of the same id (the blueprint holds no
            // buildable name of its own).
            const std::string id = PackDetailsRows::WithoutPrefix(item.Id, "Blueprint:");
            // Both lookups must succeed: the blueprint has to exist, and so does a buildable with
            // its id. If either is missing, the item gets an error and no row.
            const BuildableConfiguration* buildable = GameData::GetBlueprint(id) ? GameData::GetBuildableTemplate(id) : nullptr;
            if (!buildable) {
                engine::Debug::LogError("[Shop] The purchase-done popup knows no blueprint " + item.Id);
                return nullptr;
            }
            UIRewardDetail* line = make();
            if (line) line->InitBuildable(*buildable);
            return line;
        }
        case PurchasableItemType::Skin: {
            const BuildableSkin* skin = GameData::GetBuildableSkin(PackDetailsRows::WithoutPrefix(item.Id, "Skin:"));
            if (!skin) {
                engine::Debug::LogError("[Shop] The purchase-done popup knows no skin " + item.Id);
                return nullptr;
            }
            UIRewardDetail* line = make();
            if (line) line->InitSkin(*skin);
            return line;
        }
        default: break;
    }
    // The cases above all return, so just the types without a case arrive here. A new item type
    // needs a case of its own to get a row.
    engine::Debug::LogError(std::string(kUnsupportedType) + PurchasableItemTypeName(item.ItemType));
    return nullptr;
}

// The animation is stopped first because it holds pointers to the rows that are destroyed next.
// The lists must be emptied as well: their sizes give the index of the next row, so entries left
// behind would push new rows down.
void UIStorePurchaseDonePopup::Clear() {
    if (_p.animation) _p.animation->StopAnimation();
    for (engine::Transform* layout : {_p.bottomLayout, _p.leftLayout, _p.rightLayout}) DestroyChildren(layout);
    _left.clear();
    _right.clear();
    _bottom.clear();
}

void UIStorePurchaseDonePopup::OpenWith(StorePurchaseDonePopupRequest request) {
    _closing.Dispose();
    // A popup already open gives way to the new purchase (its own callback runs as it closes).
    if (IsInStack()) Close();
    Open();
    SetContent(request.title, request.text, request.imageUrl, request.bundleType, request.items, request.durationSeconds,
               request.withFirstPurchaseBonus);
    // Taken out of the request, so that the closing subscription can keep the callback after the
    // request is gone.
    std::function<void()> onClosed = std::move(request.onClosed);
    if (Element()) {
        // Closed once it has left the stack after being in it.
        auto seenInStack = std::make_shared<bool>(false);
        // A false that comes before the popup has entered the stack must not count as closing.
        // With the values false, true, false, just the last one passes. The flag is shared because
        // the filter may be copied, and Take(1) makes the callback run once.
        _closing = rx::Observable<bool>(Element()->IsInStack())
                       .Where([seenInStack](bool inStack) {
                           if (inStack) *seenInStack = true;
                           return !inStack && *seenInStack;
                       })
                       .Take(1)
                       .Subscribe([onClosed](const bool&) {
                           if (onClosed) onClosed();
                       });
    } else if (onClosed) {
        // Without a screen element no closing can be observed, so the callback runs at once and is
        // not lost.
        onClosed();
    }
    if (_playForPlayer) {
        // The popup continues by itself one frame later. In between it may have been destroyed or
        // closed, so both are checked first.
        engine::Ref<UIStorePurchaseDonePopup> self(this);
        rx::NextFrame().Subscribe([self](const rx::Unit&) {
            if (self && self->IsInStack()) self->Continue();
        });
    }
}

void UIStorePurchaseDonePopup::Continue() {
    if (IsInStack()) Close();
}

// ---- The stand-in UI tree ----

namespace {

constexpr float kPanelWidth = 760.0f;
constexpr float kPanelHeight = 520.0f;
constexpr float kLineWidth = 320.0f;
constexpr float kLineHeight = 52.0f;
// The rows of the purchase popup's three layouts start here. Four rows of 52 + 8 take 240 and end
// at 390, above the button, which starts at 520 - 76 = 444.
constexpr float kColumnTop = 150.0f;
constexpr engine::Color kPanelColour{0.12f, 0.20f, 0.36f, 1.0f};
constexpr engine::Color kLineColour{0.19f, 0.29f, 0.47f, 1.0f};
constexpr engine::Color kTemporaryColour{0.95f, 0.62f, 0.15f, 1.0f};
constexpr engine::Color kContinueColour{0.17f, 0.62f, 0.20f, 1.0f};

// Owns the screen element, while the popup and the ElementCanvas get a plain pointer to it. They
// sit on the same root object, so this component must stay there as long as they do.
class StorePurchaseDoneElement : public engine::MonoBehaviour {
public:
    StorePurchaseDoneElement() : element(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIStorePurchaseDonePopup")) {}
    std::unique_ptr<Orvelle::ScreenElement> element;
    std::string TypeName() const override { return "StorePurchaseDoneElement"; }
};

UIRewardDetail* MakeLine(engine::Transform* layout, int index) {
    if (!layout) return nullptr;
    // Rows are placed by their index and not by a layout group: index 2 starts at 2 * (52 + 8) =
    // 120. The index has to be the number of rows already in this layout, or rows would overlap or
    // leave gaps.
    engine::ui::Image* row = stand_in::Fill("UIRewardDetail", layout, 0, static_cast<float>(index) * (kLineHeight + 8), kLineWidth, kLineHeight, kLineColour);
    UIRewardDetail::Parts parts;
    parts.canvasGroup = row->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    parts.icon = stand_in::Fill("_icon", row->transform(), 6, 6, 40, 40, {1, 1, 1, 1});
    parts.title = stand_in::Label("_title", row->transform(), 54, 4, kLineWidth - 60, 22, {}, 17);
    parts.description = stand_in::Label("_description", row->transform(), 54, 26, kLineWidth - 60, 22, {}, 15);
    parts.temporaryDisplay = stand_in::Fill("_temporaryDisplay", row->transform(), kLineWidth - 14, 0, 14, kLineHeight, kTemporaryColour)->gameObject();
    // Stays hidden until Init gets content with the temporary flag.
    parts.temporaryDisplay->SetActive(false);
    return row->gameObject()->AddComponent<UIRewardDetail>(parts);
}

}  // namespace

// Builds the popup's tree under the parent and connects its parts. The order counts: the holder
// comes first, since the popup and the ElementCanvas take its element, and the animation comes
// after the images and texts whose colours it saves.
UIStorePurchaseDonePopup* UIStorePurchaseDonePopup::CreateInScene(engine::Transform* parent, bool playForPlayer) {
    using engine::GameObject;
    auto* canvas = stand_in::HiddenCanvasRoot("UIStorePurchaseDonePopup", parent, 46);
    GameObject* root = canvas->gameObject();
    auto* holder = root->AddComponent<StorePurchaseDoneElement>();

    auto* background = stand_in::Backdrop("Background", root->transform(), {0, 0, 0, 0.75f}, true);
    auto* fade = stand_in::Backdrop("BackgroundFade", root->transform(), {0, 0, 0, 0.2f}, false);

    auto* panelImage = stand_in::CentredPanel("Panel", root->transform(), kPanelWidth, kPanelHeight, kPanelColour, false);
    GameObject* panel = panelImage->gameObject();

    BaseParts base;
    base.title = stand_in::Label("_title", panel->transform(), 24, 18, kPanelWidth - 48, 36, {}, 28);
    Parts parts;
    parts.description = stand_in::Label("_description", panel->transform(), 24, 60, kPanelWidth - 48, 28, {}, 18);
    parts.image = stand_in::Fill("_image", panel->transform(), kPanelWidth / 2 - 30, 92, 60, 50, {0.85f, 0.75f, 0.35f, 1});
    // The left column runs from 40 to 360 and the right one from 400 to 720, which leaves 40 free
    // at both edges of the panel. The bottom column is centred, from 220 to 540, and overlaps
    // both, so SetContent shows either it or the two columns.
    parts.leftLayout = stand_in::Box("_leftLayout", panel->transform(), 40, kColumnTop, kLineWidth, 4 * (kLineHeight + 8))->transform();
    parts.rightLayout = stand_in::Box("_rightLayout", panel->transform(), kPanelWidth - 40 - kLineWidth, kColumnTop, kLineWidth, 4 * (kLineHeight + 8))->transform();
    parts.bottomLayout = stand_in::Box("_bottomLayout", panel->transform(), (kPanelWidth - kLineWidth) / 2, kColumnTop, kLineWidth, 4 * (kLineHeight + 8))->transform();
    parts.detail = MakeLine;
    base.button = stand_in::MakeButton("_button", panel->transform(), (kPanelWidth - 220) / 2, kPanelHeight - 76, 220, 56,
                                       platform::Localization::Translate(kButtonTextKey), kContinueColour);
    base.buttonText = nullptr;
    // MakeButton gives back the button and not its label, so the label is looked for among the
    // children; if there were several texts, the last would win. SetBasePopupData writes the
    // caption through it.
    for (int i = 0; i < base.button->transform()->ChildCount(); ++i)
        if (auto* label = base.button->transform()->GetChild(i)->gameObject()->GetComponent<engine::ui::Text>()) base.buttonText = label;
    // Covers the whole button of 220 by 56 but has alpha 0, so it cannot be seen until the flash
    // of ValidateButton raises it.
    engine::ui::Image* flash = stand_in::Fill("_flashButtonImage", base.button->transform(), 0, 0, 220, 56, {1, 1, 1, 0});

    UIStorePurchaseAnimationPopup::Parts animationParts;
    animationParts.shared.backgroundImage = background;
    animationParts.shared.fadeBackgroundImage = fade;
    // The pack's picture takes the part of the reward image, so it is the one that shrinks into
    // place, and the description takes the part of the subtitle and slides in with the title.
    animationParts.shared.rewardImage = parts.image;
    animationParts.shared.bigTitleText = base.title;
    animationParts.shared.subTitleText = parts.description;
    animationParts.validateButton = base.button->transform();
    animationParts.flashButtonImage = flash;
    parts.animation = root->AddComponent<UIStorePurchaseAnimationPopup>(animationParts);
    root->AddComponent<StudioEventEmitter>();
    parts.iapPurchaseAudio = root->AddComponent<IAPPurchaseAudio>();
    parts.iapPurchaseAudio->_basePackEvent = EventReference::Find(kBasePackEvent);
    parts.iapPurchaseAudio->_specialPackEvent = EventReference::Find(kSpecialPackEvent);

    auto* popup = root->AddComponent<UIStorePurchaseDonePopup>(holder->element.get(), base, std::move(parts));
    popup->_playForPlayer = playForPlayer;
    root->AddComponent<ElementCanvas>(holder->element.get(), canvas, "UIStorePurchaseDonePopupCanvas");
    // Registered last, when the parts are connected, so that whoever reads the slot finds a
    // complete popup.
    StorePurchaseDonePopupSlot::Set(popup);
    return popup;
}

// ---- The airline-pass reward popup ----

UIAirlinePassRewardPopup::~UIAirlinePassRewardPopup() {
    // Another popup may have taken the slot in the meantime; its entry is then left alone.
    if (AirlinePassRewardPopupSlot::Get() == this) AirlinePassRewardPopupSlot::Set(nullptr);
}

void UIAirlinePassRewardPopup::OnDestroy() {
    if (AirlinePassRewardPopupSlot::Get() == this) AirlinePassRewardPopupSlot::Set(nullptr);
    UIRewardPopup::OnDestroy();
}

void UIAirlinePassRewardPopup::OpenWith(const AirlinePassReward& reward, const Airline& airline) {
    Open();
    SetContent(reward, airline);
    if (_playForPlayer) {
        // The popup can be destroyed or closed before the next frame comes. The reference and the
        // stack check cover both.
        engine::Ref<UIAirlinePassRewardPopup> self(this);
        rx::NextFrame().Subscribe([self](const rx::Unit&) {
            if (self && self->IsInStack()) self->Close();
        });
    }
}

void UIAirlinePassRewardPopup::SetContent(const AirlinePassReward& airlinePassReward, const Airline& airline) {
    SetBasePopupData(
        Lingwell::LocalizedString::FromKey(kTitleKey).Replace("#RANK", std::to_string(airlinePassReward.Rank())).ToString());
    // Keeps a pointer to the caller's airline and no copy, so the airline has to live as long as
    // the popup may use it.
    _airline = &airline;
    if (_p.airlineIcon) _p.airlineIcon->sprite = "AirlinesLogoMini/" + airline.SpriteLargeId();
    SetRewardData(airlinePassReward);
}

// Undoes the hiding done by Clear, so the images a reward does not use stay off. An empty sprite
// name still switches the image on.
void UIAirlinePassRewardPopup::ShowPicture(engine::ui::Image* image, const std::string& sprite) {
    if (!image) return;
    image->gameObject()->SetActive(true);
    image->sprite = sprite;
}

// Shows one reward and starts the reveal. Clear runs first because the cases switch on just the
// parts they need and rely on the rest being off. A type without a case logs an error and returns
// false, with the popup left cleared and no reveal started.
bool UIAirlinePassRewardPopup::SetRewardData(const AirlinePassReward& airlinePassReward) {
    Clear();
    const RewardType type = airlinePassReward.GetRewardType();
    Reward* reward = nullptr;
    // GetReward can throw when the reward cannot be found. That is treated like a missing reward:
    // the amount reads "x0" and the rest of the content is still shown.
    try {
        reward = airlinePassReward.GetReward();
    } catch (const std::out_of_range&) {
        reward = nullptr;
    }
    const std::string amount =
        "x" + Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(reward ? reward->Amount() : int64_t{0});
    // For the rewards whose large picture and small icon are the same sprite. The lambda refers to
    // the local amount, so it must not be kept beyond this call.
    auto both = [this, &amount](const std::string& sprite) {
        ShowPicture(_p.currencyImage, sprite);
        ShowPicture(_p.rewardIcon, sprite);
        SetText(_p.rewardText, amount);
    };
    switch (type) {
        case RewardType::Experience: both(ExperienceIconPath); break;
        case RewardType::Currency: {
            // The cast gives null for a missing reward as well as for one of another class. Both
            // then end in an empty sprite name instead of a null access.
            const auto* currency = dynamic_cast<const CurrencyReward*>(reward);
            both(currency && currency->Currency() ? currency->Currency()->IconName() : std::string());
            break;
        }
        case RewardType::InsideWorker: both(DeliveryPath); break;
        case RewardType::OutsideWorker: both(WorkerPath); break;
        case RewardType::Buildable: {
            // The picture comes from the pass reward's own buildable; the reward found above
            // supplies just the amount.
            const BuildableConfiguration* buildable = airlinePassReward._buildable;
            ShowPicture(_p.buildableImage, buildable ? BuildableRewardUI::MiniatureOf(*buildable) : std::string());
            ShowPicture(_p.rewardIcon, DutyFreePath);
            SetText(_p.rewardText, amount);
            break;
        }
        case RewardType::Blueprint: {
            // The grid and the colour set below give the square its blueprint look. Clear takes
            // both back, so the next reward starts from the default look.
            if (_p.blueprintGrid) _p.blueprintGrid->SetActive(true);
            // A blueprint has no miniature of its own here: the buildable of its id stands for it.
            const Blueprint* blueprint = airlinePassReward._blueprint;
            const BuildableConfiguration* buildable = blueprint ? GameData::GetBuildableTemplate(blueprint->Id()) : nullptr;
            // Without a matching buildable, the large picture falls back to the same blueprint
            // sprite as the small icon.
            ShowPicture(_p.buildableImage, buildable ? BuildableRewardUI::MiniatureOf(*buildable) : std::string(BlueprintPath));
            ShowPicture(_p.rewardIcon, BlueprintPath);
            if (_p.rewardBackground) _p.rewardBackground->color = kBlueprintMaterial;
            _blueprintMaterialOn = true;
            SetText(_p.rewardText, "");
            break;
        }
        case RewardType::AircraftModel: {
            // The picture comes from the livery and the name from its model. If either is missing,
            // that part stays empty. The small icon is not used here and remains hidden, as Clear
            // left it.
            const Livery* livery = airlinePassReward._livery;
            const AircraftModel* model = livery ? livery->GetAircraftModel() : nullptr;
            ShowPicture(_p.buildableImage, livery ? livery->Sprite3D() : std::string());
            SetText(_p.rewardText, model ? model->Name() : std::string());
            break;
        }
        case RewardType::BuildableSkin: {
            const BuildableSkin* skin = airlinePassReward._buildableSkin;
            ShowPicture(_p.buildableImage, skin ? skin->Miniature() : std::string());
            SetText(_p.rewardText, skin ? SkinExtensions::GetDisplayName(*skin) : std::string());
            break;
        }
        default: {
            engine::Debug::LogError(kCouldNotSet + Tinkerholt::Extensions::EnumNames<RewardType>::Name(type));
            return false;
        }
    }
    // Comes after the pictures and texts are set, because InitAnimation switches the panel off and
    // on to lay out the new content.
    if (_p.animation) _p.animation->InitAnimation();
    return true;
}

// Brings back the neutral look that SetRewardData builds on: pictures and grid hidden, default
// colour, no running tap text. CreateInScene calls it too, so a new popup does not begin with its
// blank white images showing.
void UIAirlinePassRewardPopup::Clear() {
    if (_p.blueprintGrid) _p.blueprintGrid->SetActive(false);
    for (engine::ui::Image* image : {_p.currencyImage, _p.buildableImage, _p.rewardIcon})
        if (image) image->gameObject()->SetActive(false);
    if (_p.rewardBackground) _p.rewardBackground->color = kRewardDefaultMaterial;
    _blueprintMaterialOn = false;
    if (_p.animation) _p.animation->StopAnimation();
}

namespace {

// Owns the airline-pass popup's screen element in the same way as StorePurchaseDoneElement does
// for the purchase popup.
class AirlinePassRewardElement : public engine::MonoBehaviour {
public:
    AirlinePassRewardElement()
        : element(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIAirlinePassRewardPopup")) {}
    std::unique_ptr<Orvelle::ScreenElement> element;
    std::string TypeName() const override { return "AirlinePassRewardElement"; }
};

constexpr engine::Color kGoldLine{1.0f, 0.84f, 0.25f, 1.0f};

// A gold line across the panel `top` down: centred in a holder of its place, so that the reveal's
// (0, y) puts it there, y above (or below) it.
engine::ui::RectTransform* GoldLine(const std::string& name, engine::Transform* panel, float top, float y) {
    // The holder's place counts downwards while the line's anchoredPosition counts upwards, so the
    // two offsets cancel out. With top 64 and, say, y 100, the holder lies at 164 and the line
    // rises by 100, back to 64. With a negative y the holder lies above and the line drops to its
    // place.
    engine::GameObject* holder = stand_in::Box(name + "Place", panel, 60, top + y, kPanelWidth - 120, 4);
    engine::GameObject* line = engine::GameObject::Create(name, holder->transform());
    auto* rect = line->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {kPanelWidth - 120, 4};
    rect->anchoredPosition = {0, y};
    line->AddComponent<engine::ui::Image>()->color = kGoldLine;
    return rect;
}

}  // namespace

UIAirlinePassRewardPopup* UIAirlinePassRewardPopup::CreateInScene(engine::Transform* parent, bool playForPlayer) {
    using engine::GameObject;
    auto* canvas = stand_in::HiddenCanvasRoot("UIAirlinePassRewardPopup", parent, 46);
    GameObject* root = canvas->gameObject();
    auto* holder = root->AddComponent<AirlinePassRewardElement>();

    UIAirlinePassRewardAnimationPopup::Parts a;
    a.shared.backgroundImage = stand_in::Backdrop("_backgroundImage", root->transform(), {0, 0, 0, 0.75f}, true);
    a.shared.fadeBackgroundImage = stand_in::Backdrop("_fadeBackgroundImage", root->transform(), {0.05f, 0.08f, 0.16f, 0.5f}, false);

    auto* panelImage = stand_in::CentredPanel("_canvas", root->transform(), kPanelWidth, kPanelHeight, kPanelColour, false);
    GameObject* panel = panelImage->gameObject();
    a.canvas = panel;
    a.rewardCanvasGroup = panel->AddComponent<engine::ui::CanvasGroup>();

    BaseParts base;
    base.title = stand_in::Label("_title", panel->transform(), 24, 18, kPanelWidth - 48, 40, {}, 30);
    a.shared.bigTitleText = base.title;
    // The lines frame the content: the upper one at 64 lies below the title, which ends at 58, and
    // the lower one at 424 lies between the reward text, which ends at 408, and the button at 444.
    // Their offsets carry the same signs as in Lines().
    a.shared.topLineImage = GoldLine("_topLineImage", panel->transform(), 64, UIRewardRevealAnimation::kLineY);
    a.shared.bottomLineImage = GoldLine("_bottomLineImage", panel->transform(), 424, -UIRewardRevealAnimation::kLineY);

    Parts parts;
    parts.airlineIcon = stand_in::Fill("_airlineIcon", panel->transform(), 24, 80, 64, 64, {1, 1, 1, 1});
    // The shine: a glow behind the reward's square, showing as its rim.
    a.shared.shineImage = stand_in::Fill("_shineImage", panel->transform(), (kPanelWidth - 260) / 2 - 8, 92, 276, 276, {1, 0.93f, 0.6f, 1});
    // The square covers 250 to 510 across, and the shine 242 to 518, so 8 of the glow show on each
    // side. It is made after the shine, which belongs behind it.
    parts.rewardBackground = stand_in::Fill("_rewardBackground", panel->transform(), (kPanelWidth - 260) / 2, 100, 260, 260, kRewardDefaultMaterial);
    parts.blueprintGrid = stand_in::Fill("_blueprintGrid", parts.rewardBackground->transform(), 10, 10, 240, 240, {0.55f, 0.75f, 1, 0.25f})->gameObject();
    parts.currencyImage = stand_in::Fill("_currencyImage", parts.rewardBackground->transform(), 50, 40, 160, 160, {1, 1, 1, 1});
    // Lies in the same place as the currency picture. SetRewardData shows one of the two, after
    // Clear has hidden both.
    parts.buildableImage = stand_in::Fill("_buildableImage", parts.rewardBackground->transform(), 50, 40, 160, 160, {1, 1, 1, 1});
    // The reveal tints just the currency picture. The buildable picture has no tween of its own
    // and comes in with the panel's canvas group.
    a.shared.rewardImage = parts.currencyImage;
    parts.rewardIcon = stand_in::Fill("_rewardIcon", panel->transform(), (kPanelWidth - 260) / 2, 370, 40, 40, {1, 1, 1, 1});
    parts.rewardText = stand_in::Label("_rewardText", panel->transform(), (kPanelWidth - 260) / 2 + 50, 374, 260, 34, {}, 26);
    a.shared.subTitleText = parts.rewardText;
    base.button = stand_in::MakeButton("_button", panel->transform(), (kPanelWidth - 220) / 2, kPanelHeight - 76, 220, 56,
                                       platform::Localization::Translate(kButtonTextKey), kContinueColour);
    for (int i = 0; i < base.button->transform()->ChildCount(); ++i)
        if (auto* label = base.button->transform()->GetChild(i)->gameObject()->GetComponent<engine::ui::Text>()) base.buttonText = label;
    // The button's caption doubles as the tap text. It must be found before the animation is
    // added, because the animation's constructor saves its colour.
    a.tapText = base.buttonText;
    parts.animation = root->AddComponent<UIAirlinePassRewardAnimationPopup>(a);

    auto* popup = root->AddComponent<UIAirlinePassRewardPopup>(holder->element.get(), base, parts);
    popup->_playForPlayer = playForPlayer;
    popup->Clear();
    root->AddComponent<ElementCanvas>(holder->element.get(), canvas, "UIAirlinePassRewardPopupCanvas");
    AirlinePassRewardPopupSlot::Set(popup);
    return popup;
}

// ---- The airline-unlock reward popup ----

UIAircraftRewardDetail::~UIAircraftRewardDetail() = default;

// General aviation and unknown values have no text here: they log an error and give an empty text,
// which Init then shows.
std::string UIAircraftRewardDetail::GetHaulText(HaulType haulType) {
    switch (haulType) {
        case HaulType::ShortHaul: return Translate("Menus/AirlineUnlock/ShortHaul");
        case HaulType::MediumHaul: return Translate("Menus/AirlineUnlock/MediumHaul");
        case HaulType::LongHaul: return Translate("Menus/AirlineUnlock/LongHaul");
        default: break;
    }
    engine::Debug::LogError("No text for this haul type: " + std::string(haulType == HaulType::GeneralAviation ? "GeneralAviation" : "Unknown"));
    return {};
}

void UIAircraftRewardDetail::Init(const AircraftModel& model, const Airline& airline) {
    if (_parts.aircraftImage) {
        std::string sprite;
        // Takes the model's first livery that belongs to this airline, compared by id and not by
        // pointer. Without a match the sprite name stays empty and is still assigned, so no
        // earlier picture remains.
        for (const Livery* livery : model.Liveries())
            if (livery && livery->GetAirline() && livery->GetAirline()->Id() == airline.Id()) {
                sprite = livery->Sprite3D();
                break;
            }
        _parts.aircraftImage->sprite = sprite;
    }
    SetText(_parts.aircraftName, model.Name());
    const PAXAircraftType* type = model.AircraftType();
    // A model without an aircraft type counts as general aviation, for which GetHaulText logs an
    // error and the haul text stays empty.
    const HaulType haul = type ? type->GetHaulType() : HaulType::GeneralAviation;
    SetText(_parts.haul, GetHaulText(haul));
    if (_parts.haulIcon) _parts.haulIcon->sprite = HaulTypeExtensions::HaulTypeIconToString(haul);
}

UIAirlineUnlockRewardPopup::~UIAirlineUnlockRewardPopup() { _unlocks.Dispose(); }

// The unlock event is not owned by the popup and can go on after it, so the subscription has to
// end with the popup.
void UIAirlineUnlockRewardPopup::OnDestroy() {
    _unlocks.Dispose();
    UIRewardPopup::OnDestroy();
}

// Makes a row for each aircraft model of the airline. Entries without a model are skipped before
// the index is taken from the number of rows made, so they leave no gap in the list.
void UIAirlineUnlockRewardPopup::SetContent(const Airline& airline) {
    Clear();
    SetBasePopupData(Translate(kTitleKey));
    if (_p.airlineImage) _p.airlineImage->sprite = "AirlinesLogo2L/" + airline.SpriteLargeId();
    for (const PAXAircraftModelProbability& entry : airline.AircraftModelProbabilities()) {
        if (!entry.Model() || !_p.aircraftReward) continue;
        if (UIAircraftRewardDetail* line = _p.aircraftReward(_p.layoutGroup, static_cast<int>(_lines.size()))) {
            line->Init(*entry.Model(), airline);
            _lines.push_back(line);
        }
    }
}

// The list has to be emptied together with the layout: its size places the next row, and its
// pointers lead to rows that no longer exist.
void UIAirlineUnlockRewardPopup::Clear() {
    DestroyChildren(_p.layoutGroup);
    _lines.clear();
}

namespace {

class AirlineUnlockRewardElement : public engine::MonoBehaviour {
public:
    AirlineUnlockRewardElement()
        : element(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIAirlineUnlockRewardPopup")) {}
    std::unique_ptr<Orvelle::ScreenElement> element;
    std::string TypeName() const override { return "AirlineUnlockRewardElement"; }
};

UIAircraftRewardDetail* MakeAircraftLine(engine::Transform* layout, int index) {
    if (!layout) return nullptr;
    // Rows are 52 high and 60 apart, so index 2 starts at 120. The layout is 300 high and holds
    // five of them, the last ending at 4 * 60 + 52 = 292.
    engine::ui::Image* row = stand_in::Fill("UIAircraftRewardDetail", layout, 0, static_cast<float>(index) * 60, 440, 52, kLineColour);
    UIAircraftRewardDetail::Parts parts;
    parts.aircraftImage = stand_in::Fill("_aircraftImage", row->transform(), 6, 6, 60, 40, {1, 1, 1, 1});
    parts.aircraftName = stand_in::Label("_aircraftName", row->transform(), 76, 4, 240, 22, {}, 17);
    parts.haul = stand_in::Label("_haul", row->transform(), 76, 26, 240, 22, {}, 15);
    parts.haulIcon = stand_in::Fill("_haulIcon", row->transform(), 400, 10, 32, 32, {1, 1, 1, 1});
    return row->gameObject()->AddComponent<UIAircraftRewardDetail>(parts);
}

}  // namespace

// Unlike the other two popups, this one has no slot, no reveal and no OpenWith: it subscribes to
// the unlocked airlines here and opens itself for each one.
UIAirlineUnlockRewardPopup* UIAirlineUnlockRewardPopup::CreateInScene(engine::Transform* parent, bool playForPlayer) {
    using engine::GameObject;
    auto* canvas = stand_in::HiddenCanvasRoot("UIAirlineUnlockRewardPopup", parent, 46);
    GameObject* root = canvas->gameObject();
    auto* holder = root->AddComponent<AirlineUnlockRewardElement>();
    stand_in::Backdrop("Background", root->transform(), {0, 0, 0, 0.75f}, true);
    GameObject* panel = GameObject::Create("Panel", root->transform());
    auto* panelRect = panel->AddComponent<engine::ui::RectTransform>();
    panelRect->anchorMin = panelRect->anchorMax = panelRect->pivot = {0.5f, 0.5f};
    panelRect->sizeDelta = {kPanelWidth, kPanelHeight};
    panel->AddComponent<engine::ui::Image>()->color = kPanelColour;
    BaseParts base;
    base.title = stand_in::Label("_title", panel->transform(), 24, 18, kPanelWidth - 48, 36, {}, 28);
    Parts parts;
    parts.airlineImage = stand_in::Fill("_airlineImage", panel->transform(), kPanelWidth / 2 - 60, 64, 120, 60, {1, 1, 1, 1});
    // Centred at (760 - 440) / 2 = 160. It reaches from 140 down to 440 and so ends just above the
    // button, which starts at 444.
    parts.layoutGroup = stand_in::Box("_layoutGroup", panel->transform(), (kPanelWidth - 440) / 2, 140, 440, 300)->transform();
    parts.aircraftReward = MakeAircraftLine;
    base.button = stand_in::MakeButton("_button", panel->transform(), (kPanelWidth - 220) / 2, kPanelHeight - 76, 220, 56,
                                       platform::Localization::Translate(kButtonTextKey), kContinueColour);
    for (int i = 0; i < base.button->transform()->ChildCount(); ++i)
        if (auto* label = base.button->transform()->GetChild(i)->gameObject()->GetComponent<engine::ui::Text>()) base.buttonText = label;
    auto* popup = root->AddComponent<UIAirlineUnlockRewardPopup>(holder->element.get(), base, std::move(parts));
    root->AddComponent<ElementCanvas>(holder->element.get(), canvas, "UIAirlineUnlockRewardPopupCanvas");
    // The handler captures this reference instead of the plain pointer, so it can tell when the
    // popup is gone.
    engine::Ref<UIAirlineUnlockRewardPopup> ref(popup);
    // The airline is unlocked and saved before this hears of it: the popup only shows it.
    popup->_unlocks = PlayerAirlinesData::OnAirlineUnlocked().Subscribe([ref, playForPlayer](const std::shared_ptr<PlayerAirlineRow>& row) {
        const Airline* airline = row ? row->Airline() : nullptr;
        // A row without an airline has nothing to show and does not open the popup. When one
        // unlock follows another, the same popup is used again and SetContent clears the rows of
        // the one before.
        if (!ref || !airline) return;
        ref->Open();
        ref->SetContent(*airline);
        // The popup closes by itself one frame later, unless it has been closed or destroyed by
        // then.
        if (playForPlayer)
            rx::NextFrame().Subscribe([ref](const rx::Unit&) {
                if (ref && ref->IsInStack()) ref->Close();
            });
    });
    return popup;
}

}  // namespace airport

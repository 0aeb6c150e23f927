/*
 * Lets the player pick, buy and apply a buildable's skin from a row of tiles. A tile keeps a state
 * that its widgets change, and a subscription to that state redraws the tile and publishes its
 * skin once it becomes selected. The selector builds the tiles and passes their choices on to
 * whichever panel listens. The builder's panel writes a choice to its cards and to the
 * preferences, while the popup applies it to a placed buildable. Both mark the current skin before
 * they subscribe, so that marking it does not count as a choice. The functions at the end assemble
 * the object trees for the tiles and both panels.
 */
#include "game/screens/builder/UIBuildableSkinSelection.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/core/Colors.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/Sprite.h"
#include "game/data/core/StackTraces.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/builder/UIBuilderItem.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/services/airlines/SkinExtensions.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;

// A function-local static, so the pointer exists on first use whatever the order of static
// initialization. It does not own the panel: Awake sets it and OnDestroy clears it.
UIBuilderSkinSelection*& LivePanel() {
    static UIBuilderSkinSelection* live = nullptr;
    return live;
}
const RuntimeReset kReset("screens.UIBuilderSkinSelection", [] { LivePanel() = nullptr; });

// The parts are optional, so null is accepted. SetActive is called only on a real change, which
// keeps repeated refreshes from switching objects needlessly.
void SetShown(GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
// Switches the component's whole object, not just the component. A GameObject* argument prefers
// the plain overload above, so the inner call does not recurse.
template <class T>
void SetShown(T* component, bool shown) {
    if (component) SetShown(component->gameObject(), shown);
}

}  // namespace

// ---- tile ----

const engine::Color UIBuildableSkinItem::FrameNormalColor{1, 1, 1, 0.2f};

UIBuildableSkinItem::UIBuildableSkinItem(Parts parts) : FrameSelecedColor(Colors::HighlightYellow), _parts(parts) {}

UIBuildableSkinItem::~UIBuildableSkinItem() { _subscriptions.Dispose(); }

// The widgets only move the state; the drawing follows from the subscription at the end. Callbacks
// hold a Ref and test it, because an event may arrive after the tile is destroyed.
void UIBuildableSkinItem::Awake() {
    engine::Ref<UIBuildableSkinItem> self(this);
    if (_parts.applyToggle)
        _parts.applyToggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnApplyToggleStateChanged(on);
        });
    // The first click only asks for confirmation. Nothing is charged until the confirm button
    // calls TryPurchaseSkin.
    if (_parts.unlockToggle)
        _parts.unlockToggle->onClick.AddListener([self] {
            if (self) self->SetState(State::TryUnlock);
        });
    if (_parts.confirmUnlockToggle)
        _parts.confirmUnlockToggle->onClick.AddListener([self] {
            if (self) self->TryPurchaseSkin();
        });
    if (_parts.cancelUnlockToggle)
        _parts.cancelUnlockToggle->onClick.AddListener([self] {
            if (self) self->SetState(State::Locked);
        });
    // Later changes only: SetSkin refreshes the first state itself.
    _subscriptions.Add(_currentState.Skip(1).Subscribe([self](const State& state) {
        if (!self) return;
        // The tile is redrawn before the choice goes out, so listeners run against a tile that
        // already shows its new state.
        self->Refresh(state);
        if (state == State::Selected && self->_skin) self->_selected.OnNext(self->_skin);
    }));
}

// The content is filled in before the state is set, since Refresh reads _skin. With null, the old
// texts stay, and Refresh and TryPurchaseSkin return early from then on.
void UIBuildableSkinItem::SetSkin(BuildableSkin* skin) {
    _skin = skin;
    if (!skin) return;
    gameObject()->SetName(skin->Id());
    if (_parts.miniature) _parts.miniature->sprite = skin->Miniature();
    if (_parts.airline) {
        Sprite* logo = skin->IsAirlinePassReward() && skin->Airline() ? skin->Airline()->GetLogoMono() : nullptr;
        _parts.airline->sprite = logo ? logo->Name() : std::string();
    }
    if (_parts.name) _parts.name->SetText(SkinExtensions::GetDisplayName(*skin));
    const std::string price = skin->PurchasePrice().Format(AbbreviationMode::Short);
    if (_parts.unlockPriceText) _parts.unlockPriceText->SetText(price);
    if (_parts.unlockButtonText) _parts.unlockButtonText->SetText(price);
    if (skin->IsAirlinePassReward() && skin->Airline() && !BuildableSkinExtensions::IsUnlocked(*skin) && _parts.unlockRankText) {
        std::string text = Localization::Translate(LockedSkinLocKey);
        const std::string rank = std::to_string(AirlinePassDataRetriever(*skin->Airline()).GetUnlockRank(*skin));
        // Only the first placeholder is replaced, and its length is the 6 in the call: "Rank
        // #VALUE" with rank 12 becomes "Rank 12". A translation without the placeholder is shown
        // as it is.
        if (const size_t at = text.find("#VALUE"); at != std::string::npos) text.replace(at, 6, rank);
        _parts.unlockRankText->SetText(text);
    }
    // A tile never starts as Selected, so filling a row publishes no choice. The mark comes later
    // through Select.
    const State state = BuildableSkinExtensions::IsUnlocked(*skin) ? State::Available : State::Locked;
    // The tile refreshes for its first state even when it equals the one it had.
    _currentState.SetValue(state);
    Refresh(state);
}

// Setting the state redraws and publishes, then the toggle is brought in line for calls that did
// not come from a click on it. If switching it calls back into this method, the isOn test ends the
// recursion. The last Refresh is needed because the frame's colour follows the toggle, which may
// still have been off during the first redraw.
void UIBuildableSkinItem::Select() {
    _currentState.SetValue(State::Selected);
    if (_parts.applyToggle && !_parts.applyToggle->isOn()) _parts.applyToggle->SetIsOn(true);
    Refresh(_currentState.Value());
}

void UIBuildableSkinItem::SetState(State state) { _currentState.SetValue(state); }

// The tiles of a row must share one group, so that switching one toggle on switches the previous
// one off.
void UIBuildableSkinItem::SetToggleGroup(engine::ui::ToggleGroup* group) {
    if (_parts.applyToggle) _parts.applyToggle->SetGroup(group);
}

rx::Disposable UIBuildableSkinItem::Subscribe(std::function<void(BuildableSkin*)> observer) {
    return _selected.Subscribe([observer = std::move(observer)](BuildableSkin* const& skin) { observer(skin); });
}

// The off case matters as much as the on case: a tile that loses the toggle returns to Available,
// so choosing it again is a state change and is published again.
void UIBuildableSkinItem::OnApplyToggleStateChanged(bool on) {
    if (on)
        Select();
    else
        SetState(State::Available);
}

// The skin is unlocked only after the payment went through, and before Select, because Refresh
// asks IsUnlocked whether to show the apply toggle. A bought skin is therefore selected at once. A
// failed payment closes the confirmation and leaves the skin locked.
void UIBuildableSkinItem::TryPurchaseSkin() {
    if (!_skin) return;
    FinancialOperation operation =
        FinancialOperation::FromCurrencyOperation(_skin->PurchasePrice(), FinancialOperationId::BuildableSkinPurchase, FinancialOperationCategory::Default);
    if (FinancialOperationUtils::TryExecute(operation)) {
        BuildableSkinExtensions::Unlock(*_skin);
        Select();
    } else {
        SetState(State::Locked);
    }
}

// Derives the whole look from the state and the skin and changes neither, so it may run any number
// of times. For a purchasable skin that is not owned, Locked shows the unlock button, TryUnlock
// swaps in the confirmation with the price, and cancelling swaps back.
void UIBuildableSkinItem::Refresh(State state) {
    if (!_skin) return;
    const BuildableSkin& skin = *_skin;
    const bool unlocked = BuildableSkinExtensions::IsUnlocked(skin);
    // A free skin counts as owned even without an unlock, so it gets the apply toggle.
    const bool owned = SkinExtensions::IsFree(skin) || unlocked;
    SetShown(_parts.skinApplyContainer, state != State::TryUnlock);
    SetShown(_parts.skinUnlockContainer, state == State::TryUnlock);
    // The name and the airline logo occupy the same place in the tile made by MakeTile, so exactly
    // one of them is shown.
    SetShown(_parts.name, !skin.IsAirlinePassReward());
    SetShown(_parts.airline, skin.IsAirlinePassReward());
    SetShown(_parts.unlockRankText, skin.IsAirlinePassReward() && !unlocked);
    SetShown(_parts.unlockToggle, state == State::Locked && skin.IsPurchasable());
    SetShown(_parts.applyToggle, owned);
    // The colour follows the toggle and not the state, which is why Select refreshes again after
    // switching it.
    if (_parts.frame) _parts.frame->color = _parts.applyToggle && _parts.applyToggle->isOn() ? FrameSelecedColor : FrameNormalColor;
    const std::string price = skin.PurchasePrice().Format(AbbreviationMode::Short);
    if (_parts.unlockPriceText) _parts.unlockPriceText->SetText(price);
    if (_parts.unlockButtonText) _parts.unlockButtonText->SetText(price);
}

// ---- selector ----

void UIBuildableSkinSelector::SetBuildable(Buildable* buildable) {
    // Tiles are rebuilt, not reused. The last choice stays in _selectedSkin, which is one reason
    // Subscribe has to drop the first value.
    _buildable = engine::Ref<Buildable>(buildable);
    Clear();
    CreateItems();
}

// Rebuilds the row for the same buildable, for instance after availability changed. It does not
// mark a tile; SetSelectedSkin has to follow for that.
void UIBuildableSkinSelector::Refresh() {
    Clear();
    CreateItems();
}

// Without a live buildable, its view info or a tile template, the row stays empty.
void UIBuildableSkinSelector::CreateItems() {
    Buildable* buildable = _buildable.Get();
    const BuildableViewInfo* view = buildable ? buildable->ViewInfo() : nullptr;
    if (!view || !_itemPrefab) return;
    engine::Ref<UIBuildableSkinSelector> self(this);
    for (BuildableSkin* skin : view->Skins()) {
        if (!skin || !BuildableSkinExtensions::IsAvailable(*skin)) continue;
        UIBuildableSkinItem* item = _itemPrefab(_itemParent);
        if (!item) continue;
        _disposable.Add(item->Subscribe([self](BuildableSkin* chosen) {
            // Notification is forced because a rebuilt row can yield the very skin the property
            // still holds, and listeners must hear of that choice too.
            if (self) self->_selectedSkin.SetValueAndForceNotify(chosen);
        }));
        item->SetToggleGroup(_toggleGroup);
        item->SetSkin(skin);
        _items.push_back(item);
    }
}

// The subscriptions go first, so destroying tiles cannot publish a choice. A disposed composite
// would dispose whatever is added to it later, hence the new one. Destruction has to be immediate
// because MakeTile places a tile by the parent's child count: with three old tiles still there,
// the first new one would land at x 480 instead of 0.
void UIBuildableSkinSelector::Clear() {
    _disposable.Dispose();
    _disposable = rx::CompositeDisposable();
    for (UIBuildableSkinItem* item : _items)
        if (engine::IsAlive(item)) engine::Object::DestroyImmediate(item->gameObject());
    _items.clear();
}

// Compares ids, not pointers. The match goes through the tile's Select, so anyone already
// subscribed to the selector is notified as with a click.
void UIBuildableSkinSelector::SetSelectedSkin(BuildableSkin* skin) {
    const std::string id = skin ? skin->Id() : std::string();
    for (UIBuildableSkinItem* item : _items)
        if (item && item->Skin() && item->Skin()->Id() == id) {
            item->Select();
            return;
        }
    // Thrown and caught on the spot because std::current_exception() needs an exception being
    // handled. Nothing escapes: the miss is logged and reported, and the row is left without a new
    // mark. A miss can happen because CreateItems leaves out unavailable skins.
    try {
        throw std::out_of_range("No skin tile has the id " + id);
    } catch (const std::out_of_range& error) {
        engine::Debug::LogError(error.what());
        DebugUtils::ReportIssue(BuildableSkinPickerMissingEquippedException(id, std::current_exception(), StackTraces::Current()));
    }
}

rx::Disposable UIBuildableSkinSelector::Subscribe(std::function<void(BuildableSkin*)> observer) {
    // The property hands its current value to a new subscriber. Without the skip, opening a panel
    // would at once apply the skin it already holds as if it had just been chosen.
    return _selectedSkin.Skip(1).Subscribe([observer = std::move(observer)](BuildableSkin* const& skin) { observer(skin); });
}

// ---- the builder's panel ----

UIBuilderSkinSelection* UIBuilderSkinSelection::Instance() { return LivePanel(); }

// Only the canvas is disabled, so the object stays active and Instance finds the panel while it is
// hidden.
void UIBuilderSkinSelection::Awake() {
    LivePanel() = this;
    if (_parts.canvas) _parts.canvas->SetEnabled(false);
}

void UIBuilderSkinSelection::OnDestroy() {
    Dispose();
    // Cleared only if it still points here, so a newer panel that has registered itself is kept.
    if (LivePanel() == this) LivePanel() = nullptr;
}

bool UIBuilderSkinSelection::IsShown() const { return _parts.canvas && _parts.canvas->Enabled(); }

// The order matters. The card copy must exist before RegisterObservables looks for its close
// button, and the current skin is marked before the subscription is made. The panel is shown last,
// once it is filled.
void UIBuilderSkinSelection::Open(UIBuilderItem* item) {
    if (!item) return;
    InitializeBuildableCard(item);
    InitializeSkinSelector(item);
    RegisterObservables();
    Show();
}

void UIBuilderSkinSelection::InitializeBuildableCard(UIBuilderItem* item) {
    // A copy is still here when Open is called again without Hide in between.
    if (UIBuilderItem* old = _builderCardCopy.Get()) engine::Object::DestroyImmediate(old->gameObject());
    // Two cards are tracked: the item the player came from and its copy inside this panel. Without
    // a template there is no copy, but the original still receives the choices.
    _builderCard = engine::Ref<UIBuilderItem>(item);
    UIBuilderItem* copy = _parts.builderItemPrefab ? _parts.builderItemPrefab(_parts.buildableItemHolder) : nullptr;
    _builderCardCopy = engine::Ref<UIBuilderItem>(copy);
    if (!copy) return;
    copy->SetBuildable(item->GetBuildable());
    copy->SwitchToSkinSelectionState();
}

void UIBuilderSkinSelection::InitializeSkinSelector(UIBuilderItem* item) {
    if (!_parts.skinSelector) return;
    // The tiles must exist before one of them can be marked.
    _parts.skinSelector->SetBuildable(item->GetBuildable());
    _parts.skinSelector->SetSelectedSkin(item->SelectedSkin());
}

void UIBuilderSkinSelection::RegisterObservables() {
    engine::Ref<UIBuilderSkinSelection> self(this);
    if (_parts.skinSelector)
        _skinSelectionDisposable.Set(_parts.skinSelector->Subscribe([self](BuildableSkin* skin) {
            if (self) self->OnSkinSelected(skin);
        }));
    auto hide = [self] {
        if (self) self->Hide();
    };
    if (_parts.backButton) {
        engine::ui::Button* back = _parts.backButton;
        const int id = back->onClick.AddListener(hide);
        // The listener's id is kept so that only this one is removed, not others on the same
        // button.
        _backButtonDisposable.Set(rx::Disposable::Create([back = engine::Ref<engine::ui::Button>(back), id] {
            if (back) back->onClick.RemoveListener(id);
        }));
    }
    if (UIBuilderItem* copy = _builderCardCopy.Get(); copy && copy->CloseSkinButton()) {
        engine::ui::Button* close = copy->CloseSkinButton();
        const int id = close->onClick.AddListener(hide);
        // The Ref is essential here: the button belongs to the card copy, and Hide destroys that
        // copy before it disposes this entry. The removal then finds no button and does nothing.
        _closeButtonDisposable.Set(rx::Disposable::Create([close = engine::Ref<engine::ui::Button>(close), id] {
            if (close) close->onClick.RemoveListener(id);
        }));
    }
}

// Copy and original are both updated, so the builder's own card already shows the skin when the
// panel closes. The preference is stored under the buildable's id, so each id remembers its own
// skin. A null skin reaches the cards but is not saved.
void UIBuilderSkinSelection::OnSkinSelected(BuildableSkin* skin) {
    if (UIBuilderItem* copy = _builderCardCopy.Get()) copy->SetSelectedSkin(skin);
    UIBuilderItem* card = _builderCard.Get();
    if (card) card->SetSelectedSkin(skin);
    Buildable* buildable = card ? card->GetBuildable() : nullptr;
    if (buildable && skin) engine::PlayerPrefs::SetString(std::string(UIBuilderItem::kSkinPreferencePrefix) + buildable->BuildableId(), skin->Id());
}

void UIBuilderSkinSelection::Show() {
    if (_parts.canvas) _parts.canvas->SetEnabled(true);
}

// Showing only enables the canvas. After Hide, the card copy and the subscriptions are gone, and
// it takes Open to restore them.
void UIBuilderSkinSelection::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

// Can be called repeatedly: a missing copy is skipped. The tiles remain until the selector is next
// given a buildable.
void UIBuilderSkinSelection::Hide() {
    if (_parts.canvas) _parts.canvas->SetEnabled(false);
    if (UIBuilderItem* copy = _builderCardCopy.Get()) {
        engine::Object::DestroyImmediate(copy->gameObject());
        _builderCardCopy = engine::Ref<UIBuilderItem>();
        _builderCard = engine::Ref<UIBuilderItem>();
    }
    Dispose();
}

// The slots are emptied but stay usable, since the next Open fills them again.
void UIBuilderSkinSelection::Dispose() {
    _skinSelectionDisposable.Clear();
    _backButtonDisposable.Clear();
    _closeButtonDisposable.Clear();
}

// ---- the placed buildable's popup ----

UIBuildableSkinSelectionPopup::~UIBuildableSkinSelectionPopup() {
    _disposable.Dispose();
    // The same guarded steps as in OnDestroy, so running both does no harm. The manager must not
    // keep a pointer to a popup that is gone, nor lose one that has since replaced it.
    if (UIManager::BuildableSkinSelectionPopup() == this) UIManager::SetBuildableSkinSelectionPopup(nullptr);
}

// Registering with the manager is what makes the popup reachable from there. The canvas starts
// disabled, and Open enables it.
void UIBuildableSkinSelectionPopup::Awake() {
    UIPopup::Awake();
    if (_parts.canvas) _parts.canvas->SetEnabled(false);
    UIManager::SetBuildableSkinSelectionPopup(this);
    engine::Ref<UIBuildableSkinSelectionPopup> self(this);
    if (_parts.closeButton)
        _parts.closeButton->onClick.AddListener([self] {
            if (self) self->CloseThroughContainer();
        });
}

void UIBuildableSkinSelectionPopup::OnDestroy() {
    _disposable.Dispose();
    if (UIManager::BuildableSkinSelectionPopup() == this) UIManager::SetBuildableSkinSelectionPopup(nullptr);
    UIPopup::OnDestroy();
}

void UIBuildableSkinSelectionPopup::Open(Buildable* buildable) {
    _selectedBuildable = engine::Ref<Buildable>(buildable);
    UIBuildableSkinSelector* selector = _parts.skinSelector;
    if (selector) {
        selector->SetBuildable(buildable);
        // The current skin first, without a write; then each later choice is applied and saved.
        _disposable.Clear();
        if (buildable) selector->SetSelectedSkin(buildable->Skin());
        engine::Ref<UIBuildableSkinSelectionPopup> self(this);
        _disposable.Set(selector->Subscribe([self](BuildableSkin* skin) {
            if (!self) return;
            // The target is looked up at the moment of the choice, so a buildable that was removed
            // while the popup is open is left alone.
            if (Buildable* target = self->_selectedBuildable.Get()) target->SetSkinAndApply(skin);
        }));
    }
    // Inside a container the popup must be opened by it; without one it opens itself.
    // CloseThroughContainer makes the same distinction.
    if (UIPopupContainer* container = Container())
        container->OpenUiPopup(this, true);
    else
        UIPopup::Open();
    if (_parts.canvas) _parts.canvas->SetEnabled(true);
}

void UIBuildableSkinSelectionPopup::CloseThroughContainer() {
    // A second close, such as a repeated click on the button, ends here.
    if (!IsInStack()) return;
    if (UIPopupContainer* container = Container())
        container->CloseUiPopup(this);
    else
        Close();
}

// Undoes what Open made visible and brings the homepage back. The selector's subscription is kept
// until the next Open or until destruction.
void UIBuildableSkinSelectionPopup::CloseActions() {
    UIPopup::CloseActions();
    if (_parts.canvas) _parts.canvas->SetEnabled(false);
    UIManager::DisplayHomepage();
}

// ---- the stand-in layout ----

namespace {

// Tiles are laid out in steps of 150 + 10 = 160, so a row for four is 640 wide.
constexpr float kTileWidth = 150, kTileHeight = 190, kTileGap = 10;
const engine::Color kTileColor{0.16f, 0.2f, 0.28f, 1};

// Owns the screen element for the popup, which gets only a raw pointer to it. Sitting on the same
// root object ties the element's life to that object.
class ElementHolder : public engine::MonoBehaviour {
public:
    ElementHolder() : element(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIBuildableSkinSelectionPopup")) {}
    std::unique_ptr<Orvelle::ScreenElement> element;
    std::string TypeName() const override { return "ElementHolder"; }
};

GameObject* Panel(GameObject* root, float width, float height, float y) {
    GameObject* panel = GameObject::Create("Panel", root->transform());
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    // Anchors and pivot lie at the bottom centre, so y is the distance from the parent's bottom
    // edge and the panel grows upwards. The popup, with y 16 and height 280, spans 16 to 296.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, y};
    rect->sizeDelta = {width, height};
    auto* image = panel->AddComponent<engine::ui::Image>();
    image->color = builder_ui::kPanelColor;
    // The background takes clicks itself, so they do not reach what lies behind the panel.
    image->raycastTarget = true;
    return panel;
}

// Each panel gets its own toggle group, so a choice in one row does not switch off a tile in the
// other.
UIBuildableSkinSelector* MakeSelector(GameObject* panel, float x, float y) {
    GameObject* row = builder_ui::Box("Tiles", panel->transform(), x, y, 4 * (kTileWidth + kTileGap), kTileHeight);
    auto* group = row->AddComponent<engine::ui::ToggleGroup>();
    return row->AddComponent<UIBuildableSkinSelector>(&UIBuildableSkinSelectionUi::MakeTile, row->transform(), group);
}

}  // namespace

UIBuildableSkinItem* UIBuildableSkinSelectionUi::MakeTile(Transform* parent) {
    // The position comes from the children already present: with two tiles in the row, the third
    // starts at 2 * 160 = 320. The row must therefore hold nothing but tiles.
    const float x = 0 + static_cast<float>(parent ? parent->ChildCount() : 0) * (kTileWidth + kTileGap);
    GameObject* tile = builder_ui::Box("SkinTile", parent, x, 0, kTileWidth, kTileHeight, UIBuildableSkinItem::FrameNormalColor);
    UIBuildableSkinItem::Parts parts;
    parts.frame = tile->GetComponent<engine::ui::Image>();
    // Inset by 5 on every side, so 140 by 180 of the tile is covered and a thin border of the
    // frame stays visible. That border carries the highlight.
    GameObject* inner = builder_ui::Box("Inner", tile->transform(), 5, 5, kTileWidth - 10, kTileHeight - 10, kTileColor);
    Transform* in = inner->transform();
    parts.miniature = builder_ui::Box("_miniature", in, 10, 8, kTileWidth - 30, 60, engine::Color{0.3f, 0.36f, 0.44f, 1})->GetComponent<engine::ui::Image>();
    parts.airline = builder_ui::Box("_airline", in, 10, 74, kTileWidth - 30, 24, engine::Color{1, 1, 1, 1})->GetComponent<engine::ui::Image>();
    parts.name = builder_ui::Label("_name", in, 10, 74, kTileWidth - 30, 24);
    parts.unlockRankText = builder_ui::Label("_unlockRankText", in, 10, 100, kTileWidth - 30, 22, {}, 14);
    GameObject* apply = builder_ui::Box("_skinApplyContainer", in, 0, 120, kTileWidth - 10, 60);
    parts.skinApplyContainer = apply;
    GameObject* toggle = builder_ui::Box("Apply", apply->transform(), 10, 6, kTileWidth - 30, 36, builder_ui::kButtonColor, true);
    parts.applyToggle = toggle->AddComponent<engine::ui::Toggle>();
    builder_ui::Label("Label", toggle->transform(), 8, 6, kTileWidth - 46, 24, Localization::Translate("UI/BuilderUI/SkinSelection/Apply"), 15);
    // Occupies the same rectangle as the apply toggle; Refresh decides which of them is visible.
    parts.unlockToggle = builder_ui::MakeButton("Unlock", apply->transform(), 10, 6, kTileWidth - 30, 36, {});
    // The button's own label serves as the price text, so it is fetched from the children and
    // starts empty until SetSkin fills it.
    parts.unlockButtonText = parts.unlockToggle->gameObject()->GetComponentInChildren<engine::ui::Text>();
    // Overlaps the rank text and the apply container, so it may only be visible in their place. It
    // is hidden below until a click on the unlock button.
    GameObject* confirm = builder_ui::Box("_skinUnlockContainer", in, 0, 100, kTileWidth - 10, 80);
    parts.skinUnlockContainer = confirm;
    parts.unlockPriceText = builder_ui::Label("_unlockPriceText", confirm->transform(), 10, 0, kTileWidth - 30, 22, {}, 15);
    parts.confirmUnlockToggle = builder_ui::MakeButton("Confirm", confirm->transform(), 6, 28, 64, 36,
                                                       Localization::Translate("UI/BuilderUI/SkinSelection/Confirm"), {0.2f, 0.55f, 0.3f, 1});
    parts.cancelUnlockToggle = builder_ui::MakeButton("Cancel", confirm->transform(), 74, 28, 62, 36,
                                                      Localization::Translate("UI/BuilderUI/SkinSelection/Cancel"));
    confirm->SetActive(false);
    // Added last, because the component takes the parts as they are now and Awake attaches
    // listeners to them.
    return tile->AddComponent<UIBuildableSkinItem>(parts);
}

// The card holder ends at x 210 and the tiles run from 220 to 860. As with the tile, the component
// comes last, so that its Awake finds the canvas and can hide it.
UIBuilderSkinSelection* UIBuildableSkinSelectionUi::CreateBuilderPanel(UIBuilderSkinSelection::CardTemplate card) {
    engine::ui::Canvas* canvas = nullptr;
    GameObject* root = builder_ui::CanvasRoot("BuilderSkinSelection", nullptr, 13, &canvas);
    GameObject* panel = Panel(root, 1000, 300, 0);
    UIBuilderSkinSelection::Parts parts;
    parts.canvas = canvas;
    parts.backButton = builder_ui::MakeButton("SkinBack", panel->transform(), 1000 - 120, 10, 100, 34,
                                              Localization::Translate("UI/BuilderUI/SkinSelection/Back"));
    parts.builderItemPrefab = std::move(card);
    parts.buildableItemHolder = builder_ui::Box("CardHolder", panel->transform(), 10, 0, 200, 300)->transform();
    parts.skinSelector = MakeSelector(panel, 220, 60);
    builder_ui::Label("Title", panel->transform(), 220, 14, 400, 30, Localization::Translate("UI/BuilderUI/SkinSelection/Title"), 22);
    return root->AddComponent<UIBuilderSkinSelection>(std::move(parts));
}

UIBuildableSkinSelectionPopup* UIBuildableSkinSelectionUi::CreatePopup() {
    engine::ui::Canvas* canvas = nullptr;
    GameObject* root = builder_ui::CanvasRoot("UIBuildableSkinSelectionPopup", nullptr, 27, &canvas);
    // Must be added before the popup, whose constructor takes the element from it.
    auto* holder = root->AddComponent<ElementHolder>();
    GameObject* panel = Panel(root, 700, 280, 16);
    UIBuildableSkinSelectionPopup::Parts parts;
    parts.canvas = canvas;
    builder_ui::Label("Title", panel->transform(), 16, 12, 400, 30, Localization::Translate("UI/BuilderUI/SkinSelection/Title"), 22);
    parts.closeButton = builder_ui::MakeButton("SkinClose", panel->transform(), 700 - 116, 10, 100, 34,
                                               Localization::Translate("UI/BuilderUI/SkinSelection/Close"));
    parts.skinSelector = MakeSelector(panel, 16, 60);
    return root->AddComponent<UIBuildableSkinSelectionPopup>(holder->element.get(), parts);
}

}  // namespace airport

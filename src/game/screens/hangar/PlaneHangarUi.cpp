/*
 * Runs the plane hangar screen: haul filters with their unlock popup, the aircraft list, details,
 * liveries, and the way in and out. BuildScreen wires it up inactive, then wakes it. Filters write
 * the selected hauls, the setter turns these into listed models and a chosen model, and the
 * details and livery parts follow the chosen model and skin held by PlaneHangarScene. A confirmed
 * unlock buys a level and initializes the filters again, which refreshes the list. The popup
 * callback, haul list and active tab live in one static Shared, reset by kReset.
 */
#include "game/screens/hangar/PlaneHangarUi.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/Livery.h"
#include "game/data/config/MaterialInfo.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "game/data/core/Colors.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/GameData.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/airfield/PlaneHangar.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/host/AirportUtils.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/hangar/PlaneHangarScene.h"
#include "game/screens/hangar/PlaneHangarAircraftList.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/recycler/RecyclerLayout.h"
#include "game/screens/kit/recycler/RecyclerView.h"
#include "game/services/airlines/AircraftModelExtensions.h"
#include "game/services/airlines/SkinExtensions.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using ui_shapes::AddImage;
using ui_shapes::AddLabel;
using ui_shapes::Place;

const engine::Color kPanel{0.08f, 0.1f, 0.14f, 0.9f};
const engine::Color kButton{0.2f, 0.32f, 0.5f, 1};
const engine::Color kLocked{0.25f, 0.22f, 0.22f, 1};
const engine::Color kUnlockable{0.55f, 0.42f, 0.12f, 1};

// What the screen's parts share. The haul list is on the heap so that a reset can swap it whole;
// the group and the setter hold raw pointers to it, so a swap must not happen under a screen in
// use.
struct Shared {
    std::function<void(PlaneHangarHaulTypeFilterUnlockPopup::Result)> callback;
    std::unique_ptr<HaulTypeReactiveListVariable> selectedHaulTypes = std::make_unique<HaulTypeReactiveListVariable>();
    StringReactiveVariable activeTab;
};
Shared& Live() {
    static Shared shared;
    return shared;
}
const RuntimeReset kReset("screens.PlaneHangarUi", [] {
    Live().callback = nullptr;
    // Fresh ones: a scene freed without its OnDestroy leaves its subscribers on the old ones.
    Live().selectedHaulTypes = std::make_unique<HaulTypeReactiveListVariable>();
    Live().activeTab.Property = rx::ReactiveProperty<std::string>(std::string(PlaneHangarSkinSelection::kTabKey));
});

// The search resumes behind the inserted value, so a value that contains the tag is not expanded
// again: "#A" replaced by "x#A" in "#A #A" gives "x#A x#A". The tag must not be empty, as an empty
// one matches anywhere and the loop would not end.
std::string Replace(std::string text, const std::string& tag, const std::string& value) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) text.replace(at, tag.size(), value);
    return text;
}

// Null for a haul without a short name; HaulShortName turns that into an empty text.
const char* HaulShortKey(HaulType haulType) {
    switch (haulType) {
    case HaulType::ShortHaul: return "Config/AircraftTypes/SH";
    case HaulType::MediumHaul: return "Config/AircraftTypes/MH";
    case HaulType::LongHaul: return "Config/AircraftTypes/LH";
    default: return nullptr;
    }
}
std::string HaulShortName(HaulType haulType) {
    const char* key = HaulShortKey(haulType);
    return key ? platform::Localization::Translate(key) : std::string();
}

// A model without an aircraft type counts as general aviation. BuildScreen makes no filter for
// that haul, so the screen's list leaves such a model out.
HaulType HaulOf(const AircraftModel& model) { return model.AircraftType() ? model.AircraftType()->GetHaulType() : HaulType::GeneralAviation; }

// The screen's buttons: the kit's, at the screen's label size.
GameObject* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                      const std::string& text, engine::Color color = kButton) {
    return ui_shapes::AddButton(parent, name, anchor, at, size, text, color, 14)->gameObject();
}


}  // namespace

// ---- filters ----

PlaneHangar* PlaneHangarHaulTypeFilter::FirstPlacedHangar() {
    // Upgrade levels are read from and bought on the first hangar in the registry, however many
    // are placed. Null without a registry or a placed hangar; callers check for it.
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry || registry->PlaneHangars().Count() == 0) return nullptr;
    return registry->PlaneHangars().Get(0);
}

LockState PlaneHangarHaulTypeFilter::InitialStateFor(HaulType haulType) {
    // The level bought is compared with the haul's enum number: at level 2 the hauls numbered 0
    // and 1 are unlocked, and number 2 is unlockable if it is eligible, else locked. Without a
    // hangar no haul is unlocked and eligibility alone decides.
    PlaneHangar* hangar = FirstPlacedHangar();
    const PlaneHangarHaulTypeUpgrade* upgrade = hangar ? hangar->HaulType() : nullptr;
    if (upgrade && static_cast<int>(haulType) < upgrade->Level()) return LockState::Unlocked;
    return AirportUtils::IsEligible(haulType) ? LockState::Unlockable : LockState::Locked;
}

void PlaneHangarHaulTypeFilter::OnEnable() {
    // Only an unlocked filter can be toggled; the subscription in _following keeps the toggle in
    // step with the state.
    _following = _state.Subscribe([this](const LockState& state) {
        if (_toggle) _toggle->interactable = state == LockState::Unlocked;
    });
}

// Runs again after a purchase: the filters are initialized anew each time, while _subscribed keeps
// the listeners from being added twice. The filters come before the subscriptions, and the
// selection is recomputed last, from the final states.
void PlaneHangarHaulTypeFilterGroup::Initialize() {
    InitializeFilters();
    if (!_subscribed) {
        _subscribed = true;
        for (PlaneHangarHaulTypeFilter* filter : _filters) {
            if (!filter) continue;
            if (filter->_toggle)
                filter->_toggle->onValueChanged.AddListener([this, filter](bool isOn) {
                    // A toggle changed while its filter is not unlocked must not enter the
                    // selection.
                    if (filter->State() == LockState::Unlocked) OnFilterSelected(isOn, filter->_haulType);
                });
            // The first change to Unlocked after subscription recomputes the selection.
            _subscriptions.Add(filter->_state.Skip(1).Subscribe([this](const LockState& state) {
                if (state == LockState::Unlocked) UpdateSelectedHaulTypes();
            }));
        }
    }
    UpdateSelectedHaulTypes();
}

void PlaneHangarHaulTypeFilterGroup::InitializeFilters() {
    if (_filters.empty())
        for (PlaneHangarHaulTypeFilter* filter : GetComponentsInChildren<PlaneHangarHaulTypeFilter>(true)) _filters.push_back(filter);
    for (PlaneHangarHaulTypeFilter* filter : _filters)
        if (filter) filter->Initialize();
}

void PlaneHangarHaulTypeFilterGroup::OnFilterSelected(bool isOn, HaulType haulType) {
    if (isOn) _activeFilters.insert(haulType);
    else _activeFilters.erase(haulType);
    UpdateSelectedHaulTypes();
}

void PlaneHangarHaulTypeFilterGroup::UpdateSelectedHaulTypes() {
    if (!_selectedHaulTypes) return;
    // No filter switched on means no restriction. With short and medium haul unlocked and none on,
    // both are selected; medium switched on leaves medium alone; switched off again, both return.
    if (_activeFilters.empty()) _selectedHaulTypes->SetValues(GetUnlockedHaulTypes());
    else _selectedHaulTypes->SetValues(_activeFilters);
}

std::vector<HaulType> PlaneHangarHaulTypeFilterGroup::GetUnlockedHaulTypes() const {
    std::vector<HaulType> unlocked;
    for (const PlaneHangarHaulTypeFilter* filter : _filters)
        if (filter && filter->State() == LockState::Unlocked) unlocked.push_back(filter->_haulType);
    return unlocked;
}

// ---- unlock ----

void PlaneHangarHaulTypeFilterUnlockPopup::SetCallback(std::function<void(Result)> callback) { Live().callback = std::move(callback); }
// True while a popup result is awaited; the screen's Escape handling reads it so that the key does
// not close the hangar under the popup.
bool PlaneHangarHaulTypeFilterUnlockPopup::HasCallback() { return static_cast<bool>(Live().callback); }

void PlaneHangarHaulTypeFilterUnlockPopup::Awake() {
    if (!_screenElement) return;
    // Follows the element from now on (the current value skipped); the popup starts closed.
    _following = _screenElement->IsInStack().Skip(1).DistinctUntilChanged().Subscribe([this](const bool& inStack) {
        if (_canvas) _canvas->SetEnabled(inStack);
        if (inStack) OnOpen();
        else OnClose();
    });
    if (_canvas) _canvas->SetEnabled(false);
}

void PlaneHangarHaulTypeFilterUnlockPopup::OnOpen() {
    if (_textMesh) _textMesh->SetText(ContentText());
}

void PlaneHangarHaulTypeFilterUnlockPopup::OnClose() {
    // The stored callback is taken out and cleared before it runs, so closing uses it up even if
    // it stores a new one. A popup closed by other means than its buttons thus reports Failure.
    std::function<void(Result)> callback = std::move(Live().callback);
    Live().callback = nullptr;
    if (callback) callback(Result::Failure);
}

void PlaneHangarHaulTypeFilterUnlockPopup::OnConfirm() {
    PlaneHangar* hangar = PlaneHangarHaulTypeFilter::FirstPlacedHangar();
    PlaneHangarHaulTypeUpgrade* upgrade = hangar ? hangar->HaulType() : nullptr;
    // The hangar is looked up again rather than kept from the opening. A missing hangar or upgrade
    // and a failed purchase all report Failure, and the popup closes in any case.
    const bool bought = upgrade && upgrade->TryUpgrade(FinancialOperationCategory::Management);
    if (Live().callback) {
        // A copy, so that the function stays alive if the callback replaces the stored one. The
        // stored one remains for OnClose, which calls it with Failure; a callback must bear a
        // Failure after a Success, as OnResult does by ignoring it.
        std::function<void(Result)> callback = Live().callback;
        callback(bought ? Result::Success : Result::Failure);
    }
    Close();
}

void PlaneHangarHaulTypeFilterUnlockPopup::OnCancel() {
    if (Live().callback) {
        std::function<void(Result)> callback = Live().callback;
        callback(Result::Failure);
    }
    Close();
}

void PlaneHangarHaulTypeFilterUnlockPopup::Close() {
    // Closing the element leads to OnClose through the subscription made in Awake. A popup not in
    // the stack gets no such change, so OnClose is called directly to release the callback.
    if (_screenElement && _screenElement->IsInStack().Value()) _screenElement->Close();
    else OnClose();
}

std::string PlaneHangarHaulTypeFilterUnlockPopup::ContentText() {
    PlaneHangar* hangar = PlaneHangarHaulTypeFilter::FirstPlacedHangar();
    const PlaneHangarHaulTypeUpgrade* upgrade = hangar ? hangar->HaulType() : nullptr;
    const PlaneHangarHaulTypeUpgradeLevel* next = upgrade ? upgrade->GetNextLevel() : nullptr;
    if (!next) return std::string();
    std::string text = platform::Localization::Translate("UI/PlaneHangar/UpgradePopup/Content");
    // The translated text can carry the tags #PRICE and #HAUL. "#HAUL for #PRICE" with a price of
    // 5M and the haul name MH becomes "MH for 5M"; a text without the tags stays as it is.
    text = Replace(text, "#PRICE", next->PurchasePrice().Format(AbbreviationMode::Short));
    return Replace(text, "#HAUL", HaulShortName(next->HaulType()));
}

bool PlaneHangarHaulTypeFilterUnlock::OnPointerClick() {
    if (!_filter || !_popup || !_popup->_screenElement || _filter->State() != LockState::Unlockable) return false;
    // Without a placed hangar, or with every level bought, there is nothing to buy: no popup.
    PlaneHangar* hangar = PlaneHangarHaulTypeFilter::FirstPlacedHangar();
    const PlaneHangarHaulTypeUpgrade* upgrade = hangar ? hangar->HaulType() : nullptr;
    if (!upgrade || !upgrade->GetNextLevel()) {
        engine::Debug::Log("[PlaneHangar] No haul-type level left to buy: the unlock popup stays closed");
        return false;
    }
    // Stored before Open, so a result is awaited from the moment the popup shows. The callback
    // holds this object by raw pointer, so the object must live until the popup closes or the
    // state is reset.
    PlaneHangarHaulTypeFilterUnlockPopup::SetCallback([this](PlaneHangarHaulTypeFilterUnlockPopup::Result result) { OnResult(result); });
    _popup->_screenElement->Open(ScreenLayer::AlwaysOnTop);
    return true;
}

void PlaneHangarHaulTypeFilterUnlock::OnResult(PlaneHangarHaulTypeFilterUnlockPopup::Result result) {
    if (result != PlaneHangarHaulTypeFilterUnlockPopup::Result::Success) return;
    // Every filter's state again from the levels bought: the player gets the level paid for.
    if (_group) _group->Initialize();
    else if (_filter) _filter->SetState(LockState::Unlocked);
}

// ---- the list ----

std::vector<const AircraftModel*> PlaneHangarHaulTypeFilterSetter::GetAircraftModels(const std::vector<HaulType>& haulTypes) {
    // Keeps the order of GameData, which becomes the order of the rows. No hauls give no models.
    std::vector<const AircraftModel*> models;
    for (const AircraftModel* model : GameData::AllAircraftModels()) {
        if (!model) continue;
        if (std::find(haulTypes.begin(), haulTypes.end(), HaulOf(*model)) != haulTypes.end()) models.push_back(model);
    }
    return models;
}

// The first unlocked model in list order, or null when all are locked or the list is empty. The
// models must not be null, as GetAircraftModels guarantees.
const AircraftModel* PlaneHangarHaulTypeFilterSetter::GetFirstSelectedAircraft(const std::vector<const AircraftModel*>& models) {
    for (const AircraftModel* model : models)
        if (AircraftModelExtensions::IsUnlocked(*model)) return model;
    return nullptr;
}

void PlaneHangarHaulTypeFilterSetter::OnEnable() {
    if (!_selectedHaulTypes) return;
    // An add, a remove or a reset rebuilds the list in full. The Refresh at the end takes in what
    // was selected before this part was enabled.
    const auto& items = _selectedHaulTypes->Items();
    _subscriptions.Add(items.ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<HaulType>&) { Refresh(); }));
    _subscriptions.Add(items.ObserveRemove().Subscribe([this](const rx::CollectionRemoveEvent<HaulType>&) { Refresh(); }));
    _subscriptions.Add(items.ObserveReset().Subscribe([this](const rx::Unit&) { Refresh(); }));
    Refresh();
}

void PlaneHangarHaulTypeFilterSetter::Refresh() {
    std::vector<HaulType> haulTypes;
    const auto& items = _selectedHaulTypes->Items();
    for (int i = 0; i < items.Count(); ++i) haulTypes.push_back(items.Get(i));
    FilterList(haulTypes);
}

void PlaneHangarHaulTypeFilterSetter::FilterList(const std::vector<HaulType>& haulTypes) {
    const std::vector<const AircraftModel*> models = GetAircraftModels(haulTypes);
    _listed = models;
    if (models.empty()) {
        if (_adapter) _adapter->Clear();
        return;  // the selection stays
    }
    const AircraftModel* selected = PlaneHangarScene::SelectedModel().Value();
    // A chosen model that is still listed is kept; otherwise the first unlocked one is chosen, or
    // none when the listed ones are all locked. Changing from medium to short haul thus moves the
    // choice to the first unlocked short-haul model.
    if (!selected || std::find(models.begin(), models.end(), selected) == models.end())
        PlaneHangarScene::SelectedModel().SetValue(GetFirstSelectedAircraft(models));
    if (_adapter) _adapter->RefreshWithFilterList(models);
    if (PlaneHangarScene::SelectedModel().Value() && _recyclerView) {
        // The scroll has to wait until the list has updated its cells. Calls left from an earlier
        // filter change are dropped, and the models are captured by value because this function's
        // vector is gone when the call runs.
        _recyclerView->ClearPostUpdateViewsCalls();
        _recyclerView->AddPostUpdateViewsCall([this, models] { SetScrollAfterApplyFilter(models); });
    }
}

void PlaneHangarHaulTypeFilterSetter::SetScrollAfterApplyFilter(const std::vector<const AircraftModel*>& models) {
    const AircraftModel* selected = PlaneHangarScene::SelectedModel().Value();
    const auto found = std::find(models.begin(), models.end(), selected);
    if (!selected || found == models.end() || !_recyclerView) return;
    // The adapter makes one row per model in the same order, so the index in models is the row
    // position. With row 7 the last visible, index 12 scrolls and index 3 does not.
    const int index = static_cast<int>(found - models.begin());
    // Down only: a chosen model above the visible cells stays where it is.
    QuenbyRV::ViewHolder* last = _recyclerView->GetLastVisibleViewHolder();
    if (last && last->AdapterPosition() < index) {
        _recyclerView->ScrollToPosition(index);
        // Called from within the list's update, which does not follow its own scroll: the cells
        // are laid out again on the next one.
        _recyclerView->SetViewsDirty();
    }
}

// Searches just the cells currently laid out, so a model scrolled out of view gives null. So does
// a locked one, whose cell is of the other type and has no button.
engine::ui::Button* PlaneHangarHaulTypeFilterSetter::ButtonOf(const AircraftModel& model) const {
    if (!_recyclerView || !_recyclerView->GetLayout()) return nullptr;
    for (const auto& [position, holder] : _recyclerView->GetLayout()->Views()) {
        auto* cell = dynamic_cast<PlaneHangarAircraftSelectionItemUnlocked*>(holder);
        if (cell && cell->Model() && cell->Model()->Id() == model.Id()) return cell->_button;
    }
    return nullptr;
}

namespace plane_hangar_list {

PlaneHangarHaulTypeFilterSetter* Create(engine::Transform* parent, engine::Vector2 at, float height, HaulTypeReactiveListVariable* selectedHaulTypes) {
    // Built inactive so that its parts are set before they wake; the caller activates it.
    GameObject* list = GameObject::Create("AircraftList", parent);
    list->SetActive(false);
    Place(list, {0, 1}, at, {kCellWidth, height});
    list->AddComponent<engine::ui::RectMask2D>();
    GameObject* content = GameObject::Create("Content", list->transform());
    auto* scroll = list->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content->AddComponent<engine::ui::RectTransform>();
    scroll->inertia = false;
    auto* adapter = list->AddComponent<PlaneHangarAircraftSelectionAdapter>();
    // The list gets the scene's own selection variable, so a click on a cell reaches the details
    // and the liveries without passing through the setter.
    adapter->_unlockedView = UnlockedTemplate(adapter->_unlockedViewType, &PlaneHangarScene::SelectedModel());
    adapter->_lockedView = LockedTemplate(adapter->_lockedViewType);
    auto* layout = list->AddComponent<QuenbyRV::LinearLayout>();
    layout->_spacing = kSpacing;
    layout->_orientation = QuenbyRV::Axis::Vertical;
    layout->_expandingDirection = QuenbyRV::Direction::End;
    auto* recycler = list->AddComponent<QuenbyRV::RecyclerView>();
    auto* setter = list->AddComponent<PlaneHangarHaulTypeFilterSetter>();
    // The setter reads these from its OnEnable on, so they have to be set while the list is
    // inactive.
    setter->_adapter = adapter;
    setter->_recyclerView = recycler;
    setter->_selectedHaulTypes = selectedHaulTypes;
    return setter;
}

}  // namespace plane_hangar_list

// ---- banner and details ----

std::string PlaneHangarAircraftInfo::WithUnit(int64_t value, const char* unitKey) {
    // The number, one space and the translated unit: 850 with the unit text "km" gives "850 km".
    return Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(value) + " " + platform::Localization::Translate(unitKey);
}

// A null model is skipped and the last model's details stay. A null skin is passed on, as it has
// to hide the banner.
void PlaneHangarAircraftInfo::Awake() {
    _subscriptions.Add(PlaneHangarScene::SelectedModel().Property.Subscribe([this](const AircraftModel* const& model) {
        if (model) OnAircraftModelSelected(*model);
    }));
    _subscriptions.Add(PlaneHangarScene::SelectedSkin().Property.Subscribe([this](const Livery* const& livery) { OnAircraftSkinSelected(livery); }));
}

void PlaneHangarAircraftInfo::OnAircraftModelSelected(const AircraftModel& model) {
    if (_modelName) _modelName->SetText(model.Name());
    if (_haulType) _haulType->SetText(HaulShortName(HaulOf(model)));
    if (_descriptionText) _descriptionText->SetText(model.DescriptionKey().empty() ? std::string() : platform::Localization::Translate(model.DescriptionKey()));
    if (_speedText) _speedText->SetText(WithUnit(model.MaxSpeed(), "Unit/Speed/Short"));
    if (_rangeText) _rangeText->SetText(WithUnit(model.MaxRange(), "Unit/Distance/Short"));
    if (_altitudeText) _altitudeText->SetText(WithUnit(model.MaxAltitude(), "Unit/Altitude/Short"));
    if (_capacityText) _capacityText->SetText(Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(model.Pax()));
}

void PlaneHangarAircraftInfo::OnAircraftSkinSelected(const Livery* livery) {
    if (!_logoBanner) return;
    const Airline* airline = livery ? livery->Airline() : nullptr;
    // Hidden for no livery and for one without an airline; the sprite then stays as it was.
    _logoBanner->gameObject()->SetActive(airline != nullptr);
    if (airline) _logoBanner->sprite = std::string(Airline::kLogoLargeFolder) + airline->SpriteId();
}

// ---- liveries ----

std::string PlaneHangarSkinSelection::ItemName(const Livery& livery) {
    if (!livery.DisplayNameKey().empty()) return SkinExtensions::GetDisplayName(livery);
    if (const Airline* airline = livery.Airline()) return airline->BaseName();
    return platform::Localization::Translate(kDefaultLiveryKey);
}

std::vector<const Livery*> PlaneHangarSkinSelection::GetAircraftSkins(const AircraftModel& model) {
    std::vector<const Livery*> skins;
    // The default livery leads the list and is taken without the availability check. The others
    // follow in the model's order, without repeats by id: default A with liveries A, B, B, all
    // available, gives A, B.
    if (model.DefaultLivery()) skins.push_back(model.DefaultLivery());
    for (const Livery* livery : model.Liveries()) {
        if (!livery || !LiveryExtensions::IsAvailable(*livery)) continue;
        const bool repeated = std::any_of(skins.begin(), skins.end(), [livery](const Livery* listed) { return listed->Id() == livery->Id(); });
        if (!repeated) skins.push_back(livery);
    }
    return skins;
}

void PlaneHangarSkinSelection::Awake() {
    _subscriptions.Add(PlaneHangarScene::SelectedModel().Property.Subscribe([this](const AircraftModel* const& model) { OnAircraftModelSelected(model); }));
    _subscriptions.Add(PlaneHangarScene::SelectedSkin().Property.Subscribe([this](const Livery* const& livery) {
        // No skin leaves both the remembered choice and the marks alone; OnAircraftModelSelected
        // paints the marks itself.
        if (!livery) return;
        if (const AircraftModel* model = PlaneHangarScene::SelectedModel().Value()) _selectedSkinByModel[model] = livery;
        PaintSelection();
    }));
    if (_activeTabKey)
        _subscriptions.Add(_activeTabKey->Property.Select([](const std::string& key) { return key == kTabKey; })
                               .DistinctUntilChanged()
                               .Subscribe([this](const bool& open) {
                                   // Switches the canvas and not the object, so the selection goes
                                   // on following the model while another tab is open.
                                   if (_canvas) _canvas->SetEnabled(open);
                               }));
}

void PlaneHangarSkinSelection::OnAircraftModelSelected(const AircraftModel* model) {
    // Destroyed at once, so old and new items do not stand in the container together. _items and
    // _skins belong together by index and are cleared together.
    for (GameObject* item : _items) engine::Object::DestroyImmediate(item);
    _items.clear();
    _skins.clear();
    if (!model) {
        if (_canvas) _canvas->SetEnabled(false);
        return;
    }
    _skins = GetAircraftSkins(*model);
    // The items need _skins, and the marks need both the items and the chosen skin, hence this
    // order. Painting here does not rely on SetValue raising a change when the skin is the same as
    // before.
    CreateItems();
    SelectInitialSkin();
    PaintSelection();
}

void PlaneHangarSkinSelection::CreateItems() {
    // Without a container there are skins but no items, which is why the loops over both lists
    // check both sizes.
    if (!_itemContainer) return;
    float x = 0;
    for (const Livery* livery : _skins) {
        const bool unlocked = LiveryExtensions::IsUnlocked(*livery);
        const engine::Color paint = livery->GetMaterialInfo() ? livery->GetMaterialInfo()->GetColor() : engine::Color::white;
        GameObject* item = AddButton(_itemContainer, "Livery_" + livery->Id(), {0, 1}, {x, 0}, {110, 70}, ItemName(*livery), {0.15f, 0.17f, 0.22f, 1});
        GameObject* swatch = GameObject::Create("Miniature", item->transform());
        Place(swatch, {0.5f, 0}, {0, 6}, {80, 24});
        engine::ui::Image* miniature = AddImage(swatch, paint, false);
        miniature->sprite = livery->Sprite3D();
        if (!unlocked) {
            // Dimmed, with its lock; a tap chooses nothing.
            miniature->color = engine::Color{paint.r, paint.g, paint.b, 0.5f};
            GameObject* lock = GameObject::Create("Lock", item->transform());
            Place(lock, {1, 1}, {-4, -4}, {18, 18});
            AddImage(lock, {0.7f, 0.7f, 0.7f, 1}, false);
        }
        GameObject* selected = GameObject::Create("BackgroundSelected", item->transform());
        Place(selected, {0.5f, 1}, {0, 0}, {110, 4});
        AddImage(selected, Colors::SelectedColor, false);
        selected->SetActive(false);
        // The lock state is captured when the item is made, so a livery unlocked later can be
        // chosen once the items are made anew. The click just sets the skin; the subscription in
        // Awake remembers it and moves the mark.
        item->GetComponent<engine::ui::Button>()->onClick.AddListener([livery, unlocked] {
            if (unlocked) PlaneHangarScene::SelectedSkin().SetValue(livery);
        });
        _items.push_back(item);
        // The item width of 110 and a gap of 8: items start at 0, 118 and 236. Six of them end at
        // 5 * 118 + 110 = 700, the full width BuildScreen gives the container.
        x += 118;
    }
}

void PlaneHangarSkinSelection::SelectInitialSkin() {
    const AircraftModel* model = PlaneHangarScene::SelectedModel().Value();
    const Livery* choice = nullptr;
    // A livery chosen earlier for this model wins; else the first unlocked one in the order of
    // _skins, where the default leads. With none unlocked the skin becomes null, which also hides
    // the airline banner.
    if (auto found = _selectedSkinByModel.find(model); found != _selectedSkinByModel.end()) choice = found->second;
    if (!choice)
        for (const Livery* livery : _skins)
            if (LiveryExtensions::IsUnlocked(*livery)) {
                choice = livery;
                break;
            }
    PlaneHangarScene::SelectedSkin().SetValue(choice);
}

void PlaneHangarSkinSelection::PaintSelection() {
    const Livery* selected = PlaneHangarScene::SelectedSkin().Value();
    for (size_t i = 0; i < _items.size() && i < _skins.size(); ++i) {
        engine::Transform* mark = _items[i]->transform()->Find("BackgroundSelected");
        if (mark) mark->gameObject()->SetActive(selected && selected->Id() == _skins[i]->Id());
    }
}

engine::ui::Button* PlaneHangarSkinSelection::ButtonOf(const Livery& livery) const {
    for (size_t i = 0; i < _items.size() && i < _skins.size(); ++i)
        if (_skins[i]->Id() == livery.Id()) return _items[i]->GetComponent<engine::ui::Button>();
    return nullptr;
}

// ---- the screen ----

void PlaneHangarScreenElementHandler::Awake() {
    _planeHangar = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "PlaneHangar");
    // Popups are closed before the hangar opens its own flow. The subscription comes last: the
    // element reports its current value first, and before opening that value, not in the stack,
    // would request the unload at once.
    UIManager::CloseAllUiPopups(false);
    _planeHangar->OpenInNewFlow(ScreenLayer::Background);
    if (_canvas) _canvas->SetEnabled(true);
    HideHudBars();
    _subscriptions.Add(_planeHangar->IsInStack().Subscribe([this](const bool& inStack) {
        // Just a note for Update, which does the unloading, so the scene is not taken down from
        // inside the stack's own notification.
        if (!inStack && !_unloadDone) _unloadRequested = true;
    }));
}

void PlaneHangarScreenElementHandler::Update() {
    // Escape belongs to the unlock popup while that waits for a result. Closing here sets
    // _unloadRequested through the subscription, so the unload below can follow in the same call.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && _planeHangar && _planeHangar->IsInStack().Value() &&
        !PlaneHangarHaulTypeFilterUnlockPopup::HasCallback())
        _planeHangar->Close();
    if (!_unloadRequested || _unloadDone) return;
    _unloadDone = true;
    if (_canvas) _canvas->SetEnabled(false);
    ShowHudBars();
    PlaneHangarScene::UnloadScene().Subscribe([](const rx::Unit&) { engine::Debug::Log("[PlaneHangar] Closed: the airport is back"); });
}

void PlaneHangarScreenElementHandler::HideHudBars() {
    // Notes just the bars it switched off itself. A bar that was missing or already hidden is left
    // out, so leaving the hangar does not show something hidden before it opened.
    for (const char* name : kHudBars) {
        GameObject* bar = GameObject::Find(name);
        auto* canvas = bar ? bar->GetComponent<engine::ui::Canvas>() : nullptr;
        if (!canvas || !canvas->Enabled()) continue;
        canvas->SetEnabled(false);
        _hiddenHud.emplace_back(canvas);
    }
}

void PlaneHangarScreenElementHandler::ShowHudBars() {
    // A bar may have been destroyed meanwhile, hence the references that are checked for null. The
    // emptied list makes a second call, from OnDestroy after Update, do nothing.
    for (const engine::Ref<engine::ui::Canvas>& canvas : _hiddenHud)
        if (engine::ui::Canvas* alive = canvas.Get()) alive->SetEnabled(true);
    _hiddenHud.clear();
}

void PlaneHangarScreenElementHandler::OnDestroy() {
    ShowHudBars();
    // Disposed before the close, so that closing the element does not request an unload from a
    // handler that is being destroyed.
    _subscriptions.Dispose();
    if (_planeHangar && _planeHangar->IsInStack().Value()) _planeHangar->Close();
}

void OpenPlaneHangarButton::OnClick() {
    if (_running) return;
    _running = true;
    if (_button) _button->interactable = false;
    // On completion the button stays off for one more second of unscaled time, so the game's time
    // scale does not change the wait: completed at 20.0, it is ready at 21.0.
    PlaneHangarScene::LoadScene().Subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {},
                                            [this] { _readyAt = engine::Time::UnscaledTime() + 1.0; });
}

void OpenPlaneHangarButton::Update() {
    if (_running && _readyAt >= 0 && engine::Time::UnscaledTime() >= _readyAt) {
        _running = false;
        _readyAt = -1;
        if (_button) _button->interactable = true;
    }
    // Not over an open window: the window stays drawn and the hangar would mix with it.
    const bool windowOpen = UIManager::IsScreenOpened();
    // The key works without the homepage being visible, unlike the button, but not with the hangar
    // loaded or a window open.
    if (engine::Input::GetKeyDown(engine::KeyCode::H) && !PlaneHangarScene::IsLoaded() && !windowOpen) {
        engine::Debug::Log("[Window] Key H: opening the plane hangar");
        OnClick();
    }
    const bool shown = UIManager::HomePageElement().IsVisible().Value() && !PlaneHangarScene::IsLoaded() && !windowOpen;
    if (_canvas && _canvas->Enabled() != shown) _canvas->SetEnabled(shown);
}

namespace {

// Builds the whole screen under an inactive root, so that the parts wake with their pointers set
// when the last line activates it. New wiring has to go before that line; activating the list
// earlier does not wake it, as its root is still inactive.
void BuildScreen(engine::Scene) {
    GameObject* root = GameObject::Create("PlaneHangarScreen");
    auto* rootRect = root->AddComponent<engine::ui::RectTransform>();
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // Over the HUD's bars, under the unlock popup.
    canvas->sortingOrder = 30;
    root->SetActive(false);

    // Filters along the top.
    GameObject* filters = GameObject::Create("HaulTypeFilters", root->transform());
    Place(filters, {0, 1}, {20, -96}, {560, 50});
    auto* group = filters->AddComponent<PlaneHangarHaulTypeFilterGroup>();
    group->_selectedHaulTypes = Live().selectedHaulTypes.get();

    // The unlock popup, on top.
    GameObject* popupRoot = GameObject::Create("HaulTypeUnlockPopup", root->transform());
    auto* popupRect = popupRoot->AddComponent<engine::ui::RectTransform>();
    popupRect->anchorMin = {0, 0};
    popupRect->anchorMax = {1, 1};
    popupRect->sizeDelta = {0, 0};
    auto* popupCanvas = popupRoot->AddComponent<engine::ui::Canvas>();
    popupCanvas->sortingOrder = 40;
    GameObject* popupPanel = GameObject::Create("Panel", popupRoot->transform());
    Place(popupPanel, {0.5f, 0.5f}, {0, 0}, {520, 220});
    AddImage(popupPanel, {0.1f, 0.12f, 0.18f, 0.97f}, true);
    auto* popup = popupRoot->AddComponent<PlaneHangarHaulTypeFilterUnlockPopup>();
    // The popup holds a plain pointer to its element, so the elements are kept in a vector that is
    // not freed. They keep their addresses when it grows; each build of the screen adds one.
    static auto* popupElements = new std::vector<std::unique_ptr<Orvelle::ScreenElement>>();
    popupElements->push_back(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "PlaneHangarUnlockPopup"));
    popup->_screenElement = popupElements->back().get();
    popup->_canvas = popupCanvas;
    popup->_textMesh = AddLabel(popupPanel->transform(), "Content", {20, -20}, {480, 100}, "", 16);
    AddButton(popupPanel->transform(), "Confirm", {1, 0}, {-20, 20}, {160, 44}, "Confirm")
        ->GetComponent<engine::ui::Button>()
        ->onClick.AddListener([popup] { popup->OnConfirm(); });
    AddButton(popupPanel->transform(), "Cancel", {0, 0}, {20, 20}, {160, 44}, "Cancel")
        ->GetComponent<engine::ui::Button>()
        ->onClick.AddListener([popup] { popup->OnCancel(); });

    // The order of the hauls also sets the order of group->_filters. The step is the width of 170
    // and a gap of 16: 0, 186 and 372, the last ending at 542 of 560.
    float x = 0;
    for (HaulType haul : {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul}) {
        GameObject* object = GameObject::Create(std::string("Filter_") + (haul == HaulType::ShortHaul ? "SH" : haul == HaulType::MediumHaul ? "MH" : "LH"),
                                                filters->transform());
        Place(object, {0, 1}, {x, 0}, {170, 46});
        engine::ui::Image* background = AddImage(object, kButton, true);
        auto* toggle = object->AddComponent<engine::ui::Toggle>();
        GameObject* mark = GameObject::Create("Mark", object->transform());
        Place(mark, {0, 0}, {0, 0}, {170, 5});
        toggle->SetGraphic(AddImage(mark, Colors::SelectedColor, false));
        AddLabel(object->transform(), "Label", {10, -12}, {150, 24}, HaulShortName(haul), 15);
        auto* filter = object->AddComponent<PlaneHangarHaulTypeFilter>();
        filter->_haulType = haul;
        filter->_toggle = toggle;
        group->_filters.push_back(filter);
        // The unlock area over a filter that is not unlocked; its colour follows the state.
        GameObject* area = GameObject::Create("UnlockArea", object->transform());
        Place(area, {0, 0}, {0, 0}, {170, 46});
        // Fully transparent, yet it gives the button something to be hit on, in front of the
        // toggle. Once the filter is unlocked the area goes inactive and clicks reach the toggle.
        AddImage(area, {0, 0, 0, 0}, true);
        auto* unlock = area->AddComponent<PlaneHangarHaulTypeFilterUnlock>();
        unlock->_filter = filter;
        unlock->_group = group;
        unlock->_popup = popup;
        area->AddComponent<engine::ui::Button>()->onClick.AddListener([unlock] { unlock->OnPointerClick(); });
        filter->_state.Subscribe([background, area](const LockState& state) {
            background->color = state == LockState::Unlocked ? kButton : state == LockState::Unlockable ? kUnlockable : kLocked;
            area->SetActive(state != LockState::Unlocked);
        });
        x += 186;
    }

    // The list on the left.
    GameObject* list = plane_hangar_list::Create(root->transform(), {20, -156}, 360, Live().selectedHaulTypes.get())->gameObject();
    list->SetActive(true);

    // The banner and details on the right.
    GameObject* info = GameObject::Create("AircraftInfo", root->transform());
    Place(info, {1, 1}, {-20, -96}, {380, 300});
    AddImage(info, kPanel, false);
    auto* details = info->AddComponent<PlaneHangarAircraftInfo>();
    details->_modelName = AddLabel(info->transform(), "ModelName", {14, -10}, {260, 30}, "", 22);
    details->_haulType = AddLabel(info->transform(), "HaulType", {280, -14}, {90, 24}, "", 14);
    GameObject* logo = GameObject::Create("LogoBanner", info->transform());
    Place(logo, {0, 1}, {14, -46}, {160, 40});
    details->_logoBanner = AddImage(logo, {1, 1, 1, 1}, false);
    details->_descriptionText = AddLabel(info->transform(), "Description", {14, -96}, {350, 60}, "", 13);
    details->_speedText = AddLabel(info->transform(), "Speed", {14, -160}, {350, 22}, "", 14);
    details->_rangeText = AddLabel(info->transform(), "Range", {14, -186}, {350, 22}, "", 14);
    details->_altitudeText = AddLabel(info->transform(), "Altitude", {14, -212}, {350, 22}, "", 14);
    details->_capacityText = AddLabel(info->transform(), "Capacity", {14, -238}, {350, 22}, "", 14);

    // The livery tab along the bottom, with its tab button.
    GameObject* tab = AddButton(root->transform(), "LiveriesTab", {0.5f, 0}, {-290, 196}, {140, 36}, "Liveries");
    // The button, the look and the underline share the activeTab variable: a click sets the key
    // and the others follow it, as does the canvas of the livery panel.
    auto* tabButton = tab->AddComponent<ToggleSelectedKeyTab>();
    tabButton->_activeTabKey = &Live().activeTab;
    tabButton->_setKeyValue = PlaneHangarSkinSelection::kTabKey;
    tab->GetComponent<engine::ui::Button>()->onClick.AddListener([tabButton] { tabButton->OnClick(); });
    // The tab's look follows the key: its icon yellow and the tab underlined while it is active.
    GameObject* icon = GameObject::Create("Icon", tab->transform());
    Place(icon, {1, 0.5f}, {-10, 0}, {14, 14});
    auto* tabLook = tab->AddComponent<SwapSkinOnKeyTabSelection>();
    tabLook->_activeTabKey = &Live().activeTab;
    tabLook->_targetTabKey = PlaneHangarSkinSelection::kTabKey;
    tabLook->_selectedIconImage = AddImage(icon, engine::Color::white, false);
    tabLook->_iconNormalSelectedColor = true;
    GameObject* underline = GameObject::Create("Selected", tab->transform());
    Place(underline, {0, 0}, {0, 0}, {140, 4});
    AddImage(underline, Colors::SelectedColor, false);
    auto* tabMark = tab->AddComponent<ShowOnKeyTabSelection>();
    tabMark->_activeTabKey = &Live().activeTab;
    tabMark->_targetTabKey = PlaneHangarSkinSelection::kTabKey;
    tabMark->_toShow = underline;
    GameObject* liveries = GameObject::Create("LiverySelection", root->transform());
    Place(liveries, {0.5f, 0}, {0, 96}, {720, 90});
    auto* liveryCanvas = liveries->AddComponent<engine::ui::Canvas>();
    // One above the screen's 30 and below the popup's 40. A canvas of its own lets the tab hide
    // the panel by itself.
    liveryCanvas->sortingOrder = 31;
    AddImage(liveries, kPanel, false);
    GameObject* items = GameObject::Create("Items", liveries->transform());
    Place(items, {0, 1}, {10, -10}, {700, 70});
    auto* selection = liveries->AddComponent<PlaneHangarSkinSelection>();
    selection->_itemContainer = items->transform();
    selection->_canvas = liveryCanvas;
    selection->_activeTabKey = &Live().activeTab;

    // Back to the airport.
    auto* handler = root->AddComponent<PlaneHangarScreenElementHandler>();
    handler->_canvas = canvas;
    AddButton(root->transform(), "BackToAirport", {0, 0}, {20, 96}, {140, 44}, "Back")
        ->GetComponent<engine::ui::Button>()
        ->onClick.AddListener([handler] {
            // Only closes the element; the handler's Update then brings the HUD back and unloads
            // the scene, the same way as for Escape.
            if (handler->_planeHangar) handler->_planeHangar->Close();
        });
    root->SetActive(true);
}

}  // namespace

void PlaneHangarUi::CreateInScene(const PlaneHangarCameraInfo* cameraInfo) {
    // The screen itself is not built here: BuildScreen is handed over as a callback. What is built
    // is the opener's button.
    PlaneHangarScene::Install(cameraInfo);
    PlaneHangarScene::SetScreenBuilder(&BuildScreen);
    if (Live().activeTab.Value().empty()) Live().activeTab.SetValue(PlaneHangarSkinSelection::kTabKey);

    GameObject* root = GameObject::Create("OpenPlaneHangarHud");
    auto* rect = root->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // With the HUD's other openers (airlines, contracts): below the builder's panel (12), which
    // opens over the homepage and would otherwise have the button drawn over its first card.
    canvas->sortingOrder = 11;
    GameObject* button = ui_shapes::AddButton(root->transform(), "OpenPlaneHangarButton", {0, 0}, {20, 150}, {120, 40}, "Hangar", kButton,
                                              ui_shapes::kHomepageFontSize)
                             ->gameObject();
    auto* open = root->AddComponent<OpenPlaneHangarButton>();
    open->_button = button->GetComponent<engine::ui::Button>();
    open->_canvas = canvas;
    open->_button->onClick.AddListener([open] { open->OnClick(); });
}

// False when the hangar was loaded already. Otherwise the answer is the state right after the
// request, so a load that has not finished by then gives false too. The opener's button and its
// wait are not involved.
bool PlaneHangarUi::Open() {
    if (PlaneHangarScene::IsLoaded()) return false;
    PlaneHangarScene::LoadScene().Subscribe([](const rx::Unit&) {});
    return PlaneHangarScene::IsLoaded();
}

}  // namespace airport

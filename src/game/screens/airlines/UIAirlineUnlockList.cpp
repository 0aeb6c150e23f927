/*
 * Builds and runs the airline list screen: locked and unlocked cells in a recycled list, filter
 * toggles, a popup of pass rewards, the badge counts and the HUD button. CreateViewList reads the
 * player's records and sorts them, a filter hands a subset to the adapter, the adapter picks the
 * cell kind from each record, and binding fills the cell through its Init. An unlock goes the
 * other way: the cell asks PlayerAirlinesData, then tells the adapter to replace it. The view list
 * must be current before a filter or SetToggleEnabled runs, since both read it. CreateInScene
 * wires everything and sets the live pointer that Instance returns.
 */
#include "game/screens/airlines/UIAirlineUnlockList.h"

#include <algorithm>
#include <set>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/Livery.h"
#include "game/data/core/Colors.h"
#include "game/data/core/GameData.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/save/rows/AirlinePassRewardRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/UIAirlineUnlockRequirement.h"
#include "game/screens/kit/recycler/RecyclerLayout.h"
#include "game/screens/kit/recycler/RecyclerView.h"
#include "game/services/airlines/AirlineExtensions.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/ElementCanvas.h"
#include "game/screens/kit/TabLight.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

const engine::Color kPanel{0.08f, 0.1f, 0.14f, 0.94f};
const engine::Color kCell{0.14f, 0.17f, 0.23f, 1};
const engine::Color kLockedCell{0.2f, 0.16f, 0.16f, 1};
const engine::Color kButton{0.2f, 0.32f, 0.5f, 1};
constexpr float kWindowWidth = 900, kWindowHeight = window_layout::kContentHeight;
// 860 is the 900-wide window less the 20 left free on each side of the list.
constexpr float kCellWidth = 860, kCellHeight = 120;

// Returned by reference so that CreateInScene can set it and the runtime reset can clear it. It
// stays null until a screen has been created, so callers test Instance() first.
UIAirlineUnlockList*& Live() {
    static UIAirlineUnlockList* live = nullptr;
    return live;
}
UIBuildableShowcasePopup*& LivePopup() {
    static UIBuildableShowcasePopup* live = nullptr;
    return live;
}
// Clears both live pointers together, so that Instance() on either class gives null rather than an
// object of an earlier run.
const RuntimeReset kReset("screens.UIAirlineUnlockList", [] {
    Live() = nullptr;
    LivePopup() = nullptr;
});

// Without a funnel manager there is no funnel, so the toggles stay free and PutAirlineFirst does
// nothing.
bool FunnelInProgress() {
    FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

// Whether a live event names the airline.
bool IsTemporary(const Airline* airline) {
    // An airline counts as temporary as soon as one event lists its id. The events are scanned
    // afresh at each call, so the answer follows the events held at that moment.
    if (!airline) return false;
    for (const std::shared_ptr<LiveEvent>& event : LiveEventManager::GetEvents()) {
        if (!event) continue;
        const std::vector<std::string>& ids = event->AirlineIds();
        if (std::find(ids.begin(), ids.end(), airline->Id()) != ids.end()) return true;
    }
    return false;
}

using ui_shapes::AddImage;
using ui_shapes::Place;
using ui_shapes::AddLabel;

// The screen's buttons: the kit's, at the screen's label size.
GameObject* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                      const std::string& text, engine::Color color = kButton) {
    return ui_shapes::AddButton(parent, name, anchor, at, size, text, color, 14)->gameObject();
}

engine::ui::Toggle* AddToggle(engine::Transform* parent, const std::string& name, float x, const std::string& text) {
    // The tabs are 150 wide and CreateInScene places them 160 apart (20, 180, 340, 500, 660),
    // which leaves 10 between neighbours.
    GameObject* object = GameObject::Create(name, parent);
    Place(object, {0, 1}, {x, -56}, {150, 34});
    engine::ui::Image* image = AddImage(object, kButton, true);
    auto* toggle = object->AddComponent<engine::ui::Toggle>();
    GameObject* mark = GameObject::Create("Mark", object->transform());
    Place(mark, {0, 0}, {0, 0}, {150, 4});
    // The toggle's graphic is the 4-high strip, not the tab's background, so the background stays
    // visible whether the toggle is on or off.
    toggle->SetGraphic(AddImage(mark, Colors::SelectedColor, false));
    AddLabel(object->transform(), "Label", {8, -6}, {134, 24}, text, 14);
    // The bar's tabs light as the shop's do, the one on.
    object->AddComponent<TabLight>(image, toggle);
    return toggle;
}

// The cell's shared parts: its background, the airline's name, the favourite toggle, the haul mark.
GameObject* CellRoot(GameObject& root, engine::Color color) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->sizeDelta = {kCellWidth, kCellHeight};
    AddImage(&root, color, true);
    // The binding in UIAirlineUnlockItem::Awake looks this holder up on the cell and gives it the
    // airline's id at each bind.
    root.AddComponent<AirlineUnlockPathHolder>();
    return &root;
}

// Fills the fields both cell kinds inherit. It has to run before the cell wakes, because Awake
// adds the favourite listener only if _favorite is already set.
void AddSharedParts(UIAirlineUnlockItem& item, GameObject& root) {
    item._name = AddLabel(root.transform(), "AirlineName", {12, -10}, {300, 26}, "", 18);
    GameObject* favorite = GameObject::Create("Favorite", root.transform());
    Place(favorite, {1, 1}, {-10, -10}, {30, 30});
    AddImage(favorite, {0.3f, 0.3f, 0.34f, 1}, true);
    item._favorite = favorite->AddComponent<engine::ui::Toggle>();
    GameObject* mark = GameObject::Create("Mark", favorite->transform());
    Place(mark, {0.5f, 0.5f}, {0, 0}, {18, 18});
    engine::ui::Image* star = AddImage(mark, Colors::YellowColor, false);
    star->sprite = "Icons/SP_Icon_Favorite";
    // The star is the toggle's graphic, so it marks a favourite while the grey square behind it
    // stays as the clickable area.
    item._favorite->SetGraphic(star);
    GameObject* haul = GameObject::Create("HaulType", root.transform());
    Place(haul, {0, 1}, {320, -12}, {22, 22});
    item._haulType = AddImage(haul, kButton, false);
    item._haulType->sprite = "Icons/SP_Icon_Airlines";
}

std::string CostText(const Airline& airline) {
    // An airline without an unlock currency falls back to sprite 0. The result is the price with
    // separators, a space, then the currency's sprite tag.
    const int spriteIndex = airline.UnlockCurrency() ? airline.UnlockCurrency()->SpriteAtlasIndex() : 0;
    return Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(static_cast<int32_t>(airline.UnlockPrice())) + " " +
           SpriteAtlasExtensions::ToSpriteTag(spriteIndex, true);
}

}  // namespace

// ---- badges ----

int AirlineNotificationManager::PassBadgeCount(const PlayerAirlineRow& row) {
    // A record whose airline is missing has no pass to count, so it gets no badge. Below, a
    // negative count is raised to 0.
    if (!row.Airline()) return 0;
    const AirlinePassDataRetriever& pass = row.PassData();
    return std::max(0, pass.RewardsToCollect(pass.GetCurrentRank()));
}

// The badge is 1 only between becoming unlockable and being unlocked, so it goes back to 0 once
// the player has unlocked the airline.
int AirlineNotificationManager::UnlockBadgeCount(const PlayerAirlineRow& row) { return row.IsUnlockable() && !row.IsUnlocked() ? 1 : 0; }

// Ties the badge trees to the player's records: each relevant change recounts the badge and stores
// it under the airline's id. The callbacks capture the tree pointers by value, so the trees have
// to outlive the subscriptions; CreateInScene keeps them in statics for that.
void AirlineNotificationManager::OnGameReady() {
    const std::vector<Airline*> farmable = GameData::FarmableAirlines();
    for (const AirlineRowPtr& row : PlayerAirlinesData::Airlines()) {
        // Only farmable airlines get badges; empty records and the other airlines are passed over.
        if (!row || std::find(farmable.begin(), farmable.end(), row->Airline()) == farmable.end()) continue;
        // The callbacks hold the record weakly. A strong pointer would make a cycle, since the
        // record owns the property, the property holds the callback, and the callback would hold
        // the record.
        std::weak_ptr<PlayerAirlineRow> weak = row;
        const std::string id = row->AirlineId();
        NotificationBadgeTreeElement* pass = _airlinePassMap;
        NotificationBadgeTreeElement* unlock = _airlineUnlockMap;
        if (pass)
            _subscriptions.Add(row->_passExperience.Subscribe([weak, id, pass](const int64_t&) {
                // The new experience value itself is ignored: the count is worked out again from
                // the whole record, as it depends on the rank reached and the rewards collected.
                if (const AirlineRowPtr live = weak.lock()) pass->AddOrUpdate(id, PassBadgeCount(*live));
            }));
        // One callback serves both properties because UnlockBadgeCount reads both. Watching only
        // the unlockable flag would leave the badge at 1 after an unlock.
        if (unlock) {
            auto update = [weak, id, unlock](const bool&) {
                if (const AirlineRowPtr live = weak.lock()) unlock->AddOrUpdate(id, UnlockBadgeCount(*live));
            };
            _subscriptions.Add(row->IsUnlockableProperty().Subscribe(update));
            _subscriptions.Add(row->isUnlocked.Subscribe(update));
        }
    }
}

// ---- adapter ----

uint32_t UIAirlineUnlockAdapter::GetItemViewType(int position) {
    // The kind is read from the record at the time of asking, not stored. That is why an unlock
    // has to notify the adapter: the same record then asks for the other cell. An empty record
    // gets the locked kind.
    const AirlineRowPtr& row = _items.Get(position);
    return row && row->IsUnlocked() ? kUnlockedViewType : kLockedViewType;
}

void UIAirlineUnlockAdapter::SetItems(const std::vector<AirlineRowPtr>& airlines) {
    _items.Clear();
    for (const AirlineRowPtr& row : airlines) _items.Add(row);
}

// Moves one airline to the top of what is shown, only while a funnel runs. An id that is not in
// the current filter leaves the order as it is.
void UIAirlineUnlockAdapter::PutAirlineFirst(const std::string& airlineId) {
    if (!FunnelInProgress() || _items.Count() == 0) return;
    // The records are copied out first, because SetItems clears the store they come from before
    // filling it again.
    std::vector<AirlineRowPtr> rows;
    for (int i = 0; i < _items.Count(); ++i) rows.push_back(_items.Get(i));
    const auto found = std::find_if(rows.begin(), rows.end(), [&airlineId](const AirlineRowPtr& row) { return row && row->AirlineId() == airlineId; });
    if (found == rows.end()) return;
    // Rotating only up to the found record moves it to the front and keeps the others in order:
    // with A, B, C, D and C asked for, the result is C, A, B, D.
    std::rotate(rows.begin(), found, found + 1);
    SetItems(rows);
}

// ---- cells ----

void UIAirlineUnlockItem::Awake() {
    // The list's adapter is an ancestor of the cell. Unlock uses it later to have this cell
    // replaced.
    _adapter = GetComponentInParent<UIAirlineUnlockAdapter>(true);
    if (_favorite)
        _favorite->onValueChanged.AddListener([this](bool on) {
            // Writes the record only when the value differs, so a toggle that merely repeats the
            // record's state causes no change and no rebuild of the list.
            if (_playerAirline && _playerAirline->FavoriteAirline() != on) _playerAirline->SetFavorite(on);
        });
    engine::Ref<UIAirlineUnlockItem> self(this);
    // Cells are reused, so this runs for each record the cell is given in turn. The virtual Init
    // at the end fills what is particular to the locked or unlocked kind.
    _binding = ObserveBindData<AirlineRowPtr>().Subscribe([self](const AirlineRowPtr& row) {
        UIAirlineUnlockItem* item = self.Get();
        // An empty record or one without an airline is ignored, and the cell keeps what it showed
        // before.
        if (!item || !row || !row->Airline()) return;
        // Set before Init, because CheckForNotifications, which the unlocked kind's Init calls,
        // reads the record from this field.
        item->_playerAirline = row;
        if (item->_name) item->_name->SetText(row->Airline()->Id());
        // Set without notifying: this only shows the record's state, and the listener above is
        // meant for the player's own clicks.
        if (item->_favorite) item->_favorite->SetIsOnWithoutNotify(row->FavoriteAirline());
        if (auto* holder = item->GetComponent<AirlineUnlockPathHolder>()) holder->SetPath(row->AirlineId());
        item->Init(row, *row->Airline());
    });
}

void UIAirlineUnlockItem::OnDestroy() { _binding.Dispose(); }

void UIAirlineUnlockItemLocked::Awake() {
    // The base part runs first, as it finds the adapter and starts the binding that the locked
    // cell relies on.
    UIAirlineUnlockItem::Awake();
    if (_openUnlockPanelButton) _openUnlockPanelButton->onClick.AddListener([this] { OpenUnlockPanel(); });
    if (_cancelUnlockButton) _cancelUnlockButton->onClick.AddListener([this] { CloseUnlockPanel(); });
    // The confirm button takes a callback with a result, so it learns whether the unlock went
    // through; the other two buttons have plain click listeners.
    if (_confirmUnlockButton) _confirmUnlockButton->SetCallback([this] { return Unlock(); });
}

void UIAirlineUnlockItemLocked::OnDestroy() {
    // The subscription and the tween both point at this cell's objects, so they are stopped before
    // the base class drops the binding.
    _unlockableDisposable.Dispose();
    if (_openSequence) _openSequence->Kill();
    UIAirlineUnlockItem::OnDestroy();
}

void UIAirlineUnlockItemLocked::Init(const AirlineRowPtr& row, const Airline& airline) {
    const std::string cost = CostText(airline);
    if (_unlockCost) _unlockCost->SetText(cost);
    if (_unlockConfirmationCost) _unlockConfirmationCost->SetText(cost);
    // A reused cell may still show the confirmation of its previous airline. Closing it here
    // brings each newly bound airline up on its main panel.
    CloseUnlockPanel();
    // One subscription a binding: the cell's last record only.
    _unlockableDisposable.Dispose();
    engine::Ref<UIAirlineUnlockItemLocked> self(this);
    _unlockableDisposable = row->IsUnlockableProperty().Subscribe([self](const bool& unlockable) {
        if (UIAirlineUnlockItemLocked* item = self.Get()) item->OnIsUnlockableChanged(unlockable);
    });
    const auto& objectives = row->Objectives();
    // The slots are fixed and the objectives vary. With three slots and two objectives, slots 0
    // and 1 are filled, and slot 2 is hidden and cleared so that nothing of the cell's previous
    // airline remains in it.
    for (size_t i = 0; i < _objectiveItems.size(); ++i) {
        UIAirlineUnlockRequirement* slot = _objectiveItems[i];
        if (!slot) continue;
        const bool shown = objectives.size() > i;
        slot->gameObject()->SetActive(shown);
        if (shown) slot->Init(objectives[i]);
        else slot->Clear();
    }
}

// The lock icon and the trail are opposites: one of them shows at any time, and the unlock button
// can be pressed only while the trail does.
void UIAirlineUnlockItemLocked::OnIsUnlockableChanged(bool isUnlockable) {
    if (_openUnlockPanelButton) _openUnlockPanelButton->interactable = isUnlockable;
    if (_trailImage) _trailImage->SetActive(isUnlockable);
    if (_lockIcon) _lockIcon->SetActive(!isUnlockable);
}

void UIAirlineUnlockItemLocked::OpenUnlockPanel() {
    _isUnlockPanelOpen = true;
    UpdatePanels();
    // A sequence from an earlier opening is stopped before a new one starts, or both would write
    // the same scale and alpha values.
    if (_openSequence) _openSequence->Kill();
    if (!_unlockPanelBackground) return;
    // The background grows from half height, then the panel's texts and buttons fade in.
    std::vector<engine::ui::Graphic*> faded;
    if (engine::Transform* panel = _unlockPanel ? _unlockPanel->transform() : nullptr)
        for (int i = 0; i < panel->ChildCount(); ++i)
            if (auto* graphic = panel->GetChild(i)->gameObject()->GetComponent<engine::ui::Graphic>()) faded.push_back(graphic);
    // The contents start fully transparent, otherwise they would show squashed while the
    // background is still growing.
    for (engine::ui::Graphic* graphic : faded) graphic->color.a = 0;
    _unlockPanelBackground->transform()->SetLocalScale({1, 0.5f, 1});
    auto sequence = platform::Tweening::CreateSequence();
    sequence->AppendInterval(0.05f);
    sequence->Append(platform::Tweening::Scale(_unlockPanelBackground->transform(), {1, 1, 1}, 0.25f));
    // 0.3 is a time from the start of the sequence, the moment the growth ends (0.05 wait + 0.25
    // scaling). All the fades start there together and end at 0.5; appended one by one they would
    // run in turn.
    for (engine::ui::Graphic* graphic : faded) sequence->Insert(0.3f, platform::Tweening::Fade(graphic, 1.0f, 0.2f));
    sequence->AppendInterval(0.1f);
    _openSequence = sequence;
}

void UIAirlineUnlockItemLocked::CloseUnlockPanel() {
    _isUnlockPanelOpen = false;
    UpdatePanels();
}

// The two panels cover the same area, so exactly one is active, chosen by _isUnlockPanelOpen.
// Change that flag first and then call this.
void UIAirlineUnlockItemLocked::UpdatePanels() {
    if (_mainPanel) _mainPanel->SetActive(!_isUnlockPanelOpen);
    if (_unlockPanel) _unlockPanel->SetActive(_isUnlockPanelOpen);
}

bool UIAirlineUnlockItemLocked::Unlock() {
    // TryUnlock decides and makes the change. If it refuses, the confirmation panel stays open and
    // the button is told false.
    if (!_playerAirline || !PlayerAirlinesData::TryUnlock(*_playerAirline)) return false;
    CloseUnlockPanel();
    // The list rebuilds the cell at this position, now of the unlocked kind.
    if (_adapter) {
        // Read once before the removal and used for both notices, so the unlocked cell appears
        // exactly where the locked one was. The adapter's items are untouched: it is the same
        // record, now asking for another cell kind.
        const int position = AdapterPosition();
        _adapter->NotifyItemRemoved(position);
        _adapter->NotifyItemInserted(position);
    }
    return true;
}

void UIAirlineUnlockItemUnlocked::Init(const AirlineRowPtr& row, const Airline& airline) {
    if (_relationship) _relationship->SetText(std::to_string(row->Relationship()));
    // The rank is worked out from the airline's pass at each bind, so it is as fresh as the last
    // time the cell was bound.
    if (_rank) _rank->SetText("Rank " + std::to_string(AirlinePassDataRetriever(airline).GetCurrentRank()));
    CheckForNotifications(row->LastRelationshipSeenInUI());
}

// Compares the relationship with the value stored when the list was last closed. Seen at 40 and
// now 55 gives an upright arrow in the positive colour; seen at 55 and now 40 turns it by 180
// degrees in the negative colour; equal values hide it.
void UIAirlineUnlockItemUnlocked::CheckForNotifications(int32_t lastRelationshipSeenInUI) {
    if (!_relationshipArrow || !_playerAirline) return;
    const int32_t current = _playerAirline->Relationship();
    _relationshipArrow->gameObject()->SetActive(current != lastRelationshipSeenInUI);
    if (current == lastRelationshipSeenInUI) return;
    const bool rose = current > lastRelationshipSeenInUI;
    _relationshipArrow->color = rose ? Colors::PositiveValue : Colors::NegativeValue;
    _relationshipArrow->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, rose ? 0.0f : 180.0f));
}

// ---- showcase ----

std::vector<ShowcaseItem> UIBuildableShowcasePopup::ItemsOf(const Airline& airline) {
    std::vector<ShowcaseItem> items;
    const AirlinePassConfig* pass = AirlinePassDataRetriever(airline).Pass();
    if (!pass) return items;
    std::vector<const AirlinePassReward*> rewards;
    for (const AirlinePassReward& reward : pass->Rewards()) rewards.push_back(&reward);
    // The sort is stable, so rewards of the same rank keep the order they have in the pass.
    std::stable_sort(rewards.begin(), rewards.end(), [](const AirlinePassReward* a, const AirlinePassReward* b) { return a->Rank() < b->Rank(); });
    std::set<std::string> shownBuildables;
    for (const AirlinePassReward* reward : rewards) {
        if (reward->rewardType == RewardType::Buildable && reward->_buildable) {
            // A buildable given at several ranks is listed once. As the rewards are already
            // sorted, that is its lowest rank: given at ranks 2 and 5, it stands among the rank 2
            // items.
            if (!shownBuildables.insert(reward->_buildable->Id()).second) continue;
            items.push_back({reward->_buildable->Id(), Tinkerholt::Extensions::EnumNames<BuildableCategory>::Name(reward->_buildable->Category())});
        } else if (reward->rewardType == RewardType::AircraftModel && reward->_livery && reward->_livery->GetAircraftModel()) {
            items.push_back({reward->_livery->GetAircraftModel()->Id(), "Aircraft"});
        }
    }
    return items;
}

// The popup woken last becomes the live one, which is how the cells' Details buttons find it
// without a reference of their own.
void UIBuildableShowcasePopup::Awake() { LivePopup() = this; }
UIBuildableShowcasePopup* UIBuildableShowcasePopup::Instance() { return LivePopup(); }
// The canvas's enabled state is the only record of being open; Close hides the popup but leaves
// its labels until the next airline is shown.
bool UIBuildableShowcasePopup::IsOpen() const { return _canvas && _canvas->Enabled(); }
void UIBuildableShowcasePopup::Close() {
    if (_canvas) _canvas->SetEnabled(false);
}

void UIBuildableShowcasePopup::SetAirline(const PlayerAirlineRow& row) {
    if (_canvas) _canvas->SetEnabled(true);
    if (!_parent || !row.Airline()) return;
    // Goes from the last child to the first because DestroyImmediate removes a child at once,
    // which would shift the indices still to come when counting up.
    for (int i = _parent->ChildCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(_parent->GetChild(i)->gameObject());
    // Each item takes one line, 30 below the one before: the first at -40, the second at -70, the
    // third at -100.
    const std::vector<ShowcaseItem> items = ItemsOf(*row.Airline());
    for (size_t i = 0; i < items.size(); ++i)
        AddLabel(_parent, "ShowcaseItem", {20, -40.0f - 30.0f * static_cast<float>(i)}, {500, 26}, items[i].name + " - " + items[i].category);
}

// ---- the list ----

UIAirlineUnlockList* UIAirlineUnlockList::Instance() { return Live(); }

// Takes the available airlines, those named by a live event first, then the favourites, then the
// rest. The sort is stable, so each group keeps the records' own order: a plain A, a favourite B
// and an event airline C come out as C, B, A. Empty records are dropped here, which the filters
// and the sort rely on.
std::vector<AirlineRowPtr> UIAirlineUnlockList::CreateViewList() {
    std::vector<AirlineRowPtr> rows;
    for (const AirlineRowPtr& row : PlayerAirlinesData::Airlines())
        if (row && AirlineExtensions::IsAvailable(row->Airline())) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const AirlineRowPtr& a, const AirlineRowPtr& b) {
        const bool ta = IsTemporary(a->Airline()), tb = IsTemporary(b->Airline());
        if (ta != tb) return ta;
        return a->FavoriteAirline() && !b->FavoriteAirline();
    });
    return rows;
}

void UIAirlineUnlockList::InitializeActions() {
    // The list has to exist before the subscriptions are made, since SetToggleSubscribes goes
    // through it to watch each record's favourite flag.
    _viewList = CreateViewList();
    SetToggleSubscribes();
}

void UIAirlineUnlockList::SetToggleSubscribes() {
    engine::Ref<UIAirlineUnlockList> self(this);
    const auto listen = [self](engine::ui::Toggle* toggle, void (UIAirlineUnlockList::*select)(bool)) {
        if (!toggle) return;
        toggle->onValueChanged.AddListener([self, select](bool on) {
            if (UIAirlineUnlockList* list = self.Get()) (list->*select)(on);
        });
    };
    // Only the toggle turned on shows its filter.
    const auto onlyWhenOn = [self](engine::ui::Toggle* toggle, void (UIAirlineUnlockList::*select)(bool)) {
        if (!toggle) return;
        // Moving from one tab to another in the group turns one toggle off and another on. Without
        // the test for on, the tab being left would put its own filter in the list as well.
        toggle->onValueChanged.AddListener([self, select](bool on) {
            if (UIAirlineUnlockList* list = self.Get(); list && on) (list->*select)(on);
        });
    };
    (void)listen;
    onlyWhenOn(_parts.favoriteToggle, &UIAirlineUnlockList::SelectFavorites);
    onlyWhenOn(_parts.allToggle, &UIAirlineUnlockList::SelectAll);
    onlyWhenOn(_parts.shToggle, &UIAirlineUnlockList::SelectShortHaul);
    onlyWhenOn(_parts.mhToggle, &UIAirlineUnlockList::SelectMediumHaul);
    onlyWhenOn(_parts.lhToggle, &UIAirlineUnlockList::SelectLongHaul);
    // The first value of each flag is skipped, so that the list is rebuilt only for values that
    // come after the subscribing.
    for (const AirlineRowPtr& row : _viewList)
        _subscriptions.Add(row->_favoriteAirline.Skip(1).Subscribe([self](const bool&) {
            if (UIAirlineUnlockList* list = self.Get()) list->OnFavoriteChanged();
        }));
    // Only the start of a funnel is acted on: it locks the tabs at once, even with the list open.
    // They are freed by SetToggleEnabled, which runs at the next opening or favourite change once
    // no funnel is in progress.
    if (FunnelManager* funnels = FunnelManager::Instance())
        _subscriptions.Add(rx::Observable<bool>(funnels->AFunnelIsInProgress()).Where([](const bool& on) { return on; }).Subscribe([self](const bool&) {
            UIAirlineUnlockList* list = self.Get();
            if (!list) return;
            for (engine::ui::Toggle* toggle : {list->_parts.favoriteToggle, list->_parts.allToggle, list->_parts.shToggle, list->_parts.mhToggle,
                                               list->_parts.lhToggle})
                if (toggle) toggle->interactable = false;
        }));
}

void UIAirlineUnlockList::OnFavoriteChanged() {
    // The order depends on the favourites, so a changed flag means sorting again, not just
    // filtering again.
    _viewList = CreateViewList();
    if (_parts.favoriteToggle && _parts.favoriteToggle->isOn()) {
        // Removing the last favourite would leave the favourites tab empty. In that case the All
        // toggle is turned on instead, and its listener fills the list.
        const bool anyFavorite = std::any_of(_viewList.begin(), _viewList.end(), [](const AirlineRowPtr& row) { return row->FavoriteAirline(); });
        if (anyFavorite) SelectFavorites(true);
        else if (_parts.allToggle) _parts.allToggle->SetIsOn(true);
    } else {
        SelectAll(true);
    }
    // Comes last because it hides the favourites tab when no favourite is left; by then the All
    // tab has been selected in its place.
    SetToggleEnabled();
}

namespace {
// Keeps the order of the rows, so event airlines and favourites stay on top in each filter. The
// rows must not be null, as each is dereferenced; CreateViewList sees to that.
std::vector<AirlineRowPtr> Filtered(const std::vector<AirlineRowPtr>& rows, bool (*keep)(const PlayerAirlineRow&)) {
    std::vector<AirlineRowPtr> kept;
    for (const AirlineRowPtr& row : rows)
        if (keep(*row)) kept.push_back(row);
    return kept;
}
bool IsFavorite(const PlayerAirlineRow& row) { return row.FavoriteAirline(); }
// An airline may fly several hauls, and then it appears under each of the matching tabs.
bool HasShort(const PlayerAirlineRow& row) { return row.Airline() && row.Airline()->HasShortHaul(); }
bool HasMedium(const PlayerAirlineRow& row) { return row.Airline() && row.Airline()->HasMediumHaul(); }
bool HasLong(const PlayerAirlineRow& row) { return row.Airline() && row.Airline()->HasLongHaul(); }
}  // namespace

// The bool parameter has no effect in these five methods. It is there so that they share the
// signature SetToggleSubscribes needs for its member pointers.
void UIAirlineUnlockList::SelectAll(bool) { _parts.adapter->SetItems(_viewList); }
void UIAirlineUnlockList::SelectFavorites(bool) { _parts.adapter->SetItems(Filtered(_viewList, &IsFavorite)); }
void UIAirlineUnlockList::SelectShortHaul(bool) { _parts.adapter->SetItems(Filtered(_viewList, &HasShort)); }
void UIAirlineUnlockList::SelectMediumHaul(bool) { _parts.adapter->SetItems(Filtered(_viewList, &HasMedium)); }
void UIAirlineUnlockList::SelectLongHaul(bool) { _parts.adapter->SetItems(Filtered(_viewList, &HasLong)); }

// A tab is shown only if its filter would find something, so no tab leads to an empty list; All is
// shown regardless. During a funnel the tabs stay visible but cannot be pressed.
void UIAirlineUnlockList::SetToggleEnabled() {
    const bool free = !FunnelInProgress();
    const auto set = [free](engine::ui::Toggle* toggle, bool enabled) {
        if (!toggle) return;
        toggle->gameObject()->SetActive(enabled);
        toggle->interactable = enabled && free;
    };
    // Tests the whole view list and not what the adapter currently shows, so the tabs do not
    // depend on the filter chosen.
    const auto any = [this](bool (*keep)(const PlayerAirlineRow&)) { return !Filtered(_viewList, keep).empty(); };
    set(_parts.allToggle, true);
    set(_parts.favoriteToggle, any(&IsFavorite));
    set(_parts.shToggle, any(&HasShort));
    set(_parts.mhToggle, any(&HasMedium));
    set(_parts.lhToggle, any(&HasLong));
}

// Reorders only the adapter's items and leaves _viewList alone, so the next filter brings back the
// usual order.
void UIAirlineUnlockList::PutAirlineFirst(const std::string& airlineId) { _parts.adapter->PutAirlineFirst(airlineId); }

void UIAirlineUnlockList::OpenActions() {
    _viewList = CreateViewList();
    // Setting a toggle that is already on raises no change and would leave the list empty after
    // CloseActions, so the filter is then called directly. Otherwise, turning the toggle on fills
    // the list through its listener.
    if (_parts.allToggle && _parts.allToggle->isOn()) SelectAll(true);
    else if (_parts.allToggle) _parts.allToggle->SetIsOn(true);
    if (UsedFeatureRow* row = PlayerData::GetFeatureRow(kFeatureId)) row->SetUsed();
    SetToggleEnabled();
}

void UIAirlineUnlockList::CloseActions() {
    // The relationships are marked as seen at closing, not at opening, so the arrows stay for the
    // whole visit and are gone at the next one unless the value changes again.
    for (const AirlineRowPtr& row : PlayerAirlinesData::Airlines())
        if (row) row->UpdateLastRelationshipSeenInUI();
    _parts.adapter->Clear();
    // The popup stands beside the window under the same parent, with a canvas of its own, so
    // hiding the window would not hide it.
    if (UIBuildableShowcasePopup* popup = UIBuildableShowcasePopup::Instance()) popup->Close();
}

void UIAirlineUnlockList::OnDestroy() {
    // These subscriptions sit on the player's records and the funnel manager, not on the screen's
    // own objects, so they are ended explicitly.
    _subscriptions.Dispose();
    TypedUIWindow<WindowConfig>::OnDestroy();
}

// ---- the window's objects ----

namespace {

// Key A opens the screen; the HUD's airline button shows with the homepage.
class AirlineUnlockKeys : public engine::MonoBehaviour {
public:
    explicit AirlineUnlockKeys(engine::ui::Canvas* hudButton) : hudButton_(hudButton) {}

protected:
    // Checks each frame instead of subscribing. The slide offset is a fraction of the screen
    // height: 0.1 on a screen 1080 high moves the button 108 down.
    void Update() override {
        UIAirlineUnlockList* list = UIAirlineUnlockList::Instance();
        const bool open = list && list->IsVisible();
        // While the list is visible the key does nothing, so it is not opened twice.
        if (engine::Input::GetKeyDown(engine::KeyCode::A) && !open) {
            engine::Debug::Log("[Window] Key A: opening the airline-unlock screen");
            UIManager::OpenAirlineUnlockScreen(false);
        }
        // The button hides while the list is open even if the homepage counts as visible, and the
        // canvas is touched only when the state changes.
        const bool shown = UIManager::HomePageElement().IsVisible().Value() && !open;
        if (hudButton_ && hudButton_->Enabled() != shown) hudButton_->SetEnabled(shown);
        // It stands above the homepage's bar: it slides down and back with the bar's buttons, out
        // of the way of a buildable's selection panel.
        if (hudButton_)
            if (auto* rect = hudButton_->gameObject()->GetComponent<RectTransform>())
                rect->anchoredPosition.y = -UIManager::BottomHomepageButtonsOffset() * static_cast<float>(engine::ui::Screen::height());
    }

private:
    engine::ui::Canvas* hudButton_;
};

// The function inside runs for each cell the list builds, not once. It makes two panels of the
// same size over each other, the normal one and the confirmation, and UpdatePanels shows one of
// them.
engine::Prefab LockedTemplate() {
    return engine::Prefab("AirlineLockedCell", [](GameObject& root) {
        CellRoot(root, kLockedCell);
        // Fields are set before the cell wakes: the object is built inactive by the list.
        GameObject* main = GameObject::Create("MainPanel", root.transform());
        Place(main, {0, 0}, {0, 0}, {kCellWidth, kCellHeight});
        GameObject* unlockPanel = GameObject::Create("UnlockPanel", root.transform());
        Place(unlockPanel, {0, 0}, {0, 0}, {kCellWidth, kCellHeight});
        AddImage(unlockPanel, {0.1f, 0.12f, 0.18f, 1}, true);
        GameObject* lock = GameObject::Create("Lock", main->transform());
        Place(lock, {0, 1}, {360, -12}, {22, 22});
        AddImage(lock, {0.6f, 0.6f, 0.6f, 1}, false)->sprite = "Icons/SP_Icon_Lock";
        GameObject* trail = GameObject::Create("Trail", main->transform());
        Place(trail, {1, 0}, {-10, 8}, {170, 4});
        AddImage(trail, Colors::HighlightYellow, false);
        engine::ui::Text* cost = AddLabel(main->transform(), "UnlockCost", {400, -10}, {200, 26}, "");
        GameObject* open = AddButton(main->transform(), "OpenUnlock", {1, 0}, {-10, 14}, {170, 40}, "Unlock");
        GameObject* details = AddButton(main->transform(), "OpenDetails", {1, 0}, {-190, 14}, {120, 40}, "Details");
        std::vector<UIAirlineUnlockRequirement*> objectives;
        // Three requirement lines, 24 apart, start at -40, -64 and -88 in a cell 120 high. This
        // count is the number of slots that Init fills or hides.
        for (int i = 0; i < 3; ++i) {
            engine::ui::Text* line = AddLabel(main->transform(), "Objective" + std::to_string(i), {12, -40.0f - 24.0f * static_cast<float>(i)}, {500, 22}, "", 13);
            auto* requirement = line->gameObject()->AddComponent<UIAirlineUnlockRequirement>();
            requirement->_description = line;
            objectives.push_back(requirement);
        }
        AddLabel(unlockPanel->transform(), "ConfirmationTitle", {12, -14}, {400, 26}, "Unlock this airline?", 17);
        engine::ui::Text* confirmationCost = AddLabel(unlockPanel->transform(), "ConfirmationCost", {12, -48}, {300, 26}, "");
        GameObject* confirm = AddButton(unlockPanel->transform(), "ConfirmUnlock", {1, 0}, {-10, 14}, {170, 40}, "Confirm");
        GameObject* cancel = AddButton(unlockPanel->transform(), "CancelUnlock", {1, 0}, {-190, 14}, {120, 40}, "Cancel");
        // Awake hooks up the buttons once and skips those that are null, so the assignments below
        // have to be done before the cell becomes active; a button set later would not respond.
        auto* item = root.AddComponent<UIAirlineUnlockItemLocked>();
        // These hang on the cell's root and not on either panel, so the name and the favourite
        // star stay active while the confirmation is open.
        AddSharedParts(*item, root);
        item->_openUnlockPanelButton = open->GetComponent<engine::ui::Button>();
        item->_confirmUnlockButton = confirm->AddComponent<BooleanButton>();
        item->_cancelUnlockButton = cancel->GetComponent<engine::ui::Button>();
        item->_lockIcon = lock;
        item->_trailImage = trail;
        item->_mainPanel = main;
        item->_unlockPanel = unlockPanel;
        // The background is the confirmation panel itself, so the growth in OpenUnlockPanel
        // stretches the panel together with its contents.
        item->_unlockPanelBackground = unlockPanel;
        item->_unlockCost = cost;
        item->_unlockConfirmationCost = confirmationCost;
        item->_objectiveItems = objectives;
        // The record is asked for at the click and not captured, because the same cell shows
        // different airlines over time.
        details->GetComponent<engine::ui::Button>()->onClick.AddListener([item] {
            if (UIBuildableShowcasePopup* popup = UIBuildableShowcasePopup::Instance(); popup && item->Row()) popup->SetAirline(*item->Row());
        });
    });
}

engine::Prefab UnlockedTemplate() {
    return engine::Prefab("AirlineUnlockedCell", [](GameObject& root) {
        CellRoot(root, kCell);
        auto* item = root.AddComponent<UIAirlineUnlockItemUnlocked>();
        AddSharedParts(*item, root);
        AddLabel(root.transform(), "RelationshipLabel", {12, -44}, {120, 24}, "Relationship", 14);
        item->_relationship = AddLabel(root.transform(), "Relationship", {140, -44}, {80, 24}, "");
        GameObject* arrow = GameObject::Create("RelationshipArrow", root.transform());
        Place(arrow, {0, 1}, {230, -46}, {18, 18});
        item->_relationshipArrow = AddImage(arrow, Colors::PositiveValue, false);
        // Turned half round and recoloured when the relationship fell: the glyph takes its image's colour.
        item->_relationshipArrow->sprite = "Icons/SP_Icon_RelationshipArrow";
        item->_rank = AddLabel(root.transform(), "Rank", {12, -76}, {200, 24}, "");
        GameObject* pass = AddButton(root.transform(), "OpenAirlinePass", {1, 0}, {-10, 14}, {170, 40}, "Airline pass");
        GameObject* details = AddButton(root.transform(), "OpenDetails", {1, 0}, {-190, 14}, {120, 40}, "Details");
        // Opens the profile straight on the pass tab, for whichever airline the cell holds when
        // clicked.
        pass->GetComponent<engine::ui::Button>()->onClick.AddListener([item] {
            if (item->Row()) UIManager::OpenAirlineProfile(item->Row()->AirlineId(), UIManager::AirlineProfileTab::AirlinePass);
        });
        details->GetComponent<engine::ui::Button>()->onClick.AddListener([item] {
            if (UIBuildableShowcasePopup* popup = UIBuildableShowcasePopup::Instance(); popup && item->Row()) popup->SetAirline(*item->Row());
        });
    });
}

}  // namespace

UIAirlineUnlockList* UIAirlineUnlockList::CreateInScene(engine::Transform* parent) {
    // The screen elements are kept for the life of the process, and each call adds one. The raw
    // pointer taken below stays valid when the vector grows, as the vector moves only the
    // unique_ptr and not the element.
    static auto* kept = new std::vector<std::unique_ptr<Orvelle::ScreenElement>>();
    static auto* config = new WindowConfig();
    kept->push_back(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "AirlineUnlock"));
    Orvelle::ScreenElement* element = kept->back().get();
    // The tutorial's airline-first request reaches the list shown last.
    UIManager::AirlineUnlockListPutFirst() = [](const std::string& airlineId) {
        // The list is looked up when the request comes, so a newer screen is used once it has
        // replaced this one, and without a screen the request is dropped.
        if (UIAirlineUnlockList* list = Instance()) list->PutAirlineFirst(airlineId);
    };

    GameObject* root = GameObject::Create("AirlineUnlockWindow", parent);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // The sorting orders place the window (24) above the HUD button (11) and below the showcase
    // popup (30).
    canvas->sortingOrder = 24;
    // Only the canvas is switched off; the root object stays active, so AirlineUnlockKeys below
    // goes on reading the key while the list is closed.
    canvas->SetEnabled(false);
    GameObject* window = GameObject::Create("Panel", root->transform());
    window_layout::PlacePanelBelowHeader(window, kWindowWidth, kWindowHeight);
    AddImage(window, kPanel, true);
    AddLabel(window->transform(), "Title", {20, -14}, {400, 28}, "Airlines", 20);
    // No close of its own: the window header's X leaves for the airport.
    Parts parts;
    parts.favoriteToggle = AddToggle(window->transform(), "FavoritesFilter", 20, "Favourites");
    parts.allToggle = AddToggle(window->transform(), "AllFilter", 180, "All");
    parts.shToggle = AddToggle(window->transform(), "ShortHaulFilter", 340, "Short haul");
    parts.mhToggle = AddToggle(window->transform(), "MediumHaulFilter", 500, "Medium haul");
    parts.lhToggle = AddToggle(window->transform(), "LongHaulFilter", 660, "Long haul");
    // The group lets one tab be on at a time, so the list always has a single filter.
    auto* group = window->AddComponent<engine::ui::ToggleGroup>();
    for (engine::ui::Toggle* toggle : {parts.favoriteToggle, parts.allToggle, parts.shToggle, parts.mhToggle, parts.lhToggle}) toggle->SetGroup(group);

    // The recycled list, built inactive so that its parts are set before they wake.
    GameObject* list = GameObject::Create("AirlineList", window->transform());
    list->SetActive(false);
    auto* listRect = list->AddComponent<RectTransform>();
    listRect->anchorMin = listRect->anchorMax = listRect->pivot = {0, 0};
    listRect->anchoredPosition = {20, 20};
    // Of the 120 taken off the height, 20 is the margin below the list and 100 is left above it
    // for the title and the tabs.
    listRect->sizeDelta = {kCellWidth, kWindowHeight - 120};
    list->AddComponent<engine::ui::RectMask2D>();
    GameObject* content = GameObject::Create("Content", list->transform());
    auto* scroll = list->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content->AddComponent<RectTransform>();
    scroll->inertia = false;
    parts.adapter = list->AddComponent<UIAirlineUnlockAdapter>();
    // Both templates are given to the adapter before the recycler view is added and the object
    // activated, so they are there when the first cell is asked for.
    parts.adapter->_lockedItem = LockedTemplate();
    parts.adapter->_unlockedItem = UnlockedTemplate();
    auto* layout = list->AddComponent<QuenbyRV::LinearLayout>();
    layout->_spacing = 8;
    layout->_orientation = QuenbyRV::Axis::Vertical;
    layout->_expandingDirection = QuenbyRV::Direction::End;
    list->AddComponent<QuenbyRV::RecyclerView>();
    // The adapter, the layout and the recycler wake here, with their fields already set.
    list->SetActive(true);

    // The showcase popup over the list.
    GameObject* popupRoot = GameObject::Create("BuildableShowcasePopup", parent);
    auto* popupRect = popupRoot->AddComponent<RectTransform>();
    popupRect->anchorMin = {0, 0};
    popupRect->anchorMax = {1, 1};
    popupRect->sizeDelta = {0, 0};
    auto* popupCanvas = popupRoot->AddComponent<engine::ui::Canvas>();
    popupCanvas->sortingOrder = 30;
    popupCanvas->SetEnabled(false);
    GameObject* popupPanel = GameObject::Create("Panel", popupRoot->transform());
    Place(popupPanel, {0.5f, 0.5f}, {0, 0}, {560, 420});
    AddImage(popupPanel, kPanel, true);
    // The lines get a holder of their own because SetAirline destroys all its children; put
    // directly in the panel, the Close button would go with them.
    GameObject* items = GameObject::Create("Items", popupPanel->transform());
    Place(items, {0, 1}, {0, 0}, {560, 420});
    auto* popup = popupRoot->AddComponent<UIBuildableShowcasePopup>(popupCanvas, items->transform());
    AddButton(popupPanel->transform(), "CloseShowcase", {1, 1}, {-12, -12}, {100, 32}, "Close")
        ->GetComponent<engine::ui::Button>()
        ->onClick.AddListener([popup] { popup->Close(); });

    // The badge trees, kept for the process: the badge views may outlive the scene's objects.
    static auto* passMap = new NotificationBadgeTreeElement();
    static auto* unlockMap = new NotificationBadgeTreeElement();
    // The trees are reused when the scene is built again, so the counts of the earlier scene are
    // removed before the new manager fills them.
    passMap->Clear();
    unlockMap->Clear();
    root->AddComponent<AirlineNotificationManager>(passMap, unlockMap);
    root->AddComponent<ElementCanvas>(element, canvas, "ListCanvas");
    auto* screen = root->AddComponent<UIAirlineUnlockList>(element, config, parts);
    screen->RegisterAs(UIWindowId::AirlineUnlock);
    // Until this line Instance() still gives the previous screen or null, so code reached earlier
    // in this method must not count on the new one.
    Live() = screen;

    // The HUD's airline button, bottom right beside the contract shop's.
    GameObject* buttonRoot = GameObject::Create("OpenAirlineUnlockButtonCanvas", parent);
    auto* buttonRect = buttonRoot->AddComponent<RectTransform>();
    buttonRect->anchorMin = {0, 0};
    buttonRect->anchorMax = {1, 1};
    buttonRect->sizeDelta = {0, 0};
    auto* buttonCanvas = buttonRoot->AddComponent<engine::ui::Canvas>();
    buttonCanvas->sortingOrder = 11;
    ui_shapes::AddButton(buttonRoot->transform(), "OpenAirlineUnlockButton", {1, 0}, {-336, 76}, {150, 56}, "Airlines", kButton,
                         ui_shapes::kHomepageFontSize)
        ->gameObject()
        ->GetComponent<engine::ui::Button>()
        ->onClick.AddListener([] { UIManager::OpenAirlineUnlockScreen(false); });
    root->AddComponent<AirlineUnlockKeys>(buttonCanvas);
    return screen;
}

}  // namespace airport

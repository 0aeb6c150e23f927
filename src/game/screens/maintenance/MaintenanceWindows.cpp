/*
 * Lists the airport's exterior and interior buildables as rows, lets the player narrow and sort
 * them, and runs the repair-all flow for the exterior ones. Both windows filter in two passes over
 * the same rows: a category filter sets each row's visibility, then a sub-type filter can only
 * hide more. Tabs, sub-filters and sort buttons store their choice in the window and ask it to
 * reapply. The exterior window reuses pooled rows, the interior one rebuilds them. Row visibility
 * is shared state: repair costs, sub-filter availability and tutorial positions are read from it,
 * so they must be refreshed after filtering.
 */
#include "game/screens/maintenance/MaintenanceWindows.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "base/StringUtils.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/RampInfo.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/Utils.h"
#include "game/save/usersave/IEquipment.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/IBuildableWithEngineEquivalent.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/kit/ScrollList.h"
#include "game/screens/kit/UserInterfaceUtils.h"
#include "game/screens/maintenance/MaintenanceItems.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/UsedFeatureRow.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/IEngineBuildable.h"
#include "game/simulation/core/LightSimulation.h"
#include "platform/localization/Localization.h"

namespace airport {

namespace {

// Walks the registry's active list first, then the inactive one, so buildables that are not in
// operation get listed too. Gives an empty list when there is no engine or no registry yet.
std::vector<Buildable*> BuildablesWhere(bool interior) {
    std::vector<Buildable*> found;
    GameEngine* engine = GameEngine::Instance();
    GameEngineBuildableManager* registry = engine ? engine->BuildableManager() : nullptr;
    if (!registry) return found;
    for (auto* list : {&registry->Buildables(), &registry->InactiveBuildables()})
        for (Buildable* buildable : std::as_const(*list))
            if (buildable && buildable->IsInterior() == interior) found.push_back(buildable);
    return found;
}

// Does nothing when the player data has no row for this feature id.
void MarkFeatureUsed(const char* featureId) {
    if (UsedFeatureRow* row = PlayerData::GetFeatureRow(featureId)) row->SetUsed();
}

// Reads the row's own active flag, not its state in the hierarchy, so filters and costs work the
// same while a parent of the list is inactive. A null row counts as hidden.
bool Shown(const engine::Component* row) { return row && row->gameObject()->ActiveSelf(); }
void Show(engine::Component* row, bool shown) {
    if (row && row->gameObject()->ActiveSelf() != shown) row->gameObject()->SetActive(shown);
}

// Sets both flags together because IsEnabled on the filters reports true only when the toggle is
// enabled and interactable.
void SetToggleEnabled(CustomToggle* toggle, bool enabled) {
    if (!toggle) return;
    toggle->SetEnabled(enabled);
    toggle->SetInteractable(enabled);
}

// A null buildable, a buildable without an engine side and one whose twin does not exist all end
// up as None, so callers can compare the kind without checks of their own.
EngineBuildableKind TwinKind(const UIMaintenanceItem& row) {
    auto* withTwin = dynamic_cast<IBuildableWithEngineEquivalent*>(row.GetBuildable());
    IEngineBuildable* twin = withTwin ? withTwin->GetEngineBuildable() : nullptr;
    return twin ? twin->Kind() : EngineBuildableKind::None;
}

// Each row active in the hierarchy hands its index among those rows (0, 1, 2... in list order) to
// the tutorial's hooks under it; hidden rows keep what they had.
// A list opens, or changes category, at its top.
void ScrollToTop(engine::Transform* container) {
    // Searches upward from the container, since the ScrollList sits on it or on a parent. Without
    // a container or a ScrollList the call has no effect.
    if (ScrollList* list = container ? container->gameObject()->GetComponentInParent<ScrollList>(true) : nullptr) list->ScrollToTop();
}

// The index advances only for rows that are visible: with rows A, B, C and B hidden, A gets 0 and
// C gets 1. Must run again after each change of visibility or order, or the positions go stale.
template <class Row>
void HandFunnelPositions(const std::vector<Row*>& rows) {
    int32_t index = 0;
    for (Row* row : rows)
        if (row && row->gameObject()->ActiveInHierarchy()) UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*row, index++);
}

}  // namespace

std::vector<Buildable*> GetExteriorBuildables() { return BuildablesWhere(false); }
std::vector<Buildable*> GetInteriorBuildables() { return BuildablesWhere(true); }

// ---- UIAirportItemFilter ----

void UIAirportItemFilter::Awake() {
    if (_image) {
        _image->sprite = _icon;
        _image->SetEnabled(_displayMode == DisplayMode::Icon);
    }
    if (_label) {
        _label->SetText(_labelText);
        _label->SetEnabled(_displayMode == DisplayMode::Label);
    }
    // Reacts only to the toggle going on. Switching from one sub-filter to another also turns the
    // old one off, and that must not reapply its filter.
    if (_toggle)
        _toggle->OnValueChanged().AddListener([this](bool on) {
            if (on) OnFilterSelected();
        });
}

// Ramps are decided by haul type alone and return inside the first branch: a long-haul ramp passes
// LongHaulRamp but fails MediumHaulRamp, Runway and Taxiway. Other equipment is decided by its
// engine twin's kind, so a runway fails the three ramp types. A row without equipment never
// passes.
bool UIAirportItemFilter::PassesWearable(const UIAirportItem& row) const {
    IEquipment* equipment = row.Equipment();
    if (!equipment) return false;
    if (const auto* ramp = dynamic_cast<const RampInfo*>(equipment->Info())) {
        switch (_wearableType) {
            case WearableType::ShortHaulRamp: return ramp->HaulType() == HaulType::ShortHaul;
            case WearableType::MediumHaulRamp: return ramp->HaulType() == HaulType::MediumHaul;
            case WearableType::LongHaulRamp: return ramp->HaulType() == HaulType::LongHaul;
            default: return false;
        }
    }
    switch (_wearableType) {
        case WearableType::Runway: return TwinKind(row) == EngineBuildableKind::Runway;
        case WearableType::Taxiway: return TwinKind(row) == EngineBuildableKind::Taxiway;
        default: return false;
    }
}

// The returned filters test only rows still shown and never show a hidden one, so the category
// filter has to run before them. All gives a filter that does nothing and Security gives none; in
// UIAirport::ApplyCurrentFilters both leave the category's rows as they are.
UIAirportItemFilter::RowFilter UIAirportItemFilter::GetFilter() const {
    switch (_category) {
        case CategoryFilter::All: return [](std::vector<UIAirportItem*>&) {};
        case CategoryFilter::Wearable:
            // Holds a pointer to this component, which must therefore outlive the filter stored in
            // the window. The Service case below copies its service pointer instead.
            return [this](std::vector<UIAirportItem*>& rows) {
                for (UIAirportItem* row : rows)
                    if (Shown(row)) Show(row, PassesWearable(*row));
            };
        case CategoryFilter::Service: {
            const Service* service = _service;
            return [service](std::vector<UIAirportItem*>& rows) {
                for (UIAirportItem* row : rows)
                    if (Shown(row)) Show(row, row->Equipment() && row->Equipment()->Service() == service);
            };
        }
        case CategoryFilter::Security: return nullptr;
    }
    // Reached only with a value outside the enumerators handled above, such as a bad number in the
    // serialized data.
    throw std::out_of_range("UIAirportItemFilter: no filter for category " + std::to_string(static_cast<int>(_category)));
}

// The filter is stored before the reapply, because ApplyCurrentFilters reads the stored one.
void UIAirportItemFilter::OnFilterSelected() {
    if (!_airport) return;
    _airport->SetSubTypeFilter(GetFilter());
    _airport->ApplyCurrentFilters();
}

// A Wearable or Service toggle is usable only if at least one shown row would pass it, so the
// player can't pick an empty list. Hidden rows don't count, which makes the result depend on the
// filters applied just before. Security is never usable, All is in every case.
void UIAirportItemFilter::SetEnabled(const std::vector<UIAirportItem*>& rows) {
    bool enabled = true;
    switch (_category) {
        case CategoryFilter::Wearable:
            enabled = false;
            for (UIAirportItem* row : rows)
                if (Shown(row) && PassesWearable(*row)) {
                    enabled = true;
                    break;
                }
            break;
        case CategoryFilter::Service:
            enabled = false;
            for (UIAirportItem* row : rows)
                if (Shown(row) && row->Equipment() && row->Equipment()->Service() == _service) {
                    enabled = true;
                    break;
                }
            break;
        case CategoryFilter::Security: enabled = false; break;
        case CategoryFilter::All: enabled = true; break;
    }
    SetToggleEnabled(_toggle, enabled);
}

bool UIAirportItemFilter::IsEnabled() const { return _toggle && _toggle->Enabled() && _toggle->Interactable(); }

// ---- UIAirportCategoryTab ----

void UIAirportCategoryTab::Refresh(UIAirportItemFilter::CategoryFilter category) {
    // The first variant for the category wins. Without one, only the visibility returns to the
    // default; the label keeps the text it last had.
    for (const TabVariantInfo& variant : _variants)
        if (variant.category == category) {
            SetVariant(variant);
            return;
        }
    SetDisplayed(_displayedByDefault);
}

void UIAirportCategoryTab::SetVariant(const TabVariantInfo& variant) {
    // A blank label in the variant means "leave the text alone". Otherwise it is a localization
    // key, not display text.
    if (_label && variant.label.find_first_not_of(" \t\r\n") != std::string::npos)
        _label->SetText(platform::Localization::Translate(variant.label));
    SetDisplayed(variant.displayed);
}

// Hides through the canvas group and keeps the object active: alpha 0 makes the tab invisible, and
// the two flags stop it from taking input while it can't be seen.
void UIAirportCategoryTab::SetDisplayed(bool displayed) {
    if (!_canvasGroup) return;
    _canvasGroup->gameObject()->SetActive(true);
    _canvasGroup->alpha = displayed ? 1.0f : 0.0f;
    _canvasGroup->interactable = displayed;
    _canvasGroup->blocksRaycasts = displayed;
}

// ---- UIAirport ----

UIAirport::~UIAirport() { _balance.Dispose(); }

// Unlike the sub-filters, these set each row both ways, shown or hidden, which wipes out what
// earlier filters did. All returns no filter, which ApplyCurrentFilters takes as "show every row";
// Security hides every row.
UIAirport::RowFilter UIAirport::CategoryFilterFor(CategoryFilter category) {
    switch (category) {
        case CategoryFilter::Wearable:
            return [](std::vector<UIAirportItem*>& rows) {
                for (UIAirportItem* row : rows) Show(row, row->Equipment() && row->Equipment()->CanWearOut());
            };
        case CategoryFilter::Service:
            return [](std::vector<UIAirportItem*>& rows) {
                for (UIAirportItem* row : rows) Show(row, row->Equipment() && row->Equipment()->IsRelatedToService());
            };
        case CategoryFilter::Security:
            return [](std::vector<UIAirportItem*>& rows) {
                for (UIAirportItem* row : rows) Show(row, false);
            };
        case CategoryFilter::All: break;
    }
    return nullptr;
}

// The stored listener handle keeps a second call from adding a second repair-all listener, which
// would open the confirmation twice per click.
void UIAirport::InitializeActions() {
    if (_repairAllButton && !_repairAllListener) _repairAllListener = _repairAllButton->onClick.AddListener([this] { RequestRepairAll(); });
    if (Currency* dollars = CurrencyManager::GetCurrency(CurrencyType::Dollar))
        _balance = dollars->CurrentValue().Subscribe([this](const int64_t&) {
            // A balance change refreshes the button only while the simulation is stopped and the
            // window is visible; at other times this subscription does no work.
            if (!LightSimulation::SimulationIsRunning().Value() && IsVisible()) RefreshRepairAllButton();
        });
}

// Fills two parallel lists: the same index in both means the same object, seen once as equipment
// and once as buildable. Exterior buildables that are not equipment get no row.
void UIAirport::FetchEquipments() {
    _equipments.clear();
    _equipmentBuildables.clear();
    for (Buildable* buildable : GetExteriorBuildables())
        if (auto* equipment = dynamic_cast<IEquipment*>(buildable)) {
            _equipments.push_back(equipment);
            _equipmentBuildables.push_back(buildable);
        }
}

void UIAirport::OpenActions() {
    FetchDataAndRefresh();
    // Must be read before SetSelected, after which the toggle is on either way and the two cases
    // can't be told apart.
    const bool wasSelected = _initialCategory && _initialCategory->Selected();
    if (_initialCategory) _initialCategory->SetSelected(true, true);
    // Already on the first category: no navigation ran, so the list opens on its first sub-filter.
    if (wasSelected) ResetSubTypeFilter();
    // Needed even after the reset above, which may only replace the stored sub-type filter without
    // running it on the rows.
    ApplyCurrentFilters();
    if (_airportName) _airportName->SetText(PlayerData::AirportName());
    ScrollToTop(_listEntryContainer);
    MarkFeatureUsed(kFeatureId);
}

// The rows are switched off but stay in the pool for the next opening. With _listItems empty, the
// total repair cost is 0 until the list is filled again.
void UIAirport::CloseActions() {
    for (UIAirportItem* row : _listItems)
        if (row) row->SetEnabled(false);
    _listItems.clear();
}

void UIAirport::FetchDataAndRefresh() {
    FetchEquipments();
    Refresh();
}

// Works on the buildables already fetched. The pool must grow before the rows are bound, because
// binding stops at the pool's size. Binding activates each used row, so the filters have to
// follow, and the repair cost and sub-filter states come last since they read the filtered rows.
void UIAirport::Refresh() {
    ApplyCurrentSort();
    UpdateListEntryPool();
    InitializeListEntries();
    ApplyCurrentFilters();
    RefreshRepairAllButton();
    RefreshFiltersEnabled();
}

// The pool grows and never shrinks: with 5 rows and 8 buildables it creates 3 more, and with 3
// buildables later it creates none.
void UIAirport::UpdateListEntryPool() {
    while (_itemPool.size() < _equipmentBuildables.size()) {
        engine::GameObject* object = engine::Instantiate(_itemTemplate, _listEntryContainer);
        auto* row = object->GetComponent<UIAirportItem>();
        if (!row) {
            engine::Debug::LogError("[UIAirport] The row template has no UIAirportItem");
            engine::Object::Destroy(object);
            // Leaves the loop for good: the pool did not grow, so another pass would fail in the
            // same way forever.
            return;
        }
        _itemPool.push_back(row);
    }
}

// Binds row i to buildable i and switches off the surplus: with 8 pooled rows and 3 buildables,
// rows 0 to 2 are bound and rows 3 to 7 are hidden. Afterwards _listItems holds the bound rows
// only, in buildable order.
void UIAirport::InitializeListEntries() {
    _listItems.clear();
    const size_t count = std::min(_itemPool.size(), _equipmentBuildables.size());
    for (size_t i = 0; i < _itemPool.size(); ++i) {
        UIAirportItem* row = _itemPool[i];
        if (i >= count) {
            row->SetEnabled(false);
            row->gameObject()->SetActive(false);
            continue;
        }
        row->gameObject()->SetActive(true);
        row->Initialize(_equipmentBuildables[i]);
        row->SetEnabled(true);
        _listItems.push_back(row);
    }
}

// Counts a row only if it is shown, can wear out and its buildable is active, the same test
// RepairAll uses; keep the two in step, or the quote and the repairs will cover different rows.
// The sum is 64-bit and capped on return: two repairs of 1,500,000,000 add up to 3,000,000,000 and
// come back as 2,147,483,647.
int32_t UIAirport::GetTotalRepairCost() const {
    int64_t total = 0;
    for (UIAirportItem* row : _listItems) {
        IEquipment* equipment = row ? row->Equipment() : nullptr;
        if (!Shown(row) || !equipment || !equipment->CanWearOut() || !row->GetBuildable()->IsActive()) continue;
        total += equipment->RepairCost();
    }
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

void UIAirport::RefreshRepairAllButton() {
    if (_repairAllButton) _repairAllButton->interactable = GetTotalRepairCost() > 0;
}

void UIAirport::RefreshFiltersEnabled() {
    for (UIAirportItemFilter* filter : _subFilters)
        if (filter) filter->SetEnabled(_listItems);
}

// The category pass resets each row, then the sub-type pass narrows. Of 10 rows, Wearable might
// leave 6 and a ramp sub-filter 2 of those, and the repair-all cost then covers these 2. Swapping
// the passes would let the category show again what the sub-type had hidden.
void UIAirport::ApplyCurrentFilters() {
    if (_categoryFilter)
        _categoryFilter(_listItems);
    else
        for (UIAirportItem* row : _listItems) Show(row, true);
    if (_subTypeFilter) _subTypeFilter(_listItems);
    // Repair all quotes the rows shown.
    RefreshRepairAllButton();
    ResetFunnelInfo();
}

// The category filter is replaced first because resetting the sub-filter may notify its toggle,
// which reapplies the filters at once and must already see the new category. Sub-filter
// availability is judged after the reapply, so it reflects the new category's rows and not the
// previous one's.
void UIAirport::Navigate(CategoryFilter category) {
    _categoryFilter = CategoryFilterFor(category);
    UpdateSubFilters(category);
    UpdateTabLabels(category);
    ResetSubTypeFilter();
    ApplyCurrentFilters();
    RefreshRepairAllButton();
    RefreshFiltersEnabled();
    ApplyCurrentSort();
    ResetFunnelInfo();
    ScrollToTop(_listEntryContainer);
}

// Sub-filters of the All category stay visible under each tab, so there is a way back to the
// unfiltered list.
void UIAirport::UpdateSubFilters(CategoryFilter category) {
    for (UIAirportItemFilter* filter : _subFilters)
        if (filter)
            filter->gameObject()->SetActive(filter->EquipmentCategory() == category || filter->EquipmentCategory() == CategoryFilter::All);
}

void UIAirport::UpdateTabLabels(CategoryFilter category) {
    for (UIAirportCategoryTab* tab : _dynamicTabs)
        if (tab) tab->Refresh(category);
}

// Without an initial filter the sub-type filter in force is kept. The selected state is read
// before SetSelected for the same reason as in OpenActions.
void UIAirport::ResetSubTypeFilter() {
    if (!_initialFilter) return;
    const bool wasSelected = _initialFilter->Selected();
    _initialFilter->SetSelected(true, true);
    // Already selected: no notification, but the filter in force becomes its own.
    if (wasSelected)
        if (auto* filter = _initialFilter->GetComponent<UIAirportItemFilter>()) _subTypeFilter = filter->GetFilter();
}

void UIAirport::ResetFunnelInfo() { HandFunnelPositions(_listItems); }

std::vector<UIAirportItem*> UIAirport::ShownItems() const {
    std::vector<UIAirportItem*> shown;
    for (UIAirportItem* row : _listItems)
        if (Shown(row)) shown.push_back(row);
    return shown;
}

// The popup can outlast this window, so the callback holds a reference and looks the window up
// again on confirmation instead of keeping a bare pointer. The price shown is the one at the
// click; RepairAll adds it up anew when the player accepts.
void UIAirport::RequestRepairAll() {
    engine::Ref<UIAirport> self(this);
    UIManager::OpenRepairAllPopup(GetTotalRepairCost(), [self] {
        if (UIAirport* window = self.Get()) window->RepairAll();
    });
}

void UIAirport::RepairAll() {
    // Summed before the first repair, because it reads the rows' current costs.
    const int32_t total = GetTotalRepairCost();
    // The rows are picked before any repair starts, so a repair that changes a row's state or
    // visibility can't alter which rows are handled.
    std::vector<UIAirportItem*> toRepair;
    for (UIAirportItem* row : _listItems) {
        IEquipment* equipment = row ? row->Equipment() : nullptr;
        if (Shown(row) && equipment && equipment->CanWearOut() && row->GetBuildable()->IsActive()) toRepair.push_back(row);
    }
    int repaired = 0;
    for (UIAirportItem* row : toRepair)
        if (row->RepairDisplay() && row->RepairDisplay()->TryRepair()) ++repaired;
    engine::Debug::Log("[UIAirport] Repair all: paid " + std::to_string(total) + " for " + std::to_string(repaired) + " equipment");
    // Told after the repairs, so that the paid total is the last message the player reads.
    UIManager::OpenGenericFeedbackPopup(StringUtils::Replace(platform::Localization::Translate(kPaidKey), kCostTag, std::to_string(total)));
    RefreshRepairAllButton();
    MarkFeatureUsed(kRepairAllFeatureId);
}

// Goes through the full Refresh, which binds the rows again and keeps the category and sub-type
// filters in force, without fetching the buildables again.
void UIAirportItemSort::OnClick() {
    if (!_airport) return;
    _airport->SetSort(_sortBy);
    _airport->Refresh();
}

void OpenAirportButton::OnClick() { UIManager::OpenAirportScreen(_openInNewFlow); }

// ---- UIRepairAllPopup ----

namespace {
// The popup that woke last, or null before any has and after it is destroyed. It is not owned
// here.
UIRepairAllPopup* g_repairAll = nullptr;
}

UIRepairAllPopup* UIRepairAllPopup::Instance() { return g_repairAll; }

UIRepairAllPopup::~UIRepairAllPopup() {
    // Compares first so that an older popup going away doesn't unregister a newer one that has
    // taken its place.
    if (g_repairAll == this) g_repairAll = nullptr;
}

void UIRepairAllPopup::Awake() {
    TypedUIPopup::Awake();
    g_repairAll = this;
    if (_acceptButton) _acceptListener = _acceptButton->onClick.AddListener([this] { Accept(); });
    if (_rejectButton) _rejectListener = _rejectButton->onClick.AddListener([this] { Reject(); });
}

// The button callbacks capture this popup, so they are removed before it goes. A handle of 0 means
// "no listener", so a repeated call removes nothing twice.
void UIRepairAllPopup::OnDestroy() {
    if (g_repairAll == this) g_repairAll = nullptr;
    if (_acceptButton && _acceptListener) _acceptButton->onClick.RemoveListener(_acceptListener);
    if (_rejectButton && _rejectListener) _rejectButton->onClick.RemoveListener(_rejectListener);
    _acceptListener = _rejectListener = 0;
    TypedUIPopup::OnDestroy();
}

// Replaces the previous price and action; only the latest action runs on Accept.
void UIRepairAllPopup::SetInfo(int64_t totalRepairPrice, std::function<void()> accept) {
    if (_repairCost) _repairCost->SetText(Utils::DisplayDollarValue(totalRepairPrice, AbbreviationMode::None));
    _onValidate = std::move(accept);
}

void UIRepairAllPopup::Accept() {
    // Runs a copy, because the action might call SetInfo and replace _onValidate while it is still
    // executing. The check matters as well: calling an empty std::function throws.
    std::function<void()> action = _onValidate;
    if (action) action();
    Close();
}

void UIRepairAllPopup::Reject() { Close(); }

// Shows the popup through its canvas; nothing here touches the object's active state or the
// registered instance.
void UIRepairAllPopup::OpenActions() {
    if (_canvas) _canvas->SetEnabled(true);
}

void UIRepairAllPopup::CloseActions() {
    if (_canvas) _canvas->SetEnabled(false);
}

// ---- UITerminalItemFilter ----

void UITerminalItemFilter::Awake() {
    // A toggle that was not assigned is looked up on the same object; if there is none, the filter
    // can't be selected and IsEnabled stays false.
    if (!_toggle) _toggle = GetComponent<CustomToggle>();
    if (_image) {
        _image->sprite = _icon;
        _image->SetEnabled(_displayMode == DisplayMode::Icon);
    }
    if (_label) {
        _label->SetText(_labelText);
        _label->SetEnabled(_displayMode == DisplayMode::Label);
    }
    if (_toggle)
        _toggle->OnValueChanged().AddListener([this](bool on) {
            if (on) OnSelected();
        });
}

void UITerminalItemFilter::Select() {
    if (_toggle) _toggle->SetSelected(true, true);
}

// TerminalService and DutyFree are tested before the range check, so they get their filter even if
// their values fall inside that range. The sub-category is copied into the filter, which therefore
// doesn't depend on this component. None leaves the rows alone, the remaining categories in the
// range have no sub-type filter, and a value outside it throws.
UITerminalItemFilter::RowFilter UITerminalItemFilter::GetFilter() const {
    const int category = static_cast<int>(_category);
    if (_category == BuildableCategory::None) return [](std::vector<UITerminalItem*>&) {};
    if (_category == BuildableCategory::TerminalService || _category == BuildableCategory::DutyFree) {
        const BuildableSubCategory sub = _subCategory;
        return [sub](std::vector<UITerminalItem*>& rows) {
            for (UITerminalItem* row : rows) {
                if (!Shown(row)) continue;
                Buildable* buildable = row->GetBuildable();
                Show(row, buildable && buildable->Configuration() && buildable->Configuration()->SubCategory() == sub);
            }
        };
    }
    if (category >= static_cast<int>(BuildableCategory::PaxManagement) && category <= static_cast<int>(BuildableCategory::Worksite)) return nullptr;
    throw std::out_of_range("UITerminalItemFilter: no filter for category " + std::to_string(category));
}

void UITerminalItemFilter::OnSelected() {
    if (!_terminal) return;
    _terminal->SetSubTypeFilter(GetFilter());
    _terminal->ApplyCurrentFilters();
}

// Only TerminalService and DutyFree filters depend on the rows: they need at least one shown row
// of their sub-category. Filters of other categories stay enabled even with an empty list.
void UITerminalItemFilter::SetEnabled(const std::vector<UITerminalItem*>& rows) {
    bool enabled = true;
    if (_category == BuildableCategory::TerminalService || _category == BuildableCategory::DutyFree) {
        enabled = false;
        for (UITerminalItem* row : rows) {
            Buildable* buildable = Shown(row) ? row->GetBuildable() : nullptr;
            if (buildable && buildable->Configuration() && buildable->Configuration()->SubCategory() == _subCategory) {
                enabled = true;
                break;
            }
        }
    }
    SetToggleEnabled(_toggle, enabled);
}

bool UITerminalItemFilter::IsEnabled() const { return _toggle && _toggle->Enabled() && _toggle->Interactable(); }

// ---- UITerminal ----

UITerminal::~UITerminal() = default;

// Rows are used without a null check, which holds because BuildRows adds only existing items. It
// makes rows for TerminalService and DutyFree alone, so under Decoration or Worksite nothing
// remains shown. Categories not named here get no filter, meaning all rows.
UITerminal::RowFilter UITerminal::CategoryFilterFor(BuildableCategory category) {
    switch (category) {
        case BuildableCategory::TerminalService:
        case BuildableCategory::DutyFree:
        case BuildableCategory::Decoration:
        case BuildableCategory::Worksite:
            return [category](std::vector<UITerminalItem*>& rows) {
                for (UITerminalItem* row : rows) {
                    Buildable* buildable = row->GetBuildable();
                    Show(row, buildable && buildable->Configuration() && buildable->Configuration()->Category() == category);
                }
            };
        default: return nullptr;
    }
}

void UITerminal::Awake() {
    TypedUIWindow::Awake();
    for (const Category& category : _categories) {
        if (category.header) category.header->SetActive(false);
        if (!category.toggle) continue;
        // The listener captures its own copy, since the loop variable is a reference that is gone
        // by the time the toggle changes.
        const Category chosen = category;
        category.toggle->OnValueChanged().AddListener([this, chosen](bool on) {
            if (on) OnCategorySelected(chosen.toggle, chosen.header, chosen.buildableType);
        });
    }
}

void UITerminal::ClearRows() {
    // Destroyed at once, so the old rows are out of the container before BuildRows puts new ones
    // in it.
    for (UITerminalItem* row : _visibleItems)
        if (row) engine::Object::DestroyImmediate(row->gameObject());
    _visibleItems.clear();
}

// Rows are built from scratch each time, with the template chosen by category. Buildables of other
// categories, or whose template is not valid, are skipped, so this list can be shorter than
// _buildables. Despite its name, _visibleItems holds every row built, including those the filters
// hide later.
void UITerminal::BuildRows() {
    ClearRows();
    for (Buildable* buildable : _buildables) {
        const BuildableCategory category = buildable->Configuration() ? buildable->Configuration()->Category() : BuildableCategory::None;
        const engine::Prefab* row = category == BuildableCategory::TerminalService ? &_serviceTemplate
                                    : category == BuildableCategory::DutyFree     ? &_dutyFreeTemplate
                                                                                  : nullptr;
        if (!row || !row->IsValid()) continue;
        engine::GameObject* object = engine::Instantiate(*row, _listEntryContainer);
        auto* item = object->GetComponent<UITerminalItem>();
        if (!item) {
            engine::Object::DestroyImmediate(object);
            continue;
        }
        item->Initialize(buildable);
        _visibleItems.push_back(item);
    }
}

void UITerminal::OpenActions() {
    _buildables = GetInteriorBuildables();
    BuildRows();
    ApplyCurrentSort();
    ApplyCurrentFilters();
    RefreshFiltersEnabled();
    if (_categoryFilterGroup) _categoryFilterGroup->ResetDefaultSelected(true);
    // The default category already selected (by the group at its start, or at the last opening):
    // no notification came, so the list navigates to it here, its first sub-type filter selected.
    CustomToggle* first = _categoryFilterGroup ? _categoryFilterGroup->_firstSelected : nullptr;
    // On a first opening the current category has no toggle yet, so the default one goes through
    // OnCategorySelected, which shows its header and navigates. When the window reopens on that
    // same category, its filter and header are still in place, and only the sub-type filter has to
    // be put back and applied.
    if (first && first->Selected() && _currentCategory.toggle != first) {
        for (const Category& category : _categories)
            if (category.toggle == first) OnCategorySelected(category.toggle, category.header, category.buildableType);
    } else if (first && first->Selected()) {
        ResetToDefaultSubTypeFilter();
        ApplyCurrentFilters();
    }
    ScrollToTop(_listEntryContainer);
    MarkFeatureUsed(kFeatureId);
}

void UITerminal::CloseActions() { ClearRows(); }

// Rebuilds from the buildables fetched at the last opening. New rows start unfiltered, so the
// filters must run again before availability is judged.
void UITerminal::Refresh() {
    BuildRows();
    ApplyCurrentSort();
    ApplyCurrentFilters();
    RefreshFiltersEnabled();
}

// The old header is hidden before the new one is shown; in the other order, choosing the same
// category again would leave its header hidden.
void UITerminal::OnCategorySelected(CustomToggle* toggle, engine::GameObject* header, BuildableCategory type) {
    if (_currentCategory.header) _currentCategory.header->SetActive(false);
    _currentCategory = Category{toggle, header, type};
    if (header) header->SetActive(true);
    Navigate(type);
}

// Follows the same order as UIAirport::Navigate: the new category filter must be in place before
// the sub-type reset, whose notification can apply the filters immediately.
void UITerminal::Navigate(BuildableCategory category) {
    _categoryFilter = CategoryFilterFor(category);
    UpdateSubTypeFilters(category);
    ResetToDefaultSubTypeFilter();
    ApplyCurrentFilters();
    RefreshFiltersEnabled();
    ApplyCurrentSort();
    ResetFunnelInfo();
    ScrollToTop(_listEntryContainer);
}

void UITerminal::ApplyCurrentFilters() {
    if (_categoryFilter)
        _categoryFilter(_visibleItems);
    else
        for (UITerminalItem* row : _visibleItems) Show(row, true);
    if (_subTypeFilter) _subTypeFilter(_visibleItems);
    ResetFunnelInfo();
}

void UITerminal::RefreshFiltersEnabled() {
    for (UITerminalItemFilter* filter : _filters)
        if (filter) filter->SetEnabled(_visibleItems);
}

void UITerminal::UpdateSubTypeFilters(BuildableCategory category) {
    for (UITerminalItemFilter* filter : _filters)
        if (filter) filter->gameObject()->SetActive(filter->IsOfCategory(category));
}

// The first entry of _filters is the default, so the order of that list matters. A toggle that is
// already on sends no notification and OnSelected won't run, hence the direct assignment. If the
// list is empty, the filter in force stays.
void UITerminal::ResetToDefaultSubTypeFilter() {
    if (_filters.empty() || !_filters.front()) return;
    UITerminalItemFilter* first = _filters.front();
    const bool wasSelected = first->_toggle && first->_toggle->Selected();
    first->Select();
    if (wasSelected) _subTypeFilter = first->GetFilter();
}

void UITerminal::ResetFunnelInfo() { HandFunnelPositions(_visibleItems); }

std::vector<UITerminalItem*> UITerminal::ShownItems() const {
    std::vector<UITerminalItem*> shown;
    for (UITerminalItem* row : _visibleItems)
        if (Shown(row)) shown.push_back(row);
    return shown;
}

// The rebuild in Refresh replaces the row objects, so pointers to rows taken before a sort click
// are no longer valid.
void UITerminalItemSort::OnClick() {
    if (!_terminal) return;
    _terminal->SetSort(_sortBy);
    _terminal->Refresh();
}

void OpenTerminalButton::OnClick() { UIManager::OpenTerminalScreen(_openInNewFlow); }

// ---- OpenMaintenanceButton ----

void OpenMaintenanceButton::Awake() {
    Orvelle::BaseButton::Awake();
    // The subscription keeps the icon and label in step with the view, and is held in _view
    // because its callback captures this button.
    _view = UIManager::IsExteriorView().Subscribe([this](const bool& exterior) { Refresh(exterior); });
}

// The subscription ends before the base class tears down, so a view change can't reach a button
// that is being destroyed.
void OpenMaintenanceButton::OnDestroy() {
    _view.Dispose();
    Orvelle::BaseButton::OnDestroy();
}

void OpenMaintenanceButton::Refresh(bool isExterior) {
    if (_icon) _icon->sprite = isExterior ? _airportIcon : _terminalIcon;
    if (_label) _label->SetText(platform::Localization::Translate(isExterior ? AirportLocKey : TerminalLocKey));
}

// Passes no view along: the button's icon and label follow the view, but the choice of window is
// left to UIManager.
void OpenMaintenanceButton::OnClick() { UIManager::OpenMaintenanceScreen(); }

}  // namespace airport

/*
 * Draws a window in three columns in which each choice feeds the next: an airline toggle narrows
 * the contract list, and a contract's entry fills the flight table. OpenActions runs the whole
 * chain, RebuildAirlineFilters, RefreshContracts and then ShowContractDetails, while a click
 * enters it at its own step. The steps share _activeAirline, _contracts and _detailedContract, so
 * an earlier step has to settle its value before a later one reads it. The table turns the
 * contract's history into text rows, then sorts, filters and stacks them, and Update repeats that
 * on a timer while details are visible. CreateInScene builds the objects and leaves the window in
 * a static slot, where Instance finds it.
 */
#include "game/screens/contracts/UITrackRecord.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/core/AbbreviationUtility.h"
#include "game/data/core/GameData.h"
#include "game/data/core/Utils.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/contracts/CollectContractRewardButton.h"
#include "game/screens/framework/ScreenSlot.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/ElementCanvas.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractState.h"
#include "game/services/airlines/FlightCompletionStatus.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/UsedFeatureRow.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/core/PAXFlight.h"
#include "platform/localization/Localization.h"

namespace airport {

// The explicit instantiation emits the table template's members for these four types in this
// translation unit, where other units can link to them.
template class TableOf<TrackRecordGeneralRow, TrackRecordGeneralRowData, TrackRecordGeneralHeader, TrackRecordGeneralColumn>;

namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;
using Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator;

// The panel (1160 by 560 below the header): the airline toggles on the left, the contracts in
// the middle, the details on the right.
constexpr float kPanelWidth = 1160, kPanelHeight = window_layout::kContentHeight;
// The columns keep 20 units between them and at both edges: airlines 20 to 220, contracts 240 to
// 580, details 600 to 1140 of the 1160. Changing one width means moving the columns to its right.
constexpr float kAirlinesLeft = 20, kAirlinesWidth = 200, kToggleHeight = 36, kToggleGap = 6;
constexpr float kContractsLeft = 240, kContractsWidth = 340, kEntryHeight = 44, kEntryGap = 6;
constexpr float kDetailsLeft = 600, kDetailsWidth = 540;
constexpr float kListTop = 44, kFiltersTop = 44, kColumnsTop = 90, kRowsTop = 124;
// Four filters fill the details' width exactly: 4 * 129 + 3 * 8 = 540.
constexpr float kFilterWidth = 129, kFilterGap = 8;
// Lefts and widths go together, with 4 units between cells: 8 to 84, 88 to 314, 318 to 416, 420 to
// 536, inside the 540 of the details.
constexpr float kCellLeft[TrackRecordGeneralRowData::kCells] = {8, 88, 318, 420};
constexpr float kCellWidth[TrackRecordGeneralRowData::kCells] = {76, 226, 98, 116};
// Ten entries take 10 * 44 + 9 * 6 = 494 units, which fits the list's height of 560 - 44 - 16 =
// 500; an eleventh would need 544.
constexpr size_t kMaxEntries = 10;

const engine::Color kToggleColour{0.2f, 0.24f, 0.32f, 1};
const engine::Color kToggleSelectedColour{0.25f, 0.45f, 0.75f, 1};
const engine::Color kEntryColour{0.14f, 0.17f, 0.23f, 1};
const engine::Color kEntrySelectedColour{0.22f, 0.3f, 0.45f, 1};
// The rows' grounds: a flown flight, one in progress, a planned or still unplanned one, a break-down line.
const engine::Color kPastColour{0.14f, 0.17f, 0.23f, 1};
const engine::Color kCurrentColour{0.16f, 0.3f, 0.42f, 1};
const engine::Color kLaterColour{0.12f, 0.13f, 0.16f, 1};
const engine::Color kErrorColour{0.45f, 0.14f, 0.14f, 1};

// Both filter tables are indexed by TrackRecordFilters, so an entry's position here decides which
// filter its toggle selects.
const char* const kFilterKeys[TrackRecordFilters::Count] = {"Menus/TrackRecord/Filters/All", "Menus/TrackRecord/Filters/Success",
                                                            "Menus/TrackRecord/Filters/Neutral", "Menus/TrackRecord/Filters/Failure"};
const char* const kFilterNames[TrackRecordFilters::Count] = {"TrackRecordFilterAll", "TrackRecordFilterSuccess", "TrackRecordFilterNeutral",
                                                             "TrackRecordFilterFailure"};
const char* const kColumnKeys[TrackRecordGeneralRowData::kCells] = {"Menus/TrackRecord/Columns/Flight", "Menus/TrackRecord/Columns/State",
                                                                    "Menus/TrackRecord/Columns/Passengers", "Menus/TrackRecord/Columns/Earnings"};

using UiState = ScreenSlot<UITrackRecord, WindowConfig>;
// The slot is a function-local static, built at its first use, so code that runs during static
// initialisation can reach it whatever the order of the translation units.
UiState& U() {
    static UiState state;
    return state;
}
const RuntimeReset kReset("screens.UITrackRecord", [] { U().Release(); });

// Replaces the placeholders one after the other in the same text, so a value already put in is
// searched for the later placeholders too. With #DONE as 3 and #TOTAL as 12, "#DONE/#TOTAL"
// becomes "3/12".
std::string Replaced(const char* key, std::initializer_list<std::pair<const char*, std::string>> values) {
    std::string text = Localization::Translate(key);
    for (const auto& [what, with] : values) Tinkerholt::Extensions::Strings::ReplaceAll(text, what, with);
    return text;
}

std::string Money(int64_t amount) { return Utils::DisplayDollarValue(amount, AbbreviationMode::None); }

// The loop ends because DestroyImmediate removes the child at once and the count drops; a deferred
// destroy would leave the count as it is and loop forever. Callers refill the holder straight
// afterwards and address its children by index, so no old child may remain.
void DestroyChildren(Transform* holder) {
    if (!holder) return;
    while (holder->ChildCount() > 0) engine::Object::DestroyImmediate(holder->GetChild(holder->ChildCount() - 1)->gameObject());
}

// An empty id stands for a contract without info or airline. Such a contract gets no toggle of its
// own and is listed under all airlines alone.
std::string AirlineIdOf(const PlayerContractRow& contract) {
    const ContractInfo* info = contract.Info();
    return info && info->GetAirline() ? info->GetAirline()->Id() : std::string();
}

// Falls back in steps so that an entry has some title: the airline's own name, then the name the
// info carries, then the bare contract id when there is no info.
std::string AirlineNameOf(const PlayerContractRow& contract) {
    const ContractInfo* info = contract.Info();
    if (!info) return contract.ContractId();
    return info->GetAirline() ? info->GetAirline()->BaseName() : info->AirlineName();
}

// A flown flight's outcome, in words.
std::string OutcomeText(const FlightPerformanceRow& flight) {
    // A status whose name lookup throws std::invalid_argument shows as "-", so that one row does
    // not stop the whole table from being built.
    try {
        return Localization::Translate("Menus/TrackRecord/Outcome/" +
                                       std::string(Tinkerholt::Extensions::EnumNames<FlightCompletionStatus>::Name(flight.CompletionStatus())));
    } catch (const std::invalid_argument&) {
        return "-";
    }
}

// Colours a toggle by its state each frame (a click tells its listeners before the toggle is on).
class ToggleColour : public engine::MonoBehaviour {
public:
    explicit ToggleColour(CustomToggle* toggle) : toggle_(toggle) {}
    // Reading the state each frame also catches toggles switched from code with SetSelected, as
    // when one selection turns the others off.
    void Update() override {
        if (toggle_ && toggle_->_image) toggle_->_image->color = toggle_->Selected() ? kToggleSelectedColour : kToggleColour;
    }
    std::string TypeName() const override { return "TrackRecordToggleColour"; }

private:
    CustomToggle* toggle_;
};

// The image starts in the unselected colour and ToggleColour corrects it at its next Update, so a
// caller may select the toggle later without painting it.
CustomToggle* MakeToggle(const std::string& name, Transform* parent, float left, float top, float width, const std::string& text) {
    engine::ui::Image* image = stand_in::Fill(name, parent, left, top, width, kToggleHeight, kToggleColour, true);
    auto* toggle = image->gameObject()->AddComponent<CustomToggle>();
    toggle->_image = image;
    toggle->_text = stand_in::Label("Label", image->transform(), 10, 8, width - 20, 22, text, 16);
    image->gameObject()->AddComponent<ToggleColour>(toggle);
    return toggle;
}

// The prefab is made once and shared by later calls. Its ground is 2 units lower than kHeight,
// which leaves a thin gap between rows stacked at kHeight steps.
const engine::Prefab& RowPrefab() {
    static const engine::Prefab prefab("TrackRecordGeneralRow", [](GameObject& root) {
        stand_in::TopLeft(&root, 0, 0, kDetailsWidth, TrackRecordGeneralRow::kHeight - 2);
        auto* ground = root.AddComponent<engine::ui::Image>();
        ground->color = kPastColour;
        auto* row = root.AddComponent<TrackRecordGeneralRow>();
        row->_ground = ground;
        for (int i = 0; i < TrackRecordGeneralRowData::kCells; ++i)
            row->_cells[i] = stand_in::Label("Cell" + std::to_string(i), root.transform(), kCellLeft[i], 5, kCellWidth[i], 20, {}, 15);
    });
    return prefab;
}

}  // namespace

// ---- the general table ----

void TrackRecordGeneralRow::Initialize() {
    const TrackRecordGeneralRowData& data = Data();
    const bool error = data.flightState == ContractFlightState::Error;
    for (int i = 0; i < TrackRecordGeneralRowData::kCells; ++i) {
        if (!_cells[i]) continue;
        _cells[i]->SetText(data.cells[i]);
        // MakeRowData fills cell 1 alone for a break-down line, so the other cells are hidden.
        // Cell 1 then starts at 8 and is 540 - 2 * 8 = 524 wide.
        _cells[i]->gameObject()->SetActive(!error || i == 1);
    }
    // A break-down line reads across the row.
    if (error && _cells[1])
        stand_in::TopLeft(_cells[1]->gameObject(), kCellLeft[0], 5, kDetailsWidth - 2 * kCellLeft[0], 20);
    if (!_ground) return;
    switch (data.flightState) {
        case ContractFlightState::Error: _ground->color = kErrorColour; break;
        case ContractFlightState::Current: _ground->color = kCurrentColour; break;
        case ContractFlightState::Planned:
        case ContractFlightState::Unplanned: _ground->color = kLaterColour; break;
        case ContractFlightState::Past:
        case ContractFlightState::Cancelled: _ground->color = kPastColour; break;
    }
}

void TrackRecordGeneralHeader::Initialize() {
    for (size_t i = 0; i < _columnHeaders.size(); ++i) {
        if (!_columnHeaders[i]) continue;
        // The flight column alone gets a comparison; the others are given null. It compares the
        // order number stored in the row data, so sorting does not go back to the flights: order 3
        // against order 7 gives -1.
        if (i == 0)
            _columnHeaders[i]->SetSortDelegate([](const TrackRecordGeneralRowData& a, const TrackRecordGeneralRowData& b) {
                return a.order < b.order ? -1 : a.order > b.order ? 1 : 0;
            });
        else
            _columnHeaders[i]->SetSortDelegate(nullptr);
    }
}

// Turns a built row into plain text and a stored order number, so that drawing and sorting need no
// live flight. The switch covers each state separately because each has its own source: the
// performance row, the aircraft's flight, or a fixed word.
TrackRecordGeneralRowData TrackRecordGeneralTable::MakeRowData(const TrackRecordTableRowData& built) {
    TrackRecordGeneralRowData data;
    // Assigns the base part alone; the cells and the order belong to the derived type and are
    // filled below.
    static_cast<TrackRecordTableRowData&>(data) = built;
    // Taken now: the aircraft and the planned flight may be gone by the time the player sorts.
    data.order = built.GetRowOrder();
    const std::string number = "#" + std::to_string(data.order);
    switch (built.flightState) {
        case ContractFlightState::Past:
        case ContractFlightState::Cancelled: {
            const FlightPerformanceRow* flight = built.pastFlight;
            data.cells[0] = number;
            data.cells[1] = flight ? OutcomeText(*flight) : "-";
            // A cancelled flight shows "-" for passengers even when its row exists, but it still
            // shows its earnings in the next cell.
            data.cells[2] = flight && built.flightState == ContractFlightState::Past ? FormatNumberWithSeparator(flight->EmbarkedPAX()) : "-";
            data.cells[3] = flight ? Money(flight->TotalEarnings()) : "-";
            break;
        }
        case ContractFlightState::Current: {
            // Both the aircraft and its flight may be null; the row then still says it is in
            // progress, with "-" for the passengers.
            const PAXFlight* flight = built.currentFlight ? built.currentFlight->Flight() : nullptr;
            data.cells[0] = number;
            data.cells[1] = Localization::Translate("Menus/TrackRecord/Row/InProgress");
            // This is the number boarded at this moment. It moves on when the table is refreshed
            // and the row is made again.
            data.cells[2] = flight ? FormatNumberWithSeparator(flight->BoardedPassengersCount().Value()) : "-";
            data.cells[3] = "-";
            break;
        }
        case ContractFlightState::Planned:
            data.cells[0] = number;
            data.cells[1] = Localization::Translate("Menus/TrackRecord/Row/Planned");
            data.cells[2] = data.cells[3] = "-";
            break;
        case ContractFlightState::Unplanned:
            data.cells[0] = number;
            data.cells[1] = Localization::Translate("Menus/TrackRecord/Row/Unplanned");
            data.cells[2] = data.cells[3] = "-";
            break;
        case ContractFlightState::Error: data.cells[1] = built.error; break;
    }
    // Nothing of the live flights is kept past this point.
    data.currentFlight = nullptr;
    data.plannedFlight = nullptr;
    return data;
}

// Rebuilds everything from the contract as it is now. The steps depend on their order: the history
// fills the row data, the rows are made from that, the sort and the filter are applied again to
// the new rows, and the layout comes last because it reads both which rows are visible and their
// sibling order.
void TrackRecordGeneralTable::Refresh() {
    PlayerContractRow* contract = Contract();
    // RefreshContracts sets a null contract when the detailed one leaves the list; a refresh after
    // that empties the table.
    if (!contract) {
        Clear();
        return;
    }
    SetContract(contract, contract->Info());
    history_ = TrackRecordHistory::Of(*contract);
    history_.FillRows(MutableRows());
    MakeTableRows();
    // A column the player sorted by stays sorted.
    if (_header && !_header->_columnHeaders.empty() && _header->_columnHeaders[0] &&
        _header->_columnHeaders[0]->CurrentSortingOrder() != SortingOrder::Unsorted) {
        ApplySort(_header->_columnHeaders[0]->Sort());
        RefreshContentLayout();
    }
    ApplyCurrentFilter();
    // Called directly so that the new rows are placed now and not first at the end of the frame.
    LateUpdate();
}

// The history goes with the rows, so History() does not report counts of a contract no longer
// shown.
void TrackRecordGeneralTable::Clear() {
    TrackRecordTable::Clear();
    history_ = TrackRecordHistory{};
}

// An index out of range falls back to All, which keeps currentFilter_ valid for the cast in
// ApplyCurrentFilter. The index is stored because Refresh makes new rows and has to filter them
// again.
void TrackRecordGeneralTable::SelectFilter(size_t index) {
    currentFilter_ = index < TrackRecordFilters::Count ? index : TrackRecordFilters::All;
    ApplyCurrentFilter();
    LateUpdate();
}

void TrackRecordGeneralTable::ApplyCurrentFilter() {
    TrackRecordGeneralFilterGroup* group = FilterGroup();
    // The filter component is preferred; without a group or an entry at this index, the loop below
    // applies the same choice through TrackRecordFilters::Keeps.
    if (group && currentFilter_ < group->_filters.size() && group->_filters[currentFilter_]) {
        ApplyFilter(*group->_filters[currentFilter_]);
        return;
    }
    for (TrackRecordGeneralRow* row : _rows)
        row->SetVisible(TrackRecordFilters::Keeps(static_cast<TrackRecordFilters::Index>(currentFilter_), row->Data()));
}

std::vector<const TrackRecordGeneralRow*> TrackRecordGeneralTable::VisibleRows() const {
    std::vector<const TrackRecordGeneralRow*> shown;
    for (const TrackRecordGeneralRow* row : _rows)
        if (row && row->IsVisible()) shown.push_back(row);
    // The order on screen is that of the siblings under the row container, which may differ from
    // the order of _rows once a column is sorted.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto* a, const auto* b) { return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex(); });
    return shown;
}

// Stacks the visible rows from the top and skips the hidden ones, so a filter leaves no holes: the
// third visible row sits at 2 * kHeight wherever it stands in _rows.
void TrackRecordGeneralTable::LateUpdate() {
    float top = 0;
    for (const TrackRecordGeneralRow* row : VisibleRows()) {
        stand_in::TopLeft(row->gameObject(), 0, top, kDetailsWidth, TrackRecordGeneralRow::kHeight - 2);
        top += TrackRecordGeneralRow::kHeight;
    }
}

// ---- the window ----

UITrackRecord* UITrackRecord::Instance() { return U().window; }

// Lists the running contracts first, in reverse dictionary order, then the completed ones by
// latest end date; null and cancelled rows are left out. For A running, B ended on day 5, C
// running and D ended on day 9, the result is C, A, D, B. An empty airline id lets every airline
// through.
std::vector<std::shared_ptr<PlayerContractRow>> UITrackRecord::ListedContracts(const std::string& airlineId) {
    std::vector<std::shared_ptr<PlayerContractRow>> running, finished;
    for (const auto& [id, row] : PlayerContractData::SignedContracts()) {
        if (!row || row->Cancelled()) continue;
        if (!airlineId.empty() && AirlineIdOf(*row) != airlineId) continue;
        (row->Completed() ? finished : running).push_back(row);
    }
    // Ties keep the dictionary's order.
    std::reverse(running.begin(), running.end());
    std::stable_sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) { return a->EndDate() > b->EndDate(); });
    running.insert(running.end(), finished.begin(), finished.end());
    return running;
}

void UITrackRecord::RebuildAirlineFilters() {
    // The empty id comes first and stands for all airlines, so that toggle exists even without
    // contracts. The other ids follow in the order their contracts are listed, without duplicates.
    std::vector<std::string> ids{""};
    for (const std::shared_ptr<PlayerContractRow>& contract : ListedContracts({})) {
        const std::string id = AirlineIdOf(*contract);
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    // With the same ids in the same order the toggles stay as they are, along with their
    // selection. The second test lets the first call through to build them.
    if (ids == _airlineIds && !_airlineToggles.empty()) return;
    _airlineIds = ids;
    // The pointers are dropped before the objects they point to are destroyed.
    _airlineToggles.clear();
    DestroyChildren(_parts._airlineFilters);
    if (!_parts._airlineFilters) return;
    float top = 0;
    for (const std::string& id : _airlineIds) {
        const Airline* airline = id.empty() ? nullptr : GameData::GetAirline(id);
        const std::string text = id.empty() ? Localization::Translate("Menus/TrackRecord/AllAirlines") : airline ? airline->BaseName() : id;
        CustomToggle* toggle = MakeToggle(id.empty() ? kAllAirlinesToggle : "TrackRecordAirline_" + id, _parts._airlineFilters, 0, top, kAirlinesWidth, text);
        // The id is copied into the listener, because the loop's reference points into
        // _airlineIds, which a later rebuild replaces. The off event is ignored; the toggle that
        // went on does the work.
        toggle->OnValueChanged().AddListener([this, id](bool on) {
            if (on) OnAirlineSelected(id);
        });
        _airlineToggles.push_back(toggle);
        top += kToggleHeight + kToggleGap;
    }
    // The active airline's toggle shows selected (all airlines when it has none any more).
    if (std::find(_airlineIds.begin(), _airlineIds.end(), _activeAirline) == _airlineIds.end()) _activeAirline.clear();
    // No notification here: OpenActions lists the contracts right after this, and SetActiveAirline
    // goes on to select its own airline.
    SelectAirlineToggle(_activeAirline, false);
}

void UITrackRecord::SelectAirlineToggle(const std::string& airlineId, bool notify) {
    // Toggle i belongs to id i; the two vectors are filled together in RebuildAirlineFilters and
    // must stay parallel.
    for (size_t i = 0; i < _airlineToggles.size() && i < _airlineIds.size(); ++i)
        if (_airlineToggles[i]) _airlineToggles[i]->SetSelected(_airlineIds[i] == airlineId, false);
    if (notify) OnAirlineSelected(airlineId);
}

void UITrackRecord::OnAirlineSelected(const std::string& airlineId) {
    // Set before RefreshContracts, which filters by it.
    _activeAirline = airlineId;
    // A toggle turned on by the player: the others go off.
    for (size_t i = 0; i < _airlineToggles.size() && i < _airlineIds.size(); ++i)
        if (_airlineToggles[i] && _airlineIds[i] != airlineId && _airlineToggles[i]->Selected()) _airlineToggles[i]->SetSelected(false, false);
    RefreshContracts();
}

void UITrackRecord::SetActiveAirline(const Airline* airline) {
    // Rebuilt first, so that an airline whose first contract was signed since the last opening
    // already has its toggle. A null airline becomes the empty id, which is in the list at all
    // times; an airline without a listed contract leaves the selection alone.
    RebuildAirlineFilters();
    const std::string id = airline ? airline->Id() : std::string();
    if (std::find(_airlineIds.begin(), _airlineIds.end(), id) == _airlineIds.end()) return;
    SelectAirlineToggle(id, true);
}

void UITrackRecord::SetTrackRecordAirline(const std::string& airlineId) {
    if (airlineId.empty()) {
        SetActiveAirline(nullptr);
        return;
    }
    // An airline the game does not know has no toggle: nothing changes.
    if (const Airline* airline = GameData::GetAirline(airlineId)) SetActiveAirline(airline);
}

void UITrackRecord::RefreshContracts() {
    // The shared pointers keep the listed rows alive while the window shows them, even if the
    // player's data drops one.
    _contracts = ListedContracts(_activeAirline);
    DestroyChildren(_parts._contracts);
    if (_parts._contractsEmpty) _parts._contractsEmpty->gameObject()->SetActive(_contracts.empty());
    if (_parts._contracts) {
        float top = 0;
        // Entry i shows _contracts[i], and ShowContractDetails relies on that when it recolours by
        // child index. Drawing stops at kMaxEntries, but _contracts keeps the full list, so a
        // detailed contract further down still counts as listed.
        for (size_t i = 0; i < _contracts.size() && i < kMaxEntries; ++i) {
            const PlayerContractRow& contract = *_contracts[i];
            const ContractInfo* info = contract.Info();
            const bool selected = contract.ContractId() == _detailedContract;
            engine::ui::Image* ground = stand_in::Fill(kContractEntryPrefix + std::to_string(i), _parts._contracts, 0, top, kContractsWidth, kEntryHeight,
                                                       selected ? kEntrySelectedColour : kEntryColour, true);
            auto* button = ground->gameObject()->AddComponent<engine::ui::Button>();
            // The click handler keeps the id, not the row, and ShowContractDetails looks it up in
            // the list as it is at the time of the click.
            const std::string id = contract.ContractId();
            button->onClick.AddListener([this, id] { ShowContractDetails(id); });
            std::string title = AirlineNameOf(contract);
            if (info && info->GetAircraftModel()) title += "  " + info->GetAircraftModel()->Name();
            stand_in::Label("Title", ground->transform(), 10, 3, kContractsWidth - 20, 20, title, 15);
            const std::string state = contract.State() == ContractState::InProgress ? Localization::Translate("Menus/TrackRecord/Row/InProgress")
                                                                                  : UITrackRecordContractCompleted::GradeText(contract);
            stand_in::Label("Flights", ground->transform(), 10, 22, kContractsWidth - 20, 20,
                            Replaced("Menus/TrackRecord/ContractFlights",
                                     {{"#DONE", std::to_string(contract.CompletedFlightsCount())},
                                      {"#TOTAL", std::to_string(info ? info->GetTotalFlightCount() : 0)},
                                      {"#STATE", state}}),
                            14);
            top += kEntryHeight + kEntryGap;
        }
    }
    // Details of a contract no longer listed go.
    const bool listed = std::any_of(_contracts.begin(), _contracts.end(), [this](const auto& c) { return c->ContractId() == _detailedContract; });
    if (!listed) {
        _detailedContract.clear();
        if (_parts._table) {
            // The contract is taken away as well as the rows; otherwise the next Refresh would
            // fill the table again.
            _parts._table->SetContract(nullptr, nullptr);
            _parts._table->Clear();
        }
    }
    if (_parts._details) _parts._details->SetActive(listed);
    // The hint asks for a choice, so it shows when there are contracts and none is detailed. With
    // no contracts the empty-list label takes its place.
    if (_parts._detailsHint) _parts._detailsHint->gameObject()->SetActive(!listed && !_contracts.empty());
}

// Returns false and changes nothing for a contract not in the current list. It recolours the
// entries where they stand instead of rebuilding them, because the call may come from the click of
// one of those entries, which a rebuild would destroy in the middle of its own handler.
bool UITrackRecord::ShowContractDetails(const std::string& contractId) {
    auto found = std::find_if(_contracts.begin(), _contracts.end(), [&contractId](const auto& c) { return c->ContractId() == contractId; });
    if (found == _contracts.end()) return false;
    // OpenActions passes _detailedContract itself, which makes this a harmless self-assignment.
    _detailedContract = contractId;
    // The table is refreshed below, so the wait for the timed refresh starts over.
    _sinceRefresh = 0;
    const PlayerContractRow& contract = **found;
    // The entries' grounds show which one is detailed.
    if (_parts._contracts)
        for (int i = 0; i < _parts._contracts->ChildCount(); ++i)
            if (auto* image = _parts._contracts->GetChild(i)->gameObject()->GetComponent<engine::ui::Image>())
                image->color = static_cast<size_t>(i) < _contracts.size() && _contracts[static_cast<size_t>(i)]->ContractId() == contractId
                                   ? kEntrySelectedColour
                                   : kEntryColour;
    if (_parts._details) _parts._details->SetActive(true);
    if (_parts._detailsHint) _parts._detailsHint->gameObject()->SetActive(false);
    if (_parts._detailsTitle) {
        const ContractInfo* info = contract.Info();
        _parts._detailsTitle->SetText(Replaced("Menus/TrackRecord/Details/Title", {{"#AIRLINE", AirlineNameOf(contract)},
                                                                                 {"#DONE", std::to_string(contract.CompletedFlightsCount())},
                                                                                 {"#TOTAL", std::to_string(info ? info->GetTotalFlightCount() : 0)}}));
    }
    if (_parts._table) {
        // The contract must be set before Refresh, which reads it back, and the history is read
        // after Refresh, which rebuilds it.
        _parts._table->SetContract(found->get(), contract.Info());
        _parts._table->Refresh();
        const TrackRecordHistory& history = _parts._table->History();
        engine::Debug::Log("[TrackRecord] Contract " + contractId + ": " + std::to_string(_parts._table->RowCount()) + " rows (" +
                           std::to_string(history.past.size()) + " flown or cancelled, " + std::to_string(history.current.size()) + " in progress, " +
                           std::to_string(history.planned.size()) + " planned, " + std::to_string(history.remainingFlights) + " to plan)");
    }
    // The flag is set only once a feature row was found and marked, so without a row the next call
    // tries again, and after success the lookup is skipped.
    if (!_featureMarked) {
        if (UsedFeatureRow* row = PlayerData::GetFeatureRow(kUsedFeature)) {
            row->SetUsed();
            _featureMarked = true;
        }
    }
    return true;
}

void UITrackRecord::Update() {
    TypedUIWindow<WindowConfig>::Update();
    // While the window is hidden or nothing is detailed the timer is held at zero, so a full
    // interval passes before the first timed refresh.
    if (!IsVisible() || _detailedContract.empty() || !_parts._table) {
        _sinceRefresh = 0;
        return;
    }
    // Unscaled time keeps the interval the same whatever the game's time scale is, also when it is
    // zero.
    _sinceRefresh += engine::Time::UnscaledDeltaTime();
    if (_sinceRefresh < kRefreshSeconds) return;
    // Set to zero without carrying the excess over, so one long frame causes a single refresh. The
    // timer redoes the table alone; the title belongs to ShowContractDetails and the entries to
    // RefreshContracts.
    _sinceRefresh = 0;
    _parts._table->Refresh();
}

void UITrackRecord::OpenActions() {
    // Comes first because it may clear _activeAirline when that airline has no contracts left, and
    // RefreshContracts filters by that value. RefreshContracts in turn clears _detailedContract
    // when it is no longer listed, which is what the test at the end depends on.
    RebuildAirlineFilters();
    RefreshContracts();
    engine::Debug::Log("[TrackRecord] Showing " + std::to_string(_contracts.size()) + " contracts (" +
                       (_activeAirline.empty() ? std::string("all airlines") : _activeAirline) + ")");
    // The detailed contract, if still listed, shows as it is now.
    if (!_detailedContract.empty()) ShowContractDetails(_detailedContract);
}

UITrackRecord* UITrackRecord::CreateInScene(Transform* parent) {
    // The slot owns the element, and it is made first because the canvas component and the window
    // below both take a raw pointer to it.
    U().element = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UITrackRecord");
    const window_layout::WindowShell shell = window_layout::CreateWindowShell("TrackRecordWindow", parent, 26, kPanelWidth, kPanelHeight);
    GameObject* root = shell.root;
    engine::ui::Canvas* canvas = shell.canvas;
    GameObject* panel = shell.panel;
    Transform* box = panel->transform();

    Parts parts;
    stand_in::Label("AirlinesTitle", box, kAirlinesLeft, 12, kAirlinesWidth, 24, Localization::Translate("Menus/TrackRecord/Airlines"), 18);
    parts._airlineFilters = stand_in::Box("AirlineFilters", box, kAirlinesLeft, kListTop, kAirlinesWidth, kPanelHeight - kListTop - 16)->transform();
    stand_in::Label("ContractsTitle", box, kContractsLeft, 12, kContractsWidth, 24, Localization::Translate("Menus/TrackRecord/Contracts"), 18);
    parts._contracts = stand_in::Box("Contracts", box, kContractsLeft, kListTop, kContractsWidth, kPanelHeight - kListTop - 16)->transform();
    parts._contractsEmpty =
        stand_in::Label("ContractsEmpty", box, kContractsLeft, kListTop, kContractsWidth, 24, Localization::Translate("Menus/TrackRecord/NoContract"), 16);
    parts._detailsHint = stand_in::Label("DetailsHint", box, kDetailsLeft, kListTop, kDetailsWidth, 24,
                                         Localization::Translate("Menus/TrackRecord/SelectContract"), 16);

    // The box starts at the panel's top, so the tops of its children count from the same origin as
    // those of the other two columns.
    GameObject* details = stand_in::Box("ContractDetails", box, kDetailsLeft, 0, kDetailsWidth, kPanelHeight);
    parts._details = details;
    parts._detailsTitle = stand_in::Label("DetailsTitle", details->transform(), 0, 12, kDetailsWidth, 24, {}, 18);
    // The outcome filters.
    std::vector<CustomToggle*> filters;
    // The toggles are added in index order, since their listeners hand the same index to
    // SelectFilter. Their lefts are 0, 137, 274 and 411, and the last ends at 540.
    for (size_t i = 0; i < TrackRecordFilters::Count; ++i)
        filters.push_back(MakeToggle(kFilterNames[i], details->transform(), static_cast<float>(i) * (kFilterWidth + kFilterGap), kFiltersTop, kFilterWidth,
                                     Localization::Translate(kFilterKeys[i])));
    // The column headers (the first sorts by flight) and the rows under them.
    GameObject* headerRow = stand_in::Box("GeneralTableHeader", details->transform(), 0, kColumnsTop, kDetailsWidth, 30);
    auto* header = headerRow->AddComponent<TrackRecordGeneralHeader>();
    for (int i = 0; i < TrackRecordGeneralRowData::kCells; ++i) {
        // Each button starts 8 units left of its cells and is 4 wider, which makes the headers
        // meet without gaps: 0 to 80, 80 to 310, 310 to 412, 412 to 532.
        engine::ui::Button* button = stand_in::MakeButton(std::string("GeneralColumn") + std::to_string(i), headerRow->transform(), kCellLeft[i] - 8, 0,
                                                          kCellWidth[i] + 4, 30, Localization::Translate(kColumnKeys[i]), kToggleColour);
        auto* column = button->gameObject()->AddComponent<TrackRecordGeneralColumn>();
        column->_button = button;
        // The position in this vector is the column's index: TrackRecordGeneralHeader::Initialize
        // gives the first one its comparison, and Refresh looks at the first one for a sort in
        // use.
        header->_columnHeaders.push_back(column);
    }
    GameObject* rows = stand_in::Box("GeneralTableRows", details->transform(), 0, kRowsTop, kDetailsWidth, kPanelHeight - kRowsTop - 12);
    GameObject* tableObject = stand_in::Box("GeneralTable", details->transform(), 0, 0, kDetailsWidth, kPanelHeight);
    auto* group = tableObject->AddComponent<TrackRecordGeneralFilterGroup>();
    for (CustomToggle* toggle : filters) {
        auto* filter = toggle->gameObject()->AddComponent<TrackRecordGeneralFilter>();
        filter->_button = toggle;
        group->_filters.push_back(filter);
    }
    auto* table = tableObject->AddComponent<TrackRecordGeneralTable>();
    // The header, the filter group, the row prefab and the container are all in place before
    // Initialize is called on the table.
    table->_header = header;
    table->_filterGroup = group;
    table->_rowPrefab = RowPrefab();
    table->_rowContainer = rows->transform();
    table->Initialize();
    // The table keeps the filter the player chose; the others go off.
    for (size_t i = 0; i < filters.size(); ++i)
        filters[i]->OnValueChanged().AddListener([table, filters, i](bool on) {
            // Switching a toggle off does not change the filter. Switching one on turns the rest
            // off and then filters, which makes the toggles act as a single choice. The listener
            // holds its own copy of the vector, as the local one ends with this function.
            if (!on) return;
            for (size_t j = 0; j < filters.size(); ++j)
                if (j != i && filters[j]->Selected()) filters[j]->SetSelected(false, false);
            table->SelectFilter(i);
        });
    filters[TrackRecordFilters::All]->SetSelected(true, false);
    parts._table = table;
    parts._outcomeFilters = filters;
    // The details stay hidden until ShowContractDetails or RefreshContracts finds a detailed
    // contract to show.
    details->SetActive(false);

    root->AddComponent<ElementCanvas>(U().element.get(), canvas, "TrackRecordCanvas");
    U().window = root->AddComponent<UITrackRecord>(U().element.get(), &U().config, std::move(parts));
    U().window->RegisterAs(UIWindowId::TrackRecord);
    return U().window;
}

}  // namespace airport

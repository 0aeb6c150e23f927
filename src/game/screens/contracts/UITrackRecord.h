#pragma once
// The track record: the player's signed contracts, filtered by airline (the all-airlines toggle,
// then one toggle per airline that has a contract), and a tapped contract's details, its general
// table: one row per flight (past, cancelled, in progress, the next planned one, the first still
// to plan) and after them the break-down rows, filtered by outcome (all, success, warning,
// failure) and sorted by flight through its first column. Opened by OpenTrackRecordButton (the
// management list's) and `--open-screen track-record`; each opening shows the game as it is then.
// The first opening of a contract's details marks "track_record_contract_details" used. While
// shown, the details are read again every second of real time, so flights that land, take off or
// are planned meanwhile appear.
#include <memory>
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "game/screens/contracts/TrackRecordHistory.h"
#include "game/screens/contracts/TrackRecordTable.h"
#include "game/screens/framework/TypedScreens.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class Airline;
class CustomToggle;
class CustomToggleGroup;

// ---- the general table ----

struct TrackRecordGeneralRowData : TrackRecordTableRowData {
    static constexpr int kCells = 4;  // flight, state, passengers, earnings
    int32_t order = 0;                // the row's order key, taken when made
    std::string cells[kCells];
};

class TrackRecordGeneralRow : public TableRowOf<TrackRecordGeneralRowData> {
public:
    static constexpr float kHeight = 30.0f;
    engine::ui::Image* _ground = nullptr;
    engine::ui::Text* _cells[TrackRecordGeneralRowData::kCells] = {};
    std::string TypeName() const override { return "TrackRecordGeneralRow"; }

protected:
    void Initialize() override;
};

class TrackRecordGeneralColumn : public TableColumnHeaderOf<TrackRecordGeneralRowData> {
public:
    std::string TypeName() const override { return "TrackRecordGeneralColumn"; }
};

// The flight column sorts by the rows' order key; the others compare every row equal.
class TrackRecordGeneralHeader : public TableHeaderOf<TrackRecordGeneralRowData, TrackRecordGeneralColumn> {
public:
    std::string TypeName() const override { return "TrackRecordGeneralHeader"; }

protected:
    void Initialize() override;
};

class TrackRecordGeneralFilter : public TableFilterOf<TrackRecordGeneralRowData> {
public:
    std::string TypeName() const override { return "TrackRecordGeneralFilter"; }
};

class TrackRecordGeneralFilterGroup : public TrackRecordFilterGroup<TrackRecordGeneralRowData> {
public:
    std::string TypeName() const override { return "TrackRecordGeneralFilterGroup"; }
};

class TrackRecordGeneralTable : public TrackRecordTable<TrackRecordGeneralRow, TrackRecordGeneralRowData, TrackRecordGeneralHeader,
                                                        TrackRecordGeneralColumn, TrackRecordGeneralFilterGroup> {
public:
    // The contract's rows from its history now, the selected outcome filter applied.
    void Refresh() override;
    void Clear() override;
    // The outcome filter (TrackRecordFilters' index) the table keeps across refreshes.
    void SelectFilter(size_t index);
    size_t CurrentFilter() const { return currentFilter_; }
    const TrackRecordHistory& History() const { return history_; }
    // The rows shown, top to bottom (tests and the screenshot read them).
    std::vector<const TrackRecordGeneralRow*> VisibleRows() const;
    std::string TypeName() const override { return "TrackRecordGeneralTable"; }

protected:
    TrackRecordGeneralRowData MakeRowData(const TrackRecordTableRowData& built) override;
    // The shown rows stacked from the container's top in their sibling order (sorting and
    // filtering move and hide them).
    void LateUpdate() override;

private:
    void ApplyCurrentFilter();
    TrackRecordHistory history_;
    size_t currentFilter_ = TrackRecordFilters::All;
};

extern template class TableOf<TrackRecordGeneralRow, TrackRecordGeneralRowData, TrackRecordGeneralHeader, TrackRecordGeneralColumn>;

// ---- the window ----

class UITrackRecord : public TypedUIWindow<WindowConfig> {
public:
    static constexpr const char* kUsedFeature = "track_record_contract_details";
    static constexpr const char* kScreenName = "track-record";
    static constexpr const char* kAllAirlinesToggle = "TrackRecordAllAirlines";
    static constexpr const char* kContractEntryPrefix = "TrackRecordContract_";

    struct Parts {
        engine::Transform* _airlineFilters = nullptr;
        CustomToggleGroup* _airlineGroup = nullptr;
        engine::Transform* _contracts = nullptr;
        engine::ui::Text* _contractsEmpty = nullptr;
        engine::ui::Text* _detailsTitle = nullptr;
        engine::ui::Text* _detailsHint = nullptr;
        engine::GameObject* _details = nullptr;
        TrackRecordGeneralTable* _table = nullptr;
        std::vector<CustomToggle*> _outcomeFilters;
    };
    UITrackRecord(Orvelle::ScreenElement* element, const WindowConfig* config, Parts parts)
        : TypedUIWindow<WindowConfig>(element, config), _parts(std::move(parts)) {}

    // Selects the airline's toggle (nothing when the airline has no toggle); none: the
    // all-airlines toggle. The contracts shown follow.
    void SetActiveAirline(const Airline* airline);
    // The tutorial's way in, by the airline's id ("" for all airlines).
    void SetTrackRecordAirline(const std::string& airlineId) override;
    // The airline whose contracts show ("" for every airline).
    const std::string& ActiveAirline() const { return _activeAirline; }
    // The airlines with a toggle, in order ("" first for all).
    const std::vector<std::string>& AirlineFilters() const { return _airlineIds; }
    // The contracts listed for the airline filter: in progress first (latest signed first), then
    // the finished ones, latest end first. Deleted contracts are not listed.
    static std::vector<std::shared_ptr<PlayerContractRow>> ListedContracts(const std::string& airlineId);
    const std::vector<std::shared_ptr<PlayerContractRow>>& Contracts() const { return _contracts; }
    // Shows a listed contract's details (its general table); false for a contract not listed.
    bool ShowContractDetails(const std::string& contractId);
    const std::string& DetailedContract() const { return _detailedContract; }
    TrackRecordGeneralTable* Table() const { return _parts._table; }
    const Parts& GetParts() const { return _parts; }

    static UITrackRecord* CreateInScene(engine::Transform* parent);
    static UITrackRecord* Instance();

    static constexpr float kRefreshSeconds = 1.0f;

protected:
    void OpenActions() override;
    void Update() override;

private:
    void RebuildAirlineFilters();
    void SelectAirlineToggle(const std::string& airlineId, bool notify);
    void OnAirlineSelected(const std::string& airlineId);
    void RefreshContracts();

    Parts _parts;
    std::vector<std::string> _airlineIds;
    std::vector<CustomToggle*> _airlineToggles;
    std::string _activeAirline;
    std::vector<std::shared_ptr<PlayerContractRow>> _contracts;
    std::string _detailedContract;
    bool _featureMarked = false;
    float _sinceRefresh = 0;
};

}  // namespace airport

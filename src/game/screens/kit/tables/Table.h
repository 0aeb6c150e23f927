#pragma once
// A table: rows made from a template under a container, sorted by its header's columns and shown
// or hidden by its filters. Row IDs are never reused: a new row takes one more than the largest
// ID given, so an ID names one row for its whole life, and "unsorted" is the order of addition.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "game/screens/kit/tables/TableParts.h"

namespace airport::engine::ui {
class Canvas;
}

namespace airport {

class Table : public engine::MonoBehaviour {
public:
    virtual void Initialize() = 0;
    virtual void Refresh() = 0;
    virtual void Clear() = 0;
};

// A RemoveRow of an ID no row has: reported, nothing changes.
void ReportUnknownTableRow(const std::string& tableName, int id);

template <class TRow, class TRowData, class THeader, class TColumn>
class TableOf : public Table {
public:
    THeader* _header = nullptr;
    TableFilterGroup<TRowData>* _filterGroup = nullptr;
    engine::Prefab _rowPrefab;  // its root carries a TRow
    engine::Transform* _rowContainer = nullptr;

    void Initialize() override {
        _rows.clear();
        if (_header) {
            static_cast<TableHeaderOf<TRowData, TColumn>*>(_header)->Initialize([this](TColumn& column) { OnColumnHeaderClicked(column); });
        }
        if (_filterGroup) {
            _filterGroup->Initialize([this](TableFilterOf<TRowData>& filter) { ApplyFilter(filter); });
            _filterGroup->SetDelegates();
        }
    }

    int RowCount() const { return static_cast<int>(_rows.size()); }
    const std::vector<TRow*>& Rows() const { return _rows; }

    TRow* AddRow(const TRowData& data) {
        TRow* row = CreateRow(data);
        if (!row) return nullptr;
        row->SetID(_nextId++);
        _rows.push_back(row);
        return row;
    }

    bool RemoveRow(int id) {
        auto found = std::find_if(_rows.begin(), _rows.end(), [id](TRow* row) { return row->ID() == id; });
        if (found == _rows.end()) {
            ReportUnknownTableRow(gameObject()->Name(), id);
            return false;
        }
        engine::Object::Destroy((*found)->gameObject());
        _rows.erase(found);
        return true;
    }

    void RemoveAll() {
        for (TRow* row : _rows) engine::Object::Destroy(row->gameObject());
        _rows.clear();
    }

    virtual TRow* CreateRow(const TRowData& data) {
        engine::GameObject* object = engine::Instantiate(_rowPrefab, _rowContainer ? _rowContainer : transform());
        TRow* row = object->GetComponent<TRow>();
        if (!row) {
            engine::Object::DestroyImmediate(object);
            engine::Debug::LogError("[" + gameObject()->Name() + "] The row template has no row component.");
            return nullptr;
        }
        static_cast<TableRowOf<TRowData>&>(*row).Initialize(data);
        return row;
    }
    virtual TRowData CreateRowData() { return TRowData{}; }

    void OnColumnHeaderClicked(TColumn& column) {
        if (!column.HasSort()) return;
        if (_header) _header->SetSortedColumn(column);
        ApplySort(column.Sort());
        RefreshContentLayout();
    }

    void ApplySort(const SortMethod<TRowData>& sort) {
        std::sort(_rows.begin(), _rows.end(), [&sort](TRow* a, TRow* b) { return sort(a->Data(), b->Data()) < 0; });
    }

    void RefreshContentLayout() {
        const SortingOrder order = _header ? _header->GetCurrentSortingOrder() : SortingOrder::Ascending;
        switch (order) {
            case SortingOrder::Descending:
                for (TRow* row : _rows) row->transform()->SetAsLastSibling();
                break;
            case SortingOrder::Ascending:
                for (TRow* row : _rows) row->transform()->SetAsFirstSibling();
                break;
            case SortingOrder::Unsorted: {
                // The order of addition: by ID, after whatever else the container holds before them.
                std::vector<TRow*> byId = _rows;
                std::sort(byId.begin(), byId.end(), [](TRow* a, TRow* b) { return a->ID() < b->ID(); });
                for (TRow* row : byId) row->transform()->SetAsLastSibling();
                break;
            }
            default:
                throw std::out_of_range("SortingOrder " + std::to_string(static_cast<int>(order)));
        }
    }

    void ApplyFilter(const TableFilterOf<TRowData>& filter) {
        if (!filter.Filter()) {
            engine::Debug::LogError("[" + gameObject()->Name() + "] Filter method undefined.");
            return;
        }
        for (TRow* row : _rows) row->SetVisible(filter.Filter()(row->Data()));
    }

protected:
    std::vector<TRow*> _rows;

private:
    int _nextId = 0;
};

// Switches between tables with toggles: the selected entry's table is refreshed and its canvas
// shown; the others are hidden and cleared.
struct TableGroupButton {
    CustomToggle* toggle = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    Table* table = nullptr;
};

class TableGroup : public engine::MonoBehaviour {
public:
    std::vector<TableGroupButton> _tables;
    void Initialize();
    void RefreshAll();
    void Clear();
    void NavigateTo(int index);
    std::string TypeName() const override { return "TableGroup"; }

private:
    void Show(size_t index);
};

}  // namespace airport

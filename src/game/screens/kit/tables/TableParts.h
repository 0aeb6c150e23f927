#pragma once
// The parts of a table: its rows, the column headers that sort them, the filter toggles that show
// or hide them. The typed parts (the "Of" templates) carry the row data type.
#include <functional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"

namespace airport::engine::ui {
class Button;
}

namespace airport {

class CustomToggle;

enum class SortingOrder { Unsorted = 0, Ascending = 1, Descending = 2 };

template <class TData>
using SortMethod = std::function<int(const TData& a, const TData& b)>;
template <class TData>
using FilterMethod = std::function<bool(const TData& data)>;

struct TableRowData {
    virtual ~TableRowData() = default;
};

class TableRow : public engine::MonoBehaviour {
public:
    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    bool IsVisible() const;
    void SetVisible(bool visible);

private:
    int _id = 0;
};

template <class TData>
class TableRowOf : public TableRow {
public:
    const TData& Data() const { return _data; }
    void Initialize(const TData& data) {
        _data = data;
        Initialize();
    }

protected:
    // Fills the row's widgets from its data.
    virtual void Initialize() = 0;

private:
    TData _data{};
};

class TableColumnHeader : public engine::MonoBehaviour {
public:
    engine::ui::Button* _button = nullptr;
    SortingOrder CurrentSortingOrder() const { return _currentSortingOrder; }
    void SetSortingOrder(SortingOrder sortingOrder) { _currentSortingOrder = sortingOrder; }
    // Unsorted, Ascending, Descending, then Unsorted again.
    void IncrementSortingOrder() { _currentSortingOrder = static_cast<SortingOrder>((static_cast<int>(_currentSortingOrder) + 1) % 3); }

protected:
    // The button's clicks call the listener (taken off the button when this header goes).
    void ListenToClicks(std::function<void()> listener);
    void OnDestroy() override;

private:
    SortingOrder _currentSortingOrder = SortingOrder::Unsorted;
    std::vector<int> _listeners;
};

template <class TData>
class TableColumnHeaderOf : public TableColumnHeader {
public:
    const SortMethod<TData>& Sort() const { return _sort; }
    bool HasSort() const { return static_cast<bool>(_sort); }
    // None: every row compares equal.
    void SetSortDelegate(SortMethod<TData> sort) {
        _sort = sort ? std::move(sort) : SortMethod<TData>([](const TData&, const TData&) { return 0; });
    }
    void AddOnClickListener(std::function<void(TableColumnHeaderOf&)> callback) {
        ListenToClicks([this, callback] { callback(*this); });
    }

private:
    SortMethod<TData> _sort;
};

class TableHeader : public engine::MonoBehaviour {
public:
    SortingOrder _defaultSortingOrder = SortingOrder::Ascending;
};

template <class TData, class TColumn>
class TableHeaderOf : public TableHeader {
public:
    std::vector<TColumn*> _columnHeaders;

    void Initialize(std::function<void(TColumn&)> callback) {
        for (TColumn* column : _columnHeaders)
            column->AddOnClickListener([callback](TableColumnHeaderOf<TData>& clicked) { callback(static_cast<TColumn&>(clicked)); });
        Initialize();
    }
    // The clicked column: the same again advances its order, another starts at the default.
    void SetSortedColumn(TColumn& column) {
        if (_currentSortedColumn == &column) {
            column.IncrementSortingOrder();
        } else {
            column.SetSortingOrder(_defaultSortingOrder);
            _currentSortedColumn = &column;
        }
    }
    SortingOrder GetCurrentSortingOrder() const {
        return _currentSortedColumn ? _currentSortedColumn->CurrentSortingOrder() : _defaultSortingOrder;
    }
    virtual void Refresh() {}
    virtual void Clear() {}

protected:
    // Gives the columns their sort methods.
    virtual void Initialize() = 0;

private:
    TColumn* _currentSortedColumn = nullptr;
};

class TableFilter : public engine::MonoBehaviour {
public:
    CustomToggle* _button = nullptr;

protected:
    // The toggle turning on calls the listener.
    void ListenToToggleOn(std::function<void()> listener);
};

template <class TData>
class TableFilterOf : public TableFilter {
public:
    const FilterMethod<TData>& Filter() const { return _filter; }
    // None: every row is kept.
    void SetFilterDelegate(FilterMethod<TData> filter) {
        _filter = filter ? std::move(filter) : FilterMethod<TData>([](const TData&) { return true; });
    }
    void AddOnClickListener(std::function<void(TableFilterOf&)> callback) {
        ListenToToggleOn([this, callback] { callback(*this); });
    }

private:
    FilterMethod<TData> _filter;
};

template <class TData>
class TableFilterGroup : public engine::MonoBehaviour {
public:
    std::vector<TableFilterOf<TData>*> _filters;

    virtual void Initialize(std::function<void(TableFilterOf<TData>&)> callback) {
        for (TableFilterOf<TData>* filter : _filters) filter->AddOnClickListener(callback);
    }
    virtual void Refresh() {}
    // Gives each filter its predicate.
    virtual void SetDelegates() = 0;
};

}  // namespace airport

/*
 * Holds the untemplated half of the tables: row visibility, button and toggle listeners, and the
 * group that switches between tables. TableGroup::Initialize wires the toggles to Show, so one
 * turning on refreshes its own table and clears the others, while NavigateTo works by selecting a
 * toggle.
 */
#include "game/screens/kit/tables/Table.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/screens/kit/CustomToggle.h"

namespace airport {

bool TableRow::IsVisible() const { return gameObject()->ActiveSelf(); }
void TableRow::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void TableColumnHeader::ListenToClicks(std::function<void()> listener) {
    // The ids are kept so OnDestroy can take off exactly these listeners; without a button nothing
    // is registered.
    if (_button) _listeners.push_back(_button->onClick.AddListener(std::move(listener)));
}

void TableColumnHeader::OnDestroy() {
    if (_button && engine::IsAlive(_button))
        for (int id : _listeners) _button->onClick.RemoveListener(id);
}

void TableFilter::ListenToToggleOn(std::function<void()> listener) {
    if (!_button) return;
    _button->OnValueChanged().AddListener([listener](bool on) {
        if (on) listener();
    });
}

void ReportUnknownTableRow(const std::string& tableName, int id) {
    DebugUtils::ReportIssue(CustomException(
        DebugUtils::CreateDebugMessage("[" + tableName + "] No row has the ID " + std::to_string(id) + "; nothing was removed."), nullptr, ""));
}

void TableGroup::Initialize() {
    for (size_t i = 0; i < _tables.size(); ++i) {
        TableGroupButton& entry = _tables[i];
        if (entry.canvas) entry.canvas->SetEnabled(false);
        if (entry.table) entry.table->Initialize();
        // The listener holds the index, not the entry, so _tables must keep its order from here
        // on.
        if (entry.toggle) entry.toggle->OnValueChanged().AddListener([this, i](bool on) {
            if (on) Show(i);
        });
    }
}

void TableGroup::Show(size_t index) {
    for (size_t i = 0; i < _tables.size(); ++i) {
        TableGroupButton& entry = _tables[i];
        if (i == index) {
            // Refreshed before its canvas is enabled, so the table is filled by the time it shows.
            if (entry.table) entry.table->Refresh();
            if (entry.canvas) entry.canvas->SetEnabled(true);
        } else {
            if (entry.canvas) entry.canvas->SetEnabled(false);
            if (entry.table) entry.table->Clear();
        }
    }
}

void TableGroup::NavigateTo(int index) {
    // With three tables, -1 and 3 are ignored; the sign is checked before the cast, which would
    // turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(_tables.size()) || !_tables[static_cast<size_t>(index)].toggle) return;
    _tables[static_cast<size_t>(index)].toggle->SetSelected(true, true);
}

void TableGroup::RefreshAll() {
    // Hidden tables are refreshed too, and no canvas is switched.
    for (auto& entry : _tables)
        if (entry.table) entry.table->Refresh();
}

void TableGroup::Clear() {
    for (auto& entry : _tables)
        if (entry.table) entry.table->Clear();
}

}  // namespace airport

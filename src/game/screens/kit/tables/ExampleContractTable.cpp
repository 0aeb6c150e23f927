/*
 * Fills the sample table's rows and hands its columns and filters their delegates. The table
 * templates call these functions while they initialize, after a row's data is stored and the click
 * listeners are added.
 */
#include "game/screens/kit/tables/ExampleContractTable.h"

#include <string>

#include "engine/ui/Graphic.h"

namespace airport {

template class TableOf<ExampleContractRow, ExampleContractRowData, ExampleContractHeader, ExampleContractColumnHeader>;

void ExampleContractRow::Initialize() {
    // std::to_string prints a float with six decimals: 1.5 shows as 1.500000.
    if (_text) _text->SetText(std::to_string(Data().firstValue));
}

void ExampleContractHeader::Initialize() {
    for (size_t i = 0; i < _columnHeaders.size(); ++i) {
        if (i == 2) {
            _columnHeaders[i]->SetSortDelegate([](const ExampleContractRowData& a, const ExampleContractRowData& b) {
                return a.firstValue < b.firstValue ? -1 : a.firstValue > b.firstValue ? 1 : 0;
            });
        } else {
            // Null is stored as an all-equal comparison, so HasSort() still holds and a click on
            // this column is still handled.
            _columnHeaders[i]->SetSortDelegate(nullptr);
        }
    }
}

void ExampleContractFilterGroup::SetDelegates() {
    // The size checks allow a group with fewer than three filters.
    if (_filters.size() > 0) _filters[0]->SetFilterDelegate(nullptr);
    if (_filters.size() > 1) _filters[1]->SetFilterDelegate([](const ExampleContractRowData& d) { return d.firstValue >= 0; });
    if (_filters.size() > 2) _filters[2]->SetFilterDelegate([](const ExampleContractRowData& d) { return d.firstValue <= 0; });
}

}  // namespace airport

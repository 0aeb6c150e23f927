#pragma once
// The kit's sample table: rows of one number, a header whose third column sorts by it (the first
// two compare every row equal), and three filters: all rows, the non-negative ones, the
// non-positive ones (zero passes both).
#include <string>

#include "game/screens/kit/tables/Table.h"

namespace airport::engine::ui {
class Text;
}

namespace airport {

struct ExampleContractRowData : TableRowData {
    float firstValue = 0;
};

class ExampleContractRow : public TableRowOf<ExampleContractRowData> {
public:
    engine::ui::Text* _text = nullptr;
    std::string TypeName() const override { return "ExampleContractRow"; }

protected:
    void Initialize() override;
};

class ExampleContractColumnHeader : public TableColumnHeaderOf<ExampleContractRowData> {
public:
    std::string TypeName() const override { return "ExampleContractColumnHeader"; }
};

class ExampleContractHeader : public TableHeaderOf<ExampleContractRowData, ExampleContractColumnHeader> {
public:
    std::string TypeName() const override { return "ExampleContractHeader"; }

protected:
    void Initialize() override;
};

class ExampleContractFilterGroup : public TableFilterGroup<ExampleContractRowData> {
public:
    void SetDelegates() override;
    std::string TypeName() const override { return "ExampleContractFilterGroup"; }
};

class ExampleContractTable
    : public TableOf<ExampleContractRow, ExampleContractRowData, ExampleContractHeader, ExampleContractColumnHeader> {
public:
    void Start() override { Initialize(); }
    void Refresh() override {}
    void Clear() override {}
    std::string TypeName() const override { return "ExampleContractTable"; }
};

extern template class TableOf<ExampleContractRow, ExampleContractRowData, ExampleContractHeader, ExampleContractColumnHeader>;

}  // namespace airport

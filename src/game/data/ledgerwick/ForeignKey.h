#pragma once
// A foreign key, declared on a column or on the table.
#include <optional>
#include <vector>

#include "game/data/ledgerwick/ColumnName.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/TableName.h"
#include "game/data/ledgerwick/TypeAffinity.h"

namespace Ledgerwick {

class ForeignKey : public IQueryElement {
public:
    // Column level: the key belongs to the column that declares it.
    ForeignKey(TableName foreignTable, std::vector<ColumnName> foreignColumns);
    // Table level.
    ForeignKey(std::vector<ColumnName> columns, TableName foreignTable, std::vector<ColumnName> foreignColumns);

    ForeignKey& OnDelete(OnDeleteUpdateAction action) {
        onDelete_ = action;
        return *this;
    }
    ForeignKey& OnUpdate(OnDeleteUpdateAction action) {
        onUpdate_ = action;
        return *this;
    }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    std::optional<std::vector<ColumnName>> columns_;
    TableName foreignTable_;
    std::vector<ColumnName> foreignColumns_;
    std::optional<OnDeleteUpdateAction> onDelete_;
    std::optional<OnDeleteUpdateAction> onUpdate_;
};

}  // namespace Ledgerwick

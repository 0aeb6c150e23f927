/*
 * Describes one join as a prefix, a table and an optional condition, and renders it as a query
 * element. The factories fix the prefix, and On and Using return the join so that a condition can
 * be chained onto it.
 */
#pragma once
// INNER, LEFT and CROSS joins with an ON or USING condition.
#include <optional>
#include <string>

#include "game/data/ledgerwick/ColumnName.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/TableName.h"

namespace Ledgerwick {

class Join : public IQueryElement {
public:
    Join(std::string prefix, TableReference tableRef) : prefix_(std::move(prefix)), tableRef_(std::move(tableRef)) {}
    static Join Inner(TableReference tableRef) { return Join("INNER", std::move(tableRef)); }
    static Join Left(TableReference tableRef) { return Join("LEFT", std::move(tableRef)); }
    static Join Cross(TableReference tableRef) { return Join("CROSS", std::move(tableRef)); }

    // op is one of =, <>, !=, <, <=, >, >=.
    Join& On(const ColumnName& left, std::optional<ColumnName> right = std::nullopt, const std::string& op = "=");
    Join& Using(const std::string& column);
    Join& Using(const ColumnName& column);
    // A string literal matches this overload exactly, so it reaches the std::string one whatever
    // conversions ColumnName offers.
    Join& Using(const char* column) { return Using(std::string(column)); }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    std::string prefix_;
    TableReference tableRef_;
    // Both sides are empty on a new join.
    std::optional<ColumnName> left_;
    std::optional<ColumnName> right_;
    std::string op_ = "=";
};

}  // namespace Ledgerwick

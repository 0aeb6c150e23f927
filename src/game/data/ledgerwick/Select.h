/*
 * Gathers the parts of a SELECT through chained setters and turns them into text only when
 * AppendToQueryBuilder runs. Rendering follows a fixed clause order, so the order of calls matters
 * only among the joins and where a later call replaces an earlier one. Filters, ordering and limit
 * come from the FilterClauses base. The rendered text has no closing semicolon, which lets a
 * Select stand inside an INSERT.
 */
#pragma once
// SELECT: columns, table, joins, where, group by, order by, limit.
#include <optional>
#include <vector>

#include "game/data/ledgerwick/ColumnName.h"
#include "game/data/ledgerwick/FilterClauses.h"
#include "game/data/ledgerwick/Join.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/TableName.h"

namespace Ledgerwick {

class Select : public IQueryElement, public FilterClauses<Select> {
public:
    // No column gives "*".
    explicit Select(std::vector<SelectColumnExpression> columns = {});
    Select(std::initializer_list<ColumnName> columns);
    // The mapped columns of a row class, in declaration order.
    template <class Row>
    static Select Of() {
        // A row class without mapped fields leaves this list empty, and the constructor then
        // selects "*".
        std::vector<SelectColumnExpression> columns;
        for (const auto& field : MappingOf<Row>().Fields()) columns.push_back(ColumnName(field.column));
        return Select(std::move(columns));
    }

    // ALL and DISTINCT exclude each other, so each setter clears the other flag and the last call
    // wins: Distinct().All() renders SELECT ALL.
    Select& All() {
        all_ = true;
        distinct_ = false;
        return *this;
    }
    Select& Distinct() {
        distinct_ = true;
        all_ = false;
        return *this;
    }
    Select& From(TableReference tableRef) {
        tableRef_ = std::move(tableRef);
        return *this;
    }
    Select& AddJoin(Join join) {
        joins_.push_back(std::move(join));
        return *this;
    }
    Select& InnerJoin(TableReference tableRef, const ColumnName& left, const ColumnName& right) {
        return AddJoin(Join::Inner(std::move(tableRef)).On(left, right));
    }
    Select& InnerJoin(TableReference tableRef, const ColumnName& usingColumn) {
        return AddJoin(Join::Inner(std::move(tableRef)).Using(usingColumn));
    }
    Select& LeftJoin(TableReference tableRef, const ColumnName& left, const ColumnName& right) {
        return AddJoin(Join::Left(std::move(tableRef)).On(left, right));
    }
    Select& LeftJoin(TableReference tableRef, const ColumnName& usingColumn) {
        return AddJoin(Join::Left(std::move(tableRef)).Using(usingColumn));
    }
    Select& CrossJoin(TableReference tableRef) { return AddJoin(Join::Cross(std::move(tableRef))); }
    // Holds one column: a second call replaces the first. The namespace prefix is needed because
    // inside the class the plain name finds this method.
    Select& GroupBy(ColumnName column) {
        groupBy_ = Ledgerwick::GroupBy(std::move(column));
        return *this;
    }

    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    bool all_ = false;
    bool distinct_ = false;
    std::vector<SelectColumnExpression> columns_;
    // Left unset, the FROM clause is omitted.
    std::optional<TableReference> tableRef_;
    std::vector<Join> joins_;
    std::optional<Ledgerwick::GroupBy> groupBy_;
};

}  // namespace Ledgerwick

#pragma once
// INSERT [OR REPLACE] INTO: a column list with value rows, a select, or DEFAULT VALUES.
#include <optional>
#include <string>
#include <vector>

#include "game/data/ledgerwick/ColumnName.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/TableName.h"
#include "game/data/ledgerwick/Value.h"

namespace Ledgerwick {

class InsertInto : public IQueryElement, public IgnorableQuery {
public:
    explicit InsertInto(TableReference tableRef) : tableRef_(std::move(tableRef)) {}
    // Keeps the table, the or-replace and ignore flags and the select; no columns, rows or upserts.
    static InsertInto CopyOf(const InsertInto& other);

    InsertInto& OrReplace() {
        replace_ = true;
        return *this;
    }
    InsertInto& IgnoreIfValuesAreNullOrEmpty() {
        ignoreIfValuesAreEmpty_ = true;
        return *this;
    }
    InsertInto& Columns(std::vector<ColumnName> columns) {
        columns_ = std::move(columns);
        return *this;
    }
    InsertInto& ColumnsFromNames(const std::vector<std::string>& columns) {
        return Columns(ColumnNameExtensions::ConvertToColumnNames(columns));
    }
    // One row; each value becomes its SQL value text. An empty row adds nothing.
    InsertInto& AddValues(const std::vector<Value>& values);
    InsertInto& SelectStatement(Select select) {
        select_ = std::move(select);
        return *this;
    }
    // An upsert clause, written after "ON CONFLICT ".
    InsertInto& OnConflict(Sql clause) {
        upsertClauses_.emplace_back(clause.Text());
        return *this;
    }
    // A copy of this statement without rows: renders DEFAULT VALUES, or is skipped when marked.
    InsertInto DefaultValues() const { return CopyOf(*this); }

    // A copy whose column list and rows are the mapped fields of the entities.
    template <class Row>
    InsertInto Entities(const std::vector<Row>& entities) const {
        return EntitiesImpl(entities, false);
    }
    // The same, leaving out the columns that no entity holds a value for.
    template <class Row>
    InsertInto EntitiesIgnoringNullFields(const std::vector<Row>& entities) const {
        return EntitiesImpl(entities, true);
    }
    InsertInto Entities(const ColumnTable& table, bool ignoreNullFields = false) const;

    bool Ignore() const override { return ignoreIfValuesAreEmpty_ && values_.empty(); }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    template <class Row>
    InsertInto EntitiesImpl(const std::vector<Row>& entities, bool ignoreNullFields) const {
        if (entities.empty() || MappingOf<Row>().Fields().empty()) return DefaultValues();
        return Entities(Helper::ToFieldsAndValues(entities), ignoreNullFields);
    }

    TableReference tableRef_;
    std::optional<std::vector<ColumnName>> columns_;
    std::vector<std::vector<std::string>> values_;
    std::vector<std::string> upsertClauses_;
    bool replace_ = false;
    std::optional<Select> select_;
    bool ignoreIfValuesAreEmpty_ = false;
};

}  // namespace Ledgerwick

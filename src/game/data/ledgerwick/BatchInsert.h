#pragma once
// A batch of rows for one table and one column list, written with prepared statements that the
// connection keeps (one for many rows at once, one for a row), each row bound once, inside one
// transaction. Each row gives its cells
// (what its literal form would store); the literal SQL text is rendered only for the log and for
// the text of an error.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/data/ledgerwick/ColumnName.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/TableName.h"
#include "game/data/ledgerwick/Value.h"

namespace Ledgerwick {

class BatchInsert {
public:
    using BindRow = std::function<void(size_t row, std::vector<BoundValue>& cells)>;
    using LiteralRow = std::function<std::vector<std::string>(size_t row)>;

    BatchInsert(const TableName& table, std::vector<ColumnName> columns, size_t rowCount, BindRow bindRow, LiteralRow literalRow,
                bool orReplace = false);

    // The mapped fields of each row (every field of the row class, in declaration order). `at`
    // gives the row of a position; the rows must outlive the write.
    template <class Row, class At>
    static BatchInsert OfRows(const TableName& table, size_t rowCount, At at, bool orReplace = false) {
        const auto& fields = MappingOf<Row>().Fields();
        std::vector<ColumnName> columns;
        columns.reserve(fields.size());
        for (const auto& field : fields) columns.emplace_back(field.column);
        return BatchInsert(
            table, std::move(columns), rowCount,
            [at, &fields](size_t row, std::vector<BoundValue>& cells) {
                const Row& entity = at(row);
                for (size_t f = 0; f < fields.size(); ++f) fields[f].bindInto(entity, cells[f]);
            },
            [at, &fields](size_t row) {
                const Row& entity = at(row);
                std::vector<std::string> literals;
                literals.reserve(fields.size());
                // A field without a value renders NULL, as in InsertInto::Entities.
                for (const auto& field : fields) literals.push_back(field.write(entity).value_or("NULL"));
                return literals;
            },
            orReplace);
    }
    template <class Row>
    static BatchInsert Of(const TableName& table, const std::vector<Row>& rows, bool orReplace = false) {
        return OfRows<Row>(table, rows.size(), [&rows](size_t i) -> const Row& { return rows[i]; }, orReplace);
    }

    const std::string& Table() const { return table_; }
    const std::vector<ColumnName>& Columns() const { return columns_; }
    size_t RowCount() const { return rowCount_; }
    size_t ColumnCount() const { return columns_.size(); }
    void Bind(size_t row, std::vector<BoundValue>& cells) const { bindRow_(row, cells); }
    // "INSERT [OR REPLACE] INTO table (columns) VALUES (?,...)": the text of the prepared statement,
    // with `rows` lists of placeholders for a statement that writes that many rows at once.
    std::string PlaceholderSql(size_t rows = 1) const;
    // The same statement with the literal values of one row.
    std::string LiteralSql(size_t row) const;

private:
    std::string Head() const;

    std::string table_;
    std::vector<ColumnName> columns_;
    size_t rowCount_;
    BindRow bindRow_;
    LiteralRow literalRow_;
    bool orReplace_;
};

}  // namespace Ledgerwick

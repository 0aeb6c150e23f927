/*
 * Renders the INSERT text of a batch, either with placeholders for binding or with one row's
 * literals. Both forms begin with Head, so the text shown in a log names the same table, columns
 * and replace mode as the prepared statement.
 */
#include "game/data/ledgerwick/BatchInsert.h"

namespace Ledgerwick {

BatchInsert::BatchInsert(const TableName& table, std::vector<ColumnName> columns, size_t rowCount, BindRow bindRow,
                         LiteralRow literalRow, bool orReplace)
    : table_(table.Name()),
      columns_(std::move(columns)),
      rowCount_(rowCount),
      bindRow_(std::move(bindRow)),
      literalRow_(std::move(literalRow)),
      orReplace_(orReplace) {}

std::string BatchInsert::Head() const {
    std::string sql = orReplace_ ? "INSERT OR REPLACE INTO " : "INSERT INTO ";
    sql += table_;
    sql += ' ';
    sql += ColumnNameExtensions::ToQuery(columns_);
    sql += "\nVALUES ";
    return sql;
}

// Two rows of three columns end in "(?,?,?),(?,?,?)", so the values must be bound row by row, in
// column order.
std::string BatchInsert::PlaceholderSql(size_t rows) const {
    std::string sql = Head();
    for (size_t row = 0; row < rows; ++row) {
        sql += row == 0 ? "(" : ",(";
        for (size_t i = 0; i < columns_.size(); ++i) sql += i == 0 ? "?" : ",?";
        sql += ')';
    }
    return sql;
}

std::string BatchInsert::LiteralSql(size_t row) const {
    std::string sql = Head();
    sql += '(';
    // The cells are joined as they come, so literalRow_ must return finished SQL literals, already
    // quoted.
    const std::vector<std::string> literals = literalRow_(row);
    for (size_t i = 0; i < literals.size(); ++i) {
        if (i > 0) sql += ',';
        sql += literals[i];
    }
    sql += ')';
    return sql;
}

}  // namespace Ledgerwick

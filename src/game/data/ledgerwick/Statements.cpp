// Rendering of the statements.
#include <algorithm>
#include <random>
#include <stdexcept>

#include "game/data/ledgerwick/CreateTable.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Pragma.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"

namespace Ledgerwick {

// Select -------------------------------------------------------------------------------------
Select::Select(std::vector<SelectColumnExpression> columns) : columns_(std::move(columns)) {
    // Tests the member, because the parameter has already been moved from. The initializer_list
    // constructor delegates here and gets the same default, so rendering can rely on at least one
    // column.
    if (columns_.empty()) columns_.push_back(ColumnName("*"));
}
Select::Select(std::initializer_list<ColumnName> columns) : Select(std::vector<SelectColumnExpression>(columns.begin(), columns.end())) {}

void Select::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "SELECT";
    if (all_) builder += " ALL";
    if (distinct_) builder += " DISTINCT";
    builder += ' ';
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0) builder += ',';
        builder += columns_[i].Expression();
    }
    if (tableRef_) {
        builder += "\nFROM ";
        tableRef_->AppendToQueryBuilder(builder);
    }
    if (!joins_.empty()) {
        builder += '\n';
        Texts::AppendQueries(joins_, builder, "\n");
    }
    // Filters and order/limit are two separate calls because GROUP BY has to stand between WHERE
    // and ORDER BY.
    AppendFilters(builder);
    if (groupBy_) groupBy_->AppendToQueryBuilder(builder);
    AppendOrderAndLimit(builder);
}

// InsertInto ---------------------------------------------------------------------------------
InsertInto InsertInto::CopyOf(const InsertInto& other) {
    // Columns and rows are left unset here, since Entities fills them from its table.
    InsertInto copy(other.tableRef_);
    copy.replace_ = other.replace_;
    copy.ignoreIfValuesAreEmpty_ = other.ignoreIfValuesAreEmpty_;
    copy.select_ = other.select_;
    return copy;
}

// Values become SQL text at the time of the call, not at rendering. An empty row is dropped, so it
// never counts as a row when the statement is rendered.
InsertInto& InsertInto::AddValues(const std::vector<Value>& values) {
    if (values.empty()) return *this;
    std::vector<std::string> row;
    row.reserve(values.size());
    for (const auto& value : values) row.push_back(Helper::GetSqlValue(value));
    values_.push_back(std::move(row));
    return *this;
}

// Turns data held by column into rows, on a copy, so this object can serve as a template for
// several calls. Columns id {1, 2} and level {5, no value} become the rows (1,5) and (2,NULL).
// Every kept column must have at least as many slots as the first column of the table, which sets
// the row count.
InsertInto InsertInto::Entities(const ColumnTable& table, bool ignoreNullFields) const {
    InsertInto copy = CopyOf(*this);
    std::vector<size_t> kept;
    for (size_t c = 0; c < table.size(); ++c) {
        // With ignoreNullFields a column is dropped only if no row has a value for it; a single
        // value keeps it for all rows, because the rows share one column list. Without the flag
        // this starts as true and every column stays.
        bool anyValue = !ignoreNullFields;
        for (const auto& slot : table[c].second) anyValue = anyValue || slot.has_value();
        if (anyValue) kept.push_back(c);
    }
    // Also covers an empty table, for which table.front() below would be undefined.
    if (kept.empty()) return copy;
    std::vector<ColumnName> columns;
    columns.reserve(kept.size());
    for (size_t c : kept) columns.emplace_back(table[c].first);
    copy.columns_ = std::move(columns);
    const size_t rows = table.front().second.size();
    copy.values_.reserve(rows);
    for (size_t i = 0; i < rows; ++i) {
        std::vector<std::string> row;
        row.reserve(kept.size());
        // A slot without a value renders NULL so that the row stays valid SQL.
        for (size_t c : kept) row.push_back(table[c].second[i].value_or("NULL"));
        copy.values_.push_back(std::move(row));
    }
    return copy;
}

void InsertInto::AppendToQueryBuilder(QueryBuilder& builder) const {
    // Rows per statement: all of them, unless binding them would pass the parameter limit; then
    // the rows go to several statements of the same head (the executor runs them as one).
    size_t rowsPerStatement = values_.size();
    // A split is considered only for rows that will be bound. The test for an empty first row
    // prevents a division by zero below.
    if (builder.Binding() && !select_ && !values_.empty() && !values_.front().empty()) {
        // Parameters already in the builder use up part of the limit. The comparison comes first
        // because the unsigned subtraction would wrap around to a huge number once the count
        // exceeds the maximum.
        const size_t room = builder.MaxParameters() > builder.ParameterCount() ? builder.MaxParameters() - builder.ParameterCount() : 0;
        // With room for 10 parameters and 3 values per row, a statement takes 3 rows, so 7 rows go
        // out as 3, 3 and 1. The width of the first row stands for all of them. The minimum of 1
        // keeps the loop below advancing even when a row is wider than the room.
        rowsPerStatement = std::max<size_t>(1, room / values_.front().size());
    }
    // Runs once for each statement of a split, so that every part names the same table and
    // columns. Without columns_ the list is omitted and the values follow the column order of the
    // table.
    auto appendHead = [this, &builder] {
        builder += "INSERT";
        if (replace_) builder += " OR REPLACE";
        builder += " INTO ";
        tableRef_.AppendToQueryBuilder(builder);
        builder += ' ';
        if (columns_) builder += ColumnNameExtensions::ToQuery(*columns_);
    };
    auto appendRow = [&builder](const std::vector<std::string>& row) {
        builder += '(';
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) builder += ',';
            // Goes through AppendValue rather than += so that the builder can bind the value
            // instead of writing it as a literal.
            builder.AppendValue(row[i]);
        }
        builder += ')';
    };
    // Needed at the end of each statement of a split, because an ON CONFLICT clause covers only
    // the INSERT it belongs to.
    auto appendUpserts = [this, &builder] {
        if (upsertClauses_.empty()) return;
        builder += '\n';
        for (size_t i = 0; i < upsertClauses_.size(); ++i) {
            if (i > 0) builder += '\n';
            builder += "ON CONFLICT ";
            builder += upsertClauses_[i];
        }
    };
    appendHead();
    // A SELECT source takes precedence: if rows were added as well, they are not rendered.
    if (select_) {
        builder += '\n';
        select_->AppendToQueryBuilder(builder);
    } else if (values_.empty()) {
        // Neither a SELECT nor rows: the database inserts a single row made of the column
        // defaults.
        builder += "DEFAULT VALUES";
    } else {
        builder += "\nVALUES";
        for (size_t first = 0; first < values_.size(); first += rowsPerStatement) {
            const size_t last = std::min(values_.size(), first + rowsPerStatement);
            // Finishes the preceding statement before the next begins: upsert clauses, semicolon,
            // then the boundary in the builder. The last statement is finished after the loop.
            if (first > 0) {
                appendUpserts();
                builder += ";\n";
                builder.AddStatement();
                appendHead();
                builder += "\nVALUES";
            }
            if (last - first == 1) {
                builder += ' ';
                appendRow(values_[first]);
            } else {
                builder += "\n\t";
                for (size_t r = first; r < last; ++r) {
                    if (r > first) builder += ",\n\t";
                    appendRow(values_[r]);
                }
            }
        }
    }
    appendUpserts();
    builder += ';';
}

// Update / Delete ----------------------------------------------------------------------------
Update& Update::Set(const std::string& columnName, Value value, TypeAffinity type) {
    // Checked before it is stored, because rendering writes the name as it stands.
    Identifiers::Check(columnName, "Column name");
    setTargets_.push_back({columnName, Expression(std::move(value), type)});
    return *this;
}
Update& Update::Set(const std::string& columnName, Expression expression) {
    Identifiers::Check(columnName, "Column name");
    setTargets_.push_back({columnName, std::move(expression)});
    return *this;
}

// Targets appear in the order of the Set calls. At least one Set is required beforehand, since SQL
// expects an assignment after SET.
void Update::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "UPDATE ";
    tableRef_.AppendToQueryBuilder(builder);
    builder += "\nSET ";
    for (size_t i = 0; i < setTargets_.size(); ++i) {
        if (i > 0) builder += ",\n\t";
        builder += setTargets_[i].columnName;
        builder += " = ";
        setTargets_[i].expression.AppendToQueryBuilder(builder);
    }
    AppendFilters(builder);
    // SQLite accepts ORDER BY and LIMIT in UPDATE and DELETE only when built with
    // SQLITE_ENABLE_UPDATE_DELETE_LIMIT.
    AppendOrderAndLimit(builder);
    builder += ';';
}

void Delete::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "DELETE FROM ";
    tableRef_.AppendToQueryBuilder(builder);
    AppendFilters(builder);
    AppendOrderAndLimit(builder);
    builder += ';';
}

// CreateTable --------------------------------------------------------------------------------
namespace {
// Shared by CreateTable and AlterTable so that both read the flags alike. A false flag makes no
// call and leaves the default of Column in place.
Column MakeColumn(const ColumnName& name, TypeAffinity typeAffinity, bool primaryKey, bool notNull, bool unique) {
    Column column(name, typeAffinity);
    if (primaryKey) column.PrimaryKey();
    if (notNull) column.NotNull();
    if (unique) column.Unique();
    return column;
}
}  // namespace

CreateTable& CreateTable::AddColumn(const ColumnName& name, TypeAffinity typeAffinity, bool primaryKey, bool notNull,
                                    bool unique) {
    return AddColumn(MakeColumn(name, typeAffinity, primaryKey, notNull, unique));
}

void CreateTable::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "CREATE";
    if (temp_) builder += " TEMP";
    builder += " TABLE";
    if (ifNotExists_) builder += " IF NOT EXISTS";
    builder += ' ';
    tableName_.AppendToQueryBuilder(builder);
    builder += " (\n\t";
    Texts::AppendQueries(columns_, builder, ",\n\t");
    // SQL wants table constraints after all column definitions. Each group brings its own leading
    // comma, so at least one column must come before it.
    if (!constraints_.empty()) {
        builder += ",\n\t";
        Texts::AppendQueries(constraints_, builder, ",\n\t");
    }
    if (!foreignKeys_.empty()) {
        builder += ",\n\t";
        Texts::AppendQueries(foreignKeys_, builder, ",\n\t");
    }
    builder += "\n)";
    if (withoutRowId_) builder += " WITHOUT ROWID";
    builder += ';';
}

// AlterTable ---------------------------------------------------------------------------------
AlterTable& AlterTable::AddColumn(Column column) {
    // An alteration is a piece of text with an optional element rendered straight after it; here
    // the column definition follows the prefix.
    alterations_.emplace_back("\nADD COLUMN ", std::move(column));
    return *this;
}
AlterTable& AlterTable::AddColumn(const ColumnName& name, TypeAffinity typeAffinity, bool primaryKey, bool notNull,
                                  bool unique) {
    return AddColumn(MakeColumn(name, typeAffinity, primaryKey, notNull, unique));
}
AlterTable& AlterTable::RenameTable(const TableName& newTableName) {
    alterations_.emplace_back("\nRENAME TO " + newTableName.Name(), std::nullopt);
    return *this;
}
AlterTable& AlterTable::RenameColumn(const ColumnName& columnName, const ColumnName& newColumnName) {
    // Stored as two pieces that must stay adjacent; the second starts with a space, not a line
    // break, because it continues the first.
    alterations_.emplace_back("\nRENAME COLUMN " + columnName.Name(), std::nullopt);
    alterations_.emplace_back(" TO " + newColumnName.Name(), std::nullopt);
    return *this;
}
// Joins all stored pieces into one statement. SQLite takes a single action per ALTER TABLE, so use
// one object for one addition or rename.
void AlterTable::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "ALTER TABLE ";
    tableName_.AppendToQueryBuilder(builder);
    for (const auto& [prefix, element] : alterations_) {
        builder += prefix;
        if (element) element->AppendToQueryBuilder(builder);
    }
    builder += ';';
}

// DropColumnAlias ----------------------------------------------------------------------------
std::string DropColumnAlias::GetTemporaryUniqueTableName(const std::string& tableName) {
    static const char* const kHex = "0123456789abcdef";
    std::random_device device;
    // random_device yields 32-bit values, so two draws fill the upper and lower half of the 64-bit
    // seed.
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::uint64_t halves[2] = {generator(), generator()};
    unsigned char bytes[16];
    // Takes each half from its lowest byte up: bytes 0 to 7 come from halves[0], 8 to 15 from
    // halves[1]. Byte 9 is halves[1] shifted right by 8.
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<unsigned char>(halves[i / 8] >> ((i % 8) * 8));
    // Replaces the upper four bits and keeps the random lower ones: 0xAB becomes 0x4B, so the
    // third group starts with 4.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Fixes the top two bits to 10: 0xFF becomes 0xBF, so the fourth group starts with 8, 9, a or
    // b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // variant
    std::string guid;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) guid += '-';
        guid += kHex[bytes[i] >> 4];
        guid += kHex[bytes[i] & 0xF];
    }
    return tableName + "_" + guid;
}

// Removes columns by rebuilding the table: create the new layout under a temporary name, copy the
// rows, drop the old table, rename the new one. The temporary name is drawn afresh on each call,
// so rendering twice gives different text.
void DropColumnAlias::AppendToQueryBuilder(QueryBuilder& builder) const {
    // Uses the raw name because TableName refuses quote characters, which Name() contains for a
    // name with a hyphen or space. The hyphens in the suffix make the temporary name a quoted one.
    const TableName temporary(GetTemporaryUniqueTableName(tableName_.RawName()));
    Pragma::SetForeignKeysEnabled(false).AppendToQueryBuilder(builder);
    builder += '\n';
    builder += "BEGIN TRANSACTION;\n";
    createTable_.ChangeName(temporary);
    createTable_.AppendToQueryBuilder(builder);
    builder += '\n';
    std::vector<ColumnName> columns;
    std::vector<SelectColumnExpression> selected;
    // The new layout supplies the column list for both sides of the copy, so values are matched by
    // name, whatever their order in the old table. Each of these columns must exist there; a
    // column left out of the layout is not copied.
    for (const auto& column : createTable_.Columns()) {
        columns.push_back(column.Name());
        selected.push_back(column.Name());
    }
    InsertInto(temporary).Columns(columns).SelectStatement(Select(selected).From(tableName_)).AppendToQueryBuilder(builder);
    builder += '\n';
    // The old table goes only after the copy, and before the rename, which needs its name to be
    // free.
    DropTable(tableName_).AppendToQueryBuilder(builder);
    builder += '\n';
    AlterTable(temporary).RenameTable(tableName_).AppendToQueryBuilder(builder);
    builder += '\n';
    builder += "COMMIT;\n";
    // Placed after COMMIT for the same reason as above. Enforcement ends up on, whatever the
    // setting was before.
    Pragma::SetForeignKeysEnabled(true).AppendToQueryBuilder(builder);
    builder += '\n';
}

// DropTable / indexes ------------------------------------------------------------------------
void DropTable::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "DROP TABLE";
    if (ifExists_) builder += " IF EXISTS";
    builder += ' ';
    name_.AppendToQueryBuilder(builder);
    builder += ';';
}

// The name is later written without quotes, hence the check on construction.
CreateIndex::CreateIndex(const std::string& name) : name_(name) { Identifiers::Check(name, "Index name"); }

void CreateIndex::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "CREATE";
    if (unique_) builder += " UNIQUE";
    builder += " INDEX";
    if (ifNotExists_) builder += " IF NOT EXISTS";
    builder += ' ';
    builder += name_;
    builder += "\n ON ";
    // A table must have been set by this point, since SQL requires one after ON.
    if (tableName_) tableName_->AppendToQueryBuilder(builder);
    builder += ' ';
    builder += ColumnNameExtensions::ToQuery(columns_);
    if (where_) {
        // SQLite takes no parameters in a schema statement: the condition keeps its literals.
        QueryBuilder literal;
        where_->AppendToQueryBuilder(literal);
        builder += literal;
    }
    builder += ';';
}

DropIndex::DropIndex(const std::string& name) : name_(name) { Identifiers::Check(name, "Index name"); }

void DropIndex::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "DROP INDEX";
    if (ifExists_) builder += " IF EXISTS";
    builder += ' ';
    builder += name_;
    builder += ';';
}

// Pragma -------------------------------------------------------------------------------------
Pragma::Pragma(const std::string& key) : key_(key) { Identifiers::Check(key, "Pragma key"); }
// The number needs no check: to_string yields only digits and perhaps a minus sign.
Pragma::Pragma(const std::string& key, std::int64_t value) : key_(key), value_(std::to_string(value)) {
    Identifiers::Check(key, "Pragma key");
}
Pragma::Pragma(const std::string& key, const std::string& word) : key_(key), value_(word) {
    Identifiers::Check(key, "Pragma key");
    // The word is written unquoted, so it has to pass the same check as the key.
    Identifiers::Check(word, "Pragma value");
}
// The value skips the identifier check because TableName has validated it already, and Name() may
// carry quotes.
Pragma::Pragma(const std::string& key, const TableName& table) : key_(key), value_(table.Name()) {
    Identifiers::Check(key, "Pragma key");
}
Pragma Pragma::TableInfo(const TableName& tableName) { return Pragma("table_info", tableName); }
Pragma Pragma::IndexList(const TableName& tableName) { return Pragma("index_list", tableName); }

void Pragma::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "PRAGMA ";
    builder += key_;
    if (value_) {
        builder += " = ";
        builder += *value_;
    }
    builder += ';';
}

// Records ------------------------------------------------------------------------------------
std::string ColumnDefinition::GetDebugInfos() const {
    return "Index : " + std::to_string(_index) + "\nName : " + _name + "\nType : " + _type +
           "\nNotNull : " + (_notNull ? "True" : "False") + "\nDefaultValue : " + _defaultValue +
           "\nIsPrimaryKey : " + (_primaryKey ? "True" : "False");
}

// Maps the origin codes of SQLite's index_list; any other text gives Unknown rather than an error.
IndexDefinition::OriginCreation IndexDefinition::Origin() const {
    if (origin == "c") return OriginCreation::CreateIndex;
    if (origin == "u") return OriginCreation::UniqueConstraint;
    if (origin == "pk") return OriginCreation::PrimaryKey;
    return OriginCreation::Unknown;
}

std::string IndexDefinition::GetDebugInfos() const {
    // Indexed by the numeric value of OriginCreation, so the names must keep the order of its
    // enumerators, and a new enumerator needs a name here.
    static const char* const kOrigins[] = {"CreateIndex", "UniqueConstraint", "PrimaryKey", "Unknown"};
    return "seq : " + seq + "SequenceNumber : " + std::to_string(seqno) + "\nName : " + name +
           "\nUnique : " + (unique ? "True" : "False") + "\nPartialIndex : " + (partial ? "True" : "False") +
           "\nOrigin : " + kOrigins[static_cast<int>(Origin())];
}

std::string IndexInfo::GetDebugInfos() const {
    return "SequenceNumber : " + std::to_string(seqno) + "\nColumnIndex : " + std::to_string(cid) +
           "\nColumnName : " + name;
}

}  // namespace Ledgerwick
